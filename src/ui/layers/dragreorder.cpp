#include "ui/layers/dragreorder.h"
#include "ui/widgets/controlnames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// The row number a handle drags, kept on the handle itself so that a handle
// that goes away takes it along.
const char* const rowProperty = "dragreorderrow";

} // namespace

DragReorder::DragReorder(QWidget* panel, QWidget* outlineParent, QObject* parent)
    : QObject(parent), m_panel(panel), m_outlineParent(outlineParent)
{
    m_outline = new QFrame(outlineParent);
    m_outline->setObjectName(QLatin1String(controlnames::dragOutline));
    m_outline->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_outline->setLineWidth(2);
    // Never a target itself: the pointer looks through it to the panel.
    m_outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_outline->hide();
}

DragReorder::~DragReorder() = default;

void DragReorder::watch(QWidget* handle, int k)
{
    handle->setProperty(rowProperty, k);
    handle->setCursor(Qt::OpenHandCursor);
    handle->installEventFilter(this);
}

bool DragReorder::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragging() || mouse->button() != Qt::LeftButton || !watched->property(rowProperty).isValid())
            break;
        start(static_cast<QWidget*>(watched), mouse->position().toPoint(), mouse->globalPosition().toPoint());
        return dragging();
    }
    // While the button is held the handle has the mouse, but whichever
    // widget a move or the release goes to, it is the drag's.
    case QEvent::MouseMove:
        if (dragging()) {
            follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!dragging() || mouse->button() != Qt::LeftButton)
            break;
        const QPoint global = mouse->globalPosition().toPoint();
        const int k = m_row;
        bool overPanel = false;
        QWidget* control = target(global, &overPanel);
        // Ended before the drop acts: the drop may rebuild the rows.
        finish();
        Q_EMIT dropped(k, control, overPanel);
        return true;
    }
    case QEvent::KeyPress:
        if (dragging() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finish();
            Q_EMIT cancelled();
            return true;
        }
        break;
    case QEvent::Hide:
        if (dragging() && watched == m_handle) {
            finish();
            Q_EMIT cancelled();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DragReorder::start(QWidget* handle, const QPoint& grab, const QPoint& global)
{
    const int k = handle->property(rowProperty).toInt();
    if (k < 1)
        return;
    m_handle = handle;
    m_row = k;
    m_grab = grab;
    handle->setCursor(Qt::ClosedHandCursor);
    // The moves, the release and Escape are looked for wherever they go.
    QCoreApplication::instance()->installEventFilter(this);
    if (m_outline) {
        m_outline->resize(handle->size());
        m_outline->raise();
        m_outline->show();
    }
    follow(global);
}

void DragReorder::follow(const QPoint& global)
{
    if (m_outline && m_outlineParent)
        m_outline->move(m_outlineParent->mapFromGlobal(global) - m_grab);
    bool overPanel = false;
    QWidget* control = target(global, &overPanel);
    Q_EMIT draggedOver(control, overPanel);
}

void DragReorder::finish()
{
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_handle)
        m_handle->setCursor(Qt::OpenHandCursor);
    if (m_outline)
        m_outline->hide();
    m_handle = nullptr;
    m_row = 0;
}

QWidget* DragReorder::target(const QPoint& global, bool* overPanel) const
{
    *overPanel = false;
    if (!m_panel)
        return nullptr;
    // The topmost widget of the window under the pointer, so that whatever
    // covers the panel (the window's scroll bars) is not looked through.
    QWidget* window = m_panel->window();
    QWidget* hit = window->childAt(window->mapFromGlobal(global));
    while (hit && hit != m_panel && hit->parentWidget() != m_panel)
        hit = hit->parentWidget();
    if (!hit)
        return nullptr;
    *overPanel = true;
    return hit == m_panel ? nullptr : hit;
}
