#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QIcon;
class QWidget;

// The desktop theme's icon of that name, or the program's own drawing of
// `fallback` (":/modern/icons/<fallback>.svg") where the theme has none.
QIcon commandIcon(const QString& themeName, const QString& fallback);

// A command of the modern window alone, with its icon, its key (in the
// window) and a tooltip that names the key.
QAction* ownCommand(QWidget* window, const char* name, const QString& text, const QString& themeName,
                    const QString& fallback, const QKeySequence& key = {});

// A toolbar face of a shared menu command: it runs that command and follows
// its text and enabled state, and shows the command's keys in its tooltip.
// `key` is a key of the modern window's own, for a command that has none.
QAction* toolCommand(QWidget* window, QAction* shared, const char* name, const QString& themeName,
                     const QString& fallback, const QKeySequence& key = {});
