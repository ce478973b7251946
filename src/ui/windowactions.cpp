#include "ui/windowactions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/editing/designhistory.h"
#include "ui/editing/measurementconversion.h"
#include "ui/editing/shortcuts.h"
#include "ui/widgets/controlnames.h"

namespace {

QAction* item(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setMenuRole(QAction::NoRole);
    return action;
}

QMenu* menu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void giveShortcuts(const WindowActions& actions)
{
    setStandardShortcut(actions.newDesign, QKeySequence::New);
    setStandardShortcut(actions.open, QKeySequence::Open);
    setStandardShortcut(actions.save, QKeySequence::Save);
    setStandardShortcut(actions.saveAs, QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    setStandardShortcut(actions.print, QKeySequence::Print);
    setStandardShortcut(actions.quit, QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    setStandardShortcut(actions.undo, QKeySequence::Undo);
    setStandardShortcut(actions.redo, QKeySequence::Redo,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    actions.about->setShortcut(QKeySequence(Qt::Key_F1));
}

} // namespace

WindowActions buildWindowActions(QMenuBar* bar, DesignHistory& history, MeasurementConversion& conversion)
{
    WindowActions actions;
    actions.fileMenu = menu(bar, controlnames::fileMenu, QStringLiteral("&File"));
    actions.newDesign = item(actions.fileMenu, controlnames::newDesign, QStringLiteral("&New..."));
    actions.newMetricDesign = item(actions.fileMenu, controlnames::newMetricDesign,
                                   QCoreApplication::translate("WindowActions", "New Metric &Design"));
    actions.newFromTemplate =
        item(actions.fileMenu, controlnames::newFromTemplate, QStringLiteral("New from Te&mplate..."));
    actions.open = item(actions.fileMenu, controlnames::open, QStringLiteral("&Open..."));
    actions.openRecent = actions.fileMenu->addMenu(QStringLiteral("Open &Recent"));
    actions.openRecent->setObjectName(QLatin1String(controlnames::openRecent));
    actions.openRecent->menuAction()->setObjectName(QLatin1String(controlnames::openRecent));
    actions.save = item(actions.fileMenu, controlnames::save, QStringLiteral("&Save"));
    actions.saveAs = item(actions.fileMenu, controlnames::saveAs, QStringLiteral("Save &As..."));
    // Print stays the print of the window; the full-size drawing and the
    // shop sheet's two items follow it.
    actions.print = item(actions.fileMenu, controlnames::print, QStringLiteral("&Print..."));
    actions.printDrawing =
        item(actions.fileMenu, controlnames::printDrawing, QStringLiteral("Print &Full-Size Drawing..."));
    actions.printShopSheet =
        item(actions.fileMenu, controlnames::printShopSheet, QStringLiteral("Print S&hop Sheet..."));
    actions.exportShopSheet =
        item(actions.fileMenu, controlnames::exportShopSheet, QStringLiteral("Expor&t Shop Sheet as PDF..."));
    actions.quit = item(actions.fileMenu, controlnames::quit, QStringLiteral("&Exit"));

    actions.editMenu = menu(bar, controlnames::editMenu, QStringLiteral("&Edit"));
    actions.undo = history.createUndoAction(actions.editMenu);
    actions.undo->setObjectName(QLatin1String(controlnames::undo));
    actions.redo = history.createRedoAction(actions.editMenu);
    actions.redo->setObjectName(QLatin1String(controlnames::redo));
    actions.editMenu->addActions({actions.undo, actions.redo});
    actions.editMenu->addSeparator();
    actions.undoLimit = item(actions.editMenu, controlnames::undoLimit, QStringLiteral("Undo &Limit..."));

    actions.layersMenu = menu(bar, controlnames::layersMenu, QStringLiteral("&Layers"));
    actions.repeatLayers = item(actions.layersMenu, controlnames::repeatLayers, QStringLiteral("&Repeat Layers..."));
    actions.mirrorLayers = item(actions.layersMenu, controlnames::mirrorLayers, QStringLiteral("&Mirror Layers"));
    actions.reverseLayers = item(actions.layersMenu, controlnames::reverseLayers, QStringLiteral("Re&verse Layers"));
    actions.setAllWidths = item(actions.layersMenu, controlnames::setAllWidths, QStringLiteral("Set All &Widths..."));

    actions.viewMenu = menu(bar, controlnames::viewMenu, QStringLiteral("&View"));
    actions.layoutMenu = actions.viewMenu->addMenu(QStringLiteral("&Layout"));
    actions.layoutMenu->setObjectName(QLatin1String(controlnames::layoutMenu));
    actions.layoutMenu->menuAction()->setObjectName(QLatin1String(controlnames::layoutMenu));
    actions.classicLayout = item(actions.layoutMenu, controlnames::classicLayout, QStringLiteral("&Classic"));
    actions.modernLayout = item(actions.layoutMenu, controlnames::modernLayout, QStringLiteral("&Modern"));
    auto* layouts = new QActionGroup(actions.layoutMenu);
    for (QAction* layout : {actions.classicLayout, actions.modernLayout}) {
        layout->setCheckable(true);
        layouts->addAction(layout);
    }
    actions.classicLayout->setChecked(true);
    actions.viewMenu->addSeparator();
    actions.woodLook = item(actions.viewMenu, controlnames::woodLook, QStringLiteral("&Wood Look"));
    actions.woodLook->setCheckable(true);
    actions.oiledFinish = item(actions.viewMenu, controlnames::oiledFinish, QStringLiteral("&Oiled Finish"));
    actions.oiledFinish->setCheckable(true);
    actions.fitBoards = item(actions.viewMenu, controlnames::fitBoards, QStringLiteral("Fit Boards to &Window"));
    actions.fitBoards->setCheckable(true);

    actions.boardMenu = menu(bar, controlnames::boardMenu, QStringLiteral("&Board"));
    actions.stripLayout = item(actions.boardMenu, controlnames::stripLayout, QStringLiteral("&Strip Layout..."));
    actions.secondGlueUp = item(actions.boardMenu, controlnames::secondGlueUp, QStringLiteral("Second &Glue-Up..."));
    actions.finalBoard = item(actions.boardMenu, controlnames::finalBoard, QStringLiteral("&Final Board"));
    actions.view3d = item(actions.boardMenu, controlnames::view3d, QStringLiteral("&3D View"));
    actions.boardMenu->addSeparator();
    actions.units =
        item(actions.boardMenu, controlnames::units, QCoreApplication::translate("WindowActions", "&Units..."));

    actions.toolsMenu = menu(bar, controlnames::toolsMenu, QStringLiteral("&Tools"));
    actions.cutList = item(actions.toolsMenu, controlnames::cutList, QStringLiteral("&Cut List..."));
    actions.shopSettings = item(actions.toolsMenu, controlnames::shopSettings, QStringLiteral("&Shop Settings..."));
    actions.lumber = item(actions.toolsMenu, controlnames::lumber, QStringLiteral("L&umber..."));
    actions.convertMeasurements = conversion.createAction(actions.toolsMenu);
    actions.toolsMenu->addAction(actions.convertMeasurements);
    // The woods the boxes offer, apart from the shop's figures.
    actions.toolsMenu->addSeparator();
    actions.species = item(actions.toolsMenu, controlnames::species, QStringLiteral("S&pecies..."));
    actions.speciesLibrary =
        item(actions.toolsMenu, controlnames::speciesLibrary, QStringLiteral("Offer the whole species &library"));
    actions.speciesLibrary->setCheckable(true);

    // About is a command on the menu bar itself, with no menu under it.
    actions.about = bar->addAction(QStringLiteral("&About"));
    actions.about->setObjectName(QLatin1String(controlnames::about));
    actions.about->setMenuRole(QAction::NoRole);
    giveShortcuts(actions);
    return actions;
}
