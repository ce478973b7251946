#include "ui/widgets/boardimage.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "model/boardsize.h"
#include "render/boards.h"

// No background of its own: what the picture does not cover shows the panel
// beneath, as an image smaller than its box does.
BoardImage::BoardImage(BoardView view, QWidget* parent) : QWidget(parent), m_view(view) {}

void BoardImage::setPicture(std::shared_ptr<const Evaluation> evaluation, double ratio)
{
    m_evaluation = std::move(evaluation);
    m_ratio = ratio > 0 ? ratio : 1;
    update();
}

QSize BoardImage::picturePixels() const
{
    if (!m_evaluation)
        return {};
    return canvasPixels(m_view == BoardView::EdgeGrain ? m_evaluation->edgeGrainSize : m_evaluation->endGrainSize,
                        m_ratio);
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
    // The picture's own pixels under the exposed rectangle, whole ones.
    const int left = int(std::floor(exposed.left() * m_ratio));
    const int top = int(std::floor(exposed.top() * m_ratio));
    const int right = int(std::ceil((exposed.right() + 1) * m_ratio));
    const int bottom = int(std::ceil((exposed.bottom() + 1) * m_ratio));
    const QRect region = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), pixels);
    if (region.isEmpty())
        return;
    const QImage image = m_view == BoardView::EdgeGrain ? drawEdgeGrainRegion(*m_evaluation, region, m_ratio)
                                                        : drawEndGrainRegion(*m_evaluation, region, m_ratio);
    if (image.isNull())
        return; // out of memory for a paint: the panel shows through until the next one
    QPainter painter(this);
    painter.setClipRect(exposed);
    painter.drawImage(QPointF(region.left() / m_ratio, region.top() / m_ratio), image);
}
