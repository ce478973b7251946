// Board pictures in the format their name asks for: PNG with the snapshot's
// pixels, SVG and PDF as vector drawings of the same picture.

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "boardfixture.h"
#include "model/boardpattern.h"
#include "render/boards.h"
#include "render/pictureexport.h"
#include "render/regenerate.h"
#include "render/vectorboards.h"

// Checks board pictures at two levels. pictureOf() renders a design through regenerate() into a
// snapshot that serves as the reference; paintBoard() must repeat it pixel for pixel, and the
// files from writePicture() are read back and held against the snapshot, the colour model or the
// structure expected of SVG and PDF. Failed writes must name the path and the cause and leave no
// file. Designs and views reach the tests through QTest data columns, which is why both types are
// declared as metatypes here.
Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(BoardView)

namespace {

// Returns a default BoardPicture when the design cannot be regenerated, so callers can detect
// failure by a null snapshot. The result keeps the design and view beside the pixels.
BoardPicture pictureOf(const Design& design, BoardView view)
{
    const Result<Regeneration> run = regenerate(design);
    if (!run)
        return {};
    if (view == BoardView::Final) {
        // The regeneration is used here for its edge and end grain images only; the final board is
        // drawn from its evaluation onto a fresh canvas.
        BoardCanvas canvas;
        drawFinal(run->evaluation, canvas);
        return {design, view, canvas.snapshot()};
    }
    return {design, view, view == BoardView::EdgeGrain ? run->edgeGrain : run->endGrain};
}

// Five species with strips turned by the flip and by the list.
Design turnedDesign()
{
    Design design = layeredDesign({"Purpleheart", "Maple", "Cherry", "Walnut", "Jatoba"}, "0.75");
    design.flipEveryOtherStrip = 1;
    // The list holds two even numbers and an odd one, so it meets the alternating flip on both
    // parities.
    design.turnedStrips = {2, 5, 6};
    return design;
}

// What the exported file shows, at the picture's pixels.
QImage readback(const QString& path, PictureFormat format, QSize size)
{
    // PNG comes back at its own size and ignores the size argument, which lets the caller's size
    // check mean something. Every other format goes to the SVG renderer, so only Png and Svg may
    // be passed.
    if (format == PictureFormat::Png)
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so parts the drawing leaves uncovered would otherwise
    // read as garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QString hexColour(const QString& species)
{
    // name() gives lower-case #rrggbb without alpha, the form in which the SVG test looks up fill
    // attributes.
    return QColor(speciesRgb(species)).name();
}

// The first pixel where two pictures differ, or the empty text.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    // Sizes come first because the loops read both pictures at the same coordinates, which must
    // exist in each.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    // Scans row by row, so the reported pixel is the leftmost one in the topmost differing row.
    // The comparison includes alpha while the message does not show it; callers convert both
    // pictures to RGB32 so that only colour can differ.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2 is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
        }
    }
    return QString();
}

} // namespace

class TestPictureExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatOfName_data();
    void formatOfName();
    void vectorDrawingMatchesSnapshot_data();
    void vectorDrawingMatchesSnapshot();
    void patternedExportsFollowColourModel_data();
    void patternedExportsFollowColourModel();
    void pngHoldsExactPixels();
    void svgHoldsExactColoursAndLines();
    void pdfIsOneVectorPage();
    void failureLeavesNoFile();
    void emptyPictureInEveryFormat_data();
    void emptyPictureInEveryFormat();

private:
    // Shared by all tests of the class. Names such as model.png are written again for each data
    // row, so a write must replace the earlier file; missing/board, empty and empty.svg must stay
    // uncreated, because their absence is checked.
    QTemporaryDir m_dir;
};

void TestPictureExport::formatOfName_data()
{
    QTest::addColumn<QString>("path");
    // The optional result is flattened to an int so that one column can hold both a format and "no
    // format".
    QTest::addColumn<int>("format"); // -1 for none

    QTest::newRow("png, any case") << "/tmp/board.PnG" << int(PictureFormat::Png);
    QTest::newRow("svg") << "board.svg" << int(PictureFormat::Svg);
    // The dot in the folder name must not be taken for the start of the extension.
    QTest::newRow("pdf") << "a.b/board.PDF" << int(PictureFormat::Pdf);
    QTest::newRow("jpg") << "board.jpg" << int(PictureFormat::Jpeg);
    QTest::newRow("jpeg") << "board.JPEG" << int(PictureFormat::Jpeg);
    QTest::newRow("no extension") << "board" << -1;
    QTest::newRow("only the folder's") << "pictures.png/board" << -1;
    QTest::newRow("last extension counts") << "board.png.txt" << -1;
}

void TestPictureExport::formatOfName()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    const std::optional<PictureFormat> found = pictureFormatOf(path);
    // Mirrors the column's encoding: an empty optional becomes -1, and a found format its
    // enumerator value.
    QCOMPARE(found ? int(*found) : -1, format);
}

void TestPictureExport::vectorDrawingMatchesSnapshot_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<BoardView>("view");

    // The base design for several rows. Each variation is made on a copy, and a row stores its own
    // copy of the design, so later changes to a variable do not reach rows already added.
    const Design five = layeredDesign({"Purpleheart", "Maple", "Cherry", "Walnut", "Jatoba"}, "0.75");
    QTest::newRow("edge grain") << five << BoardView::EdgeGrain;
    QTest::newRow("end grain") << five << BoardView::EndGrain;
    Design flipped = layeredDesign({"Maple", "Walnut", "Yellowheart"}, "1.3");
    flipped.flipEveryOtherStrip = 1;
    flipped.showLeftoverStrip = 1;
    QTest::newRow("end grain flipped with the strip") << flipped << BoardView::EndGrain;
    Design plain = five;
    plain.blackBorders = 0;
    plain.viewScale = 137; // edges off the pixel grid
    plain.showLeftoverStrip = 1;
    QTest::newRow("edge grain, no borders, odd scale") << plain << BoardView::EdgeGrain;
    QTest::newRow("end grain, no borders, odd scale") << plain << BoardView::EndGrain;
    Design thin = layeredDesign(cyclingSpecies(12), "0.07");
    thin.ripThickness = QStringLiteral("0.04"); // strips a pixel or two wide
    thin.kerf = QStringLiteral("0.01");
    thin.thickness = QStringLiteral("0.05");
    thin.flipEveryOtherStrip = 1;
    QTest::newRow("thin boxes") << thin << BoardView::EndGrain;
    QTest::newRow("thin edge grain") << thin << BoardView::EdgeGrain;
    // Unturned columns without outlines paint as one: layers of 0.6 pixels
    // share pixel rows, where the later layer must still win.
    Design dense = layeredDesign(cyclingSpecies(12), "0.03");
    // At the 20 pixels per inch behind the 0.6 quoted above, a layer of 0.03 inches covers 0.03 *
    // 20 = 0.6 pixels.
    dense.blackBorders = 0;
    QTest::newRow("end grain of layers under a pixel, no borders") << dense << BoardView::EndGrain;
    // Turned columns painted over the unturned: uneven widths place their
    // boxes on other pixel rows; strips of 0.3 pixels share pixel columns.
    Design turned = dense;
    turned.flipEveryOtherStrip = 1;
    // The widths repeat every five layers: 0.01, 0.023, 0.036, 0.049 and 0.062 inches. At 20
    // pixels per inch that is 0.2 to 1.24 pixels, so the layers' edges fall unevenly on the pixel
    // rows.
    for (qsizetype k = 0; k < turned.layers.size(); ++k)
        turned.layers[k].width = QString::number(0.01 + 0.013 * double(k % 5));
    QTest::newRow("turned end grain under a pixel, no borders") << turned << BoardView::EndGrain;
    // Without kerf, strips of 0.015 inches at 20 pixels per inch are 0.3 pixels wide, so about
    // three of them compete for each pixel column.
    turned.ripThickness = QStringLiteral("0.015");
    turned.kerf = QStringLiteral("0");
    turned.showLeftoverStrip = 1;
    QTest::newRow("turned strips narrower than a pixel") << turned << BoardView::EndGrain;
    // A design without layers must still yield a picture, since the test rejects a null snapshot.
    Design empty;
    QTest::newRow("no layers") << empty << BoardView::EndGrain;
    Design dust = layeredDesign({"Cherry", "Walnut"});
    dust.thickness = QStringLiteral("0.00001"); // two million strips in 400 pixels: painted as the picture
    dust.ripThickness = QStringLiteral("0.00001");
    dust.kerf = QStringLiteral("0");
    QTest::newRow("more boxes than shapes") << dust << BoardView::EndGrain;
    Design brick = turnedDesign();
    brick.slide = {SlideKind::Brick, QStringLiteral("0.6")};
    brick.showLeftoverStrip = 1;
    QTest::newRow("end grain turned and brick-slid, with the strip") << brick << BoardView::EndGrain;
    Design second = brick;
    second.viewScale = 137;
    // The final view needs a second glue-up, so the design gets one before the row is added. It
    // keeps the brick slide of the first glue-up and adds a step slide of its own, so both offsets
    // act together.
    second.second = SecondGlueUp {QStringLiteral("0.8"), 1, {SlideKind::Step, QStringLiteral("0.35")}};
    QTest::newRow("final board, odd scale") << second << BoardView::Final;
    second.blackBorders = 0;
    QTest::newRow("final board, no borders") << second << BoardView::Final;
}

void TestPictureExport::vectorDrawingMatchesSnapshot()
{
    QFETCH(Design, design);
    QFETCH(BoardView, view);
    const BoardPicture picture = pictureOf(design, view);
    // pictureOf() reports failure only through a null snapshot, and without this check a broken
    // design would turn up later as a confusing size mismatch.
    QVERIFY(!picture.snapshot.isNull());

    // The canvas takes the snapshot's size, and the white fill gives defined values to pixels that
    // paintBoard() might not touch.
    QImage painted(picture.snapshot.size(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    const Result<QSizeF> size = paintBoard(painter, design, view);
    // Painting has to be finished before the image is read.
    painter.end();
    QVERIFY(size.ok());
    QCOMPARE(*size, QSizeF(picture.snapshot.size()));
    // The match is exact, with no tolerance, so vector drawing and snapshot must round every box
    // edge to the same pixel.
    const QString difference = firstDifference(painted, picture.snapshot.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPictureExport::patternedExportsFollowColourModel_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<BoardView>("view");

    const Design turned = turnedDesign();
    Design brick = turned;
    brick.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    Design step = layeredDesign({"Maple", "Walnut", "Cherry", "Bubinga"}, "1.1");
    step.slide = {SlideKind::Step, QStringLiteral("0.2")};
    step.turnedStrips = {1, 4};
    Design checker = layeredDesign({"Maple", "Walnut", "Maple", "Walnut", "Maple", "Walnut"}, "1.5");
    // The second glue-up's 1.5 equals the layers' 1.5, which is what makes the cells of
    // alternating Maple and Walnut line up as a checkerboard.
    checker.second = SecondGlueUp {QStringLiteral("1.5"), 1, {}};
    Design second = brick;
    second.second = SecondGlueUp {QStringLiteral("0.9"), 1, {SlideKind::Brick, QStringLiteral("0.75")}};
    Design secondStep = step;
    secondStep.second = SecondGlueUp {QStringLiteral("1.25"), 0, {SlideKind::Step, QStringLiteral("0.5")}};
    QTest::newRow("turned by the flip and the list") << turned << BoardView::EndGrain;
    QTest::newRow("brick") << brick << BoardView::EndGrain;
    QTest::newRow("step, turned by the list") << step << BoardView::EndGrain;
    QTest::newRow("checkerboard of a second glue-up") << checker << BoardView::Final;
    QTest::newRow("second glue-up turned and brick-slid over a brick") << second << BoardView::Final;
    QTest::newRow("second glue-up step-slid over a step") << secondStep << BoardView::Final;
}

// Each box of the board, read at its centre in the exported PNG and SVG,
// shows the colour that the board's colour model gives that point.
void TestPictureExport::patternedExportsFollowColourModel()
{
    QFETCH(Design, design);
    QFETCH(BoardView, view);
    // Evaluated separately from pictureOf(), because the test needs the model's boxes and scale as
    // well as the finished picture.
    const Result<Evaluation> run = evaluate(design);
    // The conditional keeps failure() from being asked of a successful result, as the message may
    // be evaluated even when the check passes.
    QVERIFY2(run.ok(), qPrintable(run.ok() ? QString() : run.failure().cause));
    const BoardPicture picture = pictureOf(design, view);
    QVERIFY(!picture.snapshot.isNull());
    // The centres of the boxes the model makes, with their colours.
    struct Centre
    {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
    };
    QList<Centre> centres;
    const EndGrainBoard& board = run->endGrain;
    if (view == BoardView::EndGrain) {
        // Strips are numbered from 1, and strip k reaches from (k - 1) to k times the thickness.
        // With a thickness of 2, strip 3 covers 4 to 6 and its centre is (3 - 0.5) * 2 = 5.
        for (qint64 k = 1; k <= qint64(board.strips); ++k)
            for (const StripPiece& piece : endGrainStripPieces(board, k))
                centres.append({(double(k) - 0.5) * board.thickness, (piece.y0 + piece.y1) / 2, board.thickness,
                                piece.y1 - piece.y0});
    } else {
        // The optional is dereferenced below, so a design without a second glue-up has to stop
        // here.
        QVERIFY(run->second.has_value());
        for (qint64 j = 1; j <= qint64(run->second->strips); ++j)
            for (const FinalBox& box : finalStripBoxes(*run->second, board, j))
                centres.append({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, box.x1 - box.x0, box.y1 - box.y0});
    }
    // Guards against an empty list, with which the loops below would pass without comparing
    // anything.
    QVERIFY(centres.size() > 10);
    const double scale = run->scale;
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
        const QString path = m_dir.filePath(format == PictureFormat::Png ? "model.png" : "model.svg");
        QString error;
        QVERIFY2(writePicture(picture, format, path, &error), qPrintable(error));
        const QImage read = readback(path, format, picture.snapshot.size());
        QCOMPARE(read.size(), picture.snapshot.size());
        int checked = 0;
        for (const Centre& centre : centres) {
            // Boxes too small to show a pixel inside their outline are left out.
            if (centre.w * scale < 4 * twipsPerPixel || centre.h * scale < 4 * twipsPerPixel)
                continue;
            // The colour is looked up from the point alone, not taken from the box that supplied
            // the point, so the model's lookup and the exported drawing are checked against each
            // other.
            const std::optional<qint32> colour =
                view == BoardView::EndGrain ? endGrainColorAt(board, run->layers, centre.x, centre.y)
                                            : finalColorAt(*run->second, board, run->layers, centre.x, centre.y);
            QVERIFY(colour.has_value());
            // Multiplying by the scale turns inches into twips, and pixelAt() turns those into the
            // pixel index.
            const QPoint at(pixelAt(centre.x * scale), pixelAt(centre.y * scale));
            QVERIFY2(read.pixel(at) == BoardCanvas::toRgb(*colour),
                     qPrintable(QStringLiteral("%1 at %2,%3 inches").arg(path).arg(centre.x).arg(centre.y)));
            ++checked;
        }
        // Small boxes are skipped above, so this count makes sure that enough were really
        // compared, for each format.
        QVERIFY(checked > 10);
    }
}

void TestPictureExport::pngHoldsExactPixels()
{
    // Both views go to the same file name, so the second pass also replaces an existing picture.
    for (const BoardView view : {BoardView::EdgeGrain, BoardView::EndGrain}) {
        Design design = layeredDesign(cyclingSpecies(9), "0.5");
        design.flipEveryOtherStrip = 1;
        const BoardPicture picture = pictureOf(design, view);
        const QString path = m_dir.filePath("board.PNG");
        QString error;
        QVERIFY2(writePicture(picture, PictureFormat::Png, path, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(8).startsWith("\x89PNG"));
        const QImage read(path);
        // The PNG reader may choose another pixel format than the snapshot's, so both are brought
        // to RGB32; PNG is lossless, hence the exact comparison.
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture.snapshot.convertToFormat(QImage::Format_RGB32));
    }
}

void TestPictureExport::svgHoldsExactColoursAndLines()
{
    const QStringList species = {"Purpleheart", "White Oak", "Bubinga"};
    const BoardPicture picture = pictureOf(layeredDesign(species), BoardView::EndGrain);
    const QString path = m_dir.filePath("board.svg");
    QString error;
    QVERIFY2(writePicture(picture, PictureFormat::Svg, path, &error), qPrintable(error));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Sets are enough here, since the test asks whether a colour or element occurs and not how
    // often.
    QSet<QString> fills;
    QSet<QString> strokes;
    QSet<QString> elements;
    QString width;
    QString viewBox;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            width = attributes.value("width").toString();
            viewBox = attributes.value("viewBox").toString();
        }
        elements << xml.name().toString();
        // A missing attribute or "none" paints nothing by itself and would only blur the set of
        // colours in use.
        if (attributes.hasAttribute("fill") && attributes.value("fill") != QLatin1String("none"))
            fills << attributes.value("fill").toString();
        if (attributes.hasAttribute("stroke") && attributes.value("stroke") != QLatin1String("none"))
            strokes << attributes.value("stroke").toString();
    }
    // atEnd() also becomes true on a parse error, so a broken file would otherwise end the loop
    // early and look merely short of elements.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!elements.contains("image")); // no pixels inside
    for (const QString& name : species)
        QVERIFY2(fills.contains(hexColour(name)), qPrintable(name));
    QVERIFY(fills.contains(QColor(faceRgb).name()));
    QVERIFY(fills.contains("#000000")); // the leftover box
    QVERIFY(strokes.contains("#000000"));
    // The outlines may be written as any of these elements, so the test accepts whichever one the
    // SVG generator chose.
    QVERIFY(elements.contains("polyline") || elements.contains("line") || elements.contains("path"));

    // The drawing's coordinates are the picture's pixels, shown at 96 to the inch.
    QCOMPARE(viewBox, QStringLiteral("0 0 %1 %2").arg(picture.snapshot.width()).arg(picture.snapshot.height()));
    QVERIFY2(width.endsWith("mm"), qPrintable(width));
    // An inch is 96 pixels or 25.4 mm, so 480 pixels give 480 / 96 * 25.4 = 127 mm. chopped(2)
    // drops the "mm", and the tolerance of 0.1 mm leaves room for rounding.
    QVERIFY(qAbs(width.chopped(2).toDouble() - picture.snapshot.width() / 96.0 * 25.4) < 0.1);
}

void TestPictureExport::pdfIsOneVectorPage()
{
    const QString pdfInfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfInfo.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    const BoardPicture picture = pictureOf(layeredDesign({"Maple", "Cherry"}), BoardView::EdgeGrain);
    const QString path = m_dir.filePath("board.pdf");
    QString error;
    QVERIFY2(writePicture(picture, PictureFormat::Pdf, path, &error), qPrintable(error));

    QProcess info;
    info.start(pdfInfo, {path});
    QVERIFY(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The newline after the 1 keeps a count such as 10 from matching.
    QVERIFY2(out.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(out));
    // The page is the picture at 96 pixels to the inch: 72 points per 96 pixels.
    const QRegularExpressionMatch page = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(out);
    QVERIFY2(page.hasMatch(), qPrintable(out));
    // 72 / 96 = 0.75 points per pixel, so 401 pixels make 300.75 points; the margin of one point
    // absorbs rounding of the page size.
    QVERIFY(qAbs(page.captured(1).toDouble() - picture.snapshot.width() * 0.75) < 1);
    QVERIFY(qAbs(page.captured(2).toDouble() - picture.snapshot.height() * 0.75) < 1);

    const QString pdfImages = QStandardPaths::findExecutable("pdfimages");
    // This second tool is optional: without it the page checks above still count and the test is
    // not skipped. An embedded image would add a line to the listing's two.
    if (!pdfImages.isEmpty()) {
        QProcess images;
        images.start(pdfImages, {"-list", path});
        QVERIFY(images.waitForFinished());
        // Only the header lines: the page holds no picture of pixels.
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split('\n').size(), 2);
    }
}

void TestPictureExport::failureLeavesNoFile()
{
    const BoardPicture picture = pictureOf(layeredDesign({"Maple"}), BoardView::EdgeGrain);
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
        const QString path = m_dir.filePath("missing/board");
        QString error;
        QVERIFY(!writePicture(picture, format, path, &error));
        // Only the beginning is compared, because the cause after the colon may differ between
        // formats and systems.
        QVERIFY2(error.startsWith("Cannot write file " + QDir::toNativeSeparators(path) + ": "), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }
    QString error;
    QVERIFY(!writePicture(BoardPicture(), PictureFormat::Svg, m_dir.filePath("empty.svg"), &error));
    QVERIFY2(error.endsWith("The picture is empty."), qPrintable(error));
    QVERIFY(!QFile::exists(m_dir.filePath("empty.svg")));
}

void TestPictureExport::emptyPictureInEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("jpeg") << int(PictureFormat::Jpeg);
    QTest::newRow("png") << int(PictureFormat::Png);
    QTest::newRow("svg") << int(PictureFormat::Svg);
    QTest::newRow("pdf") << int(PictureFormat::Pdf);
}

void TestPictureExport::emptyPictureInEveryFormat()
{
    QFETCH(int, format);
    // The name has no extension, so the format can only come from the argument, and the message
    // must be the same for all four.
    const QString path = m_dir.filePath("empty");
    QString error;
    QVERIFY(!writePicture(BoardPicture(), PictureFormat(format), path, &error));
    QCOMPARE(error, "Cannot write file " + QDir::toNativeSeparators(path) + ": The picture is empty.");
    QVERIFY(!QFile::exists(path));
}

// Creates a QCoreApplication only, so the tests run without a display; painting here goes to
// images and files.
QTEST_GUILESS_MAIN(TestPictureExport)
#include "test_pictureexport.moc"
