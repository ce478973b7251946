#include "ui/editing/editboxwatcher.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

void EditBoxWatcher::watch(QWidget* box)
{
    box->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

bool EditBoxWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_windowKeys.contains(QKeySequence(key->keyCombination()))) {
            // Not taken here: the key goes on to the window's shortcut.
            key->ignore();
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // A combo box hands its focus events on to its line edit: report the box once.
        auto* combo = qobject_cast<QComboBox*>(watched->parent());
        if (combo && combo->lineEdit() == watched)
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Q_EMIT left(static_cast<QWidget*>(watched));
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
