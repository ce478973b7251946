/*
 * Checks how layerRuns groups a list of layers into runs, each a stretch of rows in which a short
 * cycle of wood and width repeats, or a single row. The layers are built from short strings, and
 * the runs are turned back into lines of text for comparison with the expected ones. A second pass
 * ignores the wording and walks the runs against the layers themselves, so that a gap, an overlap
 * or a wrong cycle is found whatever the text says.
 */
#include <QTest>

#include "model/layerruns.h"

namespace {

// "Maple:1 Walnut:0.5" as layers, the whole taken `times` times.
QList<Layer> layersOf(const QString& pattern, int times = 1)
{
    QList<Layer> cycle;
    for (const QString& item : pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        cycle.append({parts.at(0), parts.at(1)});
    }
    QList<Layer> layers;
    for (int i = 0; i < times; ++i)
        layers.append(cycle);
    return layers;
}

// A single layer as the sheet's table row reads ("11 Walnut 1"), a run as
// its line.
QStringList lines(const QList<LayerRun>& runs)
{
    QStringList lines;
    for (const LayerRun& run : runs) {
        // A single run should carry one wood and one width. join() would put a slash between
        // further ones, and the line would no longer match.
        if (run.single())
            lines << QStringLiteral("%1 %2 %3").arg(run.first).arg(run.species.join(u'/'), run.widths.join(u'/'));
        else
            lines << layerRunText(run);
    }
    return lines;
}

} // namespace

class TestLayerRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runs_data();
    void runs();
};

void TestLayerRuns::runs_data()
{
    QTest::addColumn<QList<Layer>>("layers");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no layers") << QList<Layer>() << QStringList();
    QTest::newRow("single layer") << layersOf("Maple:1") << QStringList {"1 Maple 1"};
    QTest::newRow("no repeat") << layersOf("Maple:1 Walnut:2 Maple:1.5")
                               << QStringList {"1 Maple 1", "2 Walnut 2", "3 Maple 1.5"};
    // Too few layers to be worth a run: as typed, one a line.
    QTest::newRow("short alternation stays a line a layer")
        << layersOf("Maple:1 Walnut:1", 4) << QStringList {"1 Maple 1", "2 Walnut 1", "3 Maple 1", "4 Walnut 1",
                                                           "5 Maple 1", "6 Walnut 1", "7 Maple 1", "8 Walnut 1"};
    // Ten equal layers make a run, whereas the nine equal ones in the next row stay a line each,
    // because "1.0" is another text than "1" and ends the repeat.
    QTest::newRow("one run") << layersOf("Maple:0.75", 10) << QStringList {"Layers 1 to 10: Maple, 0.75 wide"};
    // Equal texts repeat; the same value written differently does not.
    QTest::newRow("width texts compared as typed")
        << layersOf("Maple:1", 9) + layersOf("Maple:1.0")
        << QStringList {"1 Maple 1", "2 Maple 1", "3 Maple 1", "4 Maple 1", "5 Maple 1",
                        "6 Maple 1", "7 Maple 1", "8 Maple 1", "9 Maple 1", "10 Maple 1.0"};
    // 10 * 2 + 1 = 21 layers: a run may stop in the middle of its cycle, here after a Maple.
    QTest::newRow("alternating pair, ending part way")
        << layersOf("Maple:1 Walnut:1", 10) + layersOf("Maple:1")
        << QStringList {"Layers 1 to 21: Maple and Walnut alternating, 1 wide"};
    QTest::newRow("cycle of three") << layersOf("Maple:1 Walnut:1 Cherry:1", 4)
                                    << QStringList {"Layers 1 to 12: Maple, Walnut and Cherry in turn, 1 wide"};
    // A width is written once when the whole cycle shares it; as soon as one differs, each of the
    // cycle's widths is listed, here 1, 1, 1 and 2.
    QTest::newRow("cycle of four") << layersOf("Maple:1 Walnut:1 Maple:1 Cherry:2", 3)
                                   << QStringList {"Layers 1 to 12: Maple, Walnut, Maple and Cherry in turn, 1, 1, 1 "
                                                   "and 2 wide"};
    QTest::newRow("cycle whose widths differ")
        << layersOf("Maple:1 Walnut:0.5", 6)
        << QStringList {"Layers 1 to 12: Maple and Walnut alternating, 1 and 0.5 wide"};
    QTest::newRow("one species, widths alternating")
        << layersOf("Maple:1 Maple:0.5", 6) << QStringList {"Layers 1 to 12: Maple, 1 and 0.5 wide alternating"};
    // A cycle of four is found, one of five is not: three full turns still give 15 single lines.
    QTest::newRow("cycle of five is too long")
        << layersOf("A:1 B:1 C:1 D:1 E:1", 3)
        << QStringList {"1 A 1", "2 B 1",  "3 C 1",  "4 D 1",  "5 E 1",  "6 A 1",  "7 B 1", "8 C 1",
                        "9 D 1", "10 E 1", "11 A 1", "12 B 1", "13 C 1", "14 D 1", "15 E 1"};
    QTest::newRow("run broken in the middle")
        << layersOf("Maple:1", 12) + layersOf("Walnut:1") + layersOf("Maple:1", 10)
        << QStringList {"Layers 1 to 12: Maple, 1 wide", "13 Walnut 1", "Layers 14 to 23: Maple, 1 wide"};
    // Typed layers at both ends stay single around the runs between.
    QTest::newRow("typed ends around runs")
        << layersOf("Cherry:2") + layersOf("Maple:1", 11) + layersOf("Padauk:1 Maple:1", 6) + layersOf("Cherry:2")
        << QStringList {"1 Cherry 2", "Layers 2 to 12: Maple, 1 wide",
                        "Layers 13 to 24: Padauk and Maple alternating, 1 wide", "25 Cherry 2"};
    QTest::newRow("32767 layers") << layersOf("Maple:0.02 Walnut:0.02", 16383) + layersOf("Maple:0.02")
                                  << QStringList {"Layers 1 to 32767: Maple and Walnut alternating, 0.02 wide"};
}

void TestLayerRuns::runs()
{
    QFETCH(QList<Layer>, layers);
    QFETCH(QStringList, expected);

    const QList<LayerRun> runs = layerRuns(layers);
    QCOMPARE(lines(runs), expected);
    // The runs cover every layer once, in order, and each holds to its cycle.
    int next = 1;
    for (const LayerRun& run : runs) {
        QCOMPARE(run.first, next);
        // The woods or the widths may be a single entry that holds for the whole cycle, so the
        // longer list gives the cycle's length and value() falls back to the first entry of the
        // shorter. With woods Maple and Walnut and the one width 1, layer 2 has turn 1: wood
        // Walnut, width 1 by the fallback.
        const qsizetype cycle = std::max(run.species.size(), run.widths.size());
        for (int k = run.first; k <= run.last; ++k) {
            const qsizetype turn = (k - run.first) % cycle;
            QCOMPARE(layers.at(k - 1).woodType, run.species.value(turn, run.species.front()));
            QCOMPARE(layers.at(k - 1).width, run.widths.value(turn, run.widths.front()));
        }
        next = run.last + 1;
    }
    // The last run must end at the last layer; for an empty list next is still 1 = 0 + 1.
    QCOMPARE(next, int(layers.size()) + 1);
}

QTEST_MAIN(TestLayerRuns)
#include "test_layerruns.moc"
