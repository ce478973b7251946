#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/conversions.h"
#include "model/catalogue.h"
#include "files/settingsstore.h"
#include "render/guardedregenerate.h"
#include "ui/aboutwindow.h"
#include "ui/appicon.h"
#include "ui/boardimage.h"
#include "ui/commandbutton.h"
#include "ui/designhistory.h"
#include "ui/dragreorder.h"
#include "ui/editboxwatcher.h"
#include "ui/fieldcontrols.h"
#include "ui/layerrowview.h"
#include "ui/measurementconversion.h"
#include "ui/plancommands.h"
#include "ui/prompter.h"
#include "ui/recentfiles.h"
#include "ui/recovery.h"
#include "ui/returnkeyfilter.h"
#include "ui/screenratiowatch.h"
#include "ui/screenfit.h"
#include "ui/shopcommands.h"
#include "ui/twips.h"
#include "ui/uifonts.h"
#include "version.h"

namespace {

// Client area at start: 12330 x 10500 twips.
constexpr double startclientwidth = 12330;
constexpr double startclientheight = 10500;
// The thickness of the two window scroll bars.
constexpr double windowbarthickness = 255;
// Up to this many rows the end-grain section stays where it starts.
constexpr int rowsabovesection = 13;

template <typename W>
W* placed(W* widget, const char* name, double left, double top, double width, double height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twipsrect(left, top, width, height));
    return widget;
}

QLabel* makelabel(QWidget* parent, const char* name, const QString& caption, double left, double top, double width,
                  double height)
{
    auto* label = placed(new QLabel(caption, parent), name, left, top, width, height);
    // Captions start at the top left and wrap at word boundaries.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLineEdit* makeedit(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    return placed(new QLineEdit(parent), name, left, top, width, height);
}

CommandButton* makebutton(QWidget* parent, const char* name, const QString& caption, double left, double top,
                          double width, double height)
{
    return placed(new CommandButton(caption, parent), name, left, top, width, height);
}

QCheckBox* makecheck(QWidget* parent, const char* name, const QString& caption, double left, double top,
                     double width, double height)
{
    return placed(new QCheckBox(caption, parent), name, left, top, width, height);
}

Qt::CheckState checkstate(int value)
{
    switch (value) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked; // only a design file sets it; draws as off
    default:
        return Qt::Unchecked;
    }
}

int checkvalue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

void showtext(QLineEdit* edit, const QString& text)
{
    // Rewriting an unchanged text would only move the user's cursor.
    if (edit->text() != text) {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
}

} // namespace

MainWindow::MainWindow(Prompter* prompter, QWidget* parent) : QMainWindow(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(defaultuifont());
    setWindowTitle(untitledcaption());
    setWindowIcon(lamellatoricon());

    m_returnkeys = new ReturnKeyFilter(this);
    m_editboxes = new EditBoxWatcher(this);
    m_conversion = new MeasurementConversion(this);
    m_history = std::make_unique<DesignHistory>(m_design, [this](const Design& design) { restoredesign(design); });
    m_history->setUndoLimit(SettingsStore::value(QStringLiteral("edit/undolimit")).toInt()); // absent: unlimited

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    m_panel = new QWidget(m_client);
    m_panel->setObjectName(QStringLiteral("Picture3"));
    m_panel->setAutoFillBackground(true);
    m_panel->setGeometry(0, 0, twips(m_panelsize.width()), twips(m_panelsize.height()));

    buildmenus();
    buildsettings();
    buildcommands();
    buildlayerlist();
    buildmiddlecolumn();
    buildviews();
    buildendgrainsection();
    buildscrollbars();
    m_dragreorder = new DragReorder(m_panel, m_client, this);
    m_rowview = new LayerRowView(m_design, m_panel, m_client, m_dragreorder, this);
    connect(new ScreenRatioWatch(this), &ScreenRatioWatch::ratiochanged, this, &MainWindow::redrawatscreenratio);
    connectfields();
    connectcommands();
    chaintaborder();
    bindrows();
    connectSession();
    auto* shop = new ShopCommands(*this); // the Tools menu and the shop sheet's File items
    new PlanCommands(*this, *shop);       // the Plan section, the Layers menu, conversion
    fitcaptions();
    for (std::size_t k = 0; k < m_resultlabels.size(); ++k) {
        m_resultfonts[k] = m_resultlabels[k]->font();
        m_materialfonts[k] = m_materiallabels[k]->font();
    }

    // Load step: the design's defaults into the boxes, the scale into its label.
    showdesign();

    m_client->installEventFilter(this);
    m_panel->installEventFilter(this);
    resize(twips(startclientwidth), twips(startclientheight) + menuBar()->sizeHint().height());
    fittoscreen(this);
    runresizelayout();
}

MainWindow::~MainWindow()
{
    // The widgets go after the design and its history: a box that loses the
    // focus or changes its text while they are taken down must reach neither.
    m_editboxes->blockSignals(true);
    for (QWidget* control : m_panel->findChildren<QWidget*>())
        control->blockSignals(true);
}

QString MainWindow::untitledcaption()
{
    return QStringLiteral("Lamellator  v" LAMELLATOR_VERSION "  Untitled  ");
}

Prompter* MainWindow::prompter()
{
    if (!m_prompter) {
        m_ownedprompter = std::make_unique<WidgetPrompter>();
        m_prompter = m_ownedprompter.get();
    }
    return m_prompter;
}

// ---------------------------------------------------------------------------
// Building the controls, table by table

void MainWindow::buildmenus()
{
    m_filemenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_filemenu->setObjectName(QStringLiteral("file"));
    const auto item = [this](const char* name, const QString& caption) {
        QAction* action = m_filemenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setMenuRole(QAction::NoRole);
        return action;
    };
    m_new = item("new", QStringLiteral("&New..."));
    m_open = item("open", QStringLiteral("&Open..."));
    QMenu* recent = m_filemenu->addMenu(QStringLiteral("Open &Recent"));
    recent->setObjectName(QStringLiteral("openrecent"));
    recent->menuAction()->setObjectName(QStringLiteral("openrecent"));
    m_recentfiles = new RecentFiles(recent, this);
    m_save = item("save", QStringLiteral("&Save"));
    m_saveas = item("saveas", QStringLiteral("Save &As..."));
    m_print = item("print", QStringLiteral("&Print..."));
    m_quit = item("quit", QStringLiteral("&Exit"));

    buildeditmenu();

    // About is a command on the menu bar itself, with no menu under it.
    m_about = menuBar()->addAction(QStringLiteral("&About"));
    m_about->setObjectName(QStringLiteral("about"));
    m_about->setMenuRole(QAction::NoRole);
    giveshortcuts();
}

void MainWindow::buildsettings()
{
    makelabel(m_panel, "Label1", QStringLiteral("Thickness:"), 120, 285, 975, 255);
    m_thickness = makeedit(m_panel, "thickness", 1080, 240, 975, 285);
    makelabel(m_panel, "Label2", QStringLiteral("Length:"), 240, 645, 735, 255);
    m_length = makeedit(m_panel, "length", 1080, 600, 975, 285);
    makelabel(m_panel, "label11", QStringLiteral("Blade Kerf:"), 120, 1005, 975, 255);
    m_kerf = makeedit(m_panel, "kerf", 1080, 960, 975, 285);
}

void MainWindow::buildcommands()
{
    m_addlayercmd = makebutton(m_panel, "addlayercmd", QStringLiteral("Add Additional Layer"), 2280, 480, 1215, 495);
    m_removelayercmd =
        makebutton(m_panel, "removelayercmd", QStringLiteral("Remove Last Layer"), 3600, 480, 1335, 495);
    m_removelayercmd->setEnabled(false);
    m_generatecmd2 = makebutton(m_panel, "generatecmd2", QStringLiteral("LET'S MAKE A CUTTIIING BOAAARD!!"), 5160,
                                120, 2775, 855);
    m_generatecmd2->setFont(uifont(Face::Arial, 9.75, true));
}

void MainWindow::buildlayerlist()
{
    const QFont heading = uifont(Face::SansSerif, 9.75, true);
    makelabel(m_panel, "Label3", QStringLiteral("Layer #"), 120, 1365, 615, 255)->setFont(heading);
    makelabel(m_panel, "Label4", QStringLiteral("Wood Type"), 840, 1365, 855, 255)->setFont(heading);
    makelabel(m_panel, "Label5", QStringLiteral("Width"), 1920, 1365, 615, 255)->setFont(heading);

    // The zone above row 1: present and unseen, beneath everything it overlaps.
    m_insertdrop0 = placed(new QWidget(m_panel), "insertdrop(0)", 0, 1440, 3135, 300);
    m_insertdrop0->lower();

    // The drop marker: a blue line two pixels thick, hidden until a drag.
    m_insertmarker = new QWidget(m_panel);
    m_insertmarker->setObjectName(QStringLiteral("insertmarker"));
    const QRect marker = twipsrect(360, 2520, 2655, 15);
    m_insertmarker->setGeometry(marker.x(), marker.y(), marker.width(), 2);
    QPalette blue = m_insertmarker->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    m_insertmarker->setPalette(blue);
    m_insertmarker->setAutoFillBackground(true);
    // The pointer looks through the line to the zone or row beneath it.
    m_insertmarker->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_insertmarker->hide();
}

void MainWindow::buildmiddlecolumn()
{
    auto* edgeframe = placed(new QGroupBox(QStringLiteral("Final Dimensions"), m_panel), "Frame3(0)", 3240, 1440,
                             1815, 1455);
    m_resultlabels[0] = makelabel(edgeframe, "Label12", QStringLiteral("Length = "), 120, 360, 1335, 255);
    m_resultlabels[1] = makelabel(edgeframe, "Label13", QStringLiteral("Width = "), 120, 720, 1335, 255);
    m_resultlabels[2] = makelabel(edgeframe, "Label14", QStringLiteral("Thickness = "), 120, 1080, 1335, 255);

    auto* materials = placed(new QGroupBox(QStringLiteral("Materials List (Widths)"), m_panel), "Frame1", 3240,
                             3120, 1815, 3615);
    for (int k = 0; k < speciescount; ++k) {
        const QByteArray name = materialsLineName(k).toLatin1();
        // Each species keeps its own line; the list is never closed up.
        m_materiallabels[std::size_t(k)] = makelabel(materials, name.constData(), QString(), 120, 360 + 360.0 * k, 1575, 255);
        m_materiallabels[std::size_t(k)]->hide();
    }

    auto* endframe = placed(new QGroupBox(QStringLiteral("Final Dimensions"), m_panel), "Frame3(1)", 3240, 7440,
                            1695, 1695);
    m_resultlabels[3] = makelabel(endframe, "Label15", QStringLiteral("Length ="), 120, 360, 1455, 255);
    m_resultlabels[4] = makelabel(endframe, "Label16", QStringLiteral("Width = "), 120, 840, 1455, 255);
    m_resultlabels[5] = makelabel(endframe, "Label17", QStringLiteral("Thickness ="), 120, 1320, 1455, 255);
}

void MainWindow::buildviews()
{
    makelabel(m_panel, "Label7", QStringLiteral("Viewing Scale:"), 8640, 120, 1095, 255);
    m_scalescroll = placed(new QScrollBar(Qt::Horizontal, m_panel), "scalescroll", 8160, 360, 2415, 255);
    m_scalescroll->setRange(0, 1000);
    m_scalescroll->setSingleStep(50);
    m_scalescroll->setPageStep(100);
    m_scalescroll->setValue(300);
    // Redrawing follows the thumb's release, not every step of a drag.
    m_scalescroll->setTracking(false);
    m_scalelabel = makelabel(m_panel, "scalelabel", QString(), 10680, 360, 615, 255);
    m_bordercheck = makecheck(m_panel, "bordercheck", QStringLiteral("Enable black borders?"), 8640, 840, 2055, 255);

    const QFont title = uifont(Face::ArialBlack, 14.25, true);
    QLabel* edgetitle =
        makelabel(m_panel, "Label6(0)", QStringLiteral("Edge-Grain Cutting Board"), 5040, 1150, 4455, 495);
    edgetitle->setFont(title);
    edgetitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_exportedge = makebutton(m_panel, "exportedge", QStringLiteral("Export As .jpg"), 9960, 1200, 1455, 375);

    m_picture1 = placed(new QWidget(m_panel), "Picture1", 5280, 1680, 6135, 3615);
    m_picture1->hide();
    m_image1 = placed(new BoardImage(BoardView::EdgeGrain, m_panel), "Image1", 8760, 4080, 2175, 1335);

    const QFont message = uifont(Face::SansSerif, 13.5);
    m_label30 = makelabel(m_panel, "Label30", QStringLiteral("Add layers first before I can make your cutting board  :)"),
                          7200, 3120, 3855, 855);
    m_label30->setFont(message);
    m_label30->hide();
    m_label31 = makelabel(m_panel, "Label31", QStringLiteral("Please put a number in the box(es)"), 7680, 4800, 3015, 735);
    m_label31->setFont(message);
    m_label31->hide();

    m_label61 = makelabel(m_panel, "Label6(1)", QStringLiteral("End-Grain Cutting Board"), 5040, 5520, 4335, 495);
    m_label61->setFont(title);
    m_label61->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_exportend = makebutton(m_panel, "exportend", QStringLiteral("Export As .jpg"), 9960, 5520, 1455, 375);

    m_picture2 = placed(new QWidget(m_panel), "Picture2", 5280, 6120, 6255, 3975);
    m_picture2->hide();
    m_image2 = placed(new BoardImage(BoardView::EndGrain, m_panel), "Image2", 8880, 6000, 2055, 1095);

    // The messages stand over the pictures, on the window's own background.
    for (QLabel* label : {m_label30, m_label31}) {
        label->setAutoFillBackground(true);
        label->raise();
    }
}

void MainWindow::buildendgrainsection()
{
    auto* heading = makelabel(m_panel, "Label9", QStringLiteral("End-Grain CB Properties"), 120, 6960, 3855, 375);
    heading->setFont(uifont(Face::Arial, 9.75, true, true));
    auto* rip = makelabel(m_panel, "Label8", QStringLiteral("Ripping Thickness:"), 120, 7440, 1455, 255);
    m_ripthickness = makeedit(m_panel, "ripthickness", 1560, 7560, 855, 285);
    auto* fence = makelabel(m_panel, "Label10", QStringLiteral("(Fence Setting)"), 240, 7680, 1335, 255);
    m_flipcheck = makecheck(m_panel, "flipcheck", QStringLiteral("Flip Every Other Strip?"), 600, 8040, 2055, 375);
    const QFont figures = uifont(Face::SansSerif, 9.75);
    m_resultlabels[8] = makelabel(m_panel, "Label20", QStringLiteral("Width of Leftover Strip ="), 120, 8640, 2655, 255);
    m_showstrip = makecheck(m_panel, "showstrip", QStringLiteral("Show Leftover Strip?"), 600, 9000, 1935, 255);
    m_resultlabels[7] = makelabel(m_panel, "Label19", QStringLiteral("Amount wasted from blade ="), 120, 9360, 3135, 255);
    m_resultlabels[6] =
        makelabel(m_panel, "Label18", QStringLiteral("# of strips able to be cut = "), 240, 9720, 2775, 255);
    for (std::size_t k = 6; k < 9; ++k)
        m_resultlabels[k]->setFont(figures);

    m_endgrainsection = {{heading, 6960},       {rip, 7440},          {m_ripthickness, 7560},
                         {fence, 7680},         {m_flipcheck, 8040},  {m_resultlabels[8], 8640},
                         {m_showstrip, 9000},   {m_resultlabels[7], 9360}, {m_resultlabels[6], 9720}};
}

void MainWindow::buildscrollbars()
{
    // Children of the client area, over the panel that they slide.
    m_hscroll = new QScrollBar(Qt::Horizontal, m_client);
    m_hscroll->setObjectName(QStringLiteral("HScroll1"));
    m_hscroll->setGeometry(0, twips(startclientheight), twips(startclientwidth), twips(windowbarthickness));
    m_vscroll = new QScrollBar(Qt::Vertical, m_client);
    m_vscroll->setObjectName(QStringLiteral("vscroll1"));
    m_vscroll->setGeometry(twips(startclientwidth), 0, twips(windowbarthickness), twips(startclientheight));
}

void MainWindow::fitcaptions()
{
    for (QWidget* widget : m_panel->findChildren<QWidget*>())
        fitcaption(widget);
    // The three column headings read as one line: all at the smallest size.
    const QList<QWidget*> headings = {m_panel->findChild<QWidget*>(QStringLiteral("Label3")),
                                      m_panel->findChild<QWidget*>(QStringLiteral("Label4")),
                                      m_panel->findChild<QWidget*>(QStringLiteral("Label5"))};
    int headingsize = headings.front()->font().pixelSize();
    for (const QWidget* heading : headings)
        headingsize = std::min(headingsize, heading->font().pixelSize());
    for (QWidget* heading : headings) {
        QFont font = heading->font();
        font.setPixelSize(headingsize);
        heading->setFont(font);
    }
}

// ---------------------------------------------------------------------------
// What the user's edits do

void MainWindow::connectfields()
{
    // Each box writes into the design as it is edited; Enter or leaving the
    // box redraws, and makes its typing one step.
    const auto field = [this](QLineEdit* edit, QString Design::*member, const QString& step) {
        watchmeasurement(edit, [this, edit, member, step](const QString& text) {
            m_history->edit(step, edit, [member, &text](Design& design) { design.*member = text; });
            documentChanged();
        });
        m_returnkeys->watch(edit);
        m_editboxes->watch(edit);
    };
    field(m_thickness, &Design::thickness, QStringLiteral("Thickness"));
    field(m_length, &Design::length, QStringLiteral("Length"));
    field(m_kerf, &Design::kerf, QStringLiteral("Blade Kerf"));
    field(m_ripthickness, &Design::ripthickness, QStringLiteral("Ripping Thickness"));
    connect(m_returnkeys, &ReturnKeyFilter::returnpressed, this, [this](QWidget* box) {
        convertmeasurement(box);
        m_history->commitedit();
        regeneratewindow();
    });
    connect(m_editboxes, &EditBoxWatcher::left, this, &MainWindow::boxleft);

    const auto option = [this](QCheckBox* box, int Design::*member, const QString& step) {
        connect(box, &QCheckBox::clicked, this, [this, box, member, step] {
            // Only a file dims a box; a click leaves it two-state again, so
            // the user's clicks only ever tick and untick it.
            box->setTristate(false);
            m_history->apply(step, [box, member](Design& design) { design.*member = checkvalue(box); });
            regeneratewindow();
        });
    };
    option(m_flipcheck, &Design::flipcheck, QStringLiteral("Flip Every Other Strip"));
    option(m_bordercheck, &Design::bordercheck, QStringLiteral("Black Borders"));
    option(m_showstrip, &Design::showstrip, QStringLiteral("Show Leftover Strip"));

    connect(m_generatecmd2, &QPushButton::clicked, this, [this] {
        // The button takes no focus from the box being typed in, whose
        // typing it commits as Enter does: leaving the box later redraws
        // nothing more.
        committyping();
        regeneratewindow();
    });
    connect(m_addlayercmd, &QPushButton::clicked, this, &MainWindow::addlayer);
    connect(m_removelayercmd, &QPushButton::clicked, this, &MainWindow::removelastlayerrow);

    connect(m_scalescroll, &QScrollBar::valueChanged, this, &MainWindow::scalechanged);
    connect(m_hscroll, &QScrollBar::valueChanged, this, &MainWindow::placepanel);
    connect(m_vscroll, &QScrollBar::valueChanged, this, &MainWindow::placepanel);
}

void MainWindow::connectcommands()
{
    connect(m_new, &QAction::triggered, this, &MainWindow::newdesign);
    connect(m_open, &QAction::triggered, this, &MainWindow::opendesign);
    connect(m_recentfiles, &RecentFiles::chosen, this, &MainWindow::openrecent);
    connect(m_save, &QAction::triggered, this, &MainWindow::savedesign);
    connect(m_saveas, &QAction::triggered, this, &MainWindow::savedesignas);
    connect(m_print, &QAction::triggered, this, &MainWindow::printwindow);
    connect(m_quit, &QAction::triggered, this, &MainWindow::exitprogram);
    connect(m_about, &QAction::triggered, this, &MainWindow::showaboutwindow);
    connect(m_exportedge, &QPushButton::clicked, this, &MainWindow::exportedgegrain);
    connect(m_exportend, &QPushButton::clicked, this, &MainWindow::exportendgrain);

    connect(m_dragreorder, &DragReorder::draggedover, this, &MainWindow::dragover);
    connect(m_dragreorder, &DragReorder::dropped, this,
            [this](int k, QWidget* control, bool) { dragdropped(k, control); });
    connect(m_dragreorder, &DragReorder::cancelled, m_insertmarker, &QWidget::hide);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the program without a question, the About window
    // with it, unless unsaved changes are to be asked about.
    if (!leaveApproved() && askUnsaved(Leaving::Closing) == Unsaved::Cancelled) {
        event->ignore();
        return;
    }
    if (m_recovery)
        m_recovery->remove(); // a clean end leaves nothing to recover
    if (m_aboutwindow)
        m_aboutwindow->close();
    event->accept();
}

void MainWindow::scalechanged(int value)
{
    // Without tracking, a drag of the slider changes the value once, when
    // it is let go: one step.
    m_history->apply(QStringLiteral("Viewing Scale"), [value](Design& design) { design.viewscale = value; });
    showscalelabel(value);
    regeneratewindow();
}

void MainWindow::showscalelabel(int value)
{
    m_scalelabel->setText(totext(value / 10.0) + QLatin1Char('%'));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        runresizelayout();
    } else if (event->type() == QEvent::Wheel && watched != m_panel && qobject_cast<QComboBox*>(watched)) {
        // A species box takes the wheel only once the user has clicked into
        // it: scrolling down a long list must not change the layers it passes.
        if (!static_cast<QWidget*>(watched)->hasFocus()) {
            eventFilter(m_panel, event);
            return true;
        }
    } else if (watched == m_panel && event->type() == QEvent::MouseButtonPress) {
        // A click beside the controls, on a label or on a picture leaves the
        // box being typed in; the controls that act take the click themselves.
        m_panel->setFocus(Qt::MouseFocusReason);
    } else if (watched == m_panel && event->type() == QEvent::Wheel) {
        // The wheel over the panel's background, or over a control that does
        // not take it, scrolls the window.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? m_hscroll : m_vscroll;
        if (bar->maximum() <= 0)
            return QMainWindow::eventFilter(watched, event);
        // Over the rows the wheel moves by rows, as many a notch as the
        // desktop says, not by the bar's small change, which grows with the
        // panel (a notch would pass hundreds of rows of a long design).
        const QPoint at = m_panel->mapFromGlobal(wheel->globalPosition().toPoint());
        if (bar == m_vscroll && wheel->modifiers() == Qt::NoModifier && m_rowview->overrows(at)) {
            m_wheelrows -= delta.y() / 120.0 * QApplication::wheelScrollLines();
            const double rows = std::trunc(m_wheelrows);
            m_wheelrows -= rows;
            const double value = std::clamp(bar->value() + rows * rowpitch, 0.0, double(bar->maximum()));
            bar->setValue(int(value));
            return true;
        }
        return QCoreApplication::sendEvent(bar, event);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Layer rows

void MainWindow::addlayer()
{
    applystep(QStringLiteral("Add Layer"), appendlayer);
}

void MainWindow::removelastlayerrow()
{
    if (m_design.layers.isEmpty())
        return;
    applystep(QStringLiteral("Remove Last Layer"), removelastlayer);
}

void MainWindow::insertlayerbefore(int k)
{
    if (k < 1 || k > m_design.layerindex())
        return;
    applystep(QStringLiteral("Insert Layer %1").arg(k), [k](Design& design) { insertlayer(design, k); });
}

void MainWindow::deletelayerat(int k)
{
    if (k < 1 || k > m_design.layerindex())
        return;
    applystep(QStringLiteral("Delete Layer %1").arg(k), [k](Design& design) { deletelayer(design, k); });
}

void MainWindow::movelayerto(int k, int d)
{
    if (k < 1 || k > m_design.layerindex() || d < 0 || d > m_design.layerindex())
        return;
    applystep(QStringLiteral("Move Layer %1").arg(k), [k, d](Design& design) { movelayer(design, k, d); });
}

void MainWindow::layerschanged()
{
    showdesign();
    regeneratewindow();
}

// ---------------------------------------------------------------------------
// Dragging a row by its handle

int MainWindow::dropzone(const QWidget* control) const
{
    if (!control)
        return -1;
    if (control == m_insertdrop0)
        return 0;
    const LayerRow* row = m_rowview->built(m_rowview->rowof(control));
    return row && row->insertdrop == control ? row->number : -1;
}

bool MainWindow::hidesmarker(const QWidget* control) const
{
    const LayerRow* row = m_rowview->built(m_rowview->rowof(control));
    return row
        && (control == row->removebutton || control == row->insertbutton || control == row->layerobject
            || control == row->widthobject || control == row->comboobject);
}

void MainWindow::dragover(QWidget* control, bool overpanel)
{
    // Outside the panel and over the handles, headings and other fixed
    // controls the marker stays as the last reaction left it.
    if (!overpanel)
        return;
    if (const int d = dropzone(control); d >= 0) {
        m_insertmarker->move(m_insertmarker->x(), twips(1650 + rowpitch * d));
        m_insertmarker->raise();
        m_insertmarker->show();
    } else if (!control || hidesmarker(control)) {
        m_insertmarker->hide();
    }
}

void MainWindow::dragdropped(int k, QWidget* control)
{
    // A drag that ends anywhere leaves no marker behind.
    m_insertmarker->hide();
    if (const int d = dropzone(control); d >= 0)
        movelayerto(k, d);
}

double MainWindow::endgrainoffset() const
{
    return rowpitch * std::max(0, layerrowcount() - rowsabovesection);
}

void MainWindow::placeendgrainsection()
{
    const double offset = endgrainoffset();
    for (const SectionControl& control : m_endgrainsection)
        control.widget->move(control.widget->x(), twips(control.starttop + offset));
}

// ---------------------------------------------------------------------------
// Showing the design

void MainWindow::setdesign(const Design& design)
{
    m_design = design;
    showdesign();
}

void MainWindow::showdesign()
{
    m_rowview->show();

    showtext(m_thickness, m_design.thickness);
    showtext(m_length, m_design.length);
    showtext(m_kerf, m_design.kerf);
    showtext(m_ripthickness, m_design.ripthickness);
    for (auto [box, value] : {std::pair {m_flipcheck, m_design.flipcheck}, std::pair {m_bordercheck, m_design.bordercheck},
                              std::pair {m_showstrip, m_design.showstrip}}) {
        const QSignalBlocker blocker(box);
        box->setCheckState(checkstate(value));
    }
    {
        const QSignalBlocker blocker(m_scalescroll);
        m_scalescroll->setValue(m_design.viewscale);
    }
    showscalelabel(m_scalescroll->value());

    m_addlayercmd->setEnabled(m_design.addlayerenabled);
    m_removelayercmd->setEnabled(m_design.removelayerenabled());

    placeendgrainsection();
    // The panel holds every row, also while no completed run has sized it.
    const double rowsbottom = placement().contentBottom + 50;
    if (m_panelsize.height() < rowsbottom) {
        m_panelsize.setHeight(rowsbottom);
        m_panel->resize(twips(m_panelsize.width()), twips(m_panelsize.height()));
    }
    runresizelayout();
    documentChanged();
}

// ---------------------------------------------------------------------------
// Regeneration

BoardPlacement MainWindow::placement() const
{
    BoardPlacement placement; // the canvases and the export button never move
    placement.contentBottom = 9720 + 255 + endgrainoffset(); // the strips line's bottom, which moves with the rows
    return placement;
}

bool MainWindow::regeneratewindow()
{
    ++m_regenerationcount;
    clearfailure();
    // Drawn at the screen's device pixels, so the pictures show sharp; the
    // pictures draw what they show themselves.
    Result<Regeneration> result =
        guardedregenerate(m_design, placement(), devicePixelRatioF(), WholePictures::Left);
    documentChanged();
    if (!result) {
        m_lastfailure = result.failure();
        showfailure(m_lastfailure);
        Q_EMIT regenerationfailed();
        return false;
    }
    m_lastregeneration = std::move(result).value();
    applyregeneration(*m_lastregeneration);
    Q_EMIT regenerated();
    return true;
}

void MainWindow::applyregeneration(const Regeneration& run)
{
    // The pictures at their natural size from the top left, in the canvases' places.
    const auto evaluation = std::make_shared<const Evaluation>(run.evaluation);
    m_image1->setpicture(evaluation, run.pixelratio);
    m_image1->setGeometry(twipsrect(run.edgeGrainRect));
    m_picture1->setGeometry(twipsrect(run.edgeGrainRect));
    m_image2->setpicture(evaluation, run.pixelratio);
    m_image2->setGeometry(twipsrect(run.endGrainRect));
    m_picture2->setGeometry(twipsrect(run.endGrainRect));

    // A long figure gets a smaller font rather than be cut off by its box.
    const auto showcaption = [](QLabel* label, const QFont& font, const QString& text) {
        label->setFont(font);
        label->setText(text);
        fitcaption(label);
    };
    for (std::size_t k = 0; k < m_resultlabels.size(); ++k)
        showcaption(m_resultlabels[k], m_resultfonts[k], run.evaluation.texts[k]);
    for (std::size_t k = 0; k < m_materiallabels.size(); ++k) {
        const MaterialsLine& line = run.evaluation.materials[k];
        if (line.visible)
            showcaption(m_materiallabels[k], m_materialfonts[k], line.caption);
        m_materiallabels[k]->setVisible(line.visible);
    }
    m_label30->setVisible(run.noLayers);

    m_label61->move(m_label61->x(), twips(run.endGrainHeadingTop));
    m_exportend->move(m_exportend->x(), twips(run.endGrainExportTop));

    m_panelsize = run.panelSize;
    m_panel->resize(twips(m_panelsize.width()), twips(m_panelsize.height()));
    runresizelayout();
}

void MainWindow::redrawatscreenratio()
{
    // The same numbers drawn again: no design is read, so this is no
    // regeneration, and a failure on show stays as it is.
    if (!m_lastregeneration)
        return;
    Result<Regeneration> run =
        guardedregenerate(m_lastregeneration->evaluation, placement(), devicePixelRatioF(), WholePictures::Left);
    if (!run)
        return;
    m_lastregeneration = std::move(run).value();
    applyregeneration(*m_lastregeneration);
}

void MainWindow::showfailure(const Failure& failure)
{
    m_label31->show();
    m_label31->raise();
    m_label31->setToolTip(failure.cause);
    m_markedname = fieldControlName(failure.field);
    markfailedbox();
}

void MainWindow::markfailedbox()
{
    // The mark stays with the name: controls that have moved on to another
    // row leave it behind, and a row that comes into view takes it up.
    if (m_markedbox && m_markedbox->objectName() != m_markedname) {
        m_markedbox->setStyleSheet(QString());
        m_markedbox->setToolTip(QString());
        m_markedbox = nullptr;
    }
    if (m_markedname.isEmpty() || m_markedbox)
        return;
    QWidget* box = m_panel->findChild<QWidget*>(m_markedname);
    if (!box)
        return;
    QString tip = m_lastfailure.cause;
    if (const auto* edit = qobject_cast<QLineEdit*>(box))
        tip = m_conversion->failuretip(m_lastfailure.cause, edit->text());
    m_label31->setToolTip(tip);
    // A style sheet on a box whose font is inherited puts the application's
    // font in its place; a font of its own keeps the box as it was.
    box->setFont(box->font());
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->setFont(box->font());
    box->setStyleSheet(QStringLiteral("%1 { border: 2px solid red; }").arg(QLatin1String(box->metaObject()->className())));
    box->setToolTip(tip);
    m_markedbox = box;
}

void MainWindow::clearfailure()
{
    m_label31->hide();
    m_label31->setToolTip(QString());
    m_markedname.clear();
    markfailedbox();
}

// ---------------------------------------------------------------------------
// Scrolling

void MainWindow::runresizelayout()
{
    ResizeInput input;
    input.clientwidth = pixelstotwips(m_client->width());
    input.clientheight = pixelstotwips(m_client->height());
    input.panelwidth = m_panelsize.width();
    input.panelheight = m_panelsize.height();
    input.hscrollheight = pixelstotwips(m_hscroll->height());
    input.vscrollwidth = pixelstotwips(m_vscroll->width());
    input.vscrollheight = pixelstotwips(m_vscroll->height());
    m_resizelayout = resizelayout(input);
    const ResizeLayout& layout = m_resizelayout;

    m_hscroll->setGeometry(twips(layout.hscrollleft), twips(layout.hscrolltop), twips(layout.hscrollwidth),
                           m_hscroll->height());
    m_vscroll->setGeometry(twips(layout.vscrollleft), twips(layout.vscrolltop), m_vscroll->width(),
                           twips(layout.vscrollheight));

    // A Qt bar cannot range below its minimum; a bar out of sight just stays
    // at 0, which brings the panel back in that direction.
    m_hscroll->setRange(0, std::max(0, layout.hscrollmax));
    m_hscroll->setSingleStep(layout.hsmallchange);
    m_hscroll->setPageStep(layout.hlargechange);
    m_vscroll->setRange(0, std::max(0, layout.vscrollmax));
    m_vscroll->setSingleStep(layout.vsmallchange);
    m_vscroll->setPageStep(layout.vlargechange);

    m_hscroll->raise();
    m_vscroll->raise();
    placepanel();
}

void MainWindow::placepanel()
{
    m_panel->move(-twips(m_hscroll->value()), -twips(m_vscroll->value()));
    m_rowview->place();
}
