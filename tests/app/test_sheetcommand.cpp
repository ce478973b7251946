// lamellator --export-sheet OUT.pdf FILE, run as a user runs it: the real
// binary with settings of its own, its exit status and messages, and the
// PDF read back with the poppler tools.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "../support/pdftext.h"
#include "../support/programrun.h"

namespace {

const QByteArray threeLayers = "Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n3|\r\n"
                               "Maple`Walnut`Maple`|\r\n1`2`1.5`|\r\n";

} // namespace

class TestSheetCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesTheSheet();
    void failures_data();
    void failures();

private:
    ProgramRun lamellator(const QStringList& arguments);
    QString write(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
};

void TestSheetCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

ProgramRun TestSheetCommand::lamellator(const QStringList& arguments)
{
    // No display, and settings of its own instead of the user's.
    return runProgram(QStringLiteral(LAMELLATOR_BINARY), arguments, programEnvironmentIn(m_dir));
}

QString TestSheetCommand::write(const QString& name, const QByteArray& bytes)
{
    return writeInto(m_dir, name, bytes);
}

void TestSheetCommand::writesTheSheet()
{
    const QString design = write(QStringLiteral("stripes.lmt"), threeLayers);
    const QString out = m_dir.filePath(QStringLiteral("stripes.pdf"));
    // A price for this run only, on top of the stored settings, and the
    // end-grain length the plan suggests a panel for.
    const ProgramRun run =
        lamellator({QStringLiteral("--export-sheet"), out, QStringLiteral("--setting"), QStringLiteral("price.Maple=5"),
                    QStringLiteral("--target-length"), QStringLiteral("12"), design});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(pdfPages(out), 1);
    const QString text = pdfText(out);
    // Titled with the file's name; the figures of a run and the buy list
    // with the default allowances (0.25 in on the thickness, 2 in on the
    // length), Maple's 0.77 board feet at 5 a board foot.
    QVERIFY2(text.startsWith(QStringLiteral("stripes.lmt ") + QDate::currentDate().toString(Qt::ISODate)),
             qPrintable(text.left(60)));
    for (const char* piece :
         {"Length = 20 Width = 4.5 Thickness = 1.5", "Length = 21 Width = 4.5 Thickness = 1.25",
          "# of strips able to be cut = 14", "1 Maple 1 2 Walnut 2 3 Maple 1.5",
          "Maple 2 1, 1.5 1.75 x 2.625 x 22 0.77 3.86", "Walnut 1 2 1.75 x 2 x 22 0.59 Total 1.36 3.86",
          "Plan The 4.5 in panel", "the 13 in planer.", // the sheet sets "fi" as one letter
          "For an end-grain board at least 12 long: 8 strips from a panel at least 11 long.",
          "Layer 1 (Maple, 1) faces layer 3 (Maple, 1.5): the board is not the same from "
          "both sides."})
        QVERIFY2(text.contains(QLatin1String(piece)), piece);
}

void TestSheetCommand::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QByteArray badWidth = threeLayers;
    badWidth.replace("1`2`1.5`", "1`2`1,5`");
    QByteArray huge = threeLayers;
    huge.replace("`20`0.125`300`", "`100000`0.125`1000`");
    const QString good = write(QStringLiteral("good.lmt"), threeLayers);
    const QString out = m_dir.filePath(QStringLiteral("out.pdf"));
    const QString sheet = QStringLiteral("--export-sheet");

    QTest::newRow("width not a number") << QStringList {sheet, out, write(QStringLiteral("bad.lmt"), badWidth)} << 1
                                        << QStringLiteral("The width of layer 3 is not a number.\n"
                                                          "Please put a number in the box(es)\n");
    QTest::newRow("too large to draw") << QStringList {sheet, out, write(QStringLiteral("huge.lmt"), huge)} << 1
                                       << QStringLiteral("too large to draw");
    QTest::newRow("design missing") << QStringList {sheet, out, m_dir.filePath(QStringLiteral("none.lmt"))} << 2
                                    << QStringLiteral("none.lmt");
    QTest::newRow("folder missing") << QStringList {sheet, m_dir.filePath(QStringLiteral("no/such/out.pdf")), good} << 2
                                    << QStringLiteral("Cannot write file ");
    QTest::newRow("no design") << QStringList {sheet, out} << 3
                               << QStringLiteral("--export-sheet needs the design FILE to put on the sheet.\n");
    QTest::newRow("with a picture export")
        << QStringList {sheet, out, QStringLiteral("--export-edge"), m_dir.filePath(QStringLiteral("e.jpg")), good} << 3
        << QStringLiteral("--export-sheet takes its design FILE and no other option but --setting and "
                          "--target-length.\n");
    QTest::newRow("bad setting") << QStringList {sheet, out, QStringLiteral("--setting"), QStringLiteral("waste=-1"),
                                                 good}
                                 << 3 << QStringLiteral("The waste must be a number of 0 or more.\n");
    QTest::newRow("with a format") << QStringList {sheet, out, QStringLiteral("--format"), QStringLiteral("csv"), good}
                                   << 3 << QStringLiteral("--format goes with --cut-list.\n");
    QTest::newRow("without its out") << QStringList {sheet} << 3
                                     << QStringLiteral("Missing value after '--export-sheet'.\n");
}

void TestSheetCommand::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);

    QFile::remove(m_dir.filePath(QStringLiteral("out.pdf")));
    const ProgramRun run = lamellator(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Nothing is written, not even an empty or a partial file.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.pdf"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("e.jpg"))));
}

QTEST_GUILESS_MAIN(TestSheetCommand)
#include "test_sheetcommand.moc"
