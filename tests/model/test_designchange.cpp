/*
 * Checks that the difference between two designs is as small as it can be, turns the first into
 * the second, and turns it back again. Qt Test runs the data slot before its test, which then runs
 * once for each row: it edits a copy of a lettered design, compares the two and plays the change
 * both ways. Two further tests cover several edits taken as one change and designs that a change
 * must refuse. Each test builds its own designs, so the order of the tests does not matter.
 */
#include <QTest>

#include <functional>

#include "model/designchange.h"

namespace {

// A design of layers named by letters: each letter is a species, its width
// the letter's place in the text, so that equal letters are still distinct
// layers unless they stand at the same place.
Design designOf(const QString& names)
{
    // Widths count from 1: "AAA" gives three layers A with widths 1, 2 and 3. An empty text gives
    // a design without layers.
    Design design;
    for (qsizetype i = 0; i < names.size(); ++i)
        design.layers.append(Layer {QString(names.at(i)), QString::number(i + 1)});
    return design;
}

using Edit = std::function<void(Design&)>;

} // namespace

// Lets the test table store an edit as a column and QFETCH take it out again.
Q_DECLARE_METATYPE(Edit)

class TestDesignChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void change_data();
    void change();
    void mergedEdits();
    void refusesAnotherDesign();
};

// Each edit's change is the smallest: its range of layers starts at `first`,
// takes `removed` layers of the design before and puts `inserted` in their
// place; `settings` when anything but the layers changed.
void TestDesignChange::change_data()
{
    // QFETCH and QTEST find these columns by name, and each row must stream its values in this
    // order and with these types.
    QTest::addColumn<QString>("layers");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<bool>("settings");

    const QString five = QStringLiteral("ABCDE");
    QTest::newRow("a width") << five << Edit([](Design& d) { d.layers[2].width = QStringLiteral("3/4"); }) << 2 << 1
                             << 1 << false;
    QTest::newRow("a species") << five << Edit([](Design& d) { d.layers[1].woodType = QStringLiteral("Maple"); }) << 1
                               << 1 << 1 << false;
    QTest::newRow("the first layer") << five << Edit([](Design& d) { d.layers[0].width = QStringLiteral("2"); }) << 0
                                     << 1 << 1 << false;
    QTest::newRow("the last layer") << five << Edit([](Design& d) { d.layers[4].width = QStringLiteral("9"); }) << 4
                                    << 1 << 1 << false;
    // With no layer changed, the shared start runs through all five layers, so the empty range
    // stands at 5, not at 0.
    QTest::newRow("a text setting") << five << Edit([](Design& d) { d.kerf = QStringLiteral("1/8"); }) << 5 << 0 << 0
                                    << true;
    QTest::newRow("a check box") << five << Edit([](Design& d) { d.flipEveryOtherStrip = 1; }) << 5 << 0 << 0 << true;
    QTest::newRow("the viewing scale") << five << Edit([](Design& d) { d.viewScale = 1000; }) << 5 << 0 << 0 << true;
    QTest::newRow("a turned strip") << five << Edit([](Design& d) { d.turnedStrips = {4}; }) << 5 << 0 << 0 << true;
    QTest::newRow("the slide") << five << Edit([](Design& d) {
        d.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    }) << 5 << 0 << 0 << true;
    // A second glue-up with nothing but default values still differs from having none.
    QTest::newRow("a second glue-up") << five << Edit([](Design& d) { d.second = SecondGlueUp {}; }) << 5 << 0 << 0
                                      << true;
    // The layer that brings the count up to the limit also changes something outside the layers,
    // so this row expects settings, where appending to an empty design does not.
    QTest::newRow("the Add command's state")
        << QString(addLayerLimit - 1, u'A') << Edit(appendLayer) << addLayerLimit - 1 << 0 << 1 << true;
    QTest::newRow("a width and a setting") << five << Edit([](Design& d) {
        d.layers[3].width = QStringLiteral("0");
        d.length = QStringLiteral("30");
    }) << 3 << 1 << 1 << true;
    // insertLayer counts layers from one and puts the new one before the given layer, hence index
    // 1 for layer 2.
    QTest::newRow("insert") << five << Edit([](Design& d) { insertLayer(d, 2); }) << 1 << 0 << 1 << false;
    QTest::newRow("insert before the first")
        << five << Edit([](Design& d) { insertLayer(d, 1); }) << 0 << 0 << 1 << false;
    // Widths 1, 2, 3 become 1, 2, 2, 3. The shared start is matched first and takes 1, 2; the
    // shared end may then take only the 3, as the old 2 is already used. That leaves one insertion
    // at index 2.
    QTest::newRow("insert among equal layers")
        << QStringLiteral("AAA") << Edit([](Design& d) { d.layers.insert(1, d.layers.at(1)); }) << 2 << 0 << 1 << false;
    QTest::newRow("delete") << five << Edit([](Design& d) { deleteLayer(d, 3); }) << 2 << 1 << 0 << false;
    QTest::newRow("delete the last") << five << Edit(removeLastLayer) << 4 << 1 << 0 << false;
    QTest::newRow("delete the only layer") << QStringLiteral("A") << Edit(removeLastLayer) << 0 << 1 << 0 << false;
    QTest::newRow("append to none") << QString() << Edit(appendLayer) << 0 << 0 << 1 << false;
    // The moved layer lands behind the target: ABCDE becomes ADBCE, so the three layers from index
    // 1 are replaced as one range.
    QTest::newRow("move up") << five << Edit([](Design& d) { moveLayer(d, 4, 1); }) << 1 << 3 << 3 << false;
    QTest::newRow("move down") << five << Edit([](Design& d) { moveLayer(d, 2, 4); }) << 1 << 3 << 3 << false;
    QTest::newRow("swap the last two") << five << Edit([](Design& d) { moveLayer(d, 5, 3); }) << 3 << 2 << 2 << false;
    QTest::newRow("replace all") << five
                                 << Edit([](Design& d) { replaceLayers(d, designOf(QStringLiteral("XYZ")).layers); })
                                 << 0 << 5 << 3 << false;
    // Layer B has the width 2 already, so the edit writes the same value.
    QTest::newRow("no change") << five << Edit([](Design& d) { d.layers[1].width = QStringLiteral("2"); }) << 5 << 0
                               << 0 << false;
}

void TestDesignChange::change()
{
    QFETCH(QString, layers);
    QFETCH(Edit, edit);
    const Design before = designOf(layers);
    Design after = before;
    edit(after);

    const DesignChange change = diffDesigns(before, after);
    // The casts give QTEST the same types as the columns.
    QTEST(int(change.first), "first");
    QTEST(int(change.removed.size()), "removed");
    QTEST(int(change.inserted.size()), "inserted");
    QTEST(bool(change.settings), "settings");
    QCOMPARE(change.isEmpty(), before == after);

    // The change is applied to a fresh copy and reverted on that same copy, so both comparisons
    // cover the settings as well as the layers.
    Design design = before;
    QVERIFY(applyChange(design, change));
    QCOMPARE(design, after);
    QVERIFY(revertChange(design, change));
    QCOMPARE(design, before);
}

// Typing in one box is one step: the change from where it began to where it
// ended, also when the keystrokes took the box back to where it began.
void TestDesignChange::mergedEdits()
{
    const Design before = designOf(QStringLiteral("ABCDE"));
    Design after = before;
    after.layers[1].width = QStringLiteral("1");
    after.layers[1].width = QStringLiteral("1.");
    after.layers[1].width = QStringLiteral("1.5");
    after.layers[3].woodType = QStringLiteral("Oak");
    const DesignChange change = diffDesigns(before, after);
    // One range must span both edits, so the untouched C between B and D is removed and put back
    // too.
    QCOMPARE(change.first, 1);
    QCOMPARE(change.removed, before.layers.mid(1, 3));
    QCOMPARE(change.inserted, after.layers.mid(1, 3));

    Design back = before;
    back.layers[1].width = QStringLiteral("22");
    back.layers[1].width = QStringLiteral("2");
    QVERIFY(diffDesigns(before, back).isEmpty());
}

// A design that is not where the change begins (or ends) is left alone.
void TestDesignChange::refusesAnotherDesign()
{
    const Design before = designOf(QStringLiteral("ABCDE"));
    Design after = before;
    deleteLayer(after, 5);
    after.kerf = QStringLiteral("0");
    const DesignChange change = diffDesigns(before, after);

    // The change removes layer E at index 4 and alters the kerf. Here the fifth layer is X, so the
    // removed layer does not match, and the kerf must stay as it was too.
    Design other = designOf(QStringLiteral("ABCDX"));
    QVERIFY(!applyChange(other, change));
    QCOMPARE(other, designOf(QStringLiteral("ABCDX")));
    // Three layers end before index 4, where the range starts.
    Design shorter = designOf(QStringLiteral("ABC"));
    QVERIFY(!applyChange(shorter, change));
    QCOMPARE(shorter, designOf(QStringLiteral("ABC")));
    Design reverted = after;
    QVERIFY(!applyChange(reverted, change)); // the change is made already: no fifth layer to remove
    QCOMPARE(reverted, after);
}

QTEST_APPLESS_MAIN(TestDesignChange)
#include "test_designchange.moc"
