/*
 * Runs inchFraction on one value and one denominator a row and compares the whole text it returns.
 * The rows pin how the value is rounded to the nearest step of the denominator, reduced to lowest
 * terms and signed, and when the decimal follows in parentheses: once the written fraction is more
 * than 1/128 away from the value. Steps of 1/16, 1/32 and 1/64 are tried, as well as values too
 * large or not a number.
 */
#include <QTest>

#include <limits>

#include "model/inchfraction.h"

class TestInchFraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void written_data();
    void written();
};

void TestInchFraction::written_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 2.0 << 16 << "2";
    QTest::newRow("zero") << 0.0 << 16 << "0";
    QTest::newRow("negative zero") << -0.0 << 16 << "0";
    QTest::newRow("fraction alone, reduced") << 0.75 << 16 << "3/4";
    QTest::newRow("mixed, reduced") << 1.375 << 16 << "1 3/8";
    QTest::newRow("sixteenth") << 0.0625 << 16 << "1/16";
    QTest::newRow("negative mixed") << -1.5 << 16 << "-1 1/2";
    QTest::newRow("negative fraction alone") << -0.25 << 16 << "-1/4";
    // The nearest sixteenth is 22/16 = 1.375. It is 0.004 from 1.371, inside 1/128 (0.0078), so no
    // decimal follows; from 1.36 in the next row it is 0.015 away, so the decimal does.
    QTest::newRow("rounded, within 1/128") << 1.371 << 16 << "1 3/8";
    QTest::newRow("rounded, decimal shown") << 1.36 << 16 << "1 3/8 (1.36)";
    QTest::newRow("rounded, decimal to three places") << 0.748031496062992 << 16 << "3/4";
    QTest::newRow("millimetres, decimal shown") << 0.7 << 16 << "11/16 (0.7)";
    QTest::newRow("negative, decimal shown") << -1.36 << 16 << "-1 3/8 (-1.36)";
    QTest::newRow("rounds to zero, decimal shown") << 0.02 << 16 << "0 (0.02)";
    QTest::newRow("small negative rounds to zero") << -0.003 << 16 << "0";
    QTest::newRow("just below a whole inch") << 1.9375 << 16 << "1 15/16";
    QTest::newRow("rounds up to a whole inch") << 1.995 << 16 << "2";
    QTest::newRow("rounds up to a whole inch, decimal shown") << 1.97 << 16 << "2 (1.97)";
    QTest::newRow("rounds down below a whole inch, decimal shown") << 1.96 << 16 << "1 15/16 (1.96)";
    // 1/32 is exactly half a sixteenth, which rounds to 0, the even count, rather than up to 1/16;
    // being 1/32 off, it then shows its decimal.
    QTest::newRow("half a sixteenth to the even neighbour") << 1.0 / 32 << 16 << "0 (0.031)";
    // 1/128 is exact in binary, so this row meets the limit itself, which still counts as close
    // enough.
    QTest::newRow("threshold: exactly 1/128 off") << 1 + 1.0 / 128 << 16 << "1";
    QTest::newRow("threshold: just past 1/128") << 1 + 1.0 / 128 + 1e-9 << 16 << "1 (1.008)";
    QTest::newRow("1/32") << 0.71875 << 32 << "23/32";
    QTest::newRow("1/32, reduced") << 0.8125 << 32 << "13/16";
    QTest::newRow("1/32, rounded") << 0.72 << 32 << "23/32";
    QTest::newRow("1/32, decimal shown") << 0.7 << 32 << "11/16 (0.7)";
    QTest::newRow("1/64") << 0.748031496062992 << 64 << "3/4";
    QTest::newRow("1/64, odd") << 2.015625 << 64 << "2 1/64";
    QTest::newRow("1/64, rounded") << 0.0156 << 64 << "1/64";
    QTest::newRow("large whole") << 1234567.5 << 16 << "1234567 1/2";
    QTest::newRow("too large for fractions") << 1e300 << 16 << "1e+300";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 16 << "nan";
}

void TestInchFraction::written()
{
    QFETCH(double, value);
    QFETCH(int, denominator);
    QFETCH(QString, text);
    QCOMPARE(inchFraction(value, denominator), text);
}

QTEST_GUILESS_MAIN(TestInchFraction)
#include "test_inchfraction.moc"
