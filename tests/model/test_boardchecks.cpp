/*
 * Tests the remarks and the weight that are worked out from the species of a board's layers. The
 * table-driven test feeds made-up woods straight to boardChecks: layersOf turns names into indexes
 * into testWoods, and summary shortens the result to kinds and layer positions. The other tests
 * use real species, first through evaluate for the exact texts and the weight, then through
 * cutList to see when these facts reach the list, its text and its JSON.
 */
#include <QJsonArray>
#include <QTest>

#include "model/boardchecks.h"
#include "model/cutlist.h"
#include "model/evaluation.h"
#include "model/shopsettings.h"

#include "support/testdesigns.h"

class TestBoardChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checks_data();
    void checks();
    void texts();
    void weightByHand();
    void cutListFacts();
};

namespace {

// A figure given as std::nullopt is unknown, which is not the same as 0: an unknown hardness must
// not count as soft.
WoodSpecies figures(const char* name, std::optional<double> janka, std::optional<double> density, bool pores = false,
                    bool oily = false, bool irritant = false)
{
    WoodSpecies w;
    w.name = QString::fromLatin1(name);
    w.janka = janka;
    w.density = density;
    w.openPores = pores;
    w.oily = oily;
    w.irritant = irritant;
    return w;
}

// A table of made-up woods at and beside each threshold.
const std::vector<WoodSpecies>& testWoods()
{
    // The numbers sit on either side of each limit: 899 and 900 for hardness, 1400 and 1401 beside
    // 1000 for wear, 675 and 676 beside 500 for movement. Where a wood is not about hardness or
    // density, 1000 and 500 keep those checks quiet.
    static const std::vector<WoodSpecies> woods = {
        figures("Soft", 899, 500),
        figures("Edge", 900, 500),
        figures("H1000", 1000, 500),
        figures("H1400", 1400, 500),
        figures("H1401", 1401, 500),
        figures("D675", 1000, 675),
        figures("D676", 1000, 676),
        figures("Pores", 1000, 500, true),
        figures("Oily", 1000, 500, false, true),
        figures("Irritant", 1000, 500, false, false, true),
        figures("Unknown", std::nullopt, std::nullopt),
    };
    return woods;
}

// A layer refers to its wood by index, so the result is valid only together with testWoods(). Each
// name must match an entry of that table exactly, since the search ends at the match.
std::vector<LayerValues> layersOf(const QStringList& names)
{
    std::vector<LayerValues> layers;
    for (const QString& name : names) {
        int k = 0;
        while (testWoods()[std::size_t(k)].name != name)
            ++k;
        layers.push_back({k, 0, 1});
    }
    return layers;
}

// "wear:1,2" for each check.
QStringList summary(const QList<BoardCheck>& checks)
{
    // Keeps the order of the checks and of the layers in them, so the rows test the order too.
    QStringList out;
    for (const BoardCheck& check : checks) {
        QStringList layers;
        for (const int layer : check.layers)
            layers << QString::number(layer);
        out << check.kind + QLatin1Char(':') + layers.join(QLatin1Char(','));
    }
    return out;
}

} // namespace

// Layer positions in the expected texts count from 1.
void TestBoardChecks::checks_data()
{
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing to say") << QStringList {"H1000", "H1000", "H1400"} << QStringList();
    QTest::newRow("no layers") << QStringList() << QStringList();
    // One check names all the soft layers. 1000 / 899 is about 1.11, so no wear is reported beside
    // it.
    QTest::newRow("softer than 900") << QStringList {"H1000", "Soft", "H1000", "Soft"} << QStringList {"hardness:2,4"};
    QTest::newRow("900 itself is hard enough") << QStringList {"Edge"} << QStringList();
    // 1400 is exactly 1.4 x 1000. The limit itself must pass, so rounding in the calculation must
    // not push it over.
    QTest::newRow("harder by exactly 40 %") << QStringList {"H1000", "H1400"} << QStringList();
    // The middle layer wears both neighbours. The two pairs are of the same two species, so they
    // merge into one check.
    QTest::newRow("harder by more than 40 %") << QStringList {"H1000", "H1401", "H1000"} << QStringList {"wear:1,2,3"};
    // 1401 is too hard for 1000, but those two layers do not touch, and 1401 beside 1400 is
    // harmless.
    QTest::newRow("only neighbours count") << QStringList {"H1000", "H1400", "H1401"} << QStringList();
    // Layers 1 to 3 form two pairs of the same species and share a check. Layers 3 and 4 pair 1401
    // with 899, other species, so they get their own. Layers 4 and 5 differ little in hardness,
    // but 676 / 500 = 1.352 is above 1.35.
    QTest::newRow("two pairs, first layer first")
        << QStringList {"H1401", "H1000", "H1401", "Soft", "D676"}
        << QStringList {"hardness:4", "wear:1,2,3", "wear:3,4", "movement:4,5"};
    QTest::newRow("denser by exactly 35 %") << QStringList {"H1000", "D675"} << QStringList();
    // The denser wood comes first here, so the comparison has to work in both directions.
    QTest::newRow("denser by more than 35 %") << QStringList {"D676", "H1000"} << QStringList {"movement:1,2"};
    QTest::newRow("open pores") << QStringList {"H1000", "Pores"} << QStringList {"pores:2"};
    QTest::newRow("oily") << QStringList {"Oily", "H1000", "Oily"} << QStringList {"oily:1,3"};
    QTest::newRow("irritant") << QStringList {"Irritant"} << QStringList {"irritant:1"};
    // The layers stand in the reverse order of the expected checks: the kind decides the order,
    // not the position.
    QTest::newRow("kinds in order") << QStringList {"Irritant", "Oily", "Pores", "Soft"}
                                    << QStringList {"hardness:4", "pores:3", "oily:2", "irritant:1"};
    // Both neighbours of the soft layer are unknown, so it is compared with nothing and only its
    // own hardness is reported.
    QTest::newRow("unknown figures say nothing")
        << QStringList {"Unknown", "Soft", "Unknown", "D676"} << QStringList {"hardness:2"};
}

void TestBoardChecks::checks()
{
    QFETCH(QStringList, layers);
    QFETCH(QStringList, expected);
    QCOMPARE(summary(boardChecks(layersOf(layers), testWoods())), expected);
}

void TestBoardChecks::texts()
{
    // Basswood and wenge, neighbours: every kind but oily; teak oily.
    const Design design = designOf({"Basswood:1", "Wenge:1", "Teak:1"});
    // Teak is not among the nine catalogue species, so the run needs an offer that goes beyond
    // them.
    const Result<Evaluation> run = evaluate(design, SpeciesOffer {true, {}});
    QVERIFY(run);
    QStringList texts;
    for (const BoardCheck& check : boardChecks(run->layers, run->species))
        texts << check.text;
    // The two irritants get a check each because the text names the species. Movement comes last,
    // after the checks on single woods.
    QCOMPARE(texts,
             QStringList({
                 "Layer 1: Basswood (410 lbf) is softer than 900 lbf; its end grain scars quickly under a knife.",
                 "Layers 1 and 2: Wenge (1630 lbf) is more than 40 % harder than its neighbour Basswood (410 lbf); "
                 "the softer wears away faster and leaves a step.",
                 "Layers 2 and 3: Wenge (1630 lbf) is more than 40 % harder than its neighbour Teak (1070 lbf); "
                 "the softer wears away faster and leaves a step.",
                 "Layer 2: Wenge has open pores; on an end-grain face they soak up water and food, a poor surface "
                 "for cutting food.",
                 "Layer 3: Teak is oily; wipe its glue faces with a solvent such as acetone just before gluing, or "
                 "the glue may not hold.",
                 "Layer 2: Wenge is a known irritant; wear a dust mask and gloves when cutting and sanding it.",
                 "Layer 3: Teak is a known irritant; wear a dust mask and gloves when cutting and sanding it.",
                 "Layers 1 and 2: Wenge (870 kg/m3) is more than 35 % denser than its neighbour Basswood (415 "
                 "kg/m3); they move differently with the seasons and can crack the glue line.",
             }));
}

void TestBoardChecks::weightByHand()
{
    // Maple 705 and walnut 610 kg/m3, 3 in and 1 in wide: the mix weighs
    // (3 x 705 + 1 x 610) / 4 = 681.25 kg/m3. A board of 10 x 4 x 1 in is
    // 40 in3 = 40 x 16.387064 cm3 = 0.00065548256 m3, so 0.44654749 kg.
    const Result<Evaluation> run = evaluate(designOf({"Maple:3", "Walnut:1"}));
    QVERIFY(run);
    const std::optional<BoardWeight> weight = boardWeight(run->layers, run->species, 40);
    QVERIFY(weight);
    QVERIFY(qAbs(weight->kg - 0.446547494) < 1e-9);
    // A pound is 0.45359237 kg by definition.
    QVERIFY(qAbs(weight->lb - 0.446547494 / 0.45359237) < 1e-9);

    // Works on a copy, so the last check below still has the full table.
    std::vector<WoodSpecies> unknown = run->species;
    // One wood in use without a density makes the whole weight unknown; no partial weight is
    // given.
    unknown[3].density.reset();
    QVERIFY(!boardWeight(run->layers, unknown, 40));
    // Without layers there is no total width to average over, so the answer is no weight rather
    // than 0.
    QVERIFY(!boardWeight({}, run->species, 40));
}

void TestBoardChecks::cutListFacts()
{
    // Length 20, ripping thickness 1.25 and kerf 0.125: 14 strips of 1.5
    // (the thickness) make an end-grain board 21 long and 4 wide, 1.1875
    // thick after the 0.0625 flattening: 99.75 in3 of 681.25 kg/m3.
    Design design = designOf({"Maple:3", "Walnut:1"});
    ShopSettings settings;
    const Result<CutList> plain = cutList(design, settings);
    QVERIFY(plain);
    // With the default settings and catalogue species the facts are left out everywhere: in the
    // list, in its text and in its JSON.
    QVERIFY(!plain->speciesFacts);
    QVERIFY(!cutListText(*plain).contains(QStringLiteral("Weight")));
    QVERIFY(!cutListJson(*plain, QString(), settings).contains(QStringLiteral("checks")));

    settings.library = true;
    const Result<CutList> list = cutList(design, settings);
    QVERIFY(list);
    QVERIFY(list->speciesFacts);
    QCOMPARE(list->finishedLength, 21.0);
    QCOMPARE(list->finishedWidth, 4.0);
    QVERIFY(list->weight);
    // 0.0254 m to the inch, once for each dimension, turns the cubic inches into cubic metres:
    // about 1.1136 kg, which the text shows as 1.11.
    const double kg = 681.25 * 21 * 4 * 1.1875 * 0.0254 * 0.0254 * 0.0254;
    QVERIFY(qAbs(list->weight->kg - kg) < 1e-9);
    // Maple (1450 lbf) is more than 1.4 times walnut (1010 lbf).
    QCOMPARE(summary(list->checks), QStringList({"wear:1,2"}));
    QVERIFY(cutListText(*list).contains(QStringLiteral("Weight: 1.11 kg (2.46 lb)\n")));
    const QJsonObject json = cutListJson(*list, QString(), settings);
    QCOMPARE(json.value(QStringLiteral("checks")).toArray().size(), 1);
    QVERIFY(cutListText(*list).contains(QStringLiteral("\nChecks\nLayers 1 and 2: Maple (1450 lbf)")));
    // The JSON carries the unrounded figure, so the tolerance is far finer than the two decimals
    // of the text.
    QVERIFY(qAbs(json.value(QStringLiteral("weight")).toObject().value(QStringLiteral("kg")).toDouble() - kg) < 1e-12);

    // A further species brings the facts without the library: its record.
    design = designOf({"Maple:3", "Bog Oak:1"});
    WoodSpecies bog;
    bog.name = QStringLiteral("Bog Oak");
    bog.janka = 500;
    // The design brings its own record of the wood, so the species is found with the library
    // switched off.
    design.species = {bog};
    settings.library = false;
    settings.furtherPrices.insert(QStringLiteral("Bog Oak"), 10);
    const Result<CutList> further = cutList(design, settings);
    QVERIFY(further);
    QVERIFY(further->speciesFacts);
    QCOMPARE(further->rows.size(), 2);
    QCOMPARE(further->rows[1].name, QStringLiteral("Bog Oak"));
    QCOMPARE(further->rows[1].cost, std::optional<double>(further->rows[1].boardFeet * 10));
    QVERIFY(!further->weight); // the record knows no density
    QVERIFY(cutListText(*further).contains(QStringLiteral("Weight: unknown; a species in use has no density.\n")));
    // 500 is below 900, and Maple's 1450 is 2.9 times 500. Movement is missing because one density
    // is unknown.
    QCOMPARE(further->checks.size(), 2);
    QCOMPARE(further->checks[0].kind, QStringLiteral("hardness"));
    QCOMPARE(further->checks[1].kind, QStringLiteral("wear"));
    const QJsonObject check =
        cutListJson(*further, QString(), settings).value(QStringLiteral("checks")).toArray().at(0).toObject();
    QCOMPARE(check.value(QStringLiteral("layers")).toArray(), QJsonArray({2}));
    // A missing key would read as undefined, for which isNull() is false. The key must therefore
    // be present with the value null.
    QVERIFY(cutListJson(*further, QString(), settings).value(QStringLiteral("weight")).isNull());
}

QTEST_APPLESS_MAIN(TestBoardChecks)
#include "test_boardchecks.moc"
