// The full-size drawing: the pages it takes, the real size it is printed at
// (measured on the PDF's pixels), the boards as the model sees them, and the
// texts a reader finds in it.
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>

#include "model/evaluation.h"
#include "render/boardcanvas.h"
#include "render/fullsizedrawing.h"
#include "support/pdftext.h"
#include "support/testdesigns.h"

Q_DECLARE_METATYPE(Design)

namespace {

constexpr double marginInches = drawingPdfMargin / 25.4;

Evaluation evaluated(const Design& design)
{
    const Result<Evaluation> evaluation = evaluate(design);
    if (!evaluation)
        qFatal("%s", qPrintable(evaluation.failure().cause));
    return *evaluation;
}

// Three inches of Maple and Walnut: each board on one page.
Design small()
{
    Design design = designOf({QStringLiteral("Maple:1"), QStringLiteral("Walnut:1")});
    design.length = QStringLiteral("3");
    return design;
}

// Twelve inches of alternating layers twenty inches long: pages across and down.
Design large()
{
    QStringList layers;
    for (int i = 0; i < 12; ++i)
        layers << (i % 2 ? QStringLiteral("Walnut:1") : QStringLiteral("Maple:1"));
    return designOf(layers);
}

// Page `page` (from 1) of the PDF at `dpi`, as a reader shows it.
QImage pdfPage(const QString& path, int page, int dpi)
{
    const QString prefix = path + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                               QString::number(page), QStringLiteral("-l"), QString::number(page),
                                               QStringLiteral("-png"), QStringLiteral("-singlefile"), path, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

} // namespace

class TestFullSizeDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pagesCoverEachBoard_data();
    void pagesCoverEachBoard();
    void refusals_data();
    void refusals();
    void rulerCheckIs100mm();
    void millimetreDesignAtFullSize();
    void neighboursShowTheSameOverlap();
    void boardsFollowTheColourModel_data();
    void boardsFollowTheColourModel();
    void numbersAndLabels();

private:
    QString pdf(const Design& design, const QPageSize& size = QPageSize(QPageSize::Letter));

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestFullSizeDrawing::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestFullSizeDrawing::pdf(const Design& design, const QPageSize& size)
{
    const QString path = m_dir.filePath(QStringLiteral("drawing%1.pdf").arg(++m_files));
    QString error;
    if (!writeFullSizeDrawingPdf(evaluated(design), size, QStringLiteral("test"), path, &error))
        qWarning("%s", qPrintable(error));
    return path;
}

void TestFullSizeDrawing::pagesCoverEachBoard_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QPageSize>("pageSize");
    QTest::addColumn<int>("boards");

    Design second = large();
    second.second = SecondGlueUp {};
    QTest::newRow("small on Letter") << small() << QPageSize(QPageSize::Letter) << 2;
    QTest::newRow("large on Letter") << large() << QPageSize(QPageSize::Letter) << 2;
    QTest::newRow("large on A3") << large() << QPageSize(QPageSize::A3) << 2;
    QTest::newRow("second glue-up on A4") << second << QPageSize(QPageSize::A4) << 3;
}

// Every board's drawing lies whole on its pages, on no more pages than it
// needs, and the pages are counted on from one board to the next.
void TestFullSizeDrawing::pagesCoverEachBoard()
{
    QFETCH(Design, design);
    QFETCH(QPageSize, pageSize);
    QFETCH(int, boards);

    const Result<DrawingLayout> layout = fullSizeLayout(evaluated(design), drawingPdfPage(pageSize));
    QVERIFY(layout);
    QCOMPARE(int(layout->boards.size()), boards);
    const QSizeF window = layout->window;
    const double across = window.width() - drawingOverlap;
    const double down = window.height() - drawingOverlap;
    int page = 1;
    for (const BoardDrawing& board : layout->boards) {
        QCOMPARE(board.firstPage, page);
        // The last page reaches the drawing's far edge; one page fewer would not.
        QVERIFY((board.columns - 1) * across + window.width() >= board.extent.width());
        QVERIFY(board.columns == 1 || (board.columns - 2) * across + window.width() < board.extent.width());
        QVERIFY((board.rows - 1) * down + window.height() >= board.extent.height());
        QVERIFY(board.rows == 1 || (board.rows - 2) * down + window.height() < board.extent.height());
        // The board and its dimensions lie inside the drawing.
        QVERIFY(board.origin.x() + board.board.width() < board.extent.width());
        QVERIFY(board.origin.y() + board.board.height() < board.extent.height());
        page += board.rows * board.columns;
    }
    QCOMPARE(layout->pages, page - 1);
    QVERIFY(layout->boards.front().ruler);

    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(pdfPages(pdf(design, pageSize)), layout->pages);
}

void TestFullSizeDrawing::refusals_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QSizeF>("printable");
    QTest::addColumn<QString>("cause");

    Design endless = small();
    endless.length = QStringLiteral("5000");
    endless.viewScale = 1;
    Design splinters = designOf(QStringLiteral("20"), QStringLiteral("0.001"), QStringLiteral("0.01"),
                                QStringLiteral("0.01"), QStringList(2000, QStringLiteral("0.01")));
    QTest::newRow("page too small") << small() << QSizeF(4, 9)
                                    << QStringLiteral("The page is too small for the full-size drawing: its printable "
                                                      "area must be at least 4.5 by 3 inches.");
    QTest::newRow("no layers") << Design() << QSizeF(7.5, 10)
                               << QStringLiteral("The design has no board of any size, so there is no drawing.");
    QTest::newRow("too many pages") << endless << QSizeF(7.5, 10)
                                    << QStringLiteral("The full-size drawing would take more than 1000 pages: it is "
                                                      "made for boards that a few pages hold.");
    QTest::newRow("too many pieces") << splinters << QSizeF(7.5, 10)
                                     << QStringLiteral("The boards have more than 1000000 pieces, too many for a "
                                                       "full-size drawing.");
}

void TestFullSizeDrawing::refusals()
{
    QFETCH(Design, design);
    QFETCH(QSizeF, printable);
    QFETCH(QString, cause);

    const Evaluation evaluation = evaluated(design);
    const Result<DrawingLayout> layout = fullSizeLayout(evaluation, printable);
    QVERIFY(!layout);
    QCOMPARE(layout.failure().cause, cause);
    // The PDF is refused with the same words, and no file is left.
    const QString path = m_dir.filePath(QStringLiteral("refused.pdf"));
    QString error;
    if (printable.width() >= smallestDrawingPageWidth) {
        QVERIFY(!writeFullSizeDrawingPdf(evaluation, QPageSize(QPageSize::Letter), QString(), path, &error));
        QCOMPARE(error, cause);
        QVERIFY(!QFileInfo::exists(path));
    }
}

// At 254 dots to the inch a millimetre is ten pixels: the line under the
// first page's heading is 1000 pixels long, on a page of Letter's real size.
void TestFullSizeDrawing::rulerCheckIs100mm()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QImage page = pdfPage(pdf(small()), 1, 254);
    QVERIFY(!page.isNull());
    QCOMPARE(page.size(), QSize(2159, 2794));
    // The longest dark run across a row of the top 45 mm, where the
    // heading and the ruler check stand.
    int longest = 0;
    for (int y = 0; y < 450; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = dark(row[x]) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    QVERIFY2(std::abs(longest - 1000) <= 2, qPrintable(QString::number(longest)));
}

// The last half inch of a page is the first of the page to its right and of
// the page under it: the outlines and crosses in it stand at the same place
// of the drawing on both, so pages laid on each other line up.
void TestFullSizeDrawing::neighboursShowTheSameOverlap()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    // Light wood, so that only lines and crosses are dark.
    const Design maple = designOf(QStringList(12, QStringLiteral("Maple:1")));
    const QPageSize letter(QPageSize::Letter);
    const Result<DrawingLayout> layout = fullSizeLayout(evaluated(maple), drawingPdfPage(letter));
    QVERIFY(layout);
    const BoardDrawing& panel = layout->boards.front();
    QVERIFY(panel.columns >= 2 && panel.rows >= 2);
    constexpr double dpi = 100;
    const QString path = pdf(maple, letter);
    const QImage first = pdfPage(path, 1, int(dpi));
    const QImage right = pdfPage(path, 2, int(dpi));
    const QImage under = pdfPage(path, 1 + panel.columns, int(dpi));
    QVERIFY(!first.isNull() && !right.isNull() && !under.isNull());

    // The middle of the dark pixels of an area of the drawing, given in
    // inches, on a page that shows the drawing from `shown` on.
    const auto darkMiddle = [&](const QImage& page, const QRectF& area, QPointF shown) {
        const QRectF pixels((area.topLeft() - shown + QPointF(marginInches, marginInches)) * dpi, area.size() * dpi);
        double x = 0;
        double y = 0;
        double weight = 0;
        for (int row = int(std::ceil(pixels.top())); row < int(pixels.bottom()); ++row) {
            for (int column = int(std::ceil(pixels.left())); column < int(pixels.right()); ++column) {
                const double darkness = std::max(0, 160 - qGray(page.pixel(column, row)));
                x += darkness * (column + 0.5);
                y += darkness * (row + 0.5);
                weight += darkness;
            }
        }
        return weight > 0 ? QPointF(x, y) / weight / dpi - QPointF(marginInches, marginInches) + shown : QPointF();
    };
    const QSizeF window = layout->window;
    const QPointF step(window.width() - drawingOverlap, window.height() - drawingOverlap);
    // The overlaps less a little at their edges, where a page's clip falls.
    const QRectF beside(step.x() + 0.05, 0.05, drawingOverlap - 0.1, window.height() - 0.1);
    const QRectF below(0.05, step.y() + 0.05, window.width() - 0.1, drawingOverlap - 0.1);
    const QPointF onFirst = darkMiddle(first, beside, QPointF(0, 0));
    const QPointF onRight = darkMiddle(right, beside, QPointF(step.x(), 0));
    const QPointF aboveOnFirst = darkMiddle(first, below, QPointF(0, 0));
    const QPointF onUnder = darkMiddle(under, below, QPointF(0, step.y()));
    QVERIFY(!onFirst.isNull() && !aboveOnFirst.isNull());
    // Within a hundredth of an inch.
    QVERIFY2(
        (onFirst - onRight).manhattanLength() < 0.01,
        qPrintable(
            QStringLiteral("%1, %2 and %3, %4").arg(onFirst.x()).arg(onFirst.y()).arg(onRight.x()).arg(onRight.y())));
    QVERIFY2((aboveOnFirst - onUnder).manhattanLength() < 0.01, qPrintable(QStringLiteral("%1, %2 and %3, %4")
                                                                               .arg(aboveOnFirst.x())
                                                                               .arg(aboveOnFirst.y())
                                                                               .arg(onUnder.x())
                                                                               .arg(onUnder.y())));
}

void TestFullSizeDrawing::boardsFollowTheColourModel_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<int>("board"); // of the layout

    Design flipped = designOf({QStringLiteral("Maple:1"), QStringLiteral("Walnut:0.75"), QStringLiteral("Cherry:1.5"),
                               QStringLiteral("Bubinga:1")});
    flipped.flipEveryOtherStrip = 1;
    Design turned = flipped;
    turned.flipEveryOtherStrip = 0;
    turned.turnedStrips = {1, 4};
    turned.slide = {SlideKind::Brick, QStringLiteral("0.5")};
    Design second = flipped;
    second.second = SecondGlueUp {QStringLiteral("1.5"), 1, {SlideKind::Brick, QStringLiteral("0.75")}};
    QTest::newRow("panel") << flipped << 0;
    QTest::newRow("flipped strips") << flipped << 1;
    QTest::newRow("turned and slid strips") << turned << 1;
    QTest::newRow("final board, turned and slid") << second << 2;
}

// Inside each piece on a board's first page the colour is the species'
// that the model puts there.
void TestFullSizeDrawing::boardsFollowTheColourModel()
{
    QFETCH(Design, design);
    QFETCH(int, board);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");

    const Evaluation evaluation = evaluated(design);
    const QPageSize letter(QPageSize::Letter);
    const Result<DrawingLayout> layout = fullSizeLayout(evaluation, drawingPdfPage(letter));
    QVERIFY(layout);
    const BoardDrawing& drawing = layout->boards.at(size_t(board));
    constexpr int dpi = 50;
    const QImage page = pdfPage(pdf(design, letter), drawing.firstPage, dpi);
    QVERIFY(!page.isNull());

    // A point a fifth into a piece and a third down: clear of its outline
    // and of the number in its middle.
    struct Box
    {
        QRectF area;
        int layer;
    };
    std::vector<Box> boxes;
    const EndGrainBoard& grain = evaluation.endGrain;
    if (drawing.view == BoardView::EdgeGrain) {
        for (size_t i = 0; i + 1 < grain.bounds.size(); ++i)
            boxes.push_back({QRectF(0, grain.bounds[i], 1, grain.bounds[i + 1] - grain.bounds[i]), int(i)});
    } else if (drawing.view == BoardView::EndGrain) {
        for (qint64 k = 1; k <= qint64(grain.strips); ++k) {
            for (const StripPiece& piece : endGrainStripPieces(grain, k))
                boxes.push_back(
                    {QRectF(double(k - 1) * grain.thickness, piece.y0, grain.thickness, piece.y1 - piece.y0),
                     piece.layer});
        }
    } else {
        for (qint64 j = 1; j <= qint64(evaluation.second->strips); ++j) {
            for (const FinalBox& box : finalStripBoxes(*evaluation.second, grain, j))
                boxes.push_back({QRectF(QPointF(box.x0, box.y0), QPointF(box.x1, box.y1)), box.layer});
        }
    }
    const QRectF shown(-drawing.origin, layout->window - QSizeF(0.2, 0.2));
    QSet<int> checked;
    for (const Box& box : boxes) {
        if (box.area.width() < 0.3 || box.area.height() < 0.3)
            continue;
        const QPointF spot = box.area.topLeft() + QPointF(box.area.width() / 5, box.area.height() / 3);
        if (!shown.contains(spot))
            continue;
        const QPoint pixel(int((marginInches + drawing.origin.x() + spot.x()) * dpi),
                           int((marginInches + drawing.origin.y() + spot.y()) * dpi));
        const QColor wanted(BoardCanvas::toRgb(evaluation.layers[size_t(box.layer)].colour));
        const QColor seen(page.pixel(pixel));
        QVERIFY2(std::abs(seen.red() - wanted.red()) <= 3 && std::abs(seen.green() - wanted.green()) <= 3
                     && std::abs(seen.blue() - wanted.blue()) <= 3,
                 qPrintable(QStringLiteral("layer %1 at %2, %3 in: %4, not %5")
                                .arg(box.layer + 1)
                                .arg(spot.x())
                                .arg(spot.y())
                                .arg(seen.name(), wanted.name())));
        checked.insert(box.layer);
    }
    // Every layer shows on the page.
    QCOMPARE(checked.size(), qsizetype(evaluation.layers.size()));
}

// A reader finds each layer's number on the panel and in the strips, the
// overall figures of both boards, and the label of every page.
void TestFullSizeDrawing::numbersAndLabels()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString path = pdf(large());
    const int pages = pdfPages(path);
    const QString text = pdfText(path);
    QVERIFY(text.contains(rulerCheckText));
    for (const char* figure : {"20 in", "12 in", "21 in"})
        QVERIFY2(text.contains(QLatin1String(figure)), figure);
    for (int layer = 1; layer <= 12; ++layer) {
        // On the panel and on each of its strips.
        const QString number = QStringLiteral(" %1 ").arg(layer);
        QVERIFY2(text.count(number) >= 15, qPrintable(number));
    }
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2 - ").arg(page).arg(pages)),
                 qPrintable(QString::number(page)));
    QVERIFY(text.contains(
        QStringLiteral("Page 1 of %1 - Edge-Grain Cutting Board - row 1 of 2, column 1 of 3").arg(pages)));
}

QTEST_MAIN(TestFullSizeDrawing)
// Drawn to the inch design's size, with the design's own figures.
void TestFullSizeDrawing::millimetreDesignAtFullSize()
{
    Design metric = small();
    metric.unit = LengthUnit::Millimetres;
    metric.length = QStringLiteral("76.2");
    metric.thickness = QStringLiteral("38.1");
    metric.kerf = QStringLiteral("3.175");
    metric.ripThickness = QStringLiteral("31.75");
    for (Layer& layer : metric.layers)
        layer.width = QStringLiteral("25.4");
    const QSizeF page(8, 10.5);
    const Result<DrawingLayout> inches = fullSizeLayout(evaluated(small()), page);
    const Result<DrawingLayout> millimetres = fullSizeLayout(evaluated(metric), page);
    QVERIFY(inches && millimetres);
    QCOMPARE(millimetres->boards.size(), inches->boards.size());
    QCOMPARE(millimetres->pages, inches->pages);
    for (std::size_t k = 0; k < inches->boards.size(); ++k) {
        QCOMPARE(millimetres->boards[k].board, inches->boards[k].board);
        QCOMPARE(millimetres->boards[k].extent.height(), inches->boards[k].extent.height());
    }
    QCOMPARE(inches->boards[0].lengthText, QStringLiteral("3 in"));
    QCOMPARE(millimetres->boards[0].lengthText, QStringLiteral("76.2 mm"));
    QCOMPARE(millimetres->boards[0].widthText, QStringLiteral("50.8 mm"));
}

#include "test_fullsizedrawing.moc"
