/*
 * Shows a cut list as a buy table, notes, numbered steps and plan lines in one scrolling column,
 * with the buttons fixed below it. The constructor builds every part once; showCutList and
 * showFailure then switch between the full view and the cause alone by changing which direct
 * children of m_content are visible. The last list and plan lines are kept, so that Copy can build
 * its text from them rather than from the widgets. The window's place is stored on closing and
 * read back by restorePlace.
 */
#include "ui/shop/cutlistwindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "files/settingsstore.h"
#include "model/cutlist.h"
#include "ui/shop/lumberplanview.h"
#include "ui/shop/speciesfactsview.h"
#include "ui/widgets/appicon.h"

namespace {

const QString placekey = QStringLiteral("cutlistwindow/geometry");

// The table must already have the row and enough columns, since setItem does not make room. The
// table owns the new item and deletes the one it replaces, so a row can be filled again at each
// refresh.
void fillRow(QTableWidget* table, int row, const QStringList& cells, bool bold, LengthUnit unit)
{
    const QList<int> figures = buyListFigureColumns(unit);
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells.at(column));
        // Leaving out the editable flag keeps the cell read-only, yet it can still be selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (figures.contains(column))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        table->setItem(row, column, item);
    }
}

} // namespace

CutListWindow::CutListWindow(QWidget* mainwindow) : QWidget(mainwindow, Qt::Window)
{
    setObjectName(QStringLiteral("cutlistwindow"));
    // Closing destroys the window, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Cut List"));
    setWindowIcon(lamellatorIcon());

    // Everything but the buttons scrolls, so that the window fits a small
    // screen with the buttons in reach.
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("cutlistscroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_content = new QWidget(scroll);
    m_content->setObjectName(QStringLiteral("cutlistcontent"));
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);

    // The parts are made with the window as parent, but adding them to this layout moves them
    // under m_content. The visibility loops in showCutList and showFailure rely on that, as they
    // look at direct children only.
    m_cause = new QLabel(this);
    m_cause->setObjectName(QStringLiteral("cutlistcause"));
    m_cause->setTextFormat(Qt::PlainText);
    m_cause->setWordWrap(true);
    m_cause->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cause->hide();
    layout->addWidget(m_cause);

    auto* buyList = new QLabel(tr("Buy list"), this);
    buyList->setObjectName(QStringLiteral("cutlistbuyheading"));
    QFont heading = buyList->font();
    heading.setBold(true);
    buyList->setFont(heading);
    layout->addWidget(buyList);

    const QStringList headings = buyListHeadings();
    m_table = new QTableWidget(0, int(headings.size()), this);
    m_table->setObjectName(QStringLiteral("cutlisttable"));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The widths of a species with many strips take the room there is.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This must follow the call for all sections, which would otherwise set column 2 back to its
    // contents' width.
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->setWordWrap(true);
    layout->addWidget(m_table, 1);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("cutlistnotes"));
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_notes);
    m_speciesFacts = new SpeciesFactsView(this);
    layout->addWidget(m_speciesFacts);

    auto* steps = new QLabel(tr("Steps"), this);
    steps->setObjectName(QStringLiteral("cutliststepsheading"));
    steps->setFont(heading);
    layout->addWidget(steps);
    m_steps = new QLabel(this);
    m_steps->setObjectName(QStringLiteral("cutliststeps"));
    m_steps->setTextFormat(Qt::PlainText);
    m_steps->setWordWrap(true);
    m_steps->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_steps);
    m_lumberPlan = new LumberPlanView(this);
    layout->addWidget(m_lumberPlan);

    m_plan = new QGroupBox(tr("Plan"), this);
    m_plan->setObjectName(QStringLiteral("cutlistplan"));
    auto* planLayout = new QVBoxLayout(m_plan);
    m_planLines = new QLabel(m_plan);
    m_planLines->setObjectName(QStringLiteral("cutlistplanlines"));
    m_planLines->setTextFormat(Qt::PlainText);
    m_planLines->setWordWrap(true);
    m_planLines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    planLayout->addWidget(m_planLines);
    m_plan->hide();
    layout->addWidget(m_plan);
    scroll->setWidget(m_content);

    auto* buttons = new QHBoxLayout;
    // Kept for wholeSize, which needs the height of the button row.
    m_buttons = buttons;
    buttons->addStretch(1);
    auto* copyButton = m_copy = new QPushButton(tr("&Copy"), this);
    copyButton->setObjectName(QStringLiteral("cutlistcopy"));
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("cutlistclose"));
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);
    outer->addLayout(buttons);
    connect(copyButton, &QPushButton::clicked, this, &CutListWindow::copy);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    resize(760, 480);
    // Comes last because showCutList uses nearly every part made above.
    showCutList(CutList());
}

void CutListWindow::showCutList(const CutList& list, const std::vector<MaterialsLine>& furtherMaterials)
{
    m_table->setHorizontalHeaderLabels(buyListHeadings(list.unit));
    m_list = list;
    // A millimetre design has a column more: litres and cubic metres.
    const QStringList headings = buyListHeadings(list.unit);
    // Labels are set only for columns that exist, so they are set again once the count has
    // changed.
    if (m_table->columnCount() != headings.size()) {
        m_table->setColumnCount(int(headings.size()));
        m_table->setHorizontalHeaderLabels(headings);
    }
    // The extra row is for the totals: three species give four rows, the species in rows 0 to 2
    // and the totals in row 3.
    m_table->setRowCount(int(list.rows.size()) + 1);
    int row = 0;
    for (const CutListRow& species : list.rows)
        fillRow(m_table, row++, buyListCells(species, list.fractions, list.unit), false, list.unit);
    fillRow(m_table, row, buyListTotals(list), true, list.unit);
    m_table->resizeRowsToContents();
    QStringList steps = numberedSteps(list);
    if (!list.countNote.isEmpty())
        steps << list.countNote;
    m_steps->setText(steps.join(QLatin1Char('\n')));
    QStringList notes {finishedLine(list)};
    // The line on missing prices, when there is one, goes above the finished line.
    if (const QString unpriced = unpricedLine(list); !unpriced.isEmpty())
        notes.prepend(unpriced);
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_cause->hide();
    // Brings back what showFailure hid. The plan group returns only if it has lines, so an empty
    // frame never shows.
    for (QWidget* part : m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setVisible(part != m_cause && (part != m_plan || !m_planLineTexts.isEmpty()));
    m_speciesFacts->showFacts(list, furtherMaterials);
    // Has to come after the loop, which has just made this view visible whatever the list says.
    m_speciesFacts->setVisible(list.speciesFacts);
    m_copy->setEnabled(true);
}

void CutListWindow::showFailure(const QString& cause)
{
    m_cause->setText(cause);
    // Only the cause stands: the figures of another design would mislead.
    for (QWidget* part : m_content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setVisible(part == m_cause);
    // m_list still holds the last list shown, not the failed design, so copying stays off until
    // showCutList succeeds it.
    m_copy->setEnabled(false);
}

void CutListWindow::showPlanLines(const QStringList& lines)
{
    // Kept for copyText, and for showCutList to decide whether the plan group is shown.
    m_planLineTexts = lines;
    m_planLines->setText(lines.join(QLatin1Char('\n')));
    m_plan->setVisible(!lines.isEmpty());
}

void CutListWindow::addPlanControls(QWidget* controls)
{
    // The plan group takes ownership, and the controls are hidden with it while there are no plan
    // lines.
    controls->setParent(m_plan);
    m_plan->layout()->addWidget(controls);
}

QSize CutListWindow::wholeSize() const
{
    // The size at which nothing has to scroll. With content of 700 by 900, spacing 6, a button row
    // 30 high and margins of 9 all round, it is 718 by 954. The button row's width is not counted.
    const QMargins margins = layout()->contentsMargins();
    const QSize content = m_content->sizeHint();
    return QSize(content.width(), content.height() + layout()->spacing() + m_buttons->sizeHint().height())
           + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QString CutListWindow::copyText() const
{
    return cutListText(m_list, m_planLineTexts);
}

void CutListWindow::copy() const
{
    QGuiApplication::clipboard()->setText(copyText());
}

bool CutListWindow::restorePlace()
{
    const QByteArray place = SettingsStore::value(placekey).toByteArray();
    // False when no place is stored or Qt does not accept the stored bytes, so the caller can tell
    // that the window was not placed.
    return !place.isEmpty() && restoreGeometry(place);
}

void CutListWindow::closeEvent(QCloseEvent* event)
{
    // Runs on closing only: a window deleted without being closed leaves the stored place as it
    // was.
    SettingsStore::setValue(placekey, saveGeometry());
    QWidget::closeEvent(event);
}
