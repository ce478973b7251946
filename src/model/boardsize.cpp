#include "model/boardsize.h"

#include <cmath>
#include <limits>

namespace {

int clampedpixels(double pixels)
{
    if (!(pixels > 0)) // also NaN
        return 0;
    return pixels >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(pixels);
}

int pixelextent(double twips, double ratio)
{
    const int pixels = clampedpixels(std::ceil((twips - 2 * canvasframetwips) / twipsperpixel));
    if (ratio == 1)
        return pixels;
    return clampedpixels(std::ceil(pixels * ratio));
}

qint64 area(QSize pixels)
{
    return qint64(pixels.width()) * pixels.height();
}

} // namespace

QSize canvaspixels(QSizeF outer, double ratio)
{
    return QSize(pixelextent(outer.width(), ratio), pixelextent(outer.height(), ratio));
}

bool fitscanvaslimits(QSize pixels)
{
    return pixels.width() <= maxcanvasside && pixels.height() <= maxcanvasside && area(pixels) <= maxcanvaspixels;
}

bool fitscanvaslimits(QSize first, QSize second)
{
    return fitscanvaslimits(first) && fitscanvaslimits(second) && area(first) + area(second) <= maxcanvaspixels;
}
