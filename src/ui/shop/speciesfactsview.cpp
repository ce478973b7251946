/*
 * Shows a board's dimensions and weight, its further materials and its checks in one column. The
 * constructor builds the labels and the table once, and showFacts() refills them for each list,
 * hiding a heading together with its content when there is nothing under it.
 */
#include "ui/shop/speciesfactsview.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/boardchecks.h"

namespace {

// Plain text is set so that a caption containing < or & appears as written; by default a QLabel
// guesses whether its text is markup.
QLabel* textLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* heading(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // The label's own font is copied and only made bold, so the heading keeps the family and size
    // of the text around it.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

SpeciesFactsView::SpeciesFactsView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cutlistspeciesfacts"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_board = textLabel(this, "cutlistweight");
    layout->addWidget(m_board);

    m_materialsHeading = heading(this, "cutlistfurtherheading", tr("Further Materials (Widths)"));
    layout->addWidget(m_materialsHeading);
    m_materials = textLabel(this, "cutlistfurthermaterials");
    layout->addWidget(m_materials);

    m_checksHeading = heading(this, "cutlistchecksheading", tr("Checks"));
    layout->addWidget(m_checksHeading);
    m_checks = new QTableWidget(0, 3, this);
    m_checks->setObjectName(QStringLiteral("cutlistchecks"));
    //: The table of the board's checks: the kind of check, the layers it concerns, what it found.
    m_checks->setHorizontalHeaderLabels({tr("Kind"), tr("Layers"), tr("Check")});
    m_checks->verticalHeader()->hide();
    m_checks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_checks->setWordWrap(true);
    m_checks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The call before this one sets every column, so the exception for the last column must follow
    // it. That column takes the remaining width, and long texts wrap in it.
    m_checks->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(m_checks);
}

void SpeciesFactsView::showFacts(const CutList& list, const std::vector<MaterialsLine>& furtherMaterials)
{
    m_board->setText(finishedBoardLine(list) + QLatin1Char('\n') + weightLine(list));

    QStringList lines;
    for (const MaterialsLine& line : furtherMaterials) {
        if (line.visible)
            lines << line.caption;
    }
    m_materials->setText(lines.join(QLatin1Char('\n')));
    m_materialsHeading->setVisible(!lines.isEmpty());
    m_materials->setVisible(!lines.isEmpty());

    // A shorter list drops the surplus rows with their items; rows that stay get new items below.
    m_checks->setRowCount(int(list.checks.size()));
    for (int row = 0; row < list.checks.size(); ++row) {
        const BoardCheck& check = list.checks.at(row);
        // The order of the cells must match the header labels set in the constructor.
        const QStringList cells {boardCheckKindText(check.kind), checkLayersText(check), check.text};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The table takes ownership of the item and deletes the one it replaces.
            m_checks->setItem(row, column, item);
        }
    }
    // Row heights depend on how the texts wrap, so they are worked out once all cells are filled.
    m_checks->resizeRowsToContents();
    // Nothing to say: no heading, no empty table.
    m_checksHeading->setVisible(!list.checks.isEmpty());
    m_checks->setVisible(!list.checks.isEmpty());
}
