#pragma once

#include <QColor>
#include <QSizeF>
#include <QStringList>

#include "model/cuttingplan.h"
#include "model/shopsettings.h"

class QPainter;

// One board of a cutting plan drawn to scale from above: its length across,
// its width down, each crosscut piece with the strips ripped from it laid
// side by side from the edge allowance on, each strip labelled with its
// layer number. Everything of the board that is not a strip (the edge and
// rip allowances, the kerfs, the ends and any unused width) is shaded as
// offcut.

// The colours the drawing uses, for whoever checks it.
inline const QColor cuttingDiagramStripColour {0xf3, 0xe2, 0xc3};
inline const QColor cuttingDiagramOffcutColour {0xb4, 0xb4, 0xb4};

// The drawing's size in the painter's units at `scale` units to the inch.
QSizeF cuttingDiagramSize(const PlannedBoard& board, double scale);
// The same for a plan in `unit`: `scale` is then units to the mm in a
// millimetre design's plan.
QSizeF cuttingDiagramSize(const PlannedBoard& board, double scale, LengthUnit unit);
// Draws plan.boards[index] with its top left corner at the painter's
// origin; nothing for an index out of range.
void paintCuttingDiagram(QPainter& painter, const CuttingPlan& plan, qsizetype index, double scale);

// What the drawings are shown with: the totals of boards, board feet bought
// and cost, the offcut's share ("Offcuts: 31 % of the boards' area"), the
// strips no board takes with why, how good the plan is, and the price per
// board when labour, rate, finish or margin is set.
QStringList cuttingPlanNotes(const CuttingPlan& plan, const ShopSettings& settings);
