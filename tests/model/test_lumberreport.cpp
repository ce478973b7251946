/*
 * Follows a design to its lumber and its price: the design is evaluated, its layers become strips,
 * the strips are placed on the listed boards, and the plan is read out as steps, lines, JSON and a
 * price. The geometry given to cuttingPlan comes from the same evaluation as the strips, and
 * planFaults checks a finished plan against those same inputs. The pricing rows skip the planner
 * and set the plan's total cost by hand. The metric case plans the same wood in both units and
 * compares the two plans.
 */
#include <QJsonArray>
#include <QTest>

#include "model/catalogue.h"
#include "model/lumberreport.h"
#include "support/planchecker.h"
#include "support/testdesigns.h"

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table
// over which its namesake runs once per row.
class TestLumberReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void price_data();
    void price();
    void stepsNameTheBoards();
    void furtherSpeciesByName();
    void metricDesignPlansTheSameBoards();
};

void TestLumberReport::price_data()
{
    // The money columns are QVariant so that a row can leave them out: an invalid QVariant stands
    // for an unset optional, which a double column could not express.
    QTest::addColumn<QVariant>("totalCost");
    QTest::addColumn<int>("boards");
    QTest::addColumn<QVariant>("materials");
    QTest::addColumn<QVariant>("asking");

    // (materials + 2 h x 30 + 5) x 1.5
    QTest::newRow("one board") << QVariant(20.0) << 1 << QVariant(20.0) << QVariant(127.5);
    // The lumber is divided over the boards, labour and finish are not: 20 / 4 = 5, then (5 + 60 +
    // 5) x 1.5 = 105.
    QTest::newRow("lumber shared by four") << QVariant(20.0) << 4 << QVariant(5.0) << QVariant(105.0);
    // An unknown lumber cost leaves the asking price unset as well. Counted as 0 it would give (0
    // + 60 + 5) x 1.5 = 97.5, which looks like a finished price.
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
    // The rows give materials and asking together or not at all, so one test guards both
    // dereferences.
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
    // Layers 1 and 3 share the 8/4 Maple board, while the 4/4 Cherry board is too thin for layer
    // 2. That gives one placed and one unplaced step to check.
    const LumberList lumber {{"Maple", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, 4, false},
                             {"Cherry", ThicknessClass::Q4, Surfacing::Rough, 6, 96, {}, 4, false}};
    const CuttingPlan plan = cuttingPlan(planStrips(*run), planGeometry(*run, settings), lumber, settings);
    QVERIFY(planFaults(plan, planStrips(*run), planGeometry(*run, settings), lumber).isEmpty());
    const CutList named = withLumberSteps(*list, plan);
    QCOMPARE(named.rows, list->rows);
    // The first rows.size() steps of the cut list are the rips. Two steps take their place here,
    // one for the board used and one for the layer left over, and the later steps follow
    // unchanged.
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
    // With a stock length of 22 this is 1 - 55 / 576, about 0.905.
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
    // The board has no price of its own, so its cost has to come from furtherPrices: 6 x 96 x 2 /
    // 144 = 8 board feet at 8 each.
    const LumberList lumber {{"Padauk", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, {}, false}};
    const CuttingPlan plan = cuttingPlan(strips, planGeometry(*run, settings), lumber, settings);
    QCOMPARE(plan.boards.size(), 1);
    QCOMPARE(plan.boards.first().cost, std::optional<double>(8 * 8.0));
    QCOMPARE(plan.unplaced.size(), 1); // the Maple layer
}

void TestLumberReport::metricDesignPlansTheSameBoards()
{
    // The same wood in inches and in millimetres; a yard's board in
    // quarters and inches, another in millimetres priced per cubic metre.
    Design inches = designOf({"Maple:1", "Cherry:0.5", "Maple:1.5"});
    Design metric = designOf({"Maple:25.4", "Cherry:12.7", "Maple:38.1"});
    // The unit only tells how the texts are read and converts none of them, so each measure is set
    // to its inch value times 25.4: 1.5 becomes 38.1 and 20 becomes 508.
    metric.unit = LengthUnit::Millimetres;
    metric.thickness = QStringLiteral("38.1");
    metric.length = QStringLiteral("508");
    metric.kerf = QStringLiteral("3.175");
    metric.ripThickness = QStringLiteral("31.75");
    const ShopSettings settings;
    // Only the thickness class tells the two systems apart: with Q8 the size is in inches and the
    // price per board foot, with M52 the size is in millimetres and the price per cubic metre.
    const LumberList lumber {{"Maple", ThicknessClass::Q8, Surfacing::Rough, 6, 96, {}, 4, false},
                             {"Cherry", ThicknessClass::M52, Surfacing::Rough, 150, 2400, {}, 1000, false}};
    const Result<Evaluation> inchRun = evaluate(inches);
    const Result<Evaluation> metricRun = evaluate(metric);
    QVERIFY(inchRun.ok() && metricRun.ok());
    const PlanGeometry geometry = planGeometry(*metricRun, settings, LengthUnit::Millimetres);
    // A quarter inch is added to the thickness. The sum, 44.45, is still below the 52 mm of the
    // Cherry board, so layer 2 finds a place here.
    QCOMPARE(geometry.stockThickness, 38.1 + 6.35);
    QCOMPARE(geometry.edgeAllowance, 6.35);
    const CuttingPlan inchPlan = cuttingPlan(planStrips(*inchRun), planGeometry(*inchRun, settings), lumber, settings);
    const CuttingPlan plan = cuttingPlan(planStrips(*metricRun), geometry, lumber, settings);
    QVERIFY(planFaults(plan, planStrips(*metricRun), geometry, lumber).isEmpty());

    QCOMPARE(plan.boards.size(), 2);
    QVERIFY(plan.unplaced.isEmpty());
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        // What a piece holds must not depend on the design's unit, or this comparison would fail.
        QCOMPARE(plan.boards[b].pieces, inchPlan.boards[b].pieces);
        QCOMPARE(*plan.boards[b].cost, *inchPlan.boards[b].cost);
    }
    // 8 board feet of Maple at 4; 52 x 150 x 2400 mm = 18.72 l of Cherry at
    // 1000 per cubic metre.
    QCOMPARE(*plan.totalCost, 32 + 18.72);
    // Sizes are told in the design's unit, not in that of the lumber list: 6 and 96 in become
    // 152.4 and 2438.4, and 22 in of stock length becomes 558.8.
    QCOMPARE(boardStep(plan, 0, plan.strips),
             QStringLiteral("Board 1, Maple 8/4 rough 152.4 x 2438.4, buy: crosscut 1 piece 558.8 long; from piece 1 "
                            "rip layers 1 and 3 (25.4 and 38.1 wide)."));
    // The lines hold one entry per board in plan order and then the total, so index 2 is the total
    // of these two boards.
    const QStringList lines = lumberLines(plan, boardPrice(plan, settings));
    QCOMPARE(lines.at(1),
             QStringLiteral("Board 2: Cherry 52mm rough 150 x 2400, buy, 18.72 l (0.0187 m³), cost 18.72; pieces: 2"));
    // 18.72 l and 8 x 2.359737216 l.
    QCOMPARE(lines.at(2), QStringLiteral("Boards: 2 (0 on hand, 2 to buy); 37.60 l (0.0376 m³) to buy; cost 50.72"));
    const QJsonObject json = lumberJson(plan);
    QCOMPARE(json.value("totallitres").toDouble(), 18.72 + 8 * litresPerBoardFoot);
    QCOMPARE(json.value("boards").toArray().at(0).toObject().value("width").toDouble(), 152.4);
    // The inch design names the metric board in inches.
    QVERIFY2(lumberLines(inchPlan, boardPrice(inchPlan, settings))
                 .at(1)
                 .startsWith(QStringLiteral("Board 2: Cherry 52mm rough 5.906 x 94.488, buy, 7.93 board feet")),
             qPrintable(lumberLines(inchPlan, boardPrice(inchPlan, settings)).at(1)));
}

// This main creates no application object, which is enough for tests that only call the model.
QTEST_APPLESS_MAIN(TestLumberReport)
#include "test_lumberreport.moc"
