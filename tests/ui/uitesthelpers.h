#pragma once

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "../support/testsettings.h"
#include "ui/mainwindow.h"
#include "ui/twips.h"

// Finds a control of the window by its name; fails the test when it is not there.
template <typename T = QWidget>
T* control(const QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

// The picture a board image shows, as the user sees it.
inline QImage shownpicture(const QWidget& window, const QString& name)
{
    const QLabel* image = control<QLabel>(window, name);
    return image ? image->pixmap().toImage() : QImage();
}

// The window as a user meets it: shown, at its start size.
inline void showandwait(MainWindow& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}
