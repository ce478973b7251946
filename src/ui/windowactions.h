#pragma once

class QAction;
class QMenu;
class QMenuBar;
class DesignHistory;
class MeasurementConversion;

// Every menu and menu item of the main window, made in one place in the
// order the menu bar shows them, and handed to the controllers that serve
// them: File, Edit, Layers, View, Board, Tools, then About on the bar itself.
struct WindowActions
{
    QMenu* fileMenu = nullptr;
    QAction* newDesign = nullptr;
    QAction* newMetricDesign = nullptr;
    QAction* newFromTemplate = nullptr;
    QAction* open = nullptr;
    QMenu* openRecent = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* print = nullptr;
    QAction* printDrawing = nullptr;
    QAction* printShopSheet = nullptr;
    QAction* exportShopSheet = nullptr;
    QAction* quit = nullptr;

    QMenu* editMenu = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* undoLimit = nullptr;

    QMenu* layersMenu = nullptr;
    QAction* repeatLayers = nullptr;
    QAction* mirrorLayers = nullptr;
    QAction* reverseLayers = nullptr;
    QAction* setAllWidths = nullptr;

    QMenu* viewMenu = nullptr;
    QAction* woodLook = nullptr;    // checkable
    QAction* oiledFinish = nullptr; // checkable
    QAction* fitBoards = nullptr;   // checkable

    QMenu* boardMenu = nullptr;
    QAction* stripLayout = nullptr;
    QAction* secondGlueUp = nullptr;
    QAction* finalBoard = nullptr;
    QAction* view3d = nullptr;
    QAction* units = nullptr;

    QMenu* layoutMenu = nullptr;      // View > Layout
    QAction* classicLayout = nullptr; // checkable, exclusive with modernLayout
    QAction* modernLayout = nullptr;

    QMenu* toolsMenu = nullptr;
    QAction* cutList = nullptr;
    QAction* shopSettings = nullptr;
    QAction* lumber = nullptr;
    QAction* convertMeasurements = nullptr;
    QAction* species = nullptr;
    QAction* speciesLibrary = nullptr; // checkable

    QAction* about = nullptr;
};

// Builds the menus on `bar`, with their standard keys; Undo and Redo come
// from the history, the conversion item from the conversion it switches.
WindowActions buildWindowActions(QMenuBar* bar, DesignHistory& history, MeasurementConversion& conversion);
