/*
 * Builds the menu bar from left to right and returns pointers to what it made. Each menu is
 * created on the bar and then filled from top to bottom, so the order of the statements is the
 * order the user sees. Undo, Redo and the conversion item are made by the objects they act on and
 * only placed and, for the first two, named here. The shortcuts come last, because they are set
 * through the pointers of the filled struct. Nothing is connected here: the caller gives the items
 * their effect.
 */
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

// Appends an item to the end of the menu, which owns the action. The object name is what code can
// find the item by, since the caption changes with the language; `name` comes from the constants
// in controlnames.
QAction* item(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // On macOS Qt guesses from the caption which items to move into the application menu, such as
    // an About, Settings or Exit item. NoRole switches the guess off, so the item stays where it
    // was added.
    action->setMenuRole(QAction::NoRole);
    return action;
}

// The bar owns the menu it makes here. Inside the body the local `menu` hides the function of the
// same name.
QMenu* menu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// Reads eight standard commands and About through their pointers and dereferences them, so it must
// run after the whole struct is filled.
void giveShortcuts(const WindowActions& actions)
{
    setStandardShortcut(actions.newDesign, QKeySequence::New);
    setStandardShortcut(actions.open, QKeySequence::Open);
    setStandardShortcut(actions.save, QKeySequence::Save);
    // Qt has no standard key for Save As and Quit on some platforms, so these two come with a
    // combination of their own.
    setStandardShortcut(actions.saveAs, QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    setStandardShortcut(actions.print, QKeySequence::Print);
    setStandardShortcut(actions.quit, QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    setStandardShortcut(actions.undo, QKeySequence::Undo);
    setStandardShortcut(actions.redo, QKeySequence::Redo,
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    actions.about->setShortcut(QKeySequence(Qt::Key_F1));
}

} // namespace

// The caller keeps the bar, the history and the conversion; the struct holds plain pointers that
// own nothing and dangle once the bar's menus are gone. The "&" letters of the English captions
// differ within the File menu (N, D, M, O, R, S, A, P, F, H, T, E), so a new item there needs a
// letter that is still free.
WindowActions buildWindowActions(QMenuBar* bar, DesignHistory& history, MeasurementConversion& conversion)
{
    WindowActions actions;
    //: A menu of the menu bar; "&" marks the letter that opens it with Alt
    actions.fileMenu = menu(bar, controlnames::fileMenu, QCoreApplication::translate("WindowActions", "&File"));
    actions.newDesign =
        item(actions.fileMenu, controlnames::newDesign, QCoreApplication::translate("WindowActions", "&New..."));
    actions.newMetricDesign = item(actions.fileMenu, controlnames::newMetricDesign,
                                   QCoreApplication::translate("WindowActions", "New Metric &Design"));
    actions.newFromTemplate = item(actions.fileMenu, controlnames::newFromTemplate,
                                   QCoreApplication::translate("WindowActions", "New from Te&mplate..."));
    actions.open = item(actions.fileMenu, controlnames::open, QCoreApplication::translate("WindowActions", "&Open..."));
    // A submenu rather than an item, and left empty here. item() does not serve for it, so it gets
    // its name by hand below.
    actions.openRecent = actions.fileMenu->addMenu(QCoreApplication::translate("WindowActions", "Open &Recent"));
    actions.openRecent->setObjectName(QLatin1String(controlnames::openRecent));
    // The entry that opens a submenu is an action of its own. It gets the submenu's name too, so a
    // search by name finds the one as a QMenu and the other as a QAction.
    actions.openRecent->menuAction()->setObjectName(QLatin1String(controlnames::openRecent));
    actions.save = item(actions.fileMenu, controlnames::save, QCoreApplication::translate("WindowActions", "&Save"));
    actions.saveAs =
        item(actions.fileMenu, controlnames::saveAs, QCoreApplication::translate("WindowActions", "Save &As..."));
    // Print stays the print of the window; the full-size drawing and the
    // shop sheet's two items follow it.
    actions.print =
        item(actions.fileMenu, controlnames::print, QCoreApplication::translate("WindowActions", "&Print..."));
    actions.printDrawing = item(actions.fileMenu, controlnames::printDrawing,
                                QCoreApplication::translate("WindowActions", "Print &Full-Size Drawing..."));
    actions.printShopSheet = item(actions.fileMenu, controlnames::printShopSheet,
                                  QCoreApplication::translate("WindowActions", "Print S&hop Sheet..."));
    actions.exportShopSheet = item(actions.fileMenu, controlnames::exportShopSheet,
                                   QCoreApplication::translate("WindowActions", "Expor&t Shop Sheet as PDF..."));
    actions.quit = item(actions.fileMenu, controlnames::quit, QCoreApplication::translate("WindowActions", "&Exit"));

    actions.editMenu = menu(bar, controlnames::editMenu, QCoreApplication::translate("WindowActions", "&Edit"));
    // The history makes the action and is given the Edit menu as its parent. Here the action is
    // named, and addActions() below settles its place in the menu.
    actions.undo = history.createUndoAction(actions.editMenu);
    actions.undo->setObjectName(QLatin1String(controlnames::undo));
    actions.redo = history.createRedoAction(actions.editMenu);
    actions.redo->setObjectName(QLatin1String(controlnames::redo));
    // Undo goes above Redo, and both stand before the separator and the limit item, which is
    // appended after them.
    actions.editMenu->addActions({actions.undo, actions.redo});
    actions.editMenu->addSeparator();
    actions.undoLimit =
        item(actions.editMenu, controlnames::undoLimit, QCoreApplication::translate("WindowActions", "Undo &Limit..."));

    actions.layersMenu = menu(bar, controlnames::layersMenu, QCoreApplication::translate("WindowActions", "&Layers"));
    actions.repeatLayers = item(actions.layersMenu, controlnames::repeatLayers,
                                QCoreApplication::translate("WindowActions", "&Repeat Layers..."));
    actions.mirrorLayers = item(actions.layersMenu, controlnames::mirrorLayers,
                                QCoreApplication::translate("WindowActions", "&Mirror Layers"));
    actions.reverseLayers = item(actions.layersMenu, controlnames::reverseLayers,
                                 QCoreApplication::translate("WindowActions", "Re&verse Layers"));
    actions.setAllWidths = item(actions.layersMenu, controlnames::setAllWidths,
                                QCoreApplication::translate("WindowActions", "Set All &Widths..."));

    actions.viewMenu = menu(bar, controlnames::viewMenu, QCoreApplication::translate("WindowActions", "&View"));
    actions.layoutMenu = actions.viewMenu->addMenu(QCoreApplication::translate("WindowActions", "&Layout"));
    actions.layoutMenu->setObjectName(QLatin1String(controlnames::layoutMenu));
    // Named twice for the same reason as Open Recent: once as a menu, once as the entry that opens
    // it.
    actions.layoutMenu->menuAction()->setObjectName(QLatin1String(controlnames::layoutMenu));
    //: View > Layout: the window as it has always looked
    actions.classicLayout =
        item(actions.layoutMenu, controlnames::classicLayout, QCoreApplication::translate("WindowActions", "&Classic"));
    //: View > Layout: the window with a toolbar, docks and a layer table
    actions.modernLayout =
        item(actions.layoutMenu, controlnames::modernLayout, QCoreApplication::translate("WindowActions", "&Modern"));
    // An action group is exclusive unless told otherwise: checking one layout unchecks the other,
    // and clicking the checked one leaves it checked. The Layout menu is its parent and deletes
    // it.
    auto* layouts = new QActionGroup(actions.layoutMenu);
    for (QAction* layout : {actions.classicLayout, actions.modernLayout}) {
        layout->setCheckable(true);
        layouts->addAction(layout);
    }
    // Gives the group a checked item from the start; without it neither layout would be marked.
    // Nothing in this function is connected to the actions yet, so this sets off no change of
    // layout from here.
    actions.classicLayout->setChecked(true);
    actions.viewMenu->addSeparator();
    actions.woodLook =
        item(actions.viewMenu, controlnames::woodLook, QCoreApplication::translate("WindowActions", "&Wood Look"));
    // A checkable item starts unchecked; whoever restores a stored choice has to set it after this
    // function returns.
    actions.woodLook->setCheckable(true);
    actions.oiledFinish = item(actions.viewMenu, controlnames::oiledFinish,
                               QCoreApplication::translate("WindowActions", "&Oiled Finish"));
    actions.oiledFinish->setCheckable(true);
    actions.fitBoards = item(actions.viewMenu, controlnames::fitBoards,
                             QCoreApplication::translate("WindowActions", "Fit Boards to &Window"));
    actions.fitBoards->setCheckable(true);

    //: The menu of the finished cutting board
    actions.boardMenu = menu(bar, controlnames::boardMenu, QCoreApplication::translate("WindowActions", "&Board"));
    actions.stripLayout = item(actions.boardMenu, controlnames::stripLayout,
                               QCoreApplication::translate("WindowActions", "&Strip Layout..."));
    actions.secondGlueUp = item(actions.boardMenu, controlnames::secondGlueUp,
                                QCoreApplication::translate("WindowActions", "Second &Glue-Up..."));
    actions.finalBoard =
        item(actions.boardMenu, controlnames::finalBoard, QCoreApplication::translate("WindowActions", "&Final Board"));
    actions.view3d =
        item(actions.boardMenu, controlnames::view3d, QCoreApplication::translate("WindowActions", "&3D View"));
    actions.boardMenu->addSeparator();
    actions.units =
        item(actions.boardMenu, controlnames::units, QCoreApplication::translate("WindowActions", "&Units..."));

    actions.toolsMenu = menu(bar, controlnames::toolsMenu, QCoreApplication::translate("WindowActions", "&Tools"));
    actions.cutList =
        item(actions.toolsMenu, controlnames::cutList, QCoreApplication::translate("WindowActions", "&Cut List..."));
    actions.shopSettings = item(actions.toolsMenu, controlnames::shopSettings,
                                QCoreApplication::translate("WindowActions", "&Shop Settings..."));
    //: Tools > Lumber...: the boards of rough lumber the user has in stock
    actions.lumber =
        item(actions.toolsMenu, controlnames::lumber, QCoreApplication::translate("WindowActions", "L&umber..."));
    // The conversion makes its own item, so only its place is decided here: after Lumber and
    // before the separator that sets the species items apart.
    actions.convertMeasurements = conversion.createAction(actions.toolsMenu);
    actions.toolsMenu->addAction(actions.convertMeasurements);
    // The woods the boxes offer, apart from the shop's figures.
    actions.toolsMenu->addSeparator();
    actions.species =
        item(actions.toolsMenu, controlnames::species, QCoreApplication::translate("WindowActions", "S&pecies..."));
    actions.speciesLibrary = item(actions.toolsMenu, controlnames::speciesLibrary,
                                  QCoreApplication::translate("WindowActions", "Offer the whole species &library"));
    actions.speciesLibrary->setCheckable(true);

    // About is a command on the menu bar itself, with no menu under it.
    actions.about = bar->addAction(QCoreApplication::translate("WindowActions", "&About"));
    // item() adds to a menu, not to the bar, so the name and the role it would have set are given
    // here by hand.
    actions.about->setObjectName(QLatin1String(controlnames::about));
    actions.about->setMenuRole(QAction::NoRole);
    // Last, now that the pointers it follows are set.
    giveShortcuts(actions);
    return actions;
}
