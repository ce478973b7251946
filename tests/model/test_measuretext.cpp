/*
 * Checks convertedMeasurement, which turns text with a fraction or a unit into a plain decimal in
 * the design's unit. It gives the same empty result for a plain number, which needs no conversion,
 * as for text it cannot read, so the tables list both kinds as not converting. Inches are the
 * default unit, and a second table asks for millimetres. The last test hands the results to
 * toNumber, which has to read back the value that was meant.
 */
#include <QTest>

#include <optional>

#include "model/conversions.h"
#include "model/measuretext.h"

class TestMeasureText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void converted_data();
    void converted();
    void convertedToMillimetres_data();
    void convertedToMillimetres();
    void resultReadsBack_data();
    void resultReadsBack();
};

void TestMeasureText::converted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    // The expected result is text, because the digits written matter as well as the value. Rows
    // that do not convert leave it empty, and it is then not compared.
    QTest::addColumn<QString>("inches");

    QTest::newRow("fraction") << "3/4" << true << "0.75";
    QTest::newRow("fraction, inch mark") << "3/4\"" << true << "0.75";
    QTest::newRow("mixed, blank") << "1 1/2" << true << "1.5";
    QTest::newRow("mixed, hyphen") << "1-1/2" << true << "1.5";
    QTest::newRow("mixed, inch mark") << "1 1/2\"" << true << "1.5";
    QTest::newRow("fraction, blanks and inch mark") << "  5/16 \" " << true << "0.3125";
    QTest::newRow("improper fraction") << "5/4" << true << "1.25";
    QTest::newRow("zero numerator") << "0/8" << true << "0";
    // Fifteen significant digits are the most that a double is sure to keep through decimal text,
    // so the third stops there.
    QTest::newRow("third, 15 digits") << "1/3" << true << "0.333333333333333";
    QTest::newRow("decimal, inch mark") << "1.5\"" << true << "1.5";
    QTest::newRow("decimal, in") << "1.5in" << true << "1.5";
    QTest::newRow("whole, blank and in") << "2 in" << true << "2";
    QTest::newRow("mixed, IN") << "1 1/2 IN" << true << "1.5";
    QTest::newRow("millimetres") << "19mm" << true << "0.748031496062992";
    QTest::newRow("millimetres, blank") << "19 mm" << true << "0.748031496062992";
    QTest::newRow("millimetres, capitals") << "25.4MM" << true << "1";
    // 1.9 cm is 19 mm, and 19 / 25.4 has to give the same digits as the rows typed in millimetres.
    QTest::newRow("centimetres as millimetres") << "1.9cm" << true << "0.748031496062992";
    QTest::newRow("negative fraction") << "-3/4" << true << "-0.75";
    // The sign covers the whole mixed number: -(1 + 1/2) = -1.5, not -1 + 1/2 = -0.5.
    QTest::newRow("negative mixed") << "-1 1/2" << true << "-1.5";
    QTest::newRow("negative mixed, hyphen") << "-1-1/2" << true << "-1.5";
    QTest::newRow("negative millimetres") << "-12.7mm" << true << "-0.5";

    // For a plain number the result is empty, not a copy of the text, so the caller can tell that
    // there is nothing to replace.
    QTest::newRow("plain number stays") << "0.75" << false << "";
    QTest::newRow("plain number with blanks stays") << " 20 " << false << "";
    // Dividing by 0 would give infinity, which is no measurement, so the form alone does not
    // decide.
    QTest::newRow("zero denominator") << "3/0" << false << "";
    QTest::newRow("one over zero") << "1/0" << false << "";
    QTest::newRow("mixed over zero") << "1 1/0" << false << "";
    QTest::newRow("no denominator") << "3/" << false << "";
    QTest::newRow("no numerator") << "/4" << false << "";
    // Fractions go with inches only: a fraction followed by mm is refused, not converted.
    QTest::newRow("mixed millimetres") << "1 1/2 mm" << false << "";
    QTest::newRow("fraction of millimetres") << "1/2mm" << false << "";
    QTest::newRow("decimal numerator") << "1.5/2" << false << "";
    QTest::newRow("decimal whole part") << "1.5 1/2" << false << "";
    QTest::newRow("two slashes") << "1/2/3" << false << "";
    QTest::newRow("sign inside") << "1 -1/2" << false << "";
    QTest::newRow("in twice") << "2 in in" << false << "";
    QTest::newRow("unit alone") << "mm" << false << "";
    QTest::newRow("inch mark alone") << "\"" << false << "";
    QTest::newRow("unknown unit") << "19ft" << false << "";
    QTest::newRow("empty") << "" << false << "";
    // 400 nines are beyond the largest double, about 1.8e308, so the text is refused although its
    // form is right.
    QTest::newRow("whole part too large") << QString(u'9').repeated(400) + QStringLiteral(" 1/2") << false << "";
    QTest::newRow("numerator too large") << QString(u'9').repeated(400) + QStringLiteral("/2") << false << "";
    // 1e308 is still a double, but in millimetres it would be 1e309. The range therefore matters
    // after scaling, not just after reading.
    QTest::newRow("overflowing millimetres") << "1e308cm" << false << "";
}

void TestMeasureText::converted()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(QString, inches);

    const std::optional<QString> result = convertedMeasurement(text);
    // QCOMPARE leaves the test on a mismatch, so the dereference below is reached only when there
    // is a value.
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, inches);
}

// A millimetre design gets millimetres from every form; a fraction with no
// unit is inches there too.
void TestMeasureText::convertedToMillimetres_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<QString>("millimetres");

    QTest::newRow("fraction with in") << "3/4in" << true << "19.05";
    QTest::newRow("mixed, no unit") << "1 1/2" << true << "38.1";
    QTest::newRow("decimal, inch mark") << "1.375\"" << true << "34.925";
    QTest::newRow("whole, blank and in") << "2 in" << true << "50.8";
    // The number is already in the design's unit, but the mark still has to go. This row therefore
    // converts, unlike the plain 19 below.
    QTest::newRow("millimetres") << "19mm" << true << "19";
    QTest::newRow("millimetres, blank") << "19.5 mm" << true << "19.5";
    QTest::newRow("centimetres") << "1.9cm" << true << "19";
    QTest::newRow("negative fraction") << "-1/4" << true << "-6.35";
    QTest::newRow("plain number stays") << "19" << false << "";
    QTest::newRow("unknown unit") << "19ft" << false << "";
    // Here it is the step from inches to millimetres that overflows: 1e308 x 25.4.
    QTest::newRow("overflowing inches") << "1e308in" << false << "";
}

void TestMeasureText::convertedToMillimetres()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(QString, millimetres);

    const std::optional<QString> result = convertedMeasurement(text, LengthUnit::Millimetres);
    QCOMPARE(result.has_value(), converts);
    if (converts)
        QCOMPARE(*result, millimetres);
}

// Whatever the form, the text put into the box is a number the box takes.
void TestMeasureText::resultReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("sixteenths") << "11/16" << 0.6875;
    // The value needs twelve digits, within the fifteen that are written, so the 3/8 survives the
    // way through text.
    QTest::newRow("large whole part") << "123456789 3/8" << 123456789.375;
    QTest::newRow("inch in millimetres") << "25.4 mm" << 1.0;
}

void TestMeasureText::resultReadsBack()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    const std::optional<QString> result = convertedMeasurement(text);
    QVERIFY(result);
    // Comparing optionals also catches text that toNumber cannot read: an empty result differs
    // from any value.
    QCOMPARE(toNumber(*result), std::optional<double>(value));
}

QTEST_APPLESS_MAIN(TestMeasureText)
#include "test_measuretext.moc"
