/*
 * Makes a small raster of a board by painting its vector drawing through a scaled painter. The
 * view is chosen first, its picture size is fitted into the bound, and a failure at a later step
 * gives a null image.
 */
#include "render/boardthumbnail.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "render/boardcanvas.h"

BoardView thumbnailView(const Evaluation& evaluated)
{
    const Evaluation& evaluation = drawnInInches(evaluated);
    return evaluation.second ? BoardView::Final : BoardView::EndGrain;
}

QImage boardThumbnail(const Evaluation& evaluated, QSize bound, double devicePixelRatio)
{
    const Evaluation& evaluation = drawnInInches(evaluated);
    const BoardView view = thumbnailView(evaluation);
    const QSize picture = boardPictureSize(evaluation, view);
    if (picture.isEmpty() || bound.isEmpty() || devicePixelRatio <= 0)
        return QImage();
    // The smaller ratio keeps both sides within the bound: a 400 by 200 picture in a bound of 100
    // by 100 takes min(0.25, 0.5) = 0.25, giving 100 by 50 pixels, or 200 by 100 at a device pixel
    // ratio of 2.
    const double factor = std::min(double(bound.width()) / picture.width(), double(bound.height()) / picture.height());
    const QSize pixels(std::max(1, int(std::lround(picture.width() * factor * devicePixelRatio))),
                       std::max(1, int(std::lround(picture.height() * factor * devicePixelRatio))));
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    image.fill(BoardCanvas::faceColour);
    QPainter painter(&image);
    painter.scale(factor * devicePixelRatio, factor * devicePixelRatio);
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(picture)));
    // Outlines closer than three device pixels would merge into black.
    const Result<QSizeF> painted = paintBoard(painter, evaluation, view, OutlineSpacing {3});
    painter.end();
    if (!painted)
        return QImage();
    // Set after painting, because a ratio already on the image would make the painter scale a
    // second time.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
