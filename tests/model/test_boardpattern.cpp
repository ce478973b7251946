// The boards after turns, slides and a second glue-up, read through the
// sampled colour model at hand-worked points.

#include <QTest>

#include "model/boardpattern.h"
#include "model/evaluation.h"

Q_DECLARE_METATYPE(Design)

namespace {

// Three layers 1 wide: A Maple, B Walnut, C Cherry, so the panel is 3 wide.
// Kerf 0 and ripping thickness 1 with thickness 1 make the length the
// strip count and strip k cover x in [k - 1, k).
Design threeLayers(int strips)
{
    Design design;
    design.thickness = QStringLiteral("1");
    design.kerf = QStringLiteral("0");
    design.ripThickness = QStringLiteral("1");
    design.length = QString::number(strips);
    for (const char* species : {"Maple", "Walnut", "Cherry"})
        design.layers.append(Layer {QString::fromLatin1(species), QStringLiteral("1")});
    return design;
}

std::optional<qint32> colourOf(char layer)
{
    if (layer == '-')
        return std::nullopt;
    const QString names[] = {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    return speciesCatalogue().at(speciesIndex(names[layer - 'A'])).colorValue();
}

StripSlide slide(SlideKind kind, const char* amount)
{
    return {kind, QString::fromLatin1(amount)};
}

} // namespace

class TestBoardPattern : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endGrain_data();
    void endGrain();
    void finalBoard_data();
    void finalBoard();
    void secondFigures();
    void unchangedWithoutMoves();
    void toggleTurnedStrip();
    void stripAt_data();
    void stripAt();
};

// Columns: the design, then a point of the end-grain board and the layer
// that shows there ('-' for none).
void TestBoardPattern::endGrain_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<char>("layer");

    const auto with = [](int strips, int flip, const QList<int>& turns, StripSlide slid) {
        Design design = threeLayers(strips);
        design.flipEveryOtherStrip = flip;
        design.turnedStrips = turns;
        design.slide = std::move(slid);
        return design;
    };
    const StripSlide none;
    QTest::newRow("plain, strip 2 top") << with(4, 0, {}, none) << 1.5 << 0.5 << 'A';
    QTest::newRow("plain, strip 2 bottom") << with(4, 0, {}, none) << 1.5 << 2.5 << 'C';
    QTest::newRow("flip turns strip 2") << with(4, 1, {}, none) << 1.5 << 0.5 << 'C';
    QTest::newRow("flip leaves strip 3") << with(4, 1, {}, none) << 2.5 << 0.5 << 'A';
    QTest::newRow("dimmed flip turns nothing") << with(4, 2, {}, none) << 1.5 << 0.5 << 'A';
    QTest::newRow("listed strip 3 turned") << with(4, 0, {3}, none) << 2.5 << 0.5 << 'C';
    QTest::newRow("unlisted strip 2 stays") << with(4, 0, {3}, none) << 1.5 << 0.5 << 'A';
    QTest::newRow("listed and flipped strip 2 turns back") << with(4, 1, {2}, none) << 1.5 << 0.5 << 'A';
    QTest::newRow("flipped strip 4 beside it") << with(4, 1, {2}, none) << 3.5 << 0.5 << 'C';
    QTest::newRow("listed odd strip with flip") << with(5, 1, {5}, none) << 4.5 << 2.9 << 'A';

    // Brick by 0.5 over 4 strips: the odd strips read 0.5 further in, the
    // board is trimmed to 2.5.
    const StripSlide brick = slide(SlideKind::Brick, "0.5");
    QTest::newRow("brick, odd strip shifted") << with(4, 0, {}, brick) << 0.5 << 0.75 << 'B';
    QTest::newRow("brick, even strip in place") << with(4, 0, {}, brick) << 1.5 << 0.75 << 'A';
    QTest::newRow("brick, odd strip at the far edge") << with(4, 0, {}, brick) << 2.5 << 2.25 << 'C';
    QTest::newRow("brick, trimmed off") << with(4, 0, {}, brick) << 1.5 << 2.6 << '-';
    QTest::newRow("brick over one strip slides nothing") << with(1, 0, {}, brick) << 0.5 << 2.9 << 'C';
    // Over 3 strips by 1: the slides are 0, 1, 0 and the board 2 wide.
    QTest::newRow("brick, odd count") << with(3, 0, {}, slide(SlideKind::Brick, "1")) << 2.5 << 0.5 << 'B';
    QTest::newRow("brick, odd count, middle strip")
        << with(3, 0, {}, slide(SlideKind::Brick, "1")) << 1.5 << 1.5 << 'B';
    QTest::newRow("brick of 0 slides nothing") << with(4, 0, {}, slide(SlideKind::Brick, "0")) << 0.5 << 2.9 << 'C';
    // Steps of 0.5 over 4 strips: slides 0, 0.5, 1, 1.5; the board 1.5 wide.
    const StripSlide step = slide(SlideKind::Step, "0.5");
    QTest::newRow("step, strip 1") << with(4, 0, {}, step) << 0.5 << 0.25 << 'B';
    QTest::newRow("step, strip 2") << with(4, 0, {}, step) << 1.5 << 1.25 << 'C';
    QTest::newRow("step, strip 3") << with(4, 0, {}, step) << 2.5 << 0.25 << 'A';
    QTest::newRow("step, strip 4 in place") << with(4, 0, {}, step) << 3.5 << 0.25 << 'A';
    QTest::newRow("step, trimmed off") << with(4, 0, {}, step) << 3.5 << 1.6 << '-';
    // A turned strip is slid first, then read from its far edge.
    QTest::newRow("step, flipped strip 2") << with(4, 1, {}, step) << 1.5 << 0.25 << 'B';
    QTest::newRow("step, flipped strip 2 further") << with(4, 1, {}, step) << 1.5 << 1.25 << 'A';
    QTest::newRow("step, flipped strip 4") << with(4, 1, {}, step) << 3.5 << 0.25 << 'C';
    QTest::newRow("step, listed strip 1") << with(4, 0, {1}, step) << 0.5 << 0.25 << 'B';
    QTest::newRow("step, listed strip 1 further") << with(4, 0, {1}, step) << 0.5 << 1.25 << 'A';

    QTest::newRow("beyond the last strip") << with(4, 0, {}, none) << 4.0 << 0.5 << '-';
    QTest::newRow("before the first strip") << with(4, 0, {}, none) << -0.1 << 0.5 << '-';
}

void TestBoardPattern::endGrain()
{
    QFETCH(Design, design);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(char, layer);

    const Result<Evaluation> run = evaluate(design);
    QVERIFY2(run.ok(), run.ok() ? "" : qPrintable(run.failure().cause));
    QCOMPARE(endGrainColorAt(run->endGrain, run->layers, x, y), colourOf(layer));

    // The pieces a drawing fills say the same of that strip.
    const BoardSpot spot = endGrainSpot(run->endGrain, x, y);
    int pieceLayer = -1;
    for (const StripPiece& piece : endGrainStripPieces(run->endGrain, spot.strip)) {
        QVERIFY(piece.y0 >= 0 && piece.y0 < piece.y1 && piece.y1 <= run->endGrain.slidWidth);
        if (piece.y0 <= y && y < piece.y1)
            pieceLayer = piece.layer;
    }
    QCOMPARE(pieceLayer, layer == '-' ? -1 : layer - 'A');
}

// Columns: the design with its second glue-up, a point of the final board
// and the layer that shows there.
void TestBoardPattern::finalBoard_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<char>("layer");

    // Four flipped strips (A B C, C B A, A B C, C B A from the top) ripped
    // into strips 1.5 wide (m = 2) or 1 wide (m = 3).
    const auto with = [](const char* ripThickness, int turn, StripSlide slid) {
        Design design = threeLayers(4);
        design.flipEveryOtherStrip = 1;
        design.second = SecondGlueUp {QString::fromLatin1(ripThickness), turn, std::move(slid)};
        return design;
    };
    const StripSlide none;
    QTest::newRow("glued again as it was") << with("1.5", 0, none) << 0.5 << 1.75 << 'B';
    QTest::newRow("as it was, flipped strip") << with("1.5", 0, none) << 1.5 << 0.5 << 'C';
    // Second strip 2 turned: x from the far end, y from its far edge.
    QTest::newRow("turned, even second strip") << with("1.5", 1, none) << 0.5 << 1.75 << 'A';
    QTest::newRow("turned, even second strip further") << with("1.5", 1, none) << 1.5 << 2.75 << 'B';
    QTest::newRow("turned, odd second strip stays") << with("1.5", 1, none) << 0.5 << 0.5 << 'A';
    // Brick by 1 over 2 second strips: strip 1 read 1 further along; the
    // board 3 long.
    const StripSlide brick = slide(SlideKind::Brick, "1");
    QTest::newRow("brick, odd second strip") << with("1.5", 0, brick) << 0.5 << 0.5 << 'C';
    QTest::newRow("brick, even second strip") << with("1.5", 0, brick) << 0.5 << 1.75 << 'B';
    QTest::newRow("brick, trimmed off") << with("1.5", 0, brick) << 3.1 << 0.5 << '-';
    QTest::newRow("brick and turned") << with("1.5", 1, brick) << 0.5 << 1.75 << 'A';
    // Steps of 0.5 over 3 second strips (odd count): slides 0, 0.5, 1.
    const StripSlide step = slide(SlideKind::Step, "0.5");
    QTest::newRow("step, first second strip") << with("1", 0, step) << 0.5 << 0.5 << 'C';
    QTest::newRow("step, middle second strip") << with("1", 0, step) << 0.25 << 1.5 << 'B';
    QTest::newRow("step, last second strip") << with("1", 0, step) << 0.5 << 2.5 << 'C';
    QTest::newRow("step and turned middle strip") << with("1", 1, step) << 0.25 << 1.5 << 'B';
    QTest::newRow("step, beyond the width") << with("1", 0, step) << 0.5 << 3.0 << '-';

    // A kerf of 0.25 (strips 1 wide, pitch 1.25): the second strip starts
    // 1.25 into the end-grain board.
    Design kerfed = threeLayers(4);
    kerfed.kerf = QStringLiteral("0.25");
    kerfed.length = QStringLiteral("5");
    kerfed.second = SecondGlueUp {QStringLiteral("1"), 0, none};
    QTest::newRow("kerf, second strip near edge") << kerfed << 0.5 << 1.5 << 'B';
    QTest::newRow("kerf, second strip far edge") << kerfed << 0.5 << 1.9 << 'C';

    // Both glue-ups slid: the end-grain board, bricked by 0.5, is 2.5 wide.
    Design both = threeLayers(4);
    both.slide = slide(SlideKind::Brick, "0.5");
    both.second = SecondGlueUp {QStringLiteral("1.25"), 0, none};
    QTest::newRow("slid twice, odd strip") << both << 0.5 << 1.6 << 'C';
    QTest::newRow("slid twice, even strip") << both << 1.5 << 1.6 << 'B';
}

void TestBoardPattern::finalBoard()
{
    QFETCH(Design, design);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(char, layer);

    const Result<Evaluation> run = evaluate(design);
    QVERIFY2(run.ok(), run.ok() ? "" : qPrintable(run.failure().cause));
    QVERIFY(run->second);
    QCOMPARE(finalColorAt(*run->second, run->endGrain, run->layers, x, y), colourOf(layer));

    // The boxes a drawing fills say the same, and each lies in its strip.
    const FinalSpot spot = finalSpot(*run->second, run->endGrain, x, y);
    const double r2 = run->second->ripThickness;
    int boxLayer = -1;
    for (const FinalBox& box : finalStripBoxes(*run->second, run->endGrain, spot.secondStrip)) {
        QVERIFY(box.x0 >= 0 && box.x0 < box.x1 && box.x1 <= run->second->length);
        QVERIFY(box.y0 >= (spot.secondStrip - 1) * r2 && box.y0 < box.y1 && box.y1 <= spot.secondStrip * r2);
        if (box.x0 <= x && x < box.x1 && box.y0 <= y && y < box.y1)
            boxLayer = box.layer;
    }
    QCOMPARE(boxLayer, layer == '-' ? -1 : layer - 'A');
}

// The second cut's figures and texts, and the end-grain width text that a
// slide changes.
void TestBoardPattern::secondFigures()
{
    Design design = threeLayers(4);
    design.kerf = QStringLiteral("0.25");
    design.length = QStringLiteral("5"); // 4 strips at pitch 1.25
    design.slide = slide(SlideKind::Brick, "0.2");
    design.second = SecondGlueUp {QStringLiteral("0.6"), 1, slide(SlideKind::Step, "0.5")};
    const Result<Evaluation> run = evaluate(design);
    QVERIFY2(run.ok(), run.ok() ? "" : qPrintable(run.failure().cause));

    QCOMPARE(run->endGrain.slidWidth, 2.8);
    QCOMPARE(run->texts[4], QStringLiteral("Width = 2.8"));
    QCOMPARE(run->texts[1], QStringLiteral("Width = 3")); // the edge-grain board is not slid
    QVERIFY(run->second);
    const SecondFigures& second = *run->second;
    QCOMPARE(second.strips, 3.0); // 2.8 / 0.85
    QCOMPARE(second.largestSlide, 1.0);
    QCOMPARE(second.length, 3.0); // 4 less the steps 0, 0.5, 1
    const SecondTexts texts {
        QStringLiteral("Length = 3"),
        QStringLiteral("Width = 1.8"),
        QStringLiteral("Thickness = 1"),
        QStringLiteral("# of strips able to be cut = 3"),
        QStringLiteral("Amount wasted from blade = 0.75"),
        QStringLiteral("Width of Leftover Strip = 0.25"),
    };
    QCOMPARE(run->secondGlueUpTexts, texts);
}

// A design that uses none of the moves, or a slide of nothing, evaluates
// as the stripes always have.
void TestBoardPattern::unchangedWithoutMoves()
{
    const Design plain = threeLayers(4);
    const Result<Evaluation> before = evaluate(plain);
    QVERIFY(before.ok());
    QVERIFY(!before->second);
    QCOMPARE(before->endGrain.slidWidth, 3.0);
    QCOMPARE(before->secondGlueUpTexts, SecondTexts {});

    Design unused = plain;
    unused.slide = slide(SlideKind::None, "no number"); // not read without a slide
    unused.turnedStrips = {7};                          // beyond the strips
    const Result<Evaluation> after = evaluate(unused);
    QVERIFY(after.ok());
    QCOMPARE(after->texts, before->texts);
    QCOMPARE(after->endGrainSize, before->endGrainSize);
    for (double x = 0.5; x < 4; x += 1) {
        for (double y = 0.5; y < 3; y += 1)
            QCOMPARE(endGrainColorAt(after->endGrain, after->layers, x, y),
                     endGrainColorAt(before->endGrain, before->layers, x, y));
    }
}

void TestBoardPattern::toggleTurnedStrip()
{
    Design design;
    for (const int k : {4, 2, 9, 4})
        ::toggleTurnedStrip(design, k);
    QCOMPARE(design.turnedStrips, (QList<int> {2, 9}));
}

// Columns: the design, a point of the end-grain board and the strip a
// click there picks (0 for none).
void TestBoardPattern::stripAt_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<qint64>("strip");

    // Strips 1.5 thick, so strip k covers [1.5 (k - 1), 1.5 k).
    Design thick = threeLayers(6);
    thick.thickness = QStringLiteral("1.5");
    thick.ripThickness = QStringLiteral("1.5");
    thick.length = QStringLiteral("9");
    QTest::newRow("first strip's near edge") << thick << 0.0 << 1.0 << qint64(1);
    QTest::newRow("inside strip 4") << thick << 5.0 << 1.0 << qint64(4);
    QTest::newRow("strip 4's far edge is strip 5's") << thick << 6.0 << 1.0 << qint64(5);
    QTest::newRow("last strip") << thick << 8.9 << 2.9 << qint64(6);
    QTest::newRow("beyond the last strip") << thick << 9.0 << 1.0 << qint64(0);
    QTest::newRow("before the first strip") << thick << -0.01 << 1.0 << qint64(0);
    QTest::newRow("above the board") << thick << 5.0 << -0.01 << qint64(0);
    QTest::newRow("below the board") << thick << 5.0 << 3.0 << qint64(0);
    // Steps of 0.5 over 4 strips trim the board to 1.5 wide.
    Design stepped = threeLayers(4);
    stepped.slide = slide(SlideKind::Step, "0.5");
    QTest::newRow("slid board, inside") << stepped << 3.5 << 1.4 << qint64(4);
    QTest::newRow("slid board, trimmed off") << stepped << 3.5 << 1.6 << qint64(0);
}

void TestBoardPattern::stripAt()
{
    QFETCH(Design, design);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(qint64, strip);

    const Result<Evaluation> run = evaluate(design);
    QVERIFY2(run.ok(), run.ok() ? "" : qPrintable(run.failure().cause));
    QCOMPARE(endGrainStripAt(run->endGrain, x, y), strip);
}

QTEST_APPLESS_MAIN(TestBoardPattern)
#include "test_boardpattern.moc"
