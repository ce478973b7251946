/*
 * Joins the platform's bindings for a standard command with the caller's extra keys, skipping
 * extras already in the list.
 */
#include "ui/editing/shortcuts.h"

#include <QAction>

void setStandardShortcut(QAction* action, QKeySequence::StandardKey key, const QList<QKeySequence>& expected)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence& extra : expected) {
        if (!keys.contains(extra))
            keys.append(extra);
    }
    action->setShortcuts(keys);
}
