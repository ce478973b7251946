#include <QImage>
#include <QTest>

#include <optional>

#include "boardfixture.h"
#include "model/catalogue.h"
#include "model/conversions.h"
#include "model/evaluation.h"
#include "render/boards.h"
#include "render/woodlook.h"
#include "support/testdesigns.h"

Q_DECLARE_METATYPE(BoardView)
Q_DECLARE_METATYPE(BoardLook)

namespace {

// Three layers of whole pixels at scale 300 (20 pixels to the inch): strips
// 30 pixels wide, the board 60 rows high; no borders, so every pixel of a
// strip is wood.
Design alignedDesign()
{
    Design design = designOf({"Maple:1.5", "Walnut:0.75", "Cherry:0.75"});
    design.blackBorders = 0;
    design.length = QStringLiteral("12");
    return design;
}

Design designWithEverything()
{
    Design design = designOf({"Maple:1", "Walnut:0.5", "White Oak:1.25", "Purpleheart:0.75"});
    design.flipEveryOtherStrip = 1;
    design.turnedStrips = {3};
    design.second = SecondGlueUp {QStringLiteral("1"), 1, {}};
    return design;
}

// The same wood with its measurements in millimetres.
Design inMillimetres(Design design)
{
    design.thickness = QStringLiteral("38.1");
    design.length = QStringLiteral("508");
    design.kerf = QStringLiteral("3.175");
    design.ripThickness = QStringLiteral("31.75");
    for (Layer& layer : design.layers)
        layer.width = toText(*toNumber(layer.width) * 25.4);
    if (design.second)
        design.second->ripThickness = toText(*toNumber(design.second->ripThickness) * 25.4);
    design.unit = LengthUnit::Millimetres;
    return design;
}

// The mean colour of the image's pixels that are neither the face colour
// nor black.
std::optional<std::array<double, 3>> meanWoodColour(const QImage& image)
{
    std::array<double, 3> sum {};
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == faceRgb || c == blackRgb)
                continue;
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    for (double& channel : sum)
        channel /= double(count);
    return sum;
}

} // namespace

class TestWoodLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flatIsTodaysPicture_data();
    void flatIsTodaysPicture();
    void sameDesignSamePixels_data();
    void sameDesignSamePixels();
    void millimetreDesignSamePixels_data();
    void millimetreDesignSamePixels();
    void regionIsPartOfWholePicture_data();
    void regionIsPartOfWholePicture();
    void changedBoardAsDrawnAlone_data();
    void changedBoardAsDrawnAlone();
    void turnedStripsRingsMirror_data();
    void turnedStripsRingsMirror();
    void meanColourIsSpecies_data();
    void meanColourIsSpecies();
    void oilDeepensAndWarms();
    void figuresByNameOrColour();
};

void TestWoodLook::flatIsTodaysPicture_data()
{
    QTest::addColumn<BoardView>("view");
    QTest::newRow("edge grain") << BoardView::EdgeGrain;
    QTest::newRow("end grain") << BoardView::EndGrain;
    QTest::newRow("final board") << BoardView::Final;
}

void TestWoodLook::flatIsTodaysPicture()
{
    QFETCH(BoardView, view);
    const Evaluation run = evaluated(designWithEverything());
    const QRect whole(QPoint(0, 0), boardPicturePixels(run, view));
    const QImage today = view == BoardView::EdgeGrain  ? drawEdgeGrainRegion(run, whole)
                         : view == BoardView::EndGrain ? drawEndGrainRegion(run, whole)
                                                       : drawFinalRegion(run, whole);
    QCOMPARE(drawBoardPicture(run, view, BoardLook::Flat), today);
    // The wood look is another picture of the same board.
    const QImage wood = drawBoardPicture(run, view, BoardLook::Wood);
    QCOMPARE(wood.size(), today.size());
    QVERIFY(wood != today);
}

void TestWoodLook::sameDesignSamePixels_data()
{
    QTest::addColumn<BoardView>("view");
    QTest::addColumn<BoardLook>("look");
    QTest::newRow("edge grain") << BoardView::EdgeGrain << BoardLook::Wood;
    QTest::newRow("end grain") << BoardView::EndGrain << BoardLook::Wood;
    QTest::newRow("final board") << BoardView::Final << BoardLook::Wood;
    QTest::newRow("end grain oiled") << BoardView::EndGrain << BoardLook::OiledWood;
}

void TestWoodLook::sameDesignSamePixels()
{
    QFETCH(BoardView, view);
    QFETCH(BoardLook, look);
    // Two evaluations of equal designs: nothing of one run carries over.
    const QImage first = drawBoardPicture(evaluated(designWithEverything()), view, look);
    const QImage second = drawBoardPicture(evaluated(designWithEverything()), view, look, 1);
    QVERIFY(!first.isNull());
    QCOMPARE(first, second);
    // A layer's grain is its own: a change of another layer leaves it.
    Design changed = designWithEverything();
    changed.layers[3].woodType = QStringLiteral("Cherry");
    const QImage other = drawBoardPicture(evaluated(changed), BoardView::EdgeGrain, look);
    const QImage before = drawBoardPicture(evaluated(designWithEverything()), BoardView::EdgeGrain, look);
    const int firstLayerRows = pixelAt(300) - 1;
    QCOMPARE(other.copy(0, 0, other.width(), firstLayerRows), before.copy(0, 0, before.width(), firstLayerRows));
}

void TestWoodLook::millimetreDesignSamePixels_data()
{
    sameDesignSamePixels_data();
    QTest::newRow("edge grain flat") << BoardView::EdgeGrain << BoardLook::Flat;
    QTest::newRow("final board flat") << BoardView::Final << BoardLook::Flat;
}

// The viewing scale is twips per inch of wood in either unit: a millimetre
// design draws the pixels of the inch design of the same wood.
void TestWoodLook::millimetreDesignSamePixels()
{
    QFETCH(BoardView, view);
    QFETCH(BoardLook, look);
    const QImage inches = drawBoardPicture(evaluated(designWithEverything()), view, look);
    const QImage millimetres = drawBoardPicture(evaluated(inMillimetres(designWithEverything())), view, look);
    QVERIFY(!inches.isNull());
    QCOMPARE(millimetres, inches);
}

void TestWoodLook::regionIsPartOfWholePicture_data()
{
    QTest::addColumn<BoardView>("view");
    QTest::addColumn<double>("ratio");
    QTest::newRow("edge grain") << BoardView::EdgeGrain << 1.0;
    QTest::newRow("end grain") << BoardView::EndGrain << 1.0;
    QTest::newRow("end grain at ratio 2") << BoardView::EndGrain << 2.0;
    QTest::newRow("final board") << BoardView::Final << 1.0;
}

void TestWoodLook::regionIsPartOfWholePicture()
{
    QFETCH(BoardView, view);
    QFETCH(double, ratio);
    const Evaluation run = evaluated(designWithEverything());
    const QImage whole = drawBoardPicture(run, view, BoardLook::Wood, ratio);
    // A region across strips and layers, reaching past the picture's edge.
    const QRect region(whole.width() / 3, whole.height() / 4, whole.width(), whole.height() / 3);
    const QImage part = drawBoardRegion(run, view, region, ratio, BoardLook::Wood);
    const QRect inside = region & whole.rect();
    QCOMPARE(part.copy(QRect(QPoint(0, 0), inside.size())), whole.copy(inside));
    // What lies beyond the picture is the face colour, as in the flat look.
    QVERIFY(allPixels(part.copy(inside.width(), 0, region.width() - inside.width(), region.height()), faceRgb));
}

void TestWoodLook::changedBoardAsDrawnAlone_data()
{
    QTest::addColumn<BoardView>("view");
    QTest::addColumn<BoardLook>("look");
    QTest::addColumn<bool>("regionFirst");
    QTest::newRow("end grain") << BoardView::EndGrain << BoardLook::Wood << false;
    QTest::newRow("final board, oiled") << BoardView::Final << BoardLook::OiledWood << false;
    // The window shows a part of the changed board before the rest.
    QTest::newRow("end grain, a region first") << BoardView::EndGrain << BoardLook::Wood << true;
    QTest::newRow("final board, a region first") << BoardView::Final << BoardLook::Wood << true;
}

// A board drawn after the one it was changed from keeps the unchanged
// layers' wood from it: the picture must be the one it has on its own.
void TestWoodLook::changedBoardAsDrawnAlone()
{
    QFETCH(BoardView, view);
    QFETCH(BoardLook, look);
    QFETCH(bool, regionFirst);
    Design changed = designWithEverything();
    changed.layers[1].woodType = QStringLiteral("Maple");
    changed.layers[2].width = QStringLiteral("1");
    // Other boards drawn in between leave nothing of these to take over.
    auto drawOthers = [&] {
        for (const char* layers : {"Maple:2", "Cherry:1.5"}) {
            Design other = designOf(QStringList {QString::fromLatin1(layers)});
            other.second = SecondGlueUp {QStringLiteral("1"), 1, {}};
            QVERIFY(!drawBoardPicture(evaluated(other), view, look).isNull());
        }
    };
    drawOthers();
    const QImage alone = drawBoardPicture(evaluated(changed), view, look);
    drawOthers();
    QVERIFY(!drawBoardPicture(evaluated(designWithEverything()), view, look).isNull());
    const Evaluation changedRun = evaluated(changed);
    if (regionFirst) {
        const QSize pixels = boardPicturePixels(changedRun, view);
        const QRect lowerHalf(0, pixels.height() / 2, pixels.width(), pixels.height() - pixels.height() / 2);
        QCOMPARE(drawBoardRegion(changedRun, view, lowerHalf, 1, look), alone.copy(lowerHalf));
    }
    const QImage after = drawBoardPicture(changedRun, view, look);
    QVERIFY(!alone.isNull());
    QCOMPARE(after, alone);
}

void TestWoodLook::turnedStripsRingsMirror_data()
{
    QTest::addColumn<bool>("flip");
    QTest::addColumn<QList<int>>("turned");
    QTest::addColumn<int>("strip");
    QTest::newRow("flip every other strip") << true << QList<int> {} << 2;
    QTest::newRow("one strip turned") << false << QList<int> {3} << 3;
}

void TestWoodLook::turnedStripsRingsMirror()
{
    QFETCH(bool, flip);
    QFETCH(QList<int>, turned);
    QFETCH(int, strip);
    Design design = alignedDesign();
    design.flipEveryOtherStrip = flip ? 1 : 0;
    design.turnedStrips = turned;
    const QImage image = drawBoardPicture(evaluated(design), BoardView::EndGrain, BoardLook::Wood);
    constexpr int stripPixels = 30;
    constexpr int rows = 60;
    const int left = (strip - 1) * stripPixels;
    // Strip 1 and the turned strip, inside their edges: each pixel of one is
    // the pixel of the other mirrored across the board.
    int differing = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 1; x < stripPixels - 1; ++x)
            differing += image.pixel(x, y) != image.pixel(left + x, rows - 1 - y);
    }
    QCOMPARE(differing, 0);
    // An unturned strip is no mirror of strip 1: the rings are not symmetric.
    const int plain = flip ? 3 : 2;
    int mirrored = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 1; x < stripPixels - 1; ++x)
            mirrored += image.pixel(x, y) == image.pixel((plain - 1) * stripPixels + x, rows - 1 - y);
    }
    QVERIFY(mirrored < rows * (stripPixels - 2) / 2);
}

void TestWoodLook::meanColourIsSpecies_data()
{
    QTest::addColumn<QString>("species");
    for (const Species& species : speciesCatalogue())
        QTest::newRow(qPrintable(species.name)) << species.name;
}

void TestWoodLook::meanColourIsSpecies()
{
    QFETCH(QString, species);
    Design design = designOf({species + QStringLiteral(":3")});
    design.blackBorders = 0;
    const Evaluation run = evaluated(design);
    const QRgb rgb = speciesRgb(species);
    for (const BoardView view : {BoardView::EdgeGrain, BoardView::EndGrain}) {
        const auto mean = meanWoodColour(drawBoardPicture(run, view, BoardLook::Wood));
        QVERIFY(mean);
        const double distance = std::max(
            {std::abs((*mean)[0] - qRed(rgb)), std::abs((*mean)[1] - qGreen(rgb)), std::abs((*mean)[2] - qBlue(rgb))});
        QVERIFY2(distance <= 8, qPrintable(QStringLiteral("off by %1").arg(distance)));
    }
}

void TestWoodLook::oilDeepensAndWarms()
{
    Design design = designOf({"Maple:3"});
    design.blackBorders = 0;
    const Evaluation run = evaluated(design);
    const auto bare = meanWoodColour(drawBoardPicture(run, BoardView::EndGrain, BoardLook::Wood));
    const auto oiled = meanWoodColour(drawBoardPicture(run, BoardView::EndGrain, BoardLook::OiledWood));
    QVERIFY(bare && oiled);
    for (int channel = 0; channel < 3; ++channel)
        QVERIFY((*oiled)[channel] < (*bare)[channel]);
    // Warmer: blue falls the most, red the least.
    QVERIFY((*oiled)[2] / (*bare)[2] < (*oiled)[1] / (*bare)[1]);
    QVERIFY((*oiled)[1] / (*bare)[1] < (*oiled)[0] / (*bare)[0]);
}

void TestWoodLook::figuresByNameOrColour()
{
    const qint32 pale = 233 + 256 * 202 + 65536 * 131;
    const qint32 dark = 60 + 256 * 40 + 65536 * 30;
    // A name of the table, in any case and spacing, whatever its colour.
    QCOMPARE(woodFigure(QStringLiteral(" white  OAK "), dark), woodFigure(QStringLiteral("White Oak"), pale));
    QVERIFY(woodFigure(QStringLiteral("White Oak"), pale).rays > woodFigure(QStringLiteral("Cherry"), pale).rays);
    // Any other name takes its figure from its colour.
    const WoodFigure paleFigure = woodFigure(QStringLiteral("Ebony"), pale);
    const WoodFigure darkFigure = woodFigure(QStringLiteral("Ebony"), dark);
    QVERIFY(paleFigure != darkFigure);
    QVERIFY(paleFigure.contrast > darkFigure.contrast);
    QVERIFY(paleFigure.ringSpacing > 0 && darkFigure.ringSpacing > 0);
}

QTEST_GUILESS_MAIN(TestWoodLook)
#include "test_woodlook.moc"
