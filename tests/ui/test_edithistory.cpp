// Edit > Undo and Redo as the user meets them: each action one step, typing
// in a box one step when the box is committed (Enter or leaving it), a fresh
// history after New and Open; and a box that is left redrawing once.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "files/designfile.h"
#include "support/presetprompter.h"
#include "ui/editing/designhistory.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

namespace {

// The widths add up to 3.5. Tests that change the first from 1 to 2 therefore expect a total of
// 4.5.
Design threeLayers()
{
    Design design;
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")},
                     {QStringLiteral("Walnut"), QStringLiteral("2")},
                     {QStringLiteral("Cherry"), QStringLiteral("0.5")}};
    return design;
}

// What the window shows of the design: the settings' boxes, the options,
// the scale, and "species width" per row.
QStringList shown(const MainWindow& window)
{
    // The texts come from the controls themselves, so a design that was restored without its boxes
    // being refreshed is noticed. The order must match shownOf(), since the two lists are compared
    // entry by entry.
    QStringList texts;
    for (const char* name : {"thickness", "length", "kerf", "ripthickness"})
        texts << control<QLineEdit>(window, QLatin1String(name))->text();
    for (const char* name : {"flipcheck", "bordercheck", "showstrip"})
        texts << QString::number(control<QCheckBox>(window, QLatin1String(name))->checkState());
    texts << QString::number(control<QScrollBar>(window, QStringLiteral("scalescroll"))->value());
    for (int i = 1; i <= window.layerRowCount(); ++i)
        texts << window.layerRow(i).speciesBox->currentText() + QLatin1Char(' ') + window.layerRow(i).widthBox->text();
    return texts;
}

QStringList shownOf(const Design& design)
{
    QStringList texts = {design.thickness, design.length, design.kerf, design.ripThickness};
    // The design's numbers differ from Qt's: 1 is Checked and 2 is PartiallyChecked, while in
    // Qt::CheckState Checked is 2 and PartiallyChecked is 1. A stored 1 thus becomes the text 2,
    // as shown() writes it.
    for (int value : {design.flipEveryOtherStrip, design.blackBorders, design.showLeftoverStrip})
        texts << QString::number(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    texts << QString::number(design.viewScale);
    for (const Layer& layer : design.layers)
        texts << layer.woodType + QLatin1Char(' ') + layer.width;
    return texts;
}

QAction* item(const MainWindow& window, const char* name)
{
    // The result is null when no action has that name, and callers use it without a check, so a
    // renamed action would crash the test rather than fail it.
    return window.findChild<QAction*>(QLatin1String(name));
}

// An item's text as the menu shows it, without its access key's mark.
QString itemText(const MainWindow& window, const char* name)
{
    // text() returns a copy, so removing the mark leaves the action itself as it was.
    return item(window, name)->text().remove(QLatin1Char('&'));
}

// Keys go where the user's keyboard would send them: to the focused control.
void press(MainWindow& window, const QString& keys)
{
    // With no control focused the keys go to the window, so that its shortcuts can still be tried.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keySequence(target, QKeySequence(keys));
}

// Replaces a box's text by typing and stops there: the box keeps the focus and the edit is not yet
// committed. Callers commit it with Enter, by leaving the box or through a command, or undo it as
// it stands.
void typeInto(MainWindow& window, const QString& name, const QString& text)
{
    QWidget* box = control(window, name);
    box->setFocus(Qt::MouseFocusReason);
    // An editable combo box keeps its text in an inner line edit, so the selection is made there.
    // Any other box named here must be a QLineEdit, because the cast below does not check.
    if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->lineEdit()->selectAll();
    else
        static_cast<QLineEdit*>(box)->selectAll();
    // The first key replaces the selected text and the rest follow it. A combo box passes the keys
    // on to its line edit.
    QTest::keyClicks(box, text);
}

// Runs Undo or Redo and checks that the window shows `expected`, drawn by
// exactly one regeneration.
void restores(MainWindow& window, const std::function<void()>& command, const Design& expected)
{
    // The count is read before the command runs, so a second redraw would show as runs + 2. A
    // failed check returns from this helper alone: the calling test is marked as failed but
    // carries on with its next statement.
    const int runs = window.document().regenerationCount();
    command();
    QCOMPARE(window.document().design(), expected);
    QCOMPARE(shown(window), shownOf(expected));
    QCOMPARE(window.document().regenerationCount(), runs + 1);
}

std::function<void()> keys(MainWindow& window, const QString& sequence)
{
    // The keys are pressed when restores() calls the function, not here. The sequence is copied
    // because the argument may be a temporary, while the window is held by reference and must
    // outlive the function.
    return [&window, sequence] { press(window, sequence); };
}

// A window showing a design opened from a file, active so that the focus
// and the shortcuts work as on the desktop.
struct Fixture : WindowFixture
{
    // The folder and the files in it are removed with the fixture, so path is good for as long as
    // the fixture lives.
    QTemporaryDir folder;
    QString path;

    explicit Fixture(const Design& design = threeLayers())
    {
        path = folder.filePath(QStringLiteral("board.lmt"));
        // The design goes through a real file, so the window starts with a file name, an
        // unmodified document and an empty history. The file must be written before it is opened.
        DesignFileWriter().writeFile(design, path);
        window.documents().openFile(path);
        window.show();
        // Activation is only requested here and may come later, so the tests wait for an active
        // window before they send keys.
        window.activateWindow();
    }
};

// Does what the user does for one action; `action` names it in the table.
void act(MainWindow& window, const QString& action)
{
    // The words are the action, its control or row, and a value: "enter widthobject(2) 2.75" types
    // 2.75 into that box and presses Enter. value() gives an empty string for a word that is
    // absent, and an unknown action does nothing. Names and values cannot contain spaces.
    const QStringList words = action.split(QLatin1Char(' '));
    const QString what = words.value(0);
    const QString arg = words.value(1);
    if (what == QLatin1String("click")) {
        QTest::mouseClick(control(window, arg), Qt::LeftButton);
    } else if (what == QLatin1String("drop")) {
        // Calls the move directly with a row and a zone, without mouse events: "drop 3 0" puts
        // layer 3 above the first row.
        window.layers().moveLayerTo(arg.toInt(), words.value(2).toInt());
    } else if (what == QLatin1String("scale")) {
        // One page step up, as a click in the bar's trough would make.
        control<QScrollBar>(window, QStringLiteral("scalescroll"))->triggerAction(QAbstractSlider::SliderPageStepAdd);
    } else if (what == QLatin1String("drag")) {
        // The slider held and moved through several values, then let go.
        auto* scale = control<QScrollBar>(window, QStringLiteral("scalescroll"));
        // Between these two calls the bar counts as held. The three positions must end up as one
        // step, which the test checks by the size of the history.
        scale->setSliderDown(true);
        for (int value : {350, 420, 510})
            scale->setSliderPosition(value);
        scale->setSliderDown(false);
    } else if (what == QLatin1String("choose")) {
        auto* combo = control<QComboBox>(window, arg);
        combo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(combo, Qt::Key_Down); // the next name of the list, as a choice from it
    } else if (what == QLatin1String("enter") || what == QLatin1String("leave")) {
        typeInto(window, arg, words.value(2));
        // typeInto() has left the focus in the box, so the key goes there. Return commits and Tab
        // commits by moving on.
        QTest::keyClick(QApplication::focusWidget(), what == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Tab);
    }
}

} // namespace

// There is no shared window: each test function and table row builds its own Fixture, so a history
// starts out empty.
class TestEditHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachActionIsOneStep_data();
    void eachActionIsOneStep();
    void undoWhileTypingTakesTheTypingBack_data();
    void undoWhileTypingTakesTheTypingBack();
    void actionsThatChangeNothingAddNoStep_data();
    void actionsThatChangeNothingAddNoStep();
    void newAndOpenStartAFreshHistory();
    void stepsUndoneInTurnThroughTheMenu();
    void leavingAChangedBoxRedrawsOnce_data();
    void leavingAChangedBoxRedrawsOnce();
    void printAndExportsTakeTheBoxBeingEdited_data();
    void printAndExportsTakeTheBoxBeingEdited();
};

void TestEditHistory::eachActionIsOneStep_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("step");
    // The rows use one or the other of the two keys for Redo, so both are tried across the table.
    QTest::addColumn<QString>("redoKey");
    QTest::addColumn<bool>("stored"); // the file keeps it: the design is modified until undone
    QTest::newRow("Add") << "click addlayercmd"
                         << "Add Layer"
                         << "Ctrl+Shift+Z" << true;
    QTest::newRow("Remove Last") << "click removelayercmd"
                                 << "Remove Last Layer"
                                 << "Ctrl+Y" << true;
    QTest::newRow("X") << "click removebutton(2)"
                       << "Delete Layer 2"
                       << "Ctrl+Shift+Z" << true;
    QTest::newRow("<") << "click insertbutton(3)"
                       << "Insert Layer 3"
                       << "Ctrl+Y" << true;
    // The step names the row the layer had before the move, 3, not the row where it ends up.
    QTest::newRow("drag") << "drop 3 0"
                          << "Move Layer 3"
                          << "Ctrl+Shift+Z" << true;
    QTest::newRow("flip") << "click flipcheck"
                          << "Flip Every Other Strip"
                          << "Ctrl+Y" << true;
    QTest::newRow("borders") << "click bordercheck"
                             << "Black Borders"
                             << "Ctrl+Shift+Z" << true;
    // The one row where stored is false: the option can be undone like the others, but changing it
    // does not mark the document as modified.
    QTest::newRow("leftover") << "click showstrip"
                              << "Show Leftover Strip"
                              << "Ctrl+Y" << false;
    QTest::newRow("scale") << "scale"
                           << "Viewing Scale"
                           << "Ctrl+Shift+Z" << true;
    QTest::newRow("scale dragged") << "drag scale"
                                   << "Viewing Scale"
                                   << "Ctrl+Y" << true;
    QTest::newRow("species chosen") << "choose comboobject(2)"
                                    << "Wood Type of Layer 2"
                                    << "Ctrl+Y" << true;
    QTest::newRow("species typed") << "leave comboobject(1) Bubinga"
                                   << "Wood Type of Layer 1"
                                   << "Ctrl+Shift+Z" << true;
    QTest::newRow("width, Enter") << "enter widthobject(2) 2.75"
                                  << "Width of Layer 2"
                                  << "Ctrl+Y" << true;
    QTest::newRow("width, left") << "leave widthobject(3) 1.5"
                                 << "Width of Layer 3"
                                 << "Ctrl+Shift+Z" << true;
    QTest::newRow("thickness") << "enter thickness 2"
                               << "Thickness"
                               << "Ctrl+Y" << true;
    QTest::newRow("length") << "leave length 18"
                            << "Length"
                            << "Ctrl+Shift+Z" << true;
    QTest::newRow("kerf") << "enter kerf 0.1"
                          << "Blade Kerf"
                          << "Ctrl+Y" << true;
    QTest::newRow("ripping thickness") << "leave ripthickness 1"
                                       << "Ripping Thickness"
                                       << "Ctrl+Shift+Z" << true;
}

void TestEditHistory::eachActionIsOneStep()
{
    QFETCH(QString, action);
    QFETCH(QString, step);
    QFETCH(QString, redoKey);
    QFETCH(bool, stored);
    Fixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Design before = window.document().design();
    // Opening the file has itself added no step, so the count of 1 further down belongs to the
    // action.
    QVERIFY(!item(window, "undo")->isEnabled());
    QCOMPARE(itemText(window, "undo"), QStringLiteral("Undo"));

    act(window, action);
    const Design after = window.document().design();
    // Without a real change the undo and redo checks below would pass or fail for the wrong
    // reason.
    QVERIFY(after != before);
    QCOMPARE(window.document().isModified(), stored);
    QCOMPARE(window.document().history().stack().count(), 1); // every keystroke of a box in one step
    QCOMPARE(itemText(window, "undo"), QStringLiteral("Undo ") + step);
    QVERIFY(!item(window, "redo")->isEnabled());
    // Kept so that Redo can be held to the same picture, pixel for pixel, and not just to the same
    // design.
    const QImage changed = shownPicture(window, "Image1");

    restores(window, keys(window, QStringLiteral("Ctrl+Z")), before);
    QCOMPARE(itemText(window, "redo"), QStringLiteral("Redo ") + step);
    // The history held one step, so after undoing it there is nothing further back.
    QVERIFY(!item(window, "undo")->isEnabled());
    QVERIFY(!window.document().isModified()); // back where the file was opened
    // The file stays the one the design came from.
    QCOMPARE(window.document().fileTitle(), QStringLiteral("board.lmt"));
    // Undo restores the design's values but must leave alone the path and title, which belong to
    // the document.
    QCOMPARE(window.document().filePath(), QFileInfo(fixture.path).absoluteFilePath());
    QCOMPARE(window.windowTitle(), MainWindow::titledCaption(QStringLiteral("board.lmt")));

    restores(window, keys(window, redoKey), after);
    QCOMPARE(window.document().isModified(), stored);
    QCOMPARE(shownPicture(window, "Image1"), changed);
    QCOMPARE(itemText(window, "undo"), QStringLiteral("Undo ") + step);
    QVERIFY(!item(window, "redo")->isEnabled());
    PRESETPROMPTER_VERIFY(fixture.prompter);
}

void TestEditHistory::undoWhileTypingTakesTheTypingBack_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("typed");
    QTest::newRow("width box") << "widthobject(2)"
                               << "Width of Layer 2"
                               << "3.5";
    QTest::newRow("setting box") << "length"
                                 << "Length"
                                 << "24";
    QTest::newRow("species box") << "comboobject(3)"
                                 << "Wood Type of Layer 3"
                                 << "Jatoba";
}

void TestEditHistory::undoWhileTypingTakesTheTypingBack()
{
    // The box's own undo would take back one keystroke of an edit the window
    // does not know about; the window's Undo takes back the whole typing and
    // brings it back with Redo.
    QFETCH(QString, box);
    QFETCH(QString, step);
    QFETCH(QString, typed);
    Fixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Design before = window.document().design();
    // Neither Enter nor Tab follows, so everything down to the second Ctrl+Z happens with the box
    // still being edited.
    typeInto(window, box, typed);
    // The menu already names the step although the box has not been committed.
    QCOMPARE(itemText(window, "undo"), QStringLiteral("Undo ") + step);
    // The design read here already contains the typed text, which Redo must bring back below.
    const Design typedIn = window.document().design();
    QVERIFY(typedIn != before);

    restores(window, keys(window, QStringLiteral("Ctrl+Z")), before);
    QCOMPARE(QApplication::focusWidget(), control(window, box)); // the focus stays in the box
    QCOMPARE(itemText(window, "redo"), QStringLiteral("Redo ") + step);
    restores(window, keys(window, QStringLiteral("Ctrl+Shift+Z")), typedIn);

    // A keystroke taken back by hand leaves Redo as it was; typing that
    // stays is a new step in place of the one that could be redone.
    press(window, QStringLiteral("Ctrl+Z"));
    QWidget* edited = control(window, box);
    // End puts the cursor behind the text, so the key adds to it. For the width of layer 2 the
    // text goes from 2 to 21, and Backspace makes it 2 again.
    QTest::keyClick(edited, Qt::Key_End);
    QTest::keyClick(edited, '1');
    // Redo is off as soon as the text differs from the design's, even before a commit. It comes
    // back once the text is the same again.
    QVERIFY(!item(window, "redo")->isEnabled());
    QTest::keyClick(edited, Qt::Key_Backspace);
    QVERIFY(item(window, "redo")->isEnabled());
    QTest::keyClick(edited, '1');
    QTest::keyClick(edited, Qt::Key_Tab);
    QVERIFY(!item(window, "redo")->isEnabled());
    // The new step has replaced the undone one, so the count is still 1 and not 2.
    QCOMPARE(window.document().history().stack().count(), 1);
    QCOMPARE(itemText(window, "undo"), QStringLiteral("Undo ") + step);
    // The final text is neither the old nor the first typed one: for the width box it is 21,
    // against 2 and 3.5.
    QVERIFY(window.document().design() != typedIn && window.document().design() != before);
}

void TestEditHistory::actionsThatChangeNothingAddNoStep_data()
{
    QTest::addColumn<QString>("action");
    // How many redraws the action may cause although it leaves the design as it was.
    QTest::addColumn<int>("regenerations");
    QTest::newRow("drop just below its row") << "drop 2 2" << 0;
    QTest::newRow("drop just above its row") << "drop 2 1" << 0;
    QTest::newRow("the species the box shows") << "same species" << 0;
    // Enter redraws even when the text ends up the same, so this row expects 1. Leaving an
    // unchanged box, as in the next row, expects 0.
    QTest::newRow("Enter with nothing typed") << "enter length 20" << 1;
    QTest::newRow("a box left as it was") << "leave widthobject(1) 1" << 0;
    QTest::newRow("typing taken back by hand") << "typed and erased" << 0;
}

void TestEditHistory::actionsThatChangeNothingAddNoStep()
{
    QFETCH(QString, action);
    QFETCH(int, regenerations);
    Fixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Design before = window.document().design();
    const int runs = window.document().regenerationCount();

    if (action == QLatin1String("same species")) {
        // Chosen from the dropped-down list, where the box's own name is.
        auto* combo = control<QComboBox>(window, QStringLiteral("comboobject(2)"));
        combo->showPopup();
        auto* list = qobject_cast<QListView*>(combo->view());
        // The list opens in a window of its own, which must be on screen before it can take a
        // click.
        QVERIFY(list && QTest::qWaitForWindowExposed(list->window()));
        // visualRect() is in the viewport's coordinates, so the click below goes to the viewport
        // and not to the list.
        const QRect current = list->visualRect(list->model()->index(combo->currentIndex(), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, current.center());
        // The list may close a little after the click, so the test waits for it before looking at
        // the design and the counts.
        QTRY_VERIFY(!list->isVisible());
    } else if (action == QLatin1String("typed and erased")) {
        auto* width = control<QLineEdit>(window, QStringLiteral("widthobject(1)"));
        width->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(width, Qt::Key_End);
        // The width goes from 1 to 15 and back to 1, so the keystrokes did change the text for a
        // moment but leave nothing to commit.
        QTest::keyClick(width, '5');
        QTest::keyClick(width, Qt::Key_Backspace);
        QTest::keyClick(width, Qt::Key_Tab);
    } else {
        act(window, action);
    }
    QCOMPARE(window.document().design(), before);
    // An entry that restores an identical design would give the user an Undo with no visible
    // effect, so none may be added.
    QCOMPARE(window.document().history().stack().count(), 0);
    QVERIFY(!item(window, "undo")->isEnabled());
    QCOMPARE(window.document().regenerationCount(), runs + regenerations);
}

void TestEditHistory::newAndOpenStartAFreshHistory()
{
    Fixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    act(window, QStringLiteral("click addlayercmd"));
    QVERIFY(item(window, "undo")->isEnabled());

    // The answer has to be set before the command, because the question is asked while trigger()
    // is running.
    fixture.prompter.answer(Prompter::Answer::Discard); // the added layer is not kept
    item(window, "new")->trigger();
    // New gives a default design. Undo must not lead from it back into the old one.
    QCOMPARE(window.document().design(), Design());
    QVERIFY(!item(window, "undo")->isEnabled());
    QVERIFY(!item(window, "redo")->isEnabled());

    act(window, QStringLiteral("click addlayercmd"));
    // The undone step leaves Redo enabled, so the checks after Open show that both directions are
    // cleared.
    press(window, QStringLiteral("Ctrl+Z")); // something to redo as well
    fixture.prompter.choose(fixture.path);
    item(window, "open")->trigger();
    // The layers are those from the file, without the one that was added before New.
    QCOMPARE(window.document().design().layers, threeLayers().layers);
    QVERIFY(!item(window, "undo")->isEnabled());
    QVERIFY(!item(window, "redo")->isEnabled());
    PRESETPROMPTER_VERIFY(fixture.prompter);
}

void TestEditHistory::stepsUndoneInTurnThroughTheMenu()
{
    Fixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Design start = window.document().design();
    act(window, QStringLiteral("click addlayercmd"));
    const Design added = window.document().design();
    // The added layer is row 4, below the three of the file.
    act(window, QStringLiteral("enter widthobject(4) 3"));
    const Design widened = window.document().design();
    act(window, QStringLiteral("click removebutton(1)"));
    // Three rows, one added and one deleted, make three again.
    QCOMPARE(window.layerRowCount(), 3);

    // Newest step first, each with the design that undoing it should give. Undoing the deletion,
    // for example, returns to the four layers with the new width.
    const QList<std::pair<QString, Design>> back = {{QStringLiteral("Delete Layer 1"), widened},
                                                    {QStringLiteral("Width of Layer 4"), added},
                                                    {QStringLiteral("Add Layer"), start}};
    for (const auto& [step, design] : back) {
        QCOMPARE(itemText(window, "undo"), QStringLiteral("Undo ") + step);
        restores(
            window, [&window] { item(window, "undo")->trigger(); }, design);
    }
    QVERIFY(!item(window, "undo")->isEnabled());
    // The steps are redone oldest first: add, widen, delete.
    for (int k = 0; k < 3; ++k)
        item(window, "redo")->trigger();
    QCOMPARE(window.layerRowCount(), 3);
    QCOMPARE(shown(window), shownOf(window.document().design()));
    // The widened layer was row 4. With row 1 deleted again it is the last of three and still has
    // its width of 3.
    QCOMPARE(window.document().design().layers.last().width, QStringLiteral("3"));
}

void TestEditHistory::leavingAChangedBoxRedrawsOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    // The full text the label must show once the new value has been drawn.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("clickOn"); // where the user clicks to leave the box
    QTest::newRow("thickness") << "thickness"
                               << "2"
                               << "Label14"
                               << "Thickness = 2"
                               << "length";
    QTest::newRow("length") << "length"
                            << "18"
                            << "Label12"
                            << "Length = 18"
                            << "kerf";
    QTest::newRow("kerf") << "kerf"
                          << "0.25"
                          << "Label19"
                          << "Amount wasted from blade = 3.25"
                          << "widthobject(2)";
    QTest::newRow("ripping thickness") << "ripthickness"
                                       << "1"
                                       << "Label18"
                                       << "# of strips able to be cut = 17"
                                       << "comboobject(1)";
    // The total is 2 + 2 + 0.5 = 4.5, where the file's widths gave 3.5.
    QTest::newRow("width") << "widthobject(1)"
                           << "2"
                           << "Label13"
                           << "Width = 4.5"
                           << "length";
    // The last two rows click on places that are not input boxes. They too must take the focus and
    // so commit the width.
    QTest::newRow("width, a click beside the boxes") << "widthobject(1)"
                                                     << "2"
                                                     << "Label13"
                                                     << "Width = 4.5"
                                                     << "Picture3";
    QTest::newRow("width, a click on a label") << "widthobject(1)"
                                               << "2"
                                               << "Label13"
                                               << "Width = 4.5"
                                               << "Label13";
}

void TestEditHistory::leavingAChangedBoxRedrawsOnce()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, label);
    QFETCH(QString, figure);
    QFETCH(QString, clickOn);
    Fixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* shownFigure = control<QLabel>(window, label);
    const QString old = shownFigure->text();

    // Typed and left by a click elsewhere: the figures follow at once.
    int runs = window.document().regenerationCount();
    typeInto(window, box, typed);
    // Typing alone does not redraw, so the figure still shows the old value here.
    QCOMPARE(shownFigure->text(), old);
    QWidget* other = control(window, clickOn);
    QTest::mouseClick(other, Qt::LeftButton);
    // If the focus stayed in the box, the edit would not have been left and the next checks would
    // mean nothing.
    QVERIFY(QApplication::focusWidget() != control(window, box));
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(shownFigure->text(), figure);

    // Enter, then leaving the box: one run, not two.
    press(window, QStringLiteral("Ctrl+Z"));
    QCOMPARE(shownFigure->text(), old);
    // The undo has redrawn once itself, so the count is taken afresh before the second part.
    runs = window.document().regenerationCount();
    typeInto(window, box, typed);
    QTest::keyClick(control(window, box), Qt::Key_Return);
    // Enter has already committed and drawn the value, so leaving the box afterwards must add no
    // second run.
    QTest::keyClick(control(window, box), Qt::Key_Tab);
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(shownFigure->text(), figure);
    // The second typing took the place of the undone step, and Enter followed by Tab recorded it
    // once.
    QCOMPARE(window.document().history().stack().count(), 1);
}

void TestEditHistory::printAndExportsTakeTheBoxBeingEdited_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Print by its key") << "print";
    QTest::newRow("edge-grain export") << "exportedge";
    QTest::newRow("end-grain export") << "exportend";
}

void TestEditHistory::printAndExportsTakeTheBoxBeingEdited()
{
    QFETCH(QString, command);
    Fixture fixture;
    MainWindow& window = fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QImage printed;
    // Stands in for the printer: it keeps the image it is given and reports success. It writes to
    // a local variable, so it must not be called after this function ends.
    window.output().setPrintStep([&printed](const QImage& image, QString*) {
        printed = image;
        return true;
    });
    typeInto(window, QStringLiteral("widthobject(1)"), QStringLiteral("2"));
    // Taken after the typing, with the box still uncommitted, so the one further run is the one
    // the command causes.
    const int runs = window.document().regenerationCount();

    const QString exported = fixture.folder.filePath(QStringLiteral("picture.jpg"));
    if (command == QLatin1String("print")) {
        // Set before the keys are pressed, so the answer is ready when printing asks.
        fixture.prompter.answer(Prompter::Answer::Ok);
        press(window, QStringLiteral("Ctrl+P"));
        QVERIFY(!printed.isNull());
    } else {
        fixture.prompter.choose(exported);
        // The click goes to the export button while the width box is still being edited, so the
        // command has to include that edit.
        QTest::mouseClick(control(window, command), Qt::LeftButton);
        QVERIFY(QFileInfo::exists(exported));
    }
    // One run draws the new width. Committing the box and then drawing again for the output would
    // make two.
    QCOMPARE(window.document().regenerationCount(), runs + 1);
    QCOMPARE(control<QLabel>(window, QStringLiteral("Label13"))->text(), QStringLiteral("Width = 4.5"));
    // The picture drawn from the latest run has the same height as the one on screen, so the
    // window shows the new width as well.
    QCOMPARE(oneScalePicture(*window.document().lastRegeneration(), &Regeneration::edgeGrain).height(),
             shownPicture(window, "Image1").height());
    QCOMPARE(itemText(window, "undo"), QStringLiteral("Undo Width of Layer 1"));
    // The pending edit became an ordinary step, once, and can be undone after the output.
    QCOMPARE(window.document().history().stack().count(), 1);
    PRESETPROMPTER_VERIFY(fixture.prompter);
}

// The moc include below is needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestEditHistory)
#include "test_edithistory.moc"
