#include "app/commandline.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <variant>

#include "files/designfile.h"
#include "files/safesave.h"
#include "files/settingsstore.h"
#include "model/conversions.h"
#include "model/cutlist.h"
#include "model/evaluation.h"
#include "model/plan.h"
#include "model/printable.h"
#include "model/shopplan.h"
#include "model/shopsettings.h"
#include "render/boardcanvas.h"
#include "render/guardedregenerate.h"
#include "render/pictureexport.h"
#include "render/regenerate.h"
#include "render/shopsheet.h"
#include "ui/document/documentcontroller.h"
#include "ui/document/recovery.h"
#include "ui/mainwindow.h"
#include "ui/settingsfaults.h"
#include "version.h"

namespace {

// Exit statuses of the window-less commands.
constexpr int exitok = 0;
constexpr int exitcalculation = 1; // the design does not compute
constexpr int exitfile = 2;        // a file could not be read or written
constexpr int exitusage = 3;       // the command line itself is wrong

const char* const calculationmessage = "Please put a number in the box(es)";

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// One message on standard error, its control characters (a CR in a value,
// an escape sequence in a file name) written as escapes.
void tell(const QString& message)
{
    err() << printable(message, true) << Qt::endl;
}

const QString nomemory = QStringLiteral("There is not enough memory to go on.");

struct Options
{
    QString report;
    QString cutlist;
    QString format = QStringLiteral("text"); // of the cut list
    ShopSettings settings;
    std::optional<QString> targetlength; // the end-grain length wanted, for the plan
    QString exportedge;
    QString exportend;
    bool showstrip = false;
    QString exportsheet;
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
        tell(QDir::toNativeSeparators(path) + QStringLiteral(": ") + rejectedfilemessage());
        return std::nullopt;
    case DesignFileReader::Outcome::Failed:
        tell(reader.errorString());
        return std::nullopt;
    }
    return std::nullopt;
}

void printfailure(const Failure& failure)
{
    if (!failure.cause.isEmpty()) {
        tell(failure.cause);
    }
    // A board too large to draw, or too large for the memory, is no matter
    // of a number in a box.
    if (failure.cause != toolargecause && failure.cause != outofmemorycause) {
        tell(QString::fromLatin1(calculationmessage));
    }
}

// Standard output is written straight to its descriptor and every write
// checked, so that a full device or a closed pipe is told, not lost.
bool writestandardoutput(const QByteArray& bytes, const QString& what = QStringLiteral("the report"))
{
    QFile output;
    QString cause;
    if (output.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
        && writeall(output, bytes, &cause)) {
        return true;
    }
    if (cause.isEmpty()) {
        cause = output.errorString();
    }
    tell(QStringLiteral("Cannot write %1 to standard output: %2.").arg(what, cause));
    return false;
}

// The design of the file, evaluated, and its regeneration when the pictures
// are wanted as pixels; or the exit status after telling on standard error
// why there is none.
struct Computed
{
    Design design;
    Evaluation evaluation;
    std::optional<Regeneration> run;
};

std::variant<Computed, int> computedesign(const QString& path, bool showstrip, bool drawn)
{
    auto design = readdesign(path);
    if (!design) {
        return exitfile;
    }
    design->showstrip = showstrip ? 1 : 0;
    auto evaluation = evaluate(*design);
    if (!evaluation) {
        printfailure(evaluation.failure());
        return exitcalculation;
    }
    if (!drawn) {
        return Computed {std::move(*design), std::move(evaluation).value(), std::nullopt};
    }
    auto run = guardedregenerate(*evaluation);
    if (!run) {
        printfailure(run.failure());
        return exitcalculation;
    }
    return Computed {std::move(*design), std::move(evaluation).value(), std::move(run).value()};
}

int runreport(const Options& options)
{
    const auto design = readdesign(options.report);
    if (!design) {
        return exitfile;
    }
    // The figures and the size check, without drawing the pictures.
    const auto lines = reportlines(*design);
    if (!lines) {
        printfailure(lines.failure());
        return exitcalculation;
    }
    QString report;
    for (const QString& line : *lines) {
        report += line + u'\n';
    }
    return writestandardoutput(report.toUtf8()) ? exitok : exitfile;
}

int runcutlist(const Options& options)
{
    const auto design = readdesign(options.cutlist);
    if (!design) {
        return exitfile;
    }
    // The window shows no figures of a design it cannot draw, so neither
    // does the cut list; the size check needs no drawing.
    const auto evaluation = evaluate(*design);
    if (!evaluation) {
        printfailure(evaluation.failure());
        return exitcalculation;
    }
    const auto list = cutlist(*design, *evaluation, options.settings);
    if (!list) {
        // The boxes hold numbers: the cause alone says what is wrong.
        tell(list.failure().cause);
        return exitcalculation;
    }
    // A design that evaluates has figures, and so a plan.
    const Plan plan = makeplan(*design, *evaluation, shopplansettings(options.settings, options.targetlength));
    QByteArray output;
    if (options.format == QLatin1String("csv")) {
        output = cutlistcsv(*list).toUtf8();
    } else if (options.format == QLatin1String("json")) {
        QJsonObject json = cutlistjson(*list, QFileInfo(options.cutlist).fileName(), options.settings);
        json.insert(QStringLiteral("plan"), planjson(plan));
        output = QJsonDocument(json).toJson(QJsonDocument::Indented);
    } else {
        output = cutlisttext(*list, planlines(plan)).toUtf8();
    }
    return writestandardoutput(output) ? exitok : exitfile;
}

// The format a name asks for, JPEG for any other name.
PictureFormat exportformat(const QString& path)
{
    return pictureformatof(path).value_or(PictureFormat::Jpeg);
}

bool isvector(PictureFormat format)
{
    return format == PictureFormat::Svg || format == PictureFormat::Pdf;
}

int runexport(const Options& options)
{
    struct Export
    {
        const QString& path;
        BoardView view;
        QImage Regeneration::*picture;
    };
    const Export exports[] = {{options.exportedge, BoardView::EdgeGrain, &Regeneration::edgegrain},
                              {options.exportend, BoardView::EndGrain, &Regeneration::endgrain}};
    // SVG and PDF are painted from the numbers: the pictures are drawn only
    // for a JPEG or PNG.
    bool drawn = false;
    for (const Export& out : exports)
        drawn = drawn || (!out.path.isEmpty() && !isvector(exportformat(out.path)));
    const auto computed = computedesign(options.file, options.showstrip, drawn);
    if (const int* status = std::get_if<int>(&computed)) {
        return *status;
    }
    const Computed& board = std::get<Computed>(computed);
    for (const Export& out : exports) {
        if (out.path.isEmpty())
            continue;
        const PictureFormat format = exportformat(out.path);
        QString error;
        const bool written =
            isvector(format)
                ? writevectorpicture(board.evaluation, out.view, format, out.path, &error)
                : writepicture({board.design, out.view, (*board.run).*out.picture}, format, out.path, &error);
        if (!written) {
            tell(error);
            return exitfile;
        }
    }
    return exitok;
}

int runsheet(const Options& options)
{
    const auto design = readdesign(options.file);
    if (!design) {
        return exitfile;
    }
    ShopSheet sheet;
    sheet.title = QFileInfo(options.file).fileName();
    sheet.date = QDate::currentDate();
    sheet.design = *design;
    sheet.settings = options.settings;
    sheet.planlines = shopplanlines(*design, options.settings, options.targetlength);
    // The same failures as a run, told before any file is written.
    if (const auto evaluation = evaluate(*design); !evaluation) {
        printfailure(evaluation.failure());
        return exitcalculation;
    }
    const auto content = sheetcontent(sheet);
    if (!content) {
        // Past the evaluation the boxes hold numbers: the cause alone.
        tell(content.failure().cause);
        return exitcalculation;
    }
    QString error;
    if (!writeshopsheetpdf(sheet, *content, options.exportsheet, &error)) {
        tell(error);
        return exitfile;
    }
    return exitok;
}

// Info: --help or --version, written; InfoFailed: their output could not be.
enum class Mode { Window, Report, CutList, Export, Sheet, Info, InfoFailed, Usage };

// Options of Qt's own that QApplication takes out of the command line before
// the program sees it.
bool isqtoption(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("platform"),     QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),       QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("reverse"),            QStringLiteral("session"),
        QStringLiteral("display"),      QStringLiteral("geometry"),           QStringLiteral("style"),
        QStringLiteral("stylesheet"),   QStringLiteral("widgetcount"),        QStringLiteral("nograb"),
        QStringLiteral("dograb"),       QStringLiteral("sync"),               QStringLiteral("name"),
        QStringLiteral("title"),
    };
    return names.contains(name);
}

// Qt's options that stand alone; the others take the next argument.
bool isqtflag(const QString& name)
{
    static const QStringList flags = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"),  QStringLiteral("sync"),
    };
    return flags.contains(name);
}

// The command line without Qt's own options and their values, which only a
// window uses: a report or an export reads the rest.
QStringList withoutqtoptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            kept += arguments.sliced(i);
            break;
        }
        QString name = argument;
        while (name.startsWith(u'-'))
            name.remove(0, 1);
        const qsizetype equals = name.indexOf(u'=');
        if (i == 0 || !argument.startsWith(u'-') || !isqtoption(name.left(equals))) {
            kept << argument;
            continue;
        }
        if (equals < 0 && !isqtflag(name))
            ++i; // its value
    }
    return kept;
}

// Reads the command line into options. With tell set, a usage error is
// printed, and --help and --version print and end the program here; without
// it nothing is printed, so the program can decide before it has an
// application object whether it needs a window (and so a display) at all.
Mode parse(const QStringList& arguments, Options& options, bool tell)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plans glued-up end-grain cutting boards."));
    if (!tell) {
        // So that Qt's "-platform" reads as one unknown option, not seven letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption report(QStringLiteral("report"),
                                    QStringLiteral("Print the result texts and the materials list of the design in <file>."),
                                    QStringLiteral("file"));
    const QCommandLineOption exportedge(QStringLiteral("export-edge"),
                                        QStringLiteral("Write the edge-grain picture of FILE to <out>: PNG, SVG or PDF "
                                                       "by the name's extension, otherwise JPEG."),
                                        QStringLiteral("out"));
    const QCommandLineOption exportend(QStringLiteral("export-end"),
                                       QStringLiteral("Write the end-grain picture of FILE to <out>, chosen by the "
                                                      "name's extension as for --export-edge."),
                                       QStringLiteral("out"));
    const QCommandLineOption showstrip(QStringLiteral("show-strip"),
                                       QStringLiteral("Show the leftover strip in the exported end-grain picture."));
    const QCommandLineOption exportsheet(QStringLiteral("export-sheet"),
                                         QStringLiteral("Write the shop sheet of FILE as a PDF to <out>."),
                                         QStringLiteral("out"));
    const QCommandLineOption cutlistoption(
        QStringLiteral("cut-list"),
        QStringLiteral("Print the buy list, the cut steps and the plan of the design in <file>."),
        QStringLiteral("file"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("The form of the cut list: text (the default), csv or json."),
                                    QStringLiteral("format"));
    const QCommandLineOption setting(
        QStringLiteral("setting"),
        QStringLiteral("Set a shop setting for this run only: thicknessallowance, lengthallowance, waste, planerwidth "
                       "or price.SPECIES (repeatable)."),
        QStringLiteral("key=value"));
    const QCommandLineOption targetlength(
        QStringLiteral("target-length"),
        QStringLiteral("Plan an end-grain board at least <inches> long: the strips and the panel length it needs "
                       "(with --cut-list in text or json, or --export-sheet)."),
        QStringLiteral("inches"));
    parser.addOptions(
        {report, exportedge, exportend, showstrip, cutlistoption, format, setting, exportsheet, targetlength});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A design file (.lmt) to open or export."),
                                 QStringLiteral("[FILE]"));

    const auto usage = [tell](const QString& message) {
        if (tell)
            ::tell(message);
        return Mode::Usage;
    };
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // --help-all is the help with Qt's own options: it needs no window either.
    const QString helpall = QStringLiteral("help-all");
    if (parser.isSet(help) || parser.isSet(helpall) || parser.isSet(version)) {
        if (!tell)
            return Mode::Info;
        if (parser.isSet(helpall))
            parser.process(arguments); // prints the help with Qt's options and ends the program
        // Written and checked here, so that output that cannot be written
        // ends in exit status 2 as a report does.
        const bool written = parser.isSet(help)
                                 ? writestandardoutput(parser.helpText().toLocal8Bit(), QStringLiteral("the help"))
                                 : writestandardoutput((QCoreApplication::applicationName() + u' '
                                                        + QCoreApplication::applicationVersion() + u'\n')
                                                           .toLocal8Bit(),
                                                       QStringLiteral("the version"));
        return written ? Mode::Info : Mode::InfoFailed;
    }
    // A second value would silently win over the first; only --setting
    // gathers one value from each time it is given.
    const QStringList given = parser.optionNames();
    for (const QString& name : given) {
        if (name != QLatin1String("setting") && given.count(name) > 1)
            return usage(QStringLiteral("--%1 is given more than once.").arg(name));
    }
    for (const QCommandLineOption* option : {&report, &exportedge, &exportend, &cutlistoption, &exportsheet}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return usage(QStringLiteral("--%1 needs a file name.").arg(option->names().constFirst()));
    }

    options.report = parser.value(report);
    options.exportedge = parser.value(exportedge);
    options.exportend = parser.value(exportend);
    options.showstrip = parser.isSet(showstrip);
    options.exportsheet = parser.value(exportsheet);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usage(QStringLiteral("Give at most one design file."));
    options.file = files.value(0);
    const bool exporting = parser.isSet(exportedge) || parser.isSet(exportend);
    if (parser.isSet(report) && (exporting || !options.file.isEmpty()))
        return usage(QStringLiteral("--report takes its design file and no other option or file."));
    if (exporting && options.file.isEmpty())
        return usage(QStringLiteral("--export-edge and --export-end need the design FILE to export."));
    if (options.showstrip && options.exportend.isEmpty())
        return usage(QStringLiteral("--show-strip goes with --export-end."));
    // An export must never replace the design it is made from, nor the other.
    for (const QCommandLineOption* option : {&exportedge, &exportend, &exportsheet}) {
        if (parser.isSet(*option) && !options.file.isEmpty() && samefile(parser.value(*option), options.file))
            return usage(QStringLiteral("--%1 would write over the design file %2.")
                             .arg(option->names().constFirst(), QDir::toNativeSeparators(options.file)));
    }
    if (parser.isSet(exportedge) && parser.isSet(exportend) && samefile(options.exportedge, options.exportend))
        return usage(QStringLiteral("--export-edge and --export-end name the same file."));
    if (parser.isSet(cutlistoption) && (parser.isSet(report) || exporting || !options.file.isEmpty()))
        return usage(QStringLiteral("--cut-list takes its design file and no other option or file but --format, "
                                    "--setting and --target-length."));
    if (parser.isSet(format) && !parser.isSet(cutlistoption))
        return usage(QStringLiteral("--format goes with --cut-list."));
    if (parser.isSet(setting) && !parser.isSet(cutlistoption) && !parser.isSet(exportsheet))
        return usage(QStringLiteral("--setting goes with --cut-list or --export-sheet."));
    if (parser.isSet(targetlength)) {
        if (!parser.isSet(cutlistoption) && !parser.isSet(exportsheet))
            return usage(QStringLiteral("--target-length goes with --cut-list or --export-sheet."));
        if (parser.value(format) == QLatin1String("csv"))
            return usage(QStringLiteral("--target-length goes with the text or json cut list, not csv."));
        const std::optional<double> wanted = tonumber(parser.value(targetlength));
        if (!wanted)
            return usage(QStringLiteral("--target-length takes a number of inches, not \"%1\".")
                             .arg(parser.value(targetlength)));
        if (!(*wanted > 0))
            return usage(QStringLiteral("--target-length takes a length above 0, not \"%1\".")
                             .arg(parser.value(targetlength)));
        options.targetlength = parser.value(targetlength);
    }
    // The user's own settings first, then this run's changes to them;
    // nothing is stored. Read only once the command is known to be right.
    const auto readsettings = [&]() -> std::optional<QString> {
        options.settings = tell ? SettingsStore::shopsettings() : ShopSettings();
        for (const QString& assignment : parser.values(setting)) {
            const qsizetype equals = assignment.indexOf(QLatin1Char('='));
            if (equals < 0)
                return QStringLiteral("--setting takes KEY=VALUE, not \"%1\".").arg(assignment);
            const Result<ShopSettings> changed =
                withsetting(options.settings, assignment.left(equals), assignment.mid(equals + 1));
            if (!changed)
                return changed.failure().cause;
            options.settings = *changed;
        }
        return std::nullopt;
    };
    if (parser.isSet(exportsheet)) {
        if (parser.isSet(report) || exporting || parser.isSet(cutlistoption))
            return usage(QStringLiteral("--export-sheet takes its design FILE and no other option but --setting "
                                        "and --target-length."));
        if (options.file.isEmpty())
            return usage(QStringLiteral("--export-sheet needs the design FILE to put on the sheet."));
        // A sheet is a PDF; any other extension would name it falsely.
        if (const QString suffix = QFileInfo(options.exportsheet).suffix();
            !suffix.isEmpty() && suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            return usage(QStringLiteral("--export-sheet writes a PDF: \"%1\" does not end in .pdf.")
                             .arg(options.exportsheet));
        if (const auto problem = readsettings())
            return usage(*problem);
        return Mode::Sheet;
    }
    if (parser.isSet(cutlistoption)) {
        options.cutlist = parser.value(cutlistoption);
        if (parser.isSet(format))
            options.format = parser.value(format);
        static const QStringList formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
        if (!formats.contains(options.format))
            return usage(QStringLiteral("--format is text, csv or json, not \"%1\".").arg(options.format));
        if (const auto problem = readsettings())
            return usage(*problem);
        return Mode::CutList;
    }
    if (parser.isSet(report))
        return Mode::Report;
    return exporting ? Mode::Export : Mode::Window;
}

void describe(QCoreApplication& app)
{
    app.setApplicationName(QStringLiteral("Lamellator"));
    app.setApplicationVersion(QStringLiteral(LAMELLATOR_VERSION));
}

int runcommand(int argc, char** argv);

} // namespace

int runlamellator(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Beyond a file size limit a write then fails with "File too large" and
    // is told like any failed write, instead of the signal ending the
    // program without a word (and the window's unsaved work with it).
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The commands end in a message on running out of memory, never in an
    // abort; the window catches it in its own commands and goes on.
    try {
        return runcommand(argc, argv);
    } catch (const std::bad_alloc&) {
        tell(nomemory);
        return exitfile;
    }
}

namespace {

int runcommand(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    const Mode mode = parse(withoutqtoptions(arguments), options, false);
    if (mode == Mode::Sheet) {
        // The sheet sets text, which needs the fonts of a GUI application;
        // the offscreen platform gives them without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        describe(app);
        SettingsStore::settell(writeSettingsFaults);
        options = Options();
        return parse(withoutqtoptions(app.arguments()), options, true) == Mode::Sheet ? runsheet(options) : exitusage;
    }
    if (mode != Mode::Window) {
        // Reports, exports, help and usage errors need no display.
        QCoreApplication app(argc, argv);
        describe(app);
        SettingsStore::settell(writeSettingsFaults);
        options = Options();
        switch (parse(withoutqtoptions(app.arguments()), options, true)) {
        case Mode::Report:
            return runreport(options);
        case Mode::CutList:
            return runcutlist(options);
        case Mode::Export:
            return runexport(options);
        case Mode::Info:
            return exitok;
        case Mode::InfoFailed:
            return exitfile;
        case Mode::Sheet:
        case Mode::Window:
        case Mode::Usage:
            break;
        }
        return exitusage;
    }

    QApplication app(argc, argv);
    describe(app);
    // Ties the window to its desktop entry (icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lamellator.Lamellator"));
    options = Options();
    if (parse(withoutqtoptions(app.arguments()), options, true) != Mode::Window)
        return exitusage;
    RecoveryStore recovery;
    MainWindow window;
    window.documents().setRecoveryStore(&recovery);
    window.show();
    tellSettingsFaultsIn(&window, window.prompter());
    // A design left unsaved by a run that did not end is offered first. A
    // file that cannot be opened is told about and leaves the window untitled.
    window.documents().openAtStart(options.file);
    const int status = app.exec();
    stopTellingSettingsFaults();
    return status;
}

} // namespace
