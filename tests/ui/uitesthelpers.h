#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "../support/testsettings.h"
#include "../support/windowfixture.h"
#include "ui/widgets/boardimage.h"
#include "ui/widgets/twips.h"

// Finds a control of the window by its name; fails the test when it is not there.
template <typename T = QWidget>
T* control(const QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qWarning("no control named %s", qPrintable(name));
    return found;
}

// The picture a board image shows, as the user sees it: null while it shows none.
inline QImage shownPicture(const QWidget& window, const QString& name)
{
    BoardImage* image = control<BoardImage>(window, name);
    if (!image || image->pictureRect().isEmpty())
        return QImage();
    return image->grab(image->pictureRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window as a user meets it: shown, at its start size.
inline void showAndWait(MainWindow& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The caption as the title bar shows it: Qt's modified marker as "*", or gone.
inline QString shownCaption(const QWidget& window)
{
    return window.windowHandle() ? window.windowHandle()->title() : QString();
}

// Runs a menu item or the About command, found by its name.
inline void trigger(MainWindow& window, const char* item)
{
    auto* action = window.findChild<QAction*>(QLatin1String(item));
    QVERIFY2(action, item);
    action->trigger();
}

// What the layer rows show, as "species width" per row. Each row is brought
// into view to be read, as only rows in view have controls; the view goes
// back to where it was.
inline QStringList shownRows(MainWindow& window)
{
    QList<QScrollBar*> bars {window.findChild<QScrollBar*>(QStringLiteral("HScroll1")),
                             window.findChild<QScrollBar*>(QStringLiteral("vscroll1"))};
    const QList<int> at {bars[0]->value(), bars[1]->value()};
    QStringList rows;
    for (int i = 1; i <= window.layerRowCount(); ++i) {
        window.scrollToRow(i);
        const LayerRow& row = window.layerRow(i);
        rows << row.speciesBox->currentText() + QLatin1Char(' ') + row.widthBox->text();
    }
    for (int k = 0; k < 2; ++k)
        bars[k]->setValue(at[k]);
    return rows;
}

// What a user types into a box, over what it held.
inline void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

inline void retype(MainWindow& window, const char* box, const QString& text)
{
    retype(control<QLineEdit>(window, QLatin1String(box)), text);
}
