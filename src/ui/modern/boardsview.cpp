/*
 * Shows up to three boards of one evaluation, stacked under their titles, with zooming by wheel or
 * pinch and moving by scroll bar or drag. boardRect() works out each position afresh from the
 * board list and m_zoom, and layOut() turns the total into scroll ranges, so a change to either
 * must be followed by layOut(). Zoom changes go through setZoom(). While m_fitting is set, new
 * boards and resizes choose the zoom again; painting draws just the exposed part of each board.
 */
#include "ui/modern/boardsview.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "model/boardsize.h"
#include "model/evaluation.h"
#include "render/boards.h"
#include "ui/widgets/controlnames.h"

namespace {

constexpr int margin = 12;   // around the boards
constexpr int titleGap = 4;  // between a title and its board
constexpr int boardGap = 16; // between one board and the next title

} // namespace

BoardsView::BoardsView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QLatin1String(controlnames::boardsView));
    setAccessibleName(tr("Boards"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->grabGesture(Qt::PinchGesture);
    viewport()->setCursor(Qt::OpenHandCursor);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

// A null evaluation leaves the list empty, which keeps paintEvent() from dereferencing it. Boards
// without pixels at zoom 1 are left out, so fittingZoom() has real sizes to divide by.
void BoardsView::setBoards(std::shared_ptr<const Evaluation> evaluation)
{
    m_evaluation = std::move(evaluation);
    m_boards.clear();
    if (m_evaluation) {
        const auto add = [this](BoardView view, const QString& title, QSizeF twipsSize) {
            if (!canvasPixels(twipsSize, 1).isEmpty())
                m_boards.push_back({view, title, twipsSize});
        };
        add(BoardView::EdgeGrain, tr("Edge-Grain Cutting Board"), m_evaluation->edgeGrainSize);
        add(BoardView::EndGrain, tr("End-Grain Cutting Board"), m_evaluation->endGrainSize);
        if (m_evaluation->second)
            add(BoardView::Final, tr("Final Board"), m_evaluation->finalSize);
    }
    if (m_fitting)
        setZoom(fittingZoom(), {});
    layOut();
    viewport()->update();
}

void BoardsView::setLook(BoardLook look)
{
    if (look == m_look)
        return;
    m_look = look;
    viewport()->update();
}

int BoardsView::titleHeight() const
{
    return fontMetrics().height();
}

double BoardsView::fittingZoom() const
{
    if (m_boards.empty())
        return 1;
    double widest = 0;
    double tallSum = 0;
    for (const Board& board : m_boards) {
        widest = std::max(widest, board.twips.width() / 15);
        tallSum += board.twips.height() / 15;
    }
    const int boards = int(m_boards.size());
    // The viewport's size as if no scroll bars were shown, so that a bar coming or going does not
    // change the fitted zoom.
    const QSize space = maximumViewportSize();
    const double fixed = 2 * margin + boards * (titleHeight() + titleGap) + (boards - 1) * boardGap;
    const double byWidth = (space.width() - 2.0 * margin) / widest;
    const double byHeight = (space.height() - fixed) / tallSum;
    return std::clamp(std::min(byWidth, byHeight), minimumZoom, maximumZoom);
}

void BoardsView::fit()
{
    m_fitting = true;
    setZoom(fittingZoom(), {});
}

void BoardsView::actualSize()
{
    m_fitting = false;
    setZoom(1, {});
}

// Zooming by hand ends fitting, so later resizes leave the chosen zoom alone.
void BoardsView::zoomBy(double factor, QPointF at)
{
    m_fitting = false;
    setZoom(m_zoom * factor, at);
}

void BoardsView::zoomBy(double factor)
{
    zoomBy(factor, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void BoardsView::setZoom(double zoom, QPointF at)
{
    zoom = std::clamp(zoom, minimumZoom, maximumZoom);
    // The board under `at` (or the nearest below it, else the last) keeps
    // its point there; titles and gaps do not scale, so the point is the
    // board's own.
    const QPointF content = QPointF(scrollOffset()) + at;
    const Board* anchor = nullptr;
    for (const Board& board : m_boards) {
        anchor = &board;
        if (boardRect(board.view).bottom() >= content.y())
            break;
    }
    // Must be taken before m_zoom changes, since boardRect() uses it. With the first board's top
    // at 32 and a scroll offset of 0, a pointer at y 232 gives local 200 at zoom 1; at zoom 2 the
    // point lies at 32 + 400 = 432, so the bar goes to 200.
    const QPointF local = anchor ? (content - QPointF(boardRect(anchor->view).topLeft())) / m_zoom : QPointF();
    const bool changed = zoom != m_zoom;
    m_zoom = zoom;
    // The new ranges come first because a scroll bar clamps its value to the range it has.
    layOut();
    if (anchor && changed) {
        const QPointF target = QPointF(boardRect(anchor->view).topLeft()) + local * m_zoom - at;
        horizontalScrollBar()->setValue(int(std::lround(target.x())));
        verticalScrollBar()->setValue(int(std::lround(target.y())));
    }
    viewport()->update();
    if (changed)
        Q_EMIT zoomChanged(m_zoom);
}

// QRect's right() and bottom() are the last pixel inside, hence the + 1. The gap added after the
// last board is swapped for the margin.
QSize BoardsView::contentSize() const
{
    int width = 0;
    int height = margin;
    for (const Board& board : m_boards) {
        const QRect rect = boardRect(board.view);
        width = std::max(width, rect.right() + 1 + margin);
        height = rect.bottom() + 1 + boardGap;
    }
    return {width, m_boards.empty() ? 0 : height - boardGap + margin};
}

// Returns a null rectangle for a view that is not in the list.
QRect BoardsView::boardRect(BoardView view) const
{
    int top = margin;
    for (const Board& board : m_boards) {
        // A board's pixels at this zoom, as the drawing makes them.
        const QSize pixels = canvasPixels(board.twips, m_zoom);
        top += titleHeight() + titleGap;
        if (board.view == view)
            return {QPoint(margin, top), pixels};
        top += pixels.height() + boardGap;
    }
    return {};
}

QPoint BoardsView::scrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void BoardsView::layOut()
{
    const QSize content = contentSize();
    const QSize shown = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
}

void BoardsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPoint offset = scrollOffset();
    const QRect exposed = event->rect().translated(offset); // in content pixels
    const double ratio = devicePixelRatioF();
    for (const Board& board : m_boards) {
        const QRect rect = boardRect(board.view);
        // At least 400 wide, so that a narrow board does not cut off its title.
        const QRect title(rect.left(), rect.top() - titleGap - titleHeight(), std::max(rect.width(), 400),
                          titleHeight());
        if (title.intersects(exposed)) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(title.translated(-offset), Qt::AlignLeft | Qt::AlignVCenter, board.title);
        }
        const QRect shown = rect & exposed;
        if (shown.isEmpty())
            continue;
        // The shown part in the picture's own device pixels at this zoom.
        const QRect local = shown.translated(-rect.topLeft());
        // Rounded outwards to whole device pixels so that no exposed edge is missed: at ratio 1.5,
        // local columns 5 to 10 span 7.5 to 16.5 and become device columns 7 to 16.
        const QRect device(
            QPoint(int(std::floor(local.left() * ratio)), int(std::floor(local.top() * ratio))),
            QPoint(int(std::ceil((local.right() + 1) * ratio)) - 1, int(std::ceil((local.bottom() + 1) * ratio)) - 1));
        const double drawRatio = m_zoom * ratio;
        QImage image = drawBoardRegion(*m_evaluation, board.view, device, drawRatio, m_look);
        if (image.isNull())
            continue; // out of memory for this paint: the next one tries again
        image.setDevicePixelRatio(ratio);
        // The image starts at a whole device pixel, which may be a fraction of a logical one (7 /
        // 1.5 = 4.67), so the position stays in floating point.
        painter.drawImage(QPointF(rect.topLeft() - offset) + QPointF(device.topLeft()) / ratio, image);
    }
}

void BoardsView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitting)
        setZoom(fittingZoom(), {});
    layOut();
}

void BoardsView::scrollContentsBy(int dx, int dy)
{
    // Shifts the pixels already painted; only the uncovered strip then needs paintEvent().
    viewport()->scroll(dx, dy);
}

void BoardsView::wheelEvent(QWheelEvent* event)
{
    // The wheel zooms about the pointer; the scroll bars and a drag move.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A power makes partial steps add up: two half notches zoom exactly as far as one whole notch.
    zoomBy(std::pow(zoomStep, notches), event->position());
    event->accept();
}

bool BoardsView::viewportEvent(QEvent* event)
{
    // A pinch on a touch screen, or a touchpad's own zoom gesture.
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            // scaleFactor() is the change since the last pinch event, so it multiplies the current
            // zoom. The centre comes in screen coordinates and has to be mapped.
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                zoomBy(pinch->scaleFactor(), viewport()->mapFromGlobal(pinch->centerPoint()));
            gestures->accept(pinch);
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The value is an increment: 0.05 enlarges by a factor of 1.05.
            zoomBy(1 + gesture->value(), gesture->position());
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void BoardsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_dragFrom = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void BoardsView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - m_dragFrom;
    // Each move counts from the last one, so after pushing past the end of a range, turning back
    // moves the boards at once.
    m_dragFrom = at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

void BoardsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        viewport()->setCursor(Qt::OpenHandCursor);
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}
