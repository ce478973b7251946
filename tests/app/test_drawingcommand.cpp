// lamellator --export-drawing OUT.pdf FILE, run as a user runs it: the real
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

// 20 in long, 1.5 in strips, three layers of 4.5 in; and 18 in long, twelve
// layers of 12 in.
const QByteArray threeLayers = "Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n3|\r\n"
                               "Maple`Walnut`Maple`|\r\n1`2`1.5`|\r\n";
// Records end in "|" and a line break, and fields end in a backquote. The last record holds the
// widths of the layers: twelve of 1 add up to the 12 in, just as 1, 2 and 1.5 make the 4.5 in
// above.
const QByteArray twelveLayers = "Lamellator|\r\n1.5`18`0.125`300`1.25|\r\n0`1|\r\n12|\r\n"
                                "Maple`Walnut`Maple`Walnut`Maple`Walnut`Maple`Walnut`Maple`Walnut`Maple`Walnut`|\r\n"
                                "1`1`1`1`1`1`1`1`1`1`1`1`|\r\n";
// 3 in long: each board on a page of its own.
const QByteArray small = "Lamellator|\r\n1.5`3`0.125`300`1.25|\r\n0`1|\r\n2|\r\nMaple`Walnut`|\r\n1`1`|\r\n";

} // namespace

// Runs the built program as a separate process for each row of two tables. One table checks the
// PDF that was written, by its page count, page size and text; the other checks that a refused run
// gives the right status and message and leaves no file behind. All runs share one temporary
// folder, which holds the designs, the output and the program's settings.
class TestDrawingCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesTheDrawing_data();
    void writesTheDrawing();
    void failures_data();
    void failures();

private:
    // These two helpers are not slots, so QTest does not run them as tests.
    ProgramRun lamellator(const QStringList& arguments);
    QString write(const QString& name, const QByteArray& bytes);

    // Lives as long as the test object and is deleted with it. Files stay from one row to the
    // next, which failures() has to allow for.
    QTemporaryDir m_dir;
};

// QTest calls this before the tables and tests. A failure or a skip here keeps the rest from
// running.
void TestDrawingCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The tests read the PDF with pdftotext and pdfinfo, which come in the same package, so a
    // machine without it skips them instead of failing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

ProgramRun TestDrawingCommand::lamellator(const QStringList& arguments)
{
    // No display, and settings of its own instead of the user's.
    QProcessEnvironment env = programEnvironmentIn(m_dir);
    // Inches are the rule here, so Letter is the default.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    // LAMELLATOR_BINARY has to be defined as a string literal, since QStringLiteral takes nothing
    // else.
    return runProgram(QStringLiteral(LAMELLATOR_BINARY), arguments, env);
}

// Returns the path of the file written, so that failures_data() can put the call straight into an
// argument list.
QString TestDrawingCommand::write(const QString& name, const QByteArray& bytes)
{
    return writeInto(m_dir, name, bytes);
}

// Each design has two boards to draw, and the number of pages is that of both together.
void TestDrawingCommand::writesTheDrawing_data()
{
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QStringList>("pageSize"); // the option, or none for the default
    QTest::addColumn<int>("pages");
    // In points, 72 to the inch. Letter is 8.5 by 11 in, which gives 612 x 792; A3 is 297 by 420
    // mm, which rounds to 842 x 1191.
    QTest::addColumn<QString>("mediaBox"); // pdfinfo's page size
    QTest::addColumn<QStringList>("figures");

    // Left empty, this adds no option to the command line, and the page size comes from the locale
    // that lamellator() sets.
    const QStringList letter;
    // Two boards at one page each make 2. The figures are the length, 3 in, and the widths of the
    // two layers together, 1 + 1 = 2 in.
    QTest::newRow("small on Letter") << small << letter << 2 << QStringLiteral("612 x 792")
                                     << QStringList {"3 in", "2 in"};
    // Each board three pages across and two down.
    QTest::newRow("twelve layers on Letter")
        << twelveLayers << letter << 12 << QStringLiteral("612 x 792") << QStringList {"18 in", "12 in", "19.5 in"};
    // Each board two pages across.
    QTest::newRow("twelve layers on A3") << twelveLayers
                                         << QStringList {QStringLiteral("--page-size"), QStringLiteral("A3")} << 4
                                         << QStringLiteral("842 x 1191") << QStringList {"18 in", "12 in", "19.5 in"};
}

void TestDrawingCommand::writesTheDrawing()
{
    QFETCH(QByteArray, design);
    QFETCH(QStringList, pageSize);
    QFETCH(int, pages);
    QFETCH(QString, mediaBox);
    QFETCH(QStringList, figures);

    const QString file = write(QStringLiteral("board.lmt"), design);
    const QString out = m_dir.filePath(QStringLiteral("board.pdf"));
    // The page size option comes after the design, which the program accepts as well as before it.
    const ProgramRun run = lamellator(QStringList {QStringLiteral("--export-drawing"), out, file} + pageSize);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(pdfPages(out), pages);
    // pdfinfo is run directly for the size of the page, which the page count and the text do not
    // tell.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {out});
    // Waits up to a minute, and gives false as well if the program could not be started.
    QVERIFY(info.waitForFinished(60000));
    QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(mediaBox), qPrintable(mediaBox));
    const QString text = pdfText(out);
    QVERIFY(text.contains(QStringLiteral("This line is 100 mm long: check the printer's scale.")));
    // QString::arg fills both places marked %1 with the same number, so for 12 pages the text
    // looked for is "Page 12 of 12 - ", the footing of the last page.
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1 - ").arg(pages)));
    for (const QString& figure : figures)
        QVERIFY2(text.contains(figure), qPrintable(figure));
}

// The same messages and statuses as a picture export; nothing is written.
void TestDrawingCommand::failures_data()
{
    // The statuses fall into three groups: 1 for a design that is read but cannot be drawn, 2 for
    // a file that cannot be read or written, and 3 for a wrong command line.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Each faulty design is the good one with one piece replaced. If the text of threeLayers
    // changes, these pieces must change with it: replace() does nothing when it finds no match,
    // and the row would then run with a good design.
    QByteArray badWidth = threeLayers;
    badWidth.replace("1`2`1.5`", "1`2`1,5`");
    QByteArray huge = threeLayers;
    huge.replace("`20`0.125`300`", "`100000`0.125`1000`");
    QByteArray endless = threeLayers;
    endless.replace("`20`0.125`300`", "`5000`0.125`1`");
    // Written while the table is built, so it is there before the first row runs. failures() reads
    // it back after each row.
    const QString good = write(QStringLiteral("good.lmt"), threeLayers);
    const QString out = m_dir.filePath(QStringLiteral("out.pdf"));
    const QString drawing = QStringLiteral("--export-drawing");

    QTest::newRow("width not a number") << QStringList {drawing, out, write(QStringLiteral("bad.lmt"), badWidth)} << 1
                                        << QStringLiteral("The width of layer 3 is not a number.\n"
                                                          "Please put a number in the box(es)\n");
    QTest::newRow("too large to draw") << QStringList {drawing, out, write(QStringLiteral("huge.lmt"), huge)} << 1
                                       << QStringLiteral("The board is too large to draw at this scale.\n");
    // The end of the message is left out, as failures() looks for the text anywhere in the error
    // output.
    QTest::newRow("too many pages") << QStringList {drawing, out, write(QStringLiteral("endless.lmt"), endless)} << 1
                                    << QStringLiteral("The full-size drawing would take more than 1000 pages");
    // Here only the file's name is looked for, to see that the message says which file it was.
    QTest::newRow("design missing") << QStringList {drawing, out, m_dir.filePath(QStringLiteral("none.lmt"))} << 2
                                    << QStringLiteral("none.lmt");
    QTest::newRow("not a design") << QStringList {drawing, out, write(QStringLiteral("other.lmt"), "GIF89a")} << 2
                                  << QStringLiteral("other.lmt");
    // The design is good, so the missing folder is the sole reason to fail; the program is
    // expected to report it and not to create the folder.
    QTest::newRow("folder missing") << QStringList {drawing, m_dir.filePath(QStringLiteral("no/such/out.pdf")), good}
                                    << 2 << QStringLiteral("Cannot write file ");
    QTest::newRow("no design") << QStringList {drawing, out} << 3
                               << QStringLiteral("--export-drawing needs the design FILE to draw.\n");
    // The same path is both output and design. The comparison at the end of failures() shows that
    // the design was not overwritten.
    QTest::newRow("over its design") << QStringList {drawing, good, good} << 3
                                     << QStringLiteral("--export-drawing would write over the design file");
    QTest::newRow("not a pdf") << QStringList {drawing, m_dir.filePath(QStringLiteral("e.jpg")), good} << 3
                               << QStringLiteral("does not end in .pdf.\n");
    QTest::newRow("with a picture export")
        << QStringList {drawing, out, QStringLiteral("--export-edge"), m_dir.filePath(QStringLiteral("e.jpg")), good}
        << 3
        << QStringLiteral(
               "--export-drawing takes its design FILE and no other option but --page-size and --setting.\n");
    // A drawing does take --setting, but for the library choice alone, so a shop setting is
    // refused with the message that the other exports use.
    QTest::newRow("shop setting") << QStringList {drawing, out, QStringLiteral("--setting"), QStringLiteral("waste=5"),
                                                  good}
                                  << 3
                                  << QStringLiteral("--setting goes with --report and the exports only as library=0 "
                                                    "or library=1, not \"waste=5\".\n");
    QTest::newRow("unknown page size") << QStringList {
        drawing, out, QStringLiteral("--page-size"), QStringLiteral("b5"),
        good} << 3 << QStringLiteral("--page-size is letter, legal, tabloid, a3, a4 or a5, not \"b5\".\n");
    QTest::newRow("page size alone") << QStringList {QStringLiteral("--page-size"), QStringLiteral("a4"), good} << 3
                                     << QStringLiteral("--page-size goes with --export-drawing.\n");
    // With no word after the option the line is refused by Qt's parser, hence its wording.
    QTest::newRow("without its out") << QStringList {drawing} << 3
                                     << QStringLiteral("Missing value after '--export-drawing'.\n");
}

// Runs the program on one faulty line, then looks at the status, the message and the files in the
// folder.
void TestDrawingCommand::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);

    // The file's absence at the end is then a statement about this row and no earlier one.
    QFile::remove(m_dir.filePath(QStringLiteral("out.pdf")));
    const ProgramRun run = lamellator(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Nothing is written, not even an empty or a partial file, and the
    // design stays as it was.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.pdf"))));
    // The name that the "not a pdf" and "with a picture export" rows ask for: neither may produce
    // it.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("e.jpg"))));
    QFile design(m_dir.filePath(QStringLiteral("good.lmt")));
    QVERIFY(design.open(QIODevice::ReadOnly));
    // Compared byte for byte with what was written, and for each row, whether or not it uses this
    // design.
    QCOMPARE(design.readAll(), threeLayers);
}

// The test process needs no GUI, as the drawing is done in the program it starts.
QTEST_GUILESS_MAIN(TestDrawingCommand)
#include "test_drawingcommand.moc"
