#include "ui/widgets/screenratiowatch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenRatioWatch::ScreenRatioWatch(QWidget* window)
    : QObject(window), m_window(window), m_ratio(window->devicePixelRatioF())
{
    // The native window, whose screen can change, exists once it is shown.
    window->installEventFilter(this);
}

bool ScreenRatioWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle()) {
        // Hooked once: the screen signal tells of every move from here on.
        m_window->removeEventFilter(this);
        connect(m_window->windowHandle(), &QWindow::screenChanged, this, &ScreenRatioWatch::check);
        check(); // it may have opened on another screen than the one it was made for
    }
    return QObject::eventFilter(watched, event);
}

void ScreenRatioWatch::check()
{
    const double ratio = m_window->devicePixelRatioF();
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    Q_EMIT ratioChanged(ratio);
}
