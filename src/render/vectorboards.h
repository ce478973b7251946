#pragma once

#include <QSize>
#include <QSizeF>

#include "model/design.h"
#include "model/specieslibrary.h"
#include "model/evaluation.h"
#include "model/result.h"

class QPainter;

// Final is the final board of a second glue-up: no pixels without one.
enum class BoardView { EdgeGrain, EndGrain, Final };

// The pixel size of a board's picture, the same as the regeneration's
// snapshot of it at one pixel per 15 twips (the design's showLeftoverStrip widens
// the end-grain picture for the leftover strip); empty for a picture of no
// pixels.
QSize boardPictureSize(const Evaluation& evaluation, BoardView view);

// Paints the edge-grain or end-grain picture as vector shapes on any painter,
// in the picture's own pixel coordinates from (0, 0) to its size: a filled
// rectangle per box in its species' exact colour, the black outlines as
// lines one pixel wide, every shape on the pixels the canvas gives it, so a
// scaled painter (SVG, PDF, the shop sheet) shows the same picture sharp.
// The area is first filled with the canvas's face colour, as the exported
// picture has it. A board of more boxes than a drawing can hold as separate
// shapes (millions of strips narrower than a pixel) is painted as its
// picture instead, drawn for the purpose: only then can it fail, when the
// memory for that picture runs out. Returns the size painted.
Result<QSizeF> paintBoard(QPainter& painter, const Evaluation& evaluation, BoardView view);

// Whether paintBoard paints the view as a picture drawn for the purpose
// (the only way it can fail) rather than as shapes.
bool paintsBoardAsImage(const Evaluation& evaluation, BoardView view);

// How far apart, in pixels of the device painted on, two outline lines must
// stay for a box to keep its outline; 0 outlines every box. Smaller boxes
// show only their colour, so that a board of thousands of thin layers on
// paper is not solid black.
struct OutlineSpacing
{
    double devicePixels = 0;
};
Result<QSizeF> paintBoard(QPainter& painter, const Evaluation& evaluation, BoardView view, OutlineSpacing spacing);

// The same of a design, evaluated first: fails as its regeneration would.
Result<QSizeF> paintBoard(QPainter& painter, const Design& design, BoardView view, const SpeciesOffer& offer = {});
