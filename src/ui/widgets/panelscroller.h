#pragma once

#include <QObject>
#include <QPoint>
#include <QSizeF>

#include <functional>

#include "ui/widgets/resizelayout.h"

class QEvent;
class QScrollBar;
class QWidget;

// The panel that holds every control, slid about the client area by the
// window's two scroll bars, which the resize layout places and ranges
// whenever the client area or the panel changes its size.
class PanelScroller : public QObject
{
    Q_OBJECT

public:
    // The bars are children of the client area, over the panel.
    PanelScroller(QWidget* client, QWidget* panel, QScrollBar* hScroll, QScrollBar* vScroll, QSizeF panelSize,
                  QObject* parent = nullptr);

    QSizeF panelSize() const { return m_panelSize; } // twips
    void setPanelSize(QSizeF size);
    // The layout the bars were last given, with its true maxima.
    const ResizeLayout& layout() const { return m_layout; }
    void relayout();
    // Scrolls as little as it takes to show the twips from `left` to `right`
    // and from `top` to `bottom`, as far as the bars reach.
    void scrollToShow(double left, double top, double right, double bottom);
    // The wheel over the panel scrolls the window where a bar can move;
    // true when a bar took it. Over the rows (a point of the panel, in its
    // pixels) the wheel moves by whole rows of `rowPitch` twips.
    bool takeWheel(QEvent* wheel);
    void setRows(std::function<bool(QPoint)> overRows, double rowPitch);

Q_SIGNALS:
    // The panel stands somewhere else in the client area.
    void panelMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePanel();

    QWidget* m_client = nullptr;
    QWidget* m_panel = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QSizeF m_panelSize;
    ResizeLayout m_layout;
    std::function<bool(QPoint)> m_overRows;
    double m_rowPitch = 0;
    double m_wheelRows = 0; // a part of a row the wheel has turned, kept for the next turn
};
