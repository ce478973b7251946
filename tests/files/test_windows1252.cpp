// Every byte of the design files' code page: decoded as Qt's own converter
// decodes it where Qt has one, as the published table has it in any case,
// and encoded back to the same byte.

#include <QStringDecoder>
#include <QTest>

#include <map>

#include "files/windows1252.h"

class TestWindows1252 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesAsQtDoes();
    void decodesThePublishedTable();
    void encodesEveryByteBack();
};

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

QString hex(char16_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void TestWindows1252::decodesAsQtDoes()
{
    QStringDecoder qt("windows-1252");
    if (!qt.isValid())
        QSKIP("this Qt has no windows-1252 converter (it comes with ICU)");
    const QString ours = decodeWindows1252(everyByte());
    const QString theirs = qt.decode(everyByte());
    QCOMPARE(ours.size(), 256);
    QCOMPARE(theirs.size(), 256);
    for (int b = 0; b < 256; ++b)
        QVERIFY2(ours[b] == theirs[b], qPrintable(QStringLiteral("byte 0x%1: %2, Qt %3")
                                                      .arg(b, 2, 16, QLatin1Char('0'))
                                                      .arg(hex(ours[b].unicode()), hex(theirs[b].unicode()))));
}

void TestWindows1252::decodesThePublishedTable()
{
    // The 27 bytes where Windows-1252 differs from Latin-1; every other byte,
    // the five undefined ones among them, is its Latin-1 character.
    const std::map<int, char16_t> differing = {
        {0x80, u'\u20AC'}, {0x82, u'\u201A'}, {0x83, u'\u0192'}, {0x84, u'\u201E'}, {0x85, u'\u2026'},
        {0x86, u'\u2020'}, {0x87, u'\u2021'}, {0x88, u'\u02C6'}, {0x89, u'\u2030'}, {0x8A, u'\u0160'},
        {0x8B, u'\u2039'}, {0x8C, u'\u0152'}, {0x8E, u'\u017D'}, {0x91, u'\u2018'}, {0x92, u'\u2019'},
        {0x93, u'\u201C'}, {0x94, u'\u201D'}, {0x95, u'\u2022'}, {0x96, u'\u2013'}, {0x97, u'\u2014'},
        {0x98, u'\u02DC'}, {0x99, u'\u2122'}, {0x9A, u'\u0161'}, {0x9B, u'\u203A'}, {0x9C, u'\u0153'},
        {0x9E, u'\u017E'}, {0x9F, u'\u0178'},
    };
    QCOMPARE(differing.size(), std::size_t(27));
    const QString ours = decodeWindows1252(everyByte());
    QCOMPARE(ours.size(), 256);
    for (int b = 0; b < 256; ++b) {
        const auto it = differing.find(b);
        const char16_t expected = it == differing.end() ? char16_t(b) : it->second;
        QVERIFY2(ours[b].unicode() == expected, qPrintable(QStringLiteral("byte 0x%1: %2, not %3")
                                                               .arg(b, 2, 16, QLatin1Char('0'))
                                                               .arg(hex(ours[b].unicode()), hex(expected))));
    }
}

void TestWindows1252::encodesEveryByteBack()
{
    QByteArray out;
    QCOMPARE(encodeWindows1252(decodeWindows1252(everyByte()), out), qsizetype(-1));
    QCOMPARE(out, everyByte());
}

QTEST_GUILESS_MAIN(TestWindows1252)
#include "test_windows1252.moc"
