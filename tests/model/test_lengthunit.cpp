#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>

#include "model/conversions.h"
#include "model/cutlist.h"
#include "model/evaluation.h"
#include "model/lengthunit.h"
#include "model/plan.h"
#include "model/shopplan.h"
#include "model/shopsettings.h"
#include "support/testdesigns.h"


Q_DECLARE_METATYPE(Design)

namespace {

// The same wood written in millimetres: every measurement text times 25.4.
Design inMillimetres(Design design)
{
    const auto convert = [](QString& text) { text = toText(*toNumber(text) * millimetresPerInch); };
    for (QString* text : {&design.thickness, &design.length, &design.kerf, &design.ripThickness, &design.slide.amount})
        convert(*text);
    for (Layer& layer : design.layers)
        convert(layer.width);
    if (design.second) {
        convert(design.second->ripThickness);
        convert(design.second->slide.amount);
    }
    design.unit = LengthUnit::Millimetres;
    return design;
}

int decimals(const QString& number)
{
    const qsizetype point = number.indexOf(u'.');
    return point < 0 ? 0 : int(number.size() - point - 1);
}

// The millimetre text says what the inch text says: the same words, "mm"
// for "in", and each number either the inch figure times 25.4 (within the
// rounding of the digits both print) or, where no unit follows it (a
// count, a layer number, board feet, a weight), the same. `step` is the
// further difference allowed where lengths are found in steps of the unit.
void compareTexts(const QString& inchText, const QString& millimetreText, double step = 0)
{
    static const QRegularExpression number(QStringLiteral(R"(-?\d+(?:\.\d+)?)"));
    // The buy list buys by board feet in inches and by litres and cubic
    // metres in millimetres: its volumes have tests of their own.
    static const QRegularExpression buyList(QStringLiteral("Buy list\n.*\nTotal[^\n]*\n"),
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::InvertedGreedinessOption);
    const QString inches = QString(inchText).remove(buyList);
    const QString millimetres = QString(millimetreText).remove(buyList);
    QString inchWords = inches;
    QString mmWords = millimetres;
    // The buy list's columns are as wide as their figures.
    static const QRegularExpression blanks(QStringLiteral(" +"));
    inchWords.replace(number, QStringLiteral("#")).replace(blanks, QStringLiteral(" "));
    mmWords.replace(number, QStringLiteral("#")).replace(blanks, QStringLiteral(" "));
    QCOMPARE(mmWords.replace(QStringLiteral("mm"), QStringLiteral("in")), inchWords);

    auto inch = number.globalMatch(inches);
    auto mm = number.globalMatch(millimetres);
    while (inch.hasNext() && mm.hasNext()) {
        const QRegularExpressionMatch a = inch.next();
        const QRegularExpressionMatch b = mm.next();
        const double inchFigure = a.captured().toDouble();
        const double mmFigure = b.captured().toDouble();
        const double tolerance = 0.5 * std::pow(10, -decimals(a.captured())) * 25.4
                                 + 0.5 * std::pow(10, -decimals(b.captured())) + step + 1e-9;
        const bool scaled = std::abs(mmFigure - inchFigure * 25.4) <= tolerance;
        const bool unitFollows = millimetres.mid(b.capturedEnd(), 3) == QLatin1String(" mm");
        QVERIFY2(
            scaled || (!unitFollows && mmFigure == inchFigure),
            qPrintable(QStringLiteral("%1 in against %2 mm in \"%3\"").arg(a.captured(), b.captured(), millimetres)));
    }
}

ShopSettings libraryOn()
{
    ShopSettings settings;
    settings.library = true;
    settings.prices[0] = 10;
    return settings;
}

} // namespace

class TestLengthUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversions();
    void figuresMatchTheInchDesign_data();
    void figuresMatchTheInchDesign();
    void fractionsAreForInchesOnly();
};

void TestLengthUnit::conversions()
{
    QCOMPARE(unitSuffix(LengthUnit::Inches), QStringLiteral("in"));
    QCOMPARE(unitSuffix(LengthUnit::Millimetres), QStringLiteral("mm"));
    QCOMPARE(unitKeyword(LengthUnit::Millimetres), QStringLiteral("mm"));
    // To 15 digits, so that the inch figures are those of the inch design.
    QCOMPARE(toInches(19.05, LengthUnit::Millimetres), 0.75);
    QCOMPARE(toInches(3.175, LengthUnit::Millimetres), 0.125);
    QCOMPARE(toInches(0.1, LengthUnit::Inches), 0.1);
    QCOMPARE(fromInches(13, LengthUnit::Millimetres), 330.2);
    QCOMPARE(fromInches(0.0625, LengthUnit::Millimetres), 1.5875);
    QCOMPARE(fromInches(0.0625, LengthUnit::Inches), 0.0625);
    // As the 15 digits of the text read back, at every magnitude.
    for (const double mm : {19.05, 0.1, 1e-9, 2.54e-6, 123456789.123, 9.99999999999999e14, 2.54e20, 1e-300}) {
        QCOMPARE(toInches(mm, LengthUnit::Millimetres), *toNumber(toText(mm / 25.4)));
        QCOMPARE(fromInches(mm, LengthUnit::Millimetres), *toNumber(toText(mm * 25.4)));
    }
    const ShopSettings converted = shopSettingsIn(LengthUnit::Millimetres, libraryOn());
    QCOMPARE(converted.planerWidth, 330.2);
    QCOMPARE(converted.thicknessAllowance, 6.35);
    QCOMPARE(converted.lengthAllowance, 50.8);
    QCOMPARE(converted.waste, 10.0);
    QCOMPARE(converted.prices[0], std::optional<double>(10));
}

// Every figure of a millimetre design against the inch design of the same
// wood: the window's texts and materials, the cut list with its steps,
// checks and weight, the plan, and the pictures' sizes.
void TestLengthUnit::figuresMatchTheInchDesign_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QString>("wantedLength");

    QTest::newRow("start-up layer") << designOf({"1"}) << QString();
    QTest::newRow("three species, flipped, wanted length") << [] {
        Design design = designOf({{"Maple", "1"}, {"Walnut", "0.75"}, {"Cherry", "0.5"}, {"Walnut", "0.75"}});
        design.flipEveryOtherStrip = 1;
        design.showLeftoverStrip = 1;
        return design;
    }() << QStringLiteral("16");
    QTest::newRow("slid, second glue-up") << [] {
        Design design = designOf({{"Maple", "1"}, {"Walnut", "0.75"}, {"Padauk", "0.5"}});
        design.slide = {SlideKind::Brick, "0.25"};
        design.second = SecondGlueUp {"0.75", 1, {SlideKind::Step, "0.125"}};
        return design;
    }() << QString();
    QTest::newRow("split for the planer")
        << designOf({"Maple:2.5", "Walnut:2.5", "Maple:2.5", "Walnut:2.5", "Maple:2.5", "Walnut:2.5"}) << QString();
    QTest::newRow("a layer wider than the planer") << designOf({"Maple:14", "Walnut:1"}) << QString();
    QTest::newRow("leftover of a sixteenth") << designOf(QStringLiteral("20.0625"), QStringLiteral("0.0625"),
                                                         QStringLiteral("1"), QStringLiteral("0.75"), {"1", "1.5"})
                                             << QStringLiteral("12.5");
}

void TestLengthUnit::figuresMatchTheInchDesign()
{
    QFETCH(Design, design);
    QFETCH(QString, wantedLength);
    const Design metric = inMillimetres(design);
    const ShopSettings settings = libraryOn();

    const Result<Evaluation> inch = evaluate(design, speciesOffer(settings));
    const Result<Evaluation> mm = evaluate(metric, speciesOffer(settings));
    QVERIFY(inch && mm);
    QCOMPARE(mm->unit, LengthUnit::Millimetres);
    QCOMPARE(mm->figures.strips, inch->figures.strips);
    for (std::size_t k = 0; k < inch->texts.size(); ++k)
        compareTexts(inch->texts[k], mm->texts[k]);
    for (std::size_t k = 0; k < inch->secondGlueUpTexts.size(); ++k)
        compareTexts(inch->secondGlueUpTexts[k], mm->secondGlueUpTexts[k]);
    for (std::size_t k = 0; k < inch->materials.size(); ++k) {
        QCOMPARE(mm->materials[k].visible, inch->materials[k].visible);
        compareTexts(inch->materials[k].caption, mm->materials[k].caption);
    }
    // Drawn at the same physical size: the same canvases, to the twip.
    QCOMPARE(mm->edgeGrainSize, inch->edgeGrainSize);
    QCOMPARE(mm->endGrainSize, inch->endGrainSize);
    QCOMPARE(mm->finalSize, inch->finalSize);
    QCOMPARE(drawnInInches(*mm).layers, inch->layers);
    QCOMPARE(drawnInInches(*mm).endGrain.bounds, inch->endGrain.bounds);

    const std::optional<QString> wanted = wantedLength.isEmpty() ? std::nullopt : std::optional(wantedLength);
    const std::optional<QString> wantedMm =
        wanted ? std::optional(toText(*toNumber(*wanted) * millimetresPerInch)) : std::nullopt;
    const Result<CutList> inchList = cutList(design, *inch, settings);
    const Result<CutList> mmList = cutList(metric, *mm, settings);
    QVERIFY(inchList && mmList);
    QCOMPARE(mmList->unit, LengthUnit::Millimetres);
    compareTexts(cutListText(*inchList), cutListText(*mmList));
    // A panel length for a wanted board is found in sixteenths of an inch
    // or in whole millimetres.
    const QStringList inchPlan = planLines(makePlan(design, *inch, shopPlanSettings(settings, wanted)));
    const QStringList mmPlan = planLines(makePlan(metric, *mm, shopPlanSettings(settings, wantedMm)));
    QCOMPARE(mmPlan.size(), inchPlan.size());
    for (qsizetype k = 0; k < inchPlan.size(); ++k)
        compareTexts(inchPlan[k], mmPlan[k], 25.4 / 16);
    compareTexts(finishedBoardLine(*inchList), finishedBoardLine(*mmList));
    QCOMPARE(cutListJson(*inchList, "a.lmt", settings).value("units").toString(), QStringLiteral("in"));
    QCOMPARE(cutListJson(*mmList, "a.lmt", settings).value("units").toString(), QStringLiteral("mm"));
    QCOMPARE(cutListJson(*mmList, "a.lmt", settings).value("settings")["flattenallowance"].toDouble(), 1.5875);
}

// "Show inches as fractions" writes inch figures only.
void TestLengthUnit::fractionsAreForInchesOnly()
{
    const Design metric = inMillimetres(designOf({"Maple:1", "Walnut:0.75"}));
    ShopSettings fractions;
    fractions.fractions = true;
    const Result<CutList> decimal = cutList(metric, ShopSettings {});
    const Result<CutList> asked = cutList(metric, fractions);
    QVERIFY(decimal && asked);
    QCOMPARE(asked->fractions, 0);
    QCOMPARE(cutListText(*asked), cutListText(*decimal));
    const Result<Plan> plan = makePlan(metric, shopPlanSettings(fractions, QStringLiteral("400")));
    QVERIFY(plan);
    QCOMPARE(planLines(*plan), planLines(*makePlan(metric, shopPlanSettings(ShopSettings {}, QStringLiteral("400")))));
    // A tape measure's millimetres: 11 strips of 34.925 need 384.175, so 385.
    QVERIFY2(planLines(*plan).join(u'\n').contains(QStringLiteral("11 strips from a panel at least 385 long")),
             qPrintable(planLines(*plan).join(u'\n')));
}

QTEST_GUILESS_MAIN(TestLengthUnit)
#include "test_lengthunit.moc"
