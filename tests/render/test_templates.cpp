// The starting designs installed with the program, and the small pictures
// the gallery shows of them.

#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

#include "boardfixture.h"
#include "files/designfile.h"
#include "files/designtemplates.h"
#include "model/evaluation.h"
#include "render/boardthumbnail.h"
#include "render/regenerate.h"

namespace {

// An unreadable file gives a warning with the reader's message and then a design without layers.
// The caller has to check for layers, since nothing here fails the test.
Design fromFile(const QString& path)
{
    DesignFileReader reader;
    const DesignFileReader::Outcome outcome = reader.readFile(path);
    if (outcome != DesignFileReader::Outcome::Parsed)
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return outcome == DesignFileReader::Outcome::Parsed ? reader.design() : Design();
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    // Whatever format the picture came in, RGB32 has one 32-bit value per pixel, so a scan line
    // can be read as an array of QRgb.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        // The alpha byte is forced to opaque on insertion, so that two pixels of the same red,
        // green and blue count as one colour.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(line[x] | 0xff000000u);
    }
    return colours;
}

QSet<QRgb> speciesColours(const Design& design)
{
    QSet<QRgb> colours;
    for (const Layer& layer : design.layers)
        colours.insert(speciesRgb(layer.woodType));
    return colours;
}

// Whether the colour is one of them or that colour shaded towards black,
// as the smoothed outlines leave it.
bool blendOfAny(QRgb colour, const QSet<QRgb>& colours)
{
    for (const QRgb base : colours) {
        // The brightest channels give the share of the base that is left, and the other channels
        // must agree with it. For the base (200, 100, 50), the colour (100, 50, 25) has the share
        // 0.5 and matches in all three; (100, 80, 25) has the same share but needs a green near
        // 50, so it does not. A black base would divide by zero; its share is set to 0 and it
        // matches only channels up to 3.
        const double share = qMax(qRed(base), qMax(qGreen(base), qBlue(base))) > 0
                                 ? double(qMax(qRed(colour), qMax(qGreen(colour), qBlue(colour))))
                                       / qMax(qRed(base), qMax(qGreen(base), qBlue(base)))
                                 : 0;
        if (std::abs(qRed(colour) - share * qRed(base)) <= 3 && std::abs(qGreen(colour) - share * qGreen(base)) <= 3
            && std::abs(qBlue(colour) - share * qBlue(base)) <= 3)
            return true;
    }
    return false;
}

// The picture fills the bound along one side and keeps the board's
// proportions to a pixel.
void checkFits(const QImage& picture, QSize board, QSize bound, double ratio)
{
    QCOMPARE(picture.devicePixelRatio(), ratio);
    // The bound is in device-independent units, so the picture's pixels are divided by its ratio
    // before the two are compared.
    const QSizeF shown = picture.deviceIndependentSize();
    QVERIFY(shown.width() <= bound.width() + 0.5 && shown.height() <= bound.height() + 0.5);
    QVERIFY(std::abs(shown.width() - bound.width()) <= 0.5 || std::abs(shown.height() - bound.height()) <= 0.5);
    // The tighter side decides the scale. A board of 600 x 300 in a bound of 180 x 120 gives
    // min(0.3, 0.4) = 0.3, so 180 x 90, and at ratio 2 a picture of 360 x 180 pixels. The board's
    // sides must not be zero.
    const double factor = std::min(double(bound.width()) / board.width(), double(bound.height()) / board.height());
    QVERIFY2(std::abs(picture.width() - board.width() * factor * ratio) <= 1
                 && std::abs(picture.height() - board.height() * factor * ratio) <= 1,
             qPrintable(QStringLiteral("%1 x %2 from %3 x %4")
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(board.width())
                            .arg(board.height())));
}

} // namespace

class TestTemplates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first data function, so standard locations already lead to the test
    // directories when the templates are looked up.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyTemplateDraws_data();
    void everyTemplateDraws();
    void thumbnailFits_data();
    void thumbnailFits();
    void emptyBoundDrawsNothing();
};

void TestTemplates::everyTemplateDraws_data()
{
    QTest::addColumn<QString>("path");
    const QList<DesignTemplate> templates = designTemplates(templateFolder());
    // A folder that is missing or only partly filled fails here instead of passing with fewer
    // rows.
    QVERIFY(templates.size() >= 12);
    for (const DesignTemplate& one : templates)
        QTest::newRow(qPrintable(one.name)) << one.path;
}

void TestTemplates::everyTemplateDraws()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const Design design = fromFile(path);
    QVERIFY(!design.layers.isEmpty());

    // Written by this program: saved again, byte for byte the same.
    DesignFileWriter writer;
    // A failed encoding becomes an empty array, which cannot equal the bytes of a file that held
    // layers.
    QCOMPARE(writer.encode(design).value_or(QByteArray()), bytes);

    // Makeable: the shop's kerf, and the figures of a real board.
    QCOMPARE(design.kerf, QStringLiteral("0.125"));
    const Result<Evaluation> evaluation = evaluate(design);
    // The message may be built even when the check passes, so the failure is asked for only when
    // there is one.
    QVERIFY2(evaluation.ok(), qPrintable(evaluation.ok() ? QString() : evaluation.failure().cause));
    QVERIFY(evaluation->figures.strips >= 2);
    const Result<Regeneration> run = regenerate(design);
    QVERIFY(run.ok());
    QVERIFY(!run->endGrain.isNull());

    // The gallery's picture: the final board of a second glue-up, the
    // end-grain board otherwise, in the design's species and their outlines.
    const BoardView view = design.second ? BoardView::Final : BoardView::EndGrain;
    QCOMPARE(thumbnailView(*evaluation), view);
    const QSize bound(180, 120);
    const QImage picture = boardThumbnail(*evaluation, bound);
    QVERIFY(!picture.isNull());
    checkFits(picture, boardPictureSize(*evaluation, view), bound, 1);
    const QSet<QRgb> species = speciesColours(design);
    QSet<QRgb> allowed = species;
    // Black admits the outlines and their darkest blends, the face colour what is not wood.
    allowed << blackRgb << faceRgb;
    const QSet<QRgb> shown = coloursOf(picture);
    for (const QRgb colour : shown)
        QVERIFY2(blendOfAny(colour, allowed), qPrintable(QString::number(colour, 16)));
    // The loop above rules out foreign colours; this asks the reverse, that every species shows
    // somewhere in its exact, unblended colour.
    QVERIFY(shown.contains(species));
}

void TestTemplates::thumbnailFits_data()
{
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("second");
    QTest::newRow("wide bound") << QSize(180, 60) << 1.0 << false;
    QTest::newRow("tall bound") << QSize(40, 200) << 1.0 << false;
    // Filling the bound is required here too, so a board smaller than it has to be enlarged.
    QTest::newRow("larger than the board") << QSize(2000, 2000) << 1.0 << false;
    QTest::newRow("device pixels") << QSize(180, 120) << 2.0 << false;
    QTest::newRow("final board") << QSize(180, 120) << 1.5 << true;
}

void TestTemplates::thumbnailFits()
{
    QFETCH(QSize, bound);
    QFETCH(double, ratio);
    QFETCH(bool, second);
    Design design = layeredDesign({"Maple", "Walnut", "Cherry", "Maple"}, QStringLiteral("1.5"));
    // The second glue-up is what makes the thumbnail show the final board, so the expected size
    // below must come from that view.
    if (second)
        design.second = SecondGlueUp {QStringLiteral("1.5"), 1, {SlideKind::Brick, QStringLiteral("0.75")}};
    const Result<Evaluation> evaluation = evaluate(design);
    QVERIFY(evaluation.ok());
    const BoardView view = second ? BoardView::Final : BoardView::EndGrain;
    const QImage picture = boardThumbnail(*evaluation, bound, ratio);
    QVERIFY(!picture.isNull());
    checkFits(picture, boardPictureSize(*evaluation, view), bound, ratio);
}

void TestTemplates::emptyBoundDrawsNothing()
{
    const Result<Evaluation> board = evaluate(layeredDesign({"Maple"}));
    QVERIFY(board.ok());
    // A default QSize is invalid, with both sides -1. The board itself evaluated well, so a null
    // picture can only come from the bound.
    QVERIFY(boardThumbnail(*board, QSize()).isNull());
}

// There is no GUI application here, so the thumbnails must be drawn on QImage alone, without a
// window system.
QTEST_GUILESS_MAIN(TestTemplates)
#include "test_templates.moc"
