// Text for a message box or a terminal: what cannot be shown as itself is
// written as an escape, everything else is left as it is.

#include <QTest>

#include "model/printable.h"

class TestPrintable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapesWhatCannotBeShown_data();
    void escapesWhatCannotBeShown();
};

void TestPrintable::escapesWhatCannotBeShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keeplinefeeds");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QStringLiteral("Oak, red 1 1/2\"") << false << QStringLiteral("Oak, red 1 1/2\"");
    QTest::newRow("letters beyond ASCII")
        << QStringLiteral("Érable ½ € 木 😀") << false << QStringLiteral("Érable ½ € 木 😀");
    QTest::newRow("bare CR") << QStringLiteral("\r0") << false << QStringLiteral("\\r0");
    QTest::newRow("tab and LF") << QStringLiteral("a\tb\nc") << false << QStringLiteral("a\\tb\\nc");
    QTest::newRow("line feeds kept") << QStringLiteral("Cannot read file a\rb:\nGone.") << true
                                     << QStringLiteral("Cannot read file a\\rb:\nGone.");
    QTest::newRow("terminal colour") << QStringLiteral("\x1b[31mred") << false << QStringLiteral("\\x1b[31mred");
    QTest::newRow("NUL, DEL and a C1 control")
        << QString::fromUtf16(u"\u0000\u007f\u0085", 3) << false << QStringLiteral("\\x00\\x7f\\x85");
    // Marks that reorder or hide text on the screen.
    QTest::newRow("right-to-left override")
        << QStringLiteral("txt.\u202Eexe") << false << QStringLiteral("txt.\\u202eexe");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << false << QStringLiteral("a\\u2028b");
}

void TestPrintable::escapesWhatCannotBeShown()
{
    QFETCH(QString, text);
    QFETCH(bool, keeplinefeeds);
    QFETCH(QString, shown);
    QCOMPARE(printable(text, keeplinefeeds), shown);
}

QTEST_GUILESS_MAIN(TestPrintable)
#include "test_printable.moc"
