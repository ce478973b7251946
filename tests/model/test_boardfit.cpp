// The viewing scale at which both board pictures fill a given room, and the
// pictures' sizes at any scale that it is found from.

#include <QTest>

#include <cmath>
#include <limits>

#include "model/boardfit.h"
#include "model/evaluation.h"
#include "support/testdesigns.h"

// A test table keeps its cells through Qt's metatype system, so a type used with addColumn and
// QFETCH has to be known to it.
Q_DECLARE_METATYPE(BoardExtents)
Q_DECLARE_METATYPE(std::optional<int>)

class TestBoardFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extentsAreTheCanvasSizes_data();
    void extentsAreTheCanvasSizes();
    void fittingScale_data();
    void fittingScale();
};

void TestBoardFit::extentsAreTheCanvasSizes_data()
{
    QTest::addColumn<Design>("design");

    QTest::newRow("three layers") << designOf({"Walnut:2", "Maple:1.5", "0.75"});
    Design leftover = designOf({"2", "1"});
    leftover.showLeftoverStrip = 1;
    leftover.length = QStringLiteral("13.3");
    QTest::newRow("leftover strip shown") << leftover;
    Design slid = designOf({"2", "1", "1"});
    slid.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    QTest::newRow("slid strips") << slid;
    QTest::newRow("no layers") << Design();
    QTest::newRow("thick and short") << designOf(QStringLiteral("4"), QStringLiteral("0.125"), QStringLiteral("0.5"),
                                                 QStringLiteral("3"), {QStringLiteral("1")});
}

// Takes the extents once, from the design at its own scale, then evaluates the design anew at
// other scales and expects the same picture sizes. Extents that still depended on the starting
// scale would miss at the others. Scale 0 leaves only the constant part of each extent, the
// margins, to compare.
void TestBoardFit::extentsAreTheCanvasSizes()
{
    QFETCH(Design, design);
    const Result<Evaluation> start = evaluate(design);
    QVERIFY(start.ok());
    const BoardExtents extents = boardExtents(*start);
    for (const int scale : {0, 1, 137, 300, 1000}) {
        design.viewScale = scale;
        const Result<Evaluation> run = evaluate(design);
        QVERIFY(run.ok());
        QCOMPARE(QSizeF(extents.edgeGrainWidth.at(scale), extents.edgeGrainHeight.at(scale)), run->edgeGrainSize);
        QCOMPARE(QSizeF(extents.endGrainWidth.at(scale), extents.endGrainHeight.at(scale)), run->endGrainSize);
    }
}

void TestBoardFit::fittingScale_data()
{
    QTest::addColumn<BoardExtents>("extents");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<std::optional<int>>("scale");

    // 10 x 2 in over 5 x 2 in, no margins: 10 s wide, 4 s tall with no gap.
    const BoardExtents bare {{10, 0}, {2, 0}, {5, 0}, {2, 0}};
    QTest::newRow("width decides") << bare << 0.0 << QSizeF(5000, 1e6) << 0 << std::optional(500);
    QTest::newRow("height decides") << bare << 0.0 << QSizeF(1e6, 1800) << 0 << std::optional(450);
    QTest::newRow("the edge exactly at the room") << bare << 0.0 << QSizeF(4000, 1e6) << 0 << std::optional(400);
    QTest::newRow("a part of a scale does not count") << bare << 0.0 << QSizeF(4009.9, 1e6) << 0 << std::optional(400);
    // The heights add up to 4 s + 67.5 + 73.6 + 700 = 4 s + 841.1, so a room 2841.1 tall leaves
    // 2000 for the boards, which gives 500.
    QTest::newRow("the gap and the margins take room") << BoardExtents {{10, 67.5}, {2, 67.5}, {5, 75}, {2, 73.6}}
                                                       << 700.0 << QSizeF(1e6, 2841.1) << 0 << std::optional(500);
    // The lower picture grows by 12 s against 4 s for the upper one, so the wider of the two has
    // to set the limit: 6000 / 12 = 500.
    QTest::newRow("the end grain wider than the edge grain")
        << BoardExtents {{4, 0}, {1, 0}, {12, 0}, {1, 0}} << 0.0 << QSizeF(6000, 1e6) << 0 << std::optional(500);
    QTest::newRow("a screen beyond the largest scale") << bare << 0.0 << QSizeF(1e5, 1e5) << 0 << std::optional(1000);
    // Nothing grows with the scale, so once the margins fit (75 within 100 across, 841.1 within
    // 1000 down) every scale does and the largest is expected. Finding the scale by division alone
    // would divide by 0 here.
    QTest::newRow("a board of no size") << BoardExtents {{0, 67.5}, {0, 67.5}, {0, 75}, {0, 73.6}} << 700.0
                                        << QSizeF(100, 1000) << 0 << std::optional(1000);
    QTest::newRow("no room for the margins: the lowest")
        << BoardExtents {{10, 67.5}, {2, 67.5}, {5, 75}, {2, 73.6}} << 700.0 << QSizeF(50, 50) << 0 << std::optional(0);
    // The width alone would give 200 / 10 = 20. The lowest scale wins even though the picture,
    // then 500 wide, no longer fits.
    QTest::newRow("never below the lowest") << bare << 0.0 << QSizeF(200, 1e6) << 50 << std::optional(50);
    QTest::newRow("no room at all") << bare << 0.0 << QSizeF(-15, -15) << 0 << std::optional(0);
    QTest::newRow("a room that is no number")
        << bare << 0.0 << QSizeF(std::numeric_limits<double>::quiet_NaN(), 1000) << 0 << std::optional(0);
    // The width loses 10 for each unit of scale. An empty optional is expected, which tells such
    // extents apart from a room that is merely too small, where the lowest scale comes back.
    QTest::newRow("a picture that shrinks as it grows") << BoardExtents {{-10, 67.5}, {2, 67.5}, {5, 75}, {2, 73.6}}
                                                        << 700.0 << QSizeF(5000, 5000) << 0 << std::optional<int>();
}

void TestBoardFit::fittingScale()
{
    QFETCH(BoardExtents, extents);
    QFETCH(double, gap);
    QFETCH(QSizeF, room);
    QFETCH(int, lowest);
    QFETCH(std::optional<int>, scale);
    // The leading :: reaches the free function, which this slot of the same name would otherwise
    // hide. The largest scale is 1000 for every row.
    QCOMPARE(::fittingScale(extents, gap, room, lowest, 1000), scale);
}

QTEST_APPLESS_MAIN(TestBoardFit)
#include "test_boardfit.moc"
