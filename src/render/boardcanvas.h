#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

#include "model/result.h"

// 1440 twips to the inch and 96 pixels to the inch at scale 1.
inline constexpr double twipsperpixel = 15.0;

// Limits of a drawable board: the JPEG format's largest side, and a memory
// budget for both canvases together (4 bytes a pixel, so about 1 GB).
inline constexpr int maxcanvasside = 65500;
inline constexpr qint64 maxcanvaspixels = 256LL * 1000 * 1000;

// The cause of a run whose pictures would break those limits.
inline const QString toolargecause = QStringLiteral("The board is too large to draw at this scale.");
// The cause of a run whose pictures fit those limits but not the memory left.
inline const QString outofmemorycause = QStringLiteral("There is not enough memory to draw the board at this scale.");

// An off-screen drawing surface measured in twips: an outer size with a thin
// sunken frame, and a drawing area inside it whose origin is its top-left
// corner. Whatever falls outside the drawing area is clipped. Colours are
// red + 256 * green + 65536 * blue.
//
// A box from (x, y) with extent (w, h) covers the pixels from topixel(x) to
// topixel(x + w) with both ends included, so boxes that meet share their edge
// line and an outline sits on the box's own edge pixels. A box with a zero
// width or height paints nothing.
class BoardCanvas
{
public:
    // Width of the frame on each side, in twips (2 pixels).
    static constexpr double frametwips = 30.0;

    // There is no widget palette here: the face colour is the light grey of
    // a desktop's buttons and dialogs.
    static constexpr QRgb facecolour = qRgb(240, 240, 240);

    QPointF position() const { return m_position; } // left, top in the panel
    void setposition(QPointF position) { m_position = position; }
    void setleft(double left) { m_position.setX(left); }
    void settop(double top) { m_position.setY(top); }

    QSizeF size() const { return m_size; } // outer size, frame included
    // Refuses a negative width or height (the size stays as it was). The
    // pixels are allocated by the next clear(); see pixelsize().
    Result<Done> setsize(QSizeF size);

    // Pixel size of the drawing area for the present outer size.
    QSize pixelsize() const { return pixelSizeFor(m_size); }

    // Erases the drawing area to the face colour, allocating it at the
    // present size. A size beyond fitsLimits() allocates nothing and leaves
    // an empty area.
    void clear();
    void fillbox(double x, double y, double w, double h, qint32 colour);
    void outlinebox(double x, double y, double w, double h, qint32 colour);

    // The drawing area as it is now; later drawing never changes it. Null
    // for an area of no pixels.
    QImage snapshot() const { return m_image; }

    // The drawing area inside its sunken frame, at the canvas's outer size.
    QImage framedSnapshot() const;

    // Direct access for drawings that paint whole column images at once.
    QImage& image() { return m_image; }

    // The outer size is the drawing area plus the frame on both sides; a
    // part of a pixel counts as a whole one, so the far edge of a box as wide
    // as the drawn extent always shows. Never negative.
    static QSize pixelSizeFor(QSizeF outer);
    // Whether both sides are non-negative numbers (not NaN).
    static Result<Done> checkSize(QSizeF outer);
    // Whether an area of that many pixels may be allocated on its own.
    static bool fitsLimits(QSize pixels);

    // The pixel of a twip coordinate: the nearest one, a half going down so
    // that a box's far edge never falls outside an area sized by
    // pixelSizeFor(). Clamped far outside any canvas.
    static int topixel(double twips);
    // The pixels a box covers, both edges included; an empty rectangle for a
    // zero extent or a coordinate that is not a number. A negative extent
    // counts from the other corner.
    static QRect boxpixels(double x, double y, double w, double h);
    // Colour value to a pixel of the image.
    static constexpr QRgb torgb(qint32 colour)
    {
        return qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    }

    // Painting of pixel rectangles on any 32-bit image, clipped to it; the
    // canvas and the column images of the end-grain drawing share them.
    static void fillpixels(QImage& image, const QRect& box, QRgb rgb);
    static void outlinepixels(QImage& image, const QRect& box, QRgb rgb);

private:
    QPointF m_position;
    QSizeF m_size;
    QImage m_image;
};
