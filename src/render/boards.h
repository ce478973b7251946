#pragma once

#include "model/boardsize.h"
#include "model/evaluation.h"
#include "render/boardcanvas.h"

// The margins of each canvas and the leftover gap are in model/boardsize.h.

// The end-grain heading stands this far below the edge-grain canvas, and the
// end-grain canvas this far below the heading's top.
inline constexpr double endGrainHeadingGap = 200;
inline constexpr double endGrainCanvasGap = 500;

// Where the edge-grain drawing puts what follows it: the end-grain heading
// and the end-grain export button beside it.
struct EdgeGrainPlaces
{
    double endGrainHeadingTop = 0;
    double endGrainExportTop = 0;
};

// Sizes, clears and draws the edge-grain canvas: one box per layer, layer 1
// at the top, as long as the board, in its species' colour, outlined in
// black when borders are on. The canvas's position is the caller's. Drawn as
// one column of the end-grain drawing, each pixel once, so that layers far
// thinner than a pixel cost no more than wide ones.
EdgeGrainPlaces drawEdgeGrain(const Evaluation& run, BoardCanvas& canvas);

struct EndGrainDrawn
{
    bool noLayers = false; // the design has no layers, so there is nothing to draw
};

// Places (top only), sizes, clears and draws the end-grain canvas: one
// column per strip, every even one reversed when flipped, then the black
// leftover box 200 twips right of the last column. Draws each of the two
// column kinds once and copies it per column, so the cost follows the
// pixels, not strips x layers.
EndGrainDrawn drawEndGrain(const Evaluation& run, double headingTop, BoardCanvas& canvas);

// The pixels of `region` of the edge-grain or end-grain picture drawn at
// `ratio` device pixels to a pixel of 15 twips, in an image of the region's
// size carrying that ratio: pixel for pixel the same rectangle of the whole
// picture that drawEdgeGrain() or drawEndGrain() paints, at a cost that
// follows the region, not the board. What lies outside the picture is the
// face colour. Null for an empty region or when memory runs out.
QImage drawEdgeGrainRegion(const Evaluation& run, const QRect& region, double ratio = 1);
QImage drawEndGrainRegion(const Evaluation& run, const QRect& region, double ratio = 1);

// Takes the rows of a flat picture as they are drawn, so that a look made
// from the flat one writes each row of the image once, while the flat row
// is still at hand, instead of going over the whole image again.
class FlatRowTaker
{
public:
    virtual ~FlatRowTaker() = default;
    // The rows that follow are of `size` pixels of the picture from
    // `origin` on; called once, before them.
    virtual void begin(QPoint origin, QSize size) = 0;
    // Row `row` (from 0): `flat` is the flat look's row, `same` when it is
    // the row before's again; the taker writes the row to show into `out`.
    virtual void takeRow(int row, const QRgb* flat, bool same, QRgb* out) = 0;
};

// As drawEndGrainRegion(), each row of the strips written by `taker`
// from the flat row (the leftover box is drawn over them after).
QImage drawEndGrainRegion(const Evaluation& run, const QRect& region, double ratio, FlatRowTaker& taker);

// The end-grain picture with turned or slid strips beyond the flip's: each
// strip drawn from its own pieces, at the columns' places and the layers'
// rows of the slid board, so that it follows the board's colour model.
[[nodiscard]] bool endGrainPatterned(const Evaluation& run);
// The leftover box's height in inches: the board's, trimmed when slid.
[[nodiscard]] double endGrainLeftoverHeight(const Evaluation& run);

// Sizes, clears and draws the final board of a second glue-up (an empty
// canvas without one): its boxes at the end-grain picture's scale, from
// the canvas's top-left corner, with its borders, so that a box at (x, y)
// inches stands where it would in the end-grain picture. The canvas's
// position is the caller's.
void drawFinal(const Evaluation& run, BoardCanvas& canvas);
// A region of it, as drawEdgeGrainRegion() is of the edge-grain picture.
QImage drawFinalRegion(const Evaluation& run, const QRect& region, double ratio = 1);
