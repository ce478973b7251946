#pragma once

#include <QKeySequence>
#include <QList>

class QAction;

// Gives the action the platform's keys for a standard command, and then
// those of `expected` that the platform's set lacks: a key set without Save
// As or Quit keys gets Ctrl+Shift+S and Ctrl+Q, one that redoes only with
// Ctrl+Shift+Z gets Ctrl+Y as well, as users of other programs expect.
void setStandardShortcut(QAction* action, QKeySequence::StandardKey key, const QList<QKeySequence>& expected = {});
