#include "app/commandline.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QPageSize>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <new>
#include <optional>
#include <variant>

#include "app/commandlineoptions.h"
#include "files/designfile.h"
#include "files/lumbercsv.h"
#include "files/safesave.h"
#include "files/settingsstore.h"
#include "model/cutlist.h"
#include "model/cuttingplan.h"
#include "model/lumberreport.h"
#include "model/evaluation.h"
#include "model/plan.h"
#include "model/printable.h"
#include "model/shopplan.h"
#include "model/shopsettings.h"
#include "render/boardcanvas.h"
#include "render/board3d.h"
#include "render/boards.h"
#include "render/fullsizedrawing.h"
#include "render/guardedregenerate.h"
#include "render/pictureexport.h"
#include "render/regenerate.h"
#include "render/shopsheet.h"
#include "render/woodlook.h"
#include "ui/document/documentcontroller.h"
#include "ui/document/recovery.h"
#include "ui/mainwindow.h"
#include "ui/modern/layoutswitch.h"
#include "ui/settingsfaults.h"
#include "ui/translation/translators.h"
#include "version.h"

namespace {

// Exit statuses of the window-less commands.
constexpr int exitOk = 0;
constexpr int exitCalculation = 1;                // the design does not compute
constexpr int exitFile = 2;                       // a file could not be read or written
constexpr int exitUsage = commandLineUsageStatus; // the command line itself is wrong

// Translated where told: the translators are installed after these are made.
const char* const calculationMessage = QT_TRANSLATE_NOOP("CommandLine", "Please put a number in the box(es)");
const char* const noFinalBoard =
    QT_TRANSLATE_NOOP("CommandLine", "The design has no second glue-up, so it has no final board to export.");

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

const char* const noMemory = QT_TRANSLATE_NOOP("CommandLine", "There is not enough memory to go on.");

using Command = CommandLineOptions::Command;

// Reads the design file, printing why not on standard error.
std::optional<Design> readDesign(const QString& path)
{
    DesignFileReader reader;
    switch (reader.readFile(path)) {
    case DesignFileReader::Outcome::Parsed:
        return reader.design();
    case DesignFileReader::Outcome::Rejected:
        //: %1 is a file's path, %2 why the file is not a design
        tell(QCoreApplication::translate("CommandLine", "%1: %2")
                 .arg(QDir::toNativeSeparators(path), rejectedFileMessage()));
        return std::nullopt;
    case DesignFileReader::Outcome::Failed:
        tell(reader.errorString());
        return std::nullopt;
    }
    return std::nullopt;
}

void printFailure(const Failure& failure)
{
    if (!failure.cause.isEmpty()) {
        tell(failure.cause);
    }
    // A board too large to draw, or too large for the memory, is no matter
    // of a number in a box.
    if (failure.cause != tooLargeCause() && failure.cause != outOfMemoryCause) {
        tell(QCoreApplication::translate("CommandLine", calculationMessage));
    }
}

// What goes to standard output, for the message when it cannot.
enum class Written { Report, Help, Version };

// Standard output is written straight to its descriptor and every write
// checked, so that a full device or a closed pipe is told, not lost.
bool writeStandardOutput(const QByteArray& bytes, Written what = Written::Report)
{
    QFile output;
    QString cause;
    if (output.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
        && writeAll(output, bytes, &cause)) {
        return true;
    }
    if (cause.isEmpty()) {
        cause = output.errorString();
    }
    switch (what) {
    case Written::Help:
        //: %1 is the system's cause
        tell(QCoreApplication::translate("CommandLine", "Cannot write the help to standard output: %1.").arg(cause));
        break;
    case Written::Version:
        //: %1 is the system's cause
        tell(QCoreApplication::translate("CommandLine", "Cannot write the version to standard output: %1.").arg(cause));
        break;
    case Written::Report:
        //: %1 is the system's cause
        tell(QCoreApplication::translate("CommandLine", "Cannot write the report to standard output: %1.").arg(cause));
        break;
    }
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

std::variant<Computed, int> computeDesign(const QString& path, bool showLeftoverStrip, bool drawn,
                                          const SpeciesOffer& offer)
{
    auto design = readDesign(path);
    if (!design) {
        return exitFile;
    }
    design->showLeftoverStrip = showLeftoverStrip ? 1 : 0;
    auto evaluation = evaluate(*design, offer);
    if (!evaluation) {
        printFailure(evaluation.failure());
        return exitCalculation;
    }
    if (!drawn) {
        return Computed {std::move(*design), std::move(evaluation).value(), std::nullopt};
    }
    auto run = guardedRegenerate(*evaluation);
    if (!run) {
        printFailure(run.failure());
        return exitCalculation;
    }
    return Computed {std::move(*design), std::move(evaluation).value(), std::move(run).value()};
}

int runReport(const CommandLineOptions& options)
{
    const auto design = readDesign(options.report);
    if (!design) {
        return exitFile;
    }
    // The figures and the size check, without drawing the pictures.
    const auto lines = reportLines(*design, speciesOffer(options.shopSettings));
    if (!lines) {
        printFailure(lines.failure());
        return exitCalculation;
    }
    QString report;
    for (const QString& line : *lines) {
        report += line + u'\n';
    }
    return writeStandardOutput(report.toUtf8()) ? exitOk : exitFile;
}

int runCutList(const CommandLineOptions& options)
{
    // Programs read the JSON: its texts, and the messages beside it, stay
    // as written whatever the user's language.
    if (options.format == QLatin1String("json"))
        removeTranslators();
    const auto design = readDesign(options.cutList);
    if (!design) {
        return exitFile;
    }
    // The window shows no figures of a design it cannot draw, so neither
    // does the cut list; the size check needs no drawing.
    const auto evaluation = evaluate(*design, speciesOffer(options.shopSettings));
    if (!evaluation) {
        printFailure(evaluation.failure());
        return exitCalculation;
    }
    // CSV and JSON are read by programs: their steps keep decimals too.
    ShopSettings listed = options.shopSettings;
    if (options.format == QLatin1String("csv") || options.format == QLatin1String("json"))
        listed.fractions = false;
    const auto computed = cutList(*design, *evaluation, listed);
    if (!computed) {
        // The boxes hold numbers: the cause alone says what is wrong.
        tell(computed.failure().cause);
        return exitCalculation;
    }
    std::optional<CuttingPlan> lumberPlan;
    if (!options.lumber.isEmpty()) {
        const LumberCsvReading lumber = readLumberCsvFile(options.lumber);
        if (!lumber.ok()) {
            tell(lumber.error);
            return exitFile;
        }
        const QList<PlanStrip> strips = planStrips(*evaluation);
        const PlanGeometry geometry = planGeometry(*evaluation, options.shopSettings, design->unit);
        if (const QString refusal = cuttingPlanRefusal(strips, geometry, lumber.rows); !refusal.isEmpty()) {
            tell(refusal);
            return exitCalculation;
        }
        lumberPlan = cuttingPlan(strips, geometry, lumber.rows, options.shopSettings);
    }
    const CutList* list = &*computed;
    CutList withBoards;
    if (lumberPlan) {
        withBoards = withLumberSteps(*computed, *lumberPlan);
        list = &withBoards;
    }
    // A design that evaluates has figures, and so a plan.
    const Plan plan = makePlan(*design, *evaluation, shopPlanSettings(options.shopSettings, options.targetLength));
    QByteArray output;
    if (options.format == QLatin1String("csv")) {
        output = cutListCsv(*list).toUtf8();
    } else if (options.format == QLatin1String("json")) {
        QJsonObject json = cutListJson(*list, QFileInfo(options.cutList).fileName(), options.shopSettings);
        json.insert(QStringLiteral("plan"), planJson(plan));
        if (lumberPlan) {
            json.insert(QStringLiteral("lumber"), lumberJson(*lumberPlan));
            json.insert(QStringLiteral("price"), priceJson(boardPrice(*lumberPlan, options.shopSettings)));
        }
        output = QJsonDocument(json).toJson(QJsonDocument::Indented);
    } else {
        QString text = cutListText(*list, planLines(plan));
        if (lumberPlan)
            //: the heading of the lumber plan after the cut list
            text += u'\n' + QCoreApplication::translate("CommandLine", "Lumber") + u'\n'
                    + lumberLines(*lumberPlan, boardPrice(*lumberPlan, options.shopSettings)).join(u'\n') + u'\n';
        output = text.toUtf8();
    }
    return writeStandardOutput(output) ? exitOk : exitFile;
}

// The format a name asks for, JPEG for any other name.
PictureFormat exportFormat(const QString& path)
{
    return pictureFormatOf(path).value_or(PictureFormat::Jpeg);
}

bool isVector(PictureFormat format)
{
    return format == PictureFormat::Svg || format == PictureFormat::Pdf;
}

// The look --look names (checked already); `fallback` when not given.
BoardLook lookOf(const QString& name, BoardLook fallback)
{
    if (name == QLatin1String("wood"))
        return BoardLook::Wood;
    if (name == QLatin1String("oiled"))
        return BoardLook::OiledWood;
    if (name == QLatin1String("flat"))
        return BoardLook::Flat;
    return fallback;
}

int runExport(const CommandLineOptions& options)
{
    struct Export
    {
        const QString& path;
        BoardView view;
        QImage Regeneration::*picture;
    };
    const Export exports[] = {{options.exportEdge, BoardView::EdgeGrain, &Regeneration::edgeGrain},
                              {options.exportEnd, BoardView::EndGrain, &Regeneration::endGrain},
                              {options.exportFinal, BoardView::Final, nullptr}};
    // SVG and PDF are painted from the numbers: the pictures are drawn only
    // for a JPEG or PNG, and in the flat look only.
    const BoardLook look = lookOf(options.look, BoardLook::Flat);
    bool drawn = false;
    for (const Export& out : exports)
        drawn = drawn || (!out.path.isEmpty() && !isVector(exportFormat(out.path)) && look == BoardLook::Flat);
    const auto computed = computeDesign(options.file, options.showStrip, drawn, speciesOffer(options.shopSettings));
    if (const int* status = std::get_if<int>(&computed)) {
        return *status;
    }
    const Computed& board = std::get<Computed>(computed);
    // Told before any picture is written: the design lacks the board.
    if (!options.exportFinal.isEmpty() && !board.evaluation.second) {
        tell(QCoreApplication::translate("CommandLine", noFinalBoard));
        return exitCalculation;
    }
    for (const Export& out : exports) {
        if (out.path.isEmpty())
            continue;
        const PictureFormat format = exportFormat(out.path);
        QString error;
        bool written = false;
        if (isVector(format)) {
            written = writeVectorPicture(board.evaluation, out.view, format, out.path, &error);
        } else if (look != BoardLook::Flat) {
            const QImage image = drawBoardPicture(board.evaluation, out.view, look);
            if (image.isNull()) {
                tell(outOfMemoryCause);
                return exitCalculation;
            }
            written = writePicture({board.design, out.view, image}, format, out.path, &error);
        } else if (out.picture) {
            written =
                writePicture({board.design, out.view, (*board.run).*out.picture, speciesOffer(options.shopSettings)},
                             format, out.path, &error);
        } else {
            // The regeneration draws the two pictures of the window; the
            // final board is drawn here, at one pixel per 15 twips.
            BoardCanvas canvas;
            drawFinal(board.evaluation, canvas);
            if (canvas.snapshot().isNull()) {
                tell(outOfMemoryCause);
                return exitCalculation;
            }
            written = writePicture({board.design, out.view, canvas.snapshot(), speciesOffer(options.shopSettings)},
                                   format, out.path, &error);
        }
        if (!written) {
            tell(error);
            return exitFile;
        }
    }
    if (!options.export3d.isEmpty()) {
        // In 3D the board is wood unless asked otherwise: it is its photo.
        if (!hasBoard3d(board.evaluation)) {
            tell(noBoard3dCause);
            return exitCalculation;
        }
        const Board3dFaces faces = board3dFaces(board.evaluation, lookOf(options.look, BoardLook::Wood));
        if (faces.isEmpty()) {
            tell(outOfMemoryCause);
            return exitCalculation;
        }
        const QImage image = board3dPicture(faces, board3dPictureSize);
        if (image.isNull()) {
            tell(outOfMemoryCause);
            return exitCalculation;
        }
        QString error;
        if (!writePicture({board.design, BoardView::EndGrain, image}, PictureFormat::Png, options.export3d, &error)) {
            tell(error);
            return exitFile;
        }
    }
    return exitOk;
}

int runSheet(const CommandLineOptions& options)
{
    const auto design = readDesign(options.file);
    if (!design) {
        return exitFile;
    }
    ShopSheet sheet;
    sheet.title = QFileInfo(options.file).fileName();
    sheet.date = QDate::currentDate();
    sheet.design = *design;
    sheet.settings = options.shopSettings;
    sheet.planLines = shopPlanLines(*design, options.shopSettings, options.targetLength);
    // The same failures as a run, told before any file is written.
    if (const auto evaluation = evaluate(*design, speciesOffer(options.shopSettings)); !evaluation) {
        printFailure(evaluation.failure());
        return exitCalculation;
    }
    const auto content = sheetContent(sheet);
    if (!content) {
        // Past the evaluation the boxes hold numbers: the cause alone.
        tell(content.failure().cause);
        return exitCalculation;
    }
    QString error;
    if (!writeShopSheetPdf(sheet, *content, options.exportSheet, &error)) {
        tell(error);
        return exitFile;
    }
    return exitOk;
}

QPageSize drawingPageSize(const QString& name)
{
    static const std::pair<const char*, QPageSize::PageSizeId> sizes[] = {
        {"letter", QPageSize::Letter}, {"legal", QPageSize::Legal}, {"tabloid", QPageSize::Tabloid},
        {"a3", QPageSize::A3},         {"a4", QPageSize::A4},       {"a5", QPageSize::A5}};
    for (const auto& [size, id] : sizes) {
        if (name == QLatin1String(size))
            return QPageSize(id);
    }
    return defaultDrawingPageSize();
}

int runDrawing(const CommandLineOptions& options)
{
    // The same failures as a picture export, told before any file is written.
    const auto computed = computeDesign(options.file, false, false, speciesOffer(options.shopSettings));
    if (const int* status = std::get_if<int>(&computed)) {
        return *status;
    }
    const Evaluation& evaluation = std::get<Computed>(computed).evaluation;
    const QPageSize page = drawingPageSize(options.pageSize);
    if (const auto layout = fullSizeLayout(evaluation, drawingPdfPage(page)); !layout) {
        tell(layout.failure().cause);
        return exitCalculation;
    }
    QString error;
    if (!writeFullSizeDrawingPdf(evaluation, page, QFileInfo(options.file).fileName(), options.exportDrawing, &error)) {
        tell(error);
        return exitFile;
    }
    return exitOk;
}

// Names the program and speaks the user's language from here on (a
// translator needs the application object, so this comes first after it).
void describe(QCoreApplication& app)
{
    app.setApplicationName(QStringLiteral("Lamellator"));
    app.setApplicationVersion(QStringLiteral(LAMELLATOR_VERSION));
    installTranslators(QLocale::system());
}

int runCommand(int argc, char** argv);

} // namespace

int runLamellator(int argc, char** argv)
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
        return runCommand(argc, argv);
    } catch (const std::bad_alloc&) {
        tell(QCoreApplication::translate("CommandLine", noMemory));
        return exitFile;
    }
}

namespace {

// The command line read again once the application object has taken out
// Qt's own options, with the user's stored settings: its options, or the exit
// status when it cannot run (the usage error told).
std::variant<CommandLineOptions, int> readCommandLine(const QCoreApplication& app)
{
    auto parsed = parseCommandLine(app.arguments(), {.storedShopSettings = &SettingsStore::shopSettings});
    if (const auto* error = std::get_if<CommandLineUsageError>(&parsed)) {
        tell(error->message);
        return error->exitStatus;
    }
    return std::get<CommandLineOptions>(std::move(parsed));
}

// Reports, exports, help and usage errors, which need no display.
int runWithoutWindow(const QCoreApplication& app)
{
    const auto read = readCommandLine(app);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const CommandLineOptions& options = std::get<CommandLineOptions>(read);
    switch (options.command) {
    case Command::Report:
        return runReport(options);
    case Command::CutList:
        return runCutList(options);
    case Command::Export:
        return runExport(options);
    // Written and checked here, so that output that cannot be written ends
    // in exit status 2 as a report does.
    case Command::Help:
        return writeStandardOutput(commandLineHelpText().toLocal8Bit(), Written::Help) ? exitOk : exitFile;
    case Command::HelpAll:
        showCommandLineHelpAll(app.arguments()); // ends the program
        return exitOk;
    case Command::Version:
        return writeStandardOutput(
                   (QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n')
                       .toLocal8Bit(),
                   Written::Version)
                   ? exitOk
                   : exitFile;
    case Command::Sheet:
    case Command::Drawing:
    case Command::Window:
        break;
    }
    return exitUsage;
}

int runCommand(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A first look, before there is an application object, at whether the
    // command needs a window (and so a display) at all; it tells nothing and
    // reads no settings. A wrong command line needs no display either.
    const auto look = parseCommandLine(arguments, {.storedShopSettings = {}, .singleDashWordsAsLong = true});
    const auto* looked = std::get_if<CommandLineOptions>(&look);
    if (looked && (looked->command == Command::Sheet || looked->command == Command::Drawing)) {
        // The sheet and the drawing set text, which needs the fonts of a GUI
        // application; the offscreen platform gives them without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        describe(app);
        SettingsStore::setTeller(writeSettingsFaults);
        const auto read = readCommandLine(app);
        if (const int* status = std::get_if<int>(&read))
            return *status;
        const CommandLineOptions& options = std::get<CommandLineOptions>(read);
        if (options.command == Command::Drawing)
            return runDrawing(options);
        return options.command == Command::Sheet ? runSheet(options) : exitUsage;
    }
    if (!looked || looked->command != Command::Window) {
        QCoreApplication app(argc, argv);
        describe(app);
        SettingsStore::setTeller(writeSettingsFaults);
        return runWithoutWindow(app);
    }

    QApplication app(argc, argv);
    describe(app);
    // Ties the window to its desktop entry (icon and name on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lamellator.Lamellator"));
    const auto read = readCommandLine(app);
    if (const int* status = std::get_if<int>(&read))
        return *status;
    const CommandLineOptions& options = std::get<CommandLineOptions>(read);
    if (options.command != Command::Window)
        return exitUsage;
    RecoveryStore recovery;
    MainWindow window;
    window.documents().setRecoveryStore(&recovery);
    // After the window, so that the modern one goes first, while the
    // document and controllers it shows are still there.
    LayoutSwitch layouts(window);
    layouts.showAtStart(LayoutSwitch::layoutNamed(options.layout));
    tellSettingsFaultsIn(&window, window.prompter());
    // A design left unsaved by a run that did not end is offered first. A
    // file that cannot be opened is told about and leaves the window untitled.
    window.documents().openAtStart(options.file);
    const int status = app.exec();
    stopTellingSettingsFaults();
    return status;
}

} // namespace
