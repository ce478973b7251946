// Print for real: the window goes through Qt's CUPS support to the default
// printer, a CUPS-PDF queue, and comes out as a PDF file. scripts/test-print.sh
// sets up a private CUPS scheduler with that queue and runs this test with
//   LAMELLATOR_PRINT_OUTPUT  the folder where the queue writes its PDF files
//   LAMELLATOR_PRINT_QUEUE   the queue's name
// Without them the test says why it cannot run and skips.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "../support/windowfixture.h"
#include "support/presetprompter.h"
#include "support/testsettings.h"
#include "ui/mainwindow.h"
#include "ui/output/printing.h"

namespace {

const QColor face(212, 208, 200);
const QColor white(Qt::white);
const QColor walnut(88, 68, 63);

// cupsdisable and cupsenable live in /usr/sbin, which a user's PATH may lack.
QString tool(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
}

struct Run
{
    int status = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return result;
}

QSet<QString> pdfsin(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.cbegin(), names.cend());
}

// The page count of a finished PDF; -1 while it is missing or still being written.
int pages(const QString& path)
{
    const Run info = run(tool(QStringLiteral("pdfinfo")), {path});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info.output);
    return info.status == 0 && match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The window that is printed: the main window with a few Walnut layers, its
// Print command answered OK by a PresetPrompter. A message after "Continue?"
// is the failure Print reports.
class PrintedWindow
{
public:
    PrintedWindow() : m_window(&m_prompter)
    {
        Design design;
        for (int k = 0; k < 4; ++k)
            design.layers.append(Layer {QStringLiteral("Walnut"), QStringLiteral("1.5")});
        m_window.document().setDesign(design);
        m_window.document().regenerate();
        m_window.show();
    }

    QMainWindow& window() { return m_window; }

    // The boxes that come back white: the four settings, then each layer's
    // width and species box.
    QList<QWidget*> boxes() const
    {
        QList<QWidget*> result;
        for (const char* name : {"thickness", "length", "kerf", "ripthickness"})
            result.append(m_window.findChild<QWidget*>(QString::fromLatin1(name)));
        for (int i = 1; i <= m_window.layerRowCount(); ++i)
            result << m_window.layerRow(i).widthBox << m_window.layerRow(i).speciesBox;
        return result;
    }

    // expectFailure: a message is expected after "Continue?" and answered OK.
    bool print(QString* error, bool expectFailure = false)
    {
        m_prompter.clearCalls();
        m_prompter.answer(Prompter::Answer::Ok);
        if (expectFailure)
            m_prompter.answer(Prompter::Answer::Ok);
        m_window.findChild<QAction*>(QStringLiteral("print"))->trigger();
        if (m_prompter.calls().size() > 1) {
            *error = m_prompter.lastCall().text;
            return false;
        }
        return true;
    }

    // Empty when "Continue?" was asked and every answer was used.
    QString prompterProblems() const
    {
        QString problems = m_prompter.problems();
        if (m_prompter.calls().isEmpty() || m_prompter.calls().constFirst().title != QLatin1String("Continue?"))
            problems += QStringLiteral("\nPrint did not ask \"Continue?\" first");
        return problems;
    }

private:
    PresetPrompter m_prompter;
    MainWindow m_window;
};

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

double share(const QImage& image, const QColor& colour, int tolerance)
{
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance);
    }
    return double(count) / double(qint64(image.width()) * image.height());
}

} // namespace

class TestPrintCups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void printsOnePageOfTheWindow();
    void stoppedPrinterIsReported();

private:
    QString m_output;
    QString m_queue;
};

void TestPrintCups::initTestCase()
{
    // The classic button face as the window's background, so that a page
    // that was not whitened shows it unmistakably.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    QApplication::setPalette(palette);
    m_output = qEnvironmentVariable("LAMELLATOR_PRINT_OUTPUT");
    m_queue = qEnvironmentVariable("LAMELLATOR_PRINT_QUEUE");
    if (m_output.isEmpty())
        QSKIP("cannot run: LAMELLATOR_PRINT_OUTPUT is not set. This test needs a CUPS-PDF queue as the default "
              "printer; scripts/test-print.sh sets one up and runs it.");
    // From here on the set-up was asked for, so anything missing is a failure.
    QVERIFY2(QFileInfo(m_output).isDir(), qPrintable(m_output + QStringLiteral(" is not a folder")));
    QVERIFY2(!tool(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo (poppler-utils) is not installed");
    QVERIFY2(!tool(QStringLiteral("pdftoppm")).isEmpty(), "pdftoppm (poppler-utils) is not installed");
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QVERIFY2(!printer.isNull(), "Qt sees no default printer: is the CUPS print support plugin installed and "
                                "CUPS_SERVER set?");
    if (!m_queue.isEmpty())
        QCOMPARE(printer.printerName(), m_queue);
}

void TestPrintCups::printsOnePageOfTheWindow()
{
    const QSet<QString> before = pdfsin(m_output);
    PrintedWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window()));

    QString error;
    QVERIFY2(window.print(&error), qPrintable(error));
    QVERIFY2(window.prompterProblems().isEmpty(), qPrintable(window.prompterProblems()));

    // CUPS-PDF writes the file a little later; wait for it, bounded.
    QString pdf;
    const auto finished = [&] {
        for (const QString& name : pdfsin(m_output) - before) {
            if (pages(QDir(m_output).filePath(name)) >= 0) {
                pdf = QDir(m_output).filePath(name);
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(finished(), "no PDF appeared in LAMELLATOR_PRINT_OUTPUT within 60 s", 60000);
    QCOMPARE(pages(pdf), 1);
    QCOMPARE(pdfsin(m_output).size(), before.size() + 1);

    // It is the window, whitened: the picture shows and the face colour does not.
    const QString stem = pdf + QStringLiteral(".page");
    const Run render =
        run(tool(QStringLiteral("pdftoppm")), {"-r", "40", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, stem});
    QVERIFY2(render.status == 0, qPrintable(render.output));
    const QImage page = QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    QVERIFY2(share(page, walnut, 30) > 0.05, "the window's picture is not on the page");
    QVERIFY2(share(page, face, 6) < 0.01, "the page shows the face colour: the backgrounds were not whitened");
    QVERIFY(share(page, white, 6) > 0.5);

    // And the window has its colours back.
    QCOMPARE(background(&window.window()), face);
    for (QWidget* box : window.boxes())
        QCOMPARE(background(box), white);
}

void TestPrintCups::stoppedPrinterIsReported()
{
    if (m_queue.isEmpty())
        QSKIP("cannot run: LAMELLATOR_PRINT_QUEUE is not set, so the queue cannot be stopped and started again");
    const QString disable = tool(QStringLiteral("cupsdisable"));
    const QString enable = tool(QStringLiteral("cupsenable"));
    QVERIFY2(!disable.isEmpty() && !enable.isEmpty(), "cupsdisable or cupsenable (cups-client) is not installed");

    const Run stopped = run(disable, {m_queue});
    QVERIFY2(stopped.status == 0, qPrintable(stopped.output));
    const auto restart = qScopeGuard([&] { run(enable, {m_queue}); });

    PrintedWindow window;
    QString error;
    QVERIFY(!window.print(&error, true));
    QVERIFY2(window.prompterProblems().isEmpty(), qPrintable(window.prompterProblems()));
    QVERIFY2(error.contains(QStringLiteral("\"%1\"").arg(m_queue)) && error.contains(QStringLiteral("stopped")),
             qPrintable(error));
    QCOMPARE(background(&window.window()), face);
    for (QWidget* box : window.boxes())
        QCOMPARE(background(box), white);
}

QTEST_MAIN(TestPrintCups)
#include "test_print_cups.moc"
