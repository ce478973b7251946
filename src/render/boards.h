#pragma once

#include <QSizeF>

#include "model/cutfigures.h"
#include "model/design.h"
#include "model/result.h"
#include "render/boardcanvas.h"

// Margins of each canvas around the drawn board, in twips.
inline constexpr double edgegrainmargin = 67.5;     // both directions
inline constexpr double endgrainwidthmargin = 75;   // 67.6 + 7.4
inline constexpr double endgrainheightmargin = 73.6; // 67.6 + 6
// Gap between the last end-grain column and the leftover box.
inline constexpr double leftovergap = 200;
// The end-grain title stands this far below the edge-grain canvas, and the
// end-grain canvas this far below the title's top.
inline constexpr double label6gap = 200;
inline constexpr double picture2gap = 500;

// The colour of the species of layer k (1 to n) in canvas form; fails,
// naming "comboobject(k)", for a text that is none of the nine species.
Result<qint32> layercolour(const Design& design, int k);

// The outer size of the edge-grain canvas: the length and the sum of the
// widths at the viewing scale, each plus the margin. Fails on a width or the
// length that is not a number, a negative size and a size that the canvas
// limits refuse.
Result<QSizeF> edgegrainsize(const Design& design);

// Where the edge-grain drawing puts the end-grain title and its button.
struct EdgeGrainPlaces
{
    double label6top = 0;    // Label6(1)
    double exportendtop = 0; // exportend
};

// Sizes, clears and draws the edge-grain canvas: one box per layer, layer 1
// at the top, as long as the board, in its species' colour, outlined in
// black when bordercheck is 1. The canvas's position is the caller's. On a
// failure at layer k the canvas holds layers 1 to k-1.
Result<EdgeGrainPlaces> drawedgegrain(const Design& design, BoardCanvas& picture1);

// The outer size of the end-grain canvas: thickness x strips at the scale
// plus its margin, widened for the leftover strip when showstrip is 1; the
// panel width at the scale plus its margin high. Fails like edgegrainsize().
Result<QSizeF> endgrainsize(const Design& design, const CutFigures& figures);

struct EndGrainDrawn
{
    bool label30visible = false; // the design has no layers
};

// Places (top only), sizes, clears and draws the end-grain canvas: one
// column per strip, every even one reversed when flipcheck is 1, then the
// black leftover box 200 twips right of the last column. Draws each of the
// two column kinds once and copies it per column, so the cost follows the
// pixels, not strips x layers.
Result<EndGrainDrawn> drawendgrain(const Design& design, const CutFigures& figures, double label6top,
                                   BoardCanvas& picture2);
