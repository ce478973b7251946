#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/design.h"
#include "model/evaluation.h"
#include "render/vectorboards.h"

// The formats a board picture is exported in.
enum class PictureFormat { Jpeg, Png, Svg, Pdf };

// The format a name's extension asks for, in any case: .jpg and .jpeg,
// .png, .svg, .pdf; nothing for any other name.
std::optional<PictureFormat> pictureFormatOf(const QString& path);

// The export dialogs' filters, one per format in the order above, then
// "All files (*)"; and the format of one of them (nothing for All files).
QStringList pictureFilters();
std::optional<PictureFormat> pictureFormatOfFilter(const QString& filter);

// One board picture of a design that has regenerated: snapshot is its
// picture from that run.
struct BoardPicture
{
    Design design;
    BoardView view = BoardView::EdgeGrain;
    QImage snapshot;
    SpeciesOffer offer = {}; // what the design's species were found in
};

// Writes the picture in the format, through saveFileAtomically: JPEG and
// PNG hold the snapshot's pixels (PNG exactly), SVG and PDF the vector
// drawing at the snapshot's pixel size. On failure sets errorString to the
// path and the reason.
bool writePicture(const BoardPicture& picture, PictureFormat format, const QString& path, QString* errorString);

// An SVG or PDF picture of an evaluated design, as writePicture writes it,
// at the pixel size its snapshot would have: no raster picture is drawn
// (unless the board has more boxes than a vector drawing holds).
bool writeVectorPicture(const Evaluation& evaluation, BoardView view, PictureFormat format, const QString& path,
                        QString* errorString);
