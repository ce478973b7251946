// The edge-grain and end-grain drawings, checked on the pixels they leave.

#include <QTest>

#include <algorithm>
#include <vector>

#include "boardfixture.h"
#include "model/conversions.h"
#include "model/evaluation.h"
#include "render/boards.h"
#include "render/vectorboards.h"

namespace {

// The end-grain board drawn box by box, as the drawing's own steps put it,
// to hold the column-copying drawing against.
QImage endGrainByBox(const Design& design, const CutFigures& figures, QSizeF size, double ratio)
{
    BoardCanvas canvas(ratio);
    if (!canvas.setSize(size))
        return {};
    canvas.clear();
    const double s = design.viewScale;
    const double columnWidth = *toNumber(design.thickness) * s;
    const int n = design.layerCount();
    for (qint64 k = 1; k <= qint64(figures.strips); ++k) {
        const double x = double(k - 1) * columnWidth;
        const bool reversed = design.flipEveryOtherStrip == 1 && k % 2 == 0;
        double y = 0;
        for (int j = 0; j < n; ++j) {
            const Layer& layer = design.layers.at(reversed ? n - 1 - j : j);
            const double h = *toNumber(layer.width) * s;
            const qint32 colour = *toInteger(colorText(layer.woodType), IntegerWidth::Bits32);
            canvas.fillBox(x, y, columnWidth, h, colour);
            if (design.blackBorders == 1)
                canvas.outlineBox(x, y, columnWidth, h, 0);
            y += h;
        }
    }
    const double x = figures.strips >= 1 ? (figures.strips - 1) * columnWidth + columnWidth : 0;
    canvas.fillBox(x + 200, 0, *toNumber(toText(figures.leftover)) * s, figures.totalWidth * s, 0);
    return canvas.snapshot();
}

// The edge-grain board drawn box by box, each layer as long as the board,
// to hold the drawing of one column of them against.
QImage edgeGrainByBox(const Design& design, QSizeF size, double ratio)
{
    BoardCanvas canvas(ratio);
    if (!canvas.setSize(size))
        return {};
    canvas.clear();
    const double s = design.viewScale;
    const double length = *toNumber(design.length) * s;
    double y = 0;
    for (int j = 0; j < design.layerCount(); ++j) {
        const Layer& layer = design.layers.at(j);
        const double h = *toNumber(layer.width) * s;
        canvas.fillBox(0, y, length, h, *toInteger(colorText(layer.woodType), IntegerWidth::Bits32));
        if (design.blackBorders == 1)
            canvas.outlineBox(0, y, length, h, 0);
        y += h;
    }
    return canvas.snapshot();
}

struct EndGrain
{
    EndGrainDrawn drawn;
    BoardCanvas canvas;
};

EndGrain drawEnd(const Design& design, double ratio = 1)
{
    BoardCanvas canvas(ratio);
    canvas.setLeft(5280);
    const EndGrainDrawn drawn = drawEndGrain(evaluated(design), 2247.5, canvas);
    return {drawn, std::move(canvas)};
}

// The species from the top down of the end-grain column that starts at x.
QStringList columnSpecies(const QImage& image, const Design& design, double x, double columnWidth)
{
    QStringList names;
    double y = 0;
    for (int i = 0; i < design.layerCount(); ++i) {
        const double h = *toNumber(design.layers.at(i).width) * design.viewScale;
        const QRgb rgb = image.pixel(pixelAt(x + columnWidth / 2), pixelAt(y + h / 2));
        QString name = QStringLiteral("?");
        for (const Species& species : speciesCatalogue())
            if (speciesRgb(species.name) == rgb)
                name = species.name;
        names.append(name);
        y += h;
    }
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(BoardView)

namespace {

// Writes each flat row as it is, and checks that a row said to be the row
// before's again is so.
class CopyingTaker : public FlatRowTaker
{
public:
    void begin(QPoint, QSize size) override
    {
        ++begun;
        width = size.width();
    }
    void takeRow(int row, const QRgb* flat, bool same, QRgb* out) override
    {
        const std::vector<QRgb> now(flat, flat + width);
        if (same && (row == 0 || now != before))
            ++wronglySame;
        before = now;
        std::copy(now.begin(), now.end(), out);
    }

    int begun = 0;
    int width = 0;
    int wronglySame = 0;
    std::vector<QRgb> before;
};

} // namespace

class TestBoards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edgeGrainOneLayer_data();
    void edgeGrainOneLayer();
    void edgeGrainLayersStack();
    void edgeGrainWithoutLayersOrScale();
    void edgeGrainAtDevicePixels();
    void endGrainDefault();
    void endGrainShowStrip();
    void endGrainFlip_data();
    void endGrainFlip();
    void endGrainWithoutLayers_data();
    void endGrainWithoutLayers();
    void endGrainWithoutStrips();
    void columnsAsEveryBox_data();
    void columnsAsEveryBox();
    void edgeGrainAsEveryBox_data();
    void edgeGrainAsEveryBox();
    void turnListAsFlip_data();
    void turnListAsFlip();
    void regionAsWholePicture_data();
    void regionAsWholePicture();
};

void TestBoards::edgeGrainOneLayer_data()
{
    QTest::addColumn<int>("bordercheck");
    QTest::newRow("borders on") << 1;
    QTest::newRow("borders off") << 0;
    QTest::newRow("borders dimmed") << 2; // only a file sets it; it draws as off
}

void TestBoards::edgeGrainOneLayer()
{
    QFETCH(int, bordercheck);
    Design design = layeredDesign({QStringLiteral("Walnut")});
    design.blackBorders = bordercheck;
    BoardCanvas canvas;
    canvas.setPosition(QPointF(5280, 1680));
    const EdgeGrainPlaces places = drawEdgeGrain(evaluated(design), canvas);

    QCOMPARE(canvas.size(), QSizeF(6067.5, 367.5));
    QCOMPARE(canvas.position(), QPointF(5280, 1680)); // the layout's, never moved
    QCOMPARE(places.endGrainHeadingTop, 1680 + 367.5 + 200);
    QCOMPARE(places.endGrainExportTop, places.endGrainHeadingTop);

    // The box from (0, 0) with extent (6000, 300) fills the whole area.
    const QImage image = canvas.snapshot();
    QCOMPARE(image.size(), QSize(401, 21));
    QCOMPARE(image.pixel(200, 10), speciesRgb(QStringLiteral("Walnut")));
    QCOMPARE(countPixels(image, faceRgb), 0);
    const int outline = 2 * 401 + 2 * 19;
    QCOMPARE(countPixels(image, blackRgb), bordercheck == 1 ? outline : 0);
    if (bordercheck == 1) {
        for (const QPoint edge : {QPoint(0, 10), QPoint(400, 10), QPoint(200, 0), QPoint(200, 20)})
            QCOMPARE(image.pixel(edge), blackRgb);
    }
}

void TestBoards::edgeGrainLayersStack()
{
    Design design = layeredDesign({QStringLiteral("Maple"), QStringLiteral("Cherry"), QStringLiteral("Jatoba")});
    design.layers[1].width = QStringLiteral("2");
    design.layers[2].width = QStringLiteral("0.5");
    BoardCanvas canvas;
    drawEdgeGrain(evaluated(design), canvas);
    QCOMPARE(canvas.size(), QSizeF(6067.5, 1117.5));
    // Boxes at y = 0, 300 and 900 with heights 300, 600 and 150.
    QImage image = canvas.snapshot();
    QCOMPARE(image.height(), 71);
    QCOMPARE(image.pixel(200, 10), speciesRgb(QStringLiteral("Maple")));
    QCOMPARE(image.pixel(200, 40), speciesRgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(200, 65), speciesRgb(QStringLiteral("Jatoba")));
    for (const int row : {0, 20, 60, 70})
        QCOMPARE(image.pixel(200, row), blackRgb);
    QCOMPARE(image.pixel(200, 21), speciesRgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(200, 59), speciesRgb(QStringLiteral("Cherry")));

    // Without borders the layers meet colour to colour.
    design.blackBorders = 0;
    drawEdgeGrain(evaluated(design), canvas);
    image = canvas.snapshot();
    QCOMPARE(countPixels(image, blackRgb), 0);
    QCOMPARE(image.pixel(200, 19), speciesRgb(QStringLiteral("Maple")));
    QCOMPARE(image.pixel(200, 20), speciesRgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(200, 60), speciesRgb(QStringLiteral("Jatoba")));
}

void TestBoards::edgeGrainWithoutLayersOrScale()
{
    Design empty;
    BoardCanvas canvas;
    drawEdgeGrain(evaluated(empty), canvas);
    QCOMPARE(canvas.size(), QSizeF(20 * 300 + 67.5, 67.5));
    QVERIFY(allPixels(canvas.snapshot(), faceRgb));

    Design unscaled = layeredDesign({QStringLiteral("Maple"), QStringLiteral("Walnut")});
    unscaled.viewScale = 0;
    drawEdgeGrain(evaluated(unscaled), canvas);
    QCOMPARE(canvas.size(), QSizeF(67.5, 67.5));
    QVERIFY(allPixels(canvas.snapshot(), faceRgb)); // every box has zero extent
}

void TestBoards::edgeGrainAtDevicePixels()
{
    // Layers of widths 1 and 0.55 at scale 300: the second box ends at 465
    // twips, in the middle of pixel 31 at ratio 1 but on an edge of the
    // finer grid at ratio 2.
    Design design = layeredDesign({QStringLiteral("Maple"), QStringLiteral("Cherry")});
    design.layers[1].width = QStringLiteral("0.55");
    BoardCanvas canvas(2);
    drawEdgeGrain(evaluated(design), canvas);
    QCOMPARE(canvas.size(), QSizeF(6067.5, 532.5));
    const QImage image = canvas.snapshot();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.size(), 2 * BoardCanvas::pixelSizeFor(canvas.size())); // 802 x 64
    // Outlines one device pixel wide: rows 0, 40 and 62 (465 / 7.5).
    for (const int row : {0, 40, 62})
        QCOMPARE(image.pixel(400, row), blackRgb);
    QCOMPARE(image.pixel(400, 20), speciesRgb(QStringLiteral("Maple")));
    QCOMPARE(image.pixel(400, 41), speciesRgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(400, 61), speciesRgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(400, 63), faceRgb);  // the canvas reaches 7.5 twips beyond the board
    QCOMPARE(image.pixel(800, 20), blackRgb); // the far end at 6000 twips
    QCOMPARE(image.pixel(801, 20), faceRgb);
}

void TestBoards::endGrainDefault()
{
    const Design design = layeredDesign({QStringLiteral("Purpleheart")});
    EndGrain end = drawEnd(design);
    QVERIFY(!end.drawn.noLayers);
    QCOMPARE(end.canvas.position(), QPointF(5280, 2247.5 + 500));
    QCOMPARE(end.canvas.size(), QSizeF(6375, 373.6));

    // 14 cells of 450 by 300 at x = 0, 450, ... 5850, each outlined.
    const QImage image = end.canvas.snapshot();
    QCOMPARE(image.size(), QSize(421, 21));
    for (int k = 0; k < 14; ++k) {
        QCOMPARE(image.pixel(k * 30 + 15, 10), speciesRgb(QStringLiteral("Purpleheart")));
        QCOMPARE(image.pixel(k * 30, 10), blackRgb);
        QCOMPARE(image.pixel(k * 30 + 15, 0), blackRgb);
        QCOMPARE(image.pixel(k * 30 + 15, 20), blackRgb);
    }
    QCOMPARE(image.pixel(420, 10), blackRgb); // the last column's right edge
    // The leftover box at x = 6500 lies beyond the area.
    QCOMPARE(countPixels(image, blackRgb), 15 * 19 + 2 * 421);
    QCOMPARE(countPixels(image, faceRgb), 0);
}

void TestBoards::endGrainShowStrip()
{
    Design design = layeredDesign({QStringLiteral("Purpleheart")});
    design.showLeftoverStrip = 1;
    EndGrain end = drawEnd(design);
    QCOMPARE(end.canvas.size(), QSizeF(6375 + 0.75 * 300 + 200, 373.6));
    // The black box at (6500, 0) with extent (225, 300): pixels 433 to 448.
    const QImage image = end.canvas.snapshot();
    QCOMPARE(image.width(), 450);
    for (int x = 433; x <= 448; ++x)
        QCOMPARE(image.pixel(x, 10), blackRgb);
    for (const int gap : {421, 432, 449})
        QCOMPARE(image.pixel(gap, 10), faceRgb);
    // Black whatever blackBorders says.
    design.blackBorders = 0;
    end = drawEnd(design);
    QCOMPARE(end.canvas.snapshot().pixel(440, 10), blackRgb);
    QCOMPARE(end.canvas.snapshot().pixel(0, 10), speciesRgb(QStringLiteral("Purpleheart")));
}

void TestBoards::endGrainFlip_data()
{
    QTest::addColumn<int>("flipcheck");
    QTest::addColumn<QStringList>("second"); // the second column from the top
    const QStringList abc {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Bubinga")};
    QStringList cba = abc;
    std::reverse(cba.begin(), cba.end());
    QTest::newRow("flipped") << 1 << cba;
    QTest::newRow("not flipped") << 0 << abc;
    QTest::newRow("dimmed") << 2 << abc;
}

void TestBoards::endGrainFlip()
{
    QFETCH(int, flipcheck);
    QFETCH(QStringList, second);
    Design design = layeredDesign({QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Bubinga")});
    design.flipEveryOtherStrip = flipcheck;
    EndGrain end = drawEnd(design);
    const QImage image = end.canvas.snapshot();
    const QStringList first {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Bubinga")};
    // Strip 1 always has layer 1 at the top; only the even ones turn.
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(columnSpecies(image, design, (k - 1) * 450.0, 450), k % 2 == 0 ? second : first);
}

void TestBoards::endGrainWithoutLayers_data()
{
    QTest::addColumn<int>("flipcheck");
    QTest::addColumn<int>("showstrip");
    QTest::addColumn<double>("width");
    QTest::newRow("plain") << 0 << 0 << 6375.0;
    QTest::newRow("flipped") << 1 << 0 << 6375.0;
    QTest::newRow("leftover shown") << 0 << 1 << 6375.0 + 425;
}

void TestBoards::endGrainWithoutLayers()
{
    QFETCH(int, flipcheck);
    QFETCH(int, showstrip);
    QFETCH(double, width);
    Design design;
    design.flipEveryOtherStrip = flipcheck;
    design.showLeftoverStrip = showstrip;
    EndGrain end = drawEnd(design);
    QVERIFY(end.drawn.noLayers);
    QCOMPARE(end.canvas.size(), QSizeF(width, 73.6));
    QVERIFY(allPixels(end.canvas.snapshot(), faceRgb)); // no cell and no leftover box
}

void TestBoards::endGrainWithoutStrips()
{
    // A length shorter than the pitch: no column, and the leftover box, as
    // wide as the whole length, starts at x = 200.
    Design design = layeredDesign({QStringLiteral("Cherry")});
    design.length = QStringLiteral("1");
    design.showLeftoverStrip = 1;
    EndGrain end = drawEnd(design);
    QCOMPARE(end.canvas.size(), QSizeF(75 + 300 + 200, 373.6));
    const QImage image = end.canvas.snapshot();
    QCOMPARE(countPixels(image, speciesRgb(QStringLiteral("Cherry"))), 0);
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(image.pixel(x, 10), x >= 13 && x <= 33 ? blackRgb : faceRgb);

    // At scale 0 even a negative strip count (kerf -2, ripping thickness 1:
    // -20 strips) leaves the width at 75.
    design.viewScale = 0;
    design.length = QStringLiteral("20");
    design.kerf = QStringLiteral("-2");
    design.ripThickness = QStringLiteral("1");
    end = drawEnd(design);
    QCOMPARE(end.canvas.size(), QSizeF(75 + 200, 73.6));
    QVERIFY(allPixels(end.canvas.snapshot(), faceRgb));
}

void TestBoards::columnsAsEveryBox_data()
{
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<double>("strips");
    QTest::addColumn<int>("flipcheck");
    QTest::addColumn<int>("bordercheck");
    QTest::addColumn<double>("ratio");
    const auto row = [](const char* name, const char* thickness, int scale, const QStringList& widths, double strips,
                        int flip, int border, double ratio = 1) {
        QTest::newRow(name) << QString::fromLatin1(thickness) << scale << widths << strips << flip << border << ratio;
    };
    const QStringList three {QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("2")};
    row("whole pixels", "1.5", 300, three, 14, 1, 1);
    row("columns of 1 and 2 pixels", "1.5", 15, three, 40, 1, 1); // 22.5 twips
    row("columns of 1 and 2 pixels, no borders", "1.5", 15, three, 40, 1, 0);
    row("columns of 6.67 pixels", "1.25", 80, three, 23, 1, 1);
    row("three columns a pixel", "0.25", 20, three, 100, 1, 1);
    row("many columns a pixel", "0.0009765625", 512, three, 20000, 1, 1);
    row("not flipped", "1.25", 80, three, 23, 0, 1);
    row("thin layers", "1.5", 300, {QStringLiteral("0.01"), QStringLiteral("0.02"), QStringLiteral("0.04")}, 9, 1, 1);
    row("a layer of no width", "1.5", 300, {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0.5")}, 5, 1, 1);
    // The plain order paints one row further down than the flipped one, so
    // a flipped column's edge shows the plain neighbour's edge beneath it.
    row("a layer of negative width", "1.5", 100, {QStringLiteral("2"), QStringLiteral("-1.5"), QStringLiteral("0.445")},
        6, 1, 1);
    row("negative thickness", "-0.01", 300, three, 14, 1, 1);
    row("one strip", "1.5", 300, three, 1, 1, 1);
    // At device pixels: columns of 60 and 13.3 pixels, and several a pixel.
    row("whole pixels at ratio 2", "1.5", 300, three, 14, 1, 1, 2);
    row("columns of 6.67 pixels at ratio 2", "1.25", 80, three, 23, 1, 1, 2);
    row("many columns a pixel at ratio 2", "0.0009765625", 512, three, 20000, 1, 1, 2);
    row("ratio 1.5", "1.25", 80, three, 23, 1, 1, 1.5);
}

// Copying two column images per column must give exactly the picture of
// drawing every box, whatever the pixel widths of the columns.
void TestBoards::columnsAsEveryBox()
{
    QFETCH(QString, thickness);
    QFETCH(int, scale);
    QFETCH(QStringList, widths);
    QFETCH(double, strips);
    QFETCH(int, flipcheck);
    QFETCH(int, bordercheck);
    QFETCH(double, ratio);
    Design design = layeredDesign(cyclingSpecies(int(widths.size())));
    for (int i = 0; i < widths.size(); ++i)
        design.layers[i].width = widths[i];
    design.thickness = thickness;
    design.viewScale = scale;
    design.flipEveryOtherStrip = flipcheck;
    design.blackBorders = bordercheck;
    design.showLeftoverStrip = 1;
    // A pitch of 2^-10 and half a pitch over: exactly `strips` strips.
    design.kerf = QStringLiteral("0");
    design.ripThickness = QStringLiteral("0.0009765625");
    design.length = QString::number((strips + 0.5) / 1024, 'g', 17);
    const Evaluation run = evaluated(design);
    QCOMPARE(run.figures.strips, strips);

    EndGrain end = drawEnd(design, ratio);
    const QImage expected = endGrainByBox(design, run.figures, end.canvas.size(), ratio);
    QCOMPARE(end.canvas.snapshot().size(), expected.size());
    QCOMPARE(end.canvas.snapshot(), expected);
}

void TestBoards::edgeGrainAsEveryBox_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<int>("bordercheck");
    QTest::addColumn<double>("ratio");
    const auto row = [](const char* name, const char* length, int scale, const QStringList& widths, int border,
                        double ratio = 1) {
        QTest::newRow(name) << QString::fromLatin1(length) << scale << widths << border << ratio;
    };
    const QStringList three {QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("2")};
    const QStringList thin {QStringLiteral("0.01"), QStringLiteral("0.02"), QStringLiteral("0.04"),
                            QStringLiteral("0.02"), QStringLiteral("0.03")};
    row("whole pixels", "20", 300, three, 1);
    row("no borders", "20", 300, three, 0);
    row("layers under a pixel", "20", 300, thin, 1);
    row("layers under a pixel, no borders", "20", 300, thin, 0);
    row("a layer of no width", "20", 300, {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0.5")}, 1);
    // The boxes after it start above the one before ends, and the last
    // reaches below the canvas.
    row("a layer of negative width", "20", 100,
        {QStringLiteral("2"), QStringLiteral("-1.5"), QStringLiteral("0.445"), QStringLiteral("1")}, 1);
    row("a board one pixel long", "0.05", 300, three, 1);
    row("a board two pixels long", "0.075", 300, three, 1);
    row("a board of no length", "0", 300, three, 1);
    row("layers under a pixel at ratio 2", "20", 300, thin, 1, 2);
    row("ratio 1.5", "7.3", 80, three, 1, 1.5);
}

// One column as long as the board must give exactly the picture of drawing
// every layer's box.
void TestBoards::edgeGrainAsEveryBox()
{
    QFETCH(QString, length);
    QFETCH(int, scale);
    QFETCH(QStringList, widths);
    QFETCH(int, bordercheck);
    QFETCH(double, ratio);
    Design design = layeredDesign(cyclingSpecies(int(widths.size())));
    for (int i = 0; i < widths.size(); ++i)
        design.layers[i].width = widths[i];
    design.length = length;
    design.viewScale = scale;
    design.blackBorders = bordercheck;

    BoardCanvas canvas(ratio);
    drawEdgeGrain(evaluated(design), canvas);
    const QImage expected = edgeGrainByBox(design, canvas.size(), ratio);
    QCOMPARE(canvas.snapshot().size(), expected.size());
    QCOMPARE(canvas.snapshot(), expected);
}

void TestBoards::turnListAsFlip_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<double>("ratio");
    Design plain = layeredDesign(cyclingSpecies(5));
    plain.layers[1].width = QStringLiteral("0.5");
    plain.showLeftoverStrip = 1;
    Design bare = plain;
    bare.blackBorders = 0;
    Design narrow = layeredDesign(cyclingSpecies(4), QStringLiteral("0.25"));
    narrow.thickness = QStringLiteral("0.02"); // columns under a pixel
    narrow.kerf = QStringLiteral("0");
    narrow.ripThickness = QStringLiteral("0.02");
    narrow.length = QStringLiteral("2");
    for (const double ratio : {1.0, 2.0}) {
        const QByteArray at = ratio == 1 ? QByteArray() : QByteArray(" at ratio 2");
        QTest::newRow("borders, the leftover strip" + at) << plain << ratio;
        QTest::newRow("no borders" + at) << bare << ratio;
        QTest::newRow("columns under a pixel" + at) << narrow << ratio;
    }
}

// Every even strip turned by the list draws as the flip draws it, so the
// drawing of turned strips one by one keeps every edge and outline of the
// drawing of two column kinds.
void TestBoards::turnListAsFlip()
{
    QFETCH(Design, design);
    QFETCH(double, ratio);
    Design flipped = design;
    flipped.flipEveryOtherStrip = 1;
    Design listed = design;
    const Evaluation run = evaluated(design);
    for (int k = 2; k <= int(run.figures.strips); k += 2)
        listed.turnedStrips.append(k);
    QVERIFY(listed.turnedStrips.size() >= 7);
    BoardCanvas a(ratio);
    BoardCanvas b(ratio);
    drawEndGrain(evaluated(flipped), 0, a);
    drawEndGrain(evaluated(listed), 0, b);
    QVERIFY(!a.snapshot().isNull());
    QCOMPARE(b.snapshot(), a.snapshot());
}

void TestBoards::regionAsWholePicture_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<BoardView>("view");
    QTest::addColumn<double>("ratio");
    constexpr BoardView edgeview = BoardView::EdgeGrain;
    constexpr BoardView endview = BoardView::EndGrain;
    Design plain = layeredDesign(cyclingSpecies(5));
    plain.layers[1].width = QStringLiteral("0.55"); // an edge inside a pixel at ratio 1
    Design thin = layeredDesign(cyclingSpecies(250), QStringLiteral("0.013"));
    thin.blackBorders = 0;
    Design flipped = plain;
    flipped.flipEveryOtherStrip = 1;
    flipped.showLeftoverStrip = 1;
    // Columns of 3.9 twips, so several to a pixel, with the leftover strip.
    Design narrow = flipped;
    narrow.thickness = QStringLiteral("0.013");
    narrow.kerf = QStringLiteral("0");
    narrow.ripThickness = QStringLiteral("0.013");
    narrow.length = QStringLiteral("3.3");
    // A box that reaches back above the one before it.
    Design negative = layeredDesign(cyclingSpecies(30), QStringLiteral("0.3"));
    negative.layers[12].width = QStringLiteral("-1.45");
    negative.flipEveryOtherStrip = 1;
    // Turned and slid strips, and the final board of a second glue-up.
    Design brick = flipped;
    brick.turnedStrips = {2, 3, 9};
    brick.slide = {SlideKind::Brick, QStringLiteral("0.55")};
    Design step = layeredDesign(cyclingSpecies(6), QStringLiteral("0.8"));
    step.slide = {SlideKind::Step, QStringLiteral("0.17")};
    Design second = brick;
    second.second = SecondGlueUp {QStringLiteral("0.9"), 1, {SlideKind::Step, QStringLiteral("0.6")}};
    Design narrowSecond = narrow;
    narrowSecond.slide = {SlideKind::Brick, QStringLiteral("0.3")};
    narrowSecond.second = SecondGlueUp {QStringLiteral("0.2"), 1, {SlideKind::Brick, QStringLiteral("0.05")}};
    for (const double ratio : {1.0, 2.0}) {
        const QByteArray at = ratio == 1 ? QByteArray() : QByteArray(" at ratio 2");
        QTest::newRow("edge grain" + at) << plain << edgeview << ratio;
        QTest::newRow("edge grain, layers under a pixel" + at) << thin << edgeview << ratio;
        QTest::newRow("end grain" + at) << plain << endview << ratio;
        QTest::newRow("end grain flipped, with the leftover strip" + at) << flipped << endview << ratio;
        QTest::newRow("end grain, columns under a pixel" + at) << narrow << endview << ratio;
        QTest::newRow("edge grain, a layer of negative width" + at) << negative << edgeview << ratio;
        QTest::newRow("end grain, a layer of negative width" + at) << negative << endview << ratio;
        QTest::newRow("end grain, turned and brick-slid" + at) << brick << endview << ratio;
        QTest::newRow("end grain, step-slid" + at) << step << endview << ratio;
        QTest::newRow("final board, turned and step-slid" + at) << second << BoardView::Final << ratio;
        QTest::newRow("final board, columns under a pixel" + at) << narrowSecond << BoardView::Final << ratio;
    }
}

// Any rectangle of a picture drawn on its own is that rectangle of the
// whole picture, and face colour where it reaches outside.
void TestBoards::regionAsWholePicture()
{
    QFETCH(Design, design);
    QFETCH(BoardView, view);
    QFETCH(double, ratio);
    const Evaluation run = evaluated(design);
    BoardCanvas canvas(ratio);
    if (view == BoardView::EdgeGrain)
        drawEdgeGrain(run, canvas);
    else if (view == BoardView::EndGrain)
        drawEndGrain(run, 0, canvas);
    else
        drawFinal(run, canvas);
    const QImage whole = canvas.snapshot();
    QVERIFY(whole.width() > 40 && whole.height() > 40);
    const int w = whole.width();
    const int h = whole.height();
    const QRect rects[] = {
        QRect(0, 0, w, h),                 // the whole
        QRect(0, 0, 37, 23),               // the origin
        QRect(w / 3, h / 3, w / 4, h / 5), // the middle
        QRect(w - 29, h - 17, 29, 17),     // the far corner
        QRect(w / 2, h - 1, 1, 1),         // one pixel on the last row
        QRect(w - 1, 0, 1, h),             // the last column
        QRect(-10, -7, 30, 20),            // over the top-left edge
        QRect(w - 15, h / 2, 40, h),       // over the right and bottom edges
        QRect(w + 3, 0, 5, 5),             // wholly outside
    };
    for (const QRect& rect : rects) {
        const QImage region = view == BoardView::EdgeGrain  ? drawEdgeGrainRegion(run, rect, ratio)
                              : view == BoardView::EndGrain ? drawEndGrainRegion(run, rect, ratio)
                                                            : drawFinalRegion(run, rect, ratio);
        const QString where =
            QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
        QVERIFY2(region.size() == rect.size(), qPrintable(where));
        QCOMPARE(region.devicePixelRatio(), ratio);
        QImage expected(rect.size(), QImage::Format_RGB32);
        expected.fill(faceRgb);
        const QRect inside = rect & whole.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                expected.setPixel(x - rect.x(), y - rect.y(), whole.pixel(x, y));
        expected.setDevicePixelRatio(ratio);
        QVERIFY2(region == expected, qPrintable(where));
        // The same rows, handed one by one to a look that takes them.
        if (view == BoardView::EndGrain) {
            CopyingTaker taker;
            QVERIFY2(drawEndGrainRegion(run, rect, ratio, taker) == expected, qPrintable(where));
            QCOMPARE(taker.begun, inside.isEmpty() ? 0 : 1);
            QCOMPARE(taker.wronglySame, 0);
        }
    }
    QVERIFY(drawEdgeGrainRegion(run, QRect(5, 5, 0, 3), ratio).isNull());
}

QTEST_GUILESS_MAIN(TestBoards)
#include "test_boards.moc"
