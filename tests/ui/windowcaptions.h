#pragma once

// The windows and dialogs the text tests open by a row's name, and the
// captions they read on them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "support/windowfixture.h"
#include "ui/lumber/lumbercontroller.h"
#include "ui/lumber/lumberdialog.h"
#include "ui/modern/layoutswitch.h"
#include "ui/modern/modernwindow.h"
#include "ui/pattern/finalboardwindow.h"
#include "ui/pattern/patterncontroller.h"
#include "ui/pattern/patterndialogs.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/shopsettingsdialog.h"
#include "ui/species/speciescontroller.h"
#include "ui/species/speciesdialog.h"

// The window tests' fixture with the switch between the layouts.
struct LayoutsFixture : WindowFixture
{
    LayoutSwitch layouts {window};
};

// The windows and dialogs openWindow() opens, by their rows' names.
inline QStringList openableWindows()
{
    return {QStringLiteral("modern"),         QStringLiteral("cut list"),   QStringLiteral("shop settings"),
            QStringLiteral("species"),        QStringLiteral("lumber"),     QStringLiteral("strip layout"),
            QStringLiteral("second glue-up"), QStringLiteral("final board")};
}

// A window opened by name; own holds the dialogs that no window parents.
struct OpenedWindow
{
    const QWidget* shown = nullptr;
    std::unique_ptr<QWidget> own;
};

// Opens the window or dialog named on the fixture's design: the species
// window with its editor open too. Fails the test where one does not open.
inline void openWindow(LayoutsFixture& fixture, const QString& window, OpenedWindow& opened)
{
    MainWindow& classic = fixture.window;
    if (window == QLatin1String("modern")) {
        fixture.layouts.switchTo(LayoutSwitch::Layout::Modern);
        opened.shown = &fixture.layouts.modern();
    } else if (window == QLatin1String("cut list")) {
        classic.shop().showCutListWindow();
        opened.shown = classic.shop().cutListWindow();
    } else if (window == QLatin1String("shop settings")) {
        classic.shop().showShopSettings();
        opened.shown = classic.shop().shopSettingsDialog();
    } else if (window == QLatin1String("species")) {
        classic.species().showSpeciesDialog();
        SpeciesDialog* dialog = classic.species().speciesDialog();
        QVERIFY(dialog);
        dialog->findChild<QAbstractButton*>(QStringLiteral("speciesadd"))->click();
        QVERIFY(dialog->findChild<QDialog*>(QStringLiteral("specieseditor")));
        opened.shown = dialog;
    } else if (window == QLatin1String("lumber")) {
        classic.lumber().showLumber();
        opened.shown = classic.lumber().lumberDialog();
    } else if (window == QLatin1String("strip layout")) {
        opened.own = std::make_unique<StripLayoutDialog>(StripLayoutChoice {});
        opened.shown = opened.own.get();
    } else if (window == QLatin1String("second glue-up")) {
        opened.own = std::make_unique<SecondGlueUpDialog>(SecondGlueUpChoice {});
        opened.shown = opened.own.get();
    } else if (window == QLatin1String("final board")) {
        classic.patterns().showFinalBoard();
        opened.shown = classic.patterns().finalBoardWindow();
    } else {
        QFAIL(qPrintable(QStringLiteral("no window named %1").arg(window)));
    }
}

// What captions() reads: every text shown, or only the captions, which
// leaves out a selectable label (it shows figures or a cause) and an
// editable box's items.
enum class TextsRead {
    All,
    CaptionsOnly,
};

// Whether a widget, or one it stands in, is left out by name. A tool
// button goes by the name of its command.
inline bool leftOut(const QWidget* widget, const QWidget* root, const QStringList& names)
{
    for (const QWidget* each = widget; each && each != root; each = each->parentWidget()) {
        const auto* tool = qobject_cast<const QToolButton*>(each);
        const QString name = tool && tool->defaultAction() ? tool->defaultAction()->objectName() : each->objectName();
        if (names.contains(name))
            return true;
    }
    return false;
}

// The texts a user reads on a window and on what it holds, as
// "where (class): text", but for the widgets and actions left out by name.
inline QStringList captions(const QWidget* root, TextsRead read = TextsRead::All, const QStringList& leftOutNames = {})
{
    const bool captionsOnly = read == TextsRead::CaptionsOnly;
    QStringList texts;
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 (%2): %3").arg(where->objectName(), where->metaObject()->className(), text);
    };
    if (!leftOutNames.contains(root->objectName())) {
        add(root, root->windowTitle());
        add(root, root->accessibleName());
    }
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (leftOut(widget, root, leftOutNames))
            continue;
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        add(widget, widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!captionsOnly || !(label->textInteractionFlags() & Qt::TextSelectableByMouse))
                add(label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button, button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(group, group->title());
        } else if (const auto* dock = qobject_cast<const QDockWidget*>(widget)) {
            add(dock, dock->windowTitle());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget);
                   combo && !(captionsOnly && combo->isEditable())) {
            for (int k = 0; k < combo->count(); ++k)
                add(combo, combo->itemText(k));
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                add(view, view->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    // Menu titles are their menus' actions.
    for (const QAction* action : root->findChildren<QAction*>()) {
        if (leftOutNames.contains(action->objectName()))
            continue;
        add(action, action->text());
        add(action, action->toolTip());
    }
    return texts;
}
