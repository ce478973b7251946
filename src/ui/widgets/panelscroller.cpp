#include "ui/widgets/panelscroller.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/widgets/twips.h"

namespace {

// The bar's value that shows [from, to] with as little movement as it takes.
int scrolledTo(const QScrollBar* bar, double view, double from, double to)
{
    double value = bar->value();
    if (to > value + view)
        value = to - view;
    if (from < value)
        value = from;
    return std::clamp(int(value), bar->minimum(), bar->maximum());
}

} // namespace

PanelScroller::PanelScroller(QWidget* client, QWidget* panel, QScrollBar* hScroll, QScrollBar* vScroll,
                             QSizeF panelSize, QObject* parent)
    : QObject(parent), m_client(client), m_panel(panel), m_hScroll(hScroll), m_vScroll(vScroll), m_panelSize(panelSize)
{
    m_panel->setGeometry(0, 0, twips(m_panelSize.width()), twips(m_panelSize.height()));
    connect(m_hScroll, &QScrollBar::valueChanged, this, &PanelScroller::placePanel);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &PanelScroller::placePanel);
    m_client->installEventFilter(this);
}

void PanelScroller::setPanelSize(QSizeF size)
{
    // The same size again needs no new ranges for the bars.
    if (size == m_panelSize)
        return;
    m_panelSize = size;
    m_panel->resize(twips(m_panelSize.width()), twips(m_panelSize.height()));
    relayout();
}

void PanelScroller::relayout()
{
    ResizeInput input;
    input.clientWidth = pixelsToTwips(m_client->width());
    input.clientHeight = pixelsToTwips(m_client->height());
    input.panelWidth = m_panelSize.width();
    input.panelHeight = m_panelSize.height();
    input.hScrollHeight = pixelsToTwips(m_hScroll->height());
    input.vScrollWidth = pixelsToTwips(m_vScroll->width());
    input.vScrollHeight = pixelsToTwips(m_vScroll->height());
    m_layout = resizeLayout(input);

    m_hScroll->setGeometry(twips(m_layout.hScrollLeft), twips(m_layout.hScrollTop), twips(m_layout.hScrollWidth),
                           m_hScroll->height());
    m_vScroll->setGeometry(twips(m_layout.vScrollLeft), twips(m_layout.vScrollTop), m_vScroll->width(),
                           twips(m_layout.vScrollHeight));

    // A Qt bar cannot range below its minimum; a bar out of sight just stays
    // at 0, which brings the panel back in that direction.
    m_hScroll->setRange(0, std::max(0, m_layout.hScrollMax));
    m_hScroll->setSingleStep(m_layout.hSmallChange);
    m_hScroll->setPageStep(m_layout.hLargeChange);
    m_vScroll->setRange(0, std::max(0, m_layout.vScrollMax));
    m_vScroll->setSingleStep(m_layout.vSmallChange);
    m_vScroll->setPageStep(m_layout.vLargeChange);

    // Raising a bar that already stands on top would still repaint it and
    // what lies beneath.
    const QObjectList& stack = m_client->children();
    if (stack.size() < 2 || stack.at(stack.size() - 2) != m_hScroll || stack.last() != m_vScroll) {
        m_hScroll->raise();
        m_vScroll->raise();
    }
    placePanel();
}

void PanelScroller::scrollToShow(double left, double top, double right, double bottom)
{
    // The view is what the window's bars leave of the client area.
    const double viewHeight = m_layout.hScrollTop;
    const double viewWidth = m_layout.vScrollLeft;
    m_hScroll->setValue(scrolledTo(m_hScroll, viewWidth, left, right));
    m_vScroll->setValue(scrolledTo(m_vScroll, viewHeight, top, bottom));
}

bool PanelScroller::takeWheel(QEvent* event)
{
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint delta = wheel->angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? m_hScroll : m_vScroll;
    if (bar->maximum() <= 0)
        return false;
    // Over the rows the wheel moves by rows, as many a notch as the desktop
    // says, not by the bar's small change, which grows with the panel (a
    // notch would pass hundreds of rows of a long design).
    const QPoint at = m_panel->mapFromGlobal(wheel->globalPosition().toPoint());
    if (bar == m_vScroll && wheel->modifiers() == Qt::NoModifier && m_overRows && m_overRows(at)) {
        m_wheelRows -= delta.y() / 120.0 * QApplication::wheelScrollLines();
        const double rows = std::trunc(m_wheelRows);
        m_wheelRows -= rows;
        const double value = std::clamp(bar->value() + rows * m_rowPitch, 0.0, double(bar->maximum()));
        bar->setValue(int(value));
        return true;
    }
    return QCoreApplication::sendEvent(bar, event);
}

void PanelScroller::setRows(std::function<bool(QPoint)> overRows, double rowPitch)
{
    m_overRows = std::move(overRows);
    m_rowPitch = rowPitch;
}

bool PanelScroller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        relayout();
    return QObject::eventFilter(watched, event);
}

void PanelScroller::placePanel()
{
    m_panel->move(-twips(m_hScroll->value()), -twips(m_vScroll->value()));
    Q_EMIT panelMoved();
}
