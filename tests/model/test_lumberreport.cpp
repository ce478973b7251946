#include <QTest>

#include "model/catalogue.h"
#include "model/lumberreport.h"
#include "support/planchecker.h"
#include "support/testdesigns.h"

class TestLumberReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void price_data();
    void price();
    void stepsNameTheBoards();
    void furtherSpeciesByName();
};

void TestLumberReport::price_data()
{
    QTest::addColumn<QVariant>("totalCost");
    QTest::addColumn<int>("boards");
    QTest::addColumn<QVariant>("materials");
    QTest::addColumn<QVariant>("asking");

    // (materials + 2 h x 30 + 5) x 1.5
    QTest::newRow("one board") << QVariant(20.0) << 1 << QVariant(20.0) << QVariant(127.5);
    QTest::newRow("lumber shared by four") << QVariant(20.0) << 4 << QVariant(5.0) << QVariant(105.0);
    QTest::newRow("a board without a price") << QVariant() << 1 << QVariant() << QVariant();
}

void TestLumberReport::price()
{
    QFETCH(QVariant, totalCost);
    QFETCH(int, boards);
    QFETCH(QVariant, materials);
    QFETCH(QVariant, asking);
    CuttingPlan plan;
    if (totalCost.isValid())
        plan.totalCost = totalCost.toDouble();
    ShopSettings settings;
    settings.boards = boards;
    settings.labourHours = 2;
    settings.hourlyRate = 30;
    settings.finish = 5;
    settings.margin = 50;
    const BoardPrice price = boardPrice(plan, settings);
    QCOMPARE(price.labour, 60.0);
    QCOMPARE(price.finish, 5.0);
    QCOMPARE(price.margin, 50.0);
    QCOMPARE(price.materials.has_value(), materials.isValid());
    QCOMPARE(price.asking.has_value(), asking.isValid());
    if (materials.isValid()) {
        QCOMPARE(*price.materials, materials.toDouble());
        QCOMPARE(*price.asking, asking.toDouble());
    }
}

void TestLumberReport::stepsNameTheBoards()
{
    // Maple 1, Cherry 0.5, Maple 1.5; the steps after the rips stay.
    const Design design = designOf({"Maple:1", "Cherry:0.5", "Maple:1.5"});
    const ShopSettings settings;
    const Result<CutList> list = cutList(design, settings);
    QVERIFY(list.ok());
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(run.ok());
    const LumberList lumber {{"Maple", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, 4, false},
                             {"Cherry", ThicknessClass::Q4, Surfacing::Rough, 6, 96, {}, 4, false}};
    const CuttingPlan plan = cuttingPlan(planStrips(*run), planGeometry(*run, settings), lumber, settings);
    QVERIFY(planFaults(plan, planStrips(*run), planGeometry(*run, settings), lumber).isEmpty());
    const CutList named = withLumberSteps(*list, plan);
    QCOMPARE(named.rows, list->rows);
    QCOMPARE(named.steps.mid(2), list->steps.mid(list->rows.size()));
    QVERIFY2(named.steps.at(0).startsWith("Board 1, Maple 8/4 rough 6 x 96, buy: crosscut 1 piece "),
             qPrintable(named.steps.at(0)));
    QVERIFY2(named.steps.at(0).endsWith(" long; from piece 1 rip layers 1 and 3 (1 and 1.5 wide)."),
             qPrintable(named.steps.at(0)));
    QCOMPARE(named.steps.at(1), QStringLiteral("No listed board takes layer 2: too thick for every listed board."));
    QCOMPARE(pieceLayersText({1, 1, 1, 2}), QStringLiteral("1 (x3) and 2"));
    QCOMPARE(pieceStripWidths(plan, plan.boards.first().pieces.first()), QList<double>({1, 1.5}));
    // 2.5 in of strips over the stock length, of one 6 x 96 board.
    const double stockLength = plan.geometry.stockLength;
    QCOMPARE(offcutShare(plan), 1 - 2.5 * stockLength / (6 * 96));
}

void TestLumberReport::furtherSpeciesByName()
{
    // A species of the library is planned by its name and priced as the
    // settings price it.
    ShopSettings settings;
    settings.library = true;
    settings.furtherPrices.insert("Padauk", 8);
    const Design design = designOf({"Padauk:1", "Maple:1"});
    const Result<Evaluation> run = evaluate(design, speciesOffer(settings));
    QVERIFY(run.ok());
    const QList<PlanStrip> strips = planStrips(*run);
    QCOMPARE(strips.at(0).species, QStringLiteral("Padauk"));
    const LumberList lumber {{"Padauk", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, {}, false}};
    const CuttingPlan plan = cuttingPlan(strips, planGeometry(*run, settings), lumber, settings);
    QCOMPARE(plan.boards.size(), 1);
    QCOMPARE(plan.boards.first().cost, std::optional<double>(8 * 8.0));
    QCOMPARE(plan.unplaced.size(), 1); // the Maple layer
}

QTEST_APPLESS_MAIN(TestLumberReport)
#include "test_lumberreport.moc"
