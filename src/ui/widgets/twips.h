#pragma once

#include <QRect>
#include <QRectF>

#include "render/boardcanvas.h"

// Every place and size of the window is given in twips, 1/1440 inch, and
// becomes logical pixels at the same 15 twips to a pixel as the pictures.

// Twips to logical pixels, to the nearest pixel (halves away from zero).
constexpr int twips(double value)
{
    const double pixels = value / twipsPerPixel;
    return pixels >= 0 ? int(pixels + 0.5) : -int(-pixels + 0.5);
}

// A rectangle given as left, top, width and height in twips.
constexpr QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Logical pixels back to twips, for the window's client size.
constexpr double pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

constexpr QRect twipsRect(const QRectF& rect)
{
    return twipsRect(rect.left(), rect.top(), rect.width(), rect.height());
}
