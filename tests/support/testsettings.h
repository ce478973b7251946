#pragma once

#include <QCoreApplication>
#include <QStandardPaths>

// A test never touches the user's own settings or data: from the moment the
// application object exists, the standard places (and with them QSettings)
// point into Qt's test folders.
static void lamellatorTestPaths()
{
    QStandardPaths::setTestModeEnabled(true);
}
Q_COREAPP_STARTUP_FUNCTION(lamellatorTestPaths)
