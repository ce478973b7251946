#include "ui/widgets/appicon.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// The catalogue's Maple and Walnut, so the icon looks like a board the
// program draws.
const QColor maple(233, 202, 131);
const QColor walnut(88, 68, 63);

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    constexpr int cells = 4;
    const int cell = size / cells;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column)
            painter.fillRect(column * cell, row * cell, cell, cell, (row + column) % 2 == 0 ? maple : walnut);
    }
    // From 32 pixels on, a dark edge keeps the board apart from any background.
    if (size >= 32) {
        painter.setPen(QPen(walnut.darker(150), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0.5, 0.5, size - 1, size - 1));
    }
    return image;
}

} // namespace

QIcon lamellatorIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(drawIcon(size)));
    return icon;
}
