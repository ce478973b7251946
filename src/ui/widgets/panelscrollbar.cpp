#include "ui/widgets/panelscrollbar.h"

#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// Pixels beyond the handle's rectangle that a style may draw its edge and
// shadow in.
constexpr int outline = 3;

} // namespace

PanelScrollBar::PanelScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

PanelScrollBar::Look PanelScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look look;
    look.handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    look.atMinimum = value() == minimum();
    look.atMaximum = value() == maximum();
    look.movable = minimum() < maximum();
    return look;
}

QRect PanelScrollBar::band(const QRect& handle) const
{
    if (orientation() == Qt::Horizontal)
        return QRect(handle.left() - outline, 0, handle.width() + 2 * outline, height());
    return QRect(0, handle.top() - outline, width(), handle.height() + 2 * outline);
}

void PanelScrollBar::sliderChange(SliderChange change)
{
    const Look now = look();
    // The arrows' state follows the ends, and a bar without a range draws
    // no handle: such a change repaints the whole bar, as does the first.
    if (change == SliderOrientationChange || !m_painted || now.atMinimum != m_painted->atMinimum
        || now.atMaximum != m_painted->atMaximum || now.movable != m_painted->movable || !now.handle.isValid()
        || !m_painted->handle.isValid()) {
        QScrollBar::sliderChange(change);
        return;
    }
    if (now == *m_painted)
        return;
    // A change before the paint adds to what waits: the band the handle was
    // last painted in stays in it.
    update((QRegion(band(m_painted->handle)) | QRegion(band(now.handle))) & rect());
}

void PanelScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    m_painted = look();
}
