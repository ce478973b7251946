#pragma once

#include <QSettings>

// The one settings file of the program, for every part that keeps a value
// for the user: ~/.config/Lamellator/Lamellator.ini on Linux (an INI file on
// every system, never the registry), and Qt's test folder while
// QStandardPaths' test mode is on. The same file whatever name the running
// application has.
QSettings programsettings();
