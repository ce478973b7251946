/*
 * Turns an outer canvas size in twips into whole device pixels and tests such sizes, alone or as a
 * pair, against the side and memory limits; nothing is drawn or allocated.
 */
#include "model/boardsize.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

QString tooLargeCause()
{
    return QCoreApplication::translate("BoardSize", "The board is too large to draw at this scale.");
}

namespace {

int clampedPixels(double pixels)
{
    if (!(pixels > 0)) // also NaN
        return 0;
    return pixels >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(pixels);
}

int pixelExtent(double twips, double ratio)
{
    const int pixels = clampedPixels(std::ceil((twips - 2 * canvasFrameTwips) / twipsPerPixel));
    if (ratio == 1)
        return pixels;
    // The pixels at ratio 1 are rounded up first and then scaled: 1000 twips give 940 / 15 = 62.7,
    // so 63, and at ratio 1.5 that is 94.5, so 95.
    return clampedPixels(std::ceil(pixels * ratio));
}

qint64 area(QSize pixels)
{
    return qint64(pixels.width()) * pixels.height();
}

} // namespace

QSize canvasPixels(QSizeF outer, double ratio)
{
    return QSize(pixelExtent(outer.width(), ratio), pixelExtent(outer.height(), ratio));
}

bool fitsCanvasLimits(QSize pixels)
{
    return pixels.width() <= maxCanvasSide && pixels.height() <= maxCanvasSide && area(pixels) <= maxCanvasPixels;
}

bool fitsCanvasLimits(QSize first, QSize second)
{
    return fitsCanvasLimits(first) && fitsCanvasLimits(second) && area(first) + area(second) <= maxCanvasPixels;
}
