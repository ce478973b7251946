/*
 * Builds a fresh main window for every test row, drives it with clicks, keys, scroll values and
 * resizes, and checks the widgets against the document behind them. Each action is expected to
 * reach the design first and then, where it triggers a run, to raise the document's regeneration
 * count by one, so the counts expose both missing and doubled runs. The pictures, figures and
 * error marks on screen are compared with what that run produced. Positions are laid out in twips,
 * 15 to the pixel, and converted before they are compared with widget geometry. All tests but the
 * menu one call showAndWait first, because visibility and geometry only mean something once the
 * window is on screen.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "model/catalogue.h"
#include "render/boards.h"
#include "render/regenerate.h"
#include "support/memorylimit.h"
#include "support/presetprompter.h"
#include "ui/mainwindow.h"
#include "ui/widgets/fieldcontrols.h"
#include "uitesthelpers.h"

// The window's controls, fields and triggers, the regeneration on screen and
// the window scroll bars, driven as a user would.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
    // runs before its namesake and fills a table, and the test is then called once per row. The
    // two names must therefore stay in step.
    void startState();
    void menus_data();
    void menus();
    void controlsInPlace_data();
    void controlsInPlace();
    void enterIsSwallowedAndRegenerates_data();
    void enterIsSwallowedAndRegenerates();
    void typingWithoutEnterRedrawsNothing();
    void bigButtonOnEmptyDesign();
    void badLengthKeepsLastPictures();
    void longFiguresFitTheirBoxes();
    void failureMarksTheBoxToBlame_data();
    void failureMarksTheBoxToBlame();
    void aBoardBeyondTheMemoryShowsButDoesNotExport();
    void checkBoxesRegenerate_data();
    void checkBoxesRegenerate();
    void viewingScale_data();
    void viewingScale();
    void viewingScaleFollowsClicks();
    void scrollBarsFollowTheClientArea();
    void valueBeyondNewMaximumMovesToTheEnd();
    void panelFarBeyond16BitsScrollsToItsEnd();
    void wheelOverThePanelScrolls();
};

// Pins down the window before any input, so that the other tests can rely on these starting
// values: thickness 1.5, length 20, kerf 0.125, rip thickness 1.25, scale 30%, borders on, no
// layers and no run yet.
void TestMainWindow::startState()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);

    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Lamellator  v1.3  Untitled  "));
    // The client area is 822 x 700 pixels, or 12330 x 10500 twips. The scroll ranges further down
    // follow from this size, so a change here changes them too.
    QCOMPARE(window.centralWidget()->size(), QSize(822, 700));
    QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QStringLiteral("30%"));
    QVERIFY(!control(window, "removelayercmd")->isEnabled());
    QVERIFY(control(window, "addlayercmd")->isEnabled());
    QCOMPARE(window.newestRowTop(), 1300.0);
    QCOMPARE(window.document().regenerationCount(), 0);

    // No row element can be seen; only the zone above row 1 is there.
    const QRegularExpression rowName(QStringLiteral("^(arrow|layerobject|comboobject|widthobject|removebutton|"
                                                    "insertbutton|insertdrop)\\((\\d+)\\)$"));
    // The pattern is anchored at both ends because findChildren also accepts a partial match. The
    // loop body passes trivially when nothing matches, which is why the zone above row 1 is looked
    // up separately afterwards.
    for (const QWidget* widget : window.findChildren<QWidget*>(rowName))
        QCOMPARE(widget->objectName(), QStringLiteral("insertdrop(0)"));
    QVERIFY(control(window, "insertdrop(0)"));
    QVERIFY(!control(window, "insertmarker")->isVisible());

    QCOMPARE(control<QLineEdit>(window, "thickness")->text(), QStringLiteral("1.5"));
    QCOMPARE(control<QLineEdit>(window, "length")->text(), QStringLiteral("20"));
    QCOMPARE(control<QLineEdit>(window, "kerf")->text(), QStringLiteral("0.125"));
    QCOMPARE(control<QLineEdit>(window, "ripthickness")->text(), QStringLiteral("1.25"));
    QVERIFY(control<QCheckBox>(window, "bordercheck")->isChecked());
    QVERIFY(!control<QCheckBox>(window, "flipcheck")->isChecked());
    QVERIFY(!control<QCheckBox>(window, "showstrip")->isChecked());

    // isVisible is false for any child of a window that has not been shown, so these checks only
    // say something because showAndWait has already run.
    for (const char* hidden : {"Label30", "Label31", "Picture1", "Picture2"})
        QVERIFY2(!control(window, hidden)->isVisible(), hidden);
    // The materials list has one label per species, numbered upwards from Label21. With no layers
    // there is no species to list, so all of them stay hidden.
    for (int k = 0; k < speciesCount; ++k)
        QVERIFY(!control(window, QStringLiteral("Label%1").arg(21 + k))->isVisible());
    QVERIFY(shownPicture(window, "Image1").isNull());
    QVERIFY(shownPicture(window, "Image2").isNull());

    // Neither window bar is in sight at the start size.
    QCOMPARE(control(window, "HScroll1")->geometry(), QRect(0, 700, 822, 17));
    // The bars are parked just outside the 822 x 700 client area, the horizontal one below its
    // bottom edge and the vertical one past its right edge. They are out of sight by position, so
    // the geometry is what has to be checked.
    QCOMPARE(control(window, "vscroll1")->geometry(), QRect(822, 0, 17, 700));
    // The range is the panel's size less the client area's, in twips: 11775 - 12330 = -555 across
    // and 10335 - 10500 = -165 down. A negative figure means the panel fits with room to spare.
    QCOMPARE(window.currentResizeLayout().hScrollMax, -555);
    QCOMPARE(window.currentResizeLayout().vScrollMax, -165);
    // The steps come from the size of the range without its sign, with whole-number division: 555
    // / 16 + 1 = 35 and 555 / 4 + 1 = 139 across, 165 / 16 + 1 = 11 and 165 / 4 + 1 = 42 down.
    QCOMPARE(control<QScrollBar>(window, "HScroll1")->singleStep(), 35);
    QCOMPARE(control<QScrollBar>(window, "HScroll1")->pageStep(), 139);
    QCOMPARE(control<QScrollBar>(window, "vscroll1")->singleStep(), 11);
    QCOMPARE(control<QScrollBar>(window, "vscroll1")->pageStep(), 42);
    // The layout keeps the negative range of -555, but the widget's maximum stops at 0, so the
    // panel cannot be scrolled away from its home position.
    QCOMPARE(control<QScrollBar>(window, "HScroll1")->maximum(), 0);
    QCOMPARE(control(window, "Picture3")->pos(), QPoint(0, 0));
}

// One row per command, with the action's object name, its caption including the mnemonic, and its
// shortcuts. An empty last column asserts that the command has no shortcut at all.
void TestMainWindow::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys"); // every shortcut, shown in the menu
    QTest::newRow("new") << "new"
                         << "&New..."
                         << "Ctrl+N";
    QTest::newRow("newfromtemplate") << "newfromtemplate"
                                     << "New from Te&mplate..."
                                     << "";
    QTest::newRow("open") << "open"
                          << "&Open..."
                          << "Ctrl+O";
    QTest::newRow("openrecent") << "openrecent"
                                << "Open &Recent"
                                << "";
    QTest::newRow("save") << "save"
                          << "&Save"
                          << "Ctrl+S";
    QTest::newRow("saveas") << "saveas"
                            << "Save &As..."
                            << "Ctrl+Shift+S";
    QTest::newRow("print") << "print"
                           << "&Print..."
                           << "Ctrl+P";
    QTest::newRow("printdrawing") << "printdrawing"
                                  << "Print &Full-Size Drawing..."
                                  << "";
    QTest::newRow("printshopsheet") << "printshopsheet"
                                    << "Print S&hop Sheet..."
                                    << "";
    QTest::newRow("exportshopsheet") << "exportshopsheet"
                                     << "Expor&t Shop Sheet as PDF..."
                                     << "";
    QTest::newRow("quit") << "quit"
                          << "&Exit"
                          << "Ctrl+Q";
    QTest::newRow("undo") << "undo"
                          << "&Undo"
                          << "Ctrl+Z, Alt+Backspace";
    // The order within the list counts, as the shortcuts are joined in the order the action holds
    // them. Qt shows the first one beside the menu entry, so Ctrl+Y has to lead.
    QTest::newRow("redo") << "redo"
                          << "&Redo"
                          << "Ctrl+Y, Alt+Shift+Backspace, Ctrl+Shift+Z";
    QTest::newRow("undolimit") << "undolimit"
                               << "Undo &Limit..."
                               << "";
    QTest::newRow("classiclayout") << "classiclayout"
                                   << "&Classic"
                                   << "";
    QTest::newRow("modernlayout") << "modernlayout"
                                  << "&Modern"
                                  << "";
    QTest::newRow("repeatlayers") << "repeatlayers"
                                  << "&Repeat Layers..."
                                  << "";
    QTest::newRow("mirrorlayers") << "mirrorlayers"
                                  << "&Mirror Layers"
                                  << "";
    QTest::newRow("reverselayers") << "reverselayers"
                                   << "Re&verse Layers"
                                   << "";
    QTest::newRow("setallwidths") << "setallwidths"
                                  << "Set All &Widths..."
                                  << "";
    QTest::newRow("woodlook") << "woodlook"
                              << "&Wood Look"
                              << "";
    QTest::newRow("oiledfinish") << "oiledfinish"
                                 << "&Oiled Finish"
                                 << "";
    QTest::newRow("view3d") << "view3d"
                            << "&3D View"
                            << "";
    QTest::newRow("fitboards") << "fitboards"
                               << "Fit Boards to &Window"
                               << "";
    QTest::newRow("cutlist") << "cutlist"
                             << "&Cut List..."
                             << "";
    QTest::newRow("shopsettings") << "shopsettings"
                                  << "&Shop Settings..."
                                  << "";
    QTest::newRow("convertmeasurements") << "convertmeasurements"
                                         << "Con&vert Fractions and Millimetres"
                                         << "";
    QTest::newRow("striplayout") << "striplayout"
                                 << "&Strip Layout..."
                                 << "";
    QTest::newRow("secondglueup") << "secondglueup"
                                  << "Second &Glue-Up..."
                                  << "";
    QTest::newRow("finalboard") << "finalboard"
                                << "&Final Board"
                                << "";
    QTest::newRow("newmetric") << "newmetric"
                               << "New Metric &Design"
                               << "";
    QTest::newRow("units") << "units"
                           << "&Units..."
                           << "";
    QTest::newRow("about") << "about"
                           << "&About"
                           << "F1";
}

// Checks one action per row and then the structure of the whole menu bar. The second part does not
// depend on the row, so a misplaced menu makes every row fail.
void TestMainWindow::menus()
{
    QFETCH(QString, name);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    const auto* action = window.findChild<QAction*>(name);
    QVERIFY(action);
    QTEST(action->text(), "caption");
    QStringList keys;
    // PortableText gives the same spelling on every platform and in every language, such as
    // Ctrl+N, where the native form could differ from the table.
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::PortableText);
    QTEST(keys.join(QStringLiteral(", ")), "keys");

    const auto* file = window.findChild<QMenu*>(QStringLiteral("file"));
    const auto* edit = window.findChild<QMenu*>(QStringLiteral("edit"));
    // The menus are checked before use because findChild returns null for an unknown name, and
    // reading a title through it would crash the test program instead of failing one row.
    QVERIFY(file && edit);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(edit->title(), QStringLiteral("&Edit"));
    const auto* layers = window.findChild<QMenu*>(QStringLiteral("layers"));
    const auto* board = window.findChild<QMenu*>(QStringLiteral("board"));
    const auto* view = window.findChild<QMenu*>(QStringLiteral("view"));
    const auto* tools = window.findChild<QMenu*>(QStringLiteral("tools"));
    QVERIFY(layers && board && view && tools);
    QCOMPARE(layers->title(), QStringLiteral("&Layers"));
    QCOMPARE(board->title(), QStringLiteral("&Board"));
    QCOMPARE(view->title(), QStringLiteral("&View"));
    QCOMPARE(tools->title(), QStringLiteral("&Tools"));
    // About is a command on the bar itself, after the File, Edit, Layers,
    // View, Board and Tools menus.
    const QList<QAction*> bar = window.menuBar()->actions();
    // Six menus and the About command make seven entries. The positions below are compared one by
    // one, so a new menu needs both this count and the later indexes changed.
    QCOMPARE(bar.size(), 7);
    QCOMPARE(bar[0], file->menuAction());
    QCOMPARE(bar[1], edit->menuAction());
    QCOMPARE(bar[2], layers->menuAction());
    QCOMPARE(bar[3], view->menuAction());
    QCOMPARE(bar[4], board->menuAction());
    QCOMPARE(bar[5], tools->menuAction());
    QCOMPARE(bar[6]->objectName(), QStringLiteral("about"));
    // Lists a menu's entries by object name, in menu order. A separator has no object name and
    // comes out as an empty string, which is how the expected lists below mark its place.
    const auto names = [](const QMenu* menu) {
        QStringList items;
        for (const QAction* item : menu->actions())
            items << item->objectName();
        return items;
    };
    QCOMPARE(names(file), QStringList({"new", "newmetric", "newfromtemplate", "open", "openrecent", "save", "saveas",
                                       "print", "printdrawing", "printshopsheet", "exportshopsheet", "quit"}));
    QCOMPARE(names(edit), QStringList({"undo", "redo", "", "undolimit"})); // a separator before the limit
    QCOMPARE(names(layers), QStringList({"repeatlayers", "mirrorlayers", "reverselayers", "setallwidths"}));
    QCOMPARE(names(view), QStringList({"layout", "", "woodlook", "oiledfinish", "fitboards"}));
    QCOMPARE(names(board), QStringList({"striplayout", "secondglueup", "finalboard", "view3d", "", "units"}));
    QCOMPARE(names(tools),
             QStringList({"cutlist", "shopsettings", "lumber", "convertmeasurements", "", "species", "library"}));
}

// The table of fixed controls: object name, widget class, caption, and left, top, width and height
// in twips. A control inside a frame is placed relative to that frame, so Label12 at 120, 360 is
// measured from the corner of Frame3(0).
void TestMainWindow::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place"); // twips

    // The name serves both as the row's tag in the test output and as the key for finding the
    // control. The QRect is only a carrier for four twip figures here and is converted to pixels
    // in the test.
    const auto row = [](const char* name, const char* kind, const char* caption, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(caption)
                            << QRect(l, t, w, h);
    };
    row("Label1", "QLabel", "Thickness:", 120, 285, 975, 255);
    row("thickness", "QLineEdit", "1.5", 1080, 240, 975, 285);
    row("Label2", "QLabel", "Length:", 240, 645, 735, 255);
    row("length", "QLineEdit", "20", 1080, 600, 975, 285);
    row("label11", "QLabel", "Blade Kerf:", 120, 1005, 975, 255);
    row("kerf", "QLineEdit", "0.125", 1080, 960, 975, 285);
    row("addlayercmd", "QPushButton", "Add Additional Layer", 2280, 480, 1215, 495);
    row("removelayercmd", "QPushButton", "Remove Last Layer", 3600, 480, 1335, 495);
    row("generatecmd2", "QPushButton", "LET'S MAKE A CUTTIIING BOAAARD!!", 5160, 120, 2775, 855);
    row("Label3", "QLabel", "Layer #", 120, 1365, 615, 255);
    row("Label4", "QLabel", "Wood Type", 840, 1365, 855, 255);
    row("Label5", "QLabel", "Width", 1920, 1365, 615, 255);
    row("insertdrop(0)", "QWidget", "", 0, 1440, 3135, 300);
    row("Frame3(0)", "QGroupBox", "Final Dimensions", 3240, 1440, 1815, 1455);
    row("Label12", "QLabel", "Length = ", 120, 360, 1335, 255);
    row("Label13", "QLabel", "Width = ", 120, 720, 1335, 255);
    row("Label14", "QLabel", "Thickness = ", 120, 1080, 1335, 255);
    row("Frame1", "QGroupBox", "Materials List (Widths)", 3240, 3120, 1815, 3615);
    // Only the ends of the materials list are given. Label21 at 360 and Label29 at 3240 are eight
    // steps of 360 twips apart. Their captions are empty because no species has been listed yet.
    row("Label21", "QLabel", "", 120, 360, 1575, 255);
    row("Label29", "QLabel", "", 120, 3240, 1575, 255);
    row("Frame3(1)", "QGroupBox", "Final Dimensions", 3240, 7440, 1695, 1695);
    row("Label15", "QLabel", "Length =", 120, 360, 1455, 255);
    row("Label16", "QLabel", "Width = ", 120, 840, 1455, 255);
    row("Label17", "QLabel", "Thickness =", 120, 1320, 1455, 255);
    row("Label7", "QLabel", "Viewing Scale:", 8640, 120, 1095, 255);
    row("scalescroll", "QScrollBar", "", 8160, 360, 2415, 255);
    row("scalelabel", "QLabel", "30%", 10680, 360, 615, 255);
    row("bordercheck", "QCheckBox", "Enable black borders?", 8640, 840, 2055, 255);
    // A top of 1150 twips is 76.67 pixels, not a whole number like most of the table, so this row
    // also depends on how the twip conversion settles fractions.
    row("Label6(0)", "QLabel", "Edge-Grain Cutting Board", 5040, 1150, 4455, 495);
    row("exportedge", "QPushButton", "Export As .jpg", 9960, 1200, 1455, 375);
    row("Image1", "BoardImage", "", 8760, 4080, 2175, 1335);
    row("Label30", "QLabel", "Add layers first before I can make your cutting board  :)", 7200, 3120, 3855, 855);
    row("Label31", "QLabel", "Please put a number in the box(es)", 7680, 4800, 3015, 735);
    row("Label6(1)", "QLabel", "End-Grain Cutting Board", 5040, 5520, 4335, 495);
    row("exportend", "QPushButton", "Export As .jpg", 9960, 5520, 1455, 375);
    row("Image2", "BoardImage", "", 8880, 6000, 2055, 1095);
    row("Label9", "QLabel", "End-Grain CB Properties", 120, 6960, 3855, 375);
    row("Label8", "QLabel", "Ripping Thickness:", 120, 7440, 1455, 255);
    row("ripthickness", "QLineEdit", "1.25", 1560, 7560, 855, 285);
    row("Label10", "QLabel", "(Fence Setting)", 240, 7680, 1335, 255);
    row("flipcheck", "QCheckBox", "Flip Every Other Strip?", 600, 8040, 2055, 375);
    row("Label20", "QLabel", "Width of Leftover Strip =", 120, 8640, 2655, 255);
    row("showstrip", "QCheckBox", "Show Leftover Strip?", 600, 9000, 1935, 255);
    row("Label19", "QLabel", "Amount wasted from blade =", 120, 9360, 3135, 255);
    row("Label18", "QLabel", "# of strips able to be cut = ", 240, 9720, 2775, 255);
}

// Compares class, place, parent and caption for one control of a window in its starting state.
// Nothing may be clicked before the comparison, since a run moves some of these controls.
void TestMainWindow::controlsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, place);

    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QWidget* widget = control(window, name);
    QVERIFY(widget);
    // inherits accepts the named class or one derived from it, so a control may be a specialised
    // subclass. On failure the message shows the class that was really found.
    QVERIFY2(widget->inherits(kind.toLatin1().constData()), widget->metaObject()->className());
    // The expected place goes through the twips conversion. For the thickness box, 1080, 240, 975,
    // 285 twips become 72, 16, 65, 19 pixels.
    QCOMPARE(widget->geometry(), twipsRect(place.x(), place.y(), place.width(), place.height()));

    // Everything sits in the content panel, frames' labels in their frames.
    QWidget* panel = control(window, "Picture3");
    // The control is either a child of the panel or one level deeper, in a frame on it. Such a
    // parent makes it move along when the panel is scrolled.
    QVERIFY(widget->parentWidget() == panel || widget->parentWidget()->parentWidget() == panel);

    // Kinds without a caption, such as the scroll bar and the images, match none of the branches
    // and leave this string null. Qt treats a null and an empty string as equal, so their rows
    // carry an empty caption.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        shown = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        shown = frame->title();
    QCOMPARE(shown, caption);
}

// Covers the four figure boxes. One row uses Key_Enter, the keypad's key, which Qt reports
// separately from Key_Return, so handling only one of the two would be noticed.
void TestMainWindow::enterIsSwallowedAndRegenerates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("thickness") << "thickness" << int(Qt::Key_Return);
    QTest::newRow("length") << "length" << int(Qt::Key_Return);
    QTest::newRow("kerf, keypad Enter") << "kerf" << int(Qt::Key_Enter);
    QTest::newRow("ripthickness") << "ripthickness" << int(Qt::Key_Return);
}

// Presses Enter in an untouched box. The text has to stay as it was and exactly one run has to
// follow, which would fail if the key were handled twice, once by the box and once by the window.
void TestMainWindow::enterIsSwallowedAndRegenerates()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    auto* edit = control<QLineEdit>(window, name);
    const QString before = edit->text();

    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(edit->text(), before);
    QCOMPARE(window.document().regenerationCount(), 1);
    // No layer has been added, so this also shows that a run on an empty design still yields an
    // edge-grain picture.
    QVERIFY(!shownPicture(window, "Image1").isNull());
}

// Separates the two effects of editing a box: each keystroke updates the design, but the pictures
// and figures wait for Enter.
void TestMainWindow::typingWithoutEnterRedrawsNothing()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    // A QImage shares its pixels and copies them on write, so this keeps the picture of the first
    // run even after the window has drawn a new one.
    const QImage edge = shownPicture(window, "Image1");
    const QString label12 = control<QLabel>(window, "Label12")->text();

    auto* length = control<QLineEdit>(window, "length");
    length->selectAll();
    QTest::keyClicks(length, "30");
    QCOMPARE(window.document().design().length, QStringLiteral("30")); // the design has it at once
    // The single run counted here is the one from adding the layer. Typing two digits has added
    // none.
    QCOMPARE(window.document().regenerationCount(), 1);
    QCOMPARE(shownPicture(window, "Image1"), edge);
    QCOMPARE(control<QLabel>(window, "Label12")->text(), label12);

    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(control<QLabel>(window, "Label12")->text(), QStringLiteral("Length = 30"));
    // Only the length has changed, from 20 to 30, so the wider picture shows that Enter made the
    // run use the typed value.
    QVERIFY(shownPicture(window, "Image1").width() > edge.width());
}

// A run without layers is not a failure: it counts as a run, leaves a result, sets the width to 0
// and shows the hint to add layers, while the message about bad numbers stays hidden.
void TestMainWindow::bigButtonOnEmptyDesign()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTest::mouseClick(control(window, "generatecmd2"), Qt::LeftButton);
    QCOMPARE(window.document().regenerationCount(), 1);
    QVERIFY(control(window, "Label30")->isVisible());
    QVERIFY(!control(window, "Label31")->isVisible());
    QVERIFY(control<QLabel>(window, "Label13")->text().endsWith(QStringLiteral("= 0")));
    QVERIFY(!shownPicture(window, "Image2").isNull());
    // The result is optional, so it has to be checked before the lines below read the end-grain
    // positions from it.
    QVERIFY(window.document().lastRegeneration().has_value());
    // The end-grain image stands in the end-grain canvas's place and size.
    QCOMPARE(control(window, "Image2")->geometry(), twipsRect(window.document().lastRegeneration()->endGrainRect));
    // The end-grain title and its export button stand where the run put them.
    QCOMPARE(control(window, "Label6(1)")->y(), twips(window.document().lastRegeneration()->endGrainHeadingTop));
    QCOMPARE(control(window, "exportend")->y(), twips(window.document().lastRegeneration()->endGrainExportTop));
    // The button starts at 5520 twips, or 368 pixels. Lying above that proves that the run really
    // moved it, since the comparison before would also pass if the result merely repeated the
    // starting place.
    QVERIFY(control(window, "exportend")->y() < twips(5520));
}

// Checks that a line too long for its box is fitted by its font, and that a later short figure is
// not left with a shrunken one.
void TestMainWindow::longFiguresFitTheirBoxes()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    Design design;
    design.length = QStringLiteral("1234.5625");
    design.layers = {Layer {QStringLiteral("Yellowheart"), QStringLiteral("61.875")},
                     Layer {QStringLiteral("Yellowheart"), QStringLiteral("61.875")}};
    design.viewScale = 0; // the figures, not the pictures, are the point here
    window.document().setDesign(design);
    // Setting the design and running it are separate calls here, and the labels are read only
    // after the run.
    window.document().regenerate();

    auto* line = control<QLabel>(window, "Label26");
    QCOMPARE(line->text(), QStringLiteral("Yellowheart = 123.875"));
    // Measures the text in the label's own current font, so a reduced font counts as fitting,
    // whereas a cut-off or overflowing line does not.
    const auto fitsBox = [](const QLabel* label) {
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width();
    };
    QVERIFY(fitsBox(line));
    QVERIFY(fitsBox(control<QLabel>(window, "Label12")));

    // A short figure afterwards is shown at the line's own size again.
    const int shrunk = line->font().pixelSize();
    // The reduced size has been read beforehand because a later run may give the labels another
    // font. The default design with one added layer then gives a short figure to compare with it.
    window.document().setDesign(Design {});
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    auto* purpleheart = control<QLabel>(window, "Label21");
    QCOMPARE(purpleheart->text(), QStringLiteral("Purpleheart = 1"));
    QVERIFY(purpleheart->font().pixelSize() >= shrunk);
    QCOMPARE(control<QLabel>(window, "Label12")->font(), control<QLabel>(window, "Label13")->font());
}

// A failed run must leave the last good result on screen untouched: pictures, figures and panel
// size. Only the message and the mark on the box are new, and the next good run has to take both
// away.
void TestMainWindow::badLengthKeepsLastPictures()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    const QImage edge = shownPicture(window, "Image1");
    const QImage end = shownPicture(window, "Image2");
    QStringList texts;
    // Labels 12 to 21 take in the dimensions of both boards, the leftover and waste figures and
    // the first line of the materials list. The same range is read again after the failure and
    // compared as a whole.
    for (int k = 12; k <= 21; ++k)
        texts << control<QLabel>(window, QStringLiteral("Label%1").arg(k))->text();
    const QSize panel = control(window, "Picture3")->size();

    auto* length = control<QLineEdit>(window, "length");
    length->selectAll();
    QTest::keyClicks(length, "twenty");
    QTest::keyClick(length, Qt::Key_Return);

    QVERIFY(control(window, "Label31")->isVisible());
    QCOMPARE(shownPicture(window, "Image1"), edge);
    QCOMPARE(shownPicture(window, "Image2"), end);
    QStringList after;
    for (int k = 12; k <= 21; ++k)
        after << control<QLabel>(window, QStringLiteral("Label%1").arg(k))->text();
    QCOMPARE(after, texts);
    QVERIFY(control(window, "Label21")->isVisible());
    QCOMPARE(control(window, "Picture3")->size(), panel);
    // The mark has two parts, a red style on the box and a tooltip. Both are checked here and both
    // have to be gone after the valid entry below.
    QVERIFY(length->styleSheet().contains(QStringLiteral("red")));
    QVERIFY(!length->toolTip().isEmpty());

    length->selectAll();
    QTest::keyClicks(length, "10");
    QTest::keyClick(length, Qt::Key_Return);
    QVERIFY(!control(window, "Label31")->isVisible());
    QVERIFY(length->styleSheet().isEmpty());
    QVERIFY(length->toolTip().isEmpty());
    QCOMPARE(length->font(), window.font()); // the mark leaves the box's face as it was
    QCOMPARE(control<QLabel>(window, "Label12")->text(), QStringLiteral("Length = 10"));
    // The length went from 20 to 10, so a narrower picture shows that the window has recovered and
    // draws new results again.
    QVERIFY(shownPicture(window, "Image1").width() < edge.width());
}

// Each row puts one bad text into one box: words, nothing, a lone sign, two points, or a number
// that can be read but not used.
void TestMainWindow::failureMarksTheBoxToBlame_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("length a word") << "length"
                                   << "abc";
    QTest::newRow("kerf empty") << "kerf"
                                << "";
    QTest::newRow("thickness a sign") << "thickness"
                                      << "-";
    QTest::newRow("ripthickness two points") << "ripthickness"
                                             << "1.2.5";
    // The text is a valid number, but together with the starting rip thickness it leaves no
    // advance from cut to cut: 1.25 + (-1.25) = 0. The failure therefore comes from the
    // calculation and not from reading the box.
    QTest::newRow("pitch of zero") << "kerf"
                                   << "-1.25";
    // 1e9 is read as a number as well, so this row reaches the size limit and not the number
    // check.
    QTest::newRow("board too large to draw") << "length"
                                             << "1e9";
}

// Makes a run fail through the window, then asks regenerate directly for the same design's failure
// and expects the window to show precisely that cause at that box.
void TestMainWindow::failureMarksTheBoxToBlame()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);

    auto* edit = control<QLineEdit>(window, field);
    edit->selectAll();
    // The old text is deleted with a key of its own because typing an empty string sends no keys.
    // Without this step the row with the empty kerf would keep 0.125 and the run would succeed.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);

    // What the run itself says went wrong, and where.
    const Result<Regeneration> expected = regenerate(window.document().design());
    QVERIFY(!expected.ok());
    const Failure& failure = expected.failure();
    QVERIFY(!failure.cause.isEmpty());

    auto* label31 = control<QLabel>(window, "Label31");
    QVERIFY(label31->isVisible());
    QCOMPARE(label31->toolTip(), failure.cause);
    // A failure need not belong to a single box. Without a field only the message label carries
    // the cause, and there is no box to look up.
    if (!failure.field.isNone()) {
        QWidget* box = control(window, fieldControlName(failure.field));
        QVERIFY(box);
        QVERIFY(box->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(box->toolTip(), failure.cause);
    }

    // The next run clears the mark, even when it fails for another reason.
    edit->selectAll();
    // The figure 1 is usable in each of the four boxes. For the kerf it gives an advance of 1.25 +
    // 1 = 2.25 in place of 0.
    QTest::keyClicks(edit, QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!label31->isVisible());
    QVERIFY(label31->toolTip().isEmpty());
    // Every widget is searched, not just the edited box, so that a mark left on some other control
    // is found too. The object name in the message tells which one.
    for (QWidget* widget : window.findChildren<QWidget*>())
        QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(widget->objectName()));
}

// Drawing on screen and exporting need very different amounts of memory. With little left the
// board must still show, while the export must end in a message and leave the design as it was.
void TestMainWindow::aBoardBeyondTheMemoryShowsButDoesNotExport()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    // Within the limits of a drawable board (some 2 GB of pictures), beyond
    // the memory left.
    Design large = window.document().design();
    large.length = QStringLiteral("900");
    // At scale 1000 an inch takes 1000 twips, so the edge-grain picture is about 900 * 1000 / 15 =
    // 60000 by 30 * 1000 / 15 = 2000 pixels. At 4 bytes a pixel that is some 480 MB, well over the
    // 300 MiB set below.
    large.viewScale = 1000;
    large.layers = QList<Layer>(30, Layer {QStringLiteral("Maple"), QStringLiteral("1")});
    window.document().setDesign(large);

    bool drawn = false;
    QImage corner;
    {
        // The limit is confined to this block. Its results are kept in drawn and corner and are
        // checked afterwards, so that the comparisons do not have to work in the restricted
        // memory.
        MemoryLimit limited(300 * 1024 * 1024);
        if (!limited.active())
            QSKIP("needs an address-space limit, and no AddressSanitizer");
        // The window draws only what it shows, so the board shows...
        drawn = window.document().regenerate();
        auto* image1 = control<BoardImage>(window, "Image1");
        // Grabbing 50 x 40 pixels makes the widget paint just that corner, which takes about 8 KB.
        // The conversion to RGB32 gives it a fixed pixel format for the comparison below.
        corner = image1->grab(QRect(0, 0, 50, 40)).toImage().convertToFormat(QImage::Format_RGB32);
        // ...but the whole picture an export needs is more than is left.
        prompter.answer(Prompter::Answer::Ok);
        // The answer has to be set before this click, because the export and its message run
        // inside the click and the prompter is asked before mouseClick returns.
        QTest::mouseClick(control(window, "exportedge"), Qt::LeftButton);
    }
    QVERIFY(drawn);
    QVERIFY(!control(window, "Label31")->isVisible());
    // The expected corner is drawn from the evaluation of the last run, so the widget's partial
    // painting is held against the drawing code itself for the same region.
    QCOMPARE(corner, drawEdgeGrainRegion(window.document().lastRegeneration()->evaluation, QRect(0, 0, 50, 40)));
    PRESETPROMPTER_VERIFY(prompter);
    QVERIFY(prompter.lastCall().text.contains(
        QStringLiteral("There is not enough memory to draw the board at this scale.")));
    QCOMPARE(window.document().design(), large);
}

void TestMainWindow::checkBoxesRegenerate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("startChecked");
    QTest::newRow("flipcheck") << "flipcheck" << false;
    QTest::newRow("bordercheck") << "bordercheck" << true;
    QTest::newRow("showstrip") << "showstrip" << false;
}

// Clicks a box twice. Each click has to flip the box, write the new state to the design and cause
// one run, and the second click has to restore the starting state.
void TestMainWindow::checkBoxesRegenerate()
{
    QFETCH(QString, name);
    QFETCH(bool, startChecked);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    auto* box = control<QCheckBox>(window, name);
    // Reads the design anew on each call, so the value after the second click is not a leftover
    // from the first. The last branch stands for showstrip, the only other name in the table.
    const auto value = [&] {
        const Design& design = window.document().design();
        return name == QLatin1String("flipcheck")     ? design.flipEveryOtherStrip
               : name == QLatin1String("bordercheck") ? design.blackBorders
                                                      : design.showLeftoverStrip;
    };

    // The click lands 6 pixels from the left, on the check mark's square. A QCheckBox ignores
    // clicks beyond its caption, and the middle of a wide box might lie there.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(box->isChecked(), !startChecked);
    QCOMPARE(value(), startChecked ? 0 : 1);
    QCOMPARE(window.document().regenerationCount(), 1);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(box->isChecked(), startChecked);
    QCOMPARE(value(), startChecked ? 1 : 0);
    QCOMPARE(window.document().regenerationCount(), 2);
}

// The bar counts in tenths of a percent, so 333 reads 33.3%. The other two rows are the ends of
// the range, where the label has no decimal.
void TestMainWindow::viewingScale_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("333") << 333 << "33.3%";
    QTest::newRow("0") << 0 << "0%";
    QTest::newRow("1000") << 1000 << "100%";
}

void TestMainWindow::viewingScale()
{
    QFETCH(int, value);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);

    // A thumb released at the value: the bar reports its new value once.
    auto* scale = control<QScrollBar>(window, "scalescroll");
    // Every row differs from the starting value of 300, which matters because a scroll bar reports
    // nothing when it is set to the value it already has.
    scale->setValue(value);
    QTEST(control<QLabel>(window, "scalelabel")->text(), "label");
    QCOMPARE(window.document().design().viewScale, value);
    // The first run came from adding the layer, the second from the scale. A third would mean that
    // the change had been handled twice.
    QCOMPARE(window.document().regenerationCount(), 2);
    // One layer one inch wide, drawn at the scale, inside a 2-pixel frame.
    QCOMPARE(window.document().lastRegeneration()->edgeGrainRect.height(), value + 67.5);
}

void TestMainWindow::viewingScaleFollowsClicks()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    auto* scale = control<QScrollBar>(window, "scalescroll");
    // With tracking off, dragging the thumb reports its value only on release, so a drag costs one
    // run and not one for every step on the way.
    QVERIFY(!scale->hasTracking());
    QCOMPARE(scale->minimum(), 0);
    QCOMPARE(scale->maximum(), 1000);

    // A click on the bar to the right of the thumb: one large step.
    QTest::mouseClick(scale, Qt::LeftButton, {}, QPoint(scale->width() - 30, scale->height() / 2));
    // The thumb starts at 300 and a large step is 100, so one click beside it gives 400.
    QCOMPARE(scale->value(), 400);
    QCOMPARE(control<QLabel>(window, "scalelabel")->text(), QStringLiteral("40%"));
    QCOMPARE(window.document().regenerationCount(), 1);
    QCOMPARE(window.document().design().viewScale, 400);
}

// Shrinks the window below the panel's size and checks that both bars come into view, with ranges
// and steps that fit the new client area.
void TestMainWindow::scrollBarsFollowTheClientArea()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // 8000 x 6000 twips would not be whole pixels; 540 x 400 pixels is 8100 x 6000.
    const int menu = window.height() - window.centralWidget()->height();
    // resize sets the height of the whole window, menu bar included, so the height outside the
    // central widget is added to get a client area of exactly 400. The new size may arrive later,
    // hence the waiting comparison that follows.
    window.resize(540, 400 + menu);
    QTRY_COMPARE(window.centralWidget()->size(), QSize(540, 400));

    auto* h = control<QScrollBar>(window, "HScroll1");
    auto* v = control<QScrollBar>(window, "vscroll1");
    // Each bar gives up the 17 pixels of the corner where they meet: the horizontal one lies at
    // 400 - 17 = 383, and the vertical one starts at 540 - 17 = 523 and is 383 high.
    QCOMPARE(h->geometry(), QRect(0, 383, 540, 17));
    QCOMPARE(v->geometry(), QRect(523, 0, 17, 383));
    // The view is the client area less the other bar's 17 pixels, or 255 twips: 8100 - 255 = 7845
    // across and 6000 - 255 = 5745 down. That leaves 3930 and 4590 twips of the panel to scroll.
    QCOMPARE(h->maximum(), 11775 - 7845);
    QCOMPARE(v->maximum(), 10335 - 5745);
    QCOMPARE(h->singleStep(), (11775 - 7845) / 16 + 1);
    QCOMPARE(v->pageStep(), (10335 - 5745) / 4 + 1);
    QVERIFY(h->isVisible() && v->isVisible());

    // A bar's value is the panel's offset, in twips.
    h->setValue(500);
    // 500 twips is 33.33 pixels, so the offset has to be brought to whole pixels. The minus sign
    // stands outside the conversion because the panel moves left as the value grows.
    QCOMPARE(control(window, "Picture3")->x(), -twips(500));
    v->setValue(v->maximum());
    // The full 4590 twips move the panel up by 306 pixels. It is 10335 / 15 = 689 high, so its
    // bottom lands at 383, the top of the horizontal bar.
    QCOMPARE(control(window, "Picture3")->y(), -twips(v->maximum()));
    // At full scroll the panel's bottom meets the horizontal bar.
    QVERIFY(std::abs(control(window, "Picture3")->geometry().bottom() + 1 - h->y()) <= 1);
}

// Enlarging the window shortens the range under a bar that stands at its end. The value has to
// follow the new maximum and the panel has to move with it, or an empty strip would show below the
// panel.
void TestMainWindow::valueBeyondNewMaximumMovesToTheEnd()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    const int menu = window.height() - window.centralWidget()->height();
    window.resize(540, 400 + menu);
    QTRY_COMPARE(window.centralWidget()->size(), QSize(540, 400));
    auto* v = control<QScrollBar>(window, "vscroll1");
    v->setValue(v->maximum());

    window.resize(540, 600 + menu);
    QTRY_COMPARE(window.centralWidget()->size(), QSize(540, 600));
    // The client area is now 600 * 15 = 9000 twips high, less 255 for the horizontal bar. The
    // maximum falls from 4590 to 10335 - 8745 = 1590, so the old value no longer fits.
    QCOMPARE(v->maximum(), 10335 - (9000 - 255));
    QCOMPARE(v->value(), v->maximum());
    QCOMPARE(control(window, "Picture3")->y(), -twips(v->value()));

    // Large enough for the whole panel: both bars out of sight, the panel home.
    window.resize(900, 750 + menu);
    QTRY_COMPARE(window.centralWidget()->size(), QSize(900, 750));
    QCOMPARE(v->value(), 0);
    QCOMPARE(control(window, "Picture3")->pos(), QPoint(0, 0));
    QCOMPARE(v->x(), 900);
    QCOMPARE(control(window, "HScroll1")->y(), 750);
}

// Guards against scroll values being squeezed into 16 bits, whose signed maximum is 32767. A long
// board makes the panel several times wider than that, and its far end still has to be reachable.
void TestMainWindow::panelFarBeyond16BitsScrollsToItsEnd()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    QTest::mouseClick(control(window, "addlayercmd"), Qt::LeftButton);
    auto* length = control<QLineEdit>(window, "length");
    length->selectAll();
    QTest::keyClicks(length, "1500");
    QTest::keyClick(length, Qt::Key_Return);
    QVERIFY(!control(window, "Label31")->isVisible());

    const double panelWidth = window.panelSize().width();
    // At the starting scale of 300 twips to the inch, a length of 1500 takes some 450000 twips,
    // far above the 98301 required here. The check keeps the test meaningful should the starting
    // scale change.
    QVERIFY(panelWidth > 3 * 32767);
    auto* h = control<QScrollBar>(window, "HScroll1");
    // The view ends where the vertical bar begins, whether that bar is in sight or parked at the
    // edge, so its left side serves as the width of the view.
    QCOMPARE(h->maximum(), int(std::lround(panelWidth - pixelsToTwips(control(window, "vscroll1")->x()))));
    h->setValue(h->maximum());
    QCOMPARE(h->value(), h->maximum());
    // The panel's right edge meets the right edge of the view.
    auto* panel = control(window, "Picture3");
    // QRect::right is one less than left plus width, hence the + 1. One pixel of difference is
    // allowed because the panel's width and its offset are each brought to whole pixels.
    QVERIFY(std::abs(panel->geometry().right() + 1 - control(window, "vscroll1")->x()) <= 1);
}

// Uses the small window again, as there has to be a vertical range before the wheel can move
// anything.
void TestMainWindow::wheelOverThePanelScrolls()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    const int menu = window.height() - window.centralWidget()->height();
    window.resize(540, 400 + menu);
    QTRY_COMPARE(window.centralWidget()->size(), QSize(540, 400));
    auto* v = control<QScrollBar>(window, "vscroll1");
    QWidget* panel = control(window, "Picture3");

    // One notch down over a bare part of the panel.
    const QPoint at(300, 300);
    // An angle delta of -120 is one notch towards the user, which scrolls down. The pixel delta
    // stays empty, as with an ordinary wheel mouse.
    QWheelEvent wheel(at, panel->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The event goes straight to the panel, so the test does not depend on where the real pointer
    // is or on which child lies under the given point.
    QApplication::sendEvent(panel, &wheel);
    QVERIFY(v->value() > 0);
    // How far one notch goes is left open. What must hold is that the bar and the panel's offset
    // agree afterwards.
    QCOMPARE(panel->y(), -twips(v->value()));
}

// Supplies main, which creates the application object and runs the test slots. The moc output is
// included below it because a class with Q_OBJECT that is declared in a source file has no header
// to be processed through.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
