#pragma once

#include <QKeySequence>

class QAction;

// Gives the action the platform's keys for a standard command, or `fallback`
// where the platform has none (a desktop without its own key set has no
// Save As or Quit key; Ctrl+Shift+S and Ctrl+Q are what users expect there).
void setstandardshortcut(QAction* action, QKeySequence::StandardKey key, const QKeySequence& fallback = {});
