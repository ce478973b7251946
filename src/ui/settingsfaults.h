#pragma once

#include <QStringList>

class QWidget;
class Prompter;

// The settings file's faults while a window is open: each fault's lines on
// standard error and in one box over the window.
void tellSettingsFaultsIn(QWidget* window, Prompter& prompter);
// Back to holding them until another window or the command line takes them.
void stopTellingSettingsFaults();

// The lines on standard error, their control characters written as escapes.
void writeSettingsFaults(const QStringList& lines);
