// The window-less commands, run as a user runs them: the real binary, its
// standard output, standard error and exit status.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

#include "support/filefaults.h"
#include "support/memorylimit.h"
#include "support/programrun.h"

namespace {

// Strips 1.5 thick from a panel 20 long, a kerf of 0.125, a scale of 300 twips to the inch and
// rips of 1.25; then the flip setting, the number of layers, their species and their widths.
// Several tests make their faulty designs by replacing pieces of this text, so a change here can
// leave their replacements without a match.
const QByteArray twoLayers = "Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n2|\r\n"
                             "Purpleheart`Purpleheart`|\r\n1`1`|\r\n";

// The home and settings folder of every run: the user's own settings are
// never read or written.
const QTemporaryDir& home()
{
    // Made at the first call and deleted when the test program ends. The tests share it, so a
    // settings file that one of them stores is still there for the next; tests that need the
    // defaults remove it first.
    static const QTemporaryDir dir;
    return dir;
}

QString settingsFile()
{
    // Has to agree with the "config" folder that lamellator() hands to programEnvironment();
    // otherwise the tests would store settings where the program does not look.
    return home().filePath(QStringLiteral("config/Lamellator/Lamellator.ini"));
}

using Run = ProgramRun;

// The request that follows a message about a wrong number. reportFailures() checks both that it
// comes when it should and that it stays away when no box is to blame.
const QString numberHint = QStringLiteral("Please put a number in the box(es)");

// The program under a shell that first runs `setup` (a limit, say), then
// execs it with the arguments; standard output goes to `output` when given.
// `inChild` runs in the child before the program starts (a limit set there).
Run lamellator(const QStringList& arguments, const QString& setup = QString(), const QString& output = QString(),
               const std::function<void()>& inChild = {})
{
    QProcess process;
    // Has to be set before start(): QProcess calls it in the child, between the fork and the start
    // of the program, so a limit set in it does not touch the test itself.
    if (inChild)
        process.setChildProcessModifier(inChild);
    // With the output sent to a file, QProcess has nothing to read back, so the run's `out` is of
    // no use in that case.
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    // Window-less commands must not need a display at all.
    process.setProcessEnvironment(programEnvironment(home().path(), home().filePath(QStringLiteral("config"))));
    // Without a setup the program is started directly, so the shell has no part in the result.
    if (setup.isEmpty()) {
        process.start(QStringLiteral(LAMELLATOR_BINARY), arguments);
    } else {
        // The word after the script becomes $0 and the rest become $@, so the script runs the
        // binary with the arguments as given, and the quotes keep names with spaces whole. The
        // exec puts the program in the shell's place: limits and ignored signals carry over, and
        // the exit status is the program's own.
        process.start(QStringLiteral("sh"),
                      QStringList {QStringLiteral("-c"), setup + QStringLiteral("; exec \"$0\" \"$@\""),
                                   QStringLiteral(LAMELLATOR_BINARY)}
                          + arguments);
    }
    return finishedRun(process);
}

// A design file of 1.5 thick strips ripped 1.25 with a 0.125 kerf: a pitch
// of 1.375, so that a length of 20 gives 14 strips and 20.625 gives 15.
QByteArray designFile(const char* length, int flip, const QStringList& species, const QStringList& widths)
{
    // The length goes in as text, so "20.625" reaches the file just as the test wrote it. Species
    // {"Maple", "Walnut"} with widths {"1", "2"} give a count of 2, then the lines
    // "Maple`Walnut`|" and "1`2`|". The count comes from the species alone, so both lists must be
    // of the same length.
    return QStringLiteral("Lamellator|\r\n1.5`%1`0.125`300`1.25|\r\n%2`0|\r\n%3|\r\n%4`|\r\n%5`|\r\n")
        .arg(QLatin1String(length))
        .arg(flip)
        .arg(species.size())
        .arg(species.join(QLatin1Char('`')), widths.join(QLatin1Char('`')))
        .toLatin1();
}

} // namespace

// Runs the built program once or more in each test and compares its status, its messages and its
// output. Qt Test calls the private slots in the order of their declaration, and a slot with a
// _data partner once for each row of that table. The tests share a folder for designs and pictures
// and one settings file, so what a test needs of the settings it has to store or remove itself.
// Methods declared outside the slots section are helpers and are not run as tests.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the others, and when it fails the others are not run.
    void initTestCase();
    void report_data();
    void report();
    void reportDrawsNothing();
    void cutListDrawsNothing();
    void reportFailures_data();
    void reportFailures();
    void reportThatCannotBeWritten_data();
    void reportThatCannotBeWritten();
    void underAnAddressSpaceLimit_data();
    void underAnAddressSpaceLimit();
    void messagesShowControlCharactersAsEscapes();
    void exportPictures();
    void finalBoardExportAndReport_data();
    void finalBoardExportAndReport();
    void vectorExportsOfARasteredBoard();
    void woodLookExports_data();
    void woodLookExports();
    void export3d();
    void cutListFormats();
    void languageOfTheMessages_data();
    void languageOfTheMessages();
    void millimetreDesign();
    void cutListFractions();
    void cutListLumber();
    void cutListRefusesWidthsOfZeroOrLess();
    void speciesLibrary();
    void cutListPlan_data();
    void cutListPlan();
    void exportFailures_data();
    void exportFailures();
    void failedExportKeepsWhatWasThere_data();
    void failedExportKeepsWhatWasThere();
    void helpAndVersion();
    void settingsFileFaults_data();
    void settingsFileFaults();
    void usageErrors_data();
    void usageErrors();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QString largestBoard();

    // Deleted with its contents when the test object goes, so tests need not clean up the designs
    // and pictures they put here. Distinct file names keep one test's pictures from passing for
    // another's.
    QTemporaryDir m_dir;
};

void TestCommandLine::initTestCase()
{
    // Without these two folders the other tests would fail for reasons that say nothing about the
    // program.
    QVERIFY(m_dir.isValid());
    QVERIFY(home().isValid());
}

QString TestCommandLine::write(const QString& name, const QByteArray& bytes)
{
    return writeInto(m_dir, name, bytes);
}

void TestCommandLine::report_data()
{
    // These words go in front of --report, where Qt's own options stand when a user gives them.
    QTest::addColumn<QStringList>("before");
    QTest::newRow("alone") << QStringList();
    // Qt's own options, meant for a window, are let through.
    QTest::newRow("with Qt's -platform") << QStringList {QStringLiteral("-platform"), QStringLiteral("offscreen")};
    QTest::newRow("with Qt's -reverse and -style=")
        << QStringList {QStringLiteral("-reverse"), QStringLiteral("-style=fusion")};
}

void TestCommandLine::report()
{
    QFETCH(QStringList, before);
    // 20 / 1.375 is 14.5, so 14 whole strips: they use 19.25 and leave 0.75, and the blade takes
    // 14 x 0.125 = 1.75. Glued side by side, 14 strips of 1.5 are 21 long. Purpleheart needs its
    // two widths and one cut between them, 1 + 1 + 0.125 = 2.125.
    const QString path = write(QStringLiteral("two.lmt"), twoLayers);
    const Run run = lamellator(before + QStringList {QStringLiteral("--report"), path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // Label12 to Label20 in label order, then the materials lines in use.
    const QStringList expected = {
        QStringLiteral("Length = 20"),
        QStringLiteral("Width = 2"),
        QStringLiteral("Thickness = 1.5"),
        QStringLiteral("Length = 21"),
        QStringLiteral("Width = 2"),
        QStringLiteral("Thickness = 1.25"),
        QStringLiteral("# of strips able to be cut = 14"),
        QStringLiteral("Amount wasted from blade = 1.75"),
        QStringLiteral("Width of Leftover Strip = 0.75"),
        QStringLiteral("Purpleheart = 2.125"),
        QString(),
    };
    // Compared line by line, so a failure names the line that differs. The last entry is empty
    // because the output ends with a newline and split() keeps the empty part after it.
    QCOMPARE(run.out.split(QLatin1Char('\n')), expected);
}

// The largest board the limits let be drawn: 200 layers at scale 1000,
// whose pictures take 1 GB.
QString TestCommandLine::largestBoard()
{
    // The nine species a design may use without the library. Their order decides which of them get
    // an extra layer in the loop below.
    const QStringList species = {"Purpleheart", "Maple",     "Cherry",  "Walnut", "Mahogany",
                                 "Yellowheart", "White Oak", "Bubinga", "Jatoba"};
    QByteArray names;
    QByteArray widths;
    // 200 is 22 x 9 + 2, so the first two species get 23 layers and the other seven get 22. The
    // report's figures follow from that: 23 + 22 x 0.125 = 25.75 for the first two, and 22 + 21 x
    // 0.125 = 24.625 for the rest.
    for (int i = 0; i < 200; ++i) {
        names += species[i % 9].toLatin1() + '`';
        widths += "1`";
    }
    // The length is an exact multiple of the pitch: 137.5 / 1.375 = 100 strips with nothing left
    // over, 12.5 lost to the blade, and a board 100 x 1.5 = 150 long.
    return write(QStringLiteral("largest.lmt"),
                 "Lamellator|\r\n1.5`137.5`0.125`1000`1.25|\r\n0`1|\r\n200|\r\n" + names + "|\r\n" + widths + "|\r\n");
}

void TestCommandLine::reportDrawsNothing()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#else
    // In 200 MB of address space the largest drawable board, whose
    // pictures take 1 GB, is reported all the same, since a report draws
    // nothing.
    const QString path = largestBoard();
    // Started by hand rather than through lamellator(), with the environment of the test itself
    // less the two variables below.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With neither a display nor a platform plugin named, a report that tried to open a window
    // would fail here.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    // ulimit -v counts in units of 1024 bytes. The && keeps the program from starting at all when
    // the shell cannot set the limit, so the test cannot pass without it.
    const QString limited = QStringLiteral("ulimit -v 200000 && exec \"$0\" --report \"$1\"");
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), limited, QStringLiteral(LAMELLATOR_BINARY), path});
    // Gives the program a minute; a run that hangs fails here instead of holding up the test for
    // good.
    QVERIFY(process.waitForFinished(60000));
    // Checked before the status, so that a failure shows the program's own message and not just a
    // number.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 0);
    const QStringList expected = {
        QStringLiteral("Length = 137.5"),
        QStringLiteral("Width = 200"),
        QStringLiteral("Thickness = 1.5"),
        QStringLiteral("Length = 150"),
        QStringLiteral("Width = 200"),
        QStringLiteral("Thickness = 1.25"),
        QStringLiteral("# of strips able to be cut = 100"),
        QStringLiteral("Amount wasted from blade = 12.5"),
        QStringLiteral("Width of Leftover Strip = 0"),
        QStringLiteral("Purpleheart = 25.75"),
        QStringLiteral("Maple = 25.75"),
        QStringLiteral("Cherry = 24.625"),
        QStringLiteral("Walnut = 24.625"),
        QStringLiteral("Mahogany = 24.625"),
        QStringLiteral("Yellowheart = 24.625"),
        QStringLiteral("White Oak = 24.625"),
        QStringLiteral("Bubinga = 24.625"),
        QStringLiteral("Jatoba = 24.625"),
        QString(),
    };
    // The whole report is compared: a run that got no further than the first figures would not
    // pass.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')), expected);
#endif
}

void TestCommandLine::cutListDrawsNothing()
{
#ifdef LAMELLATOR_SANITIZED
    QSKIP("AddressSanitizer needs more address space than the limit leaves");
#endif
    // The cut list checks the board's size as the report does, without
    // drawing it.
    const Run run = lamellator({QStringLiteral("--cut-list"), largestBoard()}, QStringLiteral("ulimit -v 200000"));
    // The message comes first here too: when memory runs short, its text says more than the
    // status.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // The plan is the last section of the text, so finding its heading shows that the list was
    // written through to that point under the limit.
    QVERIFY2(run.out.contains(QStringLiteral("\nPlan\n")), qPrintable(run.out));
}

void TestCommandLine::reportFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The statuses these tests expect: 1 when the design itself cannot be computed, drawn or cut,
    // 2 when a file or the output cannot be read or written, 3 for a mistake in the arguments, and
    // 0 otherwise.
    QTest::addColumn<int>("status");
    // Only a part of what is expected on standard error; the test looks for it anywhere in the
    // text.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("hint"); // followed by the request for a number

    QByteArray badLength = twoLayers;
    // The item marks on both sides belong to the search text, so that only the length matches and
    // not a "20" inside some other figure.
    badLength.replace("`20`", "`twenty`");
    QByteArray unknownSpecies = twoLayers;
    // The second layer alone gets the unknown name, so the message has to point at layer 2.
    unknownSpecies.replace("Purpleheart`Purpleheart`", "Purpleheart`Oak`");
    QByteArray huge = twoLayers;
    // 100000 long at a scale of 1000 twips to the inch: each figure is a valid number, and only
    // their product goes beyond what may be drawn.
    huge.replace("`20`0.125`300`", "`100000`0.125`1000`");

    QTest::newRow("length not a number") << badLength << 1 << QStringLiteral("The length is not a number.") << true;
    QTest::newRow("unknown species") << unknownSpecies << 1 << QStringLiteral("layer 2") << true;
    // No box holds a wrong number: the board is only too large.
    QTest::newRow("too large to draw") << huge << 1 << QStringLiteral("The board is too large to draw at this scale.")
                                       << false;
    QByteArray badThickness = twoLayers;
    // A fraction such as 1/2 is no number in a design file.
    badThickness.replace("1.5`20`", "1/2`20`");
    QTest::newRow("thickness not a number")
        << badThickness << 1 << QStringLiteral("The thickness is not a number.\nPlease put a number in the box(es)\n")
        << true;
    // A first line that differs from the expected one: the file is refused as a whole, with status
    // 2, before any figure counts.
    QTest::newRow("rejected") << QByteArray("Lamellator 2|\r\n") << 2
                              << QStringLiteral("This is not a valid Lamellator save file") << false;
    // An empty file is a file that cannot be used, not a design with wrong figures, so it gives 2;
    // the message is only required to name the file.
    QTest::newRow("empty") << QByteArray() << 2 << QStringLiteral("case.lmt") << false;
}

void TestCommandLine::reportFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, hint);

    const QString path = write(QStringLiteral("case.lmt"), bytes);
    // The cut list fails as the report does: no figures of a design that
    // does not compute, or that the window could not draw.
    for (const QStringList& command :
         {QStringList {QStringLiteral("--report"), path},
          QStringList {QStringLiteral("--cut-list"), path, QStringLiteral("--format"), QStringLiteral("json")}}) {
        // Both commands run on the same file and have to fail alike, so a check added to one of
        // them but not to the other shows up here.
        const Run run = lamellator(command);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Compared with == so that the hint is an error where the row does not expect it, as for a
        // board that is merely too large.
        QVERIFY2(run.err.contains(numberHint) == hint, qPrintable(run.err));
        // A failed command must leave standard output empty, since a script may read it without
        // looking at the messages.
        QCOMPARE(run.out, QString());
        // Status 2 blames the file, so the message has to say which one; with status 1 the path is
        // not required.
        if (status == 2) {
            QVERIFY2(run.err.contains(path), qPrintable(run.err));
        }
    }
}

void TestCommandLine::reportThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("option");
    // The words that the expected message has in the place of %1.
    QTest::addColumn<QString>("what");
    QTest::newRow("report") << "--report"
                            << "the report";
    QTest::newRow("help") << "--help"
                          << "the help";
    QTest::newRow("version") << "--version"
                             << "the version";
}

void TestCommandLine::reportThatCannotBeWritten()
{
    QFETCH(QString, option);
    QFETCH(QString, what);
    // /dev/full is a Linux device on which each write fails as on a full disk. Systems without it
    // skip the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full");
    QStringList arguments {option};
    // Of the three options only --report takes a file; --help and --version stand alone.
    if (option == QLatin1String("--report"))
        arguments << write(QStringLiteral("full.lmt"), twoLayers);
    // The empty setup starts the program without a shell, and the third argument sends its
    // standard output to the device.
    const Run run = lamellator(arguments, QString(), QStringLiteral("/dev/full"));
    // Text that could not be delivered is a failure even though the report itself was worked out:
    // a status of 0 would tell a script that it has the whole of it.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QStringLiteral("Cannot write %1 to standard output: No space left on device.\n").arg(what));
}

void TestCommandLine::underAnAddressSpaceLimit_data()
{
    // A row is either a report or an edge-grain export, as `exporting` says. `err` has to match in
    // full, `out` only at the start.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");

    // 63 MB of item marks after the two widths that are used: read item by
    // item, they are some 66 million items and more than a gigabyte.
    QByteArray marks = twoLayers;
    // The last bar closes the line of widths, so the marks land inside that line: "1`1`" is
    // followed by 63 x 1024 x 1024 = 66,060,288 more of them. The layer count stays 2, so none of
    // the added items is needed and the report must come out as usual.
    marks.insert(marks.lastIndexOf('|'), QByteArray(63 * 1024 * 1024, '`'));
    QTest::newRow("63 MB of item marks") << marks << false << 0 << QString()
                                         << QStringLiteral("Length = 20\nWidth = 2\n");
    // Within the drawing limits, beyond the memory: no box is to blame.
    QByteArray large = "Lamellator|\r\n1.5`900`0.125`1000`1.25|\r\n0`1|\r\n30|\r\n" + QByteArray("Maple`").repeated(30)
                       + "|\r\n" + QByteArray("1`").repeated(30) + "|\r\n";
    // 900 / 1.375 gives 654 strips across 30 layers, drawn at 1000 twips to the inch. The message
    // asks for no number, unlike the one for a wrong figure.
    QTest::newRow("board beyond the memory")
        << large << true << 1 << QStringLiteral("There is not enough memory to draw the board at this scale.\n")
        << QString();
}

void TestCommandLine::underAnAddressSpaceLimit()
{
#ifdef LAMELLATOR_SANITIZED
    QSKIP("AddressSanitizer needs more address space than the limit leaves");
#endif
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exporting);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(QString, out);
    const QString path = write(QStringLiteral("limited.lmt"), bytes);
    // One of the rows writes 63 MB. If that fails, the test stops here rather than blame the
    // program for a missing design.
    QVERIFY(!path.isEmpty());
    const QString picture = m_dir.filePath(QStringLiteral("limited.jpg"));
    // The report row names no picture, but the check at the end holds for it as well.
    const QStringList arguments = exporting ? QStringList {QStringLiteral("--export-edge"), picture, path}
                                            : QStringList {QStringLiteral("--report"), path};
    // 1048576 units of 1024 bytes are 1 GB of address space, shared by the program, its libraries
    // and its data.
    const Run run = lamellator(arguments, QStringLiteral("ulimit -v 1048576"));
    // Removed before the comparisons, because a failed one returns from the test at once and would
    // leave the large file behind.
    QFile::remove(path);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
    // The row gives only the first lines of the report. An expected text that is empty matches any
    // output, so the export row checks nothing here.
    QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    // An export that runs out of memory must not leave a picture behind, not even an incomplete
    // one.
    QVERIFY(!QFileInfo::exists(picture));
}

void TestCommandLine::messagesShowControlCharactersAsEscapes()
{
    // The name holds a carriage return and the start of a terminal colour sequence. No such file
    // is made: the message about the missing file is what the test wants to see.
    const QString path = m_dir.filePath(QStringLiteral("a\rb\x1b[31m.lmt"));
    const Run run = lamellator({QStringLiteral("--report"), path});
    QCOMPARE(run.status, 2);
    // What the user should read instead: the two characters are spelled out as \r and \x1b, and
    // the rest of the name stays as it is.
    const QString shown = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("a\\rb\\x1b[31m.lmt")));
    QVERIFY2(run.err.startsWith(QStringLiteral("Cannot read file %1:\n").arg(shown)), qPrintable(run.err));
    // The check of the first line does not cover the text after it, so the raw characters are
    // looked for in the whole message.
    QVERIFY(!run.err.contains(QLatin1Char('\r')));
    QVERIFY(!run.err.contains(QLatin1Char('\x1b')));
}

void TestCommandLine::vectorExportsOfARasteredBoard()
{
    // Found by mutating design files: a kerf of 0 and a strip of 0.001 give
    // a billion strips, more boxes than a vector picture holds, so both
    // pictures carry the raster drawing. Its JPEG in the PDF once took the
    // sanitizers' leak check down at exit.
    const QString design =
        write(QStringLiteral("rastered.lmt"),
              "Lamellator|\r\n1.5`1e6`0`1e-3081000`0.001|\r\n0`1|\r\n2|\r\nMaple`Maple`|\r\n0.1`1`o");
    // The two formats go out in one run: the edge grain as SVG, the end grain as PDF.
    const QString svg = m_dir.filePath(QStringLiteral("rastered.svg"));
    const QString pdf = m_dir.filePath(QStringLiteral("rastered.pdf"));
    const Run run = lamellator({QStringLiteral("--export-edge"), svg, QStringLiteral("--export-end"), pdf,
                                QStringLiteral("--show-strip"), design});
    // Standard error has to be empty, so a complaint from a library or a tool at exit fails the
    // test as well.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Shows that the file is a PDF before its contents are searched; the search below would also
    // succeed on a file that holds nothing.
    QVERIFY(bytes.startsWith("%PDF"));
    // The pixels kept exactly, not as a JPEG.
    QVERIFY(!bytes.contains("/DCTDecode"));
    // For the SVG it is enough that something was written.
    QVERIFY(QFileInfo(svg).size() > 0);
}

void TestCommandLine::exportPictures()
{
    const QString design = write(QStringLiteral("export.lmt"), twoLayers);
    const QString edge = m_dir.filePath(QStringLiteral("edge.jpg"));
    // Without an extension the picture is expected to be a JPEG, and the name must stay as given,
    // with nothing added.
    const QString end = m_dir.filePath(QStringLiteral("end-no-extension"));
    const QString endStrip = m_dir.filePath(QStringLiteral("endstrip.jpg"));

    // Two pictures from one run of the program; the leftover strip is asked for in a run of its
    // own below.
    QCOMPARE(lamellator({QStringLiteral("--export-edge"), edge, QStringLiteral("--export-end"), end, design}).status,
             0);
    QCOMPARE(lamellator({QStringLiteral("--export-end"), endStrip, QStringLiteral("--show-strip"), design}).status, 0);

    QImageReader edgeReader(edge);
    // The reader tells the format from the file's contents, so a picture in another format under a
    // .jpg name would not pass.
    QCOMPARE(edgeReader.format(), QByteArray("jpeg"));
    QImageReader endReader(end);
    QCOMPARE(endReader.format(), QByteArray("jpeg"));
    QImageReader stripReader(endStrip);
    // Showing the leftover strip widens the end-grain canvas by
    // 0.75 * 300 + 200 = 425 twips, a little over 28 pixels.
    const int widening = stripReader.size().width() - endReader.size().width();
    // 425 / 15 is 28.33, and each of the two widths is rounded to whole pixels by itself, so their
    // difference may come out as 28 or 29.
    QVERIFY2(widening >= 28 && widening <= 29, qPrintable(QString::number(widening)));
    // The leftover strip lies beside the others, so only the width may change.
    QCOMPARE(stripReader.size().height(), endReader.size().height());
    // Two one-inch layers at 300 twips to the inch are 40 pixels high.
    QVERIFY(qAbs(edgeReader.size().height() - 40) <= 1);

    // Other formats by the name's extension, in any case.
    const QString png = m_dir.filePath(QStringLiteral("edge.PNG"));
    // The extensions in these names differ in case on purpose: .PNG and .Pdf have to work as .svg
    // does.
    const QString svg = m_dir.filePath(QStringLiteral("end.svg"));
    const QString pdf = m_dir.filePath(QStringLiteral("end.Pdf"));
    QCOMPARE(lamellator({QStringLiteral("--export-edge"), png, QStringLiteral("--export-end"), svg, design}).status, 0);
    QCOMPARE(lamellator({QStringLiteral("--export-end"), pdf, design}).status, 0);
    QImageReader pngReader(png);
    QCOMPARE(pngReader.format(), QByteArray("png"));
    // The same drawing in another format has to have the same size in pixels.
    QCOMPARE(pngReader.size(), edgeReader.size());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    QVERIFY(svgBytes.contains("<svg"));
    // The view box ties the vector drawing to the raster one: its units are the pixels of the JPEG
    // of the same end grain, starting at 0 0.
    QVERIFY(svgBytes.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                  .arg(endReader.size().width())
                                  .arg(endReader.size().height())
                                  .toLatin1()));
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.read(5) == "%PDF-");
}

void TestCommandLine::woodLookExports_data()
{
    QTest::addColumn<QString>("option");
    // Text appended to the design. Only the final board needs it, since without a second glue-up
    // there is no such board to export.
    QTest::addColumn<QByteArray>("extra");
    QTest::newRow("edge grain") << "--export-edge" << QByteArray();
    QTest::newRow("end grain") << "--export-end" << QByteArray();
    QTest::newRow("final board") << "--export-final" << QByteArray("second`0.5`1`brick`0.25|\r\n");
}

void TestCommandLine::woodLookExports()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, extra);
    const QString design = write(QStringLiteral("look.lmt"), twoLayers + extra);
    // Exports the design in one look and loads the picture. When the run fails it prints the
    // program's message and returns whatever the file gives, a null image if there is none, so the
    // comparisons in the test decide.
    auto exported = [&](const QString& name, const QStringList& look) {
        const QString out = m_dir.filePath(name);
        const Run run = lamellator(QStringList {option, out} + look + QStringList {design});
        if (run.status != 0)
            qWarning("%s", qPrintable(run.err));
        return QImage(out);
    };
    // No --look at all: the default that the flat look is measured against.
    const QImage plain = exported(QStringLiteral("plain.png"), {});
    const QImage flat = exported(QStringLiteral("flat.png"), {QStringLiteral("--look"), QStringLiteral("flat")});
    const QImage wood = exported(QStringLiteral("wood.png"), {QStringLiteral("--look"), QStringLiteral("wood")});
    const QImage oiled = exported(QStringLiteral("oiled.png"), {QStringLiteral("--look"), QStringLiteral("oiled")});
    // Two null images are equal, so without this check the comparison below would pass when both
    // exports had failed.
    QVERIFY(!plain.isNull());
    // The flat look is the export as it has always been.
    QCOMPARE(flat, plain);
    // A look changes the colours of the pixels, not the layout, so the sizes must agree.
    QCOMPARE(wood.size(), plain.size());
    QCOMPARE(oiled.size(), plain.size());
    // Only a difference is asked for, not particular pixels; the grain may be drawn another way
    // without a change here.
    QVERIFY(wood != plain);
    QVERIFY(oiled != wood);
}

void TestCommandLine::export3d()
{
    const QString design = write(QStringLiteral("solid.lmt"), twoLayers);
    const QString out = m_dir.filePath(QStringLiteral("board.png"));
    const Run run = lamellator({QStringLiteral("--export-3d"), out, design});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QImageReader reader(out);
    QCOMPARE(reader.format(), QByteArray("png"));
    // The 3D picture is expected at a fixed 1200 x 900 pixels, whatever the size of the board.
    QCOMPARE(reader.size(), QSize(1200, 900));
    // The board stands in the middle, Purpleheart wood on the background.
    const QImage picture = reader.read();
    // (600, 450) is the exact middle of the picture, where the board is expected to cover the
    // background.
    const QRgb middle = picture.pixel(600, 450);
    // The bounds are loose, so that shading may change: the wood has to be dark in red and blue,
    // and the corner checked next has to be nearly white.
    QVERIFY(qRed(middle) < 160 && qBlue(middle) < 120);
    QVERIFY(qGray(picture.pixel(5, 5)) > 230);

    // With the other exports, and the final board of a second glue-up.
    const QString second = write(QStringLiteral("solid2.lmt"), twoLayers + "second`0.5`1`brick`0.25|\r\n");
    const QString end = m_dir.filePath(QStringLiteral("solid-end.png"));
    const QString flat = m_dir.filePath(QStringLiteral("solid-flat.png"));
    // Writes board.png anew, this time from the design with the second glue-up; the comparison
    // with the flat look below relies on that.
    QCOMPARE(lamellator({QStringLiteral("--export-end"), end, QStringLiteral("--export-3d"), out, second}).status, 0);
    QVERIFY(QFile::exists(end));
    QCOMPARE(lamellator({QStringLiteral("--export-3d"), flat, QStringLiteral("--look"), QStringLiteral("flat"), second})
                 .status,
             0);
    // Both pictures are of the same design, so a difference can only come from the look: without
    // --look the 3D view is not the flat one.
    QVERIFY(QImage(flat) != QImage(out));

    // Too short for one strip: no board to show, and no file.
    const QString shortBoard =
        write(QStringLiteral("short.lmt"), "Lamellator|\r\n1.5`1`0.125`300`1.25|\r\n0`1|\r\n1|\r\nMaple`|\r\n1`|\r\n");
    // The board is 1 long and one strip takes 1.25, so the number of strips is 0.
    const QString none = m_dir.filePath(QStringLiteral("none.png"));
    const Run refused = lamellator({QStringLiteral("--export-3d"), none, shortBoard});
    // The design's figures are valid numbers, but they make no board: the design is at fault,
    // hence 1 and not 2.
    QCOMPARE(refused.status, 1);
    QCOMPARE(
        refused.err,
        QStringLiteral("The design makes no board to show in 3D: it needs layers and at least one whole strip.\n"));
    QVERIFY(!QFile::exists(none));
}

void TestCommandLine::finalBoardExportAndReport_data()
{
    QTest::addColumn<QString>("name");
    // What the contents must be, told apart from the name: a name without an extension gives a
    // JPEG, and an extension in capitals counts like one in small letters.
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "final.png" << QByteArray("png");
    QTest::newRow("jpeg, no extension") << "final" << QByteArray("jpeg");
    QTest::newRow("svg") << "final.SVG" << QByteArray("svg");
    QTest::newRow("pdf") << "final.pdf" << QByteArray("pdf");
}

// A second glue-up of the two layers: 14 strips of 1.5 make a board 21
// long; ripped again at 0.5 with the 0.125 kerf, 3 strips, each other one
// slid by 0.25, give a final board 20.75 long and 1.5 wide.
void TestCommandLine::finalBoardExportAndReport()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString design = write(QStringLiteral("second.lmt"), twoLayers + "second`0.5`1`brick`0.25|\r\n");
    const QString out = m_dir.filePath(name);
    // Clears away a file of that name, so the one looked at below can only come from this run.
    QFile::remove(out);
    const Run run = lamellator({QStringLiteral("--export-final"), out, design});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The vector formats are recognised by their text; only the raster ones go through the image
    // reader.
    if (format == "pdf") {
        QVERIFY(bytes.startsWith("%PDF-"));
    } else if (format == "svg") {
        QVERIFY(bytes.contains("<title>Final board</title>"));
    } else {
        QImageReader reader(out);
        QCOMPARE(reader.format(), format);
        // 20.75 x 300 + 75 twips by 1.5 x 300 + 73.6, less the frame, in
        // pixels of 15.
        QCOMPARE(reader.size(), QSize(416, 31));
    }

    // The report's lines go on with the final board's after the materials.
    const Run report = lamellator({QStringLiteral("--report"), design});
    QCOMPARE(report.status, 0);
    // mid(9) skips the nine lines of the first board. In the second glue-up the panel of 2 is
    // ripped at a pitch of 0.5 + 0.125 = 0.625, so 3 strips fit: they use 1.875, leave 0.125 and
    // lose 3 x 0.125 = 0.375. Three strips of 0.5 are 1.5 wide, and trimming the slide of 0.25
    // from 21 leaves 20.75.
    QCOMPARE(report.out.split(QLatin1Char('\n')).mid(9),
             QStringList({QStringLiteral("Purpleheart = 2.125"), QStringLiteral("Length = 20.75"),
                          QStringLiteral("Width = 1.5"), QStringLiteral("Thickness = 1.25"),
                          QStringLiteral("# of strips able to be cut = 3"),
                          QStringLiteral("Amount wasted from blade = 0.375"),
                          QStringLiteral("Width of Leftover Strip = 0.125"), QString()}));

    // A design without a second glue-up has no final board: the design's
    // fault, told before any picture is written.
    const QString plain = write(QStringLiteral("plain.lmt"), twoLayers);
    // The edge grain of this design could be drawn. It is asked for in the same run to show that
    // the missing final board stops that export too.
    const QString edge = m_dir.filePath(QStringLiteral("plain-edge.png"));
    const Run refused = lamellator({QStringLiteral("--export-edge"), edge, QStringLiteral("--export-final"),
                                    m_dir.filePath(QStringLiteral("plain-final.png")), plain});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, QStringLiteral("The design has no second glue-up, so it has no final board to export.\n"));
    QVERIFY(!QFile::exists(edge));
}

void TestCommandLine::languageOfTheMessages_data()
{
    QTest::addColumn<QString>("languages"); // LANGUAGE, the user's in order
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("english"); // or German
    // Each row names the languages as LANGUAGE does, separated by colons and with the preferred
    // one first. The program has German but no Italian, so "it:de" ends in German and "it" alone
    // in English.
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("text") << false;
    QTest::newRow("Italian, then German") << QStringLiteral("it:de") << QStringLiteral("text") << false;
    // Programs read the JSON cut list: it and what is told beside it stay
    // as written.
    QTest::newRow("German, json") << QStringLiteral("de") << QStringLiteral("json") << true;
    QTest::newRow("English, then German") << QStringLiteral("en_US:de") << QStringLiteral("text") << true;
    QTest::newRow("Italian only") << QStringLiteral("it") << QStringLiteral("text") << true;
}

// The messages are in the first of the user's languages that the program
// speaks, and as written when English comes first.
void TestCommandLine::languageOfTheMessages()
{
    QFETCH(QString, languages);
    QFETCH(QString, format);
    QFETCH(bool, english);
    // Uses its own process because lamellator() has no way to add a variable to the environment.
    QProcess process;
    QProcessEnvironment env = programEnvironment(home().path(), home().filePath(QStringLiteral("config")));
    // Replaces any LANGUAGE the test itself was started with, so the result does not depend on the
    // developer's system.
    env.insert(QStringLiteral("LANGUAGE"), languages);
    process.setProcessEnvironment(env);
    // A file that does not exist gives a short message, and its last line comes from the system,
    // so the test can tell the language without a design.
    const QString missing = home().filePath(QStringLiteral("missing.lmt"));
    process.start(QStringLiteral(LAMELLATOR_BINARY),
                  {QStringLiteral("--cut-list"), missing, QStringLiteral("--format"), format});
    const Run run = finishedRun(process);
    QCOMPARE(run.status, 2);
    // English is compared in full. For German only the end is checked, so the wording of the
    // program's own translation may change without touching this test.
    if (english) {
        QCOMPARE(run.err, QStringLiteral("Cannot read file %1:\nNo such file or directory.\n").arg(missing));
    } else {
        // The system's cause in Qt's words, which Qt's German translation has.
        QVERIFY2(run.err.endsWith(QStringLiteral("Die Datei oder das Verzeichnis konnte nicht gefunden werden.\n")),
                 qPrintable(run.err));
    }
}

void TestCommandLine::cutListFractions()
{
    const QString design = write(QStringLiteral("two.lmt"), twoLayers);
    const QStringList cutList = {QStringLiteral("--cut-list"), design};
    // Opening a file for writing does not make its folder, and on a first run the folder is not
    // there yet.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile settings(settingsFile());
    // Replaces the settings file with the given text and tells whether all of it got to the file.
    // The comma closes the file and yields true, so the close is part of the chain, and the
    // program that is started next finds the complete text.
    const auto store = [&settings](const QByteArray& stored) {
        return settings.open(QIODevice::WriteOnly | QIODevice::Truncate) && settings.write(stored) == stored.size()
               && settings.flush() && (settings.close(), true);
    };
    // A section without keys leaves each setting at its default, whatever an earlier test had
    // stored.
    QVERIFY(store("[shop]\n"));
    // The run to compare with: the same list in decimals.
    const Run decimals = lamellator(cutList);
    QCOMPARE(decimals.status, 0);
    const QStringList on = {QStringLiteral("--setting"), QStringLiteral("fractions=1")};
    const Run fractions = lamellator(cutList + on);
    QCOMPARE(fractions.status, 0);
    QCOMPARE(fractions.err, QString());
    const QStringList lines = fractions.out.split(QLatin1Char('\n'));
    QVERIFY2(lines.value(2).contains(QRegularExpression("^Purpleheart +2 +2 x 1 +1 3/4 x 2 1/8 x 22 +0.62$")),
             qPrintable(lines.value(2)));
    QVERIFY(lines.contains("1. Rip 2 strips of Purpleheart, 2 x 1 wide, from stock 1 3/4 thick and 22 long."));
    // The first line under the Plan heading. Whole numbers are written without a fraction.
    QCOMPARE(lines.value(lines.indexOf("Plan") + 1), QStringLiteral("The 2 in panel fits the 13 in planer."));
    // Only the text is written otherwise.
    for (const QString& format : {QStringLiteral("csv"), QStringLiteral("json")}) {
        const QStringList as = {QStringLiteral("--format"), format};
        // The formats that programs read have to be the same to the byte with the setting and
        // without it.
        QCOMPARE(lamellator(cutList + on + as).out, lamellator(cutList + as).out);
    }

    // Stored by the window's Shop Settings, and turned off for one run.
    QVERIFY(store("[shop]\nfractions=1\nfractiondenominator=32\n"));
    QCOMPARE(lamellator(cutList).out, fractions.out); // no figure here needs more than sixteenths
    // The command line wins over the stored setting, for this run only.
    QCOMPARE(lamellator(cutList + QStringList {QStringLiteral("--setting"), QStringLiteral("fractions=0")}).out,
             decimals.out);
}

void TestCommandLine::cutListLumber()
{
    // The prices, waste and margin of an earlier test would change the sums below.
    QFile::remove(settingsFile());
    // Two Maple strips of 1 and 2 and one Walnut of 8: 1.75 thick, 22 long.
    const QString design =
        write(QStringLiteral("lumber.lmt"), designFile("20", 0, {"Maple", "Maple", "Walnut"}, {"1", "2", "8"}));
    // The empty count in the table sets no limit to how many such boards may be bought. The last
    // column is 0 for both, so the planned board has to be marked as one to buy.
    const QString lumber =
        write(QStringLiteral("lumber.csv"), "species,thickness,surfacing,width,length,count,price,onhand\n"
                                            "Maple,8/4,rough,4,48,,5,0\n"
                                            "Walnut,8/4,rough,7,96,,,0\n");
    // Two boards are planned at once, which is why the strips of the design are needed twice. The
    // other settings go only into the price.
    const QStringList cutList = {"--cut-list", design,      "--lumber",      lumber,      "--setting",
                                 "boards=2",   "--setting", "labourhours=2", "--setting", "hourlyrate=30",
                                 "--setting",  "finish=5",  "--setting",     "margin=50"};
    const Run json = lamellator(cutList + QStringList {"--format", "json"});
    QCOMPARE(json.err, QString());
    QCOMPARE(json.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonObject planned = object.value("lumber").toObject();
    // keys() returns the names sorted, so the expected list is in alphabetical order and an added
    // or missing key fails.
    QCOMPARE(planned.keys(), QStringList({"boards", "bound", "optimal", "totalboardfeet", "totalcost", "unplaced"}));
    // Both boards' strips, 1 + 2 + 2 x 1/16 + 1/8 = 3.25 of the 3.75 usable,
    // one piece each; two 22 in pieces fit the 48 in board.
    const QJsonArray boards = planned.value("boards").toArray();
    QCOMPARE(boards.size(), 1);
    // 8/4 is 2 inches thick: 2 x 4 x 48 / 144 = 2.67 board feet, which at 5 each cost 13.33.
    const double feet = 2 * 4 * 48 / 144.0;
    const QJsonObject piece {{"length", 22}, {"strips", QJsonArray {1, 2}}};
    // The whole object is compared, including the two equal pieces, each holding the strips of
    // layers 1 and 2 for one of the two boards.
    QCOMPARE(boards.at(0).toObject(), QJsonObject({{"species", "Maple"},
                                                   {"thickness", "8/4"},
                                                   {"surfacing", "rough"},
                                                   {"width", 4},
                                                   {"length", 48},
                                                   {"onhand", false},
                                                   {"boardfeet", feet},
                                                   {"cost", feet * 5},
                                                   {"pieces", QJsonArray {piece, piece}}}));
    // The Walnut strip is 8 wide and the only Walnut board listed is 7. It is reported twice, once
    // for each board to be made, and the Maple is planned all the same.
    QCOMPARE(planned.value("unplaced").toArray(),
             QJsonArray({QJsonObject {{"layer", 3}, {"cause", "too wide for every listed board"}},
                         QJsonObject {{"layer", 3}, {"cause", "too wide for every listed board"}}}));
    QCOMPARE(planned.value("totalboardfeet").toDouble(), feet);
    QCOMPARE(planned.value("totalcost").toDouble(), feet * 5);
    QCOMPARE(planned.value("optimal").toBool(), true);
    // The bound is the least cost that any plan could have. A plan proven optimal reaches it, so
    // the two figures are equal.
    QCOMPARE(planned.value("bound").toDouble(), feet * 5);
    // The plan buys wood for both boards, while the price is for one: 13.33 / 2 = 6.67.
    const double materials = feet * 5 / 2;
    // 2 hours at 30 are 60 for labour. With 5 for the finish and 6.67 for materials that makes
    // 71.67, and the margin of 50 % brings the asking price to 107.50.
    QCOMPARE(object.value("price").toObject(), QJsonObject({{"materials", materials},
                                                            {"labour", 60},
                                                            {"finish", 5},
                                                            {"margin", 50},
                                                            {"asking", (materials + 65) * 1.5}}));
    const QJsonArray steps = object.value("steps").toArray();
    // With a lumber list the steps start from the boards to buy, not from stock of the width that
    // the layers need.
    QCOMPARE(steps.at(0).toString(), QStringLiteral("Board 1, Maple 8/4 rough 4 x 48, buy: crosscut 2 pieces 22 long; "
                                                    "from piece 1 rip layers 1 and 2 (1 and 2 wide), from piece 2 "
                                                    "layers 1 and 2 (1 and 2 wide)."));
    QCOMPARE(steps.at(1).toString(),
             QStringLiteral("No listed board takes layer 3 (x2): too wide for every listed board."));

    // The same list as text, the default format, where the sums are rounded to two places.
    const Run text = lamellator(cutList);
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.contains("\nLumber\nBoard 1: Maple 8/4 rough 4 x 48, buy, 2.67 board feet, cost 13.33; "
                               "pieces: 1 and 2; 1 and 2\n"),
             qPrintable(text.out));
    QVERIFY(text.out.contains("\nPlan: proven optimal\n"));
    QVERIFY(text.out.contains("\nPer board: materials 6.67, labour 60.00, finish 5.00, margin 50 %; asking price "
                              "107.50\n"));
    QVERIFY(text.out.contains("1. Board 1, Maple 8/4 rough 4 x 48, buy: "));

    // Without the list, the cut list is the same as ever.
    const Run plain = lamellator({"--cut-list", design});
    QCOMPARE(plain.status, 0);
    // The lumber section and its steps depend on the option alone; without it the usual rip steps
    // are back.
    QVERIFY(!plain.out.contains("Lumber"));
    QVERIFY(plain.out.contains("1. Rip 2 strips of Maple"));

    // A bad row is named by its line, and nothing is printed.
    const QString bad = write(QStringLiteral("bad.csv"), "species,thickness,surfacing,width,length,count,price,onhand\n"
                                                         "Maple,8/4,rough,4,48,,5,0\n"
                                                         "Maple,8/4,planed,4,48,,5,0\n");
    const Run refused = lamellator({"--cut-list", design, "--lumber", bad});
    // A faulty lumber list counts as a file that cannot be used, so it gives 2, although the
    // design itself is fine.
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.out, QString());
    QCOMPARE(refused.err, QDir::toNativeSeparators(bad)
                              + ", line 3: the surfacing \"planed\" is neither \"rough\" nor \"surfaced\".\n");
}

void TestCommandLine::cutListFormats()
{
    const QString design = write(QStringLiteral("two.lmt"), twoLayers);
    // The user's own settings, of which one is changed for one run only.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // In a settings file the backslash separates a group from its key, so these are prices per
    // species. On the command line the same setting is written price.Maple.
    const QByteArray stored = "[shop]\nwaste=20\nprice\\Purpleheart=10\nprice\\Maple=3\n";
    QVERIFY(settings.write(stored) == stored.size());
    // Closed before the program starts, so the text is out of the test's buffer and in the file.
    settings.close();
    // Waste is set to 0 in place of the stored 20, and the empty value takes away the price of
    // Maple. The price of Purpleheart is left alone, to show that stored settings still count.
    const QStringList cutList = {QStringLiteral("--cut-list"), design,
                                 QStringLiteral("--setting"),  QStringLiteral("waste=0"),
                                 QStringLiteral("--setting"),  QStringLiteral("price.Maple=")};

    // 1.75 x 2.125 x 22 cubic inches of Purpleheart at 10 a board foot.
    const Run csv = lamellator(cutList + QStringList {QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.err, QString());
    // The stock is 1.5 + 0.25 thick, 2 + 0.125 wide and 20 + 2 long: 81.8125 cubic inches, over
    // 144 is 0.568 board feet, and at 10 each that costs 5.68. The CSV keeps the full precision
    // instead of rounding.
    QCOMPARE(csv.out, QStringLiteral("species,strips,widths,stock_thickness,stock_width,stock_length,board_feet,cost\n"
                                     "Purpleheart,2,1 1,1.75,2.125,22,0.568142361111111,5.68142361111111\n"));

    const Run json = lamellator(cutList + QStringList {QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(json.status, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
    // A document that does not parse gives an empty object, and the checks below would then fail
    // one by one without saying why.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value("design").toString(), QStringLiteral("two.lmt"));
    const QJsonObject shop = object.value("settings").toObject();
    QCOMPARE(shop.value("waste").toDouble(), 0.0);
    // These two allowances are not in the settings file, so they show the defaults.
    QCOMPARE(shop.value("thicknessallowance").toDouble(), 0.25);
    QCOMPARE(shop.value("lengthallowance").toDouble(), 2.0);
    // Only Purpleheart is left: a price that is taken away disappears from the list rather than
    // turning into 0.
    QCOMPARE(shop.value("prices").toObject(), QJsonObject({{"Purpleheart", 10}}));
    const QJsonArray species = object.value("species").toArray();
    QCOMPARE(species.size(), 1);
    const QJsonObject row = species.at(0).toObject();
    QCOMPARE(row.value("species").toString(), QStringLiteral("Purpleheart"));
    QCOMPARE(row.value("strips").toInt(), 2);
    // The widths are strings, unlike the other figures of the row.
    QCOMPARE(row.value("widths").toArray(), QJsonArray({"1", "1"}));
    QCOMPARE(row.value("stockthickness").toDouble(), 1.75);
    QCOMPARE(row.value("stockwidth").toDouble(), 2.125);
    QCOMPARE(row.value("stocklength").toDouble(), 22.0);
    QCOMPARE(row.value("boardfeet").toDouble(), 81.8125 / 144);
    QCOMPARE(row.value("cost").toDouble(), 81.8125 / 144 * 10);
    // With a single species the totals have to equal its row.
    QCOMPARE(object.value("totalboardfeet").toDouble(), 81.8125 / 144);
    QCOMPARE(object.value("totalcost").toDouble(), 81.8125 / 144 * 10);
    const QJsonArray steps = object.value("steps").toArray();
    QCOMPARE(steps.size(), 6);
    QCOMPARE(steps.at(0).toString(),
             QStringLiteral("Rip 2 strips of Purpleheart, 2 x 1 wide, from stock 1.75 thick and 22 long."));

    // Text is the default: the table with its totals, then the numbered steps.
    const Run text = lamellator(cutList);
    QCOMPARE(text.status, 0);
    QCOMPARE(lamellator(cutList + QStringList {QStringLiteral("--format"), QStringLiteral("text")}).out, text.out);
    const QStringList lines = text.out.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Buy list"));
    // The text rounds to two places: 0.568 becomes 0.57 and 5.681 becomes 5.68.
    QVERIFY2(lines.value(2).contains(QRegularExpression("^Purpleheart +2 +2 x 1 +1.75 x 2.125 x 22 +0.57 +5.68$")),
             qPrintable(lines.value(2)));
    QVERIFY2(lines.value(3).contains(QRegularExpression("^Total +0.57 +5.68$")), qPrintable(lines.value(3)));
    QVERIFY(lines.contains(QStringLiteral("Steps")));
    // The text numbers the steps from 1 while the array counts from 0, so number 5 is the entry at
    // index 4. Both formats have to use the same words.
    QVERIFY(lines.contains("1. " + steps.at(0).toString()));
    QVERIFY(lines.contains("5. " + steps.at(4).toString()));

    // Nothing of the run was stored.
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Byte for byte what was stored at the start: --setting must not find its way into the user's
    // file.
    QCOMPARE(settings.readAll(), stored);
}

// A millimetre design's figures are in millimetres in every output, and its
// pictures are those of the inch design of the same wood.
void TestCommandLine::millimetreDesign()
{
    const QString inches =
        write(QStringLiteral("inches.lmt"), "Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n1`1|\r\n2|\r\nMaple`Walnut`|\r\n"
                                            "1`0.75`|\r\nslide`brick`0.25|\r\n");
    // Each length is the inch figure times 25.4: 1.5 is 38.1, 20 is 508, 0.125 is 3.175 and 0.25
    // is 6.35. The scale of 300 stays the same, since it is not a length of the board. The line
    // "units`mm" is what marks the file as metric.
    const QString mm =
        write(QStringLiteral("mm.lmt"), "Lamellator|\r\n38.1`508`3.175`300`31.75|\r\n1`1|\r\n2|\r\nMaple`Walnut`|\r\n"
                                        "25.4`19.05`|\r\nunits`mm|\r\nslide`brick`6.35|\r\n");

    const Run report = lamellator({QStringLiteral("--report"), mm});
    QCOMPARE(report.err, QString());
    // The same 14 strips as in inches, with the lengths in millimetres: 14 x 38.1 = 533.4 for the
    // board and 14 x 3.175 = 44.45 lost to the blade.
    QCOMPARE(report.out, QStringLiteral("Length = 508\nWidth = 44.45\nThickness = 38.1\nLength = 533.4\n"
                                        "Width = 38.1\nThickness = 31.75\n# of strips able to be cut = 14\n"
                                        "Amount wasted from blade = 44.45\nWidth of Leftover Strip = 19.05\n"
                                        "Maple = 25.4\nWalnut = 19.05\n"));

    for (const QString& path : {inches, mm}) {
        const Run json = lamellator({QStringLiteral("--cut-list"), path, QStringLiteral("--format"), "json"});
        QCOMPARE(json.status, 0);
        // The unit is told for inch designs too, so a program reading the list need not assume
        // one.
        QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).object().value("units").toString(),
                 path == mm ? QStringLiteral("mm") : QStringLiteral("in"));
    }
    const Run text = lamellator({QStringLiteral("--cut-list"), mm});
    QCOMPARE(text.status, 0);
    // The pattern finds a figure followed by "in" as a word of its own, such as "13 in", and not
    // the word inside a longer one.
    QVERIFY2(text.out.contains(QStringLiteral("Widths (mm)"))
                 && !text.out.contains(QRegularExpression(QStringLiteral("\\d in\\b"))),
             qPrintable(text.out));
    // The allowances are converted as well: 38.1 + 6.35 = 44.45 thick and 508 + 50.8 = 558.8 long.
    QVERIFY2(text.out.contains(QStringLiteral("from stock 44.45 thick and 558.8 long.")), qPrintable(text.out));
    // The planer's width is a setting of 13 inches, and 13 x 25.4 = 330.2.
    QVERIFY2(text.out.contains(QStringLiteral("The 44.45 mm panel fits the 330.2 mm planer.")), qPrintable(text.out));

    for (const QString& option : {QStringLiteral("--export-edge"), QStringLiteral("--export-end")}) {
        // The option becomes part of the file name, so the edge and the end grain get files of
        // their own.
        const QString inchPicture = m_dir.filePath(QStringLiteral("inches%1.png").arg(option));
        const QString mmPicture = m_dir.filePath(QStringLiteral("mm%1.png").arg(option));
        QCOMPARE(lamellator({option, inchPicture, inches}).status, 0);
        QCOMPARE(lamellator({option, mmPicture, mm}).status, 0);
        const QImage inchImage(inchPicture);
        // Shows that there is a picture to compare with, since two missing ones would count as
        // equal.
        QVERIFY(!inchImage.isNull());
        QCOMPARE(QImage(mmPicture).size(), inchImage.size());
        // Pixel for pixel the same: rounding in the conversion between the units must not move a
        // line.
        QVERIFY(QImage(mmPicture) == inchImage);
    }
}

// Padauk is no species of the nine: only --setting library=1 draws it, in
// every command, and the cut list then tells its checks and the weight.
void TestCommandLine::speciesLibrary()
{
    // A stored library setting would make the first run below succeed.
    QFile::remove(settingsFile());
    const QString path = write(QStringLiteral("padauk.lmt"), designFile("20", 0, {"Maple", "Padauk"}, {"1", "1"}));
    const QStringList library = {QStringLiteral("--setting"), QStringLiteral("library=1")};

    const Run off = lamellator({QStringLiteral("--report"), path});
    QCOMPARE(off.status, 1);
    // Without the library the name is as unknown as any other, and the message points at the layer
    // and asks for a correction.
    QVERIFY2(off.err.contains(QStringLiteral("layer 2")) && off.err.contains(numberHint), qPrintable(off.err));
    const Run on = lamellator(QStringList {QStringLiteral("--report"), path} + library);
    QCOMPARE(on.status, 0);
    // One layer of each species needs no cut within the species, so both figures are plain widths
    // with no kerf added.
    QVERIFY2(on.out.endsWith(QStringLiteral("\nMaple = 1\nPadauk = 1\n")), qPrintable(on.out));

    const QString picture = home().filePath(QStringLiteral("padauk.png"));
    // The export refuses the design first, so the picture read below comes from the next run, the
    // one with the library.
    QCOMPARE(lamellator(QStringList {QStringLiteral("--export-edge"), picture, path}).status, 1);
    QCOMPARE(lamellator(QStringList {QStringLiteral("--export-edge"), picture, path} + library).status, 0);
    QImage image(picture);
    QVERIFY(!image.isNull());
    // The middle of the second layer's band is padauk's colour.
    QVERIFY(image.pixelColor(image.width() / 2, image.height() * 3 / 4) == QColor(178, 58, 32));

    const Run json = lamellator(
        QStringList {QStringLiteral("--cut-list"), path, QStringLiteral("--format"), QStringLiteral("json")} + library);
    QCOMPARE(json.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QStringList kinds;
    for (const QJsonValue& check : object.value(QStringLiteral("checks")).toArray())
        kinds << check.toObject().value(QStringLiteral("kind")).toString();
    // The order counts: the check for open pores comes before the one for irritant dust.
    QCOMPARE(kinds, QStringList({"pores", "irritant"}));
    // Layers are counted from 1, as in the messages, so Padauk, the second one, is 2.
    QCOMPARE(object.value(QStringLiteral("checks")).toArray().at(0).toObject().value(QStringLiteral("layers")),
             QJsonValue(QJsonArray {2}));
    const QJsonObject weight = object.value(QStringLiteral("weight")).toObject();
    // 21 x 2 x 1.1875 in3 of (705 + 745) / 2 kg/m3.
    const double kg = 725 * 21 * 2 * 1.1875 * 0.0254 * 0.0254 * 0.0254;
    // The thickness of 1.1875 is the 1.25 of the strip less 0.0625 for flattening. The allowance
    // of 1e-9 takes up rounding, as the program may multiply in another order.
    QVERIFY(qAbs(weight.value(QStringLiteral("kg")).toDouble() - kg) < 1e-9);
    QVERIFY(qAbs(weight.value(QStringLiteral("lb")).toDouble() - kg / 0.45359237) < 1e-9);

    const Run text = lamellator(QStringList {QStringLiteral("--cut-list"), path} + library);
    QCOMPARE(text.status, 0);
    // 49.875 cubic inches at 725 kg to the cubic metre are 0.5925 kg, shown as 0.59, or 1.306 lb,
    // shown as 1.31.
    QVERIFY2(text.out.contains(QStringLiteral("\nWeight: 0.59 kg (1.31 lb)\n\nChecks\nLayer 2: Padauk has open pores")),
             qPrintable(text.out));

    // Without the library, a design of the nine lists neither.
    const Run plain = lamellator({QStringLiteral("--cut-list"), write(QStringLiteral("two.lmt"), twoLayers),
                                  QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(plain.status, 0);
    const QJsonObject nine = QJsonDocument::fromJson(plain.out.toUtf8()).object();
    // The two keys are absent, not empty, so a reader can tell from their presence whether the
    // library was on.
    QVERIFY(!nine.contains(QStringLiteral("checks")) && !nine.contains(QStringLiteral("weight")));
}

void TestCommandLine::cutListRefusesWidthsOfZeroOrLess()
{
    QByteArray zero = twoLayers;
    // The end of the species line belongs to the search text, so that the replacement can only hit
    // the widths.
    zero.replace("Purpleheart`|\r\n1`1`|", "Purpleheart`|\r\n1`0`|");
    // replace() does nothing when it finds no match; without this check a change to twoLayers
    // would leave a valid design here.
    QVERIFY(zero != twoLayers);
    const QString path = write(QStringLiteral("zero.lmt"), zero);
    // The board is drawn and reported as ever; only the shop refuses it.
    QCOMPARE(lamellator({QStringLiteral("--report"), path}).status, 0);
    // The refusal comes before the format matters: the same message, the same status and no output
    // in all three.
    for (const char* format : {"text", "json", "csv"}) {
        const Run run =
            lamellator({QStringLiteral("--cut-list"), path, QStringLiteral("--format"), QString::fromLatin1(format)});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QStringLiteral("Layer 2 is 0 wide: a strip to rip must be wider than 0.\n"));
        QCOMPARE(run.out, QString());
    }
}

void TestCommandLine::cutListPlan_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    // Written as JSON and compared as a whole, so a key that is added to the plan has to be added
    // to each row.
    QTest::addColumn<QByteArray>("plan");   // the JSON's plan
    // Without the advice on the fence, which is the same for these rows and is added by
    // cutListPlan().
    QTest::addColumn<QStringList>("lines"); // the text's Plan section

    const QStringList twentyOnes(20, QStringLiteral("1"));
    // 20 layers of 1 are too wide for the planer of 13, so the panel is split into two halves of
    // 10 that both fit.
    QTest::newRow("split") << designFile("20.625", 0, QStringList(20, QStringLiteral("Maple")), twentyOnes)
                           << QStringList()
                           << QByteArray(R"({"planerwidth": 13, "panels": [{"first": 1, "last": 10, "width": 10},
                                 {"first": 11, "last": 20, "width": 10}], "toowide": null, "symmetric": true,
                                 "asymmetry": null, "evenflip": false, "target": null})")
                           << QStringList {QStringLiteral("Glue up in 2 panels: layers 1-10 (10 in) and 11-20 (10 in); "
                                                          "plane each, then join them."),
                                           QStringLiteral("The board is the same from both sides.")};
    QTest::newRow("too wide for the planer set")
        << designFile("20.625", 0, {"Maple", "Walnut", "Maple"}, {"1", "12.5", "1"})
        << QStringList {QStringLiteral("--setting"), QStringLiteral("planerwidth=12")}
        << QByteArray(R"({"planerwidth": 12, "panels": [], "toowide": {"layer": 2, "width": 12.5},
              "symmetric": true, "asymmetry": null, "evenflip": false, "target": null})")
        << QStringList {QStringLiteral("Layer 2 (12.5 in) is wider than the 12 in planer."),
                        QStringLiteral("The board is the same from both sides.")};
    // 15 strips with flip on: the ends match.
    QTest::newRow("symmetric") << designFile("20.625", 1, {"Walnut", "Maple", "Walnut"}, {"1", "2", "1.0"})
                               << QStringList()
                               << QByteArray(R"({"planerwidth": 13, "panels": [{"first": 1, "last": 3, "width": 4}],
                                     "toowide": null, "symmetric": true, "asymmetry": null, "evenflip": false,
                                     "target": null})")
                               << QStringList {QStringLiteral("The 4 in panel fits the 13 in planer."),
                                               QStringLiteral("The board is the same from both sides.")};
    // 8 strips of 1.5 reach 12; 11 / 1.375 gives the 8.
    QTest::newRow("asymmetric, 14 strips flipped, a target")
        << designFile("20", 1, {"Walnut", "Maple", "Cherry"}, {"1", "2", "1"})
        << QStringList {QStringLiteral("--target-length"), QStringLiteral("12")}
        << QByteArray(R"({"planerwidth": 13, "panels": [{"first": 1, "last": 3, "width": 4}], "toowide": null,
              "symmetric": false, "asymmetry": [1, 3], "evenflip": true,
              "target": {"length": 12, "strips": 8, "panellength": 11}})")
        << QStringList {QStringLiteral("The 4 in panel fits the 13 in planer."),
                        QStringLiteral("For an end-grain board at least 12 long: 8 strips from a panel at least "
                                       "11 long."),
                        QStringLiteral("With flip on, 14 strips make the two ends differ; 13 strips (length 17.875) or "
                                       "15 strips (length 20.625) make the board the same from both ends."),
                        QStringLiteral("Layer 1 (Walnut, 1) faces layer 3 (Cherry, 1): the board is not the same from "
                                       "both sides.")};
}

void TestCommandLine::cutListPlan()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    const QString design = write(QStringLiteral("plan.lmt"), file);
    // The options of the row apply to both formats, so the JSON and the text describe the same
    // plan.
    const QStringList cutList = QStringList {QStringLiteral("--cut-list"), design} + options;

    const Run json = lamellator(cutList + QStringList {QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(json.err, QString());
    QCOMPARE(json.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QFETCH(QByteArray, plan);
    QJsonParseError error;
    const QJsonObject expected = QJsonDocument::fromJson(plan, &error).object();
    // Guards against a slip in the table itself: JSON that does not parse would give an empty
    // object to compare with.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value("plan").toObject(), expected);
    QVERIFY(object.contains("species")); // the plan comes with the list, not instead of it

    // The text ends with the Plan section, after the steps.
    const Run text = lamellator(cutList);
    QCOMPARE(text.status, 0);
    QFETCH(QStringList, lines);
    const qsizetype section = text.out.indexOf(QStringLiteral("\n\nPlan\n"));
    // indexOf() returns -1 for a missing heading, and then this comparison fails too, so the text
    // is not cut at a wrong place below.
    QVERIFY(text.out.indexOf(QStringLiteral("\nSteps\n")) < section);
    const QString fence =
        QStringLiteral("Flattening takes 0.0625 off: set the fence to the finished thickness wanted plus 0.0625.");
    // The 7 skips the two newlines, the word Plan and the newline after it. The rest of the output
    // has to be the row's lines, the fence advice and the empty part after the last newline;
    // anything written after the plan fails.
    QCOMPARE(text.out.mid(section + 7).split(QLatin1Char('\n')), lines + QStringList({fence, QString()}));
}

void TestCommandLine::exportFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QByteArray badWidth = twoLayers;
    // A comma is not taken as a decimal point, so "1,5" is no number.
    badWidth.replace("1`1`", "1`1,5`");
    QTest::newRow("width not a number") << badWidth << QStringLiteral("out.jpg") << 1
                                        << QStringLiteral("Please put a number in the box(es)");
    // Status 2, because the design is in order and only the place to write to is missing; the
    // folder is not made for the user.
    QTest::newRow("missing folder") << twoLayers << QStringLiteral("no/such/folder/out.jpg") << 2
                                    << QStringLiteral("no/such/folder/out.jpg");
}

void TestCommandLine::exportFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, out);
    QFETCH(int, status);
    QFETCH(QString, message);

    const QString design = write(QStringLiteral("exportcase.lmt"), bytes);
    const QString target = m_dir.filePath(out);
    const Run run = lamellator({QStringLiteral("--export-edge"), target, design});
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Holds for both rows: neither a wrong figure nor a missing folder may leave a file behind.
    QVERIFY(!QFile::exists(target));
}

void TestCommandLine::failedExportKeepsWhatWasThere_data()
{
    // The name the file has before the export; "fifo" makes the test put a named pipe there
    // instead of an ordinary file.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("limitinchild");
    QTest::addColumn<QString>("cause");
    // The file size limit fails write() with EFBIG, as a full disk fails it
    // with ENOSPC, but without root; SIGXFSZ ignored lets the program see it.
    QTest::newRow("file size limit") << QStringLiteral("old.jpg") << QStringLiteral("trap '' XFSZ; ulimit -f 2")
                                     << false << QStringLiteral("File too large.");
    // The signal as a user's shell leaves it: the program itself must not
    // be ended by it.
    QTest::newRow("file size limit, default signal")
        << QStringLiteral("old.jpg") << QString() << true << QStringLiteral("File too large.");
    // Replacing a pipe by a picture would take it away from the programs that use it, so the
    // export has to refuse.
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QString() << false
                          << QStringLiteral("it is not a regular file.");
}

void TestCommandLine::failedExportKeepsWhatWasThere()
{
    QFETCH(QString, target);
    QFETCH(QString, setup);
    QFETCH(bool, limitinchild);
    QFETCH(QString, cause);
    // Stays empty unless the row asks for a limit, and lamellator() then sets no modifier.
    std::function<void()> inChild;
    if (limitinchild) {
#ifdef Q_OS_LINUX
        inChild = [] {
            // The default action of this signal ends the process. A signal that is ignored stays
            // ignored in a program started by the process, so it is set back here whatever the
            // test inherited.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered; the hard one keeps the value just read, so no
            // special right is needed. 1024 bytes are too few for the picture.
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
        };
#else
        QSKIP("needs setrlimit");
#endif
    }
    // A folder of its own, because its complete listing is compared at the end.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString old = folder.filePath(target);
    if (target == QLatin1String("fifo")) {
        QVERIFY(makeFifo(old));
    } else {
        QFile file(old);
        // Three letters and two line-end characters are the 5 bytes expected; the same text has to
        // be there after the run.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old\r\n") == 5);
    }
    // The second picture of the same run. It must not appear when the first one fails.
    const QString fresh = folder.filePath(QStringLiteral("new.jpg"));
    const QString design = QStringLiteral(LAMELLATOR_SOURCE_DIR "/examples/wide-flipped.lmt");

    const Run run = lamellator({QStringLiteral("--export-edge"), old, QStringLiteral("--export-end"), fresh, design},
                               setup, QString(), inChild);
    // A picture that cannot be written is a fault of the file, so the status is 2.
    QCOMPARE(run.status, 2);
    // The cause alone: no word from the JPEG library, no second message.
    QCOMPARE(run.err, QStringLiteral("Cannot write file %1: %2\n").arg(QDir::toNativeSeparators(old), cause));
    // Hidden entries are listed so that a temporary file left by the failed export shows up, and
    // system entries because Qt counts a pipe among them.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList {target});
    const QFileInfo kept(old);
    if (target == QLatin1String("fifo")) {
        // Still there and still not a regular file: the pipe was neither removed nor replaced.
        QVERIFY(kept.exists() && !kept.isFile());
    } else {
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old contents are intact, so the export may touch the old file only once the new
        // picture is complete.
        QCOMPARE(file.readAll(), QByteArray("old\r\n"));
    }
}

void TestCommandLine::helpAndVersion()
{
    const Run help = lamellator({QStringLiteral("--help")});
    // Help that the user asks for is a success and goes to standard output, unlike a usage error,
    // which gives 3 and a message.
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QStringLiteral("--report")));
    QVERIFY(help.out.contains(QStringLiteral("--export-edge")));
    QVERIFY(help.out.contains(QStringLiteral("--cut-list")));
    QVERIFY(help.out.contains(QStringLiteral("--setting")));
    // These two are checked together with the placeholder for their value, so the help has to show
    // that they take one.
    QVERIFY(help.out.contains(QStringLiteral("--export-drawing <out>")));
    QVERIFY(help.out.contains(QStringLiteral("--page-size <size>")));
    // Without a display, so it must not make a window.
    const Run helpAll = lamellator({QStringLiteral("--help-all")});
    QCOMPARE(helpAll.status, 0);
    QVERIFY(helpAll.out.contains(QStringLiteral("--report")));
    // Qt's own help option lists itself, which shows that the list is the full one.
    QVERIFY(helpAll.out.contains(QStringLiteral("--help-all")));

    const Run version = lamellator({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // Only contained, as other text may stand around it. This number has to follow the program's
    // version.
    QVERIFY2(version.out.contains(QStringLiteral("1.3")), qPrintable(version.out));
}

void TestCommandLine::settingsFileFaults_data()
{
    // Tells the test how to make the settings file: "fifo" a named pipe, "bad" a value that is no
    // number, "huge" a valid file that is far too long.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    // The messages show paths in the system's own form, so the expected text is built the same
    // way.
    const QString file = QDir::toNativeSeparators(settingsFile());
    QTest::newRow("FIFO") << "fifo" << QString()
                          << "The settings file " + file
                                 + " is not a regular file: it is neither read nor written, and the settings are the "
                                   "defaults.";
    // Read whole, 140 MB would not fit in what the limit leaves.
    QTest::newRow("huge") << "huge"
                          << "ulimit -v 262144"
                          << "The settings file " + file
                                 + " is larger than 1 MB: it is neither read nor written, and the settings are the "
                                   "defaults.";
    // A single bad value is replaced by its default and named with its key; the file as a whole is
    // still read.
    QTest::newRow("bad value") << "bad" << QString()
                               << "The settings file " + file
                                      + " has waste=\"lots\": The waste must be a number of 0 or more. It is 10 "
                                        "instead.";
}

void TestCommandLine::settingsFileFaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, setup);
    QFETCH(QString, message);
#ifdef LAMELLATOR_SANITIZED
    // Only the row with a memory limit is skipped there; the other two run.
    if (!setup.isEmpty())
        QSKIP("AddressSanitizer needs more address space than the limit leaves");
#endif
    const QString path = settingsFile();
    QDir().mkpath(QFileInfo(path).path());
    // Takes away what an earlier test left; a pipe cannot be made where a file already exists.
    QFile::remove(path);
    // Runs however the test ends, by a failed comparison or a skip as well, so later tests do not
    // meet the pipe or the huge file.
    const auto removed = qScopeGuard([&] { QFile::remove(path); });
    if (kind == QLatin1String("fifo")) {
        if (!makeFifo(path))
            QSKIP("No FIFO can be made here.");
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The huge file starts with a valid waste of 20. If the program used it, the list would
        // show 20 and not the default.
        QVERIFY(file.write(kind == QLatin1String("bad") ? "[shop]\nwaste=lots\n" : "[shop]\nwaste=20\n") > 0);
        if (kind == QLatin1String("huge"))
            QVERIFY(file.resize(140LL * 1024 * 1024)); // sparse: no disk is used for it
    }
    const QString design = write(QStringLiteral("settingsfault.lmt"), twoLayers);
    // Bounded: a program that waits for the FIFO is killed, and fails here.
    const Run run =
        lamellator({QStringLiteral("--cut-list"), design, QStringLiteral("--format"), QStringLiteral("json")}, setup);
    // The whole of standard error is compared, so the fault is told once and nothing else is said.
    QCOMPARE(run.err, message + u'\n');
    // A faulty settings file is only warned about: the list is still made, with the defaults.
    QCOMPARE(run.status, 0);
    // The defaults' 10 % waste, whatever the file said.
    QVERIFY2(run.out.contains(QStringLiteral("\"waste\": 10")), qPrintable(run.out));
}

void TestCommandLine::usageErrors_data()
{
    // The design names in these rows are not files that the tests make; the mistakes have to be
    // found in the arguments alone.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Turns a braced list of words into the argument list, so that each row reads like a command
    // line. An empty word stays an empty argument.
    const auto args = [](std::initializer_list<const char*> words) {
        QStringList list;
        for (const char* word : words)
            list << QString::fromLatin1(word);
        return list;
    };
    QTest::newRow("unknown option") << args({"--report", "a.lmt", "--frobnicate"})
                                    << QStringLiteral("Unknown option 'frobnicate'.");
    // The option's name stands last, so there is no word left to be its value.
    QTest::newRow("report without its file") << args({"--report"}) << QStringLiteral("Missing value after '--report'.");
    QTest::newRow("report with a second file")
        << args({"--report", "a.lmt", "b.lmt"})
        << QStringLiteral("--report takes its design file and no other option or file.");
    QTest::newRow("export without a design")
        << args({"--export-edge", "out.jpg"})
        << QStringLiteral("--export-edge and --export-end need the design FILE to export.");
    QTest::newRow("show-strip with the edge-grain export only")
        << args({"--show-strip", "--export-edge", "out.jpg", "a.lmt"})
        << QStringLiteral("--show-strip goes with --export-end.");
    // Mistakes on a window's command line are told without needing a display.
    QTest::newRow("two files to open") << args({"a.lmt", "b.lmt"}) << QStringLiteral("Give at most one design file.");
    // The same mistake without any command, where the program would otherwise go on to open a
    // window.
    QTest::newRow("unknown option alone") << args({"--frobnicate"}) << QStringLiteral("Unknown option 'frobnicate'.");
    QTest::newRow("show-strip without an export")
        << args({"--show-strip", "a.lmt"}) << QStringLiteral("--show-strip goes with --export-end.");
    QTest::newRow("cut list with a second file")
        << args({"--cut-list", "a.lmt", "b.lmt"})
        << QStringLiteral("--cut-list takes its design file and no other option or file but --format, --setting "
                          "and --target-length.");
    QTest::newRow("unknown format") << args({"--cut-list", "a.lmt", "--format", "xml"})
                                    << QStringLiteral("--format is text, csv or json, not \"xml\".");
    QTest::newRow("format without a cut list")
        << args({"--report", "a.lmt", "--format", "csv"}) << QStringLiteral("--format goes with --cut-list.");
    QTest::newRow("setting without a cut list") << args({"--setting", "waste=5", "a.lmt"})
                                                << QStringLiteral("--setting goes with --cut-list or --export-sheet.");
    // The word has no "=", so it cannot be split into a key and a value.
    QTest::newRow("setting without a value") << args({"--cut-list", "a.lmt", "--setting", "waste"})
                                             << QStringLiteral("--setting takes KEY=VALUE, not \"waste\".");
    QTest::newRow("negative setting") << args({"--cut-list", "a.lmt", "--setting", "lengthallowance=-1"})
                                      << QStringLiteral("The length allowance must be a number of 0 or more.");
    // The key contains a space: the species name is everything between "price." and the "=".
    QTest::newRow("price not a number") << args({"--cut-list", "a.lmt", "--setting", "price.White Oak=cheap"})
                                        << QStringLiteral("The price of White Oak must be a number of 0 or more.");
    QTest::newRow("fraction denominator of 8") << args({"--cut-list", "a.lmt", "--setting", "fractiondenominator=8"})
                                               << QStringLiteral("The fraction denominator must be 16, 32 or 64.");
    QTest::newRow("unknown setting") << args({"--cut-list", "a.lmt", "--setting", "kerf=0.1"})
                                     << QStringLiteral("There is no shop setting \"kerf\".");
    QTest::newRow("empty export name") << args({"--export-edge", "", "a.lmt"})
                                       << QStringLiteral("--export-edge needs a file name.");
    // The form with "=" and nothing after it gives an empty value, which is told apart from a
    // missing one.
    QTest::newRow("empty report name") << args({"--report="}) << QStringLiteral("--report needs a file name.");
    QTest::newRow("empty cut list name") << args({"--cut-list", ""}) << QStringLiteral("--cut-list needs a file name.");
    QTest::newRow("empty sheet name") << args({"--export-sheet", "", "a.lmt"})
                                      << QStringLiteral("--export-sheet needs a file name.");
    QTest::newRow("export given twice") << args({"--export-end", "a.jpg", "--export-end", "b.jpg", "a.lmt"})
                                        << QStringLiteral("--export-end is given more than once.");
    QTest::newRow("show-strip given twice") << args({"--export-end", "a.jpg", "--show-strip", "--show-strip", "a.lmt"})
                                            << QStringLiteral("--show-strip is given more than once.");
    QTest::newRow("target without a cut list")
        << args({"--report", "a.lmt", "--target-length", "12"})
        << QStringLiteral("--target-length goes with --cut-list or --export-sheet.");
    QTest::newRow("lumber without a cut list")
        << args({"--report", "a.lmt", "--lumber", "l.csv"}) << QStringLiteral("--lumber goes with --cut-list.");
    // The CSV is a single table of species, with no room for a plan of boards.
    QTest::newRow("lumber with csv") << args({"--cut-list", "a.lmt", "--format", "csv", "--lumber", "l.csv"})
                                     << QStringLiteral("--lumber goes with the text or json cut list, not csv.");
    QTest::newRow("empty lumber name") << args({"--cut-list", "a.lmt", "--lumber", ""})
                                       << QStringLiteral("--lumber needs a file name.");
    // 2.5 is a number in range, but boards are counted, so a fraction is refused.
    QTest::newRow("boards not whole") << args({"--cut-list", "a.lmt", "--setting", "boards=2.5"})
                                      << QStringLiteral(
                                             "The number of boards to make must be a whole number of 1 or more.");
    QTest::newRow("target with csv") << args({"--cut-list", "a.lmt", "--format", "csv", "--target-length", "12"})
                                     << QStringLiteral("--target-length goes with the text or json cut list, not csv.");
    // Writing the picture would destroy the design it is drawn from.
    QTest::newRow("export over its design") << args({"--export-edge", "a.lmt", "a.lmt"})
                                            << QStringLiteral("--export-edge would write over the design file a.lmt.");
    // "./a.lmt" and "a.lmt" are spelled differently but name one file, so comparing the words as
    // given would miss it.
    QTest::newRow("sheet over its design") << args({"--export-sheet", "./a.lmt", "a.lmt"})
                                           << QStringLiteral("--export-sheet would write over the design file a.lmt.");
    // The second picture would replace the first, again under another spelling of the same name.
    QTest::newRow("two exports to one file") << args({"--export-edge", "b.png", "--export-end", "./b.png", "a.lmt"})
                                             << QStringLiteral("--export-edge and --export-end name the same file.");
    QTest::newRow("target not a number") << args({"--cut-list", "a.lmt", "--target-length", "3/4"})
                                         << QStringLiteral("--target-length takes a number of inches, not \"3/4\".");
    QTest::newRow("target of 0") << args({"--cut-list", "a.lmt", "--target-length", "0"})
                                 << QStringLiteral("--target-length takes a length above 0, not \"0\".");
    // The value starts with a dash and still has to be taken as the value of --target-length, not
    // as an option of its own.
    QTest::newRow("negative target") << args({"--export-sheet", "a.pdf", "a.lmt", "--target-length", "-12"})
                                     << QStringLiteral("--target-length takes a length above 0, not \"-12\".");
    // Bounded where it is set, so no figure made from it runs out of range.
    QTest::newRow("huge thickness allowance") << args({"--cut-list", "a.lmt", "--setting", "thicknessallowance=1e308"})
                                              << QStringLiteral("The thickness allowance must be at most 100.");
    // 1e308 can still be held in a double, but almost any sum made from it could not.
    QTest::newRow("huge waste") << args({"--cut-list", "a.lmt", "--setting", "waste=1e308"})
                                << QStringLiteral("The waste must be at most 1000.");
    QTest::newRow("planer of 0") << args({"--cut-list", "a.lmt", "--setting", "planerwidth=0"})
                                 << QStringLiteral("The planer width must be a number above 0.");
    QTest::newRow("negative flattening") << args({"--cut-list", "a.lmt", "--setting", "flattenallowance=-0.1"})
                                         << QStringLiteral("The flattening allowance must be a number of 0 or more.");
    QTest::newRow("look without an export") << args({"--look", "wood", "a.lmt"})
                                            << QStringLiteral("--look goes with --export-edge, --export-end, "
                                                              "--export-final or --export-3d.");
    // The names of the looks are matched with their case, so "Wood" is not "wood".
    QTest::newRow("unknown look") << args({"--export-end", "a.png", "--look", "Wood", "a.lmt"})
                                  << QStringLiteral("--look is flat, wood or oiled, not \"Wood\".");
    QTest::newRow("wood look of a vector picture")
        << args({"--export-edge", "a.svg", "--look", "wood", "a.lmt"})
        << QStringLiteral("--look wood draws pixels: give --export-edge a PNG or JPEG name, not \"a.svg\".");
    QTest::newRow("3d without a design") << args({"--export-3d", "a.png"})
                                         << QStringLiteral("--export-3d needs the design FILE to export.");
    // Other exports choose their format from the extension; this one writes PNG only, so another
    // extension is refused rather than ignored.
    QTest::newRow("3d not a png") << args({"--export-3d", "a.jpg", "a.lmt"})
                                  << QStringLiteral("--export-3d writes a PNG: \"a.jpg\" does not end in .png.");
    QTest::newRow("sheet not a pdf") << args({"--export-sheet", "sheet.png", "a.lmt"})
                                     << QStringLiteral(
                                            "--export-sheet writes a PDF: \"sheet.png\" does not end in .pdf.");
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = lamellator(arguments);
    // A status of its own, so a script can tell a wrong command line from a faulty design (1) and
    // a faulty file (2).
    QCOMPARE(run.status, 3);
    // Exactly one line: the message and nothing after it, no help text and no second complaint.
    QCOMPARE(run.err, message + QLatin1Char('\n'));
    QCOMPARE(run.out, QString());
}

// Starts the tests with a QCoreApplication, so the test program needs no display either; reading
// pictures into a QImage works without one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
