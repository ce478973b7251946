// One run from the design to everything the window shows, or a failure
// that names its cause and leaves every earlier result as it was.

#include <QFile>
#include <QTest>

#include <cmath>

#include <sys/resource.h>
#include <unistd.h>

#include "../model/baddesigns.h"
#include "boardfixture.h"
#include "render/regenerate.h"

namespace {

// Peak resident memory of this process so far, in kilobytes.
long peakKilobytes()
{
    rusage usage {};
    // ru_maxrss is a high-water mark and never falls, so the difference of two readings shows only
    // growth past the earlier peak, not memory taken and given back below it.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Layers of equal width that take their species in turn from cyclingSpecies; the width is text, as
// in the design's own fields. A count of 0 gives the design without layers that picturesLeft also
// runs.
Design withLayers(int count, const QString& width = QStringLiteral("1"))
{
    return layeredDesign(cyclingSpecies(count), width);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is no test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class TestRegenerate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultBoard();
    void showStrip();
    void withoutLayers();
    void placements();
    void failures_data();
    void failures();
    void tooLarge_data();
    void tooLarge();
    void outOfMemory();
    void earlierResultsStayWhole();
    void repeatable();
    void devicePixels_data();
    void devicePixels();
    void devicePixelsBeyondTheLimits();
    void picturesLeft_data();
    void picturesLeft();
};

void TestRegenerate::defaultBoard()
{
    const Result<Regeneration> run = regenerate(withLayers(1));
    QVERIFY(run.ok());

    // Each canvas is the board at 300 twips to a unit of length plus a fixed margin: 20 x 300 +
    // 67.5 = 6067.5 wide, 1 x 300 + 67.5 = 367.5 high.
    QCOMPARE(run->edgeGrainRect, QRectF(5280, 1680, 6067.5, 367.5));
    QCOMPARE(run->endGrainHeadingTop, 1680 + 367.5 + 200);
    QCOMPARE(run->endGrainExportTop, run->endGrainHeadingTop);
    // The end-grain canvas hangs below the edge-grain one, so its top moves with the board's
    // height: 1680 + 367.5 + 200 = 2247.5 for the heading, 500 more for the canvas. Its width
    // follows from the strips: 14 strips 1.5 thick make 21, and 21 x 300 + 75 = 6375.
    QCOMPARE(run->endGrainRect, QRectF(5280, run->endGrainHeadingTop + 500, 6375, 373.6));
    QCOMPARE(run->edgeGrain.size(), BoardCanvas::pixelSizeFor(run->edgeGrainRect.size()));
    QCOMPARE(run->endGrain.size(), BoardCanvas::pixelSizeFor(run->endGrainRect.size()));
    QCOMPARE(run->edgeGrain.pixel(200, 10), speciesRgb(QStringLiteral("Purpleheart")));
    QCOMPARE(run->endGrain.pixel(15, 10), speciesRgb(QStringLiteral("Purpleheart")));
    QVERIFY(!run->noLayers);

    // Each strip uses up 1.25 of thickness and 0.125 of blade, 1.375 together. 20 / 1.375 is 14.5,
    // so 14 whole strips take 19.25, which leaves 0.75 over, and the blade wastes 14 x 0.125 =
    // 1.75.
    QCOMPARE(run->evaluation.figures, (CutFigures {1, 1.375, 14, 0.75, 1.75}));
    QCOMPARE(run->evaluation.stripsText, QStringLiteral("14"));
    QCOMPARE(run->evaluation.totalWidthText, QStringLiteral("1"));
    QCOMPARE(run->evaluation.leftoverText, QStringLiteral("0.75"));
    const ResultTexts texts {QStringLiteral("Length = 20"),
                             QStringLiteral("Width = 1"),
                             QStringLiteral("Thickness = 1.5"),
                             QStringLiteral("Length = 21"),
                             QStringLiteral("Width = 1"),
                             QStringLiteral("Thickness = 1.25"),
                             QStringLiteral("# of strips able to be cut = 14"),
                             QStringLiteral("Amount wasted from blade = 1.75"),
                             QStringLiteral("Width of Leftover Strip = 0.75")};
    QCOMPARE(run->evaluation.texts, texts);
    QVERIFY(run->evaluation.materials[0].visible);
    QCOMPARE(run->evaluation.materials[0].caption, QStringLiteral("Purpleheart = 1"));
    // One species is in use, so the first materials line shows and the remaining ones stay hidden.
    for (std::size_t k = 1; k < run->evaluation.materials.size(); ++k)
        QVERIFY(!run->evaluation.materials[k].visible);

    // The end-grain canvas reaches furthest right; the strips line lowest.
    QCOMPARE(run->panelSize, QSizeF(5280 + 6375 + 50, 9720 + 255 + 50));
}

void TestRegenerate::showStrip()
{
    Design design = withLayers(1);
    design.showLeftoverStrip = 1;
    const Result<Regeneration> run = regenerate(design);
    QVERIFY(run.ok());
    // Showing the leftover strip widens only the end-grain canvas, by 425 twips; its height stays
    // as in defaultBoard.
    QCOMPARE(run->endGrainRect.size(), QSizeF(6375 + 425, 373.6));
    // At 15 twips a pixel the canvas without the strip ends at 6375 / 15 = 425, and the widened
    // one at 6800 / 15 = 453. Pixel 440 therefore lies in the part added for the strip.
    QCOMPARE(run->endGrain.pixel(440, 10), blackRgb);
    QCOMPARE(run->panelSize.width(), 5280 + 6800 + 50.0);
}

// A design without layers is a success with noLayers set, not a failure. The canvases keep their
// full length, and their heights shrink to the margins alone, 67.5 and 73.6, showing nothing but
// the face colour.
void TestRegenerate::withoutLayers()
{
    const Result<Regeneration> run = regenerate(Design {});
    QVERIFY(run.ok());
    QVERIFY(run->noLayers);
    QCOMPARE(run->edgeGrainRect.size(), QSizeF(6067.5, 67.5));
    QCOMPARE(run->endGrainRect.size(), QSizeF(6375, 73.6));
    QCOMPARE(run->endGrainRect.top(), 1680 + 67.5 + 200 + 500);
    QVERIFY(allPixels(run->edgeGrain, faceRgb));
    QVERIFY(allPixels(run->endGrain, faceRgb));
    QCOMPARE(run->evaluation.texts[1], QStringLiteral("Width = 0"));
    QCOMPARE(run->evaluation.texts[4], QStringLiteral("Width = 0"));
    for (const MaterialsLine& line : run->evaluation.materials)
        QVERIFY(!line.visible);
}

void TestRegenerate::placements()
{
    BoardPlacement placement;
    placement.edgeGrainTopLeft = QPointF(100, 200);
    placement.endGrainLeft = 300;
    // The panel must hold both the canvases and the window's other content, and each direction
    // takes whichever reaches further. Here the canvas wins across (300 + 6375 = 6675 against 10)
    // and the other content wins downwards.
    placement.contentRight = 10;
    placement.contentBottom = 20000 + 255;
    Result<Regeneration> run = regenerate(withLayers(1), placement);
    QVERIFY(run.ok());
    QCOMPARE(run->edgeGrainRect, QRectF(100, 200, 6067.5, 367.5));
    QCOMPARE(run->endGrainHeadingTop, 200 + 367.5 + 200);
    QCOMPARE(run->endGrainRect, QRectF(300, 200 + 367.5 + 200 + 500, 6375, 373.6));
    QCOMPARE(run->panelSize, QSizeF(300 + 6375 + 50, 20000 + 255 + 50));

    // The other content reaching furthest right; the end-grain canvas lowest.
    placement.contentRight = 20000 + 1455;
    placement.contentBottom = 255;
    run = regenerate(withLayers(40), placement);
    QVERIFY(run.ok());
    QCOMPARE(run->panelSize, QSizeF(21455 + 50, run->endGrainRect.bottom() + 50));
    // Forty layers add 12000 twips to both canvases, and the end-grain one is also pushed down by
    // the taller edge-grain one: 200 + 12067.5 + 200 + 500 + 12073.6 = 25041.1, far below the
    // content's 255.
    QCOMPARE(run->endGrainRect.bottom(), 200 + (40 * 300 + 67.5) + 200 + 500 + 40 * 300 + 73.6);
}

void TestRegenerate::failures_data()
{
    // The rows are shared with other tests through baddesigns. They have to supply the columns
    // design, field and cause under exactly those names, because failures() fetches them by name.
    baddesigns::addRows();
}

void TestRegenerate::failures()
{
    QFETCH(Design, design);
    QFETCH(FieldId, field);
    QFETCH(QString, cause);
    const Result<Regeneration> run = regenerate(design);
    QVERIFY(!run.ok());
    QCOMPARE(run.failure().field, field);
    QCOMPARE(run.failure().cause, cause);
}

void TestRegenerate::tooLarge_data()
{
    QTest::addColumn<Design>("design");
    Design design = withLayers(1);
    design.viewScale = 1000;
    design.length = QStringLiteral("100000");
    QTest::newRow("too long") << design;
    // Ten layers 100 wide at scale 1000 are 1000000 twips, about 66667 pixels high.
    design = withLayers(10, QStringLiteral("100"));
    design.viewScale = 1000;
    QTest::newRow("too tall") << design;
    design = withLayers(1);
    design.kerf = QStringLiteral("0");
    // With no kerf, 20 / 0.0000001 asks for 200 million strips, so it is the strip count that
    // grows out of bounds while the typed length stays ordinary.
    design.ripThickness = QStringLiteral("0.0000001");
    QTest::newRow("too many strips") << design;
    design = withLayers(1);
    // 1e308 times the scale of 1000 overflows a double to infinity. The size check has to refuse
    // that too, before anything is turned into a whole number of pixels.
    design.length = QStringLiteral("1e308");
    design.viewScale = 1000;
    QTest::newRow("beyond a double") << design;
    // Each canvas alone fits (132 and 144 megapixels), both together do not.
    design = withLayers(33);
    // Both are 33 x 1000 / 15 = 2200 pixels high. The edge grain is 900 x 1000 / 15 = 60000 wide;
    // 900 / 1.375 gives 654 strips, 981 long in all, so the end grain is 65400 wide.
    design.viewScale = 1000;
    design.length = QStringLiteral("900");
    QTest::newRow("both together") << design;
}

void TestRegenerate::tooLarge()
{
    QFETCH(Design, design);
    const long before = peakKilobytes();
    const Result<Regeneration> run = regenerate(design);
    QVERIFY(!run.ok());
    QCOMPARE(run.failure().cause, QStringLiteral("The board is too large to draw at this scale."));
    // No single entry is to blame for the size, so the failure must not point at a field.
    QVERIFY(run.failure().field.isNone());
    // Nothing was allocated for the refused pictures: each would take far
    // more than a gigabyte.
    QVERIFY2(peakKilobytes() - before < 64 * 1024, qPrintable(QString::number(peakKilobytes() - before)));
}

void TestRegenerate::outOfMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's allocator aborts instead of returning null, so memory cannot run out here");
#else
    // Leave this process 64 MB more address space than it has, then ask for
    // pictures within the budget that need about 290 MB.
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    // The first number in statm is the whole address space in pages, the same quantity RLIMIT_AS
    // limits. A missing or unreadable number turns into 0, which the next check catches.
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    QVERIFY(pages > 0);
    rlimit old {};
    QVERIFY(getrlimit(RLIMIT_AS, &old) == 0);
    rlimit tight = old;
    // Only the soft limit is lowered. The hard limit stays as it was, which is what lets the
    // process raise the soft one again afterwards.
    tight.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + 64LL * 1024 * 1024);
    QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);

    Design design = withLayers(200);
    design.viewScale = 1000;
    const Result<Regeneration> run = regenerate(design);
    // The old limit comes back before any check, because a failing QVERIFY returns from the
    // function at once and would leave the rest of the process short of memory.
    setrlimit(RLIMIT_AS, &old);

    QVERIFY(!run.ok());
    QCOMPARE(run.failure().cause, QStringLiteral("There is not enough memory to draw the board at this scale."));
    QVERIFY(run.failure().field.isNone());
#endif
}

void TestRegenerate::earlierResultsStayWhole()
{
    // Pictures of several megabytes, whose memory is recycled once released.
    Design first = withLayers(12);
    first.viewScale = 1000;
    first.flipEveryOtherStrip = 1;
    const Result<Regeneration> kept = regenerate(first);
    QVERIFY(kept.ok());
    // copy() duplicates the pixels. A plain assignment would share the memory with the kept
    // picture, and both would change together if a later run drew over it.
    const QImage edgeGrain = kept->edgeGrain.copy();
    const QImage endGrain = kept->endGrain.copy();
    // The plain copy is enough for rectangles, figures and texts; the pictures are compared with
    // the duplicates above instead.
    const Regeneration copy = *kept;

    // Failures at every stage, and runs that succeed with other pictures.
    QList<Design> later;
    Design design = first;
    design.length = QStringLiteral("?");
    later.append(design);
    design = first;
    design.layers[2].woodType = QStringLiteral("Chery");
    later.append(design);
    design = first;
    // Neither blade nor strip takes up any length here, so the division that counts the strips has
    // a zero divisor.
    design.kerf = QStringLiteral("0");
    design.ripThickness = QStringLiteral("0");
    later.append(design);
    design = first;
    design.thickness.clear();
    later.append(design);
    design = first;
    design.viewScale = 1000;
    design.length = QStringLiteral("100000");
    later.append(design);
    design = withLayers(7);
    design.showLeftoverStrip = 1;
    later.append(design);
    design = first; // pictures of the very same size
    design.blackBorders = 0;
    later.append(design);
    later.append(design);
    // Each result is dropped at once, so its picture memory is free for the next run. The last two
    // designs need blocks of the very size the kept pictures have, the likeliest to be handed the
    // wrong one.
    for (const Design& next : later)
        (void)regenerate(next);

    QCOMPARE(kept->edgeGrain, edgeGrain);
    QCOMPARE(kept->endGrain, endGrain);
    QCOMPARE(kept->edgeGrainRect, copy.edgeGrainRect);
    QCOMPARE(kept->endGrainRect, copy.endGrainRect);
    QCOMPARE(kept->endGrainHeadingTop, copy.endGrainHeadingTop);
    QCOMPARE(kept->evaluation.figures, copy.evaluation.figures);
    QCOMPARE(kept->evaluation.texts, copy.evaluation.texts);
    QCOMPARE(kept->evaluation.materials, copy.evaluation.materials);
    QCOMPARE(kept->panelSize, copy.panelSize);
}

// The first result is still held while the second is drawn, so equal pictures mean the drawing
// depends on the design alone and not on what its memory held before.
void TestRegenerate::repeatable()
{
    Design design = withLayers(6);
    design.flipEveryOtherStrip = 1;
    design.showLeftoverStrip = 1;
    const Result<Regeneration> first = regenerate(design);
    const Result<Regeneration> second = regenerate(design);
    QVERIFY(first.ok() && second.ok());
    QCOMPARE(second->edgeGrain, first->edgeGrain);
    QCOMPARE(second->endGrain, first->endGrain);
    QCOMPARE(second->evaluation.texts, first->evaluation.texts);
    QCOMPARE(second->panelSize, first->panelSize);
}

void TestRegenerate::devicePixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("ratio 1.5") << 1.5;
}

void TestRegenerate::devicePixels()
{
    QFETCH(double, ratio);
    Design design = withLayers(5);
    // At 300 twips a unit this layer is 165 twips, 11 whole pixels at ratio 1 but 16.5 at ratio
    // 1.5, so a layer's edge falls between device pixels.
    design.layers[1].width = QStringLiteral("0.55");
    design.flipEveryOtherStrip = 1;
    design.showLeftoverStrip = 1;
    const Result<Regeneration> plain = regenerate(design);
    const Result<Regeneration> fine = regenerate(design, BoardPlacement {}, ratio);
    QVERIFY(plain.ok() && fine.ok());

    // The same places and figures, the pictures at device pixels.
    QCOMPARE(fine->pixelRatio, ratio);
    QCOMPARE(fine->edgeGrainRect, plain->edgeGrainRect);
    QCOMPARE(fine->endGrainRect, plain->endGrainRect);
    QCOMPARE(fine->panelSize, plain->panelSize);
    QCOMPARE(fine->evaluation.texts, plain->evaluation.texts);
    for (QImage Regeneration::*picture : {&Regeneration::edgeGrain, &Regeneration::endGrain}) {
        const QImage& shown = (*fine).*picture;
        const QSize logical = ((*plain).*picture).size();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        // Part pixels round up so that nothing is cut off: 405 logical pixels at ratio 1.5 are
        // 607.5 and need 608.
        const QSize device(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
        QCOMPARE(shown.size(), device);
        QVERIFY(shown != ((*plain).*picture).scaled(shown.size())); // drawn, not scaled up
        // Exports keep 15 twips a pixel: the very picture of a run at ratio 1.
        const QImage exported = oneScalePicture(*fine, picture);
        QCOMPARE(exported.devicePixelRatio(), 1.0);
        QCOMPARE(exported, (*plain).*picture);
        QCOMPARE(oneScalePicture(*plain, picture), (*plain).*picture);
    }
}

void TestRegenerate::devicePixelsBeyondTheLimits()
{
    // 33334 pixels long at ratio 1 is drawable; twice that is not, so the
    // pictures are drawn at ratio 1 and left to the screen to scale.
    Design design = withLayers(1);
    design.viewScale = 1000;
    design.length = QStringLiteral("500");
    const Result<Regeneration> run = regenerate(design, BoardPlacement {}, 2);
    QVERIFY(run.ok());
    // pixelRatio tells the ratio the pictures were really drawn at, not the one asked for. Asking
    // for too fine a ratio is therefore no failure as long as ratio 1 fits.
    QCOMPARE(run->pixelRatio, 1.0);
    QCOMPARE(run->edgeGrain.devicePixelRatio(), 1.0);
    QCOMPARE(run->edgeGrain.width(), 33334);
    QCOMPARE(oneScalePicture(*run, &Regeneration::edgeGrain), run->edgeGrain);
}

void TestRegenerate::picturesLeft_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("layers");
    QTest::newRow("ratio 1") << 1.0 << 5;
    QTest::newRow("ratio 2") << 2.0 << 5;
    QTest::newRow("no layers") << 1.0 << 0;
}

// A run that leaves its pictures gives every place and figure a drawing
// run gives, and its pictures can still be drawn whole from it.
void TestRegenerate::picturesLeft()
{
    QFETCH(double, ratio);
    QFETCH(int, layers);
    Design design = withLayers(layers);
    design.showLeftoverStrip = 1;
    BoardPlacement placement;
    // A placement other than the default shows that it reaches the panel size in both kinds of
    // run.
    placement.contentBottom = 12000 + 255;
    const Result<Regeneration> drawn = regenerate(design, placement, ratio);
    const Result<Regeneration> left = regenerate(design, placement, ratio, WholePictures::Left);
    QVERIFY(drawn.ok() && left.ok());
    QVERIFY(left->edgeGrain.isNull() && left->endGrain.isNull());
    QCOMPARE(left->pixelRatio, drawn->pixelRatio);
    QCOMPARE(left->edgeGrainRect, drawn->edgeGrainRect);
    QCOMPARE(left->endGrainRect, drawn->endGrainRect);
    QCOMPARE(left->endGrainHeadingTop, drawn->endGrainHeadingTop);
    QCOMPARE(left->endGrainExportTop, drawn->endGrainExportTop);
    QCOMPARE(left->noLayers, drawn->noLayers);
    QCOMPARE(left->panelSize, drawn->panelSize);
    QCOMPARE(left->evaluation.texts, drawn->evaluation.texts);
    // The left run holds no pixels, so oneScalePicture has to draw from what the result keeps
    // besides its pictures. At ratio 2 the drawn run's own picture does not serve either, being at
    // device pixels.
    for (QImage Regeneration::*picture : {&Regeneration::edgeGrain, &Regeneration::endGrain})
        QCOMPARE(oneScalePicture(*left, picture), oneScalePicture(*drawn, picture));
}

// Drawing into a QImage needs no window system, so the test runs without a GUI application. The
// moc file is included last because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRegenerate)
#include "test_regenerate.moc"
