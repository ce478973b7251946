#include "render/boardcanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "render/pixelpool.h"

namespace {

// Far beyond any canvas that fitsLimits() accepts, and small enough that a
// QRect between two clamped pixels never overflows.
constexpr double pixelClamp = 1 << 29;

} // namespace

Result<Done> BoardCanvas::checkSize(QSizeF outer)
{
    // The negated test also refuses NaN.
    if (!(outer.width() >= 0) || !(outer.height() >= 0))
        return Failure {
            FieldId(), QCoreApplication::translate("BoardCanvas", "A picture cannot have a negative width or height.")};
    return Done {};
}

Result<Done> BoardCanvas::setSize(QSizeF size)
{
    Result<Done> checked = checkSize(size);
    if (checked)
        m_size = size;
    return checked;
}

QSize BoardCanvas::pixelSizeFor(QSizeF outer)
{
    return canvasPixels(outer);
}

bool BoardCanvas::fitsLimits(QSize pixels)
{
    return fitsCanvasLimits(pixels);
}

void BoardCanvas::clear()
{
    allocate();
    if (!m_image.isNull())
        m_image.fill(faceColour);
}

void BoardCanvas::allocate()
{
    const QSize pixels = pixelSize();
    if (pixels.isEmpty() || !fitsLimits(pixels)) {
        m_image = QImage();
        return;
    }
    // A snapshot may share the present pixels; then fresh ones are needed
    // anyway, and painting them directly saves copying what is overwritten.
    if (m_image.size() != pixels || !m_image.isDetached())
        m_image = pooledImage(pixels);
    if (!m_image.isNull())
        m_image.setDevicePixelRatio(m_pixelRatio);
}

void BoardCanvas::fillBox(double x, double y, double w, double h, qint32 colour)
{
    fillPixels(m_image, boxPixels(x, y, w, h, m_pixelRatio), toRgb(colour));
}

void BoardCanvas::outlineBox(double x, double y, double w, double h, qint32 colour)
{
    outlinePixels(m_image, boxPixels(x, y, w, h, m_pixelRatio), toRgb(colour));
}

QImage BoardCanvas::framedSnapshot() const
{
    const QSize area = pixelSize();
    const int frame = int(std::lround(frameTwips / twipsPerPixel * m_pixelRatio));
    QImage framed(area + QSize(2 * frame, 2 * frame), QImage::Format_RGB32);
    framed.setDevicePixelRatio(m_pixelRatio);
    framed.fill(faceColour);
    const int right = framed.width() - 1;
    const int bottom = framed.height() - 1;
    // A sunken edge: shadow above and to the left, light below and to the
    // right, the outer ring paler than the inner one.
    fillPixels(framed, QRect(0, 0, right + 1, 1), qRgb(160, 160, 160));
    fillPixels(framed, QRect(0, 0, 1, bottom + 1), qRgb(160, 160, 160));
    fillPixels(framed, QRect(0, bottom, right + 1, 1), qRgb(255, 255, 255));
    fillPixels(framed, QRect(right, 0, 1, bottom + 1), qRgb(255, 255, 255));
    fillPixels(framed, QRect(1, 1, right - 1, 1), qRgb(105, 105, 105));
    fillPixels(framed, QRect(1, 1, 1, bottom - 1), qRgb(105, 105, 105));
    fillPixels(framed, QRect(1, bottom - 1, right - 1, 1), qRgb(227, 227, 227));
    fillPixels(framed, QRect(right - 1, 1, 1, bottom - 1), qRgb(227, 227, 227));
    if (!m_image.isNull()) {
        for (int row = 0; row < m_image.height(); ++row)
            std::memcpy(framed.scanLine(row + frame) + frame * sizeof(QRgb), m_image.constScanLine(row),
                        m_image.width() * sizeof(QRgb));
    }
    return framed;
}

int BoardCanvas::toPixel(double twips, double ratio)
{
    // Pixel p of ratio 1 reaches from 15p - 7.5 (excluded) to 15p + 7.5
    // twips; the finer grid splits each of them into `ratio` pixels.
    const double pixels = std::ceil(twips * ratio / twipsPerPixel + (ratio / 2 - 1));
    if (std::isnan(pixels))
        return 0;
    return int(std::clamp(pixels, -pixelClamp, pixelClamp));
}

QRect BoardCanvas::boxPixels(double x, double y, double w, double h, double ratio)
{
    if (std::isnan(x) || std::isnan(y) || std::isnan(w) || std::isnan(h) || w == 0 || h == 0)
        return QRect();
    const int left = toPixel(std::min(x, x + w), ratio);
    const int right = toPixel(std::max(x, x + w), ratio);
    const int top = toPixel(std::min(y, y + h), ratio);
    const int bottom = toPixel(std::max(y, y + h), ratio);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void BoardCanvas::fillPixels(QImage& image, const QRect& box, QRgb rgb)
{
    const QRect clipped = box & image.rect();
    if (clipped.isEmpty())
        return;
    Q_ASSERT(image.depth() == 32);
    for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill_n(line + clipped.left(), clipped.width(), rgb);
    }
}

void BoardCanvas::outlinePixels(QImage& image, const QRect& box, QRgb rgb)
{
    if (box.isEmpty())
        return;
    fillPixels(image, QRect(box.left(), box.top(), box.width(), 1), rgb);
    fillPixels(image, QRect(box.left(), box.bottom(), box.width(), 1), rgb);
    fillPixels(image, QRect(box.left(), box.top(), 1, box.height()), rgb);
    fillPixels(image, QRect(box.right(), box.top(), 1, box.height()), rgb);
}
