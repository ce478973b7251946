/*
 * Turns a list of arguments into either a filled CommandLineOptions with one command chosen, or a
 * usage error holding a single message. Arguments first lose Qt's own options, then go to a parser
 * built from a fresh OptionTable, and parseWith() checks how the options combine. Each command's
 * branch refuses the other commands, checks its own values and reads the shop settings last, so a
 * wrong command line is refused before the stored settings are touched. The help functions build
 * their own table, so no state passes from one call to the next.
 */
#include "app/commandlineoptions.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "files/safesave.h"
#include "model/conversions.h"

namespace {

// Options of Qt's own that QApplication takes out of the command line before
// the program sees it.
bool isQtOption(const QString& name)
{
    // Names stand here without dashes and are matched exactly, case included. An option of the
    // program must not share one of these names, or it would be dropped before the parser sees it.
    static const QStringList names = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
        QStringLiteral("sync"),
        QStringLiteral("name"),
        QStringLiteral("title"),
    };
    // True for flags and for options with a value alike; isQtFlag() tells the two apart.
    return names.contains(name);
}

// Qt's options that stand alone; the others take the next argument.
bool isQtFlag(const QString& name)
{
    // Each name here must be in isQtOption() too, which is asked first. A flag listed only there
    // would swallow what follows it: "-sync board.lmt" would lose board.lmt along with -sync.
    static const QStringList flags = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"),  QStringLiteral("sync"),
    };
    return flags.contains(name);
}

// The command line without Qt's own options and their values, which only a
// window uses: a report or an export reads the rest.
QStringList withoutQtOptions(const QStringList& arguments)
{
    // For example, "prog -platform offscreen --report a.lmt" becomes "prog --report a.lmt", while
    // "--style=fusion" is dropped alone because its value is part of the same argument.
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" everything is a plain argument, even if it looks like an option. The "--"
        // itself is kept as well, so that the parser reads the rest the same way: "-- -style"
        // leaves a file named "-style".
        if (argument == QLatin1String("--")) {
            kept += arguments.sliced(i);
            break;
        }
        // All leading dashes go, so -style and --style are the same option here.
        QString name = argument;
        while (name.startsWith(u'-'))
            name.remove(0, 1);
        const qsizetype equals = name.indexOf(u'=');
        // The first argument is the program's own name, which the parser expects and skips, so it
        // is kept whatever it looks like. Without an equals sign the position is -1, and left(-1)
        // gives the whole name.
        if (i == 0 || !argument.startsWith(u'-') || !isQtOption(name.left(equals))) {
            kept << argument;
            continue;
        }
        // Only the form without an equals sign has its value in the next argument. If that
        // argument is missing, the index just runs past the end and the loop stops.
        if (equals < 0 && !isQtFlag(name))
            ++i; // its value
    }
    return kept;
}

// The program's options, in the order the help lists them.
struct OptionTable
{
    // The texts are translated while the members are built, so a table speaks the language that is
    // installed at the time it is made.
    OptionTable();

    // Must stay the first member: help and version are made by calls on the parser, and members
    // are built in the order they are declared.
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    // The last argument names the value and thereby makes the option take one. An option that is
    // not given yields an empty string from value(), since no defaults are set in this table.
    QCommandLineOption report {
        QStringLiteral("report"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Print the result texts and the materials list of the design in <file>."),
        QStringLiteral("file")};
    QCommandLineOption exportEdge {
        QStringLiteral("export-edge"),
        //: the option names (--export-edge), FILE and <out> stay as they are
        QCoreApplication::translate("CommandLineOptions",
                                    "Write the edge-grain picture of FILE to <out>: PNG, SVG or PDF "
                                    "by the name's extension, otherwise JPEG."),
        QStringLiteral("out")};
    QCommandLineOption exportEnd {
        QStringLiteral("export-end"),
        QCoreApplication::translate("CommandLineOptions", "Write the end-grain picture of FILE to <out>, chosen by the "
                                                          "name's extension as for --export-edge."),
        QStringLiteral("out")};
    QCommandLineOption exportFinal {
        QStringLiteral("export-final"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Write the final board of FILE's second glue-up to <out>, chosen "
                                    "by the name's extension as for --export-edge."),
        QStringLiteral("out")};
    // Without a value name this is a plain flag, read with isSet() and never with value().
    QCommandLineOption showStrip {
        QStringLiteral("show-strip"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Show the leftover strip in the exported end-grain picture.")};
    QCommandLineOption export3d {
        QStringLiteral("export-3d"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Write a PNG picture of FILE's finished board in 3D to <out>."),
        QStringLiteral("out")};
    // The allowed words are not known to the parser, which accepts any text here. parseWith()
    // checks them, and leaves the look empty when the option is not given.
    QCommandLineOption look {
        QStringLiteral("look"),
        QCoreApplication::translate("CommandLineOptions",
                                    "The look of the exported JPEG and PNG pictures: flat (the default), "
                                    "wood or oiled; --export-3d draws wood unless told otherwise."),
        QStringLiteral("look")};
    QCommandLineOption exportSheet {
        QStringLiteral("export-sheet"),
        QCoreApplication::translate("CommandLineOptions", "Write the shop sheet of FILE as a PDF to <out>."),
        QStringLiteral("out")};
    QCommandLineOption exportDrawing {
        QStringLiteral("export-drawing"),
        QCoreApplication::translate(
            "CommandLineOptions",
            "Write a full-size drawing of FILE's boards as a PDF to <out>, over as many pages as they need."),
        QStringLiteral("out")};
    QCommandLineOption pageSize {
        QStringLiteral("page-size"),
        QCoreApplication::translate("CommandLineOptions",
                                    "The drawing's page size: letter, legal, tabloid, a3, a4 or a5 (by "
                                    "default Letter where inches are the rule, A4 elsewhere)."),
        QStringLiteral("size")};
    QCommandLineOption cutList {
        QStringLiteral("cut-list"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Print the buy list, the cut steps and the plan of the design in <file>."),
        QStringLiteral("file")};
    QCommandLineOption format {
        QStringLiteral("format"),
        QCoreApplication::translate("CommandLineOptions", "The form of the cut list: text (the default), csv or json."),
        QStringLiteral("format")};
    QCommandLineOption lumber {
        QStringLiteral("lumber"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Plan the cut list's strips onto the boards of the lumber list "
                                    "<csv> (with --cut-list in text or json)."),
        QStringLiteral("csv")};
    // The one option that may be repeated; parseWith() applies its values in the order they were
    // typed.
    QCommandLineOption setting {
        QStringLiteral("setting"),
        //: the keys (thicknessallowance, price.SPECIES, ...) and their values stay as they are
        QCoreApplication::translate(
            "CommandLineOptions",
            "Set a shop setting for this run only: thicknessallowance, lengthallowance, waste, planerwidth, "
            "flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, "
            "price.SPECIES, pricem3.SPECIES (per cubic metre, for millimetre designs), fractions (0 or 1: inch "
            "figures as fractions), fractiondenominator (16, 32 or 64) "
            "or library (0 or 1: offer the whole species library, also with --report and the exports) "
            "(repeatable)."),
        QStringLiteral("key=value")};
    QCommandLineOption targetLength {
        QStringLiteral("target-length"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Plan an end-grain board at least <inches> long (millimetres for a millimetre "
                                    "design): the strips and the panel length it needs (with --cut-list in text or "
                                    "json, or --export-sheet)."),
        QStringLiteral("inches")};
    QCommandLineOption layout {
        QStringLiteral("layout"),
        QCoreApplication::translate("CommandLineOptions",
                                    "Open the classic or the modern window for this run instead of the one "
                                    "the settings hold."),
        QStringLiteral("classic|modern")};
};

// Help and version are added in the initialiser list, ahead of the body, so they come before the
// program's own options in the help.
OptionTable::OptionTable() : help(parser.addHelpOption()), version(parser.addVersionOption())
{
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLineOptions", "Plans glued-up end-grain cutting boards."));
    // The parser knows an option only once it is added here or just below. A member that is
    // declared but not added would be refused as unknown on the command line.
    parser.addOptions({report, exportEdge, exportEnd, exportFinal, showStrip, export3d, look, cutList, format, lumber,
                       setting, exportSheet, targetLength, layout});
    parser.addOptions({exportDrawing, pageSize});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLineOptions", "A design file (.lmt) to open or export."),
        QStringLiteral("[FILE]"));
}

using Command = CommandLineOptions::Command;

// The checks in the order they are told: the first that fails is the message.
ParsedCommandLine parseWith(OptionTable& table, const QStringList& arguments, const CommandLineReading& reading)
{
    QCommandLineParser& parser = table.parser;
    // Every check returns at once through this, so options that are only half filled never reach
    // the caller.
    const auto usage = [](const QString& message) { return CommandLineUsageError {message}; };
    // parse() only reports a failure, such as an unknown option or a missing value, whereas
    // process() would print it and end the program.
    if (!parser.parse(arguments))
        return usage(parser.errorText());

    CommandLineOptions options;
    // --help-all is the help with Qt's own options: it needs no window either.
    if (parser.isSet(QStringLiteral("help-all"))) {
        // Help and version return before the checks on combinations, so they are answered even
        // beside options that do not go together, or with two files.
        options.command = Command::HelpAll;
        return options;
    }
    if (parser.isSet(table.help) || parser.isSet(table.version)) {
        // Help wins when both are given.
        options.command = parser.isSet(table.help) ? Command::Help : Command::Version;
        return options;
    }
    // A second value would silently win over the first; only --setting
    // gathers one value from each time it is given.
    const QStringList given = parser.optionNames();
    // The list holds a name once for each time it was given: "--look wood --look oiled" has look
    // in it twice and is refused. Counting by name works because the program's own options have
    // one name each.
    for (const QString& name : given) {
        if (name != QLatin1String("setting") && given.count(name) > 1)
            return usage(QCoreApplication::translate("CommandLineOptions", "--%1 is given more than once.").arg(name));
    }
    // An option can be set and still hold nothing, as in "--report=". Refusing that here lets
    // later code take an empty name to mean that the option was not given.
    for (const QCommandLineOption* option :
         {&table.report, &table.exportEdge, &table.exportEnd, &table.exportFinal, &table.export3d, &table.cutList,
          &table.exportSheet, &table.exportDrawing, &table.lumber}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return usage(QCoreApplication::translate("CommandLineOptions", "--%1 needs a file name.")
                             .arg(option->names().constFirst()));
    }

    options.report = parser.value(table.report);
    options.exportEdge = parser.value(table.exportEdge);
    options.exportEnd = parser.value(table.exportEnd);
    options.exportFinal = parser.value(table.exportFinal);
    options.showStrip = parser.isSet(table.showStrip);
    options.export3d = parser.value(table.export3d);
    options.look = parser.value(table.look);
    options.exportSheet = parser.value(table.exportSheet);
    const QStringList files = parser.positionalArguments();
    // FILE may be left out: value(0) then gives an empty string, and each command that needs the
    // file says so itself.
    if (files.size() > 1)
        return usage(QCoreApplication::translate("CommandLineOptions", "Give at most one design file."));
    options.file = files.value(0);
    const bool reporting = parser.isSet(table.report);
    // The four picture options may be combined in one run and share the Export command. The sheet
    // and the drawing are commands of their own and are not counted here.
    const bool exporting = parser.isSet(table.exportEdge) || parser.isSet(table.exportEnd)
                           || parser.isSet(table.exportFinal) || parser.isSet(table.export3d);
    const bool listing = parser.isSet(table.cutList);
    const bool sheet = parser.isSet(table.exportSheet);
    // The report's design comes as the value of --report, so a separate FILE would be a second
    // design.
    if (reporting && (exporting || !options.file.isEmpty()))
        return usage(QCoreApplication::translate("CommandLineOptions",
                                                 "--report takes its design file and no other option or file."));
    // The message names an option that was really given. With --export-final and --export-3d
    // together, it is --export-final that is named.
    if (exporting && options.file.isEmpty()) {
        if (parser.isSet(table.exportEdge) || parser.isSet(table.exportEnd))
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--export-edge and --export-end need the design FILE to export."));
        if (parser.isSet(table.export3d) && !parser.isSet(table.exportFinal))
            return usage(
                QCoreApplication::translate("CommandLineOptions", "--export-3d needs the design FILE to export."));
        return usage(
            QCoreApplication::translate("CommandLineOptions", "--export-final needs the design FILE to export."));
    }
    if (parser.isSet(table.look)) {
        static const QStringList looks = {QStringLiteral("flat"), QStringLiteral("wood"), QStringLiteral("oiled")};
        // Checked before the word itself, so "--look shiny" without a picture is told about the
        // missing picture option first.
        if (!exporting)
            return usage(QCoreApplication::translate(
                "CommandLineOptions", "--look goes with --export-edge, --export-end, --export-final or --export-3d."));
        if (!looks.contains(options.look))
            return usage(QCoreApplication::translate("CommandLineOptions", "--look is flat, wood or oiled, not \"%1\".")
                             .arg(options.look));
        // The wood is pixels: an SVG or PDF holds shapes of flat colour.
        for (const QCommandLineOption* option : {&table.exportEdge, &table.exportEnd, &table.exportFinal}) {
            // An option that is not given has an empty value and so an empty suffix, which passes.
            // With --look wood, "edge.SVG" is lowered to "svg" and refused, while "edge.jpg" or a
            // bare "edge" goes through.
            const QString suffix = QFileInfo(parser.value(*option)).suffix().toLower();
            if (options.look != QLatin1String("flat")
                && (suffix == QLatin1String("svg") || suffix == QLatin1String("pdf")))
                return usage(
                    QCoreApplication::translate("CommandLineOptions",
                                                "--look %1 draws pixels: give --%2 a PNG or JPEG name, not \"%3\".")
                        .arg(options.look, option->names().constFirst(), parser.value(*option)));
        }
    }
    if (parser.isSet(table.export3d)) {
        // A name without an extension is accepted. The suffix is what follows the last dot, so
        // "board.PNG" passes but "board.v2" is refused.
        if (const QString suffix = QFileInfo(options.export3d).suffix();
            !suffix.isEmpty() && suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--export-3d writes a PNG: \"%1\" does not end in .png.")
                             .arg(options.export3d));
    }
    if (options.showStrip && options.exportEnd.isEmpty())
        return usage(QCoreApplication::translate("CommandLineOptions", "--show-strip goes with --export-end."));
    // An export must never replace the design it is made from, nor the other.
    for (const QCommandLineOption* option : {&table.exportEdge, &table.exportEnd, &table.exportFinal, &table.export3d,
                                             &table.exportSheet, &table.exportDrawing}) {
        // isSet() keeps the empty value of an option that was not given from being compared with
        // the design. The report and the cut list are left out because their values name a design
        // to read.
        if (parser.isSet(*option) && !options.file.isEmpty() && sameFile(parser.value(*option), options.file))
            return usage(QCoreApplication::translate("CommandLineOptions", "--%1 would write over the design file %2.")
                             .arg(option->names().constFirst(), QDir::toNativeSeparators(options.file)));
    }
    const QCommandLineOption* pictures[] = {&table.exportEdge, &table.exportEnd, &table.exportFinal, &table.export3d};
    // Starting b after a compares each pair once and no option with itself: four options make six
    // pairs. The sheet and the drawing need no place here, since their branches refuse the
    // pictures altogether.
    for (qsizetype a = 0; a < qsizetype(std::size(pictures)); ++a) {
        for (qsizetype b = a + 1; b < qsizetype(std::size(pictures)); ++b) {
            if (parser.isSet(*pictures[a]) && parser.isSet(*pictures[b])
                && sameFile(parser.value(*pictures[a]), parser.value(*pictures[b])))
                return usage(QCoreApplication::translate("CommandLineOptions", "--%1 and --%2 name the same file.")
                                 .arg(pictures[a]->names().constFirst(), pictures[b]->names().constFirst()));
        }
    }
    // A cut list together with a sheet or a drawing is not caught here but in the branches of
    // those two.
    if (listing && (reporting || exporting || !options.file.isEmpty()))
        return usage(QCoreApplication::translate(
            "CommandLineOptions", "--cut-list takes its design file and no other option or file but --format, "
                                  "--setting and --target-length."));
    if (parser.isSet(table.format) && !listing)
        return usage(QCoreApplication::translate("CommandLineOptions", "--format goes with --cut-list."));
    if (parser.isSet(table.lumber) && !listing)
        return usage(QCoreApplication::translate("CommandLineOptions", "--lumber goes with --cut-list."));
    // An unset format gives an empty string and passes, as the text form does. The match is exact,
    // so "CSV" gets past this line and is refused later by the list of forms.
    if (parser.isSet(table.lumber) && parser.value(table.format) == QLatin1String("csv"))
        return usage(QCoreApplication::translate("CommandLineOptions",
                                                 "--lumber goes with the text or json cut list, not csv."));
    const bool drawing = parser.isSet(table.exportDrawing);
    // What remains without any of these is the window, which takes no --setting. Which keys are
    // allowed is checked later, by command.
    if (parser.isSet(table.setting) && !listing && !sheet && !reporting && !exporting && !drawing)
        return usage(
            QCoreApplication::translate("CommandLineOptions", "--setting goes with --cut-list or --export-sheet."));
    if (parser.isSet(table.targetLength)) {
        const QString length = parser.value(table.targetLength);
        if (!listing && !sheet)
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--target-length goes with --cut-list or --export-sheet."));
        if (parser.value(table.format) == QLatin1String("csv"))
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--target-length goes with the text or json cut list, not csv."));
        // The number serves only to check the text.
        const std::optional<double> wanted = toNumber(length);
        if (!wanted)
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--target-length takes a number of inches, not \"%1\".")
                             .arg(length));
        // Written as a negation so that a value that is not a number, for which every comparison
        // is false, is refused along with 0 and -5.
        if (!(*wanted > 0))
            return usage(
                QCoreApplication::translate("CommandLineOptions", "--target-length takes a length above 0, not \"%1\".")
                    .arg(length));
        // Kept as typed, because its unit follows the design, which has not been read at this
        // point.
        options.targetLength = length;
    }
    // The user's own settings first, then this run's changes to them;
    // nothing is stored. Read only once the command is known to be right.
    const auto readSettings = [&]() -> std::optional<QString> {
        // Without a reader for the stored settings, the run starts from default ones. The lambda
        // returns nothing on success and the message on failure.
        options.shopSettings = reading.storedShopSettings ? reading.storedShopSettings() : ShopSettings();
        for (const QString& assignment : parser.values(table.setting)) {
            // The first equals sign divides key from value, so "waste=12" gives "waste" and "12",
            // and any further equals sign stays in the value.
            const qsizetype equals = assignment.indexOf(QLatin1Char('='));
            if (equals < 0)
                return QCoreApplication::translate("CommandLineOptions", "--setting takes KEY=VALUE, not \"%1\".")
                    .arg(assignment);
            // Each change starts from the result of the one before. If a later one fails, the
            // earlier changes are lost with the options, since the caller returns the message
            // alone.
            const Result<ShopSettings> changed =
                withSetting(options.shopSettings, assignment.left(equals), assignment.mid(equals + 1));
            if (!changed)
                return changed.failure().cause;
            options.shopSettings = *changed;
        }
        return std::nullopt;
    };
    // The report and the pictures have no use for the shop's figures: only
    // whether the whole species library is offered.
    const auto librarySettingOnly = [&]() -> std::optional<QString> {
        // Without --setting the stored settings are not read at all, and the options keep the shop
        // settings they were created with.
        if (!parser.isSet(table.setting))
            return std::nullopt;
        for (const QString& assignment : parser.values(table.setting)) {
            // All keys are checked before any is applied. A bare "library" has the right key and
            // passes here; readSettings() then refuses it for lacking an equals sign.
            if (assignment.section(QLatin1Char('='), 0, 0) != QLatin1String("library"))
                return QCoreApplication::translate("CommandLineOptions",
                                                   "--setting goes with --report and the exports only as library=0 or "
                                                   "library=1, not \"%1\".")
                    .arg(assignment);
        }
        return readSettings();
    };
    // No command option may be set, so the layout is accepted only where the Window command is
    // chosen at the end. A design FILE may still go with it.
    if (parser.isSet(table.layout)) {
        if (reporting || exporting || listing || sheet || drawing)
            return usage(QCoreApplication::translate(
                "CommandLineOptions", "--layout goes with the window, not with a report, a cut list or an export."));
        options.layout = parser.value(table.layout);
        if (options.layout != QLatin1String("classic") && options.layout != QLatin1String("modern"))
            return usage(QCoreApplication::translate("CommandLineOptions", "--layout is classic or modern, not \"%1\".")
                             .arg(options.layout));
    }
    if (parser.isSet(table.pageSize) && !drawing)
        return usage(QCoreApplication::translate("CommandLineOptions", "--page-size goes with --export-drawing."));
    // The branches run from drawing to sheet to cut list. As each refuses the others that could
    // still be set, their order decides only which message a mixed command line gets.
    if (drawing) {
        if (reporting || exporting || listing || sheet)
            return usage(QCoreApplication::translate(
                "CommandLineOptions", "--export-drawing takes its design FILE and no other option but --page-size and "
                                      "--setting."));
        if (options.file.isEmpty())
            return usage(
                QCoreApplication::translate("CommandLineOptions", "--export-drawing needs the design FILE to draw."));
        options.exportDrawing = parser.value(table.exportDrawing);
        if (const QString suffix = QFileInfo(options.exportDrawing).suffix();
            !suffix.isEmpty() && suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--export-drawing writes a PDF: \"%1\" does not end in .pdf.")
                             .arg(options.exportDrawing));
        if (parser.isSet(table.pageSize)) {
            // Lowered before the lookup, so "A4" is accepted and passed on as "a4", while the
            // message below quotes what was typed. If the option is not given, pageSize is left
            // untouched.
            options.pageSize = parser.value(table.pageSize).toLower();
            if (!drawingPageSizeNames().contains(options.pageSize))
                return usage(
                    QCoreApplication::translate("CommandLineOptions",
                                                "--page-size is letter, legal, tabloid, a3, a4 or a5, not \"%1\".")
                        .arg(parser.value(table.pageSize)));
        }
        if (const auto problem = librarySettingOnly())
            return usage(*problem);
        options.command = Command::Drawing;
        return options;
    }
    if (sheet) {
        if (reporting || exporting || listing)
            return usage(QCoreApplication::translate(
                "CommandLineOptions", "--export-sheet takes its design FILE and no other option but --setting "
                                      "and --target-length."));
        if (options.file.isEmpty())
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--export-sheet needs the design FILE to put on the sheet."));
        // A sheet is a PDF; any other extension would name it falsely.
        if (const QString suffix = QFileInfo(options.exportSheet).suffix();
            !suffix.isEmpty() && suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            return usage(QCoreApplication::translate("CommandLineOptions",
                                                     "--export-sheet writes a PDF: \"%1\" does not end in .pdf.")
                             .arg(options.exportSheet));
        // The sheet uses the shop's figures, so the stored settings are always read here and every
        // key that withSetting() accepts is allowed.
        if (const auto problem = readSettings())
            return usage(*problem);
        options.command = Command::Sheet;
        return options;
    }
    if (listing) {
        options.cutList = parser.value(table.cutList);
        options.lumber = parser.value(table.lumber);
        // Copied only when given, because the empty value of an unset option would overwrite the
        // initial format and fail the check below.
        if (parser.isSet(table.format))
            options.format = parser.value(table.format);
        static const QStringList formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
        if (!formats.contains(options.format))
            return usage(QCoreApplication::translate("CommandLineOptions", "--format is text, csv or json, not \"%1\".")
                             .arg(options.format));
        // Read after the format check, so a mistyped format is reported before any trouble with a
        // setting.
        if (const auto problem = readSettings())
            return usage(*problem);
        options.command = Command::CutList;
        return options;
    }
    // The window is left out: its options carry no shop settings from here.
    if (reporting || exporting) {
        if (const auto problem = librarySettingOnly())
            return usage(*problem);
    }
    // The window is what remains when no other command was asked for, with or without a design
    // FILE.
    options.command = reporting ? Command::Report : exporting ? Command::Export : Command::Window;
    return options;
}

} // namespace

// The reading supplies what differs between callers: how single-dash words are taken and where the
// stored shop settings come from.
ParsedCommandLine parseCommandLine(const QStringList& arguments, const CommandLineReading& reading)
{
    OptionTable table;
    // Must be set before parsing. With it "-report" means "--report"; by default Qt would take the
    // word apart into the short options r, e, p and so on.
    if (reading.singleDashWordsAsLong)
        table.parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    return parseWith(table, withoutQtOptions(arguments), reading);
}

// Lower case is part of the contract, since parseWith() lowers the typed name before looking it up
// here. The help text and the error message spell out the same six names, so a new size must be
// added there too.
QStringList drawingPageSizeNames()
{
    return {QStringLiteral("letter"), QStringLiteral("legal"), QStringLiteral("tabloid"),
            QStringLiteral("a3"),     QStringLiteral("a4"),    QStringLiteral("a5")};
}

QString commandLineHelpText()
{
    // Built from the table alone, without parsing anything, so no arguments are needed.
    return OptionTable().parser.helpText();
}

// For the HelpAll command. Qt's process() prints the help and ends the program itself when
// --help-all is among the arguments, so nothing after this call runs in that case.
void showCommandLineHelpAll(const QStringList& arguments)
{
    OptionTable table;
    // The arguments are filtered as in parseCommandLine(), because process() also ends the program
    // on an option it does not know, such as one of Qt's own.
    table.parser.process(withoutQtOptions(arguments));
}
