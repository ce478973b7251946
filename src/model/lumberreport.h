#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/cutlist.h"
#include "model/cuttingplan.h"
#include "model/shopsettings.h"

// What a cutting plan adds to the cut list: the steps that name each
// board, the boards as the text and JSON give them, and the price per board.

// The asking price of one board made: (materials + labour + finish) x
// (1 + margin / 100), materials being the lumber bought shared over the
// boards to make.
struct BoardPrice
{
    std::optional<double> materials; // none when a bought board has no price
    double labour = 0;               // labour hours x hourly rate
    double finish = 0;               // finish and supplies
    double margin = 0;               // percent
    std::optional<double> asking;    // none without materials

    bool operator==(const BoardPrice&) const = default;
};
BoardPrice boardPrice(const CuttingPlan& plan, const ShopSettings& settings);

// The cut list with its rip steps (one per species) replaced by one step
// per board of the plan, naming the layers each piece yields, and a step
// naming the strips no board takes. Every other step is as it was.
CutList withLumberSteps(CutList list, const CuttingPlan& plan);
// "Board 2, Maple 8/4 rough 6 x 96, buy: crosscut 2 pieces 14 long; from
// piece 1 rip layers 1, 3 and 5 (1.5, 1.5 and 2 wide), from piece 2 layers
// 2 and 4 (1 and 1 wide)." for the board at `index` (0-based); the widths
// and the length with fractions as shopText() writes them.
QString boardStep(const CuttingPlan& plan, qsizetype index, const QList<PlanStrip>& strips, int fractions = 0);

// "Maple 8/4 rough 6 x 96", as steps, tables and drawings name a board;
// the sizes in `unit`, the plan's ("Maple 8/4 rough 152.4 x 2438.4" in a
// millimetre design).
QString boardName(const LumberRow& row, LengthUnit unit = LengthUnit::Inches);
// A board's volume as a plan of this unit writes it: "8.00 board feet", or
// "18.88 l (0.0189 m³)".
QString boardVolumeText(double boardFeet, LengthUnit unit);
// "on hand" or "buy"
QString boardSource(const LumberRow& row);
// A piece's layers as read: "1, 3 and 5", a layer cut more than once
// counted: "1 (x3) and 2".
QString pieceLayersText(const QList<int>& layers);

// The widths of a piece's strips (its layers' widths), in rip order: each
// takes its width and the rip allowance, with a kerf between each two, from
// the board's edge allowance on.
QList<double> pieceStripWidths(const CuttingPlan& plan, const QList<int>& piece);
// The share of the planned boards' area (width x length) that is not in a
// strip's width x the stock length: edges, rip and jointing allowances,
// kerfs, ends and unused width; 0 for no boards.
double offcutShare(const CuttingPlan& plan);

// The lines of the text's "Lumber" section: one per board (its number,
// name, source, board feet, cost and pieces), the totals, the strips no
// board takes, how good the plan is, and the price per board.
QStringList lumberLines(const CuttingPlan& plan, const BoardPrice& price);
// boards (species, thickness, surfacing, width, length, onhand, boardfeet,
// cost, pieces: length and strips), unplaced (layer, cause),
// totalboardfeet, totalcost, optimal, bound; a millimetre design's plan
// has its sizes in mm, litres and cubicmetres for boardfeet, totallitres and
// totalcubicmetres for totalboardfeet.
QJsonObject lumberJson(const CuttingPlan& plan);
// materials, labour, finish, margin, asking.
QJsonObject priceJson(const BoardPrice& price);
