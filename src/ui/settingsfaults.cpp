/*
 * Sends the settings store's fault lines to standard error and, while a teller is set, to a
 * message box too.
 */
#include "ui/settingsfaults.h"

#include <QWidget>

#include <cstdio>

#include "files/settingsstore.h"
#include "model/printable.h"
#include "ui/prompter.h"

void writeSettingsFaults(const QStringList& lines)
{
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", printable(line).toLocal8Bit().constData());
    std::fflush(stderr);
}

void tellSettingsFaultsIn(QWidget* window, Prompter& prompter)
{
    // The teller keeps both window and prompter, so it must be replaced or cleared before either
    // is destroyed.
    SettingsStore::setTeller([window, &prompter](const QStringList& lines) {
        writeSettingsFaults(lines);
        prompter.ask(window, QStringLiteral("Lamellator"), lines.join(u'\n'), Prompter::Buttons::Ok);
    });
}

void stopTellingSettingsFaults()
{
    SettingsStore::setTeller({});
}
