// The window from the keyboard: Tab through the controls as a person reads
// them, and the standard keys of the menu commands, also from inside a box.
#include <QAction>
#include <QTest>

#include <algorithm>

#include "support/presetprompter.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "uitesthelpers.h"

namespace {

// The names of the controls that Tab reaches from `start`, until it comes
// back there; `unseen` collects the row controls it reached out of view.
QStringList tabChain(QWidget* start, bool backwards = false, QStringList* unseen = nullptr)
{
    // The window must be active before this call, or no widget takes the focus and focusWidget()
    // below is null; each test that uses this helper activates its window first.
    start->setFocus(Qt::TabFocusReason);
    QStringList names;
    // The bound only stops a chain that never returns to `start`. The longest chain walked here,
    // 80 rows of four controls and twelve others, has 332 stops, well below it.
    for (int k = 0; k < 1000; ++k) {
        // Each key goes to the control that has the focus now, so the walk follows the window's
        // real focus changes. Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, hence
        // the pair.
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        // `start` itself never enters the list, so the expected lists leave it out too.
        if (!focus || focus == start)
            break;
        names << focus->objectName();
        // Row controls carry their row number in parentheses, as in comboobject(2); the other
        // controls in these chains have plain names.
        const bool rowControl = focus->objectName().contains(QLatin1Char('('));
        // A widget scrolled out of its parent's view has an empty visible region even though
        // isVisible() is true.
        if (unseen && rowControl && focus->visibleRegion().isEmpty())
            *unseen << focus->objectName();
    }
    return names;
}

// The forward Tab order of the first `rows` rows: species, width, remove, insert, then the next
// row. rowChain(2) gives eight names, from comboobject(1) to insertbutton(2).
QStringList rowChain(int rows)
{
    QStringList names;
    for (int i = 1; i <= rows; ++i) {
        for (const char* family : {"comboobject", "widthobject", "removebutton", "insertbutton"})
            names << QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i);
    }
    return names;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabReadsTheWindow_data();
    void tabReadsTheWindow();
    void shiftTabGoesBack();
    void commandKeysFromInsideABox_data();
    void commandKeysFromInsideABox();
    void f1OpensAbout();
};

void TestKeyboard::tabReadsTheWindow_data()
{
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("removed"); // then added back
    QTest::newRow("no rows") << 0 << 0;
    QTest::newRow("three rows") << 3 << 0;
    // Rows 3 and 4 are removed and built again, so their new controls must take the old places in
    // the chain, not the end of it.
    QTest::newRow("rows taken away and built again") << 4 << 2;
    // Most of them have no controls until Tab comes to them.
    QTest::newRow("rows far beyond the view") << 80 << 0;
    // 30 rows stay, and rows 31 to 80 are built a second time.
    QTest::newRow("far rows taken away and built again") << 80 << 50;
}

void TestKeyboard::tabReadsTheWindow()
{
    QFETCH(int, added);
    QFETCH(int, removed);
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int k = 0; k < added; ++k)
        window.layers().addLayer();
    for (int k = 0; k < removed; ++k)
        window.layers().removeLastLayer();
    QCoreApplication::processEvents(); // the rows taken away are gone
    for (int k = 0; k < removed; ++k)
        window.layers().addLayer();

    // The walk starts at "thickness", which is therefore absent. Three rows make 2 + 12 + 10 = 24
    // stops; no rows make 11, as one button drops out.
    QStringList expected =
        QStringList {"length", "kerf"} + rowChain(added)
        + QStringList {"ripthickness", "flipcheck",      "showstrip",    "bordercheck", "scalescroll",
                       "addlayercmd",  "removelayercmd", "generatecmd2", "exportedge",  "exportend"};
    // Remove Last is disabled without rows, and Tab passes it by.
    if (added == 0)
        expected.removeOne(QStringLiteral("removelayercmd"));
    // Stays empty only if the window scrolls each row control into view by the time it has the
    // focus.
    QStringList unseen;
    QCOMPARE(tabChain(control(window, "thickness"), false, &unseen), expected);
    QCOMPARE(unseen, QStringList());
}

void TestKeyboard::shiftTabGoesBack()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.layers().addLayer();
    window.layers().addLayer();
    // The walk goes on past the top and round to its start; its first ten stops are the two rows
    // of four, then kerf and length.
    QStringList back = tabChain(control(window, "ripthickness"), true).mid(0, 10);
    QCOMPARE(back,
             QStringList({"insertbutton(2)", "removebutton(2)", "widthobject(2)", "comboobject(2)", "insertbutton(1)",
                          "removebutton(1)", "widthobject(1)", "comboobject(1)", "kerf", "length"}));

    // From the top of a long list, back into its last row and up through
    // all of them, each row brought into view as Tab comes to it.
    for (int k = 3; k <= 80; ++k)
        window.layers().addLayer();
    // With the view at row 1, the first step back lands in row 80, far out of view, so the check
    // on `unseen` has something to catch.
    window.scrollToRow(1);
    QStringList unseen;
    QStringList expected = rowChain(80);
    // Going back reverses the order inside a row as well as the order of the rows.
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(tabChain(control(window, "ripthickness"), true, &unseen).mid(0, expected.size()), expected);
    QCOMPARE(unseen, QStringList());
}

void TestKeyboard::commandKeysFromInsideABox_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("asked"); // the question, message or dialog the command starts with
    QTest::newRow("New") << "Ctrl+N"
                         << "Are you sure you want to delete your current design?";
    QTest::newRow("Open") << "Ctrl+O"
                          << "CommonDialog1";
    QTest::newRow("Save") << "Ctrl+S"
                          << "Please add at least one layer before you can save";
    QTest::newRow("Save As") << "Ctrl+Shift+S"
                             << "Please add at least one layer before you can save";
    QTest::newRow("Print") << "Ctrl+P"
                           << "This will print the entire form to your default printer";
    QTest::newRow("Exit") << "Ctrl+Q"
                          << "Are you sure you want to quit?";
}

void TestKeyboard::commandKeysFromInsideABox()
{
    QFETCH(QString, keys);
    QFETCH(QString, asked);
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* length = control(window, "length");
    length->setFocus();

    // The reply is set before the key is pressed, and each one stops the command at its first
    // prompt: the print notice gets Cancel, a question ending in "?" gets No, a plain message gets
    // Ok.
    if (asked.startsWith(QLatin1String("CommonDialog")))
        prompter.cancel();
    else
        prompter.answer(asked.endsWith(QLatin1String("printer")) ? Prompter::Answer::Cancel
                        : asked.endsWith(QLatin1String("?"))     ? Prompter::Answer::No
                                                                 : Prompter::Answer::Ok);
    QTest::keySequence(length, QKeySequence(keys));
    // One prompt exactly: the key reached its command once, although a text box had the focus, and
    // nothing more was asked after the refusal.
    QCOMPARE(prompter.calls().size(), 1);
    const PresetPrompter::Call& call = prompter.lastCall();
    // Questions and messages are known by their text, file dialogs by the dialog's name, so
    // `asked` holds whichever fits the row.
    QCOMPARE(call.kind == PresetPrompter::Kind::Ask ? call.text : call.request.dialogName, asked);
    PRESETPROMPTER_VERIFY(prompter);
    // Matters for Ctrl+Q above all: answered No, it must leave the window open.
    QVERIFY(window.isVisible());
}

void TestKeyboard::f1OpensAbout()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    showAndWait(window);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // No About window exists yet, so the one found afterwards was made by the key.
    QVERIFY(!window.aboutWindow());
    QTest::keyClick(control(window, "thickness"), Qt::Key_F1);
    QVERIFY(window.aboutWindow());
    QVERIFY(window.aboutWindow()->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
