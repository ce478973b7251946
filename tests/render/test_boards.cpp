// The edge-grain and end-grain drawings, checked on the pixels they leave.

#include <QTest>

#include <algorithm>

#include "boardfixture.h"
#include "model/conversions.h"
#include "model/cutfigures.h"
#include "render/boards.h"

namespace {

// The figures of the default measurements (length 20, kerf 0.125, ripping
// thickness 1.25) for a panel of the given width.
CutFigures defaultfigures(double totalwidth)
{
    return CutFigures {totalwidth, 1.375, 14, 0.75, 1.75};
}

// The end-grain board drawn box by box, as the drawing's own steps put it,
// to hold the column-copying drawing against.
QImage endgrainbybox(const Design& design, const CutFigures& figures, QSizeF size)
{
    BoardCanvas canvas;
    if (!canvas.setsize(size))
        return {};
    canvas.clear();
    const double s = design.viewscale;
    const double columnwidth = *tonumber(design.thickness) * s;
    const int n = design.layerindex();
    for (qint64 k = 1; k <= qint64(figures.strips); ++k) {
        const double x = double(k - 1) * columnwidth;
        const bool reversed = design.flipcheck == 1 && k % 2 == 0;
        double y = 0;
        for (int j = 0; j < n; ++j) {
            const Layer& layer = design.layers.at(reversed ? n - 1 - j : j);
            const double h = *tonumber(layer.width) * s;
            const qint32 colour = *tointeger(getcolor(layer.woodtype), IntegerWidth::Bits32);
            canvas.fillbox(x, y, columnwidth, h, colour);
            if (design.bordercheck == 1)
                canvas.outlinebox(x, y, columnwidth, h, 0);
            y += h;
        }
    }
    const double x = figures.strips >= 1 ? (figures.strips - 1) * columnwidth + columnwidth : 0;
    canvas.fillbox(x + 200, 0, *tonumber(totext(figures.leftover)) * s, figures.totalwidth * s, 0);
    return canvas.snapshot();
}

struct EndGrain
{
    Result<EndGrainDrawn> drawn;
    BoardCanvas canvas;
};

EndGrain drawend(const Design& design, const CutFigures& figures, double label6top = 2247.5)
{
    BoardCanvas canvas;
    canvas.setleft(5280);
    Result<EndGrainDrawn> drawn = drawendgrain(design, figures, label6top, canvas);
    return {std::move(drawn), std::move(canvas)};
}

// The species from the top down of the end-grain column that starts at x.
QStringList columnspecies(const QImage& image, const Design& design, double x, double columnwidth)
{
    QStringList names;
    double y = 0;
    for (int i = 0; i < design.layerindex(); ++i) {
        const double h = *tonumber(design.layers.at(i).width) * design.viewscale;
        const QRgb rgb = image.pixel(pixelat(x + columnwidth / 2), pixelat(y + h / 2));
        QString name = QStringLiteral("?");
        for (const Species& species : speciescatalogue())
            if (speciesrgb(species.name) == rgb)
                name = species.name;
        names.append(name);
        y += h;
    }
    return names;
}

} // namespace

class TestBoards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edgeGrainOneLayer_data();
    void edgeGrainOneLayer();
    void edgeGrainLayersStack();
    void edgeGrainWithoutLayersOrScale();
    void edgeGrainFailures();
    void endGrainDefault();
    void endGrainShowStrip();
    void endGrainFlip_data();
    void endGrainFlip();
    void endGrainWithoutLayers_data();
    void endGrainWithoutLayers();
    void endGrainWithoutStrips();
    void endGrainFailures();
    void columnsAsEveryBox_data();
    void columnsAsEveryBox();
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
    Design design = layereddesign({QStringLiteral("Walnut")});
    design.bordercheck = bordercheck;
    BoardCanvas canvas;
    canvas.setposition(QPointF(5280, 1680));
    const Result<EdgeGrainPlaces> places = drawedgegrain(design, canvas);
    QVERIFY(places.ok());

    QCOMPARE(canvas.size(), QSizeF(6067.5, 367.5));
    QCOMPARE(canvas.position(), QPointF(5280, 1680)); // the layout's, never moved
    QCOMPARE(places->label6top, 1680 + 367.5 + 200);
    QCOMPARE(places->exportendtop, places->label6top);

    // The box from (0, 0) with extent (6000, 300) fills the whole area.
    const QImage image = canvas.snapshot();
    QCOMPARE(image.size(), QSize(401, 21));
    QCOMPARE(image.pixel(200, 10), speciesrgb(QStringLiteral("Walnut")));
    QCOMPARE(countpixels(image, facergb), 0);
    const int outline = 2 * 401 + 2 * 19;
    QCOMPARE(countpixels(image, blackrgb), bordercheck == 1 ? outline : 0);
    if (bordercheck == 1) {
        for (const QPoint edge : {QPoint(0, 10), QPoint(400, 10), QPoint(200, 0), QPoint(200, 20)})
            QCOMPARE(image.pixel(edge), blackrgb);
    }
}

void TestBoards::edgeGrainLayersStack()
{
    Design design = layereddesign({QStringLiteral("Maple"), QStringLiteral("Cherry"), QStringLiteral("Jatoba")});
    design.layers[1].width = QStringLiteral("2");
    design.layers[2].width = QStringLiteral("0.5");
    BoardCanvas canvas;
    QVERIFY(drawedgegrain(design, canvas).ok());
    QCOMPARE(canvas.size(), QSizeF(6067.5, 1117.5));
    // Boxes at y = 0, 300 and 900 with heights 300, 600 and 150.
    QImage image = canvas.snapshot();
    QCOMPARE(image.height(), 71);
    QCOMPARE(image.pixel(200, 10), speciesrgb(QStringLiteral("Maple")));
    QCOMPARE(image.pixel(200, 40), speciesrgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(200, 65), speciesrgb(QStringLiteral("Jatoba")));
    for (const int row : {0, 20, 60, 70})
        QCOMPARE(image.pixel(200, row), blackrgb);
    QCOMPARE(image.pixel(200, 21), speciesrgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(200, 59), speciesrgb(QStringLiteral("Cherry")));

    // Without borders the layers meet colour to colour.
    design.bordercheck = 0;
    QVERIFY(drawedgegrain(design, canvas).ok());
    image = canvas.snapshot();
    QCOMPARE(countpixels(image, blackrgb), 0);
    QCOMPARE(image.pixel(200, 19), speciesrgb(QStringLiteral("Maple")));
    QCOMPARE(image.pixel(200, 20), speciesrgb(QStringLiteral("Cherry")));
    QCOMPARE(image.pixel(200, 60), speciesrgb(QStringLiteral("Jatoba")));
}

void TestBoards::edgeGrainWithoutLayersOrScale()
{
    Design empty;
    BoardCanvas canvas;
    QVERIFY(drawedgegrain(empty, canvas).ok());
    QCOMPARE(canvas.size(), QSizeF(20 * 300 + 67.5, 67.5));
    QVERIFY(allpixels(canvas.snapshot(), facergb));

    Design unscaled = layereddesign({QStringLiteral("Maple"), QStringLiteral("Walnut")});
    unscaled.viewscale = 0;
    QVERIFY(drawedgegrain(unscaled, canvas).ok());
    QCOMPARE(canvas.size(), QSizeF(67.5, 67.5));
    QVERIFY(allpixels(canvas.snapshot(), facergb)); // every box has zero extent
}

void TestBoards::edgeGrainFailures()
{
    // A misspelt species in layer 3 of 5: layers 1 and 2 drawn on the new
    // size, nothing after them.
    Design design = layereddesign(cyclingspecies(5));
    design.layers[2].woodtype = QStringLiteral("Chery");
    BoardCanvas canvas;
    Result<EdgeGrainPlaces> places = drawedgegrain(design, canvas);
    QVERIFY(!places.ok());
    QCOMPARE(places.failure().box, QStringLiteral("comboobject(3)"));
    QVERIFY(!places.failure().cause.isEmpty());
    QCOMPARE(canvas.size(), QSizeF(6067.5, 1567.5));
    QImage image = canvas.snapshot();
    QCOMPARE(image.pixel(200, 10), speciesrgb(design.layers[0].woodtype));
    QCOMPARE(image.pixel(200, 30), speciesrgb(design.layers[1].woodtype));
    QCOMPARE(image.pixel(200, 50), facergb);
    QCOMPARE(image.pixel(200, 90), facergb);

    // An empty width: the canvas is cleared but keeps its size.
    design = layereddesign(cyclingspecies(5));
    design.layers[3].width.clear();
    places = drawedgegrain(design, canvas);
    QVERIFY(!places.ok());
    QCOMPARE(places.failure().box, QStringLiteral("widthobject(4)"));
    QCOMPARE(canvas.size(), QSizeF(6067.5, 1567.5));
    QVERIFY(allpixels(canvas.snapshot(), facergb));

    // A length far enough below zero makes the width negative.
    design = layereddesign(cyclingspecies(1));
    design.length = QStringLiteral("-1");
    places = drawedgegrain(design, canvas);
    QVERIFY(!places.ok());
    QCOMPARE(places.failure().box, QStringLiteral("length"));
    QCOMPARE(canvas.size(), QSizeF(6067.5, 1567.5));

    design.length = QStringLiteral("twenty");
    places = drawedgegrain(design, canvas);
    QVERIFY(!places.ok());
    QCOMPARE(places.failure().box, QStringLiteral("length"));
}

void TestBoards::endGrainDefault()
{
    const Design design = layereddesign({QStringLiteral("Purpleheart")});
    EndGrain end = drawend(design, defaultfigures(1));
    QVERIFY(end.drawn.ok());
    QVERIFY(!end.drawn->label30visible);
    QCOMPARE(end.canvas.position(), QPointF(5280, 2247.5 + 500));
    QCOMPARE(end.canvas.size(), QSizeF(6375, 373.6));

    // 14 cells of 450 by 300 at x = 0, 450, ... 5850, each outlined.
    const QImage image = end.canvas.snapshot();
    QCOMPARE(image.size(), QSize(421, 21));
    for (int k = 0; k < 14; ++k) {
        QCOMPARE(image.pixel(k * 30 + 15, 10), speciesrgb(QStringLiteral("Purpleheart")));
        QCOMPARE(image.pixel(k * 30, 10), blackrgb);
        QCOMPARE(image.pixel(k * 30 + 15, 0), blackrgb);
        QCOMPARE(image.pixel(k * 30 + 15, 20), blackrgb);
    }
    QCOMPARE(image.pixel(420, 10), blackrgb); // the last column's right edge
    // The leftover box at x = 6500 lies beyond the area.
    QCOMPARE(countpixels(image, blackrgb), 15 * 19 + 2 * 421);
    QCOMPARE(countpixels(image, facergb), 0);
}

void TestBoards::endGrainShowStrip()
{
    Design design = layereddesign({QStringLiteral("Purpleheart")});
    design.showstrip = 1;
    EndGrain end = drawend(design, defaultfigures(1));
    QVERIFY(end.drawn.ok());
    QCOMPARE(end.canvas.size(), QSizeF(6375 + 0.75 * 300 + 200, 373.6));
    // The black box at (6500, 0) with extent (225, 300): pixels 433 to 448.
    const QImage image = end.canvas.snapshot();
    QCOMPARE(image.width(), 450);
    for (int x = 433; x <= 448; ++x)
        QCOMPARE(image.pixel(x, 10), blackrgb);
    for (const int gap : {421, 432, 449})
        QCOMPARE(image.pixel(gap, 10), facergb);
    // Black whatever bordercheck says.
    design.bordercheck = 0;
    end = drawend(design, defaultfigures(1));
    QCOMPARE(end.canvas.snapshot().pixel(440, 10), blackrgb);
    QCOMPARE(end.canvas.snapshot().pixel(0, 10), speciesrgb(QStringLiteral("Purpleheart")));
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
    Design design = layereddesign({QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Bubinga")});
    design.flipcheck = flipcheck;
    EndGrain end = drawend(design, defaultfigures(3));
    QVERIFY(end.drawn.ok());
    const QImage image = end.canvas.snapshot();
    const QStringList first {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Bubinga")};
    // Strip 1 always has layer 1 at the top; only the even ones turn.
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(columnspecies(image, design, (k - 1) * 450.0, 450), k % 2 == 0 ? second : first);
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
    design.flipcheck = flipcheck;
    design.showstrip = showstrip;
    EndGrain end = drawend(design, defaultfigures(0));
    QVERIFY(end.drawn.ok());
    QVERIFY(end.drawn->label30visible);
    QCOMPARE(end.canvas.size(), QSizeF(width, 73.6));
    QVERIFY(allpixels(end.canvas.snapshot(), facergb)); // no cell and no leftover box
}

void TestBoards::endGrainWithoutStrips()
{
    // A length shorter than the pitch: no column, and the leftover box, as
    // wide as the whole length, starts at x = 200.
    Design design = layereddesign({QStringLiteral("Cherry")});
    design.length = QStringLiteral("1");
    design.showstrip = 1;
    EndGrain end = drawend(design, CutFigures {1, 1.375, 0, 1, 0});
    QVERIFY(end.drawn.ok());
    QCOMPARE(end.canvas.size(), QSizeF(75 + 300 + 200, 373.6));
    const QImage image = end.canvas.snapshot();
    QCOMPARE(countpixels(image, speciesrgb(QStringLiteral("Cherry"))), 0);
    for (int x = 0; x < image.width(); ++x)
        QCOMPARE(image.pixel(x, 10), x >= 13 && x <= 33 ? blackrgb : facergb);

    // At scale 0 even a negative strip count leaves the width at 75.
    design.viewscale = 0;
    end = drawend(design, CutFigures {1, -1, -20, 0, 40});
    QVERIFY(end.drawn.ok());
    QCOMPARE(end.canvas.size(), QSizeF(75 + 200, 73.6));
    QVERIFY(allpixels(end.canvas.snapshot(), facergb));
}

void TestBoards::endGrainFailures()
{
    Design design = layereddesign({QStringLiteral("Cherry")});
    BoardCanvas canvas;
    QVERIFY(canvas.setsize(QSizeF(1000, 500)).ok());

    // A thickness that is no number: moved, not resized.
    design.thickness = QStringLiteral("1.5in");
    Result<EndGrainDrawn> drawn = drawendgrain(design, defaultfigures(1), 3000, canvas);
    QVERIFY(!drawn.ok());
    QCOMPARE(drawn.failure().box, QStringLiteral("thickness"));
    QCOMPARE(canvas.position().y(), 3500.0);
    QCOMPARE(canvas.size(), QSizeF(1000, 500));

    // A negative pitch (kerf -2, ripping thickness 1) gives -20 strips.
    design.thickness = QStringLiteral("1.5");
    drawn = drawendgrain(design, CutFigures {1, -1, -20, 0, 40}, 3000, canvas);
    QVERIFY(!drawn.ok());
    QVERIFY(!drawn.failure().cause.isEmpty());
    QCOMPARE(canvas.size(), QSizeF(1000, 500));

    // A negative thickness over positive strips names the thickness.
    design.thickness = QStringLiteral("-1");
    drawn = drawendgrain(design, defaultfigures(1), 3000, canvas);
    QVERIFY(!drawn.ok());
    QCOMPARE(drawn.failure().box, QStringLiteral("thickness"));

    // An unknown species fails at its layer.
    design = layereddesign({QStringLiteral("Cherry"), QStringLiteral("Teak")});
    drawn = drawendgrain(design, defaultfigures(2), 3000, canvas);
    QVERIFY(!drawn.ok());
    QCOMPARE(drawn.failure().box, QStringLiteral("comboobject(2)"));
}

void TestBoards::columnsAsEveryBox_data()
{
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("widths");
    QTest::addColumn<double>("strips");
    QTest::addColumn<int>("flipcheck");
    QTest::addColumn<int>("bordercheck");
    const auto row = [](const char* name, const char* thickness, int scale, const QStringList& widths,
                        double strips, int flip, int border) {
        QTest::newRow(name) << QString::fromLatin1(thickness) << scale << widths << strips << flip << border;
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
    row("a layer of negative width", "1.5", 100,
        {QStringLiteral("2"), QStringLiteral("-1.5"), QStringLiteral("0.445")}, 6, 1, 1);
    row("negative thickness", "-0.01", 300, three, 14, 1, 1);
    row("one strip", "1.5", 300, three, 1, 1, 1);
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
    Design design = layereddesign(cyclingspecies(int(widths.size())));
    double total = 0;
    for (int i = 0; i < widths.size(); ++i) {
        design.layers[i].width = widths[i];
        total += *tonumber(widths[i]);
    }
    design.thickness = thickness;
    design.viewscale = scale;
    design.flipcheck = flipcheck;
    design.bordercheck = bordercheck;
    design.showstrip = 1;
    const CutFigures figures {total, 0.3, strips, 0.2, 0};

    EndGrain end = drawend(design, figures);
    QVERIFY2(end.drawn.ok(), qPrintable(end.drawn.ok() ? QString() : end.drawn.failure().cause));
    const QImage expected = endgrainbybox(design, figures, end.canvas.size());
    QCOMPARE(end.canvas.snapshot().size(), expected.size());
    QCOMPARE(end.canvas.snapshot(), expected);
}

QTEST_GUILESS_MAIN(TestBoards)
#include "test_boards.moc"
