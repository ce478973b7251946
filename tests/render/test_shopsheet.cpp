// The shop sheet as a PDF, read back the way a user reads it: its text
// through pdftotext, its pages, its pictures as vector shapes in the
// species' colours.
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <utility>

#include "../support/pdftext.h"
#include "model/catalogue.h"
#include "model/cutlist.h"
#include "model/lumberreport.h"
#include "render/regenerate.h"
#include "render/shopsheet.h"

namespace {

ShopSheet twoSpecies()
{
    ShopSheet sheet;
    sheet.title = QStringLiteral("two.lmt");
    sheet.date = QDate(2026, 3, 4);
    sheet.design.layers = {{QStringLiteral("Maple"), QStringLiteral("1")},
                           {QStringLiteral("Walnut"), QStringLiteral("2")},
                           {QStringLiteral("Maple"), QStringLiteral("1.5")}};
    sheet.settings.prices[std::size_t(speciesIndex(QStringLiteral("Maple")))] = 6.5;
    return sheet;
}

// Whether the rendered page shows the colour somewhere, within one step of
// rounding per channel.
bool showsColour(const QImage& page, const QColor& colour)
{
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) <= 1 && qAbs(pixel.green() - colour.green()) <= 1
                && qAbs(pixel.blue() - colour.blue()) <= 1)
                return true;
        }
    }
    return false;
}

QImage renderFirstPage(const QString& pdf, const QString& prefix)
{
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

// Marks the texts of the given contexts only, so that the rest of the sheet
// reads as always.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(QStringList contexts) : m_contexts(std::move(contexts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (!m_contexts.contains(QLatin1String(context)))
            return QString();
        return QStringLiteral("[[%1]]").arg(QString::fromUtf8(source));
    }

private:
    QStringList m_contexts;
};

} // namespace

class TestShopSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sheetShowsTheDesign();
    void titleAndPlanLines_data();
    void titleAndPlanLines();
    void longLayerTableRunsOntoPages_data();
    void longLayerTableRunsOntoPages();
    void repeatedLayersReadAsRuns_data();
    void repeatedLayersReadAsRuns();
    void finalBoardOnTheSheet();
    void manyLayersKeepTheirColours();
    void failures_data();
    void failures();
    void stockAllowances();
    void millimetreSheet();
    void paintingThatCannotStart();
    void cuttingDiagramsPage();
    void metricDesignSheet();
    void checksAndTitleInTheLanguageLoaded();

private:
    QString write(const ShopSheet& sheet, const QString& name);

    QTemporaryDir m_dir;
};

void TestShopSheet::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

QString TestShopSheet::write(const ShopSheet& sheet, const QString& name)
{
    const QString path = m_dir.filePath(name);
    QString error;
    if (!writeShopSheetPdf(sheet, path, &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    return path;
}

void TestShopSheet::sheetShowsTheDesign()
{
    const ShopSheet sheet = twoSpecies();
    const QString path = write(sheet, QStringLiteral("two.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(pdfPages(path), 1);
    const QString text = pdfText(path);
    const auto shows = [&text](const QString& piece) {
        if (!text.contains(piece))
            qWarning("not on the sheet: \"%s\"", qPrintable(piece));
        return text.contains(piece);
    };

    QVERIFY(shows(QStringLiteral("two.lmt")));
    QVERIFY(shows(QStringLiteral("2026-03-04")));
    QVERIFY(shows(QStringLiteral("Edge-Grain Cutting Board")));
    QVERIFY(shows(QStringLiteral("End-Grain Cutting Board")));
    // Every figure of the result texts, as the window writes them.
    const auto run = regenerate(sheet.design);
    QVERIFY(run);
    for (const QString& figure : run->evaluation.texts)
        QVERIFY(shows(figure));
    // The layer table in layer order.
    QVERIFY(shows(QStringLiteral("1 Maple 1 2 Walnut 2 3 Maple 1.5")));
    // The buy list, its totals and the steps, as the model gives them.
    const auto list = cutList(sheet.design, sheet.settings);
    QVERIFY(list);
    QCOMPARE(list->rows.size(), 2);
    for (const CutListRow& row : list->rows)
        QVERIFY(shows(buyListCells(row).join(QLatin1Char(' ')).simplified()));
    QVERIFY(shows(buyListTotals(*list).join(QLatin1Char(' ')).simplified()));
    QVERIFY(!list->steps.isEmpty());
    for (qsizetype k = 0; k < list->steps.size(); ++k)
        QVERIFY(shows(QStringLiteral("%1. %2").arg(k + 1).arg(list->steps.at(k))));

    // Both pictures are drawn as shapes, not pasted in as images, and show
    // the species' own colours.
    QCOMPARE(pdfImageCount(path), 0);
    const QImage page = renderFirstPage(path, m_dir.filePath(QStringLiteral("two-page")));
    QVERIFY(!page.isNull());
    for (const char* name : {"Maple", "Walnut"}) {
        const Species& species = speciesCatalogue()[std::size_t(speciesIndex(QLatin1String(name)))];
        QVERIFY2(showsColour(page, QColor(species.red, species.green, species.blue)), name);
    }
}

void TestShopSheet::titleAndPlanLines_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("planlines");
    QTest::addColumn<QString>("heading");

    QTest::newRow("untitled, no plan") << QString() << QStringList() << QStringLiteral("Untitled");
    QTest::newRow("plan lines at the end")
        << QStringLiteral("stripes.lmt")
        << QStringList {QStringLiteral("Plane the panel in two passes."), QStringLiteral("Glue in the morning.")}
        << QStringLiteral("stripes.lmt");
}

void TestShopSheet::titleAndPlanLines()
{
    QFETCH(QString, title);
    QFETCH(QStringList, planlines);
    QFETCH(QString, heading);

    ShopSheet sheet = twoSpecies();
    sheet.title = title;
    sheet.planLines = planlines;
    const QString path = write(sheet, QStringLiteral("plan.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    QVERIFY2(text.startsWith(heading), qPrintable(text.left(80)));
    QCOMPARE(text.contains(QStringLiteral("Plan ")), !planlines.isEmpty());
    // The extra lines close the sheet, in their order, before the last
    // page's footer.
    const QString body = text.left(text.lastIndexOf(QStringLiteral(" Page ")));
    if (!planlines.isEmpty())
        QVERIFY2(body.endsWith(planlines.join(QLatin1Char(' '))), qPrintable(body.right(120)));
}

void TestShopSheet::longLayerTableRunsOntoPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("species"); // taken in turn
    QTest::addColumn<int>("viewscale");

    // Every width differs, so that no layers repeat and the table lists each.
    QTest::newRow("200 layers, two species") << 200 << QStringList {"Cherry", "Jatoba"} << 300;
    // Its buy list row holds 3000 widths: taller than a page.
    QTest::newRow("3000 layers, one species") << 3000 << QStringList {"Maple"} << 10;
}

void TestShopSheet::longLayerTableRunsOntoPages()
{
    QFETCH(int, count);
    QFETCH(QStringList, species);
    QFETCH(int, viewscale);

    ShopSheet sheet;
    sheet.design.viewScale = viewscale;
    // 0.501, 0.502 and on, passing over 0.510 and the like: three decimals
    // each, which the steps write as they are.
    const auto widthOf = [](int k) {
        const int thousandths = 500 + k + (k - 1) / 9;
        return QStringLiteral("%1.%2").arg(thousandths / 1000).arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    };
    QSet<QString> widths;
    for (int k = 1; k <= count; ++k) {
        sheet.design.layers.append({species.at((k - 1) % species.size()), widthOf(k)});
        widths.insert(widthOf(k));
    }
    const QString path = write(sheet, QStringLiteral("long.pdf"));
    QVERIFY(!path.isEmpty());
    QVERIFY2(pdfPages(path) >= 3, qPrintable(QString::number(pdfPages(path))));
    const QString text = pdfText(path);
    // Nothing is lost or doubled at a page break: every layer row is there
    // in order, and each width shows three times: in its row, in the buy
    // list and in the step that rips it.
    qsizetype from = 0;
    for (int k = 1; k <= count; ++k) {
        const QString row = QStringLiteral(" %1 %2 %3 ").arg(k).arg(species.at((k - 1) % species.size()), widthOf(k));
        const qsizetype at = text.indexOf(row, from);
        QVERIFY2(at >= 0, qPrintable(row));
        from = at + row.size() - 1;
    }
    QHash<QString, int> shown;
    const QRegularExpression width(QStringLiteral("(?<![\\d.])\\d\\.\\d{3}(?![\\d.])"));
    for (const QRegularExpressionMatch& match : width.globalMatch(text)) {
        if (widths.contains(match.captured()))
            ++shown[match.captured()];
    }
    QCOMPARE(shown.size(), count);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QVERIFY2(it.value() == 3, qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(it.value())));
    QVERIFY(text.indexOf(QStringLiteral("Buy List"), from) > 0);
    QVERIFY(text.indexOf(QStringLiteral("Steps"), from) > 0);
    // Every page is numbered, in order, against the whole count.
    const int pages = pdfPages(path);
    qsizetype at = 0;
    for (int k = 1; k <= pages; ++k) {
        at = text.indexOf(QStringLiteral("Page %1 of %2").arg(k).arg(pages), at);
        QVERIFY2(at >= 0, qPrintable(QString::number(k)));
    }
    QCOMPARE(text.count(QStringLiteral(" of %1").arg(pages)), pages);
}

void TestShopSheet::repeatedLayersReadAsRuns_data()
{
    QTest::addColumn<QList<Layer>>("layers");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("mostpages"); // on A4 or Letter alike

    QList<Layer> alternating;
    for (int k = 0; k < layerMaximum; ++k)
        alternating.append({k % 2 == 0 ? QStringLiteral("Maple") : QStringLiteral("Walnut"), QStringLiteral("0.02")});
    // The table and the buy list take a few lines; the steps of its 51
    // planer panels fill the rest.
    QTest::newRow("32767 layers") << alternating
                                  << QStringLiteral("Width (in) Layers 1 to 32767: Maple and Walnut alternating, "
                                                    "0.02 wide Buy List")
                                  << 4;
    QList<Layer> typed {{QStringLiteral("Cherry"), QStringLiteral("2")}};
    typed += QList<Layer>(40, {QStringLiteral("Maple"), QStringLiteral("1")});
    typed += {{QStringLiteral("Cherry"), QStringLiteral("2")}, {QStringLiteral("Walnut"), QStringLiteral("0.5")}};
    QTest::newRow("rows around a run")
        << typed << QStringLiteral("Width (in) 1 Cherry 2 Layers 2 to 41: Maple, 1 wide 42 Cherry 2 43 Walnut 0.5 Buy")
        << 2;
}

void TestShopSheet::repeatedLayersReadAsRuns()
{
    QFETCH(QList<Layer>, layers);
    QFETCH(QString, table);
    QFETCH(int, mostpages);

    ShopSheet sheet;
    sheet.design.layers = layers;
    const QString path = write(sheet, QStringLiteral("runs.pdf"));
    QVERIFY(!path.isEmpty());
    const int pages = pdfPages(path);
    QVERIFY2(pages >= 1 && pages <= mostpages, qPrintable(QString::number(pages)));
    const QString text = pdfText(path);
    QVERIFY2(text.contains(table), qPrintable(text.mid(text.indexOf(QStringLiteral("Layers")), 200)));
}

// 2000 layers are under a device pixel each on paper: outlined one by one
// they would paint both boards solid black.
// A second glue-up puts the final board's picture and figures after the
// end-grain board's; a design without one has none.
void TestShopSheet::finalBoardOnTheSheet()
{
    ShopSheet sheet = twoSpecies();
    QVERIFY(!pdfText(write(sheet, QStringLiteral("plain.pdf"))).contains(QStringLiteral("Final Board")));
    sheet.design.second = SecondGlueUp {QStringLiteral("1"), 1, {SlideKind::Brick, QStringLiteral("0.75")}};
    const QString path = write(sheet, QStringLiteral("final.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    const qsizetype end = text.indexOf(QStringLiteral("End-Grain Cutting Board"));
    const qsizetype final = text.indexOf(QStringLiteral("Final Board"));
    QVERIFY(end >= 0 && final > end);
    const auto run = evaluate(sheet.design);
    QVERIFY(run && run->second);
    for (const QString& figure : run->secondGlueUpTexts)
        QVERIFY2(text.indexOf(figure, final) > final, qPrintable(figure));
    QCOMPARE(pdfImageCount(path), 0);
}

void TestShopSheet::manyLayersKeepTheirColours()
{
    ShopSheet sheet;
    sheet.design.viewScale = 10;
    sheet.design.blackBorders = 1;
    for (int k = 0; k < 2000; ++k)
        sheet.design.layers.append(
            {k < 1000 ? QStringLiteral("Maple") : QStringLiteral("Walnut"), QStringLiteral("0.7")});
    const QString path = write(sheet, QStringLiteral("many.pdf"));
    QVERIFY(!path.isEmpty());
    const QImage page = renderFirstPage(path, m_dir.filePath(QStringLiteral("many-page")));
    QVERIFY(!page.isNull());
    for (const char* name : {"Maple", "Walnut"}) {
        const Species& species = speciesCatalogue()[std::size_t(speciesIndex(QLatin1String(name)))];
        QVERIFY2(showsColour(page, QColor(species.red, species.green, species.blue)), name);
    }
}

void TestShopSheet::failures_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("design does not compute")
        << QStringLiteral("twenty") << QStringLiteral("bad.pdf") << QStringLiteral("The length is not a number.");
    QTest::newRow("folder missing") << QStringLiteral("20") << QStringLiteral("no/such/folder/sheet.pdf")
                                    << QStringLiteral("Cannot write file ");
}

void TestShopSheet::failures()
{
    QFETCH(QString, length);
    QFETCH(QString, name);
    QFETCH(QString, message);

    ShopSheet sheet = twoSpecies();
    sheet.design.length = length;
    const QString path = m_dir.filePath(name);
    QString error;
    QVERIFY(!writeShopSheetPdf(sheet, path, &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void TestShopSheet::stockAllowances()
{
    ShopSheet sheet = twoSpecies();
    sheet.settings.thicknessAllowance = 0.125;
    sheet.settings.lengthAllowance = 3.5;
    sheet.settings.waste = 15;
    const QString path = write(sheet, QStringLiteral("allowances.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Stock allows 0.125 in on the thickness and 3.5 in on the length; board "
                                          "feet include 15 % waste.")),
             qPrintable(text));
}

// Every figure of a millimetre design's sheet in millimetres, the inch
// settings converted.
void TestShopSheet::millimetreSheet()
{
    ShopSheet sheet = twoSpecies();
    Design& design = sheet.design;
    design.unit = LengthUnit::Millimetres;
    design.thickness = QStringLiteral("38.1");
    design.length = QStringLiteral("508");
    design.kerf = QStringLiteral("3.175");
    design.ripThickness = QStringLiteral("31.75");
    design.layers = {{QStringLiteral("Maple"), QStringLiteral("25.4")},
                     {QStringLiteral("Walnut"), QStringLiteral("50.8")},
                     {QStringLiteral("Maple"), QStringLiteral("38.1")}};
    const QString path = write(sheet, QStringLiteral("millimetres.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    for (const QString& said :
         {QStringLiteral("Width (mm)"), QStringLiteral("Stock (thickness x width x length, mm)"),
          QStringLiteral("Stock allows 6.35 mm on the thickness and 50.8 mm on the length"),
          QStringLiteral("Finished thickness = 30.162"), QStringLiteral("from stock 44.45 thick and 558.8 long")})
        QVERIFY2(text.contains(said), qPrintable(said + QStringLiteral(" in: ") + text));
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\d in\\b"))), qPrintable(text));
}

void TestShopSheet::paintingThatCannotStart()
{
    // A writer whose file cannot be opened refuses the painter.
    QPdfWriter writer(m_dir.filePath(QStringLiteral("no/such/folder/sheet.pdf")));
    const Result<Done> painted = paintShopSheet(writer, twoSpecies());
    QVERIFY(!painted);
    QCOMPARE(painted.failure().cause, QStringLiteral("The shop sheet could not be started on this printer or file."));
}

void TestShopSheet::metricDesignSheet()
{
    // The same board in millimetres, a metric row and an inch row of lumber.
    ShopSheet sheet = twoSpecies();
    sheet.design.unit = LengthUnit::Millimetres;
    sheet.design.thickness = QStringLiteral("38.1");
    sheet.design.length = QStringLiteral("508");
    sheet.design.kerf = QStringLiteral("3.175");
    sheet.design.ripThickness = QStringLiteral("31.75");
    for (Layer& layer : sheet.design.layers)
        layer.width = QString::number(layer.width.toDouble() * 25.4);
    sheet.lumber = {
        {QStringLiteral("Maple"), ThicknessClass::M52, Surfacing::Rough, 150, 1500, 2, 1000.0, false},
        {QStringLiteral("Walnut"), ThicknessClass::Q8, Surfacing::Rough, 6, 24, 1, std::nullopt, true},
    };
    const QString path = write(sheet, QStringLiteral("metric.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("litres include 10 % waste")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Litres")) && text.contains(QStringLiteral("Cubic")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("board feet"), Qt::CaseInsensitive), qPrintable(text));

    const Result<SheetContent> content = sheetContent(sheet);
    QVERIFY(content && content->plan);
    const CuttingPlan& plan = *content->plan;
    QVERIFY(plan.unplaced.isEmpty());
    QCOMPARE(plan.boards.size(), 2);
    // On hand first: the Walnut board in mm, then the Maple one, 52 x 150 x
    // 1500 mm = 11.7 l at 1000 per cubic metre.
    QCOMPARE(boardName(plan.boards[0].lumber, LengthUnit::Millimetres),
             QStringLiteral("Walnut 8/4 rough 152.4 x 609.6"));
    const QString caption =
        QStringLiteral("Board 2: Maple 52mm rough 150 x 1500, buy, 11.70 l (0.0117 m³), cost 11.70");
    QVERIFY2(text.contains(caption), qPrintable(text));
}

// The checks' kinds and the name of a design without a file are the
// translated ones; the kind itself stays the word JSON writes.
void TestShopSheet::checksAndTitleInTheLanguageLoaded()
{
    ShopSheet sheet = twoSpecies();
    sheet.title.clear();
    sheet.design.layers = {{QStringLiteral("Basswood"), QStringLiteral("1")},
                           {QStringLiteral("Bloodwood"), QStringLiteral("1")}};
    sheet.settings.library = true;
    ContextTranslator translator({QStringLiteral("BoardChecks"), QStringLiteral("DesignFile")});
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString path = write(sheet, QStringLiteral("translated.pdf"));
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!path.isEmpty());
    const QString text = pdfText(path);
    QVERIFY2(text.startsWith(QStringLiteral("[[Untitled]]")), qPrintable(text.left(80)));
    QVERIFY2(text.contains(QStringLiteral("[[hardness]]")), qPrintable(text));
}

QTEST_MAIN(TestShopSheet)
#include "test_shopsheet.moc"

void TestShopSheet::cuttingDiagramsPage()
{
    ShopSheet sheet = twoSpecies();
    sheet.lumber = {
        {QStringLiteral("Maple"), ThicknessClass::Q8, Surfacing::Rough, 4, 40, 2, 5.0, false},
        {QStringLiteral("Walnut"), ThicknessClass::Q8, Surfacing::Rough, 6, 24, 1, std::nullopt, true},
    };
    const QString path = write(sheet, QStringLiteral("lumber.pdf"));
    QVERIFY(!path.isEmpty());
    // The sheet of the buy list alone is one page; the drawings take their own.
    QCOMPARE(pdfPages(path), 2);
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Cutting Diagrams")));

    const Result<SheetContent> content = sheetContent(sheet);
    QVERIFY(content && content->plan);
    const CuttingPlan& plan = *content->plan;
    QVERIFY(plan.unplaced.isEmpty());
    QCOMPARE(plan.boards.size(), 2);
    for (qsizetype b = 0; b < plan.boards.size(); ++b) {
        const QString caption = QStringLiteral("Board %1: %2").arg(b + 1).arg(boardName(plan.boards[b].lumber));
        QVERIFY2(text.contains(caption), qPrintable(caption));
        // The steps rip each board by name.
        QVERIFY2(text.contains(boardStep(plan, b, plan.strips).simplified()),
                 qPrintable(boardStep(plan, b, plan.strips)));
    }
    QVERIFY(text.contains(QStringLiteral("Offcuts: ")));
    QVERIFY(text.contains(QStringLiteral("Plan: ") + planQualityText(plan)));
}
