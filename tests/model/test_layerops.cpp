/*
 * Checks the functions that append, insert, delete, move and replace a design's layers, mostly by
 * writing a design as a string of letters, running one operation and reading the letters back.
 * Positions are rows counted from 1. The shared thread is canAddLayer, a flag that follows the
 * history of the operations and not just the count: a removal turns it on, an append that lands on
 * exactly 200 turns it off, and replaceLayers leaves it off for a list of 200 or more.
 * canRemoveLayer, by contrast, is expected to be true just when there are layers.
 */
#include <QTest>

#include "model/conversions.h"
#include "model/design.h"

namespace {

// A, B and C carry texts that no operation may read or change.
const Layer layerA {QStringLiteral("Walnut"), QStringLiteral("2")};
const Layer layerB {QStringLiteral("maple"), QStringLiteral("wide")};
const Layer layerC {QStringLiteral("Cherry"), QStringLiteral("1.5")};

// Turns one letter of a test string into a layer. A letter other than A, B or C gives a default
// layer, so a mistyped row does not fail here but shows up as '*' in the result.
Layer layerOf(QChar name)
{
    if (name == u'A')
        return layerA;
    if (name == u'B')
        return layerB;
    if (name == u'C')
        return layerC;
    return Layer(); // '*': a new default layer
}

// Goes through replaceLayers, so canAddLayer starts as that function leaves it for the new list.
Design designOf(const QString& names)
{
    Design design;
    QList<Layer> layers;
    for (QChar name : names)
        layers.append(layerOf(name));
    replaceLayers(design, layers);
    return design;
}

// The reverse of designOf. Whole layers are compared, so a layer with even one altered text comes
// out as '?' and the string comparison in the test fails, which a check of the count alone would
// miss.
QString namesOf(const Design& design)
{
    QString names;
    for (const Layer& layer : design.layers) {
        if (layer == layerA)
            names += u'A';
        else if (layer == layerB)
            names += u'B';
        else if (layer == layerC)
            names += u'C';
        else if (layer == Layer())
            names += u'*';
        else
            names += u'?';
    }
    return names;
}

// Builds the count by single appends, unlike designOf. With addLayerLimit layers the last append
// lands on 200 and switches canAddLayer off, the state from which the limit tests start.
Design designWithCount(int count)
{
    Design design;
    for (int i = 0; i < count; ++i)
        appendLayer(design);
    return design;
}

} // namespace

class TestLayerOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void appendAndRemoveLast();
    void insert_data();
    void insert();
    void remove_data();
    void remove();
    void move_data();
    void move();
    void addLimit();
    void limitPassedByOpen();
    void limitInsideMove();
    void replace_data();
    void replace();
    void widthNumberFollowsTheText_data();
    void widthNumberFollowsTheText();
};

void TestLayerOps::defaults()
{
    const Design design;
    QCOMPARE(design.thickness, QStringLiteral("1.5"));
    QCOMPARE(design.length, QStringLiteral("20"));
    QCOMPARE(design.kerf, QStringLiteral("0.125"));
    QCOMPARE(design.ripThickness, QStringLiteral("1.25"));
    QCOMPARE(design.flipEveryOtherStrip, 0);
    QCOMPARE(design.blackBorders, 1);
    QCOMPARE(design.showLeftoverStrip, 0);
    QCOMPARE(design.viewScale, 300);
    QCOMPARE(design.layerCount(), 0);
    QVERIFY(design.canAddLayer);
    QVERIFY(!design.canRemoveLayer());

    const Layer layer;
    QCOMPARE(layer.woodType, QStringLiteral("Purpleheart"));
    QCOMPARE(layer.width, QStringLiteral("1"));
}

void TestLayerOps::appendAndRemoveLast()
{
    Design design = designOf(QStringLiteral("AB"));
    appendLayer(design);
    QCOMPARE(namesOf(design), QStringLiteral("AB*"));
    QVERIFY(design.canRemoveLayer());

    removeLastLayer(design);
    removeLastLayer(design);
    QCOMPARE(namesOf(design), QStringLiteral("A"));
    QVERIFY(design.canRemoveLayer());

    removeLastLayer(design); // the only layer
    QCOMPARE(design.layerCount(), 0);
    QVERIFY(!design.canRemoveLayer());
    QVERIFY(design.canAddLayer);

    appendLayer(design);
    QVERIFY(design.canRemoveLayer());
}

void TestLayerOps::insert_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("after");

    QTest::newRow("before the only layer") << "A" << 1 << "*A";
    QTest::newRow("before the first") << "ABC" << 1 << "*ABC";
    QTest::newRow("in the middle") << "ABC" << 2 << "A*BC";
    QTest::newRow("before the last") << "ABC" << 3 << "AB*C";
}

void TestLayerOps::insert()
{
    QFETCH(QString, before);
    QFETCH(int, k);
    QFETCH(QString, after);

    Design design = designOf(before);
    insertLayer(design, k);
    QCOMPARE(namesOf(design), after);
    // k counts rows from 1, the list from 0: with k = 2 the new layer in "A*BC" sits at index 1,
    // and the old row k moves down.
    QCOMPARE(design.layers.at(k - 1), Layer());
    QVERIFY(design.canRemoveLayer());
}

void TestLayerOps::remove_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("after");

    QTest::newRow("first") << "ABC" << 1 << "BC";
    QTest::newRow("middle") << "ABC" << 2 << "AC";
    QTest::newRow("last") << "ABC" << 3 << "AB";
    QTest::newRow("only") << "B" << 1 << "";
}

void TestLayerOps::remove()
{
    QFETCH(QString, before);
    QFETCH(int, k);
    QFETCH(QString, after);

    Design design = designOf(before);
    deleteLayer(design, k);
    QCOMPARE(namesOf(design), after);
    QCOMPARE(design.canRemoveLayer(), !after.isEmpty());
    QVERIFY(design.canAddLayer);
}

void TestLayerOps::move_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");

    // k is the row to move and d the row, in the old numbering, behind which it lands, with 0 for
    // the top. Moving row 1 to d = 2 takes A out of ABC and puts it behind B, giving BAC. Both d =
    // k and d = k - 1 name the place where the row already is, so moveLayer returns false for
    // them.
    QTest::newRow("first to the end") << 1 << 3 << "BCA" << true;
    QTest::newRow("first behind the second") << 1 << 2 << "BAC" << true;
    QTest::newRow("last to the top") << 3 << 0 << "CAB" << true;
    QTest::newRow("last behind the first") << 3 << 1 << "ACB" << true;
    QTest::newRow("middle to the top") << 2 << 0 << "BAC" << true;
    QTest::newRow("middle to the end") << 2 << 3 << "ACB" << true;
    QTest::newRow("onto its own zone above") << 2 << 1 << "ABC" << false;
    QTest::newRow("onto its own zone below") << 2 << 2 << "ABC" << false;
    QTest::newRow("first onto the top") << 1 << 0 << "ABC" << false;
}

void TestLayerOps::move()
{
    QFETCH(int, k);
    QFETCH(int, d);
    QFETCH(QString, after);
    QFETCH(bool, changed);

    Design design = designOf(QStringLiteral("ABC"));
    const Design before = design;
    QCOMPARE(moveLayer(design, k, d), changed);
    QCOMPARE(namesOf(design), after);
    // A move that reports no change must leave the design equal to its earlier copy, not just its
    // layers in the same order.
    if (!changed)
        QVERIFY(design == before);
}

void TestLayerOps::addLimit()
{
    // One layer short of the limit, so that the next append is the one that lands on exactly 200
    // and turns the flag off.
    Design design = designWithCount(addLayerLimit - 1);
    QVERIFY(design.canAddLayer);
    appendLayer(design);
    QCOMPARE(design.layerCount(), 200);
    QVERIFY(!design.canAddLayer);

    insertLayer(design, 1); // appends whatever the count
    QCOMPARE(design.layerCount(), 201);
    QVERIFY(!design.canAddLayer);

    removeLastLayer(design);
    QCOMPARE(design.layerCount(), 200);
    QVERIFY(design.canAddLayer); // every removal enables Add

    Design deleted = designWithCount(addLayerLimit);
    deleteLayer(deleted, 5);
    QCOMPARE(deleted.layerCount(), 199);
    QVERIFY(deleted.canAddLayer);
}

void TestLayerOps::limitPassedByOpen()
{
    Design design;
    replaceLayers(design, QList<Layer>(250));
    QCOMPARE(design.layerCount(), 250);
    QVERIFY(!design.canAddLayer); // the 200th append of the file's layers

    removeLastLayer(design);
    QVERIFY(design.canAddLayer);
    // The removal left 249 layers, so these 60 appends run from 250 to 309 and do not meet 200.
    // The flag therefore stays on even though the design is far past the limit.
    for (int i = 0; i < 60; ++i)
        appendLayer(design);
    QCOMPARE(design.layerCount(), 309);
    QVERIFY(design.canAddLayer); // no append made exactly 200 again
}

void TestLayerOps::limitInsideMove()
{
    // The removal inside a move enables Add, the append after it disables it
    // again when it comes back to exactly 200 ...
    Design design = designWithCount(addLayerLimit);
    // Marks the first row so that it can be followed: to row 200 here, then to row 201 when a
    // layer is inserted above it, then back to the top.
    design.layers[0] = layerA;
    QVERIFY(moveLayer(design, 1, 200));
    QCOMPARE(design.layerCount(), 200);
    QCOMPARE(design.layers.last(), layerA);
    QVERIFY(!design.canAddLayer);

    // ... but not at 201, where the append comes back to 201.
    insertLayer(design, 1);
    QVERIFY(moveLayer(design, 201, 0));
    QCOMPARE(design.layers.first(), layerA);
    QCOMPARE(design.layerCount(), 201);
    QVERIFY(design.canAddLayer);
}

void TestLayerOps::replace_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("addenabled");
    QTest::addColumn<bool>("removeenabled");

    QTest::newRow("empty to empty") << 0 << 0 << true << false;
    QTest::newRow("some to none") << 3 << 0 << true << false;
    QTest::newRow("none to some") << 0 << 3 << true << true;
    QTest::newRow("from the limit to some") << 200 << 5 << true << true;
    QTest::newRow("to the limit") << 3 << 200 << false << true;
    QTest::newRow("past the limit") << 0 << 201 << false << true;
}

void TestLayerOps::replace()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, addenabled);
    QFETCH(bool, removeenabled);

    Design design = designWithCount(before);
    QList<Layer> layers(after, layerC);
    // first() must not be called on an empty list, hence the check. B followed by C layers differs
    // from the default layers of the design before, so old rows left behind would show.
    if (after > 0)
        layers.first() = layerB;
    replaceLayers(design, layers);
    QCOMPARE(design.layers, layers);
    QCOMPARE(design.canAddLayer, addenabled);
    QCOMPARE(design.canRemoveLayer(), removeenabled);
}

void TestLayerOps::widthNumberFollowsTheText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit"); // assign, append (in place) or copy (the copy is edited)
    QTest::addColumn<QString>("after");
    QTest::newRow("a new number") << "1"
                                  << "assign"
                                  << "2.5";
    QTest::newRow("to no number") << "1"
                                  << "assign"
                                  << "wide";
    QTest::newRow("from no number") << "wide"
                                    << "assign"
                                    << "0.75";
    QTest::newRow("the same text anew") << "2"
                                        << "assign"
                                        << "2";
    QTest::newRow("typed onto in place") << "1"
                                         << "append"
                                         << "15";
    QTest::newRow("a copy edited") << "1"
                                   << "copy"
                                   << "3";
}

void TestLayerOps::widthNumberFollowsTheText()
{
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, after);
    Layer layer {QStringLiteral("Maple"), before};
    // Asks for the number before the edit, so that a number remembered from the old text would be
    // caught after it.
    QCOMPARE(layer.widthNumber(), toNumber(before));

    Layer copy = layer;
    // In a "copy" row the edit goes to the copy, and the original must go on giving the number of
    // its own text, 1, after the copy has become 3.
    Layer& edited = edit == QLatin1String("copy") ? copy : layer;
    if (edit == QLatin1String("append"))
        edited.width.append(after.mid(before.size()));
    else
        edited.width = QString(after.constData(), after.size()); // data of its own
    QCOMPARE(edited.width, after);
    QCOMPARE(edited.widthNumber(), toNumber(after));
    if (edit == QLatin1String("copy"))
        QCOMPARE(layer.widthNumber(), toNumber(before));

    // A converted width is no part of the layer's value.
    QCOMPARE(edited, (Layer {QStringLiteral("Maple"), after}));
}

QTEST_GUILESS_MAIN(TestLayerOps)
#include "test_layerops.moc"
