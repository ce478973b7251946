#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

// How large the two board pictures come out, in twips and in pixels, and
// how large a picture may be. Pure arithmetic, so that a design can be
// checked without drawing it.

// 1440 twips to the inch and 96 pixels to the inch at scale 1.
inline constexpr double twipsPerPixel = 15.0;
// Width of a canvas's frame on each side, in twips (2 pixels).
inline constexpr double canvasFrameTwips = 30.0;

// Margins of each canvas around the drawn board, in twips.
inline constexpr double edgeGrainMargin = 67.5;      // both directions
inline constexpr double endGrainWidthMargin = 75;    // 67.6 + 7.4
inline constexpr double endGrainHeightMargin = 73.6; // 67.6 + 6
// Gap between the last end-grain column and the leftover box.
inline constexpr double leftoverGap = 200;

// Limits of a drawable board: the JPEG format's largest side, and a memory
// budget for both canvases together (4 bytes a pixel, so about 1 GB).
inline constexpr int maxCanvasSide = 65500;
inline constexpr qint64 maxCanvasPixels = 256LL * 1000 * 1000;

// The cause of a run whose pictures would break those limits, in the
// language of the translation loaded when it is asked.
[[nodiscard]] QString tooLargeCause();

// Pixel size of the drawing area inside a canvas of that outer size: the
// frame taken off both sides, a part of a pixel counted as a whole one, so
// the far edge of a box as wide as the drawn extent always shows. At a
// device pixel ratio above 1 each of those pixels becomes `ratio` pixels
// across (rounded up), so the picture keeps its size on screen. Never
// negative.
[[nodiscard]] QSize canvasPixels(QSizeF outer, double ratio = 1);

// Whether an area of that many pixels may be allocated on its own.
[[nodiscard]] bool fitsCanvasLimits(QSize pixels);

// Whether both areas may be allocated, each on its own and together.
[[nodiscard]] bool fitsCanvasLimits(QSize first, QSize second);
