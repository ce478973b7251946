#pragma once

#include <QRect>
#include <QScrollBar>

#include <optional>

// HScroll1 and vscroll1, the window's own scroll bars. A new range, page or
// value repaints only the band the handle left and the band it took, not
// the whole bar: Qt's raster engine hands every fill taller than about a
// hundred pixels to its thread pool and waits for it, so a whole repaint
// of the long bar costs milliseconds on a busy machine at every run that
// changes the panel's size.
class PanelScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    PanelScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the bar draws that a change of its numbers can change.
    struct Look
    {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        bool movable = false; // a range to move in
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    // The band across the bar that holds `handle` and the outline around it.
    QRect band(const QRect& handle) const;

    std::optional<Look> m_painted; // none until the first paint
};
