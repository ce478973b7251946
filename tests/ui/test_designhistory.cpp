/*
 * Runs steps of many kinds through an undo history and checks the design after each undo and redo,
 * how many steps a limit keeps and how many bytes the steps take. The first tests drive a bare
 * history over a design of their own; the later ones go through the main window, its prompter and
 * the stored setting "edit/undolimit". Both halves turn on one rule: a limit set while the history
 * holds steps waits until the history is cleared. Settings and preset answers therefore have to be
 * in place before the window is built or the command triggered.
 */
#include <QApplication>
#include <QTest>

#include "files/settingsstore.h"
#include "support/presetprompter.h"
#include "ui/editing/designhistory.h"
#include "ui/mainwindow.h"
#include "support/windowfixture.h"
#include "uitesthelpers.h"

namespace {

// Neighbouring layers differ in wood and each width is the layer's place, so a layer put back in
// the wrong spot shows in a comparison: designOf(3) gives Walnut 1, Maple 2, Walnut 3.
Design designOf(int layers)
{
    Design design;
    for (int i = 0; i < layers; ++i)
        design.layers.append(
            Layer {i % 2 ? QStringLiteral("Maple") : QStringLiteral("Walnut"), QString::number(i + 1)});
    return design;
}

// A history of the design that remembers what it was last asked to show.
struct Shown
{
    // Declared before the history, which is built from it and changes it in place. The callback
    // holds this object's address, so a Shown must stay where it was made.
    Design design;
    Design lastShown;
    int shows = 0;
    DesignHistory history {design, [this](const Design& shown) {
                               lastShown = shown;
                               ++shows;
                           }};
};

// Steps that each set a width to the step's number.
void widthSteps(DesignHistory& history, int steps)
{
    // Widths start at 100, away from the small widths designOf() gives, so that each step is a
    // real change. After n steps the first layer is n * 100 wide.
    for (int i = 1; i <= steps; ++i)
        history.apply(QStringLiteral("Width"), [i](Design& d) { d.layers[0].width = QString::number(i * 100); });
}

} // namespace

class TestDesignHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in this order and feeds a test from the slot of the same name
    // with _data.
    void undoAndRedoRestoreEachDesign();
    void limit_data();
    void limit();
    void newLimitTakenAtClear();
    void typedEditIsSmall();
    void windowReadsTheLimit_data();
    void windowReadsTheLimit();
    void limitSetInTheWindow();
    void badLimitChangesNothing_data();
    void badLimitChangesNothing();
};

// Every kind of step, undone to the start and redone to the end, shows each
// design exactly as it stood, the typing in one box as one step.
void TestDesignHistory::undoAndRedoRestoreEachDesign()
{
    Shown shown;
    shown.design = designOf(40);
    DesignHistory& history = shown.history;
    // designs.at(i) is the design after i steps, with the untouched one at 0. Undo and redo are
    // both checked against this list.
    QList<Design> designs {shown.design};
    const QList<std::function<void(Design&)>> steps {
        [](Design& d) { d.layers[39].woodType = QStringLiteral("Cherry"); },
        [](Design& d) { insertLayer(d, 1); },
        [](Design& d) { deleteLayer(d, 20); },
        [](Design& d) { moveLayer(d, 3, 30); },
        [](Design& d) { moveLayer(d, 35, 0); },
        [](Design& d) {
            d.thickness = QStringLiteral("2");
            d.flipEveryOtherStrip = 1;
        },
        [](Design& d) { replaceLayers(d, designOf(7).layers); },
        [](Design& d) { removeLastLayer(d); },
    };
    for (const auto& step : steps) {
        QVERIFY(history.apply(QStringLiteral("Step"), step));
        designs.append(shown.design);
    }
    // The three edits share a caption and an owner, which lets them join into one step until
    // commitEdit() closes it. The replaced list had seven layers and lost one, so index 1 is still
    // there.
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("0."), QStringLiteral("0.7")})
        history.edit(QStringLiteral("Width of Layer 2"), this, [typed](Design& d) { d.layers[1].width = typed; });
    QVERIFY(history.commitEdit());
    designs.append(shown.design);
    // Eight applied steps and one typed step make nine, against ten designs in the list.
    QCOMPARE(history.stack().count(), designs.size() - 1);
    // Making a step does not call the show callback; only undo and redo have called it by the end
    // of this test.
    QCOMPARE(shown.shows, 0);

    // The last entry is the design already standing, so undoing starts one before it: with ten
    // entries, i runs from 8 down to 0. The index is signed, or i >= 0 would hold for ever.
    for (qsizetype i = designs.size() - 2; i >= 0; --i) {
        history.undo();
        QCOMPARE(shown.design, designs.at(i));
        QCOMPARE(shown.lastShown, designs.at(i));
    }
    QVERIFY(!history.canUndo());
    for (qsizetype i = 1; i < designs.size(); ++i) {
        history.redo();
        QCOMPARE(shown.design, designs.at(i));
        QCOMPARE(shown.lastShown, designs.at(i));
    }
    QVERIFY(!history.canRedo());
}

void TestDesignHistory::limit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("kept");
    QTest::newRow("unlimited") << 0 << 5;
    QTest::newRow("negative is unlimited") << -4 << 5;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("more than made") << 9 << 5;
}

// The oldest steps go past the limit; undoing all that is kept reaches the
// design after the last one dropped.
void TestDesignHistory::limit()
{
    QFETCH(int, limit);
    QFETCH(int, kept);
    Shown shown;
    shown.design = designOf(3);
    // Set before the first step, since a history with steps would put the limit off until it is
    // cleared.
    shown.history.setUndoLimit(limit);
    widthSteps(shown.history, 5);
    QCOMPARE(shown.history.stack().count(), kept);
    while (shown.history.canUndo())
        shown.history.undo();
    // With limit 3, steps 1 and 2 are dropped and undoing ends at width 200, (5 - 3) * 100. With
    // all five kept it ends at the "1" from designOf().
    QCOMPARE(shown.design.layers[0].width, kept == 5 ? QStringLiteral("1") : QString::number((5 - kept) * 100));
    while (shown.history.canRedo())
        shown.history.redo();
    QCOMPARE(shown.design.layers[0].width, QStringLiteral("500"));
}

// A history with steps keeps them all and takes the new limit from New or
// Open on.
void TestDesignHistory::newLimitTakenAtClear()
{
    Shown shown;
    shown.design = designOf(3);
    widthSteps(shown.history, 3);
    shown.history.setUndoLimit(2);
    // The new limit is reported at once, though the steps that follow are still kept beyond it: 3
    // + 2 stay 5.
    QCOMPARE(shown.history.undoLimit(), 2);
    widthSteps(shown.history, 2);
    QCOMPARE(shown.history.stack().count(), 5);
    shown.history.clear();
    // clear() drops the steps but has to leave the layers, as these steps write to the first one.
    widthSteps(shown.history, 4);
    QCOMPARE(shown.history.stack().count(), 2);
}

// At the most layers a design holds, a typed width costs the layer it
// changed, not the list; replacing the list costs the list.
void TestDesignHistory::typedEditIsSmall()
{
    Shown shown;
    shown.design = designOf(layerMaximum);
    DesignHistory& history = shown.history;
    for (const QString& typed : {QStringLiteral("2"), QStringLiteral("2."), QStringLiteral("2.25")})
        history.edit(QStringLiteral("Width of Layer 16000"), this,
                     [typed](Design& d) { d.layers[15999].width = typed; });
    QVERIFY(history.commitEdit());
    QCOMPARE_LT(history.storedBytes(), 1024);

    // Measured before the replacement, so that the typed step is not counted in its cost.
    const qint64 typedBytes = history.storedBytes();
    history.apply(QStringLiteral("Open"), [](Design& d) {
        replaceLayers(d, QList<Layer>(layerMaximum, Layer {QStringLiteral("Cherry"), QStringLiteral("1")}));
    });
    // The bound is two full lists, the one replaced and the one put in, counting the Layer objects
    // without their text.
    QCOMPARE_GT(history.storedBytes() - typedBytes, 2 * qint64(layerMaximum) * qint64(sizeof(Layer)));
}

void TestDesignHistory::windowReadsTheLimit_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("limit");
    // An invalid QVariant means the setting is removed. The zero row is a valid one and is stored.
    QTest::newRow("absent") << QVariant() << 0;
    QTest::newRow("a number") << QVariant(QStringLiteral("25")) << 25;
    QTest::newRow("zero") << QVariant(0) << 0;
    QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << 0;
    QTest::newRow("no number") << QVariant(QStringLiteral("many")) << 0;
}

void TestDesignHistory::windowReadsTheLimit()
{
    QFETCH(QVariant, stored);
    // The setting has to be settled before the fixture builds the window, as nothing later in this
    // test makes the window read it.
    if (stored.isValid())
        QVERIFY(SettingsStore::setValue(QStringLiteral("edit/undolimit"), stored));
    else
        QVERIFY(SettingsStore::remove(QStringLiteral("edit/undolimit")));
    WindowFixture fixture;
    MainWindow& window = fixture.window;
    QTEST(window.document().history().undoLimit(), "limit");
}

// Edit > Undo Limit... over a history with steps keeps them, stores the
// limit and takes it from New on.
void TestDesignHistory::limitSetInTheWindow()
{
    // Without a stored limit the window starts unlimited, which is why the box offers "0" below.
    QVERIFY(SettingsStore::remove(QStringLiteral("edit/undolimit")));
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;
    QVERIFY(fixture.show(designOf(3)));
    const auto steps = [&window](int count) {
        for (int i = 1; i <= count; ++i)
            window.document().applyStep(QStringLiteral("Width"),
                                        [i](Design& d) { d.layers[0].width = QString::number(i * 100); });
    };
    steps(4);

    // The blanks around the number are dropped: 2 is what gets stored.
    prompter.type(QStringLiteral(" 2 "));
    trigger(window, "undolimit");
    QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Text);
    QCOMPARE(prompter.lastCall().title, QStringLiteral("Undo Limit"));
    QCOMPARE(prompter.lastCall().text, QStringLiteral("A new limit applies from the next New or Open.\n"
                                                      "Steps kept for Undo (0 keeps every step):"));
    QCOMPARE(prompter.lastCall().offered, QStringLiteral("0"));
    QCOMPARE(SettingsStore::value(QStringLiteral("edit/undolimit")).toInt(), 2);
    steps(3);
    // The four steps from before and three after are all there, over the stored limit of 2.
    QCOMPARE(window.document().history().stack().count(), 7);

    prompter.answer(Prompter::Answer::Discard);
    trigger(window, "new");
    // New leaves no layers, so a step has to bring some before steps() can write to the first.
    // That makes six steps, of which two are kept.
    window.document().applyStep(QStringLiteral("Layers"), [](Design& d) { d = designOf(3); });
    steps(5);
    QCOMPARE(window.document().history().stack().count(), 2);

    // On an empty history the limit holds at once, and the box says no more.
    prompter.answer(Prompter::Answer::Discard);
    trigger(window, "new");
    prompter.type(QStringLiteral("1"));
    trigger(window, "undolimit");
    QCOMPARE(prompter.lastCall().text, QStringLiteral("Steps kept for Undo (0 keeps every step):"));
    QCOMPARE(prompter.lastCall().offered, QStringLiteral("2"));
    window.document().applyStep(QStringLiteral("Layers"), [](Design& d) { d = designOf(3); });
    steps(3);
    QCOMPARE(window.document().history().stack().count(), 1);
    QCOMPARE(SettingsStore::value(QStringLiteral("edit/undolimit")).toInt(), 1);
    PRESETPROMPTER_VERIFY(prompter);
}

void TestDesignHistory::badLimitChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    // Tells whether a warning follows the input box: two prompter calls if so, one if not.
    QTest::addColumn<bool>("told");
    QTest::newRow("negative") << QStringLiteral("-3") << true;
    QTest::newRow("no number") << QStringLiteral("many") << true;
    QTest::newRow("fraction") << QStringLiteral("2.5") << true;
    QTest::newRow("empty") << QStringLiteral("") << true;
    QTest::newRow("cancelled") << QString() << false;
}

void TestDesignHistory::badLimitChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, told);
    // Both the window's limit and the stored one start at 5, so a refused entry that reached
    // either would show.
    QVERIFY(SettingsStore::setValue(QStringLiteral("edit/undolimit"), 5));
    WindowFixture fixture;
    PresetPrompter& prompter = fixture.prompter;
    MainWindow& window = fixture.window;

    prompter.type(typed);
    if (told)
        prompter.answer(Prompter::Answer::Ok);
    trigger(window, "undolimit");
    QCOMPARE(prompter.calls().size(), told ? 2 : 1);
    if (told) {
        QCOMPARE(prompter.lastCall().kind, PresetPrompter::Kind::Ask);
        QCOMPARE(
            prompter.lastCall().text,
            QStringLiteral("The undo limit must be a whole number of steps, 0 or more: \"%1\" is not.").arg(typed));
        QCOMPARE(prompter.lastCall().icon, Prompter::Icon::Warning);
    }
    QCOMPARE(window.document().history().undoLimit(), 5);
    QCOMPARE(SettingsStore::value(QStringLiteral("edit/undolimit")).toInt(), 5);
    PRESETPROMPTER_VERIFY(prompter);
}

QTEST_MAIN(TestDesignHistory)
#include "test_designhistory.moc"
