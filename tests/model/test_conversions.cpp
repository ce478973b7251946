/*
 * Checks the conversions between typed text and numbers: text to double, text or double to a
 * 16-bit or 32-bit integer, double to text, and rounding to three decimals. Input that cannot be
 * converted gives an empty optional, so the tables pair each refused text with a filler value that
 * is not compared. Writing and reading are also tested against each other, since a text made by
 * toText has to be accepted by toNumber. Both must work the same whatever the default locale is.
 */
#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

#include "model/conversions.h"

class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tonumberGrammar_data();
    void tonumberGrammar();
    void tonumberIgnoresLocale();
    void tointegerRounding_data();
    void tointegerRounding();
    void tointegerFromDouble();
    void totextForm_data();
    void totextForm();
    void totextReadsBack_data();
    void totextReadsBack();
    void roundthreeHalves_data();
    void roundthreeHalves();
};

// The accepted form is an optional sign, digits with at most one point and at least one digit, and
// an optional exponent that has digits of its own. Spaces around it are dropped, but a tab is not.
void TestConversions::tonumberGrammar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << "20" << true << 20.0;
    QTest::newRow("blanks around") << " 1.5 " << true << 1.5;
    QTest::newRow("plus, no leading digit") << "+.5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("capital exponent, minus") << "1E-2" << true << 0.01;
    QTest::newRow("exponent with plus") << "1.5e+3" << true << 1500.0;
    QTest::newRow("typed zeros") << "20.0" << true << 20.0;
    QTest::newRow("nearest double") << "0.1" << true << 0.1;
    QTest::newRow("leading zeros") << "007" << true << 7.0;
    // The range is judged by the value, not by the exponent as typed: 310 is beyond a double's
    // exponents, yet 0.0001e310 is only 1e306. Its counterpart 0.1e310 is 1e309 and is refused.
    QTest::newRow("large, small mantissa") << "0.0001e310" << true << 1e306;
    QTest::newRow("largest double") << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
    QTest::newRow("underflow is zero") << "1e-400" << true << 0.0;
    // This is 1e-325, less than half of the smallest subnormal (about 4.9e-324), so it rounds to
    // zero. Too small is accepted as zero, whereas too large is refused.
    QTest::newRow("underflow, big mantissa") << "100000e-330" << true << 0.0;
    QTest::newRow("smallest subnormal") << "5e-324" << true << std::numeric_limits<double>::denorm_min();

    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("lone sign") << "-" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    QTest::newRow("unit") << "1.5in" << false << 0.0;
    QTest::newRow("fraction") << "1/8" << false << 0.0;
    QTest::newRow("exponent alone") << "e5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("exponent sign only") << "1e+" << false << 0.0;
    QTest::newRow("two points") << "1..2" << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << 0.0;
    QTest::newRow("blank inside") << "1 5" << false << 0.0;
    QTest::newRow("tab") << "\t1" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    // Words for infinity and NaN are refused along with overflow, so a number that was read is
    // finite.
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("overflow") << "1e400" << false << 0.0;
    QTest::newRow("negative overflow") << "-1e400" << false << 0.0;
    QTest::newRow("overflow, small mantissa") << "0.1e310" << false << 0.0;
    // The text lies more than half a step above the largest double, so rounding to nearest would
    // give infinity.
    QTest::newRow("rounds past the largest") << "1.7976931348623159e308" << false << 0.0;
    // A digit for Unicode's notion of digits, but not one of 0 to 9.
    QTest::newRow("other script digit") << QString::fromUtf8("\u0661") << false << 0.0;
}

void TestConversions::tonumberGrammar()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);

    const std::optional<double> number = toNumber(text);
    QCOMPARE(number.has_value(), ok);
    // QCOMPARE on doubles allows a small relative difference, so the value is compared with ==
    // instead. The failure text prints 17 digits, enough to tell any two doubles apart.
    if (ok) {
        // Exact: the nearest double, not merely a close one.
        QVERIFY2(*number == value, qPrintable(QString::number(*number, 'g', 17)));
    }
}

// German writes a decimal comma, so conversions that followed the default locale would refuse
// "0.5", accept "0,5" or write "0,5".
void TestConversions::tonumberIgnoresLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::optional<double> half = toNumber(QStringLiteral("0.5"));
    const bool commaRefused = !toNumber(QStringLiteral("0,5"));
    const QString text = toText(0.5);
    // The old default goes back before the first check, because a failing QVERIFY leaves the
    // function at once and would leave the German locale to the tests that follow.
    QLocale::setDefault(before);

    QVERIFY(half && *half == 0.5);
    QVERIFY(commaRefused);
    QCOMPARE(text, QStringLiteral("0.5"));
}

// Halves go to the even neighbour, and the range is checked after rounding. So -32768.5 becomes
// -32768 and still fits 16 bits, while 32767.5 becomes 32768 and does not.
void TestConversions::tointegerRounding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bits16");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");

    QTest::newRow("half down to even") << "2.5" << true << true << 2;
    QTest::newRow("half up to even") << "3.5" << true << true << 4;
    QTest::newRow("negative half") << "-2.5" << true << true << -2;
    QTest::newRow("half to zero") << "0.5" << true << true << 0;
    QTest::newRow("not a half") << "2.5000001" << true << true << 3;
    QTest::newRow("16-bit top") << "32767" << true << true << 32767;
    QTest::newRow("16-bit bottom") << "-32768" << true << true << -32768;
    QTest::newRow("16-bit bottom by a half") << "-32768.5" << true << true << -32768;
    QTest::newRow("16-bit over by a half") << "32767.5" << true << false << 0;
    QTest::newRow("16-bit over") << "32768" << true << false << 0;
    QTest::newRow("16-bit under") << "-32769" << true << false << 0;
    QTest::newRow("colour value") << "4146264" << false << true << 4146264;
    QTest::newRow("32-bit top") << "2147483647" << false << true << 2147483647;
    // Written as a subtraction because 2147483648 alone does not fit an int, and its negation
    // would have a wider type than the column's int.
    QTest::newRow("32-bit bottom") << "-2147483648" << false << true << int(-2147483647 - 1);
    QTest::newRow("32-bit over") << "2147483648" << false << false << 0;
    QTest::newRow("32-bit far over") << "1e10" << false << false << 0;
    QTest::newRow("empty colour") << "" << false << false << 0;
    QTest::newRow("not a number") << "Walnut" << true << false << 0;
}

void TestConversions::tointegerRounding()
{
    QFETCH(QString, text);
    QFETCH(bool, bits16);
    QFETCH(bool, ok);
    QFETCH(int, value);

    const std::optional<qint32> number = toInteger(text, bits16 ? IntegerWidth::Bits16 : IntegerWidth::Bits32);
    QCOMPARE(number.has_value(), ok);
    if (ok)
        QCOMPARE(*number, value);
}

// The overload for doubles can be handed values that toNumber never returns. NaN needs care: it
// compares false with both limits, so a test for too small or too large lets it through, and
// converting it to an integer is undefined in C++.
void TestConversions::tointegerFromDouble()
{
    QCOMPARE(toInteger(1.5, IntegerWidth::Bits16), std::optional<qint32>(2));
    QCOMPARE(toInteger(-0.0, IntegerWidth::Bits16), std::optional<qint32>(0));
    QVERIFY(!toInteger(std::numeric_limits<double>::quiet_NaN(), IntegerWidth::Bits32));
    QVERIFY(!toInteger(std::numeric_limits<double>::infinity(), IntegerWidth::Bits32));
    QVERIFY(!toInteger(-std::numeric_limits<double>::infinity(), IntegerWidth::Bits16));
}

// Texts carry at most 15 significant digits, which hides binary noise: 0.1 + 0.2 is stored as
// 0.30000000000000004 and shows as 0.3. Whole numbers of more than 15 digits switch to an
// exponent, and negative zero loses its sign.
void TestConversions::totextForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 20.0 << "20";
    QTest::newRow("fraction") << 0.125 << "0.125";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("negative fraction") << -0.75 << "-0.75";
    QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("just short of 0.1") << 0.09999999999999998 << "0.1";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.3";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("16 digits") << 1234567890123456.0 << "1.23456789012346e+15";
    QTest::newRow("large") << 1e20 << "1e+20";
    QTest::newRow("small") << 0.0001 << "0.0001";
    QTest::newRow("very small") << 1e-20 << "1e-20";
}

void TestConversions::totextForm()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(toText(value), text);
}

// Rounding to 15 digits moves a value by at most 5e-15 of its size, so the tolerance of 1e-14
// leaves some room for reading back. For the smallest subnormal the tolerance itself becomes 0,
// and the value has to return exactly.
void TestConversions::totextReadsBack_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("large") << 1e20;
    QTest::newRow("small") << 1.5e-7;
    QTest::newRow("negative large") << -2.5e200;
    // Plain rounding to 15 digits would give 1.79769313486232e+308, which is above the largest
    // double and would be refused when read. The text of the two extremes must therefore stay
    // within range.
    QTest::newRow("largest") << std::numeric_limits<double>::max();
    QTest::newRow("negative largest") << std::numeric_limits<double>::lowest();
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("one third") << 1.0 / 3.0;
}

void TestConversions::totextReadsBack()
{
    QFETCH(double, value);

    const QString text = toText(value);
    const std::optional<double> back = toNumber(text);
    QVERIFY2(back.has_value(), qPrintable(text));
    // Within what 15 digits can carry, and written the same again.
    QVERIFY2(std::fabs(*back - value) <= std::fabs(value) * 1e-14, qPrintable(text));
    QCOMPARE(toText(*back), text);
}

// The value is scaled by 1000, rounded half to even and scaled back. 0.0625 gives 62.5, then 62,
// then 0.062; 0.4375 gives 437.5, then 438. Both are exact in binary, so these are true halves and
// not near misses.
void TestConversions::roundthreeHalves_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("half down to even") << 0.0625 << "0.062";
    QTest::newRow("half up to even") << 0.4375 << "0.438";
    QTest::newRow("negative half") << -0.0625 << "-0.062";
    QTest::newRow("already three decimals") << 1.75 << "1.75";
    QTest::newRow("just short of 0.1") << 0.09999999999999998 << "0.1";
    QTest::newRow("below a thousandth") << 0.0004 << "0";
    // Times 1000 beyond a double: no number, like any other overflow.
    QTest::newRow("too large to scale") << 1e307 << QString();
    // 1e305 * 1000 = 1e308 still fits a double, so the value comes back unchanged.
    QTest::newRow("largest that scales") << 1e305 << "1e+305";
}

void TestConversions::roundthreeHalves()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    const std::optional<double> rounded = roundToThreeDecimals(value);
    // No result is shown as an empty text, which no number's text can equal, so one column covers
    // both outcomes.
    QCOMPARE(rounded ? toText(*rounded) : QString(), text);
}

QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
