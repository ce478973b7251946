#pragma once

#include <QLocale>
#include <QStringList>

// Installs the program's translation for the first of the locale's
// languages it has (from the :/i18n resources) and, with it, Qt's own texts
// (qtbase) in the same language, in place of any that an earlier call
// installed. Returns the files loaded: none when the program has no
// translation for the locale or the user prefers English to every language
// it has (C, English, or a language not translated), and then every text
// stays as written, Qt's own too, so that a window never mixes two
// languages. Needs the application object.
QStringList installTranslators(const QLocale& locale);

// Takes out what installTranslators() installed: every text is as written
// again (for output that programs read).
void removeTranslators();
