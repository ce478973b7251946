/*
 * Builds a second main window over the classic window's document and controllers: the boards in
 * the middle, the layer table, settings and results in docks around them. Input goes out through
 * the shared controllers and actions, and what changed comes back as the document's signals, which
 * bindDocument() ties to the show functions. showDesign() fills the boxes from the design, while
 * showRun() fills the pictures and figures from the last run. The build steps depend on each
 * other's widgets and actions, so their order in the constructor matters. The arrangement of docks
 * and toolbar is kept in the settings between runs.
 */
#include "ui/modern/modernwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "files/settingsstore.h"
#include "model/conversions.h"
#include "model/cutlist.h"
#include "ui/document/designdocument.h"
#include "ui/editing/editingcontroller.h"
#include "ui/failuremark.h"
#include "ui/layers/layercontroller.h"
#include "ui/look/lookcontroller.h"
#include "ui/mainwindow.h"
#include "ui/modern/boardsview.h"
#include "ui/modern/layertable.h"
#include "ui/modern/layertablemodel.h"
#include "ui/modern/moderncommands.h"
#include "ui/output/outputcontroller.h"
#include "ui/shop/shopcontroller.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/screenfit.h"
#include "ui/windowinuse.h"

namespace {

const QString geometryKey = QStringLiteral("modern/geometry");
const QString stateKey = QStringLiteral("modern/state");
// Handed to both saveState() and restoreState(). Qt refuses a state saved under another number, so
// changing it drops the arrangements kept so far, and restoreArrangement() then leaves
// m_arrangeDocks as it is.
constexpr int arrangementVersion = 1;

// Adds one row of caption, box and unit to the form. The field the form sees is the wrapping row,
// so the label names the box as its buddy itself. The minimum width is that of ten zeros in the
// box's font. The widgets start without a parent and get one when the layouts take them in.
QLineEdit* measurementBox(QFormLayout* form, const char* name, const QString& caption)
{
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    box->setAccessibleName(caption);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    layout->addWidget(new QLabel(QStringLiteral("in")));
    auto* label = new QLabel(caption + QLatin1Char(':'));
    label->setBuddy(box);
    form->addRow(label, row);
    return box;
}

QCheckBox* optionBox(QFormLayout* form, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    form->addRow(box);
    return box;
}

// Shows the design's text without it counting as typing: the blocker keeps the box's signals from
// the editing controller that watches it. Equal text is left alone because setText() would move
// the cursor and clear the box's own undo steps.
void showText(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    const QSignalBlocker blocker(box);
    box->setText(text);
}

// The design holds the state as a number: 1 is checked, 2 partially checked, and anything else
// unchecked. Signals are blocked so that showing a design is not taken for a click on the option.
void showCheck(QCheckBox* box, int value)
{
    const QSignalBlocker blocker(box);
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (value == 2)
        box->setTristate(true);
}

QLabel* resultLabel(QVBoxLayout* layout, const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}

// The object name is more than a label for finding the dock: saveState() and restoreState() match
// docks by it, so renaming one loses its kept place.
QDockWidget* dock(QMainWindow* window, const char* name, const QString& title, QWidget* contents)
{
    auto* dock = new QDockWidget(title, window);
    dock->setObjectName(QLatin1String(name));
    dock->setAccessibleName(title);
    dock->setWidget(contents);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                      | QDockWidget::DockWidgetFloatable);
    return dock;
}

} // namespace

// The classic window must outlive this one, since the reference to it is used down to the
// destructor.
ModernWindow::ModernWindow(MainWindow& classic, QWidget* parent) : QMainWindow(parent), m_classic(classic)
{
    setObjectName(QLatin1String(controlnames::modernWindow));
    setAccessibleName(QStringLiteral("Lamellator"));
    // The controllers' boxes and dialogs come over this window while it
    // shows in the classic one's place.
    setStandIn(&classic, this);
    setWindowIcon(classic.windowIcon());
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);

    // The table is made without a parent and passes to the layers dock's panel in buildDocks(), so
    // it has to exist before that call.
    m_model = new LayerTableModel(classic.document(), this);
    m_table = new LayerTable(*m_model);
    m_boards = new BoardsView;
    setCentralWidget(m_boards);

    // The order is needed: buildDocks() makes the settings panel and the docks, buildToolBar()
    // makes the add and remove actions, and buildMenus() puts those actions and the docks' toggles
    // into its menus.
    buildDocks();
    buildToolBar();
    buildMenus();

    m_failureMessage = new QLabel(QStringLiteral("Please put a number in the box(es)"));
    m_failureMessage->setObjectName(QLatin1String(controlnames::numberMessage));
    m_failureMessage->hide();
    m_zoomLabel = new QLabel;
    m_zoomLabel->setObjectName(QLatin1String(controlnames::zoomLabel));
    // Permanent, so that the cause shown as the status message leaves it in sight.
    statusBar()->addPermanentWidget(m_failureMessage);
    statusBar()->addPermanentWidget(m_zoomLabel);
    // Needs the settings panel from buildDocks() and the message label made just above.
    m_failureMark = std::make_unique<FailureMark>(m_settingsPanel, m_failureMessage, classic.editing().conversion());

    // The document may have been loaded and run before this window was made, and those signals are
    // past. So the current state is fetched by hand after connecting; showRun() reads the last run
    // without a check and is called only when there is one.
    bindDocument();
    showDesign();
    showCaption();
    if (classic.document().lastRegeneration())
        showRun();
    resize(1280, 800);
    fitToScreen(this);
    // Comes after the docks and the toolbar exist, as only existing ones can be put back, and
    // after the default size, which a kept geometry then replaces.
    restoreArrangement();
    m_table->setFocus();
}

ModernWindow::~ModernWindow()
{
    // Ends the standing in set up by the constructor, so that the controllers' dialogs are no
    // longer directed to a window that is going.
    setStandIn(&m_classic, nullptr);
    // The boxes go quietly: the document must hear no typing from them now.
    for (QWidget* control : findChildren<QWidget*>())
        control->blockSignals(true);
    // The child widgets are deleted only after this body, by the base class. Until then a signal
    // of the document could still reach the show functions, whose members would already be gone.
    disconnect(&m_classic.document(), nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------
// Building

void ModernWindow::buildMenus()
{
    // The classic window's own menus, so that every command and its state
    // are shared; only View holds what this window alone has.
    const WindowActions& actions = m_classic.actions();
    // addMenu() does not take ownership of an existing menu, so the shared menus live on with the
    // classic window when this one is deleted.
    menuBar()->addMenu(actions.fileMenu);
    menuBar()->addMenu(actions.editMenu);
    QMenu* layers = menuBar()->addMenu(QStringLiteral("&Layers"));
    layers->setObjectName(QLatin1String(controlnames::modernLayersMenu));
    layers->addActions({m_addLayer, m_removeLayer});
    layers->addSeparator();
    layers->addActions(
        {m_table->duplicateAction(), m_table->moveUpAction(), m_table->moveDownAction(), m_table->deleteAction()});
    layers->addSeparator();
    // The actions themselves are shared, but the list is taken once, here: an action added to the
    // classic menu afterwards would not turn up in this one.
    layers->addActions(actions.layersMenu->actions());
    menuBar()->addMenu(actions.boardMenu);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QLatin1String(controlnames::modernViewMenu));
    view->addMenu(actions.layoutMenu);
    view->addSeparator();
    view->addActions({actions.woodLook, actions.oiledFinish});
    view->addSeparator();
    // Each dock supplies its own toggle action, whose check mark follows the dock even when it is
    // closed by its title bar button.
    for (QDockWidget* each : {m_layersDock, m_settingsDock, m_resultsDock})
        view->addAction(each->toggleViewAction());
    view->addSeparator();
    // Makes a zoom entry for the View menu and also adds it to the window, so that its key belongs
    // to the window and does not hang on the menu bar being shown.
    const auto zoom = [this, view](const char* name, const QString& text, const QKeySequence& key) {
        QAction* action = view->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        addAction(action);
        return action;
    };
    connect(zoom(controlnames::fitView, QStringLiteral("&Fit Boards"), QKeySequence(Qt::CTRL | Qt::Key_0)),
            &QAction::triggered, m_boards, &BoardsView::fit);
    connect(
        zoom(controlnames::viewingScaleSize, QStringLiteral("&Viewing Scale Size"), QKeySequence(Qt::CTRL | Qt::Key_1)),
        &QAction::triggered, m_boards, &BoardsView::actualSize);
    connect(zoom(controlnames::zoomIn, QStringLiteral("Zoom &In"), QKeySequence::ZoomIn), &QAction::triggered, m_boards,
            [this] { m_boards->zoomBy(BoardsView::zoomStep); });
    // The factor out is the reciprocal of the factor in, so a step each way multiplies to 1.
    connect(zoom(controlnames::zoomOut, QStringLiteral("Zoom &Out"), QKeySequence::ZoomOut), &QAction::triggered,
            m_boards, [this] { m_boards->zoomBy(1 / BoardsView::zoomStep); });

    menuBar()->addMenu(actions.toolsMenu);
    menuBar()->addAction(actions.about);
}

void ModernWindow::buildToolBar()
{
    const WindowActions& actions = m_classic.actions();
    QToolBar* bar = addToolBar(QStringLiteral("Commands"));
    // saveState() identifies the toolbar by this name, as it does the docks.
    bar->setObjectName(QLatin1String(controlnames::modernToolBar));
    bar->setAccessibleName(QStringLiteral("Commands"));
    bar->setToolButtonStyle(Qt::ToolButtonFollowStyle);

    LayerController& layerCommands = m_classic.layers();
    // These two belong to this window and do not follow a classic action. Their enabled state is
    // therefore set by hand, in showDesign() and whenever the layer model reports changed data.
    m_addLayer = ownCommand(this, controlnames::toolAddLayer, QStringLiteral("&Add Layer"), QStringLiteral("list-add"),
                            QStringLiteral("addlayer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    m_removeLayer = ownCommand(this, controlnames::toolRemoveLayer, QStringLiteral("&Remove Last Layer"),
                               QStringLiteral("list-remove"), QStringLiteral("removelayer"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    connect(m_addLayer, &QAction::triggered, &layerCommands, &LayerController::addLayer);
    connect(m_removeLayer, &QAction::triggered, &layerCommands, &LayerController::removeLastLayer);

    bar->addAction(toolCommand(this, actions.newDesign, controlnames::toolNew, QStringLiteral("document-new"),
                               QStringLiteral("new")));
    bar->addAction(toolCommand(this, actions.open, controlnames::toolOpen, QStringLiteral("document-open"),
                               QStringLiteral("open")));
    bar->addAction(toolCommand(this, actions.save, controlnames::toolSave, QStringLiteral("document-save"),
                               QStringLiteral("save")));
    bar->addSeparator();
    bar->addAction(
        toolCommand(this, actions.undo, controlnames::toolUndo, QStringLiteral("edit-undo"), QStringLiteral("undo")));
    bar->addAction(
        toolCommand(this, actions.redo, controlnames::toolRedo, QStringLiteral("edit-redo"), QStringLiteral("redo")));
    bar->addSeparator();
    bar->addActions({m_addLayer, m_removeLayer});
    bar->addSeparator();
    // From here on some tool commands carry a key. toolCommand() registers it on this window, so
    // it works here and the shared action itself is left without it.
    bar->addAction(toolCommand(this, actions.stripLayout, controlnames::toolStripLayout, QStringLiteral("view-grid"),
                               QStringLiteral("striplayout"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)));
    bar->addAction(toolCommand(this, actions.secondGlueUp, controlnames::toolSecondGlueUp,
                               QStringLiteral("view-refresh"), QStringLiteral("secondglueup"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)));
    bar->addSeparator();
    bar->addAction(toolCommand(this, actions.cutList, controlnames::toolCutList, QStringLiteral("x-office-spreadsheet"),
                               QStringLiteral("cutlist"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)));
    bar->addAction(toolCommand(this, actions.printShopSheet, controlnames::toolShopSheet,
                               QStringLiteral("document-print"), QStringLiteral("shopsheet"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)));

    // Export: the edge-grain picture at a click, the others from its menu.
    OutputController& output = m_classic.output();
    QAction* exportEdge =
        ownCommand(this, controlnames::toolExport, QStringLiteral("&Export Edge-Grain Picture..."),
                   QStringLiteral("document-save-as"), QStringLiteral("export"), QKeySequence(Qt::CTRL | Qt::Key_E));
    // Replaces the longer icon text that ownCommand() derived from the menu text. The loop at the
    // end of this function takes the button's accessible name from it too.
    exportEdge->setIconText(QStringLiteral("Export"));
    connect(exportEdge, &QAction::triggered, &output, &OutputController::exportEdgeGrain);
    auto* exportMenu = new QMenu(this);
    exportMenu->setObjectName(QLatin1String(controlnames::exportMenu));
    exportMenu->addAction(exportEdge);
    QAction* exportEnd = exportMenu->addAction(QStringLiteral("Export E&nd-Grain Picture..."));
    exportEnd->setObjectName(QLatin1String(controlnames::toolExportEnd));
    connect(exportEnd, &QAction::triggered, &output, &OutputController::exportEndGrain);
    exportMenu->addAction(actions.exportShopSheet);
    exportEdge->setMenu(exportMenu);
    bar->addAction(exportEdge);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(exportEdge)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    // Runs last because a button exists only once its action is on the bar, and because the icon
    // texts must be final by then.
    for (QAction* action : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(action))
            button->setAccessibleName(action->iconText());
    }
}

// Makes the settings form and hands each box to the editing controller. A new setting needs three
// things: its box here, a watch that ties the box to its Design member, and a line in showDesign()
// that writes the member back into the box.
QWidget* ModernWindow::buildSettings()
{
    m_settingsPanel = new QWidget;
    m_settingsPanel->setObjectName(QLatin1String(controlnames::boardSettings));
    auto* form = new QFormLayout(m_settingsPanel);
    m_thickness = measurementBox(form, controlnames::thickness, QStringLiteral("Thickness"));
    m_length = measurementBox(form, controlnames::length, QStringLiteral("Length"));
    m_kerf = measurementBox(form, controlnames::kerf, QStringLiteral("Blade Kerf"));
    m_ripThickness = measurementBox(form, controlnames::ripThickness, QStringLiteral("Ripping Thickness"));
    m_flipStrips = optionBox(form, controlnames::flipStrips, QStringLiteral("Flip Every Other Strip"));
    m_blackBorders = optionBox(form, controlnames::blackBorders, QStringLiteral("Black Borders"));
    m_showLeftoverStrip = optionBox(form, controlnames::showLeftoverStrip, QStringLiteral("Show Leftover Strip"));

    // The classic boxes' own watching: the same steps, Enter and leaving a
    // box as there, and the conversion of fractions and millimetres.
    EditingController& editing = m_classic.editing();
    editing.watchField(m_thickness, &Design::thickness, QStringLiteral("Thickness"));
    editing.watchField(m_length, &Design::length, QStringLiteral("Length"));
    editing.watchField(m_kerf, &Design::kerf, QStringLiteral("Blade Kerf"));
    editing.watchField(m_ripThickness, &Design::ripThickness, QStringLiteral("Ripping Thickness"));
    editing.watchOption(m_flipStrips, &Design::flipEveryOtherStrip, QStringLiteral("Flip Every Other Strip"));
    editing.watchOption(m_blackBorders, &Design::blackBorders, QStringLiteral("Black Borders"));
    editing.watchOption(m_showLeftoverStrip, &Design::showLeftoverStrip, QStringLiteral("Show Leftover Strip"));
    return m_settingsPanel;
}

QWidget* ModernWindow::buildResults()
{
    auto* panel = new QWidget;
    panel->setObjectName(QLatin1String(controlnames::results));
    auto* layout = new QVBoxLayout(panel);
    const auto group = [layout](const QString& title) {
        // The box's layout is returned, so labels added to it become children of the group box.
        // showRun() relies on that to hide a whole group through one of its labels.
        auto* box = new QGroupBox(title);
        box->setAccessibleName(title);
        auto* inner = new QVBoxLayout(box);
        layout->addWidget(box);
        return inner;
    };
    // The classic labels' names, so that both windows' figures are found alike.
    const char* const names[9] = {
        controlnames::edgeGrainLength, controlnames::edgeGrainWidth, controlnames::edgeGrainThickness,
        controlnames::endGrainLength,  controlnames::endGrainWidth,  controlnames::endGrainThickness,
        controlnames::stripCount,      controlnames::bladeWaste,     controlnames::leftoverStripWidth};
    QVBoxLayout* edge = group(QStringLiteral("Edge-Grain Cutting Board"));
    QVBoxLayout* end = group(QStringLiteral("End-Grain Cutting Board"));
    // The first three labels go into the edge-grain group and the rest into the end-grain one: k =
    // 2 is the edge-grain thickness, k = 3 the end-grain length, and k = 6 the strip count.
    for (std::size_t k = 0; k < m_results.size(); ++k)
        m_results[k] = resultLabel(k < 3 ? edge : end, QLatin1String(names[k]));
    QVBoxLayout* materials = group(QStringLiteral("Materials List (Widths)"));
    // The names are numbered from firstMaterialsLine, not from 0: line k gets the prefix followed
    // by firstMaterialsLine + k.
    for (std::size_t k = 0; k < m_materials.size(); ++k)
        m_materials[k] = resultLabel(materials, QLatin1String(controlnames::materialsLinePrefix)
                                                    + QString::number(controlnames::firstMaterialsLine + int(k)));
    QVBoxLayout* second = group(QStringLiteral("Final Board"));
    for (std::size_t k = 0; k < m_secondResults.size(); ++k)
        m_secondResults[k] = resultLabel(second, QLatin1String(controlnames::secondResultPrefix) + QString::number(k));
    m_cutListSummary = resultLabel(group(QStringLiteral("Cut List")), QLatin1String(controlnames::cutListSummary));
    layout->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setAccessibleName(QStringLiteral("Results"));
    // The panel takes the width of the scroll area, and its labels wrap their words, so long
    // results grow downwards and no horizontal bar is offered.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panel);
    return scroll;
}

void ModernWindow::buildDocks()
{
    auto* layersPanel = new QWidget;
    auto* layout = new QVBoxLayout(layersPanel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_table, 1);
    auto* buttons = new QHBoxLayout;
    for (QAction* action :
         {m_table->duplicateAction(), m_table->moveUpAction(), m_table->moveDownAction(), m_table->deleteAction()}) {
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        // text() returns a copy, so taking out the mnemonic mark here leaves the action's own
        // text, and with it the menu entry, unchanged.
        button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_layersDock = dock(this, controlnames::layersDock, QStringLiteral("Layers"), layersPanel);
    m_settingsDock = dock(this, controlnames::settingsDock, QStringLiteral("Board Settings"), buildSettings());
    m_resultsDock = dock(this, controlnames::resultsDock, QStringLiteral("Results"), buildResults());
    addDockWidget(Qt::LeftDockWidgetArea, m_layersDock);
    // Splits the place the layers dock already holds, so that dock must be added first; the
    // settings end up beside it.
    splitDockWidget(m_layersDock, m_settingsDock, Qt::Horizontal);
    addDockWidget(Qt::RightDockWidgetArea, m_resultsDock);
}

void ModernWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The first arrangement, unless one was kept: the boards get what the
    // docks leave, and the table needs little width. Docks take their sizes
    // only once the window is laid out.
    if (m_arrangeDocks) {
        // Cleared at the first showing, so hiding and showing the window again, as a layout switch
        // does, keeps the sizes the user has set since.
        m_arrangeDocks = false;
        // The three widths add up to 830, which leaves the boards about 450 of the default 1280,
        // less the separators.
        resizeDocks({m_layersDock, m_settingsDock, m_resultsDock}, {290, 270, 270}, Qt::Horizontal);
    }
}

void ModernWindow::bindDocument()
{
    DesignDocument& document = m_classic.document();
    connect(&document, &DesignDocument::designReplaced, this, &ModernWindow::showDesign);
    connect(&document, &DesignDocument::stateChanged, this, &ModernWindow::showCaption);
    // A run reports in this order: its start clears the marks of the one before, and its end
    // brings either showFailure() or showRun(). After a failure the earlier pictures and figures
    // therefore stay in view.
    connect(&document, &DesignDocument::regenerationStarted, this, &ModernWindow::clearFailure);
    connect(&document, &DesignDocument::regenerationFailed, this, &ModernWindow::showFailure);
    connect(&document, &DesignDocument::regenerated, this, &ModernWindow::showRun);
    connect(m_boards, &BoardsView::zoomChanged, this, &ModernWindow::showZoom);
    // The boards take the look of the classic pictures, View > Wood Look and Oiled Finish.
    LookController& look = m_classic.look();
    // Set once by hand, since the signal connected below tells only of later changes.
    m_boards->setLook(look.look());
    connect(&look, &LookController::lookChanged, m_boards, [this] { m_boards->setLook(m_classic.look().look()); });
    // The model reports changed data when it follows the design, which is also when the number of
    // layers may have reached or left a limit. The actions are set from the design itself, not
    // from the cells reported.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        const Design& design = m_classic.document().design();
        m_addLayer->setEnabled(design.canAddLayer);
        m_removeLayer->setEnabled(design.canRemoveLayer());
    });
}

// ---------------------------------------------------------------------------
// Showing

void ModernWindow::showDesign()
{
    // Runs for the first filling and whenever the design is replaced, which includes each layout
    // switch. The writes go through showText() and showCheck(), so none of them comes back to the
    // document as an edit.
    const Design& design = m_classic.document().design();
    showText(m_thickness, design.thickness);
    showText(m_length, design.length);
    showText(m_kerf, design.kerf);
    showText(m_ripThickness, design.ripThickness);
    showCheck(m_flipStrips, design.flipEveryOtherStrip);
    showCheck(m_blackBorders, design.blackBorders);
    showCheck(m_showLeftoverStrip, design.showLeftoverStrip);
    m_addLayer->setEnabled(design.canAddLayer);
    m_removeLayer->setEnabled(design.canRemoveLayer());
    // Typing goes into the table from the start: layer 1's wood type.
    if (!m_table->currentIndex().isValid() && m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, LayerTableModel::SpeciesColumn));
    // The label is worked out from the design's viewing scale as well as the zoom, so a new design
    // can change it while the zoom stays the same.
    showZoom(m_boards->zoom());
}

void ModernWindow::showRun()
{
    // Precondition: the document has a last run. The reference is used throughout the function, so
    // nothing in here may start another run.
    const Regeneration& run = *m_classic.document().lastRegeneration();
    const Evaluation& evaluation = run.evaluation;
    // The view gets a copy of its own to share and keep, independent of the document's next run. A
    // run without layers hands over null in place of boards.
    m_boards->setBoards(run.noLayers ? nullptr : std::make_shared<const Evaluation>(evaluation));
    for (std::size_t k = 0; k < m_results.size(); ++k)
        m_results[k]->setText(evaluation.texts[k]);
    for (std::size_t k = 0; k < m_materials.size(); ++k) {
        m_materials[k]->setText(evaluation.materials[k].caption);
        m_materials[k]->setVisible(evaluation.materials[k].visible);
    }
    const bool second = evaluation.second.has_value();
    for (std::size_t k = 0; k < m_secondResults.size(); ++k)
        m_secondResults[k]->setText(evaluation.secondGlueUpTexts[k]);
    // The label's parent is the "Final Board" group box, so the heading goes and comes together
    // with its lines.
    m_secondResults[0]->parentWidget()->setVisible(second);

    // The buy list's totals and the finished thickness, as the Cut List
    // window words them.
    const Result<CutList> list =
        cutList(m_classic.document().regeneratedDesign(), evaluation, m_classic.shop().settings());
    if (!list) {
        // When no list can be made, its cause takes the place of the summary, and the rest of the
        // window still shows the run.
        m_cutListSummary->setText(list.failure().cause);
    } else {
        QStringList lines;
        const QStringList headings = buyListHeadings(list->unit);
        const QStringList totals = buyListTotals(*list);
        // Starts at 1 to pass over the first column, stops at the shorter of the two lists, and
        // skips empty totals. With headings A, B, C and totals "Total", "", "12" the only line is
        // "C: 12".
        for (qsizetype k = 1; k < totals.size() && k < headings.size(); ++k) {
            if (!totals[k].isEmpty())
                lines << headings[k] + QStringLiteral(": ") + totals[k];
        }
        if (const QString unpriced = unpricedLine(*list); !unpriced.isEmpty())
            lines << unpriced;
        lines << finishedLine(*list);
        m_cutListSummary->setText(lines.join(QLatin1Char('\n')));
    }
    if (run.noLayers)
        statusBar()->showMessage(QStringLiteral("Add layers first before I can make your cutting board  :)"));
    showZoom(m_boards->zoom());
}

void ModernWindow::showFailure(const Failure& failure)
{
    m_failureMark->show(failure);
    // Given no timeout, so the cause stays until another message replaces it or clearFailure()
    // takes it away at the next run.
    statusBar()->showMessage(failure.cause);
}

void ModernWindow::clearFailure()
{
    // Runs at every start of a run, so it also takes away the message that showRun() leaves for a
    // design without layers.
    m_failureMark->clear();
    statusBar()->clearMessage();
}

void ModernWindow::showCaption()
{
    // The title is copied as it was set, with a "[*]" if it holds one, and the modified flag then
    // decides whether the mark is shown.
    setWindowTitle(m_classic.windowTitle());
    setWindowModified(m_classic.isWindowModified());
}

void ModernWindow::showZoom(double zoom)
{
    // The zoom as the viewing scale it amounts to, in the classic label's form.
    const int scale = m_classic.document().design().viewScale;
    m_zoomLabel->setText(QStringLiteral("Viewing Scale: ") + toText(std::round(scale * zoom) / 10.0)
                         + QLatin1Char('%'));
}

// ---------------------------------------------------------------------------
// The arrangement

void ModernWindow::saveArrangement() const
{
    // Called before the window is hidden by a layout switch and when it is closed. Geometry holds
    // the window's size and place, state the docks and toolbar, so both are needed to bring the
    // arrangement back.
    SettingsStore::setValue(geometryKey, saveGeometry());
    SettingsStore::setValue(stateKey, saveState(arrangementVersion));
}

void ModernWindow::restoreArrangement()
{
    const QByteArray geometry = SettingsStore::value(geometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = SettingsStore::value(stateKey).toByteArray();
    // Only a state that was found and accepted turns off the first arrangement in showEvent(). If
    // it is missing or refused, the default dock widths still apply, even when the geometry was
    // restored.
    if (!state.isEmpty() && restoreState(state, arrangementVersion))
        m_arrangeDocks = false;
}

void ModernWindow::closeEvent(QCloseEvent* event)
{
    // Closing this window is closing the program: the classic window asks
    // about unsaved changes and takes the About window with it.
    saveArrangement();
    // close() sends the classic window its close event even while it is hidden. When it refuses,
    // as after a cancelled question, it returns false and this window stays open as well.
    event->setAccepted(m_classic.close());
}
