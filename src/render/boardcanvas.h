#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

#include "model/boardsize.h"
#include "model/result.h"
#include "render/translatedtext.h"

// The twips to pixels figure, the limits of a drawable board and the cause
// of a run that breaks them are in model/boardsize.h.

// The cause of a run whose pictures fit those limits but not the memory left.
inline constexpr TranslatedText outOfMemoryCause {
    "BoardCanvas", QT_TRANSLATE_NOOP("BoardCanvas", "There is not enough memory to draw the board at this scale.")};

// An off-screen drawing surface measured in twips: an outer size with a thin
// sunken frame, and a drawing area inside it whose origin is its top-left
// corner. Whatever falls outside the drawing area is clipped. Colours are
// red + 256 * green + 65536 * blue.
//
// A box from (x, y) with extent (w, h) covers the pixels from toPixel(x) to
// toPixel(x + w) with both ends included, so boxes that meet share their edge
// line and an outline sits on the box's own edge pixels. A box with a zero
// width or height paints nothing.
//
// On a screen of a device pixel ratio above 1 the canvas is drawn at device
// pixels: each pixel of 15 twips becomes `ratio` pixels across, a box's
// edges fall on the finer grid and an outline is one device pixel wide.
// At ratio 1 every pixel is what it has always been.
class BoardCanvas
{
public:
    // Width of the frame on each side, in twips (2 pixels).
    static constexpr double frameTwips = canvasFrameTwips;

    explicit BoardCanvas(double pixelRatio = 1) : m_pixelRatio(pixelRatio) {}
    double pixelRatio() const { return m_pixelRatio; }

    // There is no widget palette here: the face colour is the light grey of
    // a desktop's buttons and dialogs.
    static constexpr QRgb faceColour = qRgb(240, 240, 240);

    QPointF position() const { return m_position; } // left, top in the panel
    void setPosition(QPointF position) { m_position = position; }
    void setLeft(double left) { m_position.setX(left); }
    void setTop(double top) { m_position.setY(top); }

    QSizeF size() const { return m_size; } // outer size, frame included
    // Refuses a negative width or height (the size stays as it was). The
    // pixels are allocated by the next clear(); see pixelSize().
    Result<Done> setSize(QSizeF size);

    // Pixel size of the drawing area for the present outer size.
    QSize pixelSize() const { return canvasPixels(m_size, m_pixelRatio); }

    // Erases the drawing area to the face colour, allocating it at the
    // present size. A size beyond fitsLimits() allocates nothing and leaves
    // an empty area.
    void clear();
    // The same allocation without the erasing: the pixels are undefined,
    // for a drawing that paints every one of them.
    void allocate();
    void fillBox(double x, double y, double w, double h, qint32 colour);
    void outlineBox(double x, double y, double w, double h, qint32 colour);

    // The drawing area as it is now, carrying the canvas's pixel ratio;
    // later drawing never changes it. Null for an area of no pixels.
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

    // The pixel of a twip coordinate: at ratio 1 the nearest one, a half
    // going down so that a box's far edge never falls outside an area sized
    // by pixelSizeFor(); at a higher ratio the one of the finer grid inside
    // it. Clamped far outside any canvas.
    static int toPixel(double twips, double ratio = 1);
    // The pixels a box covers, both edges included; an empty rectangle for a
    // zero extent or a coordinate that is not a number. A negative extent
    // counts from the other corner.
    static QRect boxPixels(double x, double y, double w, double h, double ratio = 1);
    // Colour value to a pixel of the image.
    static constexpr QRgb toRgb(qint32 colour)
    {
        return qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    }

    // Painting of pixel rectangles on any 32-bit image, clipped to it; the
    // canvas and the column images of the end-grain drawing share them.
    static void fillPixels(QImage& image, const QRect& box, QRgb rgb);
    static void outlinePixels(QImage& image, const QRect& box, QRgb rgb);

private:
    double m_pixelRatio = 1;
    QPointF m_position;
    QSizeF m_size;
    QImage m_image;
};
