#include "app/commandline.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "files/designfile.h"
#include "render/jpegexport.h"
#include "render/regenerate.h"
#include "ui/mainwindow.h"

namespace {

// Exit statuses of the window-less commands.
constexpr int exitok = 0;
constexpr int exitcalculation = 1; // the design does not compute
constexpr int exitfile = 2;        // a file could not be read or written
constexpr int exitusage = 3;       // the command line itself is wrong

const char* const calculationmessage = "Please put a number in the box(es)";

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// These options run without a window, so they must not need a display.
bool wantswindow(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--report" || arg.startsWith("--report=") || arg == "--export-edge"
            || arg.startsWith("--export-edge=") || arg == "--export-end" || arg.startsWith("--export-end=")
            || arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version") {
            return false;
        }
    }
    return true;
}

struct Options
{
    QString report;
    QString exportedge;
    QString exportend;
    bool showstrip = false;
    QString file;
};

// Reads the design file, printing why not on standard error.
std::optional<Design> readdesign(const QString& path)
{
    DesignFileReader reader;
    switch (reader.readFile(path)) {
    case DesignFileReader::Outcome::Parsed:
        return reader.design();
    case DesignFileReader::Outcome::Rejected:
        err() << QDir::toNativeSeparators(path) << ": " << rejectedfilemessage() << Qt::endl;
        return std::nullopt;
    case DesignFileReader::Outcome::Failed:
        err() << reader.errorString() << Qt::endl;
        return std::nullopt;
    }
    return std::nullopt;
}

void printfailure(const Failure& failure)
{
    if (!failure.cause.isEmpty()) {
        err() << failure.cause << Qt::endl;
    }
    err() << calculationmessage << Qt::endl;
}

int runreport(const Options& options)
{
    const auto design = readdesign(options.report);
    if (!design) {
        return exitfile;
    }
    const auto run = regenerate(*design);
    if (!run) {
        printfailure(run.failure());
        return exitcalculation;
    }
    for (const QString& text : run->texts) {
        out() << text << '\n';
    }
    for (const MaterialsLine& line : run->materials) {
        if (line.visible) {
            out() << line.caption << '\n';
        }
    }
    out().flush();
    return exitok;
}

int runexport(const Options& options)
{
    auto design = readdesign(options.file);
    if (!design) {
        return exitfile;
    }
    design->showstrip = options.showstrip ? 1 : 0;
    const auto run = regenerate(*design);
    if (!run) {
        printfailure(run.failure());
        return exitcalculation;
    }
    QString error;
    if (!options.exportedge.isEmpty() && !writejpeg(run->edgegrain, options.exportedge, &error)) {
        err() << error << Qt::endl;
        return exitfile;
    }
    if (!options.exportend.isEmpty() && !writejpeg(run->endgrain, options.exportend, &error)) {
        err() << error << Qt::endl;
        return exitfile;
    }
    return exitok;
}

// Fills the options from the command line; on a usage error prints it and
// returns false. --help and --version print and end the program here.
bool parse(const QCoreApplication& app, Options& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plans glued-up end-grain cutting boards."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption report(QStringLiteral("report"),
                                    QStringLiteral("Print the result texts and the materials list of the design in <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption exportedge(QStringLiteral("export-edge"),
                                        QStringLiteral("Write the edge-grain picture of FILE as a JPEG image to <out>."),
                                        QStringLiteral("out"));
    const QCommandLineOption exportend(QStringLiteral("export-end"),
                                       QStringLiteral("Write the end-grain picture of FILE as a JPEG image to <out>."),
                                       QStringLiteral("out"));
    const QCommandLineOption showstrip(QStringLiteral("show-strip"),
                                       QStringLiteral("Show the leftover strip in the exported end-grain picture."));
    parser.addOptions({report, exportedge, exportend, showstrip});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A design file (.lmt) to open or export."),
                                 QStringLiteral("[FILE]"));
    if (!parser.parse(app.arguments())) {
        err() << parser.errorText() << Qt::endl;
        return false;
    }
    if (parser.isSet(help)) {
        parser.showHelp(exitok);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }

    options.report = parser.value(report);
    options.exportedge = parser.value(exportedge);
    options.exportend = parser.value(exportend);
    options.showstrip = parser.isSet(showstrip);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        err() << "Give at most one design file." << Qt::endl;
        return false;
    }
    options.file = files.value(0);
    const bool exporting = parser.isSet(exportedge) || parser.isSet(exportend);
    if (parser.isSet(report) && (exporting || !options.file.isEmpty())) {
        err() << "--report takes its design file and no other option or file." << Qt::endl;
        return false;
    }
    if (exporting && options.file.isEmpty()) {
        err() << "--export-edge and --export-end need the design FILE to export." << Qt::endl;
        return false;
    }
    if (options.showstrip && !exporting) {
        err() << "--show-strip goes with --export-end." << Qt::endl;
        return false;
    }
    return true;
}

void describe(QCoreApplication& app)
{
    app.setApplicationName(QStringLiteral("Lamellator"));
    app.setApplicationVersion(QStringLiteral("1.3"));
}

} // namespace

int runlamellator(int argc, char** argv)
{
    if (!wantswindow(argc, argv)) {
        QCoreApplication app(argc, argv);
        describe(app);
        Options options;
        if (!parse(app, options)) {
            return exitusage;
        }
        return options.report.isEmpty() ? runexport(options) : runreport(options);
    }

    QApplication app(argc, argv);
    describe(app);
    // Ties the window to its desktop entry (icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lamellator.Lamellator"));
    Options options;
    if (!parse(app, options)) {
        return exitusage;
    }
    MainWindow window;
    window.show();
    // A file that cannot be opened is told about and leaves the window untitled.
    if (!options.file.isEmpty()) {
        window.openfile(options.file);
    }
    return app.exec();
}
