// One board's cutting diagram: drawn to scale, strips where the plan puts
// them, offcuts shaded, each strip labelled with its layer.
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "render/cuttingdiagram.h"
#include "model/lumberreport.h"
#include "support/pdftext.h"

namespace {

// Maple 8/4 rough 6 x 30 in: two pieces 14 long, the first ripped into
// layers 11 (1.5 wide) and 12 (2 wide), the second into layer 13 (1.5).
CuttingPlan smallPlan()
{
    // The figures are set by hand and have to agree with one another. Across the width, 0.25 edge
    // + 1.5 strip + 0.125 kerf + 0.25 rip allowance puts layer 12 at 2.125. Along the length, 14 +
    // 0.125 kerf starts the second piece at 14.125, and 1.875 of the 30 inches is left at the end.
    CuttingPlan plan;
    plan.geometry.stockThickness = 1.25;
    plan.geometry.stockLength = 14;
    plan.geometry.kerf = 0.125;
    plan.geometry.edgeAllowance = 0.25;
    plan.geometry.ripAllowance = 0.25;
    plan.strips = {
        {11, QStringLiteral("Maple"), 1.5}, {12, QStringLiteral("Maple"), 2}, {13, QStringLiteral("Maple"), 1.5}};
    PlannedBoard board;
    board.lumber = LumberRow {QStringLiteral("Maple"), ThicknessClass::Q8, Surfacing::Rough, 6, 30, 1, 5.0, false};
    board.boardFeet = 2.5;
    board.cost = 12.5;
    board.usableWidth = 5.75;
    // The outer list runs along the board's length, the inner lists across its width. The numbers
    // are layers, which have to be among plan.strips.
    board.pieces = {{11, 12}, {13}};
    plan.boards = {board};
    return plan;
}

constexpr double scale = 10; // pixels to the inch

QImage drawn(const CuttingPlan& plan)
{
    const QSizeF size = cuttingDiagramSize(plan.boards.front(), scale);
    QImage image(size.toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintCuttingDiagram(painter, plan, 0, scale);
    return image;
}

bool isOffcut(QRgb pixel)
{
    // Shading has two tones, and a sampled pixel may fall on either. The match is exact, so a
    // blended tone would fail.
    return pixel == cuttingDiagramOffcutColour.rgb() || pixel == cuttingDiagramOffcutColour.darker(130).rgb();
}

// The dark pixels of an area: a label's, since strips and offcuts are light.
int labelPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside it, hence <=: QRect(40, 4, 60, 12)
    // covers x 40..99 and y 4..15.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// Slots ending in _data run before their namesakes and supply the rows that QFETCH reads by column
// name.
class TestCuttingDiagram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toScale();
    void area_data();
    void area();
    void stripsLabelled();
    void labelsAreText();
    void notes_data();
    void notes();
};

void TestCuttingDiagram::toScale()
{
    const CuttingPlan plan = smallPlan();
    QCOMPARE(cuttingDiagramSize(plan.boards.front(), scale), QSizeF(300, 60));
    // An index beyond the plan draws nothing.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The plan has one board, so 1 is the first index out of range. With board 0 the pixel read
    // below would lie in layer 11's strip.
    paintCuttingDiagram(painter, plan, 1, scale);
    painter.end();
    QCOMPARE(image.pixel(5, 5), QColor(Qt::white).rgb());
}

void TestCuttingDiagram::area_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("strip");

    // Inches x 10: layer 11 spans 0..14 x 0.25..1.75, layer 12 0..14 x
    // 2.125..4.125, layer 13 14.125..28.125 x 0.25..1.75.
    QTest::newRow("layer 11") << QPoint(3, 10) << true;
    // An x of 3 is inside the strip's left edge yet far from the label in its middle, whose dark
    // pixels would spoil the exact colour match.
    QTest::newRow("layer 12") << QPoint(3, 30) << true;
    QTest::newRow("layer 13") << QPoint(144, 10) << true;
    QTest::newRow("edge allowance") << QPoint(70, 1) << false;
    // Layer 11 ends at y 17.5 and layer 12 starts at 21.25, so 19 is between them.
    QTest::newRow("rip allowance and kerf") << QPoint(70, 19) << false;
    QTest::newRow("width left under layer 12") << QPoint(70, 50) << false;
    // The second piece has one strip, so y 30, which is layer 12 in the first piece, is offcut
    // here.
    QTest::newRow("width left under layer 13") << QPoint(200, 30) << false;
    // The second piece ends at x 281.25 and the board at 300.
    QTest::newRow("the board's end") << QPoint(295, 10) << false;
}

void TestCuttingDiagram::area()
{
    QFETCH(QPoint, at);
    QFETCH(bool, strip);
    const QRgb pixel = drawn(smallPlan()).pixel(at);
    if (strip)
        QCOMPARE(pixel, cuttingDiagramStripColour.rgb());
    else
        QVERIFY2(isOffcut(pixel), qPrintable(QColor(pixel).name()));
}

void TestCuttingDiagram::stripsLabelled()
{
    const QImage image = drawn(smallPlan());
    // The middle of each strip holds its label; the offcut below holds none.
    QVERIFY(labelPixels(image, QRect(40, 4, 60, 12)) > 5);
    QVERIFY(labelPixels(image, QRect(40, 24, 60, 14)) > 5);
    // Layer 13 runs from x 141.25 to 281.25, so its middle is near 211, inside this area.
    QVERIFY(labelPixels(image, QRect(180, 4, 60, 12)) > 5);
    QCOMPARE(labelPixels(image, QRect(180, 24, 60, 30)), 0);
}

void TestCuttingDiagram::labelsAreText()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("diagram.pdf"));
    {
        // The inner scope destroys the painter and then the writer, which completes the PDF before
        // it is read back.
        QPdfWriter writer(path);
        writer.setResolution(72);
        QPainter painter(&writer);
        // At 72 dots to the inch, a scale of 18 draws the 30 inch board 540 dots long, 7.5 inches
        // on the page.
        paintCuttingDiagram(painter, smallPlan(), 0, 18);
    }
    const QString text = pdfText(path);
    // The word boundaries keep a longer number, such as 112, from passing as layer 11 or 12.
    for (const QString& layer : {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")})
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(layer))), qPrintable(text));
}

void TestCuttingDiagram::notes_data()
{
    QTest::addColumn<double>("labourHours");
    QTest::addColumn<double>("hourlyRate");
    QTest::addColumn<double>("margin");
    QTest::addColumn<bool>("unplaced");
    QTest::addColumn<bool>("priced");

    QTest::newRow("no price settings") << 0.0 << 0.0 << 0.0 << false << false;
    QTest::newRow("labour") << 1.5 << 30.0 << 0.0 << false << true;
    QTest::newRow("margin alone") << 0.0 << 0.0 << 20.0 << false << true;
    QTest::newRow("a strip without a board") << 0.0 << 0.0 << 0.0 << true << false;
}

void TestCuttingDiagram::notes()
{
    QFETCH(double, labourHours);
    QFETCH(double, hourlyRate);
    QFETCH(double, margin);
    QFETCH(bool, unplaced);
    QFETCH(bool, priced);
    CuttingPlan plan = smallPlan();
    // smallPlan() leaves the totals and the optimal flag alone, so they are set here for the notes
    // to report.
    plan.totalBoardFeet = 2.5;
    plan.totalCost = 12.5;
    plan.optimal = true;
    if (unplaced)
        plan.unplaced = {{14, UnplacedCause::TooWide}};
    ShopSettings settings;
    settings.labourHours = labourHours;
    settings.hourlyRate = hourlyRate;
    settings.margin = margin;
    const QStringList lines = cuttingPlanNotes(plan, settings);
    // value() gives an empty string for a missing line, so a short list fails the comparison
    // instead of reading out of range. For the offcuts, 5 x 14 = 70 of 180 square inches are
    // strips, and 110 / 180 is 61.1 %.
    QCOMPARE(lines.value(0), QStringLiteral("Boards: 1 (0 on hand, 1 to buy); 2.50 board feet to buy; cost 12.50"));
    // Strips of 1.5, 2 and 1.5 x 14 of a board 6 x 30.
    QCOMPARE(lines.value(1), QStringLiteral("Offcuts: 61 % of the boards' area"));
    // Compared with the flag, so the line has to be absent when no strip is unplaced.
    QCOMPARE(lines.contains(QStringLiteral("Layer 14 has no board: ") + unplacedCauseText(UnplacedCause::TooWide)),
             unplaced);
    QVERIFY(lines.contains(QStringLiteral("Plan: proven optimal")));
    // The price line comes last when there is one. constLast() needs a non-empty list, which the
    // comparisons above have already established.
    QCOMPARE(lines.constLast().startsWith(QStringLiteral("Per board: materials 12.50")), priced);
}

QTEST_MAIN(TestCuttingDiagram)
#include "test_cuttingdiagram.moc"
