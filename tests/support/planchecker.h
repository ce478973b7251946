/*
 * Collects one line of text per fault found in a plan. It first totals how often each layer is
 * due, then walks the boards, testing each against its lumber row and counting the layers it
 * meets. Unplaced strips join the same count, so a strip reported as left over is not missing. The
 * totals are compared last, once every board has been walked.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "model/cuttingplan.h"

// Every fault of a plan against what it was made for: a piece over its
// board's width, more pieces than its board's length holds, a strip on a
// board of another species or too thin, a strip placed twice or missing,
// more boards of a row than it has. Empty when the plan holds.
inline QStringList planFaults(const CuttingPlan& plan, const QList<PlanStrip>& strips, const PlanGeometry& geometry,
                              const LumberList& lumber)
{
    QStringList faults;
    QMap<int, PlanStrip> byLayer;
    QMap<int, int> wanted;
    for (const PlanStrip& strip : strips) {
        byLayer.insert(strip.layer, strip);
        // A strip is due once per board of the geometry: with geometry.boards at 3, layer 5 must
        // be met 3 times. A layer listed twice adds up here, while byLayer keeps its last entry.
        wanted[strip.layer] += geometry.boards;
    }
    QMap<int, int> seen;
    QMap<int, int> boardsOfRow;
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        const PlannedBoard& board = plan.boards[b];
        const QString name = QStringLiteral("board %1").arg(b + 1);
        // The index is tested before lumber is read with it. A board that fails is skipped whole,
        // so its layers go uncounted and can also turn up short in the final comparison.
        if (board.row < 0 || board.row >= lumber.size() || !(board.lumber == lumber[board.row])) {
            faults << name + QStringLiteral(" is no row of the list");
            continue;
        }
        ++boardsOfRow[board.row];
        // The board's sizes in the plan's unit.
        const int holds = piecesPerBoard(rowLength(board.lumber, geometry.unit), geometry.stockLength, geometry.kerf);
        if (board.pieces.size() > holds)
            faults << name + QStringLiteral(" has %1 pieces, room for %2").arg(board.pieces.size()).arg(holds);
        // The small tolerance keeps rounding in the unit conversion from failing a board that is
        // exactly thick enough.
        if (convertedLength(netThickness(board.lumber.thickness, board.lumber.surfacing), LengthUnit::Inches,
                            geometry.unit)
                + 1e-9
            < geometry.stockThickness)
            faults << name + QStringLiteral(" is too thin");
        for (const QList<int>& piece : board.pieces) {
            if (piece.isEmpty())
                faults << name + QStringLiteral(" has an empty piece");
            QList<double> widths;
            for (const int layer : piece) {
                // Counted before the lookup, so an unknown layer is reported here and again by the
                // last loop.
                ++seen[layer];
                if (!byLayer.contains(layer)) {
                    faults << name + QStringLiteral(" has layer %1, which is none").arg(layer);
                    continue;
                }
                widths << byLayer[layer].width;
                if (byLayer[layer].species != board.lumber.species)
                    faults << name + QStringLiteral(" is not of layer %1's species").arg(layer);
            }
            if (!stripsFit(widths, usableWidth(board.lumber, geometry.edgeAllowance, geometry.unit),
                           geometry.ripAllowance, geometry.kerf))
                faults << name + QStringLiteral(" has a piece too wide");
        }
    }
    for (const UnplacedStrip& strip : plan.unplaced)
        ++seen[strip.layer];
    for (auto it = boardsOfRow.cbegin(); it != boardsOfRow.cend(); ++it) {
        const LumberRow& row = lumber[it.key()];
        // A row without a count sets no limit.
        if (row.count && it.value() > *row.count)
            faults << QStringLiteral("row %1 gives %2 boards of %3").arg(it.key()).arg(it.value()).arg(*row.count);
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (seen.value(it.key()) != it.value())
            faults << QStringLiteral("layer %1 is there %2 times, not %3")
                          .arg(it.key())
                          .arg(seen.value(it.key()))
                          .arg(it.value());
    }
    // Also catches unknown layers among the unplaced strips, which no earlier loop looks up.
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (!wanted.contains(it.key()))
            faults << QStringLiteral("layer %1 is no strip").arg(it.key());
    }
    return faults;
}
