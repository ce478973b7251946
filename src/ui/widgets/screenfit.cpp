#include "ui/widgets/screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Along one axis: the span [start, start + length) into [from, from + room).
void fitSpan(int& start, int& length, int from, int room)
{
    length = std::min(length, room);
    start = std::clamp(start, from, from + room - length);
}

} // namespace

QRect fitRect(const QRect& wanted, const QRect& available)
{
    int x = wanted.x();
    int y = wanted.y();
    int width = wanted.width();
    int height = wanted.height();
    fitSpan(x, width, available.x(), available.width());
    fitSpan(y, height, available.y(), available.height());
    return QRect(x, y, width, height);
}

QRect fitClient(const QRect& client, const QMargins& frame, const QRect& available)
{
    return fitRect(client.marginsAdded(frame), available).marginsRemoved(frame);
}

QMargins expectedFrame(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins frame = handle->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    // Unknown until the window manager has framed the window: as much as
    // the common desktops take, so the window fits under any of them.
    return QMargins(4, 32, 4, 4);
}

namespace {

// Fits its window once, when the window is first shown: by then the window
// is on the screen it opens on, and on some systems its frame is known.
class FirstShowFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            deleteLater();
            fitNow(window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fitNow(QWidget* window)
    {
        // A dialog that the program has not placed is centred over its parent
        // after this, so it must fit the parent's screen, which is not yet its own.
        const QWidget* parent = window->parentWidget();
        const QScreen* screen =
            !window->testAttribute(Qt::WA_Moved) && parent ? parent->window()->screen() : window->screen();
        if (!screen)
            return;
        const QRect client = window->geometry();
        const QRect fitted = fitClient(client, expectedFrame(window), screen->availableGeometry());
        if (window->testAttribute(Qt::WA_Moved))
            window->setGeometry(fitted);
        else if (fitted.size() != client.size())
            window->resize(fitted.size());
    }
};

} // namespace

void fitToScreen(QWidget* window)
{
    window->installEventFilter(new FirstShowFit(window));
}

QRect besideRect(const QRect& other, const QSize& size, const QMargins& frame, const QRect& available)
{
    const QRect right(QPoint(other.right() + 1 + frame.left(), other.top() + frame.top()), size);
    if (available.contains(right.marginsAdded(frame)))
        return right;
    const QRect left(QPoint(other.left() - frame.right() - size.width(), other.top() + frame.top()), size);
    if (available.contains(left.marginsAdded(frame)))
        return left;
    return fitClient(right, frame, available);
}

void placeBeside(QWidget* window, const QWidget* other)
{
    const QScreen* screen = other->screen();
    window->setScreen(other->screen());
    const QRect frame = other->frameGeometry();
    const QMargins own = expectedFrame(window);
    // Placed at once: a place beside the other window may lie on the next
    // screen, which the window would then take for its own.
    window->setGeometry(screen
                            ? besideRect(frame, window->size(), own, screen->availableGeometry())
                            : QRect(QPoint(frame.right() + 1 + own.left(), frame.top() + own.top()), window->size()));
    fitToScreen(window);
}
