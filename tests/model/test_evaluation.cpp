// A design read once into the numbers that the pictures and the window's
// figures need, or the first fault in it.

#include <QTest>

#include "baddesigns.h"
#include "model/boardsize.h"
#include "model/evaluation.h"

class TestEvaluation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultBoard();
    void options_data();
    void options();
    void leftoverAsShown();
    void slidAndFinalCanvases();
    void failures_data();
    void failures();
    void report();
};

void TestEvaluation::defaultBoard()
{
    Design design = baddesigns::layers(2);
    design.layers[1].width = QStringLiteral("0.5");
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(run.ok());

    QCOMPARE(run->measurements.length, 20.0);
    QCOMPARE(run->measurements.kerf, 0.125);
    QCOMPARE(run->measurements.ripThickness, 1.25);
    QCOMPARE(run->thickness, 1.5);
    QCOMPARE(run->scale, 300.0);
    // Colours as the canvas takes them, straight from the catalogue.
    const std::vector<LayerValues> layers {{0, 4335195, 1}, {1, 8637161, 0.5}};
    QCOMPARE(run->layers, layers);
    QCOMPARE(run->figures, (CutFigures {1.5, 1.375, 14, 0.75, 1.75}));
    QCOMPARE(run->shownLeftover, 0.75);
    QCOMPARE(run->stripsText, QStringLiteral("14"));
    QCOMPARE(run->totalWidthText, QStringLiteral("1.5"));
    QCOMPARE(run->leftoverText, QStringLiteral("0.75"));
    QCOMPARE(run->texts[3], QStringLiteral("Length = 21"));
    QCOMPARE(run->texts[8], QStringLiteral("Width of Leftover Strip = 0.75"));
    QCOMPARE(run->materials[0].caption, QStringLiteral("Purpleheart = 1"));
    QCOMPARE(run->materials[1].caption, QStringLiteral("Maple = 0.5"));
    QVERIFY(!run->materials[2].visible);
    QCOMPARE(run->edgeGrainSize, QSizeF(6067.5, 1.5 * 300 + 67.5));
    QCOMPARE(run->endGrainSize, QSizeF(6375, 1.5 * 300 + 73.6));
}

void TestEvaluation::options_data()
{
    QTest::addColumn<int>("flipcheck");
    QTest::addColumn<int>("bordercheck");
    QTest::addColumn<int>("showstrip");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<bool>("border");
    QTest::addColumn<double>("endgrainwidth");
    QTest::newRow("all on") << 1 << 1 << 1 << true << true << 6375 + 0.75 * 300 + 200;
    QTest::newRow("all off") << 0 << 0 << 0 << false << false << 6375.0;
    QTest::newRow("dimmed boxes draw as off") << 2 << 2 << 0 << false << false << 6375.0;
}

void TestEvaluation::options()
{
    QFETCH(int, flipcheck);
    QFETCH(int, bordercheck);
    QFETCH(int, showstrip);
    Design design = baddesigns::layers(1);
    design.flipEveryOtherStrip = flipcheck;
    design.blackBorders = bordercheck;
    design.showLeftoverStrip = showstrip;
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(run.ok());
    QTEST(run->flip, "flip");
    QTEST(run->border, "border");
    QCOMPARE(run->showLeftoverStrip, showstrip == 1);
    QTEST(run->endGrainSize.width(), "endgrainwidth");
}

// A slide trims the end-grain canvas to the slid width, the strips' width
// unchanged; the final board's canvas has the same margins at its own size.
void TestEvaluation::slidAndFinalCanvases()
{
    Design design = baddesigns::layers(2); // 2 wide, 14 strips of 1.5
    design.slide = {SlideKind::Brick, QStringLiteral("0.25")};
    design.second = SecondGlueUp {QStringLiteral("0.5"), 0, {SlideKind::Step, QStringLiteral("0.5")}};
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(run.ok());
    QCOMPARE(run->endGrainSize, QSizeF(6375, 1.75 * 300 + 73.6));
    QCOMPARE(run->texts[4], QStringLiteral("Width = 1.75"));
    // 1.75 / 0.625 gives 2 strips; a step of 0.5 trims 21 to 20.5.
    QCOMPARE(run->finalSize, QSizeF(20.5 * 300 + 75, 1.0 * 300 + 73.6));
    design.second.reset();
    QVERIFY(evaluate(design)->finalSize.isEmpty());
}

void TestEvaluation::leftoverAsShown()
{
    // 0.3 over a pitch of 0.1 leaves 0.09999999999999998; what is drawn and
    // shown is that written with 15 digits and read back.
    Design design = baddesigns::layers(1);
    design.length = QStringLiteral("0.3");
    design.kerf = QStringLiteral("0");
    design.ripThickness = QStringLiteral("0.1");
    design.showLeftoverStrip = 1;
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(run.ok());
    QCOMPARE(run->figures.strips, 2.0);
    QVERIFY(run->figures.leftover != 0.1);
    QCOMPARE(run->leftoverText, QStringLiteral("0.1"));
    QCOMPARE(run->shownLeftover, 0.1);
    QCOMPARE(run->endGrainSize.width(), 1.5 * 2 * 300 + 75 + 0.1 * 300 + 200);
}

void TestEvaluation::failures_data()
{
    baddesigns::addRows();
}

void TestEvaluation::failures()
{
    QFETCH(Design, design);
    QFETCH(FieldId, field);
    QFETCH(QString, cause);
    const Result<Evaluation> run = evaluate(design);
    QVERIFY(!run.ok());
    QCOMPARE(run.failure().field, field);
    QCOMPARE(run.failure().cause, cause);
    // The report finds the same fault without drawing anything.
    const Result<QStringList> lines = reportLines(design);
    QVERIFY(!lines.ok());
    QCOMPARE(lines.failure(), run.failure());
}

void TestEvaluation::report()
{
    Design design = baddesigns::layers(3);
    design.layers[1].woodType = QStringLiteral("Jatoba");
    design.layers[2].woodType = QStringLiteral("Purpleheart");
    const Result<QStringList> lines = reportLines(design);
    QVERIFY(lines.ok());
    const QStringList expected {QStringLiteral("Length = 20"),
                                QStringLiteral("Width = 3"),
                                QStringLiteral("Thickness = 1.5"),
                                QStringLiteral("Length = 21"),
                                QStringLiteral("Width = 3"),
                                QStringLiteral("Thickness = 1.25"),
                                QStringLiteral("# of strips able to be cut = 14"),
                                QStringLiteral("Amount wasted from blade = 1.75"),
                                QStringLiteral("Width of Leftover Strip = 0.75"),
                                QStringLiteral("Purpleheart = 2.125"),
                                QStringLiteral("Jatoba = 1")};
    QCOMPARE(*lines, expected);

    // The largest board the limits allow at all: nothing of it is drawn,
    // but a board beyond them fails as a drawing run would.
    design = baddesigns::layers(200);
    design.viewScale = 1000;
    design.length = QStringLiteral("137.5"); // 255.6 megapixels in all
    QVERIFY(reportLines(design).ok());
    design.length = QStringLiteral("138");
    QCOMPARE(reportLines(design).failure().cause, tooLargeCause());
}

QTEST_GUILESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
