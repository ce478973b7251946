/*
 * Paints a stock board of a cutting plan by shading its whole outline as offcut and then laying
 * the strips of each piece over it, so that whatever stays uncovered reads as waste. The outline
 * comes from the same size calculation that callers use to make room for the drawing. The notes
 * reuse the text report's lines, trimmed to what the drawings don't show.
 */
#include "render/cuttingdiagram.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/lumberreport.h"

namespace {

// The largest font whose label fits the strip, or none below a readable size.
bool fitFont(QPainter& painter, const QString& text, const QRectF& area)
{
    QFont font = painter.font();
    // Starts at three quarters of the strip's height or 9 points, whichever is less, and shrinks
    // by 15 % a try. At 96 dpi 9 points are 12 pixels, so a strip 10 high starts at 7.5. The
    // painter's font changes only when a size fits.
    double size = std::min(area.height() * 0.75, 9.0 * painter.device()->logicalDpiY() / 72.0);
    for (; size >= 4; size *= 0.85) {
        font.setPixelSize(std::max(1, int(size)));
        const QFontMetricsF metrics(font, painter.device());
        if (metrics.horizontalAdvance(text) <= area.width() - 4 && metrics.height() <= area.height()) {
            painter.setFont(font);
            return true;
        }
    }
    return false;
}

} // namespace

QSizeF cuttingDiagramSize(const PlannedBoard& board, double scale)
{
    return cuttingDiagramSize(board, scale, LengthUnit::Inches);
}

QSizeF cuttingDiagramSize(const PlannedBoard& board, double scale, LengthUnit unit)
{
    return QSizeF(rowLength(board.lumber, unit) * scale, rowWidth(board.lumber, unit) * scale);
}

void paintCuttingDiagram(QPainter& painter, const CuttingPlan& plan, qsizetype index, double scale)
{
    if (index < 0 || index >= plan.boards.size())
        return;
    const PlannedBoard& board = plan.boards[index];
    const PlanGeometry& geometry = plan.geometry;
    const QRectF outline(QPointF(0, 0), cuttingDiagramSize(board, scale, geometry.unit));

    painter.save();
    // The whole board starts as offcut; the strips are painted over it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(cuttingDiagramOffcutColour);
    painter.drawRect(outline);
    painter.setBrush(QBrush(cuttingDiagramOffcutColour.darker(130), Qt::BDiagPattern));
    painter.drawRect(outline);

    // Width 0 makes a cosmetic pen, which stays one device pixel wide at any painter scale.
    const QPen line(Qt::black, 0);
    for (qsizetype p = 0; p < board.pieces.size(); ++p) {
        const QList<int>& layers = board.pieces[p];
        const QList<double> widths = pieceStripWidths(plan, layers);
        // Pieces are one kerf apart: at length 20, kerf 0.125 and scale 10, the piece at p = 1
        // starts at 201.25.
        const double x = double(p) * (geometry.stockLength + geometry.kerf) * scale;
        double y = geometry.edgeAllowance;
        for (qsizetype s = 0; s < layers.size() && s < widths.size(); ++s) {
            const QRectF strip(x, y * scale, geometry.stockLength * scale, widths[s] * scale);
            painter.setPen(line);
            painter.setBrush(cuttingDiagramStripColour);
            painter.drawRect(strip);
            const QString label = QString::number(layers[s]);
            if (fitFont(painter, label, strip))
                painter.drawText(strip, Qt::AlignCenter, label);
            // The allowance and the kerf are stepped over unpainted, so the offcut shading shows
            // between strips.
            y += widths[s] + geometry.ripAllowance + geometry.kerf;
        }
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
    painter.restore();
}

QStringList cuttingPlanNotes(const CuttingPlan& plan, const ShopSettings& settings)
{
    // The text report's lines less its one line per board, which the
    // drawings and the table show.
    QStringList lines = lumberLines(plan, boardPrice(plan, settings)).mid(plan.boards.size());
    const bool priced =
        settings.labourHours > 0 || settings.hourlyRate > 0 || settings.finish > 0 || settings.margin > 0;
    // The report's last line is the price per board, which says nothing new when none of the four
    // settings is above zero.
    if (!priced && !lines.isEmpty())
        lines.removeLast();
    if (!plan.boards.isEmpty()) {
        //: %1 is a whole percentage
        lines.insert(1, QCoreApplication::translate("CuttingDiagram", "Offcuts: %1 % of the boards' area")
                            .arg(QString::number(std::lround(offcutShare(plan) * 100))));
    }
    return lines;
}
