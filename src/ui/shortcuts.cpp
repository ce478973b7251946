/*
 * Replaces the action's whole shortcut list; with no platform keys and an empty fallback it ends
 * up with none.
 */
#include "ui/shortcuts.h"

#include <QAction>

void setstandardshortcut(QAction* action, QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && !fallback.isEmpty())
        keys.append(fallback);
    action->setShortcuts(keys);
}
