#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "model/evaluation.h"
#include "render/vectorboards.h"

// How the board pictures are drawn: as flat boxes of the species' colours,
// as they always have been, or as wood, bare or oiled.
enum class BoardLook { Flat, Wood, OiledWood };

// The figure of a species' wood, as the wood look draws it.
struct WoodFigure
{
    double ringSpacing = 0.1; // inches from one growth ring to the next
    double contrast = 0.2;    // how far the latewood line departs from the wood's colour, 0 to 1
    double rays = 0.1;        // strength of the rays across the rings, 0 to 1
    double pores = 0.08;      // strength of the pore speckle, 0 to 1

    bool operator==(const WoodFigure&) const = default;
};

// The figure of a species by its name, in any case and with blanks around
// it ignored; a name the table lacks gets a figure made from its colour
// (red + 256 x green + 65536 x blue) alone, so every species has a look.
WoodFigure woodFigure(const QString& species, qint32 colour);

// A region of the edge-grain, end-grain or final picture drawn at `ratio`
// device pixels to a pixel of 15 twips, as drawEdgeGrainRegion() and its
// kin draw it (they draw the flat look, pixel for pixel). The wood look
// shades each strip's pixels with its grain: long, slightly wavy lines
// along the edge-grain layers, growth rings and rays across the end grain,
// each strip's rings as its turn and slide place them. The grain is seeded
// by each layer's position and species, so a design always looks the same.
// Outlines, the leftover box and the face colour are left as the flat look
// draws them. Null for an empty region or when memory runs out.
QImage drawBoardRegion(const Evaluation& run, BoardView view, const QRect& region, double ratio = 1,
                       BoardLook look = BoardLook::Flat);

// The whole picture of a view at `ratio`, in the look: what an export writes.
QImage drawBoardPicture(const Evaluation& run, BoardView view, BoardLook look, double ratio = 1);

// The pixel size of a view's picture at `ratio` (the drawing area, no frame).
QSize boardPicturePixels(const Evaluation& run, BoardView view, double ratio = 1);
