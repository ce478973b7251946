#pragma once

#include <QCoreApplication>
#include <QString>

// A fixed text read in the user's language each time it is used, for a
// constant that is made before the program's translators are installed.
// Written {"Context", QT_TRANSLATE_NOOP("Context", "...")} so that lupdate
// finds the text; it stands wherever a QString does.
struct TranslatedText
{
    const char* context;
    const char* source;

    operator QString() const { return QCoreApplication::translate(context, source); }
};
