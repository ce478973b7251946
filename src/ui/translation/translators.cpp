#include "ui/translation/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// Parented to the application, so that they go with it.
QList<QPointer<QTranslator>>& installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

// Qt installs a translator without a single translation too, but says
// false for it: a language whose translation is still empty is loaded all
// the same, and taken out again by removeTranslators().
void install(std::unique_ptr<QTranslator> translator)
{
    QCoreApplication::installTranslator(translator.get());
    installed().append(translator.release());
}

} // namespace

QStringList installTranslators(const QLocale& locale)
{
    removeTranslators();
    QStringList loaded;
    auto program = std::make_unique<QTranslator>(QCoreApplication::instance());
    // The user's languages in the order of preference, up to the first the
    // program speaks; English, the texts as written, ends the search.
    bool found = false;
    for (const QString& name : locale.uiLanguages()) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return loaded;
        found = program->load(wanted, QStringLiteral("lamellator"), QStringLiteral("_"), QStringLiteral(":/i18n"));
        if (found)
            break;
    }
    if (!found)
        return loaded;
    // Qt's dialogs and the command line's help in the language the program
    // speaks, not in the next one the user lists.
    const QLocale spoken = program->language().isEmpty() ? locale : QLocale(program->language());
    loaded << program->filePath();
    install(std::move(program));
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qt->load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        loaded << qt->filePath();
        install(std::move(qt));
    }
    return loaded;
}

void removeTranslators()
{
    for (const QPointer<QTranslator>& translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
}
