#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "model/design.h"
#include "model/evaluation.h"
#include "model/result.h"
#include "render/boardcanvas.h"

// Where the pictures go, and how far the window's other content reaches, in
// twips within the content panel. The defaults are the window's places at
// start.
struct BoardPlacement
{
    QPointF edgeGrainTopLeft {5280, 1680}; // the edge-grain canvas's left and top
    double endGrainLeft = 5280;            // the end-grain canvas's left; its top follows the edge grain
    // How far right and down the window's other content reaches: the panel
    // covers it as well as the pictures.
    double contentRight = 9960 + 1455;
    double contentBottom = 9720 + 255;
};

// The content panel reaches this many twips beyond its rightmost and lowest
// content.
inline constexpr double panelMargin = 50;

// Whether a run draws its two pictures whole. The window leaves them: it
// draws only what it shows, from the run's evaluation at its pixel ratio.
enum class WholePictures { Drawn, Left };

// Everything one completed run puts on screen.
struct Regeneration
{
    // Snapshots of the canvases' drawing areas, drawn at pixelRatio device
    // pixels to a pixel of 15 twips and carrying it as their ratio; null
    // when the run left them.
    QImage edgeGrain;
    QImage endGrain;
    double pixelRatio = 1;
    QRectF edgeGrainRect; // place and outer size of each canvas, in twips
    QRectF endGrainRect;
    double endGrainHeadingTop = 0; // top of "End-Grain Cutting Board"
    double endGrainExportTop = 0;  // top of its export button
    bool noLayers = false;         // the design has no layers to draw
    QSizeF panelSize;              // the content panel's new size, in twips
    // The numbers it was drawn from, and with them every figure and text
    // the window shows.
    Evaluation evaluation;
};

// The limits of a drawable board, maxCanvasSide and maxCanvasPixels, and the
// cause of a run that breaks them, tooLargeCause, are in model/boardsize.h.

// One pass from the design to both pictures and every result text. Pure: on
// a failure nothing of the run escapes, and the caller keeps what it showed.
// The design is evaluated, and so checked against the limits, before either
// canvas is allocated. The pictures are drawn at the device pixel ratio
// asked for when both fit the limits at it, otherwise at ratio 1 (and
// scaled on screen).
// The design is evaluated with no species offered beyond the nine and its
// own records; evaluate() with an offer and pass the evaluation for more.
Result<Regeneration> regenerate(const Design& design, const BoardPlacement& placement = {}, double devicePixelRatio = 1,
                                WholePictures pictures = WholePictures::Drawn);

// The same from a design evaluated already.
Result<Regeneration> regenerate(Evaluation evaluation, const BoardPlacement& placement = {},
                                double devicePixelRatio = 1, WholePictures pictures = WholePictures::Drawn);

// A picture of the run at one pixel per 15 twips, as exports write it: the
// run's own when it was drawn at ratio 1, otherwise drawn from its numbers. `picture` is &Regeneration::edgeGrain or
// &Regeneration::endGrain. Null when the picture has no pixels or memory runs out.
QImage oneScalePicture(const Regeneration& run, QImage Regeneration::*picture);
