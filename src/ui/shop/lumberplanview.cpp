#include "ui/shop/lumberplanview.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPromise>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "model/cutlist.h"
#include "model/lumberreport.h"
#include "render/cuttingdiagram.h"
#include "ui/shop/cuttingdiagramwidget.h"

namespace {

// The headings of the boards' table, translated where shown.
const char* const boardHeadings[] = {
    QT_TRANSLATE_NOOP("LumberPlanView", "Board"),
    QT_TRANSLATE_NOOP("LumberPlanView", "Species"),
    //: A board's width x length, in inches.
    QT_TRANSLATE_NOOP("LumberPlanView", "Size (in)"),
    //: A board's thickness class (4/4, 8/4...) and surfacing.
    QT_TRANSLATE_NOOP("LumberPlanView", "Class"),
    //: Where a board comes from: on hand, or to be bought.
    QT_TRANSLATE_NOOP("LumberPlanView", "Source"),
    QT_TRANSLATE_NOOP("LumberPlanView", "Board feet"),
    QT_TRANSLATE_NOOP("LumberPlanView", "Cost"),
};

// A millimetre design's plan gives sizes in mm and litres for board feet.
QStringList boardHeadingsOf(LengthUnit unit)
{
    QStringList headings;
    for (const char* heading : boardHeadings)
        headings.append(QCoreApplication::translate("LumberPlanView", heading));
    if (unit == LengthUnit::Inches)
        return headings;
    headings.replace(2, LumberPlanView::tr("Size (mm)"));
    headings.replace(5, LumberPlanView::tr("Litres"));
    return headings;
}

QStringList boardCells(const PlannedBoard& board, qsizetype index, LengthUnit unit)
{
    const LumberRow& row = board.lumber;
    const bool metric = unit == LengthUnit::Millimetres;
    return {QString::number(index + 1), row.species,
            //: A board's width x length.
            QCoreApplication::translate("LumberPlanView", "%1 x %2")
                .arg(shopText(rowWidth(row, unit)), shopText(rowLength(row, unit))),
            QStringLiteral("%1 %2").arg(thicknessClassText(row.thickness), surfacingText(row.surfacing)),
            boardSource(row), roundToTwoDecimals(metric ? board.boardFeet * litresPerBoardFoot : board.boardFeet),
            board.cost ? roundToTwoDecimals(*board.cost) : QCoreApplication::translate("LumberPlanView", "no price")};
}

QLabel* textLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Pixels to the inch for every board alike, so that they compare: the
// longest board about 640 pixels long, within readable bounds.
double diagramScale(const CuttingPlan& plan)
{
    // Pixels to the inch, whatever the plan's unit: the same boards draw alike.
    double longest = 0;
    for (const PlannedBoard& board : plan.boards)
        longest = std::max(longest, rowLength(board.lumber, LengthUnit::Inches));
    const double perInch = longest > 0 ? std::clamp(640 / longest, 2.0, 24.0) : 8.0;
    return convertedLength(1, plan.geometry.unit, LengthUnit::Inches) * perInch;
}

} // namespace

LumberPlanView::LumberPlanView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lumberplan"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_body = new QWidget(this);
    outer->addWidget(m_body);
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* heading = new QLabel(tr("Boards"), m_body);
    heading->setObjectName(QStringLiteral("lumberplanheading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    m_status = textLabel(QStringLiteral("lumberplanstatus"), m_body);
    layout->addWidget(m_status);

    QStringList headings;
    for (const char* text : boardHeadings)
        headings << tr(text);
    m_table = new QTableWidget(0, int(headings.size()), m_body);
    m_table->setObjectName(QStringLiteral("lumberplantable"));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_table);

    m_drawings = new QWidget(m_body);
    m_drawings->setObjectName(QStringLiteral("lumberplandrawings"));
    m_drawingsLayout = new QVBoxLayout(m_drawings);
    m_drawingsLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_drawings);
    m_notes = textLabel(QStringLiteral("lumberplannotes"), m_body);
    layout->addWidget(m_notes);

    connect(&m_watcher, &QFutureWatcher<CuttingPlan>::finished, this, [this] {
        m_running = false;
        // A plan asked for meanwhile replaces this one unseen.
        if (m_next) {
            startNext();
            return;
        }
        if (m_pending && m_watcher.future().resultCount() > 0)
            show(m_watcher.result());
    });
    clear();
}

void LumberPlanView::clear()
{
    // A plan still running is let finish and forgotten.
    m_pending = false;
    m_next.reset();
    m_plan.reset();
    clearBoards();
    m_status->clear();
    m_body->hide();
}

void LumberPlanView::showRefusal(const QString& reason)
{
    clear();
    m_status->setText(reason);
    m_status->show();
    m_body->show();
}

void LumberPlanView::plan(const Request& request)
{
    m_plan.reset();
    clearBoards();
    m_status->setText(tr("Planning..."));
    m_status->show();
    m_body->show();
    m_pending = true;
    // One plan runs at a time: a solver cannot be stopped midway, so the
    // newest request waits for the running one and replaces its result.
    m_next = request;
    if (!m_running)
        startNext();
}

void LumberPlanView::startNext()
{
    const Request request = *m_next;
    m_next.reset();
    m_settings = request.settings;
    m_running = true;
    // The worker has its own copy of everything.
    auto promise = std::make_shared<QPromise<CuttingPlan>>();
    QFuture<CuttingPlan> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, request] {
        promise->addResult(
            cuttingPlan(request.strips, request.geometry, request.lumber, request.settings, request.limits));
        // The pool's threads end unseen, so the solver's memory goes now.
        releasePlanSolver();
        promise->finish();
    });
    m_watcher.setFuture(future);
}

bool LumberPlanView::planning() const
{
    return m_pending;
}

QList<CuttingDiagramWidget*> LumberPlanView::diagrams() const
{
    return m_drawings->findChildren<CuttingDiagramWidget*>();
}

QStringList LumberPlanView::lines() const
{
    QStringList lines;
    if (!m_status->text().isEmpty())
        lines << m_status->text();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells << m_table->item(row, column)->text();
        lines << cells.join(QLatin1Char('\t'));
    }
    if (!m_notes->text().isEmpty())
        lines << m_notes->text().split(QLatin1Char('\n'));
    return lines;
}

void LumberPlanView::clearBoards()
{
    m_table->setRowCount(0);
    m_table->hide();
    while (QLayoutItem* item = m_drawingsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_notes->clear();
}

void LumberPlanView::show(const CuttingPlan& plan)
{
    clearBoards();
    m_pending = false;
    m_plan = plan;
    m_status->setText(plan.boards.isEmpty() ? tr("No board of the lumber list takes a strip.") : QString());
    m_status->setVisible(!m_status->text().isEmpty());
    m_table->setRowCount(int(plan.boards.size()));
    m_table->setHorizontalHeaderLabels(boardHeadingsOf(plan.geometry.unit));
    const QList<int> figures {0, 5, 6};
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        const QStringList cells = boardCells(plan.boards[b], b, plan.geometry.unit);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (figures.contains(column))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(int(b), column, item);
        }
    }
    m_table->resizeRowsToContents();
    // As tall as its rows: the window scrolls, not the table.
    m_table->setFixedHeight(m_table->horizontalHeader()->height() + m_table->verticalHeader()->length()
                            + 2 * m_table->frameWidth());
    m_table->setVisible(!plan.boards.isEmpty());

    const double scale = diagramScale(plan);
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        auto* caption = textLabel(QStringLiteral("cuttingdiagramcaption%1").arg(b + 1), m_drawings);
        caption->setText(
            //: A board's drawing: its number, its name and where it comes from.
            tr("Board %1: %2, %3")
                .arg(QString::number(b + 1), boardName(plan.boards[b].lumber, plan.geometry.unit),
                     boardSource(plan.boards[b].lumber)));
        auto* diagram = new CuttingDiagramWidget(plan, b, scale, m_drawings);
        m_drawingsLayout->addWidget(caption);
        m_drawingsLayout->addWidget(diagram);
        // Shown now rather than when the layout next gets to it.
        caption->show();
        diagram->show();
    }
    m_notes->setText(cuttingPlanNotes(plan, m_settings).join(QLatin1Char('\n')));
    Q_EMIT planShown(plan);
}
