// The Board menu as the user meets it: the Strip Layout and Second Glue-Up
// dialogs answered through the prompter, a click on a strip of the
// end-grain picture, and the Final Board window with its export.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "files/designfile.h"
#include "model/boardpattern.h"
#include "model/evaluation.h"
#include "support/presetprompter.h"
#include "ui/mainwindow.h"
#include "ui/pattern/finalboardwindow.h"
#include "ui/pattern/patterncontroller.h"
#include "ui/pattern/patterndialogs.h"
#include "ui/widgets/boardimage.h"
#include "ui/widgets/controlnames.h"
#include "uitesthelpers.h"

namespace {

// Three layers 1 wide (Maple, Walnut, Cherry) ripped into strips 1 thick,
// 40 pixels to the inch: strip k covers pixels 40 (k - 1) to 40 k.
Design threeWoods()
{
    Design design;
    design.thickness = QStringLiteral("1");
    design.ripThickness = QStringLiteral("1");
    // Each strip costs its thickness plus a kerf, 1 + 0.125 = 1.125, so the length of 8 gives 7
    // strips (7.875), the count the click tests rely on.
    design.kerf = QStringLiteral("0.125");
    design.length = QStringLiteral("8");
    // Must match the 600 in pixelsPerInch. With another scale here, pixelAt would point at the
    // wrong pixels and the colour checks would read the wrong place.
    design.viewScale = 600;
    for (const char* species : {"Maple", "Walnut", "Cherry"})
        design.layers.append(Layer {QString::fromLatin1(species), QStringLiteral("1")});
    return design;
}

// Holds only for designs drawn at threeWoods()'s viewScale of 600, where it comes to 40.
constexpr double pixelsPerInch = 600 / twipsPerPixel;

// The amount defaults to "0", which is also what a slide of none is left with in the design. A
// bare secondOf("0.5", 0) therefore serves as the expected value after an amount has been dropped.
SecondGlueUp secondOf(const char* ripThickness, int turn, SlideKind kind = SlideKind::None, const char* amount = "0")
{
    return {QString::fromLatin1(ripThickness), turn, {kind, QString::fromLatin1(amount)}};
}

// Model colours keep red in the lowest byte and blue in the third, the reverse of QRgb: 0x0000ff
// is pure red and becomes qRgb(255, 0, 0). The result is opaque, as the pixels of an RGB32 image
// are, so the two compare directly.
QRgb rgbOf(qint32 colour)
{
    return qRgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

// The pixel a point of a board, in inches, stands at in its picture.
QPoint pixelAt(double x, double y)
{
    // The cast truncates, so a point on a boundary belongs to the pixel after it: x = 3.0 gives
    // 120, the first pixel of strip 4, not the last of strip 3.
    return QPoint(int(x * pixelsPerInch), int(y * pixelsPerInch));
}

// The colour of the end-grain picture at a point of the board, in inches.
QRgb endGrainShown(MainWindow& window, double x, double y)
{
    // Takes the picture anew on each call, so a check after a run or an undo sees the current
    // state and not an earlier image.
    return shownPicture(window, QLatin1String(controlnames::endGrainPicture)).pixel(pixelAt(x, y));
}

// The layer counts from 0, so in threeWoods() 0 is Maple, 1 Walnut and 2 Cherry. Needs a
// regeneration to exist, since the pointer is used unchecked.
qint32 speciesColour(MainWindow& window, int layer)
{
    return window.document().lastRegeneration()->evaluation.layers.at(std::size_t(layer)).colour;
}

// Fails unless the picture shows the run's final board at the centre of
// every box of it that is a few pixels across.
void verifyFinalBoard(const QImage& picture, const Evaluation& run)
{
    // Guards the dereferences below. QVERIFY returns only from this helper: the failure is
    // recorded, but the calling test runs on.
    QVERIFY(run.second);
    int checked = 0;
    // Strips are numbered from 1, so the loop includes the last number.
    for (qint64 j = 1; j <= qint64(run.second->strips); ++j) {
        for (const FinalBox& box : finalStripBoxes(*run.second, run.endGrain, j)) {
            // At 40 pixels to the inch, 6 pixels are 0.15 inch. In a narrower box the centre lies
            // too near an edge for its pixel to be sure to have the box's own colour.
            if ((box.x1 - box.x0) * pixelsPerInch < 6 || (box.y1 - box.y0) * pixelsPerInch < 6)
                continue;
            const double x = (box.x0 + box.x1) / 2;
            const double y = (box.y0 + box.y1) / 2;
            // The expected colour comes from the model at the same point in inches, so the picture
            // is checked against the evaluation and not against another drawing.
            const std::optional<qint32> colour = finalColorAt(*run.second, run.endGrain, run.layers, x, y);
            QVERIFY(colour);
            QCOMPARE(picture.pixel(pixelAt(x, y)), rgbOf(*colour));
            ++checked;
        }
    }
    // Without this, a board with no boxes, or with only tiny ones, would pass with nothing
    // compared.
    QVERIFY(checked > 10);
}

// Grabs only the picture's rectangle, not the rest of the widget. The fixed format matters because
// QImage's comparison also takes the format into account, and both the exported PNG and other
// grabs are compared with this image.
QImage shownFinalBoard(const FinalBoardWindow& window)
{
    BoardImage* picture = window.picture();
    return picture->grab(picture->pictureRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs each private slot as a test, and feeds a slot from the rows of the one with the
// same name plus _data. Tests that need a window build their own WindowFixture, so none depends on
// the order or the leftovers of another.
class TestBoardCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so the standard paths already point to Qt's test
    // locations, not the user's own, when the first window is made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void stripLayout();
    void badAmountFailsTheRun();
    void secondGlueUp();
    void cancelledDialogsChangeNothing();
    void stripLayoutDialog();
    void secondGlueUpDialog();
    void clickTurnsStrip();
    void clickBesideStrips_data();
    void clickBesideStrips();
    void finalBoardWindow();
    void finalBoardExport_data();
    void finalBoardExport();
    void finalBoardExportRefused();
};

// One accepted dialog must make one undo step and one run, however many of its values change. Here
// both the turned strips and the slide do.
void TestBoardCommands::stripLayout()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    Design design = threeWoods();
    design.turnedStrips = {2, 5};
    QVERIFY(fixture.show(design));
    // Clears the modified state, so that isModified() further down can only be due to the dialog.
    window.document().markSaved();
    const QImage before = shownPicture(window, QLatin1String(controlnames::endGrainPicture));
    // Taken after the design is shown, so the run that showed it is not counted below.
    const int runs = window.document().regenerationCount();

    StripLayoutChoice choice;
    choice.turnedStrips = {2, 5};
    // The choice still carries the list 2, 5 along with the flag. The flag wins: the design ends
    // up with no turned strips.
    choice.clearTurnedStrips = true;
    choice.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    // The answer has to be queued before the menu item is triggered, as the dialog is answered
    // while trigger() is still at work.
    prompter.chooseStripLayout(choice);
    trigger(window, controlnames::stripLayout);
    PRESETPROMPTER_VERIFY(prompter);
    // The dialog showed the design's list and slide.
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::StripLayout);
    QCOMPARE(prompter.lastCall().stripLayout.turnedStrips, (QList<int> {2, 5}));
    QCOMPARE(prompter.lastCall().stripLayout.slide, StripSlide {});

    QCOMPARE(window.document().design().turnedStrips, QList<int> {});
    QCOMPARE(window.document().design().slide, (StripSlide {SlideKind::Brick, QStringLiteral("0.5")}));
    QCOMPARE(window.document().history().undoText(), QStringLiteral("Strip Layout"));
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(window.document().isModified());
    // Brick by 0.5: strip 1 reads 0.5 further in, so Maple turns Walnut at 0.5.
    QCOMPARE(endGrainShown(window, 0.5, 0.75), rgbOf(speciesColour(window, 1)));

    // A single undo brings back the list and the slide together, and it regenerates too, which is
    // why the count ends at runs + 2.
    window.document().history().undo();
    QCOMPARE(window.document().design(), design);
    QCOMPARE(shownPicture(window, QLatin1String(controlnames::endGrainPicture)), before);

    // Kept, the list stays; a slide of none keeps no amount.
    choice.clearTurnedStrips = false;
    // The 0.75 must be dropped when the choice is applied. Were it kept, the design would differ
    // from the original and a needless step and run would follow.
    choice.slide = {SlideKind::None, QStringLiteral("0.75")};
    prompter.chooseStripLayout(choice);
    trigger(window, controlnames::stripLayout);
    QCOMPARE(window.document().design(), design);
    QCOMPARE(window.document().regenerationCount(), runs + 2); // the undo's run only
}

// A bad amount is not stopped at the dialog. It enters the design as an undoable step, the run
// fails on it, and the cause then travels to the main window's message and to the next opening of
// the dialog.
void TestBoardCommands::badAmountFailsTheRun()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(threeWoods()));

    StripLayoutChoice choice;
    choice.slide = {SlideKind::Step, QStringLiteral("-1")};
    prompter.chooseStripLayout(choice);
    trigger(window, controlnames::stripLayout);
    // Taken as typed, then refused by the run with its cause.
    QCOMPARE(window.document().design().slide.amount, QStringLiteral("-1"));
    QCOMPARE(window.document().history().undoText(), QStringLiteral("Strip Layout"));
    // The failure names its field, which is how the cause can be put beside the right box instead
    // of only in a general message.
    QCOMPARE(window.document().lastFailure().field, FieldId::slideAmount());
    // The same label is looked at again after later runs, so the pointer is fetched once and must
    // stay valid across them.
    const auto* message = control<QLabel>(window, QLatin1String(controlnames::numberMessage));
    QVERIFY(!message->isHidden());
    QCOMPARE(message->toolTip(), window.document().lastFailure().cause);

    // The dialog opened again shows the cause on its amount box.
    prompter.cancelStripLayout();
    // Cancelling is enough here: the prompter records what the dialog was given before it answers.
    trigger(window, controlnames::stripLayout);
    QCOMPARE(prompter.lastCall().stripLayout.amountCause, window.document().lastFailure().cause);
    QVERIFY(!prompter.lastCall().stripLayout.amountCause.isEmpty());

    // Slides that take the whole width fail too; a good amount mends it.
    choice.slide = {SlideKind::Step, QStringLiteral("2")};
    prompter.chooseStripLayout(choice);
    trigger(window, controlnames::stripLayout);
    QCOMPARE(window.document().lastFailure().field, FieldId::slideAmount());
    choice.slide = {SlideKind::Step, QStringLiteral("0.25")};
    prompter.chooseStripLayout(choice);
    trigger(window, controlnames::stripLayout);
    // A successful run hides the message, and the dialog opened next gets an empty cause, so no
    // old failure lingers in either place.
    QVERIFY(message->isHidden());
    prompter.cancelStripLayout();
    trigger(window, controlnames::stripLayout);
    QCOMPARE(prompter.lastCall().stripLayout.amountCause, QString());
    PRESETPROMPTER_VERIFY(prompter);
}

// Walks the second glue-up through on, off and on again, each its own undo step, then back through
// all three to the starting design.
void TestBoardCommands::secondGlueUp()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    const Design design = threeWoods();
    QVERIFY(fixture.show(design));
    window.document().markSaved();
    const int runs = window.document().regenerationCount();

    SecondGlueUpChoice choice;
    choice.on = true;
    choice.second = secondOf("0.75", 1, SlideKind::Brick, "0.5");
    prompter.chooseSecondGlueUp(choice);
    trigger(window, controlnames::secondGlueUp);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::SecondGlueUp);
    // The design has no second glue-up yet, so the dialog must open switched off.
    QCOMPARE(prompter.lastCall().secondGlueUp.on, false);
    // The design holds an optional, so the expected value is wrapped as one: QCOMPARE wants both
    // sides of the same type.
    QCOMPARE(window.document().design().second, std::optional(choice.second));
    QCOMPARE(window.document().history().undoText(), QStringLiteral("Second Glue-Up"));
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(window.document().isModified());
    QVERIFY(window.document().lastRegeneration()->evaluation.second);

    // Shown as it is; off takes it away, and a second slide of none keeps no amount.
    choice.on = false;
    prompter.chooseSecondGlueUp(choice);
    trigger(window, controlnames::secondGlueUp);
    // Two dialogs have been shown by now, so size() - 2 is index 0, the first one. The line below
    // looks at the second.
    QCOMPARE(prompter.calls().at(prompter.calls().size() - 2).secondGlueUp.on, false);
    QCOMPARE(prompter.lastCall().secondGlueUp.second, secondOf("0.75", 1, SlideKind::Brick, "0.5"));
    QCOMPARE(window.document().design().second, std::nullopt);
    choice.on = true;
    choice.second = secondOf("0.5", 0, SlideKind::None, "0.3");
    prompter.chooseSecondGlueUp(choice);
    trigger(window, controlnames::secondGlueUp);
    // The 0.3 typed with a slide of none is gone: secondOf("0.5", 0) has the default amount "0".
    QCOMPARE(window.document().design().second, std::optional(secondOf("0.5", 0)));
    PRESETPROMPTER_VERIFY(prompter);

    // The first undo takes back the last glue-up and leaves none, the second takes back switching
    // it off, so the 0.75 glue-up with its brick slide returns.
    window.document().history().undo();
    window.document().history().undo();
    QCOMPARE(window.document().design().second, std::optional(secondOf("0.75", 1, SlideKind::Brick, "0.5")));
    window.document().history().undo();
    QCOMPARE(window.document().design(), design);
    // The evaluation follows the undo as well: the undo ran the design again and the second board
    // is gone from the result.
    QVERIFY(!window.document().lastRegeneration()->evaluation.second);
}

void TestBoardCommands::cancelledDialogsChangeNothing()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(threeWoods()));
    window.document().markSaved();
    const int runs = window.document().regenerationCount();
    // Both cancels are queued ahead, one for each of the two dialogs triggered below.
    prompter.cancelStripLayout();
    prompter.cancelSecondGlueUp();
    trigger(window, controlnames::stripLayout);
    trigger(window, controlnames::secondGlueUp);
    // And a choice that is the design as it is makes no step.
    prompter.chooseSecondGlueUp(SecondGlueUpChoice {});
    // A default choice is off, and so is the design, so accepting the dialog must count as no
    // change: no step, no run, not modified.
    trigger(window, controlnames::secondGlueUp);
    PRESETPROMPTER_VERIFY(prompter);
    QCOMPARE(window.document().design(), threeWoods());
    QVERIFY(!window.document().history().canUndo());
    QCOMPARE(window.document().regenerationCount(), runs);
    QVERIFY(!window.document().isModified());
}

// Builds the dialogs directly, without a window or a prompter, to check how the widgets and the
// choice are turned into each other.
void TestBoardCommands::stripLayoutDialog()
{
    StripLayoutChoice shown;
    shown.turnedStrips = {2, 5};
    shown.slide = {SlideKind::Brick, QStringLiteral("-1")};
    shown.amountCause = QStringLiteral("The slide is below 0.");
    StripLayoutDialog dialog(shown);
    // An untouched dialog gives back exactly what it was given, even the invalid "-1" and its
    // cause. Accepting it without edits therefore changes nothing.
    QCOMPARE(dialog.choice(), shown);
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("turnedstrips"))->text(), QStringLiteral("2, 5"));
    auto* amount = control<QLineEdit>(dialog, QStringLiteral("slideamount"));
    // The box the run failed on wears the red frame and the cause.
    QVERIFY(amount->styleSheet().contains(QLatin1String("red")));
    QCOMPARE(amount->toolTip(), shown.amountCause);

    control<QCheckBox>(dialog, QStringLiteral("clearturnedstrips"))->setChecked(true);
    auto* kind = control<QComboBox>(dialog, QStringLiteral("slidekind"));
    // Index 2 of the box is Step and index 0 is none. The test sets positions, not texts, so
    // reordering the entries breaks it.
    kind->setCurrentIndex(2);
    retype(amount, QStringLiteral("0.5"));
    // Starting from what was shown states that the rest stays: the turned strips are still listed
    // although clearing is ticked, and the old cause is still carried after the amount is retyped.
    StripLayoutChoice chosen = shown;
    chosen.clearTurnedStrips = true;
    chosen.slide = {SlideKind::Step, QStringLiteral("0.5")};
    QCOMPARE(dialog.choice(), chosen);
    kind->setCurrentIndex(0);
    // With no slide the amount has no meaning, so its box cannot be edited.
    QVERIFY(!amount->isEnabled());

    // Nothing to clear without turned strips; a long list is cut short.
    StripLayoutDialog plain {StripLayoutChoice {}};
    QVERIFY(!control<QCheckBox>(plain, QStringLiteral("clearturnedstrips"))->isEnabled());
    QVERIFY(!control<QLineEdit>(plain, QStringLiteral("slideamount"))->isEnabled());
    QVERIFY(control<QLineEdit>(plain, QStringLiteral("slideamount"))->styleSheet().isEmpty());
    // The even numbers 2 to 2000, a list far too long for a label.
    StripLayoutChoice many;
    for (int k = 1; k <= 1000; ++k)
        many.turnedStrips.append(2 * k);
    StripLayoutDialog manyDialog(many);
    const QString text = control<QLabel>(manyDialog, QStringLiteral("turnedstrips"))->text();
    QVERIFY(text.startsWith(QLatin1String("2, 4, 6, ")));
    QVERIFY(text.endsWith(QLatin1String("(1000 strips in all)")));
    // Only the label is shortened. The choice must keep all 1000 numbers, or accepting the dialog
    // would lose turned strips.
    QCOMPARE(manyDialog.choice().turnedStrips, many.turnedStrips);
}

void TestBoardCommands::secondGlueUpDialog()
{
    SecondGlueUpChoice shown;
    // "x" is no number, yet the dialog must show it and hand it back as typed.
    shown.second = secondOf("x", 0, SlideKind::Brick, "0.5");
    shown.ripThicknessCause = QStringLiteral("Not a number.");
    SecondGlueUpDialog dialog(shown);
    QCOMPARE(dialog.choice(), shown);
    auto* ripThickness = control<QLineEdit>(dialog, QStringLiteral("secondripthickness"));
    auto* amount = control<QLineEdit>(dialog, QStringLiteral("secondslideamount"));
    QCOMPARE(ripThickness->toolTip(), shown.ripThicknessCause);
    // Only the rip thickness has a cause, so the amount's box must stay unmarked.
    QVERIFY(amount->styleSheet().isEmpty());
    // Off, its values wait disabled.
    for (const QWidget* field : {static_cast<QWidget*>(ripThickness), static_cast<QWidget*>(amount)})
        QVERIFY(!field->isEnabled());

    control<QCheckBox>(dialog, QStringLiteral("secondglueup"))->setChecked(true);
    // The amount is enabled too because the slide is Brick. It depends on both the switch and the
    // slide kind, as the last check shows by setting the kind to none.
    QVERIFY(ripThickness->isEnabled() && amount->isEnabled());
    retype(ripThickness, QStringLiteral("0.75"));
    control<QCheckBox>(dialog, QStringLiteral("secondturn"))->setChecked(true);
    control<QComboBox>(dialog, QStringLiteral("secondslidekind"))->setCurrentIndex(2);
    SecondGlueUpChoice chosen = shown;
    chosen.on = true;
    // The ticked turn box reads as 1, and the amount 0.5 survives the change from Brick to Step.
    chosen.second = secondOf("0.75", 1, SlideKind::Step, "0.5");
    QCOMPARE(dialog.choice(), chosen);
    control<QComboBox>(dialog, QStringLiteral("secondslidekind"))->setCurrentIndex(0);
    QVERIFY(!amount->isEnabled());
}

// A click toggles the strip under it. Each toggle is an undo step and a run of its own, so turning
// a strip back adds a step and does not remove the earlier one.
void TestBoardCommands::clickTurnsStrip()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(threeWoods()));
    window.document().markSaved();
    auto* picture = control<BoardImage>(window, QLatin1String(controlnames::endGrainPicture));
    const int runs = window.document().regenerationCount();
    const QImage before = shownPicture(window, QLatin1String(controlnames::endGrainPicture));
    QCOMPARE(endGrainShown(window, 3.5, 0.5), rgbOf(speciesColour(window, 0)));

    // The point is pixel (140, 20), inside strip 4, which covers pixels 120 to 160 across.
    QTest::mouseClick(picture, Qt::LeftButton, {}, pixelAt(3.5, 0.5));
    QCOMPARE(window.document().design().turnedStrips, QList<int> {4});
    QCOMPARE(window.document().history().undoText(), QStringLiteral("Turn Strip 4"));
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QVERIFY(window.document().isModified());
    // Turned end for end: Cherry on top of strip 4 only.
    QCOMPARE(endGrainShown(window, 3.5, 0.5), rgbOf(speciesColour(window, 2)));
    // The neighbours, strips 3 and 5, still begin with Maple, so just the clicked strip was
    // turned.
    QCOMPARE(endGrainShown(window, 2.5, 0.5), rgbOf(speciesColour(window, 0)));
    QCOMPARE(endGrainShown(window, 4.5, 0.5), rgbOf(speciesColour(window, 0)));

    // Anywhere in the strip turns it back.
    QTest::mouseClick(picture, Qt::LeftButton, {}, pixelAt(3.05, 2.9));
    QCOMPARE(window.document().design().turnedStrips, QList<int> {});
    QCOMPARE(window.document().history().undoText(), QStringLiteral("Turn Strip 4"));
    // Turned twice, the strip must look pixel for pixel as it did before the first click.
    QCOMPARE(shownPicture(window, QLatin1String(controlnames::endGrainPicture)), before);

    // Undoes the second click, so strip 4 is turned again. The next undo takes back the first
    // click.
    window.document().history().undo();
    QCOMPARE(window.document().design().turnedStrips, QList<int> {4});
    window.document().history().undo();
    QCOMPARE(window.document().design(), threeWoods());
}

// Points of the end-grain picture, in inches of the board: 7 strips, 3 wide.
void TestBoardCommands::clickBesideStrips_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Passed as an int, and cast back to Qt::MouseButton where the click is made.
    QTest::addColumn<int>("button");
    // Pixel 288 across, while strip 7 ends at pixel 280.
    QTest::newRow("past the last strip") << 7.2 << 1.0 << int(Qt::LeftButton);
    QTest::newRow("on the leftover strip") << 7.375 << 0.2 << int(Qt::LeftButton);
    // Pixel 120 down is the first row below a board 3 wide, which fills rows 0 to 119. This pins
    // the edge exactly.
    QTest::newRow("below the board") << 3.5 << 3.0 << int(Qt::LeftButton);
    // The point lies on strip 4, so only the button keeps the click from turning it.
    QTest::newRow("right button on a strip") << 3.5 << 1.0 << int(Qt::RightButton);
}

void TestBoardCommands::clickBesideStrips()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, button);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    Design design = threeWoods();
    // Draws the leftover beyond strip 7, which gives the rows with x above 7 something to point
    // at.
    design.showLeftoverStrip = 1;
    QVERIFY(fixture.show(design));
    auto* picture = control<BoardImage>(window, QLatin1String(controlnames::endGrainPicture));
    const QPoint at = pixelAt(x, y);
    // Makes sure the click lands on the picture. A point outside it would change nothing anyway,
    // and the test would prove nothing.
    QVERIFY2(picture->pictureRect().contains(at), "the point lies in the picture");
    const int runs = window.document().regenerationCount();
    QTest::mouseClick(picture, Qt::MouseButton(button), {}, at);
    QCOMPARE(window.document().design(), design);
    QVERIFY(!window.document().history().canUndo());
    QCOMPARE(window.document().regenerationCount(), runs);
}

// Keeps one Final Board window open through a design without a second glue-up, several good runs
// and a failed one, checking after each what it shows.
void TestBoardCommands::finalBoardWindow()
{
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(threeWoods()));

    // Without a second glue-up the window says why it shows no board.
    trigger(window, controlnames::finalBoard);
    FinalBoardWindow* finalWindow = window.patterns().finalBoardWindow();
    QVERIFY(finalWindow);
    QVERIFY(QTest::qWaitForWindowExposed(finalWindow));
    // Not being modal is what lets the test, and the user, go on working in the main window while
    // this one stays open.
    QVERIFY(!finalWindow->isModal());
    QCOMPARE(finalWindow->message(), QStringLiteral("The design has no second glue-up, so it has no final board."));
    QVERIFY(!finalWindow->exportButton()->isEnabled());

    // It follows every run: the board as the model has it.
    SecondGlueUpChoice choice;
    choice.on = true;
    choice.second = secondOf("0.75", 1);
    prompter.chooseSecondGlueUp(choice);
    trigger(window, controlnames::secondGlueUp);
    QCOMPARE(finalWindow->message(), QString());
    QVERIFY(finalWindow->exportButton()->isEnabled());
    // Kept so that the next board can be shown to differ: the window must have redrawn and not
    // just kept its picture.
    const QImage turned = shownFinalBoard(*finalWindow);
    verifyFinalBoard(turned, window.document().lastRegeneration()->evaluation);

    choice.second = secondOf("0.75", 0, SlideKind::Step, "0.5");
    prompter.chooseSecondGlueUp(choice);
    trigger(window, controlnames::secondGlueUp);
    const QImage stepped = shownFinalBoard(*finalWindow);
    QVERIFY(stepped != turned);
    verifyFinalBoard(stepped, window.document().lastRegeneration()->evaluation);
    // A turned end-grain strip shows in the final board too.
    QTest::mouseClick(control<BoardImage>(window, QLatin1String(controlnames::endGrainPicture)), Qt::LeftButton, {},
                      pixelAt(0.5, 0.5));
    // The click turned strip 1 of the first glue-up. The final board is cut from that end grain,
    // so it is compared with the newest run.
    verifyFinalBoard(shownFinalBoard(*finalWindow), window.document().lastRegeneration()->evaluation);

    // A failed run leaves the last board; the menu item brings back the one window.
    retype(window, controlnames::kerf, QStringLiteral("x"));
    // Return commits the typed kerf and so starts the run that fails.
    QTest::keyClick(control<QLineEdit>(window, QLatin1String(controlnames::kerf)), Qt::Key_Return);
    QVERIFY(!window.document().lastFailure().cause.isEmpty());
    // Compared with the evaluation the picture itself holds, since that is the board still on show
    // after the failed run.
    verifyFinalBoard(shownFinalBoard(*finalWindow), *finalWindow->picture()->evaluation());
    trigger(window, controlnames::finalBoard);
    // The same pointer means the menu item reused the window and did not make a second one.
    QCOMPARE(window.patterns().finalBoardWindow(), finalWindow);
    PRESETPROMPTER_VERIFY(prompter);
}

// Each row pairs a file name with the bytes that open a file of that format, so the test can tell
// that the extension chose the format.
void TestBoardCommands::finalBoardExport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // The hex escape ends by itself before the P, which is no hex digit, so this is the byte 0x89
    // followed by PNG.
    QTest::newRow("png") << "final.png" << QByteArray("\x89PNG");
    // The upper-case extension also checks that its case does not matter.
    QTest::newRow("jpeg") << "final.JPG" << QByteArray("\xff\xd8\xff");
    QTest::newRow("svg") << "final.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "final.pdf" << QByteArray("%PDF");
}

void TestBoardCommands::finalBoardExport()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    Design design = threeWoods();
    design.second = secondOf("0.75", 1, SlideKind::Brick, "0.5");
    QVERIFY(fixture.show(design));
    trigger(window, controlnames::finalBoard);
    FinalBoardWindow* finalWindow = window.patterns().finalBoardWindow();
    QVERIFY(finalWindow);

    const QString path = dir.filePath(name);
    // Queues the path the file dialog will return. It must be there before the click, which opens
    // the dialog.
    prompter.choose(path);
    QTest::mouseClick(finalWindow->exportButton(), Qt::LeftButton);
    PRESETPROMPTER_VERIFY(prompter);
    QCOMPARE(prompter.lastCall().request.dialogName, QLatin1String(controlnames::finalBoardExportDialog));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reads just as many bytes as the expected start has. The rest of the file is not looked at
    // here.
    QVERIFY(file.read(start.size()) == start);
    // The PNG holds the pixels the window shows.
    if (name.endsWith(QLatin1String(".png")))
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), shownFinalBoard(*finalWindow));
}

void TestBoardCommands::finalBoardExportRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    Design design = threeWoods();
    design.second = secondOf("0.75", 1);
    // Saved under a picture's name: the export must not replace it.
    const QString path = dir.filePath(QStringLiteral("board.png"));
    // Writes a design file, not a picture, although the name ends in .png.
    QVERIFY(DesignFileWriter().writeFile(design, path));
    // Opening it makes this path the document's own file, the condition under which the export has
    // to refuse it.
    QVERIFY(window.documents().openFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Closed so that opening it again after the export reads from the start and sees what is then
    // on disk.
    file.close();
    trigger(window, controlnames::finalBoard);
    FinalBoardWindow* finalWindow = window.patterns().finalBoardWindow();
    QVERIFY(finalWindow);

    prompter.choose(path);
    // The export meets two prompts in turn: the file dialog gets the path, then the message about
    // the refusal gets Ok.
    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(finalWindow->exportButton(), Qt::LeftButton);
    QVERIFY2(prompter.lastCall().text.contains(QLatin1String("it is the design's own file.")),
             qPrintable(prompter.lastCall().text));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The refusal has to come before anything is written: the file must still hold the same bytes.
    QCOMPARE(file.readAll(), saved);

    // A run that fails exports nothing and asks for no file.
    retype(window, controlnames::kerf, QStringLiteral("x"));
    // Forgets the earlier prompts, so that the count of 1 below covers this click alone.
    prompter.clearCalls();
    prompter.answer(Prompter::Answer::Ok);
    QTest::mouseClick(finalWindow->exportButton(), Qt::LeftButton);
    // A single call, and of kind Ask, shows that the message came without a file dialog before it.
    QCOMPARE(prompter.calls().size(), 1);
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
    QVERIFY2(prompter.lastCall().text.startsWith(
                 QLatin1String("The board could not be drawn, so there is no picture to export.\n")),
             qPrintable(prompter.lastCall().text));
    PRESETPROMPTER_VERIFY(prompter);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because a Q_OBJECT class declared in a .cpp file needs its generated code in the same
// unit.
QTEST_MAIN(TestBoardCommands)
#include "test_boardcommands.moc"
