// The command line read into options without running the program: each form
// it takes with the options it gives, each wrong form with its message.

#include <QTest>

#include <functional>

#include "app/commandlineoptions.h"
#include "support/testsettings.h"

using Command = CommandLineOptions::Command;

// Lets QTest's data tables hold a CommandLineOptions as a column value. The macro must stand at
// global scope, outside the unnamed namespace below, and before the first addColumn or QFETCH of
// the type.
Q_DECLARE_METATYPE(CommandLineOptions)

namespace {

// The program's name first, as the command line has it.
QStringList args(std::initializer_list<const char*> words)
{
    // Qt's parser takes the first word for the program's name and skips it, so args({}) still
    // gives a list of one. Without this word the first real argument would be lost.
    QStringList arguments {QStringLiteral("lamellator")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    // The words are read as UTF-8, so a row may hold a file name beyond ASCII.
    return arguments;
}

// Builds the expected side of a valid row: default options, then the command, then whatever the
// row's lambda changes. A field that the lambda leaves alone is thus expected at its default, and
// a parser that touched it without being asked would fail the comparison in describe().
CommandLineOptions expect(Command command, const std::function<void(CommandLineOptions&)>& set = {})
{
    CommandLineOptions options;
    options.command = command;
    // A row such as --help passes no lambda, and calling an empty std::function would throw
    // std::bad_function_call.
    if (set)
        set(options);
    return options;
}

// Every field on a line of its own, so that a failed comparison shows which.
QString describe(const CommandLineOptions& options)
{
    // Indexed by the numeric value of Command, so the names must stand in the order of its
    // enumerators. A command added there needs its name at the same place here, or the lookup
    // gives a wrong name or reads past the end of the array.
    static const char* const commands[] = {"Window", "Report",  "CutList", "Export", "Sheet",
                                           "Help",   "HelpAll", "Version", "Drawing"};
    // Flags come out as 0 or 1. A target length that was not given reads "(none)", which keeps it
    // apart from one given as empty text.
    QStringList lines {
        QStringLiteral("command %1").arg(QString::fromLatin1(commands[static_cast<int>(options.command)])),
        QStringLiteral("report %1").arg(options.report),
        QStringLiteral("cutList %1").arg(options.cutList),
        QStringLiteral("format %1").arg(options.format),
        QStringLiteral("targetLength %1").arg(options.targetLength.value_or(QStringLiteral("(none)"))),
        QStringLiteral("exportEdge %1").arg(options.exportEdge),
        QStringLiteral("exportEnd %1").arg(options.exportEnd),
        QStringLiteral("exportFinal %1").arg(options.exportFinal),
        QStringLiteral("showStrip %1").arg(options.showStrip),
        QStringLiteral("exportSheet %1").arg(options.exportSheet),
        QStringLiteral("exportDrawing %1").arg(options.exportDrawing),
        QStringLiteral("pageSize %1").arg(options.pageSize),
        QStringLiteral("file %1").arg(options.file),
    };
    // The settings are listed by their keys rather than by their members, so a key added to
    // shopSettingKeys() is compared without a change here.
    for (const QString& key : shopSettingKeys())
        lines << key + u' ' + settingText(options.shopSettings, key);
    // One text with a line for each value, which QCOMPARE can print for both sides when they
    // differ.
    return lines.join(u'\n');
}

// Gives the settings with one key set, through withSetting() as KEY and VALUE text, so that a row
// can name a wood's price without knowing its index in the prices. The settings come by value, and
// the caller's copy stays as it was.
ShopSettings changed(ShopSettings settings, const QString& key, const QString& value)
{
    // A refused key or value gives back the settings unchanged instead of failing here. A misspelt
    // key in a row therefore shows up later, as a difference between the parsed and the expected
    // settings.
    const Result<ShopSettings> result = withSetting(settings, key, value);
    return result ? *result : settings;
}

} // namespace

// Tests parseCommandLine(), which returns either the options or a usage error. The valid and the
// wrong forms are tables: QTest runs each _data slot first, then calls the slot of the same name
// once for each row. The last two slots pass a CommandLineReading of their own, to control where
// the stored settings come from and how a single dash is read. No state is shared between the
// slots.
class TestCommandLineOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs a table with its test by name: the slot's name with _data added. Renaming one
    // without the other leaves the test without its rows.
    void validForms_data();
    void validForms();
    void wrongForms_data();
    void wrongForms();
    void settingsChangeTheStoredOnes();
    void singleDashWords();
};

void TestCommandLineOptions::validForms_data()
{
    // The column names are the variable names that QFETCH uses in validForms(), and the values of
    // each row must follow in this order and with these types.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineOptions>("expected");

    QTest::newRow("nothing: the window") << args({}) << expect(Command::Window);
    QTest::newRow("a design to open") << args({"a.lmt"})
                                      << expect(Command::Window, [](auto& o) { o.file = QStringLiteral("a.lmt"); });
    QTest::newRow("the modern window with a design")
        << args({"--layout", "modern", "a.lmt"}) << expect(Command::Window, [](auto& o) {
               o.file = QStringLiteral("a.lmt");
               o.layout = QStringLiteral("modern");
           });
    QTest::newRow("the classic window") << args(
        {"--layout=classic"}) << expect(Command::Window, [](auto& o) { o.layout = QStringLiteral("classic"); });
    // The parser has to know which of Qt's options take a value. "offscreen" and "T" follow as
    // words of their own; taken for files, they would make three with a.lmt and the line would be
    // refused. "-reverse" takes none, so the word after it must not be swallowed, and
    // "-style=fusion" carries its value with it.
    QTest::newRow("Qt's options and their values passed over")
        << args({"-platform", "offscreen", "-reverse", "-style=fusion", "--qwindowtitle", "T", "a.lmt"})
        << expect(Command::Window, [](auto& o) { o.file = QStringLiteral("a.lmt"); });
    // Without the "--" this would be the report option with its value missing.
    QTest::newRow("after --, an option's name is a file")
        << args({"--", "--report"}) << expect(Command::Window, [](auto& o) { o.file = QStringLiteral("--report"); });

    // The design is the value of --report itself, so it lands in report and file stays empty. The
    // exports below work the other way round: their value is the file to write, and the design is
    // the free argument kept in file.
    QTest::newRow("report") << args({"--report", "a.lmt"})
                            << expect(Command::Report, [](auto& o) { o.report = QStringLiteral("a.lmt"); });
    QTest::newRow("report with =") << args({"--report=a.lmt"})
                                   << expect(Command::Report, [](auto& o) { o.report = QStringLiteral("a.lmt"); });

    QTest::newRow("edge-grain export") << args({"--export-edge", "out.png", "a.lmt"})
                                       << expect(Command::Export, [](auto& o) {
                                              o.exportEdge = QStringLiteral("out.png");
                                              o.file = QStringLiteral("a.lmt");
                                          });
    // Options may stand before or after the design, and several picture exports may share one run.
    // Each keeps its own output name under the one command Export.
    QTest::newRow("final board export") << args({"a.lmt", "--export-final", "final.svg", "--export-end", "end.png"})
                                        << expect(Command::Export, [](auto& o) {
                                               o.exportFinal = QStringLiteral("final.svg");
                                               o.exportEnd = QStringLiteral("end.png");
                                               o.file = QStringLiteral("a.lmt");
                                           });
    // The strip is accepted because --export-end is on the line. With --export-edge alone it is
    // refused, as a row of wrongForms_data() shows.
    QTest::newRow("both exports, the strip shown")
        << args({"a.lmt", "--export-end", "end.pdf", "--show-strip", "--export-edge", "edge.svg"})
        << expect(Command::Export, [](auto& o) {
               o.exportEdge = QStringLiteral("edge.svg");
               o.exportEnd = QStringLiteral("end.pdf");
               o.showStrip = true;
               o.file = QStringLiteral("a.lmt");
           });

    // The lambda leaves format alone, so the row holds only if the parser keeps the default that
    // CommandLineOptions starts with.
    QTest::newRow("cut list, text by default")
        << args({"--cut-list", "a.lmt"})
        << expect(Command::CutList, [](auto& o) { o.cutList = QStringLiteral("a.lmt"); });
    QTest::newRow("cut list as csv") << args({"--cut-list", "a.lmt", "--format", "csv"})
                                     << expect(Command::CutList, [](auto& o) {
                                            o.cutList = QStringLiteral("a.lmt");
                                            o.format = QStringLiteral("csv");
                                        });
    // The key "price.White Oak" has a space in it but is still one argument, as a shell would pass
    // it in quotes. Unlike the other options, --setting may be repeated: waste is set to 5, then
    // to 12, and 12 is expected.
    QTest::newRow("cut list as json, settings and a target")
        << args({"--cut-list", "a.lmt", "--format=json", "--setting", "waste=5", "--setting", "price.White Oak=7.5",
                 "--setting", "waste=12", "--target-length", "24.5"})
        << expect(Command::CutList, [](auto& o) {
               o.cutList = QStringLiteral("a.lmt");
               o.format = QStringLiteral("json");
               // Repeated, the last change of a setting stands.
               o.shopSettings = changed(changed(o.shopSettings, QStringLiteral("waste"), QStringLiteral("12")),
                                        QStringLiteral("price.White Oak"), QStringLiteral("7.5"));
               // The target length is checked as a number but kept as the text that was typed, so
               // "24.5" is expected and not a double.
               o.targetLength = QStringLiteral("24.5");
           });

    QTest::newRow("sheet") << args({"--export-sheet", "out.pdf", "a.lmt"}) << expect(Command::Sheet, [](auto& o) {
        o.exportSheet = QStringLiteral("out.pdf");
        o.file = QStringLiteral("a.lmt");
    });
    // A name with no extension is accepted and kept as typed, whereas "s.png" is refused further
    // down. The key is written in small letters, planerwidth, and ends up in the member
    // planerWidth.
    QTest::newRow("sheet without an extension, settings and a target")
        << args({"--export-sheet", "OUT", "a.lmt", "--setting", "planerwidth=6", "--target-length", "18"})
        << expect(Command::Sheet, [](auto& o) {
               o.exportSheet = QStringLiteral("OUT");
               o.file = QStringLiteral("a.lmt");
               o.shopSettings.planerWidth = 6;
               o.targetLength = QStringLiteral("18");
           });
    // No page size is set in the expected options, so the parser must leave the choice open here
    // rather than fill in a size.
    QTest::newRow("drawing, the locale's page size")
        << args({"--export-drawing", "out.pdf", "a.lmt"}) << expect(Command::Drawing, [](auto& o) {
               o.exportDrawing = QStringLiteral("out.pdf");
               o.file = QStringLiteral("a.lmt");
           });
    // "A4" is expected back as "a4": the page size is brought to small letters while parsing, so
    // later code has one spelling to compare with. --format and --layout have no such leniency and
    // refuse capitals.
    QTest::newRow("drawing on A4, in any case")
        << args({"a.lmt", "--page-size", "A4", "--export-drawing=OUT"}) << expect(Command::Drawing, [](auto& o) {
               o.exportDrawing = QStringLiteral("OUT");
               o.pageSize = QStringLiteral("a4");
               o.file = QStringLiteral("a.lmt");
           });
    // The extension is matched in any case, but the name itself keeps its capitals, since it is
    // the file to be written.
    QTest::newRow("sheet named .PDF") << args({"--export-sheet", "OUT.PDF", "a.lmt"})
                                      << expect(Command::Sheet, [](auto& o) {
                                             o.exportSheet = QStringLiteral("OUT.PDF");
                                             o.file = QStringLiteral("a.lmt");
                                         });

    QTest::newRow("--help") << args({"--help"}) << expect(Command::Help);
    QTest::newRow("-h") << args({"-h"}) << expect(Command::Help);
    QTest::newRow("--version") << args({"--version"}) << expect(Command::Version);
    QTest::newRow("-v") << args({"-v"}) << expect(Command::Version);
    QTest::newRow("--help-all") << args({"--help-all"}) << expect(Command::HelpAll);
    // Qt's own --help-all writes the version when both are asked for.
    QTest::newRow("--help-all before --version") << args({"--version", "--help-all"}) << expect(Command::HelpAll);
    // The words stand in the opposite order to the expected precedence, so a parser that went by
    // the first one given would fail.
    QTest::newRow("help before version") << args({"--version", "--help"}) << expect(Command::Help);
    // This line has two errors that would each be refused without --help: --show-strip without
    // --export-end, and two design files. Help has to be recognised before either is looked at.
    QTest::newRow("help before the checks of the other options")
        << args({"--show-strip", "--help", "a.lmt", "b.lmt"}) << expect(Command::Help);
}

// Runs once for each valid row, with the default way of reading, as no CommandLineReading is
// passed.
void TestCommandLineOptions::validForms()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineOptions, expected);

    const ParsedCommandLine parsed = parseCommandLine(arguments);
    // Points into parsed, and is null when the parse gave options.
    const auto* error = std::get_if<CommandLineUsageError>(&parsed);
    // The message is picked by the pointer because there is none to read on success. A failing
    // QVERIFY2 returns from the slot, so the std::get below is not reached with an error in the
    // variant, where it would throw.
    QVERIFY2(!error, error ? qPrintable(error->message) : "");
    QCOMPARE(describe(std::get<CommandLineOptions>(parsed)), describe(expected));
}

void TestCommandLineOptions::wrongForms_data()
{
    // The messages in these rows are compared as a whole, so the quotes, the full stop and the
    // option named must all match. Where a line breaks two rules, the message expected also fixes
    // which check comes first.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // What Qt's parser refuses, in its own words.
    QTest::newRow("unknown option") << args({"--report", "a.lmt", "--frobnicate"})
                                    << QStringLiteral("Unknown option 'frobnicate'.");
    // The option has to be the last word, because a word after it would be taken for its value.
    QTest::newRow("option without its value")
        << args({"a.lmt", "--export-edge"}) << QStringLiteral("Missing value after '--export-edge'.");
    QTest::newRow("value to an option that takes none") << args({"--export-end", "e.jpg", "--show-strip=yes", "a.lmt"})
                                                        << QStringLiteral("Unexpected value after '--show-strip'.");

    // A second output name is refused rather than replacing the first, so that no file is silently
    // left out.
    QTest::newRow("given twice") << args({"--export-end", "a.jpg", "--export-end", "b.jpg", "a.lmt"})
                                 << QStringLiteral("--export-end is given more than once.");
    QTest::newRow("flag given twice") << args({"--export-end", "a.jpg", "--show-strip", "--show-strip", "a.lmt"})
                                      << QStringLiteral("--show-strip is given more than once.");
    // Refused even though both values are the same and are written in different ways, one as a
    // separate word and one after "=".
    QTest::newRow("format given twice") << args({"--cut-list", "a.lmt", "--format", "csv", "--format=csv"})
                                        << QStringLiteral("--format is given more than once.");
    // An empty value is still a value, so Qt's parser lets it through, and the check for a file
    // name is the program's own. Compare "Missing value after" above, where there is no word at
    // all.
    QTest::newRow("empty report name") << args({"--report="}) << QStringLiteral("--report needs a file name.");
    QTest::newRow("empty export name") << args({"--export-edge", "", "a.lmt"})
                                       << QStringLiteral("--export-edge needs a file name.");
    QTest::newRow("empty cut list name") << args({"--cut-list", ""}) << QStringLiteral("--cut-list needs a file name.");
    QTest::newRow("empty sheet name") << args({"--export-sheet", "", "a.lmt"})
                                      << QStringLiteral("--export-sheet needs a file name.");
    QTest::newRow("two files") << args({"a.lmt", "b.lmt"}) << QStringLiteral("Give at most one design file.");

    QTest::newRow("report with a file") << args({"--report", "a.lmt", "b.lmt"})
                                        << QStringLiteral(
                                               "--report takes its design file and no other option or file.");
    QTest::newRow("report with an export")
        << args({"--report", "a.lmt", "--export-edge", "e.jpg"})
        << QStringLiteral("--report takes its design file and no other option or file.");
    // The message names both options although the line has only one of them; --export-final has a
    // message of its own.
    QTest::newRow("export without a design") << args({"--export-end", "out.jpg"})
                                             << QStringLiteral("--export-edge and --export-end need the design FILE "
                                                               "to export.");
    QTest::newRow("strip with the edge-grain export only") << args({"--export-edge", "e.jpg", "--show-strip", "a.lmt"})
                                                           << QStringLiteral("--show-strip goes with --export-end.");
    QTest::newRow("strip alone") << args({"--show-strip", "a.lmt"})
                                 << QStringLiteral("--show-strip goes with --export-end.");
    // "./a.lmt" and "a.lmt" differ as text but name one file, so the paths must be brought to a
    // common form before they are compared. Otherwise the export would destroy the design it
    // reads.
    QTest::newRow("export over its design") << args({"--export-end", "./a.lmt", "a.lmt"})
                                            << QStringLiteral("--export-end would write over the design "
                                                              "file a.lmt.");
    QTest::newRow("sheet over its design") << args({"--export-sheet", "a.lmt", "a.lmt"})
                                           << QStringLiteral("--export-sheet would write over the design file a.lmt.");
    QTest::newRow("final export without a design")
        << args({"--export-final", "out.jpg"}) << QStringLiteral("--export-final needs the design FILE to export.");
    QTest::newRow("final export over its design") << args({"--export-final", "a.lmt", "a.lmt"})
                                                  << QStringLiteral("--export-final would write over the design "
                                                                    "file a.lmt.");
    // The message names the options in a fixed order, end before final, although the line gives
    // them the other way round.
    QTest::newRow("final and end-grain exports to one file")
        << args({"--export-final", "out.png", "--export-end", "./out.png", "a.lmt"})
        << QStringLiteral("--export-end and --export-final name the same file.");
    QTest::newRow("empty final export name")
        << args({"--export-final", "", "a.lmt"}) << QStringLiteral("--export-final needs a file name.");
    QTest::newRow("final export with a report") << args({"--report", "a.lmt", "--export-final", "f.png"})
                                                << QStringLiteral("--report takes its design file and no other "
                                                                  "option or file.");
    // "sub/../out.png" comes down to "out.png". The test creates neither the folder nor the files,
    // so the check must work from the names and not need anything on disk.
    QTest::newRow("two exports to one file")
        << args({"--export-edge", "out.png", "--export-end", "sub/../out.png", "a.lmt"})
        << QStringLiteral("--export-edge and --export-end name the same file.");

    // Shared by the two rows below. A cut list may go with three other options, unlike --report,
    // which has a stricter message.
    const QString cutListAlone =
        QStringLiteral("--cut-list takes its design file and no other option or file but --format, --setting and "
                       "--target-length.");
    QTest::newRow("cut list with a file") << args({"--cut-list", "a.lmt", "b.lmt"}) << cutListAlone;
    // Both commands want to stand alone; the message of the cut list is the one expected.
    QTest::newRow("cut list with a report") << args({"--cut-list", "a.lmt", "--report", "b.lmt"}) << cutListAlone;
    QTest::newRow("unknown format") << args({"--cut-list", "a.lmt", "--format", "xml"})
                                    << QStringLiteral("--format is text, csv or json, not \"xml\".");
    QTest::newRow("format in capitals") << args({"--cut-list", "a.lmt", "--format", "CSV"})
                                        << QStringLiteral("--format is text, csv or json, not \"CSV\".");
    // The report would also refuse any extra option, but the expected message is the one for
    // --format, which tells the user where that option belongs.
    QTest::newRow("format without a cut list")
        << args({"--report", "a.lmt", "--format", "csv"}) << QStringLiteral("--format goes with --cut-list.");

    QTest::newRow("unknown layout") << args({"--layout", "Modern"})
                                    << QStringLiteral("--layout is classic or modern, not \"Modern\".");
    // As with --format, the message speaks of the misplaced option and not of what --report
    // accepts.
    QTest::newRow("layout with a report")
        << args({"--report", "a.lmt", "--layout", "modern"})
        << QStringLiteral("--layout goes with the window, not with a report, a cut list or an export.");
    QTest::newRow("layout with an export")
        << args({"--export-sheet", "out.pdf", "--layout", "classic", "a.lmt"})
        << QStringLiteral("--layout goes with the window, not with a report, a cut list or an export.");

    QTest::newRow("setting without a cut list") << args({"--setting", "waste=5", "a.lmt"})
                                                << QStringLiteral("--setting goes with --cut-list or --export-sheet.");
    // The first setting is allowed with a report and the second is not, so the message must quote
    // "waste=5", the one at fault, and not simply the first on the line.
    QTest::newRow("shop setting with a report")
        << args({"--report", "a.lmt", "--setting", "library=1", "--setting", "waste=5"})
        << QStringLiteral("--setting goes with --report and the exports only as library=0 or library=1, not "
                          "\"waste=5\".");
    // "on" fails the check of the value, not the check of which settings an export takes, so the
    // message is a different one from the row above.
    QTest::newRow("library setting not 0 or 1") << args({"--export-edge", "e.png", "a.lmt", "--setting", "library=on"})
                                                << QStringLiteral("The library setting must be 0 or 1.");
    QTest::newRow("setting without a value") << args({"--cut-list", "a.lmt", "--setting", "waste"})
                                             << QStringLiteral("--setting takes KEY=VALUE, not \"waste\".");
    // A good setting ahead of the bad one must not end the checking: each is looked at, and "kerf"
    // is reported.
    QTest::newRow("unknown setting, after a good one")
        << args({"--cut-list", "a.lmt", "--setting", "waste=5", "--setting", "kerf=0.1"})
        << QStringLiteral("There is no shop setting \"kerf\".");
    // The minus sign is inside the word KEY=VALUE, so the word is not mistaken for an option and
    // the value reaches the range check.
    QTest::newRow("negative setting") << args({"--cut-list", "a.lmt", "--setting", "lengthallowance=-1"})
                                      << QStringLiteral("The length allowance must be a number of 0 or more.");
    // 1e308 still fits in a double, so it is read as a number and it is the upper limit of 1000
    // that refuses it.
    QTest::newRow("setting of the sheet checked too")
        << args({"--export-sheet", "out.pdf", "a.lmt", "--setting", "waste=1e308"})
        << QStringLiteral("The waste must be at most 1000.");

    QTest::newRow("target without a cut list or sheet")
        << args({"--export-edge", "e.png", "a.lmt", "--target-length", "12"})
        << QStringLiteral("--target-length goes with --cut-list or --export-sheet.");
    // Text and json cut lists accept a target length; csv is the one format that does not.
    QTest::newRow("target with csv") << args({"--cut-list", "a.lmt", "--format", "csv", "--target-length", "12"})
                                     << QStringLiteral("--target-length goes with the text or json cut list, not csv.");
    // Fractions are not read here: "3/4" has to be typed as 0.75.
    QTest::newRow("target not a number") << args({"--cut-list", "a.lmt", "--target-length", "3/4"})
                                         << QStringLiteral("--target-length takes a number of inches, not \"3/4\".");
    // The limit is strict. Zero is a number, so it gets past the check above and is refused with a
    // message of its own.
    QTest::newRow("target of 0") << args({"--cut-list", "a.lmt", "--target-length", "0"})
                                 << QStringLiteral("--target-length takes a length above 0, not \"0\".");
    // The value is joined with "=", which leaves no doubt that "-12" belongs to the option.
    QTest::newRow("negative target") << args({"--export-sheet", "a.pdf", "a.lmt", "--target-length=-12"})
                                     << QStringLiteral("--target-length takes a length above 0, not \"-12\".");

    QTest::newRow("sheet with an export")
        << args({"--export-sheet", "s.pdf", "--export-edge", "e.png", "a.lmt"})
        << QStringLiteral("--export-sheet takes its design FILE and no other option but --setting and "
                          "--target-length.");
    QTest::newRow("sheet without a design") << args({"--export-sheet", "s.pdf"})
                                            << QStringLiteral("--export-sheet needs the design FILE to put on the "
                                                              "sheet.");
    // An extension other than .pdf is refused, while a name with none, such as "OUT" in the valid
    // forms, is taken.
    QTest::newRow("sheet not a pdf") << args({"--export-sheet", "s.png", "a.lmt"})
                                     << QStringLiteral("--export-sheet writes a PDF: \"s.png\" does not end in .pdf.");
}

// Runs once for each wrong row and checks the message and the exit status that goes with it.
void TestCommandLineOptions::wrongForms()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const ParsedCommandLine parsed = parseCommandLine(arguments);
    const auto* error = std::get_if<CommandLineUsageError>(&parsed);
    // If a wrong form is accepted after all, the failure prints the options it was read as. The
    // variant holds options exactly when error is null, so the std::get in the other branch cannot
    // throw.
    QVERIFY2(error,
             error ? "" : qPrintable(QStringLiteral("read as:\n") + describe(std::get<CommandLineOptions>(parsed))));
    QCOMPARE(error->message, message);
    // Each wrong form has the same status, 3, whether Qt's parser or the program's own checks
    // refused it.
    QCOMPARE(error->exitStatus, 3);
}

// --setting changes the user's stored settings for the run, and those are
// asked for only by a command that uses them and is otherwise right.
void TestCommandLineOptions::settingsChangeTheStoredOnes()
{
    // Two settings are stored, but the first line below changes only one of them. The other, a
    // price of 9, shows whether the parser started from the stored settings or from the defaults.
    ShopSettings stored;
    stored.waste = 20;
    stored.prices[0] = 9;
    int asked = 0;
    // The callback holds references to asked and stored, so reading must not outlive this slot. It
    // counts its calls, which is how the test sees when the settings are fetched.
    const CommandLineReading reading {.storedShopSettings =
                                          [&] {
                                              ++asked;
                                              return stored;
                                          },
                                      .singleDashWordsAsLong = false};

    const ParsedCommandLine listed = parseCommandLine(args({"--cut-list", "a.lmt", "--setting", "waste=5"}), reading);
    QVERIFY(std::holds_alternative<CommandLineOptions>(listed));
    // Worked through: the stored waste of 20 becomes 5 and the price of 9 stays.
    ShopSettings expected = stored;
    expected.waste = 5;
    QVERIFY(std::get<CommandLineOptions>(listed).shopSettings == expected);
    QCOMPARE(asked, 1);

    // With no --setting on the line, a sheet still asks for the stored settings and gets them
    // unchanged.
    const ParsedCommandLine sheet = parseCommandLine(args({"--export-sheet", "s.pdf", "a.lmt"}), reading);
    QVERIFY(std::holds_alternative<CommandLineOptions>(sheet));
    QVERIFY(std::get<CommandLineOptions>(sheet).shopSettings == stored);
    // The count runs on from the cut list above: one call for each command, so 1 becomes 2.
    QCOMPARE(asked, 2);

    // Starts again from zero, so the check after the loop covers only the four lines below.
    asked = 0;
    // The first two lines are right but use no shop settings. The last two belong to commands that
    // do use them, but are refused for "xml" and "s.png", which must happen before the settings
    // are asked for.
    for (const QStringList& arguments :
         {args({"--report", "a.lmt"}), args({"a.lmt"}), args({"--cut-list", "a.lmt", "--format", "xml"}),
          args({"--export-sheet", "s.png", "a.lmt", "--setting", "waste=5"})}) {
        const ParsedCommandLine parsed = parseCommandLine(arguments, reading);
        // Holds for the first two lines, whose settings must stay at their defaults and not take
        // the stored ones. The refused lines carry no options to look at, and the count alone
        // speaks for them.
        if (const auto* options = std::get_if<CommandLineOptions>(&parsed))
            QVERIFY(options->shopSettings == ShopSettings());
    }
    QCOMPARE(asked, 0);
}

// Before Qt has taken its options out, "-platform" must read as one unknown
// option rather than as letters; afterwards a single dash is letters.
void TestCommandLineOptions::singleDashWords()
{
    // Reads a word after a single dash as one long option name, as if it had two dashes.
    const CommandLineReading asLong {.storedShopSettings = {}, .singleDashWordsAsLong = true};
    const ParsedCommandLine firstLook = parseCommandLine(args({"-hv"}), asLong);
    // Read as letters, "-hv" would be -h and -v and would ask for help. Read as one word it is the
    // unknown option "hv".
    QVERIFY(std::holds_alternative<CommandLineUsageError>(firstLook));
    QCOMPARE(std::get<CommandLineUsageError>(firstLook).message, QStringLiteral("Unknown option 'hv'."));

    // The same argument with the default reading: -h and -v together, where help wins over version
    // as in the table above.
    const ParsedCommandLine asLetters = parseCommandLine(args({"-hv"}));
    QVERIFY(std::holds_alternative<CommandLineOptions>(asLetters));
    QCOMPARE(describe(std::get<CommandLineOptions>(asLetters)), describe(expect(Command::Help)));

    // The other side of the long reading: one dash and a known name work like --report, value
    // included.
    const ParsedCommandLine longWord = parseCommandLine(args({"-report", "a.lmt"}), asLong);
    QVERIFY(std::holds_alternative<CommandLineOptions>(longWord));
    QCOMPARE(std::get<CommandLineOptions>(longWord).report, QStringLiteral("a.lmt"));
}

// Starts a QCoreApplication only, so the tests need no display. The generated file is included
// below it because the class with Q_OBJECT is declared in a .cpp, and its meta-object code has to
// be compiled along with it.
QTEST_GUILESS_MAIN(TestCommandLineOptions)
#include "test_commandlineoptions.moc"
