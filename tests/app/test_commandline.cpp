// The window-less commands, run as a user runs them: the real binary, its
// standard output, standard error and exit status.

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray twolayers = "Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n2|\r\n"
                             "Purpleheart`Purpleheart`|\r\n1`1`|\r\n";

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run lamellator(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Window-less commands must not need a display at all.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LAMELLATOR_BINARY), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        return {};
    }
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void report();
    void reportDrawsNothing();
    void reportFailures_data();
    void reportFailures();
    void exportPictures();
    void exportFailures_data();
    void exportFailures();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();

private:
    QString write(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestCommandLine::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

void TestCommandLine::report()
{
    const QString path = write(QStringLiteral("two.lmt"), twolayers);
    const Run run = lamellator({QStringLiteral("--report"), path});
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
    QCOMPARE(run.out.split(QLatin1Char('\n')), expected);
}

void TestCommandLine::reportDrawsNothing()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the limit allows");
#else
    // The largest board the limits let be drawn: 200 layers at scale 1000,
    // whose pictures take 1 GB. In 200 MB of address space it is reported
    // all the same, since a report draws nothing.
    const QStringList species = {"Purpleheart", "Maple",     "Cherry",  "Walnut", "Mahogany",
                                 "Yellowheart", "White Oak", "Bubinga", "Jatoba"};
    QByteArray names;
    QByteArray widths;
    for (int i = 0; i < 200; ++i) {
        names += species[i % 9].toLatin1() + '`';
        widths += "1`";
    }
    const QString path = write(QStringLiteral("largest.lmt"),
                               "Lamellator|\r\n1.5`137.5`0.125`1000`1.25|\r\n0`1|\r\n200|\r\n" + names + "|\r\n"
                                   + widths + "|\r\n");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    const QString limited = QStringLiteral("ulimit -v 200000 && exec \"$0\" --report \"$1\"");
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), limited, QStringLiteral(LAMELLATOR_BINARY), path});
    QVERIFY(process.waitForFinished(60000));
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
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')), expected);
#endif
}

void TestCommandLine::reportFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QByteArray badlength = twolayers;
    badlength.replace("`20`", "`twenty`");
    QByteArray unknownspecies = twolayers;
    unknownspecies.replace("Purpleheart`Purpleheart`", "Purpleheart`Oak`");
    QByteArray huge = twolayers;
    huge.replace("`20`0.125`300`", "`100000`0.125`1000`");

    QTest::newRow("length not a number") << badlength << 1 << QStringLiteral("Please put a number in the box(es)");
    QTest::newRow("unknown species") << unknownspecies << 1 << QStringLiteral("Please put a number in the box(es)");
    QTest::newRow("too large to draw") << huge << 1 << QStringLiteral("too large to draw");
    QTest::newRow("rejected") << QByteArray("Lamellator 2|\r\n") << 2
                              << QStringLiteral("This is not a valid Lamellator save file");
    QTest::newRow("empty") << QByteArray() << 2 << QStringLiteral("case.lmt");
}

void TestCommandLine::reportFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, message);

    const QString path = write(QStringLiteral("case.lmt"), bytes);
    const Run run = lamellator({QStringLiteral("--report"), path});
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    if (status == 2) {
        QVERIFY2(run.err.contains(path), qPrintable(run.err));
    }
}

void TestCommandLine::exportPictures()
{
    const QString design = write(QStringLiteral("export.lmt"), twolayers);
    const QString edge = m_dir.filePath(QStringLiteral("edge.jpg"));
    const QString end = m_dir.filePath(QStringLiteral("end-no-extension"));
    const QString endstrip = m_dir.filePath(QStringLiteral("endstrip.jpg"));

    QCOMPARE(lamellator({QStringLiteral("--export-edge"), edge, QStringLiteral("--export-end"), end, design}).status, 0);
    QCOMPARE(lamellator({QStringLiteral("--export-end"), endstrip, QStringLiteral("--show-strip"), design}).status, 0);

    QImageReader edgereader(edge);
    QCOMPARE(edgereader.format(), QByteArray("jpeg"));
    QImageReader endreader(end);
    QCOMPARE(endreader.format(), QByteArray("jpeg"));
    QImageReader stripreader(endstrip);
    // Showing the leftover strip widens the end-grain canvas by
    // 0.75 * 300 + 200 = 425 twips, a little over 28 pixels.
    const int widening = stripreader.size().width() - endreader.size().width();
    QVERIFY2(widening >= 28 && widening <= 29, qPrintable(QString::number(widening)));
    QCOMPARE(stripreader.size().height(), endreader.size().height());
    // Two one-inch layers at 300 twips to the inch are 40 pixels high.
    QVERIFY(qAbs(edgereader.size().height() - 40) <= 1);
}

void TestCommandLine::exportFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QByteArray badwidth = twolayers;
    badwidth.replace("1`1`", "1`1,5`");
    QTest::newRow("width not a number") << badwidth << QStringLiteral("out.jpg") << 1
                                        << QStringLiteral("Please put a number in the box(es)");
    QTest::newRow("missing folder") << twolayers << QStringLiteral("no/such/folder/out.jpg") << 2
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
    QVERIFY(!QFile::exists(target));
}

void TestCommandLine::helpAndVersion()
{
    const Run help = lamellator({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QStringLiteral("--report")));
    QVERIFY(help.out.contains(QStringLiteral("--export-edge")));

    const Run version = lamellator({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    QVERIFY2(version.out.contains(QStringLiteral("1.3")), qPrintable(version.out));
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const auto args = [](std::initializer_list<const char*> words) {
        QStringList list;
        for (const char* word : words)
            list << QString::fromLatin1(word);
        return list;
    };
    QTest::newRow("unknown option") << args({"--report", "a.lmt", "--frobnicate"})
                                    << QStringLiteral("Unknown option 'frobnicate'.");
    QTest::newRow("report without its file") << args({"--report"})
                                             << QStringLiteral("Missing value after '--report'.");
    QTest::newRow("report with a second file") << args({"--report", "a.lmt", "b.lmt"})
                                               << QStringLiteral("--report takes its design file and no other option or file.");
    QTest::newRow("export without a design") << args({"--export-edge", "out.jpg"})
                                             << QStringLiteral("--export-edge and --export-end need the design FILE to export.");
    QTest::newRow("show-strip with the edge-grain export only")
        << args({"--show-strip", "--export-edge", "out.jpg", "a.lmt"})
        << QStringLiteral("--show-strip goes with --export-end.");
    // Mistakes on a window's command line are told without needing a display.
    QTest::newRow("two files to open") << args({"a.lmt", "b.lmt"}) << QStringLiteral("Give at most one design file.");
    QTest::newRow("unknown option alone") << args({"--frobnicate"}) << QStringLiteral("Unknown option 'frobnicate'.");
    QTest::newRow("show-strip without an export") << args({"--show-strip", "a.lmt"})
                                                  << QStringLiteral("--show-strip goes with --export-end.");
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = lamellator(arguments);
    QCOMPARE(run.status, 3);
    QCOMPARE(run.err, message + QLatin1Char('\n'));
    QCOMPARE(run.out, QString());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
