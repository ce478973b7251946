/*
 * Sizes a widget to one board's cutting diagram and paints it, both from the same copied plan,
 * board index and scale.
 */
#include "ui/shop/cuttingdiagramwidget.h"

#include <QPainter>

#include <cmath>

#include "render/cuttingdiagram.h"

CuttingDiagramWidget::CuttingDiagramWidget(const CuttingPlan& plan, qsizetype board, double scale, QWidget* parent)
    : QWidget(parent), m_plan(plan), m_board(board), m_scale(scale)
{
    // Counted from one like the captions: board 0 is "cuttingdiagram1".
    setObjectName(QStringLiteral("cuttingdiagram%1").arg(board + 1));
    setMinimumSize(sizeHint());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CuttingDiagramWidget::sizeHint() const
{
    // An index outside the plan gives an empty size, so the lookup below stays in range.
    if (m_board < 0 || m_board >= m_plan.boards.size())
        return QSize(0, 0);
    // Fractions round up: a width of 100.2 becomes 101, then 102.
    const QSizeF size = cuttingDiagramSize(m_plan.boards[m_board], m_scale, m_plan.geometry.unit);
    // A pixel more each way for the outline's right and bottom edge.
    return QSize(int(std::ceil(size.width())) + 1, int(std::ceil(size.height())) + 1);
}

void CuttingDiagramWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font());
    paintCuttingDiagram(painter, m_plan, m_board, m_scale);
}
