/*
 * Checks the operations that work on whole patterns of layers: repeating a range of rows,
 * mirroring, reversing and setting a common width. A design is written as a string of letters,
 * changed and read back. The repeat, mirror and width functions return a Result: on success the
 * design has changed, on refusal the cause says why and the design must equal its earlier state.
 * The last two tests cover size, namely the limit of 32767 layers and the state of canAddLayer
 * once an operation is done.
 */
#include <QTest>

#include "model/layerpatterns.h"

namespace {

// Each letter a layer of its own texts, none of which an operation reads.
Layer layerOf(QChar name)
{
    // The width text is the letter itself, which is what lets namesOf find the letter again: 'B'
    // becomes the wood "Wood B" with the width "B".
    return Layer {QStringLiteral("Wood ") + name, QString(name)};
}

Design designOf(const QString& names)
{
    QList<Layer> layers;
    for (QChar name : names)
        layers.append(layerOf(name));
    Design design;
    replaceLayers(design, layers);
    return design;
}

QString namesOf(const Design& design)
{
    QString names;
    // Takes the letter from the width and rebuilds the layer from it; if wood and width no longer
    // belong together, the row reads '?'. The widths must not be empty, since front() needs a
    // first character.
    for (const Layer& layer : design.layers)
        names += layer == layerOf(layer.width.front()) ? layer.width.front() : u'?';
    return names;
}

Design designWithCount(int count)
{
    Design design;
    replaceLayers(design, QList<Layer>(count, Layer()));
    return design;
}

} // namespace

class TestLayerPatterns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repeat_data();
    void repeat();
    void mirrorAndReverse_data();
    void mirrorAndReverse();
    void setAllWidths_data();
    void setAllWidths();
    void mostLayers_data();
    void mostLayers();
    void addCommandAsOpenLeavesIt_data();
    void addCommandAsOpenLeavesIt();
};

void TestLayerPatterns::repeat_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("after"); // empty: refused
    QTest::addColumn<QString>("cause");

    // times counts the extra copies, not the total: ABC with 2 more gives three in a row. The
    // copies go in directly behind the last row of the range, so BC inside ABCD gives A BC BC D.
    QTest::newRow("all, twice more") << "ABC" << 1 << 3 << 2 << "ABCABCABC"
                                     << "";
    QTest::newRow("inside, after its last row") << "ABCD" << 2 << 3 << 1 << "ABCBCD"
                                                << "";
    QTest::newRow("one row") << "ABC" << 3 << 3 << 3 << "ABCCCC"
                             << "";
    QTest::newRow("no more times") << "ABC" << 1 << 3 << 0 << "ABC"
                                   << "";
    QTest::newRow("rows reversed") << "ABC" << 3 << 2 << 1 << ""
                                   << "The first row to repeat (3) comes after the last (2).";
    QTest::newRow("past the last row") << "ABC" << 2 << 4 << 1 << ""
                                       << "Rows 2 to 4 are not all rows of the design, which has 3 layers.";
    QTest::newRow("row 0") << "A" << 0 << 1 << 1 << ""
                           << "Rows 0 to 1 are not all rows of the design, which has 1 layer.";
    QTest::newRow("no layers") << "" << 1 << 1 << 1 << ""
                               << "Rows 1 to 1 are not all rows of the design, which has 0 layers.";
    QTest::newRow("negative times") << "ABC" << 1 << 3 << -1 << ""
                                    << "The layers cannot be repeated -1 times.";
}

void TestLayerPatterns::repeat()
{
    QFETCH(QString, before);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, times);
    QFETCH(QString, after);
    QFETCH(QString, cause);

    Design design = designOf(before);
    const Design unchanged = design;
    const Result<Done> done = repeatLayers(design, first, last, times);
    QCOMPARE(done.ok(), cause.isEmpty());
    if (done) {
        QCOMPARE(namesOf(design), after);
    } else {
        QCOMPARE(done.failure().cause, cause);
        QCOMPARE(design, unchanged);
    }
}

void TestLayerPatterns::mirrorAndReverse_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("mirrored");
    QTest::addColumn<QString>("reversed");

    // The last layer is the axis and is not doubled, so n layers become 2n - 1: ABC gives ABCBA, 5
    // rows. A single layer stays as it is and an empty design stays empty.
    QTest::newRow("three") << "ABC"
                           << "ABCBA"
                           << "CBA";
    QTest::newRow("two") << "AB"
                         << "ABA"
                         << "BA";
    QTest::newRow("one") << "A"
                         << "A"
                         << "A";
    QTest::newRow("none") << ""
                          << ""
                          << "";
    QTest::newRow("already mirrored") << "ABA"
                                      << "ABABA"
                                      << "ABA";
}

void TestLayerPatterns::mirrorAndReverse()
{
    QFETCH(QString, before);
    QFETCH(QString, mirrored);
    QFETCH(QString, reversed);

    Design design = designOf(before);
    QVERIFY(mirrorLayers(design));
    QCOMPARE(namesOf(design), mirrored);

    design = designOf(before);
    reverseLayers(design);
    QCOMPARE(namesOf(design), reversed);
}

void TestLayerPatterns::setAllWidths_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("cause"); // empty when it is set

    // The width text is kept character for character, so the leading blank of " 0.75" is still
    // there afterwards; the wood of each layer stays.
    QTest::newRow("a number, as typed") << " 0.75"
                                        << "";
    QTest::newRow("no number") << "wide"
                               << "The width \"wide\" is not a number.";
    QTest::newRow("millimetres, unconverted") << "19mm"
                                              << "The width \"19mm\" is not a number.";
    QTest::newRow("empty") << ""
                           << "The width \"\" is not a number.";
    // A readable number is not enough: it must be above 0, and this refusal has a message of its
    // own.
    QTest::newRow("zero") << "0"
                          << "The width \"0\" is not above 0: a strip to rip must be wider than 0.";
    QTest::newRow("negative, converted from -1/2") << "-0.5"
                                                   << "The width \"-0.5\" is not above 0: a strip to rip must be wider "
                                                      "than 0.";
}

void TestLayerPatterns::setAllWidths()
{
    QFETCH(QString, width);
    QFETCH(QString, cause);
    Design design = designOf("ABC");
    // The :: is needed because the test slot of the same name hides the free function inside the
    // class.
    const Result<Done> done = ::setAllWidths(design, width);
    QCOMPARE(done.ok(), cause.isEmpty());
    if (cause.isEmpty()) {
        QCOMPARE(design.layers, QList<Layer>({{"Wood A", width}, {"Wood B", width}, {"Wood C", width}}));
    } else {
        QCOMPARE(done.failure().cause, cause);
        QCOMPARE(design, designOf("ABC")); // not a single row changed
    }
}

// A file holds at most 32767 layers: reaching it is fine, passing it is
// refused and changes nothing.
void TestLayerPatterns::mostLayers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("result");

    // result is the count the operation would reach, or 0 where only the refusal is checked.
    // Repeating gives count + count * times: 1 + 32766 = 32767 is allowed, 2 + 2 * 16383 = 32768
    // is one too many. Mirroring gives 2 * count - 1: 16384 reaches 32767, 16385 would reach
    // 32769.
    QTest::newRow("repeat up to the most") << "repeat" << 1 << 32766 << 32767;
    QTest::newRow("repeat past the most") << "repeat" << 2 << 16383 << 32768;
    // 3 + 3 * 2147483647 = 6442450944 does not fit a 32-bit int; wrapped to 32 bits it would be
    // negative and slip under an upper limit.
    QTest::newRow("repeat far past, no overflow") << "repeat" << 3 << 2147483647 << 0;
    QTest::newRow("mirror up to the most") << "mirror" << 16384 << 0 << 32767;
    QTest::newRow("mirror past the most") << "mirror" << 16385 << 0 << 32769;
}

void TestLayerPatterns::mostLayers()
{
    QFETCH(QString, command);
    QFETCH(int, count);
    QFETCH(int, times);
    QFETCH(int, result);

    Design design = designWithCount(count);
    const Design unchanged = design;
    const Result<Done> done = command == u"repeat" ? repeatLayers(design, 1, count, times) : mirrorLayers(design);
    if (result > 0 && result <= layerMaximum) {
        QVERIFY(done);
        QCOMPARE(design.layerCount(), result);
        return;
    }
    QVERIFY(!done);
    QCOMPARE(design, unchanged);
    if (result > 0)
        QCOMPARE(done.failure().cause,
                 QStringLiteral("The result would have %1 layers; a design holds at most 32767.").arg(result));
}

void TestLayerPatterns::addCommandAsOpenLeavesIt_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("enabled");

    // Each design has just lost its last layer, so its Add command is on;
    // afterwards it is off exactly when the rows reach 200, as after Open.
    QTest::newRow("mirror to 299") << "mirror" << 150 << false;
    QTest::newRow("mirror to 199") << "mirror" << 100 << true;
    QTest::newRow("repeat to 400") << "repeat" << 200 << false;
    QTest::newRow("reverse 201") << "reverse" << 201 << false;
    QTest::newRow("reverse 199") << "reverse" << 199 << true;
    QTest::newRow("set widths of 201") << "widths" << 201 << false;
}

void TestLayerPatterns::addCommandAsOpenLeavesIt()
{
    QFETCH(QString, command);
    QFETCH(int, count);
    QFETCH(bool, enabled);

    // One layer too many is built and then removed, because a removal turns canAddLayer on
    // whatever count is left. With 201 rows the flag is thus on, and reversing, which keeps the
    // count, must still turn it off.
    Design design = designWithCount(count + 1);
    removeLastLayer(design);
    QVERIFY(design.canAddLayer);
    if (command == u"mirror")
        QVERIFY(mirrorLayers(design));
    else if (command == u"repeat")
        QVERIFY(repeatLayers(design, 1, count, 1));
    else if (command == u"reverse")
        reverseLayers(design);
    else
        QVERIFY(::setAllWidths(design, QStringLiteral("2")));
    QCOMPARE(design.canAddLayer, enabled);
}

// None of these tests needs an application object, so none is created.
QTEST_APPLESS_MAIN(TestLayerPatterns)
#include "test_layerpatterns.moc"
