#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "model/conversions.h"
#include "ui/aboutwindow.h"
#include "ui/document/designdocument.h"
#include "ui/document/documentcontroller.h"
#include "ui/document/recentfiles.h"
#include "ui/editing/designhistory.h"
#include "ui/editing/editingcontroller.h"
#include "ui/editing/undolimitcontroller.h"
#include "ui/failuremark.h"
#include "ui/layers/dragreorder.h"
#include "ui/layers/layercontroller.h"
#include "ui/layers/layerpatterncontroller.h"
#include "ui/layers/layerrowview.h"
#include "ui/layers/rowaccessibility.h"
#include "ui/look/lookcontroller.h"
#include "ui/output/outputcontroller.h"
#include "ui/pattern/patterncontroller.h"
#include "ui/prompter.h"
#include "ui/windowinuseprompter.h"
#include "ui/lumber/lumbercontroller.h"
#include "ui/shop/plancontroller.h"
#include "ui/shop/shopcontroller.h"
#include "ui/view3d/view3dcontroller.h"
#include "ui/view/boardfitcontroller.h"
#include "ui/species/speciescontroller.h"
#include "ui/widgets/appicon.h"
#include "ui/widgets/boardimage.h"
#include "ui/widgets/commandbutton.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/panelscroller.h"
#include "ui/widgets/screenfit.h"
#include "ui/widgets/screenratiowatch.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/uifonts.h"
#include "version.h"

namespace {

// Up to this many rows the end-grain section stays where it starts.
constexpr int rowsAboveSection = 13;
// The part of a row that scrolling to it shows: from its "<" button, 200
// above its top, to the foot of its handle.
constexpr double rowShownAbove = 200;
constexpr double rowShownBelow = 300;
// The row's controls run from the handle's left to the drop zone's right.
constexpr double rowLeft = 50;
constexpr double rowRight = 3135;

} // namespace

MainWindow::MainWindow(Prompter* prompter, QWidget* parent) : QMainWindow(parent), m_prompter(prompter)
{
    setObjectName(QLatin1String(controlnames::mainWindow));
    setFont(defaultUiFont());
    setWindowIcon(lamellatorIcon());
    if (!m_prompter) {
        m_ownedPrompter = std::make_unique<WidgetPrompter>();
        m_prompter = m_ownedPrompter.get();
    }
    m_inUsePrompter = std::make_unique<WindowInUsePrompter>(*m_prompter);
    m_prompter = m_inUsePrompter.get();

    m_document = new DesignDocument(this);
    m_editing = new EditingController(*m_document, this, this);
    m_actions = buildWindowActions(menuBar(), m_document->history(), m_editing->conversion());
    m_editing->passKeysToWindow(m_actions.undo->shortcuts() + m_actions.redo->shortcuts());
    m_recentFiles = new RecentFiles(m_actions.openRecent, this);
    m_undoLimit = new UndoLimitController(*m_document, *m_prompter, m_actions.undoLimit, this, this);

    m_client = new QWidget(this);
    m_client->setObjectName(QLatin1String(controlnames::client));
    setCentralWidget(m_client);
    m_form = buildMainForm(m_client);
    m_scroller = new PanelScroller(m_client, m_form.panel, m_form.hScroll, m_form.vScroll,
                                   {startPanelWidth, startPanelHeight}, this);
    m_failureMark = std::make_unique<FailureMark>(m_form.panel, m_form.numberMessage, m_editing->conversion());

    m_dragReorder = new DragReorder(m_form.panel, m_client, this);
    m_rowView = new LayerRowView(m_document->design(), m_form.panel, m_client, m_dragReorder, this);
    m_layers =
        new LayerController(*m_document, *m_rowView, *m_dragReorder, m_form.firstDropZone, m_form.dropMarker, this);
    m_documents = new DocumentController(*m_document, *m_prompter,
                                         {m_actions.newDesign, m_actions.newFromTemplate, m_actions.open,
                                          m_actions.save, m_actions.saveAs, m_actions.quit, m_actions.newMetricDesign},
                                         *m_recentFiles, this, this);
    m_output = new OutputController(
        *m_document, *m_prompter, m_actions.print, this,
        [this](const QWidget* widget) { return keepsLookOnPaper(widget); }, this);
    m_layerPatterns = new LayerPatternController(*m_document, *m_prompter, m_editing->conversion(),
                                                 {m_actions.layersMenu, m_actions.repeatLayers, m_actions.mirrorLayers,
                                                  m_actions.reverseLayers, m_actions.setAllWidths},
                                                 this, this);
    m_shop = new ShopController(
        *m_document, *m_prompter,
        {m_actions.printShopSheet, m_actions.exportShopSheet, m_actions.cutList, m_actions.shopSettings}, this, this);
    m_plan = new PlanController(*m_document, *m_shop, m_editing->conversion(), this);
    m_species = new SpeciesController(*m_document, *m_shop, *m_rowView, *m_prompter,
                                      {m_actions.species, m_actions.speciesLibrary}, this, this);
    m_lumber = new LumberController(
        *m_prompter, m_actions.lumber, [this]() -> const ShopSettings& { return m_shop->settings(); }, this, this);
    m_shop->setLumberSource([this] { return m_lumber->lumber(); });
    connect(m_lumber, &LumberController::lumberChanged, m_shop, &ShopController::refreshCutList);
    m_patterns = new PatternController(
        *m_document, *m_prompter,
        {m_actions.boardMenu, m_actions.stripLayout, m_actions.secondGlueUp, m_actions.finalBoard, m_actions.units},
        m_form.endGrainPicture, this, this);
    m_look = new LookController({m_actions.woodLook, m_actions.oiledFinish},
                                {m_form.edgeGrainPicture, m_form.endGrainPicture}, this);
    m_view3d = new View3dController(
        *m_document, *m_prompter, m_actions.view3d, this, [this] { return m_look->solidLook(); }, this);
    connect(m_look, &LookController::lookChanged, m_view3d, &View3dController::refresh);
    m_boardFit = new BoardFitController(
        *m_document, {m_actions.fitBoards, m_client, m_form.hScroll, m_form.vScroll, m_form.viewingScale},
        [this] { return placement(); }, this);

    connect(new ScreenRatioWatch(this), &ScreenRatioWatch::ratioChanged, this, &MainWindow::redrawAtScreenRatio);
    bindControls();
    bindRows();

    // Load step: the design's defaults into the boxes, the scale into its label.
    showDesign();
    showCaption();

    m_form.panel->installEventFilter(this);
    resize(twips(startClientWidth), twips(startClientHeight) + menuBar()->sizeHint().height());
    fitToScreen(this);
    m_scroller->relayout();
}

MainWindow::~MainWindow()
{
    // The widgets go after the document and its controllers: a box that
    // loses the focus or changes its text while they are taken down must
    // reach neither.
    m_editing->stopWatching();
    for (QWidget* control : m_form.panel->findChildren<QWidget*>())
        control->blockSignals(true);
}

QString MainWindow::untitledCaption()
{
    // The name is the document's, so that showCaption finds it in the caption
    // in every language.
    return QStringLiteral("Lamellator  v" LAMELLATOR_VERSION "  %1  ").arg(DesignDocument::nameOf(QString()));
}

QString MainWindow::titledCaption(const QString& fileTitle)
{
    return QStringLiteral("Lamellator  v" LAMELLATOR_VERSION "  ") + fileTitle;
}

// ---------------------------------------------------------------------------
// Binding the controls

void MainWindow::bindControls()
{
    // Each box writes into the design as it is edited; Enter or leaving the
    // box redraws, and makes its typing one step.
    //: The name of an undo step ("Undo Thickness"): typing in the Thickness box
    m_editing->watchField(m_form.thickness, &Design::thickness, tr("Thickness"));
    //: The name of an undo step ("Undo Length"): typing in the Length box
    m_editing->watchField(m_form.length, &Design::length, tr("Length"));
    m_editing->watchField(m_form.kerf, &Design::kerf, tr("Blade Kerf"));
    m_editing->watchField(m_form.ripThickness, &Design::ripThickness, tr("Ripping Thickness"));
    m_editing->watchOption(m_form.flipStrips, &Design::flipEveryOtherStrip, tr("Flip Every Other Strip"));
    m_editing->watchOption(m_form.blackBorders, &Design::blackBorders, tr("Black Borders"));
    m_editing->watchOption(m_form.showLeftoverStrip, &Design::showLeftoverStrip, tr("Show Leftover Strip"));

    connect(m_form.generate, &QPushButton::clicked, this, [this] {
        // The button takes no focus from the box being typed in, whose
        // typing it commits as Enter does: leaving the box later redraws
        // nothing more.
        m_document->commitTyping();
        m_document->regenerate();
    });
    connect(m_form.addLayer, &QPushButton::clicked, m_layers, &LayerController::addLayer);
    connect(m_form.removeLayer, &QPushButton::clicked, m_layers, &LayerController::removeLastLayer);
    connect(m_form.exportEdgeGrain, &QPushButton::clicked, m_output, &OutputController::exportEdgeGrain);
    connect(m_form.exportEndGrain, &QPushButton::clicked, m_output, &OutputController::exportEndGrain);
    connect(m_actions.printDrawing, &QAction::triggered, m_output, &OutputController::printFullSizeDrawing);
    connect(m_actions.about, &QAction::triggered, this, &MainWindow::showAboutWindow);

    connect(m_form.viewingScale, &QScrollBar::valueChanged, this, &MainWindow::scaleChanged);
    connect(m_boardFit, &BoardFitController::fittingChanged, this, &MainWindow::showScaleInUse);
    connect(m_scroller, &PanelScroller::panelMoved, m_rowView, &LayerRowView::place);
    m_scroller->setRows([this](QPoint point) { return m_rowView->overRows(point); }, rowPitch);

    m_document->setPlacement([this] { return placement(); });
    m_document->setPixelRatio([this] { return devicePixelRatioF(); });
    connect(m_document, &DesignDocument::designReplaced, this, &MainWindow::showDesign);
    connect(m_document, &DesignDocument::stateChanged, this, &MainWindow::showCaption);
    connect(m_document, &DesignDocument::regenerationStarted, this, [this] { m_failureMark->clear(); });
    connect(m_document, &DesignDocument::regenerationFailed, this,
            [this](const Failure& failure) { m_failureMark->show(failure); });
    connect(m_document, &DesignDocument::regenerated, this, &MainWindow::applyRegeneration);
    // The message "Add layers first ..." ends as it always has after New:
    // shown only when the leftover strip was shown before.
    connect(m_documents, &DocumentController::startedNew, m_form.addLayersMessage, &QWidget::setVisible);
}

void MainWindow::bindRows()
{
    m_rowView->setSetup([this](const LayerRow& row) { setUpRow(row); });
    m_rowView->setTeardown([this](const LayerRow& row) { m_editing->forgetRow(row); });
    m_rowView->setBringer([this](int i) { scrollToRow(i); });
    makeRowsAccessible(m_form.panel, m_rowView);
    m_editing->watchRows(*m_rowView);
    connect(m_rowView, &LayerRowView::rowsBuilt, this, [this] { m_failureMark->follow(); });
    // Tab reads each row left to right, from the kerf on through the rows
    // to the ripping thickness after the last.
    m_rowView->setTabEnds(m_form.kerf, m_form.ripThickness);
}

void MainWindow::setUpRow(const LayerRow& row)
{
    m_editing->watchRow(row);
    if (m_species)
        m_species->setUpBox(row.speciesBox);
    // The buttons take the focus by Tab only.
    row.removeButton->setFocusPolicy(Qt::TabFocus);
    row.insertButton->setFocusPolicy(Qt::TabFocus);
    row.speciesBox->setFocusPolicy(Qt::StrongFocus); // the wheel does not give it focus
    row.speciesBox->installEventFilter(this);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the program without a question, the About window
    // with it, unless unsaved changes are to be asked about.
    if (!m_documents->mayClose()) {
        event->ignore();
        return;
    }
    if (m_aboutWindow)
        m_aboutWindow->close();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* panel = m_form.panel;
    if (event->type() == QEvent::Wheel && watched != panel && qobject_cast<QComboBox*>(watched)) {
        // A species box takes the wheel only once the user has clicked into
        // it: scrolling down a long list must not change the layers it passes.
        if (!static_cast<QWidget*>(watched)->hasFocus()) {
            eventFilter(panel, event);
            return true;
        }
    } else if (watched == panel && event->type() == QEvent::MouseButtonPress) {
        // A click beside the controls, on a label or on a picture leaves the
        // box being typed in; the controls that act take the click themselves.
        panel->setFocus(Qt::MouseFocusReason);
    } else if (watched == panel && event->type() == QEvent::Wheel) {
        // The wheel over the panel's background, or over a control that does
        // not take it, scrolls the window.
        if (m_scroller->takeWheel(event))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Showing the design

void MainWindow::showDesign()
{
    const Design& design = m_document->design();
    m_rowView->show();

    showSettings(m_form, design);
    if (m_boardFit->fitting())
        showScaleInUse();
    showScaleLabel(m_form.viewingScale->value());

    m_form.addLayer->setEnabled(m_layers->canAddLayer());
    m_form.removeLayer->setEnabled(m_layers->canRemoveLayer());

    const double offset = endGrainOffset();
    for (const MainForm::SectionControl& control : m_form.endGrainSection)
        control.widget->move(control.widget->x(), twips(control.startTop + offset));
    // The panel holds every row, also while no completed run has sized it.
    const double rowsBottom = placement().contentBottom + 50;
    if (const QSizeF size = m_scroller->panelSize(); size.height() < rowsBottom)
        m_scroller->setPanelSize({size.width(), rowsBottom});
    else
        m_scroller->relayout();
}

void MainWindow::showCaption()
{
    const bool modified = m_document->isModified();
    const QString& title = m_document->fileTitle();
    // Qt's marker stands right after the name and shows as "*" while the
    // design is modified; unmodified, the caption is the plain one. A "[*]"
    // of the name's own is doubled so that Qt shows it as it is.
    const QString name = DesignDocument::nameOf(title);
    QString caption = title.isEmpty() ? untitledCaption() : titledCaption(title);
    QString shownName = name;
    shownName.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    if (modified)
        shownName += QLatin1String("[*]");
    caption.replace(caption.lastIndexOf(name), name.size(), shownName);
    setWindowTitle(caption);
    setWindowModified(modified);
}

void MainWindow::scaleChanged(int value)
{
    // A scale the user sets ends the fitting of the boards to the window.
    m_boardFit->stop();
    // Without tracking, a drag of the slider changes the value once, when
    // it is let go: one step.
    m_document->history().apply(tr("Viewing Scale"), [value](Design& design) { design.viewScale = value; });
    showScaleLabel(value);
    m_document->regenerate();
}

void MainWindow::showScaleLabel(int value)
{
    m_form.viewingScaleLabel->setText(toText(value / 10.0) + QLatin1Char('%'));
}

void MainWindow::showScaleInUse()
{
    const std::optional<Regeneration>& run = m_document->lastRegeneration();
    const int value = m_boardFit->fitting() && run ? int(run->evaluation.scale) : m_document->design().viewScale;
    {
        const QSignalBlocker blocker(m_form.viewingScale);
        m_form.viewingScale->setValue(value);
    }
    showScaleLabel(value);
}

double MainWindow::endGrainOffset() const
{
    return rowPitch * std::max(0, layerRowCount() - rowsAboveSection);
}

BoardPlacement MainWindow::placement() const
{
    BoardPlacement placement;                                // the canvases and the export button never move
    placement.contentBottom = 9720 + 255 + endGrainOffset(); // the strips line's bottom, which moves with the rows
    return placement;
}

void MainWindow::applyRegeneration()
{
    const Regeneration& run = *m_document->lastRegeneration();
    showRun(m_form, run);
    m_scroller->setPanelSize(run.panelSize);
    if (m_boardFit->fitting())
        showScaleInUse();
}

void MainWindow::redrawAtScreenRatio()
{
    // The same numbers drawn again: no design is read, so this is no
    // regeneration, and a failure on show stays as it is.
    if (m_document->redraw())
        applyRegeneration();
}

bool MainWindow::keepsLookOnPaper(const QWidget* widget) const
{
    // The pictures, the marker line and the unseen drop zones keep the look
    // they have: coloured, a zone or the drag outline would become a patch.
    if (widget == m_form.edgeGrainPicture || widget == m_form.endGrainPicture || widget == m_form.dropMarker
        || widget == m_form.firstDropZone || widget == m_dragReorder->outline())
        return true;
    const LayerRow* row = m_rowView->built(m_rowView->rowof(widget));
    return row && widget == row->dropZone;
}

// ---------------------------------------------------------------------------
// The rows

const ResizeLayout& MainWindow::currentResizeLayout() const
{
    return m_scroller->layout();
}

QSizeF MainWindow::panelSize() const
{
    return m_scroller->panelSize();
}

int MainWindow::layerRowCount() const
{
    return m_rowView->count();
}

const LayerRow& MainWindow::layerRow(int i) const
{
    static const LayerRow none;
    const LayerRow* row = m_rowView->built(i);
    return row ? *row : none;
}

double MainWindow::newestRowTop() const
{
    return rowTop(layerRowCount());
}

void MainWindow::scrollToRow(int k)
{
    if (k < 1 || k > layerRowCount())
        return;
    const double top = rowTop(k);
    m_scroller->scrollToShow(rowLeft, top - rowShownAbove, rowRight, top + rowShownBelow);
    m_rowView->keep(k);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    if (const auto stop = m_rowView->tabStop(QApplication::focusWidget(), next)) {
        scrollToRow(stop->row);
        if (const LayerRow* row = m_rowView->built(stop->row)) {
            LayerRowView::focusControl(*row, stop->control)
                ->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}

// ---------------------------------------------------------------------------
// About

AboutWindow* MainWindow::aboutWindow() const
{
    return m_aboutWindow;
}

void MainWindow::showAboutWindow()
{
    AboutWindow::showAbout(m_aboutWindow, this);
}
