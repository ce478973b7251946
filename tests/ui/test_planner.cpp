// The planner as the user meets it: the Plan section of the Cut List window
// with the end-grain length wanted and Use This Length, the plan on the shop
// sheet, the Layers menu, and fractions and millimetres converted as a box
// commits.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "files/settingsstore.h"
#include "model/shopsettings.h"
#include "support/presetprompter.h"
#include "ui/editing/designhistory.h"
#include "ui/editing/measurementconversion.h"
#include "ui/layers/layerpatterndialogs.h"
#include "ui/mainwindow.h"
#include "ui/shop/cutlistwindow.h"
#include "ui/shop/shopcontroller.h"
#include "ui/shop/shopsettingsdialog.h"
#include "uitesthelpers.h"

// Drives the main window through its menu items, boxes and buttons, and compares what the boxes,
// the plan's lines, the design and the undo history then hold. A typical test puts a design in the
// document, runs it, notes the counts of runs and undo steps, and acts once; the counts show that
// the action cost one run and one step, or nothing when it was refused. Keys and clicks go to the
// real controls, since much of what is tested is when a typed text is committed. Settings outlive
// a window, so they are put back before every test.
Q_DECLARE_METATYPE(Design)

namespace {

const QString convertHint =
    QStringLiteral("Fractions and millimetres can be converted: Tools > Convert Fractions and Millimetres");

// The text is split at its last space, so a species may have spaces in its name but a width may
// not: "Maple 1 3/4" would give the species "Maple 1" and the width "3/4". Everything but the
// layers keeps the defaults of Design, such as the length of 20 that the expected plans count on.
Design layersOf(const QStringList& rows) // "Species width" each
{
    Design design;
    for (const QString& row : rows)
        design.layers.append({row.section(QLatin1Char(' '), 0, -2), row.section(QLatin1Char(' '), -1)});
    return design;
}

ShopController* shop(MainWindow& window)
{
    return window.findChild<ShopController*>(QStringLiteral("shopcommands"));
}

// The window showing the design after one run, its Cut List window open.
CutListWindow* openCutList(MainWindow& window, const Design& design)
{
    // The design is run before the window opens, so the plan is there to read at once. The result
    // of the run is not checked here; callers check the pointer returned.
    window.document().setDesign(design);
    window.document().regenerate();
    trigger(window, "cutlist");
    return shop(window)->cutListWindow();
}

// The plan is one label with a line break between its lines. The first line is about the planer;
// once a length is wanted, the second holds the suggestion or the reason there is none.
QStringList planShown(const CutListWindow* list)
{
    return control<QLabel>(*list, QStringLiteral("cutlistplanlines"))->text().split(QLatin1Char('\n'));
}

// A QVERIFY that fails in here records the failure but returns from this helper only; the calling
// test goes on.
void clickOk(QWidget* dialog, const char* buttons)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QLatin1String(buttons));
    QVERIFY(box);
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The box must be a QLineEdit, as the cast is not checked. Tab is sent to whatever widget has the
// focus, so that way needs the window to be active first; Enter goes straight to the box.
void typeAndCommit(QWidget* box, const QString& text, bool enter)
{
    box->setFocus(Qt::MouseFocusReason);
    retype(static_cast<QLineEdit*>(box), text);
    if (enter)
        QTest::keyClick(box, Qt::Key_Return);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// Types into a box of the window and ends as the user does: Enter, Tab to
// the next control, or a click on the big button, which leaves the focus.
void typeAndEnd(MainWindow& window, const QString& box, const QString& text, const QString& end)
{
    // Nothing commits the text before the click here: the box is still being typed in when the
    // button's command starts, and that command has to read it.
    if (end == QLatin1String("generate")) {
        control(window, box)->setFocus(Qt::MouseFocusReason);
        retype(control<QLineEdit>(window, box), text);
        QTest::mouseClick(control(window, QStringLiteral("generatecmd2")), Qt::LeftButton);
    } else {
        typeAndCommit(control(window, box), text, end == QLatin1String("enter"));
    }
}

} // namespace

// Qt Test runs each slot as a test, feeds it the rows of the slot of the same name ending in
// _data, and calls init() before every row.
class TestPlanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void planSectionFollowsTheDesign_data();
    void planSectionFollowsTheDesign();
    void planerWidthComesFromShopSettings();
    void useThisLengthIsOneStep();
    void useThisLengthReadsTheBoxBeingTyped();
    void wantedLengthWithoutSuggestion_data();
    void wantedLengthWithoutSuggestion();
    void layerCommandIsOneStep_data();
    void layerCommandIsOneStep();
    void layerCommandsPass200Layers();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void measurementConvertedOnCommit_data();
    void measurementConvertedOnCommit();
    void typingConvertedBeforeCommand_data();
    void typingConvertedBeforeCommand();
    void undoneTypingRedoesConverted();
    void unconvertedFailureTellsOfConversion();
    void conversionIsKept();
    void textsShown_data();
    void textsShown();
};

// Without this, the planer width of 24 that one test stores, or the conversion another one turns
// on, would carry over into the tests after it.
void TestPlanner::init()
{
    // Every test starts from the defaults: 13 in planer, conversion off.
    SettingsStore::saveShopSettings(ShopSettings());
    SettingsStore::clear();
}

// ---------------------------------------------------------------------------
// The Plan section

void TestPlanner::planSectionFollowsTheDesign_data()
{
    // The lines leave out the one about flattening, which ends every plan here and is added by the
    // test itself.
    QTest::addColumn<Design>("design");
    QTest::addColumn<QStringList>("lines");

    const QString same = QStringLiteral("The board is the same from both sides.");
    QTest::newRow("fits") << layersOf({"Maple 1", "Walnut 2", "Maple 1"})
                          << QStringList {QStringLiteral("The 4 in panel fits the 13 in planer."), same};
    // 20 layers of 0.75 make 15 in, more than the planer takes; two halves of 10 layers are 7.5 in
    // each.
    QTest::newRow("split") << layersOf(QStringList(20, QStringLiteral("Cherry 0.75")))
                           << QStringList {QStringLiteral("Glue up in 2 panels: layers 1-10 (7.5 in) and "
                                                          "11-20 (7.5 in); plane each, then join them."),
                                           same};
    // One layer of 14 in is wider than the planer by itself, so no split into panels would help
    // and none is suggested.
    QTest::newRow("too wide") << layersOf({"Maple 1", "Walnut 14"})
                              << QStringList {QStringLiteral("Layer 2 (14 in) is wider than the 13 in planer."),
                                              QStringLiteral("Layer 1 (Maple, 1) faces layer 2 (Walnut, 14): the board "
                                                             "is not the same from both sides.")};
    // The default length of 20 at a pitch of 1.375 gives 14 strips.
    Design flipped = layersOf({"Maple 1", "Walnut 2", "Cherry 1"});
    // 20 / 1.375 is 14.5, so 14 whole strips. With every other strip flipped, an even count leaves
    // the two ends different; the odd counts on either side need 13 x 1.375 = 17.875 and 15 x
    // 1.375 = 20.625.
    flipped.flipEveryOtherStrip = 1;
    QTest::newRow("flipped, 14 strips")
        << flipped
        << QStringList {QStringLiteral("The 4 in panel fits the 13 in planer."),
                        QStringLiteral("With flip on, 14 strips make the two ends differ; 13 strips (length 17.875) or "
                                       "15 strips (length 20.625) make the board the same from both ends."),
                        QStringLiteral("Layer 1 (Maple, 1) faces layer 3 (Cherry, 1): the board is not the same from "
                                       "both sides.")};
    // Turned, a mirrored board looks as it did: no advice on its ends.
    Design mirrored = layersOf({"Maple 1", "Walnut 2", "Maple 1"});
    // The strip count is 14 here too, so the missing advice comes from the symmetry of the layers
    // and not from an odd count.
    mirrored.flipEveryOtherStrip = 1;
    QTest::newRow("flipped, mirrored") << mirrored
                                       << QStringList {QStringLiteral("The 4 in panel fits the 13 in planer."), same};
}

void TestPlanner::planSectionFollowsTheDesign()
{
    QFETCH(Design, design);
    QFETCH(QStringList, lines);
    lines << QStringLiteral("Flattening takes 0.0625 off: set the fence to the finished thickness wanted plus 0.0625.");
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // The window is opened on an empty design first, so the lines compared below can only have
    // come from its following the later run, not from being filled as it opened.
    CutListWindow* list = openCutList(window, Design());
    QVERIFY(list);
    // The section follows each completed run, and the sheet prints the same lines.
    window.document().setDesign(design);
    QVERIFY(window.document().regenerate());
    QVERIFY(control(*list, QStringLiteral("cutlistplan"))->isVisible());
    QCOMPARE(planShown(list), lines);
    QCOMPARE(shop(window)->shopSheet().planLines, lines);
    // The copied text ends with the plan, its last line closed by a line break as well.
    QVERIFY(list->copyText().endsWith(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')));
}

void TestPlanner::planerWidthComesFromShopSettings()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // 20 layers of 1 in are 20 in wide: too wide for the 13 in planer, but not for the 24 in one
    // set below.
    CutListWindow* list = openCutList(window, layersOf(QStringList(20, QStringLiteral("Cherry 1"))));
    QVERIFY(list);
    QVERIFY(planShown(list).first().startsWith(QStringLiteral("Glue up in 2 panels")));

    trigger(window, "shopsettings");
    // The dialog does not block: trigger() returns with it open, and it is found among the
    // window's children.
    auto* dialog = window.findChild<ShopSettingsDialog*>(QStringLiteral("shopsettingsdialog"));
    QVERIFY(dialog);
    auto* planer = control<QLineEdit>(*dialog, QStringLiteral("planerwidth"));
    QCOMPARE(planer->text(), QStringLiteral("13"));
    planer->setText(QStringLiteral("24"));
    clickOk(dialog, "shopsettingsbuttons");
    // OK alone brings the plan up to date; the test asks for no new run of the design.
    QCOMPARE(planShown(list).first(), QStringLiteral("The 20 in panel fits the 24 in planer."));
    // The width is stored as well, so the next window would start from it.
    QCOMPARE(SettingsStore::shopSettings().planerWidth, 24.0);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestPlanner::useThisLengthIsOneStep()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    CutListWindow* list = openCutList(window, layersOf({"Maple 1", "Walnut 2", "Maple 1"}));
    QVERIFY(list);
    auto* wanted = control<QLineEdit>(*list, QStringLiteral("wantedlength"));
    auto* use = control<QPushButton>(*list, QStringLiteral("usethislength"));
    QVERIFY(wanted && use);
    QVERIFY(!use->isEnabled()); // nothing asked yet

    // 8 strips of 1.5 reach 12; a panel of 11 gives 8 strips at 1.375.
    wanted->setText(QStringLiteral("12"));
    // setText() does not count as finished editing, so the Enter is what commits the wanted
    // length.
    QTest::keyClick(wanted, Qt::Key_Return);
    const QString suggestion =
        QStringLiteral("For an end-grain board at least 12 long: 8 strips from a panel at least 11 long.");
    QCOMPARE(planShown(list).value(1), suggestion);
    QVERIFY(shop(window)->shopSheet().planLines.contains(suggestion));
    QVERIFY(use->isEnabled());

    // The counts are taken after the wanted length is committed, so the differences below belong
    // to the click on the button alone.
    const int runs = window.document().regenerationCount();
    const int steps = window.document().history().stack().count();
    QTest::mouseClick(use, Qt::LeftButton);
    // The new length must reach both the design and the box in the main window, which could
    // otherwise show the old one until the next edit.
    QCOMPARE(window.document().design().length, QStringLiteral("11"));
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("length"))->text(), QStringLiteral("11"));
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(window.document().history().stack().count(), steps + 1);
    QCOMPARE(window.document().history().undoText(), QStringLiteral("Use This Length"));
    // The window follows the new length: the suggestion's 8 strips.
    QCOMPARE(control<QLabel>(window, QStringLiteral("Label18"))->text(),
             QStringLiteral("# of strips able to be cut = 8"));

    // One Undo is enough to bring back the default length in the design and in its box.
    trigger(window, "undo");
    QCOMPARE(window.document().design().length, QStringLiteral("20"));
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("length"))->text(), QStringLiteral("20"));
}

// The button is clicked while the thickness is still uncommitted. The click has to take in the new
// thickness and work the suggestion out again before it sets the length; using the suggestion on
// show would put in 11.
void TestPlanner::useThisLengthReadsTheBoxBeingTyped()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    CutListWindow* list = openCutList(window, layersOf({"Maple 1", "Walnut 2", "Maple 1"}));
    QVERIFY(list);
    auto* wanted = control<QLineEdit>(*list, QStringLiteral("wantedlength"));
    wanted->setText(QStringLiteral("12"));
    QTest::keyClick(wanted, Qt::Key_Return);

    // A new thickness still being typed changes the strips' pitch; the
    // length put in is the one the plan suggests for it.
    auto* thickness = control<QLineEdit>(window, QStringLiteral("thickness"));
    thickness->setFocus(Qt::MouseFocusReason);
    retype(thickness, QStringLiteral("0.75"));
    QTest::mouseClick(control(*list, QStringLiteral("usethislength")), Qt::LeftButton);
    QCOMPARE(window.document().design().thickness, QStringLiteral("0.75"));
    const QString length = window.document().design().length;
    // "at least" stands twice in the suggestion, once for the board and once for the panel.
    // Section -1 takes what follows the last one, here "22 long."
    QCOMPARE(planShown(list).value(1).section(QStringLiteral("at least "), -1), length + QStringLiteral(" long."));
    // Strips of 0.75 instead of 1.5 take 16 to reach 12, and 16 x 1.375 = 22.
    QCOMPARE(length, QStringLiteral("22"));
}

void TestPlanner::wantedLengthWithoutSuggestion_data()
{
    // The tip column holds the box's whole tooltip; an empty one means that nothing is wrong with
    // the text.
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // in the box after the commit
    QTest::addColumn<bool>("suggests");
    QTest::addColumn<QString>("tip");

    const QString notNumber = QStringLiteral("The end-grain length wanted is not a number.");
    QTest::newRow("not a number") << false << "long"
                                  << "long" << false << notNumber;
    // Conversion could read this text but is off, so the tooltip gets the hint as a second line.
    // "long" above gets none, as conversion would not help it.
    QTest::newRow("a fraction, not converted") << false << "12 1/2"
                                               << "12 1/2" << false << notNumber + QLatin1Char('\n') + convertHint;
    QTest::newRow("a fraction, converted") << true << "12 1/2"
                                           << "12.5" << true << QString();
    // 304.8 / 25.4 = 12, shown without decimals.
    QTest::newRow("millimetres, converted") << true << "304.8 mm"
                                            << "12" << true << QString();
    // An emptied box is no error: no tip, no suggestion, and the button stays off.
    QTest::newRow("emptied: nothing asked") << false << ""
                                            << "" << false << QString();
    const QString notPositive = QStringLiteral("The end-grain length wanted must be above 0.");
    QTest::newRow("zero") << false << "0"
                          << "0" << false << notPositive;
    // The text is converted first and checked after: -1/2 is read as a number, then refused for
    // not being above 0.
    QTest::newRow("negative, converted") << true << "-1/2"
                                         << "-0.5" << false << notPositive;
}

void TestPlanner::wantedLengthWithoutSuggestion()
{
    QFETCH(bool, convert);
    QFETCH(QString, typed);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    // Conversion must be on before the commit, as that is when the text is read.
    window.editing().conversion().setEnabled(convert);
    CutListWindow* list = openCutList(window, layersOf({"Maple 1", "Walnut 2"}));
    QVERIFY(list);
    // The Cut List is a window of its own, and a box takes the keyboard focus only in the active
    // window.
    list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(list));
    auto* wanted = control<QLineEdit>(*list, QStringLiteral("wantedlength"));
    typeAndCommit(wanted, typed, true);

    // QTEST compares with the column of that name in the current row, so these columns need no
    // QFETCH.
    QTEST(wanted->text(), "shown");
    QTEST(control<QPushButton>(*list, QStringLiteral("usethislength"))->isEnabled(), "suggests");
    QTEST(wanted->toolTip(), "tip");
    // The section says why there is no suggestion, below the planer's line.
    QFETCH(QString, tip);
    // The tooltip may carry the conversion hint as a second line; the plan's line is compared with
    // the first one, the reason alone.
    if (!tip.isEmpty())
        QCOMPARE(planShown(list).value(1), tip.section(QLatin1Char('\n'), 0, 0));
    if (typed.isEmpty())
        QCOMPARE(planShown(list).size(), 3); // the planer, the sides and the fence
}

// ---------------------------------------------------------------------------
// The Layers menu

void TestPlanner::layerCommandIsOneStep_data()
{
    // Every row starts from Maple 1, Walnut 2, Cherry 0.5, set in the test. Mirror and Reverse
    // open no dialog, so their answers stay empty.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers"); // typed into the item's dialog, if it has one
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("rows");

    // The last layer becomes the middle and is not doubled: 3 rows give 5, not 6.
    QTest::newRow("mirror") << "mirrorlayers" << QStringList() << false << "Mirror Layers"
                            << QStringList {"Maple 1", "Walnut 2", "Cherry 0.5", "Walnut 2", "Maple 1"};
    QTest::newRow("reverse") << "reverselayers" << QStringList() << false << "Reverse Layers"
                             << QStringList {"Cherry 0.5", "Walnut 2", "Maple 1"};
    // The answers are the first row, the last row and how many times more. Rows 1 and 2 are put in
    // twice again behind themselves, 3 + 2 x 2 = 7 rows, and Cherry stays last.
    QTest::newRow("repeat rows 1 to 2 twice")
        << "repeatlayers" << QStringList {"1", "2", "2"} << false << "Repeat Layers"
        << QStringList {"Maple 1", "Walnut 2", "Maple 1", "Walnut 2", "Maple 1", "Walnut 2", "Cherry 0.5"};
    // With no answers the dialog is accepted as it opens: from row 1 to row 3, once more, which
    // makes 6 rows.
    QTest::newRow("repeat the defaults: all once")
        << "repeatlayers" << QStringList() << false << "Repeat Layers"
        << QStringList {"Maple 1", "Walnut 2", "Cherry 0.5", "Maple 1", "Walnut 2", "Cherry 0.5"};
    QTest::newRow("set all widths") << "setallwidths" << QStringList {"1.25"} << false << "Set All Widths"
                                    << QStringList {"Maple 1.25", "Walnut 1.25", "Cherry 1.25"};
    // The dialog's box follows the conversion option like the boxes of the main window: 3/4
    // becomes 0.75 in every row.
    QTest::newRow("set all widths, converted") << "setallwidths" << QStringList {"3/4"} << true << "Set All Widths"
                                               << QStringList {"Maple 0.75", "Walnut 0.75", "Cherry 0.75"};
}

void TestPlanner::layerCommandIsOneStep()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(bool, convert);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.editing().conversion().setEnabled(convert);
    const Design before = layersOf({"Maple 1", "Walnut 2", "Cherry 0.5"});
    window.document().setDesign(before);
    QVERIFY(window.document().regenerate());
    const int runs = window.document().regenerationCount();
    const int steps = window.document().history().stack().count();

    trigger(window, qPrintable(item));
    // The dialog that opened decides what is filled in. An item without one has done its work
    // already and passes both branches by.
    if (auto* dialog = window.findChild<RepeatLayersDialog*>()) {
        const char* boxes[] = {"repeatfirst", "repeatlast", "repeattimes"};
        // The answers are matched to the boxes by position, so there may be three at most; a box
        // without an answer keeps its default.
        for (qsizetype k = 0; k < answers.size(); ++k)
            control<QSpinBox>(*dialog, QLatin1String(boxes[k]))->setValue(answers.at(k).toInt());
        clickOk(dialog, "repeatlayersbuttons");
    } else if (auto* widths = window.findChild<SetAllWidthsDialog*>()) {
        QCOMPARE(control<QLineEdit>(*widths, QStringLiteral("allwidths"))->text(), QStringLiteral("1"));
        control<QLineEdit>(*widths, QStringLiteral("allwidths"))->setText(answers.value(0));
        clickOk(widths, "setallwidthsbuttons");
    }

    QTEST(shownRows(window), "rows");
    // However many rows the command changed, the design is run once and one step is added; a run
    // or a step for each row would fail here.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(window.document().history().stack().count(), steps + 1);
    QTEST(window.document().history().undoText(), "step");
    // A closed dialog may be deleted only when the event loop runs again. QTRY_VERIFY keeps the
    // loop going while it waits.
    QTRY_VERIFY(!window.findChild<RepeatLayersDialog*>() && !window.findChild<SetAllWidthsDialog*>());
    PRESETPROMPTER_VERIFY(prompter);

    trigger(window, "undo");
    // Both the design and the rows on show are compared, since an Undo could restore one without
    // the other.
    QCOMPARE(window.document().design(), before);
    QCOMPARE(shownRows(window), QStringList({"Maple 1", "Walnut 2", "Cherry 0.5"}));
}

// A command may take a design past the number of rows at which adding one by one stops. The Add
// button has to go off then and come back on once Undo returns the design to 3 rows.
void TestPlanner::layerCommandsPass200Layers()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.document().setDesign(layersOf({"Maple 1", "Walnut 2", "Cherry 0.5"}));
    QVERIFY(window.document().regenerate());
    auto* add = control<QPushButton>(window, QStringLiteral("addlayercmd"));
    QVERIFY(add->isEnabled());

    trigger(window, "repeatlayers");
    auto* dialog = window.findChild<RepeatLayersDialog*>();
    QVERIFY(dialog);
    // 70 more copies of 3 rows, on top of the 3 there are: 3 + 70 x 3 = 213.
    control<QSpinBox>(*dialog, QStringLiteral("repeattimes"))->setValue(70);
    clickOk(dialog, "repeatlayersbuttons");
    // 213 rows; past 200 the Add command is off, as when Open loads as many.
    QCOMPARE(window.layerRowCount(), 213);
    // Index 212 is the last row, so the final copy is complete down to its Cherry.
    QCOMPARE(shownRows(window).at(212), QStringLiteral("Cherry 0.5"));
    QVERIFY(!add->isEnabled());

    trigger(window, "undo");
    QCOMPARE(window.layerRowCount(), 3);
    QVERIFY(add->isEnabled());
}

void TestPlanner::refusalsChangeNothing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");

    // 3 + 3 x 10923 = 32772 rows, over the limit of 32767. The most that would fit is 10921 times,
    // 32766 rows.
    QTest::newRow("repeat past the most a file holds")
        << "repeatlayers" << QStringList {"1", "3", "10923"}
        << "The result would have 32772 layers; a design holds at most 32767.";
    // The boxes must let a first row of 3 stand beside a last row of 2, so that it is OK that
    // refuses the pair, with a message.
    QTest::newRow("repeat from after the last row")
        << "repeatlayers" << QStringList {"3", "2", "1"} << "The first row to repeat (3) comes after the last (2).";
    QTest::newRow("a width that is no number")
        << "setallwidths" << QStringList {"wide"} << "The width \"wide\" is not a number.";
    // The same hint as in the tooltips follows on a second line of the message, since conversion
    // is off and would have read 19mm.
    QTest::newRow("millimetres, not converted")
        << "setallwidths" << QStringList {"19mm"} << "The width \"19mm\" is not a number.\n" + convertHint;
}

void TestPlanner::refusalsChangeNothing()
{
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    // The prompter is declared before the window that is given its address, so it is destroyed
    // after it.
    PresetPrompter prompter;
    // The refusal shows a message, and its answer must be there before the command asks.
    prompter.answer(Prompter::Answer::Ok);
    MainWindow window(&prompter);
    showAndWait(window);
    const Design before = layersOf({"Maple 1", "Walnut 2", "Cherry 0.5"});
    window.document().setDesign(before);
    QVERIFY(window.document().regenerate());
    const int runs = window.document().regenerationCount();

    trigger(window, qPrintable(item));
    QDialog* dialog = nullptr;
    if (auto* repeat = window.findChild<RepeatLayersDialog*>()) {
        const char* boxes[] = {"repeatfirst", "repeatlast", "repeattimes"};
        for (qsizetype k = 0; k < answers.size(); ++k)
            control<QSpinBox>(*repeat, QLatin1String(boxes[k]))->setValue(answers.at(k).toInt());
        clickOk(repeat, "repeatlayersbuttons");
        dialog = repeat;
    } else if (auto* widths = window.findChild<SetAllWidthsDialog*>()) {
        control<QLineEdit>(*widths, QStringLiteral("allwidths"))->setText(answers.value(0));
        clickOk(widths, "setallwidthsbuttons");
        dialog = widths;
    }
    // An item that opened no dialog ends the test here, before the pointer is used below.
    QVERIFY(dialog);

    // One message and no more: a refused command must not go on to a second complaint.
    QCOMPARE(prompter.calls().size(), 1);
    QTEST(prompter.lastCall().text, "message");
    // Nothing changed, and the dialog stays open as typed for another try.
    QCOMPARE(window.document().design(), before);
    QCOMPARE(window.document().regenerationCount(), runs);
    // Setting and running the design left no step on the stack, so any step found here would be
    // the refused command's.
    QCOMPARE(window.document().history().stack().count(), 0);
    QVERIFY(dialog->isVisible());
    PRESETPROMPTER_VERIFY(prompter);
}

// ---------------------------------------------------------------------------
// Fractions and millimetres

void TestPlanner::measurementConvertedOnCommit_data()
{
    // The inches column is the text the box must show after the commit, so it also fixes how many
    // digits a converted number gets.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("end"); // enter, leave (by Tab) or generate
    QTest::addColumn<QString>("inches");

    QTest::newRow("thickness, 1 3/4, Enter") << "thickness"
                                             << "1 3/4"
                                             << "enter"
                                             << "1.75";
    // 457.2 / 25.4 = 18; the unit may follow the number without a space.
    QTest::newRow("length, 457.2mm, left") << "length"
                                           << "457.2mm"
                                           << "leave"
                                           << "18";
    QTest::newRow("kerf, 3/16, Enter") << "kerf"
                                       << "3/16"
                                       << "enter"
                                       << "0.1875";
    // The hyphen joins the whole number to its fraction and is no minus: 1 + 1/2 = 1.5. The inch
    // mark is accepted and dropped.
    QTest::newRow("ripping thickness, 1-1/2\", left") << "ripthickness"
                                                      << "1-1/2\""
                                                      << "leave"
                                                      << "1.5";
    // 19 / 25.4 does not come out even; the box shows it to 15 significant digits.
    QTest::newRow("a width, 19 mm, Enter") << "widthobject(2)"
                                           << "19 mm"
                                           << "enter"
                                           << "0.748031496062992";
    // 1.9 cm is 19 mm, so the text must match the row above to the last digit.
    QTest::newRow("a width, 1.9cm, left") << "widthobject(1)"
                                          << "1.9cm"
                                          << "leave"
                                          << "0.748031496062992";
    QTest::newRow("length, 16 1/2, the big button") << "length"
                                                    << "16 1/2"
                                                    << "generate"
                                                    << "16.5";
}

void TestPlanner::measurementConvertedOnCommit()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, end);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    window.editing().conversion().setEnabled(true);
    window.document().setDesign(layersOf({"Maple 1", "Walnut 2"}));
    QVERIFY(window.document().regenerate());
    window.show();
    window.activateWindow();
    // Without an active window the box would not get the focus, and Tab would have no focus widget
    // to go to.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The design and the box's text are kept from before the typing, to compare with after the
    // Undo.
    const Design before = window.document().design();
    const QString was = control<QLineEdit>(window, box)->text();
    const int runs = window.document().regenerationCount();

    typeAndEnd(window, box, typed, end);
    QTEST(control<QLineEdit>(window, box)->text(), "inches");
    QVERIFY(control(window, QStringLiteral("Label31"))->isHidden()); // the run went through
    // For the big button this means that the commit and the button's own run are one: typing 16
    // 1/2 and clicking must not draw the boards twice.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    // The typing is committed: leaving the box now redraws nothing more.
    control(window, box == QLatin1String("kerf") ? QStringLiteral("length") : QStringLiteral("kerf"))
        ->setFocus(Qt::TabFocusReason);
    // The focus has moved to the kerf box, or to the length box when kerf was the one typed in, so
    // the typed box has truly been left.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    // The typing and its conversion are one step: one Undo takes both back.
    trigger(window, "undo");
    QCOMPARE(window.document().design(), before);
    QCOMPARE(control<QLineEdit>(window, box)->text(), was);
}

void TestPlanner::typingConvertedBeforeCommand_data()
{
    // A command run while "3/4" is still being typed in a width box, the
    // focus left there (buttons take none by a click, a menu none at all).
    QTest::addColumn<QString>("command"); // a menu item, or a button
    QTest::addColumn<QString>("file");    // the name its dialog is given, if any
    QTest::addColumn<QStringList>("rows");

    // Both ends must read 0.75. A command that worked on the design before the commit would leave
    // a 1 in one of them.
    QTest::newRow("Layers > Mirror") << "mirrorlayers" << QString()
                                     << QStringList {"Maple 0.75", "Walnut 2", "Maple 0.75"};
    // The added row comes after the commit; the command must not lose the typed width when it
    // rebuilds the rows.
    QTest::newRow("Add Additional Layer")
        << "addlayercmd" << QString() << QStringList {"Maple 0.75", "Walnut 2", "Purpleheart 1"};
    QTest::newRow("Print") << "print" << QString() << QStringList {"Maple 0.75", "Walnut 2"};
    QTest::newRow("Export As .jpg") << "exportedge"
                                    << "edge.png" << QStringList {"Maple 0.75", "Walnut 2"};
    QTest::newRow("Export Shop Sheet as PDF") << "exportshopsheet"
                                              << "sheet.pdf" << QStringList {"Maple 0.75", "Walnut 2"};
    QTest::newRow("Save") << "save"
                          << "board.lmt" << QStringList {"Maple 0.75", "Walnut 2"};
    // The tick box and the viewing scale do not touch the layers, yet they too must commit the
    // typing first.
    QTest::newRow("Flip Every Other Strip?") << "flipcheck" << QString() << QStringList {"Maple 0.75", "Walnut 2"};
    QTest::newRow("the viewing scale") << "scalescroll" << QString() << QStringList {"Maple 0.75", "Walnut 2"};
}

void TestPlanner::typingConvertedBeforeCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QTemporaryDir folder;
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    // Printing is replaced by a step that reports success, so the Print row needs no printer.
    window.output().setPrintStep([](const QImage&, QString*) { return true; });
    window.editing().conversion().setEnabled(true);
    window.document().setDesign(layersOf({"Maple 1", "Walnut 2"}));
    QVERIFY(window.document().regenerate());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* width = control<QLineEdit>(window, QStringLiteral("widthobject(1)"));
    width->setFocus(Qt::MouseFocusReason);
    // No Enter and no Tab follows: the text stays uncommitted until the command below runs.
    retype(width, QStringLiteral("3/4"));

    // Answers and file names are handed over beforehand, because the command asks for them while
    // it runs.
    if (command == QLatin1String("print"))
        prompter.answer(Prompter::Answer::Ok);
    if (!file.isEmpty())
        prompter.choose(folder.filePath(file));
    // The command column is an object name. It is tried as a scroll bar, a tick box and a button
    // in turn, and what is none of these is triggered as a menu item.
    if (auto* bar = window.findChild<QScrollBar*>(command))
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, bar->height() / 2)); // a page on
    else if (auto* box = window.findChild<QCheckBox*>(command))
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); // on its tick box
    else if (auto* button = window.findChild<QPushButton*>(command))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        trigger(window, qPrintable(command));

    // The command read the box as its commit would have: in inches.
    QCOMPARE(width->text(), QStringLiteral("0.75"));
    QTEST(shownRows(window), "rows");
    QVERIFY(control(window, QStringLiteral("Label31"))->isHidden());
    // A file with something in it shows that the command carried on to its end after the commit.
    if (!file.isEmpty())
        QVERIFY(QFileInfo(folder.filePath(file)).size() > 0);
    PRESETPROMPTER_VERIFY(prompter);
}

// Undo in the middle of typing first has to commit the text, converted, and then take that step
// back. If the box merely undid its own typing, there would be nothing to redo.
void TestPlanner::undoneTypingRedoesConverted()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    window.editing().conversion().setEnabled(true);
    window.document().setDesign(layersOf({"Maple 1", "Walnut 2"}));
    QVERIFY(window.document().regenerate());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* width = control<QLineEdit>(window, QStringLiteral("widthobject(2)"));
    width->setFocus(Qt::MouseFocusReason);
    retype(width, QStringLiteral("3/4"));

    // Undo takes the typing back as the step its commit would have made.
    QTest::keyClick(width, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(width->text(), QStringLiteral("2"));
    // The step is named after the box, which shows that it reached the window's history.
    QCOMPARE(window.document().history().redoText(), QStringLiteral("Width of Layer 2"));
    trigger(window, "redo");
    // Redo brings back the converted number, not the 3/4 that was typed.
    QCOMPARE(width->text(), QStringLiteral("0.75"));
    // The boxes are numbered from 1 and the layers from 0: widthobject(2) is layers.at(1).
    QCOMPARE(window.document().design().layers.at(1).width, QStringLiteral("0.75"));
    QVERIFY(control(window, QStringLiteral("Label31"))->isHidden());
}

// Conversion is not turned on here; init() has put it back to its default, off.
void TestPlanner::unconvertedFailureTellsOfConversion()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    window.document().setDesign(layersOf({"Maple 1", "Walnut 2"}));
    QVERIFY(window.document().regenerate());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Off: the text stays as typed and fails, and the tooltip says what would read it.
    auto* thickness = control<QLineEdit>(window, QStringLiteral("thickness"));
    typeAndCommit(thickness, QStringLiteral("3/4"), true);
    QCOMPARE(thickness->text(), QStringLiteral("3/4"));
    // A text that fails is still committed: the design holds it as typed, and only the run refuses
    // it.
    QCOMPARE(window.document().design().thickness, QStringLiteral("3/4"));
    QCOMPARE(thickness->toolTip(), QStringLiteral("The thickness is not a number.\n") + convertHint);

    // A text that no conversion reads fails as it always has.
    typeAndCommit(thickness, QStringLiteral("3/0"), true);
    // 3/0 looks like a fraction but has no value, so the hint is left out: turning conversion on
    // would not help.
    QCOMPARE(thickness->toolTip(), QStringLiteral("The thickness is not a number."));
}

void TestPlanner::conversionIsKept()
{
    {
        // The first window is gone at the end of this block, so the second can know of the option
        // only from the stored settings.
        WindowFixture fixture;
        MainWindow& window = fixture.window;
        auto* item = window.findChild<QAction*>(QStringLiteral("convertmeasurements"));
        QVERIFY(item && item->isCheckable());
        QVERIFY(!item->isChecked()); // off by default
        item->trigger();
        QVERIFY(window.editing().conversion().enabled());
    }
    MainWindow next;
    QVERIFY(next.findChild<QAction*>(QStringLiteral("convertmeasurements"))->isChecked());
    QVERIFY(next.editing().conversion().enabled());
    // Kept in the program's one settings file, beside the shop settings.
    SettingsStore::saveShopSettings(ShopSettings());
    // The shop settings were saved after the option was. Finding both keys shows that saving one
    // part of the file leaves the other part in place.
    const QSettings stored(SettingsStore::filePath(), QSettings::IniFormat);
    QCOMPARE(QFileInfo(stored.fileName()).fileName(), QStringLiteral("Lamellator.ini"));
    QVERIFY(stored.value(QStringLiteral("input/convertmeasurements")).toBool());
    QVERIFY(stored.contains(QStringLiteral("shop/waste")));
}

// ---------------------------------------------------------------------------
// The words of the shop's windows and dialogs

void TestPlanner::textsShown_data()
{
    // The window a menu item opens, and in it a control by objectName (none
    // for the window's own title): a group's title, a button's text, or the
    // label of a box.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Qt Test turns a C string streamed into a row into a QString, which is why the columns are
    // declared as QString. The row is named after the window and the control, or "title" when
    // there is no name.
    const auto row = [](const char* item, const char* window, const char* name, const char* text) {
        QTest::addRow("%s %s", window, *name ? name : "title") << item << window << name << text;
    };
    row("cutlist", "cutlistwindow", "", "Cut List");
    row("cutlist", "cutlistwindow", "cutlistplan", "Plan");
    // The texts are compared with their ampersands, so moving a shortcut to another letter fails
    // as well.
    row("cutlist", "cutlistwindow", "cutlistcopy", "&Copy");
    row("cutlist", "cutlistwindow", "cutlistclose", "Close");
    row("cutlist", "cutlistwindow", "wantedlength", "End-grain length &wanted:");
    row("cutlist", "cutlistwindow", "usethislength", "&Use This Length");
    row("repeatlayers", "repeatlayersdialog", "repeatfirst", "&From row:");
    row("repeatlayers", "repeatlayersdialog", "repeatlast", "&To row:");
    row("repeatlayers", "repeatlayersdialog", "repeattimes", "&Times more:");
    row("setallwidths", "setallwidthsdialog", "allwidths", "&Width of every layer:");
    row("shopsettings", "shopsettingsdialog", "", "Shop Settings");
    row("shopsettings", "shopsettingsdialog", "shopsettingsstock", "Stock");
    row("shopsettings", "shopsettingsdialog", "thicknessallowance", "&Thickness allowance (in):");
    row("shopsettings", "shopsettingsdialog", "lengthallowance", "&Length allowance (in):");
    row("shopsettings", "shopsettingsdialog", "waste", "&Waste (%):");
    row("shopsettings", "shopsettingsdialog", "planerwidth", "&Planer width (in):");
    row("shopsettings", "shopsettingsdialog", "shopsettingsprices", "Price per board foot (empty for none)");
    // Cherry is not in the design the test uses, so the price boxes are not limited to the species
    // of the board on show. The two boxes for it have the same label and differ in their object
    // names.
    row("shopsettings", "shopsettingsdialog", "price.Cherry", "Cherry:");
    row("shopsettings", "shopsettingsdialog", "shopsettingspricesm3", "Price per cubic metre (empty for none)");
    row("shopsettings", "shopsettingsdialog", "pricem3.Cherry", "Cherry:");
    row("printshopsheet", "shopsheetpreview", "", "Print Shop Sheet");
}

void TestPlanner::textsShown()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, name);
    MainWindow main;
    main.document().setDesign(layersOf({"Maple 1", "Walnut 2"}));
    QVERIFY(main.document().regenerate());
    // The preview runs modal; its title is read while it is up.
    QString previewTitle;
    // A dialog with another object name leaves the title empty, and the comparison below then
    // fails.
    shop(main)->setPreviewStep([&](QPrintPreviewDialog& dialog) {
        if (dialog.objectName() == window)
            previewTitle = dialog.windowTitle();
    });
    trigger(main, qPrintable(item));
    if (window == QLatin1String("shopsheetpreview")) {
        QTEST(previewTitle, "text");
        return;
    }

    // These windows stay open after trigger() returns, so they can be looked up by name and read
    // at leisure.
    auto* shown = main.findChild<QWidget*>(window);
    QVERIFY(shown);
    if (name.isEmpty()) {
        QTEST(shown->windowTitle(), "text");
        return;
    }
    QWidget* widget = control(*shown, name);
    QVERIFY(widget);
    // A group box and a button carry their own text. An input box has none, so its words are those
    // of the label that has it as buddy.
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QTEST(group->title(), "text");
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QTEST(button->text(), "text");
    } else {
        QStringList labels; // of the box: every label that is its buddy
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            if (label->buddy() == widget)
                labels << label->text();
        }
        // No match means that the label has lost its buddy, and with it the shortcut to the box;
        // the check also keeps first() from being called on an empty list.
        QCOMPARE(labels.size(), 1);
        QTEST(labels.first(), "text");
    }
}

QTEST_MAIN(TestPlanner)
#include "test_planner.moc"
