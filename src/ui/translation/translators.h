#pragma once

#include <QLocale>
#include <QStringList>

// Installs the program's translation for the locale's languages (from the
// :/i18n resources) and, with it, Qt's own texts (qtbase) in the same
// language, in place of any that an earlier call installed. Returns the
// files loaded: none when the program has no translation for the locale (C,
// English or a language not translated), and then every text stays as
// written, Qt's own too, so that a window never mixes two languages.
// Needs the application object.
QStringList installTranslators(const QLocale& locale);

// Takes out what installTranslators() installed: every text is as written
// again (for output that programs read).
void removeTranslators();
