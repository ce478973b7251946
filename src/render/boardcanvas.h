#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>

#include "model/result.h"

// 1440 twips to the inch and 96 pixels to the inch at scale 1.
inline constexpr double twipsperpixel = 15.0;

// An off-screen drawing surface measured in twips: an outer size with a thin
// sunken frame, and a drawing area inside it whose origin is its top-left
// corner. Whatever falls outside the drawing area is clipped. Colours are
// red + 256 * green + 65536 * blue.
class BoardCanvas
{
public:
    // Width of the frame on each side, in twips (2 pixels).
    static constexpr double frametwips = 30.0;

    QPointF position() const { return m_position; } // left, top in the panel
    void setposition(QPointF position) { m_position = position; }
    void setleft(double left) { m_position.setX(left); }
    void settop(double top) { m_position.setY(top); }

    QSizeF size() const { return m_size; } // outer size, frame included
    // Refuses a negative width or height (the size stays as it was). The
    // pixels are allocated by the next clear(); see pixelsize().
    Result<Done> setsize(QSizeF size);

    // Pixel size of the drawing area for the present outer size.
    QSize pixelsize() const;

    void clear();
    void fillbox(double x, double y, double w, double h, qint32 colour);
    void outlinebox(double x, double y, double w, double h, qint32 colour);

    // The drawing area as it is now; later drawing never changes it.
    QImage snapshot() const { return m_image; }

    // Direct access for drawings that paint whole column images at once.
    QImage& image() { return m_image; }

private:
    QPointF m_position;
    QSizeF m_size;
    QImage m_image;
};
