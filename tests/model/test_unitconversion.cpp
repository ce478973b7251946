/*
 * Checks the conversion of typed lengths between inches and millimetres, first on single texts,
 * then on a whole design and on new designs. Lengths are strings, so the tests compare exact
 * spelling and not values within a tolerance. To millimetres the product is exact; to inches the
 * result is rounded to 1/64 or to four decimals. From this follows the rule tested by the round
 * trips: inches already on the rounding's grid come back as written. Text that is not a number
 * passes through unchanged.
 */
#include <QTest>

#include "model/design.h"
#include "model/unitconversion.h"

// QFETCH and addColumn need the enums known to the meta-type system, so these lines stand before
// the first use as a column type.
Q_DECLARE_METATYPE(LengthUnit)
Q_DECLARE_METATYPE(InchRounding)

class TestUnitConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneText_data();
    void oneText();
    void backToInches_data();
    void backToInches();
    void wholeDesign();
    void newDesigns();
    void decimalPoint_data();
    void decimalPoint();
};

namespace {

constexpr LengthUnit in = LengthUnit::Inches;
constexpr LengthUnit mm = LengthUnit::Millimetres;
constexpr InchRounding sixtyFourths = InchRounding::SixtyFourths;
constexpr InchRounding fourDecimals = InchRounding::FourDecimals;

} // namespace

// A step of 1/64 in is 0.396875 mm. For 19 mm that makes 47.87 steps, rounded to 48, and 48/64 is
// written as 0.75.
void TestUnitConversion::oneText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LengthUnit>("from");
    QTest::addColumn<LengthUnit>("to");
    QTest::addColumn<InchRounding>("rounding");
    QTest::addColumn<QString>("expected");

    // Inches to millimetres: the exact product, whatever the double would give.
    QTest::newRow("in->mm 1.375") << "1.375" << in << mm << sixtyFourths << "34.925";
    QTest::newRow("in->mm thickness") << "1.5" << in << mm << sixtyFourths << "38.1";
    QTest::newRow("in->mm whole") << "20" << in << mm << sixtyFourths << "508";
    QTest::newRow("in->mm kerf") << "0.125" << in << mm << sixtyFourths << "3.175";
    // Blanks around a number are dropped in the conversion, unlike in the row of blanks alone
    // further down, which stays as it is.
    QTest::newRow("in->mm negative, blanks") << " -0.5 " << in << mm << sixtyFourths << "-12.7";
    QTest::newRow("in->mm zero") << "0" << in << mm << sixtyFourths << "0";
    QTest::newRow("in->mm small exponent") << "1e-05" << in << mm << sixtyFourths << "0.000254";
    // A large result keeps an exponent in its spelling, while the small one above is written out
    // as a plain decimal.
    QTest::newRow("in->mm large exponent") << "1e20" << in << mm << sixtyFourths << "2.54e+21";
    // The product has 21 significant digits and a double holds about 17, so only exact decimal
    // arithmetic gives this text.
    QTest::newRow("in->mm more digits than a double")
        << "0.1234567890123456789" << in << mm << sixtyFourths << "3.13580244091358024406";
    QTest::newRow("in->mm many leading zeros")
        << QString(50000, u'0') + QStringLiteral("1.5") << in << mm << sixtyFourths << "38.1";
    // Beyond what the exact forms hold: the nearest double, not the text as it was.
    QTest::newRow("in->mm 41 digits") << QStringLiteral("1.") + QString(40, u'3') << in << mm << sixtyFourths
                                      << "33.8666666666667";
    // 19.111... mm is 48.15 steps, so the fallback to a double still lands on 48/64.
    QTest::newRow("mm->64ths 41 digits") << QStringLiteral("19.") + QString(39, u'1') << mm << in << sixtyFourths
                                         << "0.75";
    // Millimetres to the nearest 1/64 in, halves to the even count.
    QTest::newRow("mm->64ths 19") << "19" << mm << in << sixtyFourths << "0.75";
    QTest::newRow("mm->64ths 25.4") << "25.4" << mm << in << sixtyFourths << "1";
    QTest::newRow("mm->64ths 3") << "3" << mm << in << sixtyFourths << "0.125";
    QTest::newRow("mm->64ths 1") << "1" << mm << in << sixtyFourths << "0.046875";
    QTest::newRow("mm->64ths 500") << "500" << mm << in << sixtyFourths << "19.6875";
    QTest::newRow("mm->64ths negative") << "-19" << mm << in << sixtyFourths << "-0.75";
    // 0.1 mm is about a quarter of a step and rounds to zero, written without sign or decimals.
    QTest::newRow("mm->64ths below half a step") << "0.1" << mm << in << sixtyFourths << "0";
    // Exactly 1.5 steps, a tie that goes to 2, or 2/64. The next row is exactly 0.5 steps and goes
    // to 0. Rounding halves up would give 1/64 there.
    QTest::newRow("mm->64ths half, to even 2") << "0.5953125" << mm << in << sixtyFourths << "0.03125";
    QTest::newRow("mm->64ths half, to even 0") << "0.1984375" << mm << in << sixtyFourths << "0";
    // Millimetres to 4 decimals.
    QTest::newRow("mm->4 decimals 19") << "19" << mm << in << fourDecimals << "0.748";
    // 3 / 25.4 is 0.11811, cut to four decimals. Trailing zeros are dropped, so 500 mm gives
    // 19.685 and not 19.6850.
    QTest::newRow("mm->4 decimals 3") << "3" << mm << in << fourDecimals << "0.1181";
    QTest::newRow("mm->4 decimals 500") << "500" << mm << in << fourDecimals << "19.685";
    QTest::newRow("mm->4 decimals 25.4") << "25.4" << mm << in << fourDecimals << "1";
    // Texts that are no numbers stay, and so does every text in its own unit.
    QTest::newRow("empty") << "" << in << mm << sixtyFourths << "";
    QTest::newRow("blanks") << "  " << mm << in << sixtyFourths << "  ";
    QTest::newRow("word") << "abc" << in << mm << sixtyFourths << "abc";
    QTest::newRow("fraction") << "3/4" << in << mm << sixtyFourths << "3/4";
    // The conversion does not read a decimal comma. Turning it into a point is the work of
    // withDecimalPoint(), tested in decimalPoint().
    QTest::newRow("decimal comma") << "19,5" << mm << in << sixtyFourths << "19,5";
    QTest::newRow("with unit") << "19mm" << mm << in << fourDecimals << "19mm";
    QTest::newRow("same unit mm") << "19.000" << mm << mm << sixtyFourths << "19.000";
    // Not even the trailing zero is tidied away, so converting to the unit a text already has
    // leaves it alone whatever the rounding.
    QTest::newRow("same unit in") << "1.50" << in << in << fourDecimals << "1.50";
}

void TestUnitConversion::oneText()
{
    QFETCH(QString, text);
    QFETCH(LengthUnit, from);
    QFETCH(LengthUnit, to);
    QFETCH(InchRounding, rounding);
    QFETCH(QString, expected);
    QCOMPARE(convertedLength(text, from, to, rounding), expected);
}

void TestUnitConversion::backToInches_data()
{
    QTest::addColumn<QString>("inches");
    QTest::addColumn<InchRounding>("rounding");

    // Each is a whole number of 64ths, from 0.015625 as 1/64 to 31.984375 as 2047/64, and is
    // spelled without spare zeros, as the conversion writes it.
    for (const char* text : {"1.5", "20", "0.125", "1.25", "1.375", "0.015625", "-0.75", "0", "31.984375"})
        QTest::newRow(qPrintable(QStringLiteral("64ths %1").arg(QLatin1String(text)))) << text << sixtyFourths;
    // These have at most four decimals: 17.0001 in becomes 431.80254 mm and rounds back to
    // 17.0001.
    for (const char* text : {"1.5", "0.0625", "0.3333", "17.0001"})
        QTest::newRow(qPrintable(QStringLiteral("4 decimals %1").arg(QLatin1String(text)))) << text << fourDecimals;
}

void TestUnitConversion::backToInches()
{
    // Texts on the rounding's grid come back as they were written.
    QFETCH(QString, inches);
    QFETCH(InchRounding, rounding);
    const QString millimetres = convertedLength(inches, in, mm, rounding);
    // Without this, a conversion that returned its input both ways would pass. Zero is the
    // exception, being spelled alike in both units.
    QVERIFY(millimetres != inches || inches == u"0");
    QCOMPARE(convertedLength(millimetres, mm, in, rounding), inches);
}

// Fills the fields that hold lengths, and also those that only look like numbers, to show which
// ones a change of unit touches.
void TestUnitConversion::wholeDesign()
{
    Design design;
    design.thickness = QStringLiteral("1.75");
    design.length = QStringLiteral("16");
    design.kerf = QStringLiteral("0.09375");
    // Empty, and the second layer's width is a word: neither is a number, so both must come
    // through the conversion as they are.
    design.ripThickness = QStringLiteral("");
    design.viewScale = 450;
    design.layers = {Layer {QStringLiteral("Maple"), QStringLiteral("2.5")},
                     Layer {QStringLiteral("Walnut"), QStringLiteral("wide")}};
    design.slide = StripSlide {SlideKind::Brick, QStringLiteral("0.5")};
    design.second = SecondGlueUp {QStringLiteral("1"), 1, StripSlide {SlideKind::Step, QStringLiteral("0.25")}};
    design.turnedStrips = {2, 5};
    design.extraRecords = {QStringLiteral("\"future\",1")};

    const Design metric = convertDesignUnits(design, mm, sixtyFourths);
    // The unit has to change along with the texts, because the way back reads from it what they
    // are measured in.
    QCOMPARE(metric.unit, mm);
    QCOMPARE(metric.thickness, QStringLiteral("44.45"));
    QCOMPARE(metric.length, QStringLiteral("406.4"));
    QCOMPARE(metric.kerf, QStringLiteral("2.38125"));
    QCOMPARE(metric.ripThickness, QStringLiteral(""));
    QCOMPARE(metric.layers.at(0).width, QStringLiteral("63.5"));
    QCOMPARE(metric.layers.at(1).width, QStringLiteral("wide"));
    QCOMPARE(metric.layers.at(1).woodType, QStringLiteral("Walnut"));
    // The outer parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    QCOMPARE(metric.slide, (StripSlide {SlideKind::Brick, QStringLiteral("12.7")}));
    QCOMPARE(metric.second->ripThickness, QStringLiteral("25.4"));
    QCOMPARE(metric.second->slide, (StripSlide {SlideKind::Step, QStringLiteral("6.35")}));
    QCOMPARE(metric.second->turn, 1);
    // Twips per inch of wood in either unit; the rest is no measurement.
    QCOMPARE(metric.viewScale, 450);
    QCOMPARE(metric.turnedStrips, design.turnedStrips);
    QCOMPARE(metric.extraRecords, design.extraRecords);

    // Every text above is on the 1/64 grid, so the design comes back whole.
    QCOMPARE(convertDesignUnits(metric, in, sixtyFourths), design);
    // The design is in inches already, so the rounding must not be applied: 0.09375 has five
    // decimals and would not survive rounding to four.
    QCOMPARE(convertDesignUnits(design, in, fourDecimals), design);
}

void TestUnitConversion::newDesigns()
{
    QCOMPARE(startingDesign(in), Design());
    Design metric = startingDesign(mm);
    QCOMPARE(metric.unit, mm);
    // Metric starting values are round numbers of their own, not converted ones: a ripping
    // thickness of 1.25 in would come to 31.75, but 32 is expected.
    QCOMPARE((QStringList {metric.thickness, metric.length, metric.kerf, metric.ripThickness}),
             (QStringList {"38", "500", "3", "32"}));
    // New layers and a first second glue-up follow the design's unit.
    appendLayer(metric);
    // Both layers have the same width, so this shows the unit that is followed but not where the
    // new layer went.
    insertLayer(metric, 1);
    QCOMPARE(metric.layers.at(0).width, QStringLiteral("25"));
    QCOMPARE(metric.layers.at(1).width, QStringLiteral("25"));
    QCOMPARE(defaultSecondGlueUp(mm).ripThickness, QStringLiteral("32"));
    Design inches;
    appendLayer(inches);
    QCOMPARE(inches.layers.at(0).width, QStringLiteral("1"));
    QCOMPARE(defaultSecondGlueUp(in), SecondGlueUp());
}

// A comma becomes a point only if it is the sole separator. The text need not be a finished
// number, so "19," turns into "19." while it is still being typed.
void TestUnitConversion::decimalPoint_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("comma") << "19,5"
                           << "19.5";
    QTest::newRow("leading comma") << ",5"
                                   << ".5";
    QTest::newRow("trailing comma, still typing") << "19,"
                                                  << "19.";
    QTest::newRow("point") << "19.5"
                           << "19.5";
    // With two commas, or a comma and a point, it is unclear which one marks the decimals:
    // "1,200.5" may be a grouped thousand. Such texts stay as typed.
    QTest::newRow("two commas") << "1,2,3"
                                << "1,2,3";
    QTest::newRow("comma and point") << "1,200.5"
                                     << "1,200.5";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUnitConversion::decimalPoint()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(withDecimalPoint(typed), stored);
}

// Supplies a main() with a QCoreApplication and no GUI. The moc output is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestUnitConversion)
#include "test_unitconversion.moc"
