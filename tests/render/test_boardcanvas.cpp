// The drawing surface: sizes in twips, boxes on pixels, clipping, snapshots.

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "boardfixture.h"
#include "render/boardcanvas.h"

namespace {

constexpr qint32 purpleheart = 4335195; // 91, 38, 66
constexpr qint32 black = 0;

BoardCanvas canvasOfSize(double width, double height)
{
    BoardCanvas canvas;
    if (!canvas.setSize(QSizeF(width, height)))
        qFatal("size refused");
    canvas.clear();
    return canvas;
}

} // namespace

class TestBoardCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourValues();
    void sizesAndRefusals();
    void clearPaintsTheFace();
    void emptyArea();
    void boxPixels();
    void farEdgeAlwaysShows_data();
    void farEdgeAlwaysShows();
    void neighboursShareTheirEdge();
    void zeroExtentPaintsNothing();
    void clipping_data();
    void clipping();
    void snapshotStaysAsTaken();
    void framedSnapshot();
};

void TestBoardCanvas::colourValues()
{
    QCOMPARE(BoardCanvas::toRgb(purpleheart), qRgb(91, 38, 66));
    QCOMPARE(BoardCanvas::toRgb(22963), qRgb(179, 89, 0)); // Bubinga: no blue
    QCOMPARE(BoardCanvas::toRgb(black), blackRgb);
}

void TestBoardCanvas::sizesAndRefusals()
{
    BoardCanvas canvas;
    QVERIFY(canvas.setSize(QSizeF(6067.5, 367.5)).ok());
    QCOMPARE(canvas.size(), QSizeF(6067.5, 367.5));
    // The frame takes 30 twips on each side; a part of a pixel counts whole.
    QCOMPARE(canvas.pixelSize(), QSize(401, 21));

    const Result<Done> negativeWidth = canvas.setSize(QSizeF(-0.1, 100));
    QVERIFY(!negativeWidth.ok());
    QVERIFY(!negativeWidth.failure().cause.isEmpty());
    QVERIFY(!canvas.setSize(QSizeF(100, -5)).ok());
    QVERIFY(!canvas.setSize(QSizeF(std::nan(""), 100)).ok());
    QCOMPARE(canvas.size(), QSizeF(6067.5, 367.5)); // refused sizes leave it as it was

    // Setting a size allocates nothing, whatever the size.
    QVERIFY(canvas.setSize(QSizeF(1e12, 1e12)).ok());
    QVERIFY(canvas.snapshot().isNull());
    QVERIFY(!BoardCanvas::fitsLimits(canvas.pixelSize()));
    canvas.clear(); // beyond the limits: still nothing allocated
    QVERIFY(canvas.snapshot().isNull());

    QVERIFY(BoardCanvas::fitsLimits(QSize(maxCanvasSide, 1000)));
    QVERIFY(!BoardCanvas::fitsLimits(QSize(maxCanvasSide + 1, 1)));
    QVERIFY(!BoardCanvas::fitsLimits(QSize(20000, 20000))); // 400 megapixels
}

void TestBoardCanvas::clearPaintsTheFace()
{
    BoardCanvas canvas = canvasOfSize(600, 450);
    const QImage image = canvas.snapshot();
    QCOMPARE(image.size(), QSize(36, 26));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QVERIFY(allPixels(image, qRgb(240, 240, 240)));

    canvas.fillBox(0, 0, 300, 300, purpleheart);
    canvas.clear();
    QVERIFY(allPixels(canvas.snapshot(), faceRgb));
}

void TestBoardCanvas::emptyArea()
{
    // No room inside the frame: drawing must not fail, the picture is empty.
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(60, 60), QSizeF(6000, 45)}) {
        BoardCanvas canvas;
        QVERIFY(canvas.setSize(size).ok());
        canvas.clear();
        canvas.fillBox(0, 0, 3000, 3000, purpleheart);
        canvas.outlineBox(0, 0, 3000, 3000, black);
        QVERIFY2(canvas.snapshot().isNull() || canvas.snapshot().size().isEmpty(),
                 qPrintable(QString::number(size.width())));
    }
}

void TestBoardCanvas::boxPixels()
{
    BoardCanvas canvas = canvasOfSize(1200, 900);
    // From pixel 10 to pixel 30 across and 10 to 20 down, both ends included.
    canvas.fillBox(150, 150, 300, 150, purpleheart);
    QImage image = canvas.snapshot();
    const QRgb wood = qRgb(91, 38, 66);
    QCOMPARE(countPixels(image, wood), 21 * 11);
    for (const QPoint inside : {QPoint(10, 10), QPoint(30, 20), QPoint(20, 15)})
        QCOMPARE(image.pixel(inside), wood);
    for (const QPoint outside : {QPoint(9, 15), QPoint(31, 15), QPoint(20, 9), QPoint(20, 21)})
        QCOMPARE(image.pixel(outside), faceRgb);

    // The outline is one pixel wide on the box's own edge.
    canvas.outlineBox(150, 150, 300, 150, black);
    image = canvas.snapshot();
    QCOMPARE(countPixels(image, blackRgb), 2 * 21 + 2 * 9);
    for (const QPoint edge :
         {QPoint(10, 10), QPoint(30, 10), QPoint(10, 20), QPoint(30, 20), QPoint(20, 10), QPoint(10, 15)})
        QCOMPARE(image.pixel(edge), blackRgb);
    QCOMPARE(image.pixel(11, 11), wood);
    QCOMPARE(image.pixel(29, 19), wood);

    // A negative extent counts from the other corner.
    BoardCanvas reversed = canvasOfSize(1200, 900);
    reversed.fillBox(450, 300, -300, -150, purpleheart);
    reversed.outlineBox(450, 300, -300, -150, black);
    QCOMPARE(reversed.snapshot(), image);
}

void TestBoardCanvas::farEdgeAlwaysShows_data()
{
    QTest::addColumn<double>("extent");
    QTest::newRow("whole pixels") << 6000.0;
    QTest::newRow("half a pixel over") << 6007.5;
    QTest::newRow("a third over") << 6005.0;
    QTest::newRow("two thirds over") << 6010.0;
    QTest::newRow("just under a half") << 6007.4;
    QTest::newRow("just over a half") << 6007.6;
    QTest::newRow("one pixel") << 15.0;
    QTest::newRow("under a pixel") << 3.0;
}

// A board's box is as large as the canvas's drawn extent; with the smallest
// margin of all (67.5 twips) its outline must still show on all four sides.
void TestBoardCanvas::farEdgeAlwaysShows()
{
    QFETCH(double, extent);
    BoardCanvas canvas = canvasOfSize(extent + 67.5, extent + 67.5);
    canvas.fillBox(0, 0, extent, extent, purpleheart);
    canvas.outlineBox(0, 0, extent, extent, black);
    const QImage image = canvas.snapshot();
    // The far edges are the last column and row: nothing is cut off, and
    // the margin adds no column of background beyond them.
    const int last = image.width() - 1;
    QCOMPARE(image.height(), image.width());
    QCOMPARE(image.pixel(last, last / 2), blackRgb);
    QCOMPARE(image.pixel(last / 2, last), blackRgb);
    int blackColumns = 0;
    for (int x = 0; x < image.width(); ++x)
        blackColumns += image.pixel(x, image.height() / 2) == blackRgb;
    QCOMPARE(blackColumns, std::min(2, image.width()));
}

void TestBoardCanvas::neighboursShareTheirEdge()
{
    BoardCanvas canvas = canvasOfSize(367.5, 667.5);
    canvas.fillBox(0, 0, 300, 300, purpleheart);
    canvas.outlineBox(0, 0, 300, 300, black);
    canvas.fillBox(0, 300, 300, 300, 8637161); // Maple
    canvas.outlineBox(0, 300, 300, 300, black);
    const QImage image = canvas.snapshot();
    QCOMPARE(image.pixel(10, 20), blackRgb); // the one line between them
    QCOMPARE(image.pixel(10, 19), qRgb(91, 38, 66));
    QCOMPARE(image.pixel(10, 21), qRgb(233, 202, 131));
}

void TestBoardCanvas::zeroExtentPaintsNothing()
{
    BoardCanvas canvas = canvasOfSize(600, 600);
    canvas.fillBox(150, 150, 0, 300, purpleheart);
    canvas.fillBox(150, 150, 300, 0, purpleheart);
    canvas.outlineBox(150, 150, 0, 0, black);
    QVERIFY(allPixels(canvas.snapshot(), faceRgb));
}

void TestBoardCanvas::clipping_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("painted"); // pixels inside the 20 x 20 area
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("over the top left") << -300.0 << -300.0 << 450.0 << 450.0 << 11 * 11;
    QTest::newRow("over the bottom right") << 150.0 << 150.0 << 9000.0 << 9000.0 << 10 * 10;
    QTest::newRow("covering all") << -1e300 << -1e300 << inf << inf << 20 * 20;
    QTest::newRow("far right") << 1e9 << 0.0 << 300.0 << 300.0 << 0;
    QTest::newRow("far left") << -1e15 << 0.0 << 300.0 << 300.0 << 0;
    QTest::newRow("not a number") << std::nan("") << 0.0 << 300.0 << 300.0 << 0;
}

void TestBoardCanvas::clipping()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, painted);
    BoardCanvas canvas = canvasOfSize(360, 360); // 20 x 20 pixels
    canvas.fillBox(x, y, w, h, purpleheart);
    canvas.outlineBox(x, y, w, h, 8637161);
    const QImage image = canvas.snapshot();
    QCOMPARE(image.size(), QSize(20, 20));
    QCOMPARE(image.width() * image.height() - countPixels(image, faceRgb), painted);
}

void TestBoardCanvas::snapshotStaysAsTaken()
{
    BoardCanvas canvas = canvasOfSize(600, 600);
    canvas.fillBox(0, 0, 300, 300, purpleheart);
    const QImage taken = canvas.snapshot();
    const QImage copy = taken.copy();

    canvas.outlineBox(0, 0, 300, 300, black);
    QCOMPARE(taken, copy);
    canvas.clear();
    QCOMPARE(taken, copy);
    canvas.fillBox(0, 0, 600, 600, 8637161);
    QCOMPARE(taken, copy);
    QVERIFY(canvas.setSize(QSizeF(900, 900)).ok());
    canvas.clear();
    canvas.fillBox(0, 0, 900, 900, black);
    QCOMPARE(taken, copy);
    QVERIFY(canvas.snapshot() != copy);
}

void TestBoardCanvas::framedSnapshot()
{
    BoardCanvas canvas = canvasOfSize(360, 300); // area 20 x 16
    canvas.fillBox(0, 0, 150, 150, purpleheart);
    const QImage framed = canvas.framedSnapshot();
    QCOMPARE(framed.size(), QSize(24, 20));
    // Sunken: dark above and left, light below and right.
    QVERIFY(qGray(framed.pixel(0, 10)) < qGray(framed.pixel(23, 10)));
    QVERIFY(qGray(framed.pixel(10, 1)) < qGray(framed.pixel(10, 18)));
    QCOMPARE(framed.pixel(2, 2), qRgb(91, 38, 66));
    QCOMPARE(framed.pixel(21, 17), faceRgb);
    QCOMPARE(framed.copy(2, 2, 20, 16), canvas.snapshot());
}

QTEST_GUILESS_MAIN(TestBoardCanvas)
#include "test_boardcanvas.moc"
