/*
 * Each call builds its own QSettings, returned in place because it cannot be copied.
 */
#include "model/programsettings.h"

QSettings programsettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lamellator"),
                     QStringLiteral("Lamellator"));
}
