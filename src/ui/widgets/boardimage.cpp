#include "ui/widgets/boardimage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <utility>

#include "model/boardsize.h"
#include "render/boards.h"

namespace {

// The picture's own pixels under a rectangle of the widget, whole ones.
QRect devicePixelsUnder(const QRect& rect, double ratio, QSize pixels)
{
    const int left = int(std::floor(rect.left() * ratio));
    const int top = int(std::floor(rect.top() * ratio));
    const int right = int(std::ceil((rect.right() + 1) * ratio));
    const int bottom = int(std::ceil((rect.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), pixels);
}

// The widget's pixels that cover a rectangle of device pixels.
QRect widgetPixelsOver(const QRect& device, double ratio)
{
    const int left = int(std::floor(device.left() / ratio));
    const int top = int(std::floor(device.top() / ratio));
    const int right = int(std::ceil((device.right() + 1) / ratio));
    const int bottom = int(std::ceil((device.bottom() + 1) / ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The bounding rectangle of the pixels in which two images of one size and
// format differ, in their own coordinates; empty when they are equal.
QRect differingPixels(const QImage& a, const QImage& b)
{
    const int bytes = a.depth() / 8;
    const auto rowLength = std::size_t(a.width()) * std::size_t(bytes);
    int top = -1;
    int bottom = -1;
    int left = a.width();
    int right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        if (std::memcmp(lineA, lineB, rowLength) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (x < left && std::memcmp(lineA + x * bytes, lineB + x * bytes, std::size_t(bytes)) == 0)
            ++x;
        left = std::min(left, x);
        x = a.width() - 1;
        while (x > right && std::memcmp(lineA + x * bytes, lineB + x * bytes, std::size_t(bytes)) == 0)
            --x;
        right = std::max(right, x);
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// No background of its own: what the picture does not cover shows the panel
// beneath, as an image smaller than its box does. Its contents stand at the
// top left, so a new size repaints only what it uncovers; a new picture
// repaints what it changed.
BoardImage::BoardImage(BoardView view, QWidget* parent) : QWidget(parent), m_view(view)
{
    setAttribute(Qt::WA_StaticContents);
}

void BoardImage::setPicture(std::shared_ptr<const Evaluation> evaluation, double ratio)
{
    const QSize oldPixels = picturePixels();
    const double oldRatio = std::exchange(m_ratio, ratio > 0 ? ratio : 1);
    const std::shared_ptr<const Evaluation> old = std::exchange(m_evaluation, std::move(evaluation));
    m_drawn = {};
    // Pixels of the old picture: they serve at most the comparison.
    const Drawn oldShown = std::exchange(m_shown, {});
    if (!old || !m_evaluation || oldRatio != m_ratio) {
        update();
        return;
    }
    update(changedRegion(*old, oldPixels, oldShown));
}

QImage BoardImage::draw(const Evaluation& evaluation, const QRect& region) const
{
    switch (m_view) {
    case BoardView::EdgeGrain:
        return drawEdgeGrainRegion(evaluation, region, m_ratio);
    case BoardView::EndGrain:
        return drawEndGrainRegion(evaluation, region, m_ratio);
    case BoardView::Final:
        break;
    }
    return drawFinalRegion(evaluation, region, m_ratio);
}

QRegion BoardImage::changedRegion(const Evaluation& old, QSize oldPixels, const Drawn& oldShown)
{
    // Only what shows can be out of date on screen: what comes into sight
    // later is painted then.
    const QRect shown = visibleRegion().boundingRect();
    if (shown.isEmpty())
        return {};
    const QRect oldDevice(QPoint(0, 0), oldPixels);
    const QRect newDevice(QPoint(0, 0), picturePixels());
    // What only one of the two pictures covers, in whole pixels of the widget.
    QRegion changed;
    for (const QRect& rect : QRegion(oldDevice) ^ QRegion(newDevice))
        changed |= widgetPixelsOver(rect, m_ratio) & shown;
    // Where both lie, the pixels that differ.
    const QRect region = devicePixelsUnder(shown, m_ratio, oldPixels.boundedTo(newDevice.size()));
    if (region.isEmpty())
        return changed;
    // The old pixels as they were last drawn where they cover the region,
    // or drawn again (after a scroll, say).
    QImage before;
    if (!oldShown.image.isNull() && oldShown.region == region)
        before = oldShown.image;
    else if (!oldShown.image.isNull() && oldShown.region.contains(region))
        before = oldShown.image.copy(region.translated(-oldShown.region.topLeft()));
    else
        before = draw(old, region);
    QImage after = draw(*m_evaluation, region);
    const QRect differing = before.isNull() || after.isNull() || before.size() != after.size()
                                    || before.format() != after.format() || before.depth() % 8 != 0
                                ? region
                                : differingPixels(before, after).translated(region.topLeft());
    if (!differing.isEmpty())
        changed |= widgetPixelsOver(differing, m_ratio) & shown;
    // The new pixels serve the paint that follows, and the next comparison.
    if (!after.isNull()) {
        m_shown = {after, region};
        m_drawn = {std::move(after), region};
    }
    return changed;
}

QSize BoardImage::picturePixels() const
{
    if (!m_evaluation)
        return {};
    switch (m_view) {
    case BoardView::EdgeGrain:
        return canvasPixels(m_evaluation->edgeGrainSize, m_ratio);
    case BoardView::EndGrain:
        return canvasPixels(m_evaluation->endGrainSize, m_ratio);
    case BoardView::Final:
        break;
    }
    return canvasPixels(m_evaluation->finalSize, m_ratio);
}

QRect BoardImage::pictureRect() const
{
    const QSize pixels = picturePixels();
    // A picture of a finer ratio covers a part of its last widget pixel.
    return QRect(0, 0, int(std::ceil(pixels.width() / m_ratio)), int(std::ceil(pixels.height() / m_ratio)));
}

void BoardImage::paintEvent(QPaintEvent* event)
{
    const QSize pixels = picturePixels();
    if (pixels.isEmpty())
        return;
    const QRect exposed = event->rect() & pictureRect();
    if (exposed.isEmpty())
        return;
    const QRect region = devicePixelsUnder(exposed, m_ratio, pixels);
    if (region.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRect(exposed);
    const QPointF at(region.left() / m_ratio, region.top() / m_ratio);
    if (m_drawn.region.contains(region)) {
        // The pixels the new picture was compared by, used once.
        const Drawn drawn = std::exchange(m_drawn, {});
        painter.drawImage(at, drawn.image, QRectF(region.translated(-drawn.region.topLeft())));
        return;
    }
    m_drawn = {};
    const QImage image = draw(*m_evaluation, region);
    if (image.isNull())
        return; // out of memory for a paint: the panel shows through until the next one
    painter.drawImage(at, image);
    // A paint of as much as was kept, or more, is kept in its place.
    if (m_shown.image.isNull() || region.contains(m_shown.region))
        m_shown = {image, region};
}

void BoardImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed(event->position());
    QWidget::mousePressEvent(event);
}
