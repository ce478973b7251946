#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

#include "model/shopsettings.h"

// The exit status of a command line that is itself wrong.
inline constexpr int commandLineUsageStatus = 3;

// What the command line asks for, read and checked; the runner acts on it.
struct CommandLineOptions
{
    // Help, HelpAll and Version are --help, --help-all and --version;
    // Drawing is --export-drawing.
    enum class Command { Window, Report, CutList, Export, Sheet, Help, HelpAll, Version, Drawing };

    Command command = Command::Window;
    QString report;                          // --report: the design to report on
    QString cutList;                         // --cut-list: the design to list
    QString format = QStringLiteral("text"); // --format of the cut list: text, csv or json
    QString lumber;                          // --lumber: the lumber list (CSV) the cut list plans from
    // The stored settings with this run's --setting changes, for the cut list
    // and the sheet, and for the report and the exports when --setting
    // library=0/1 is given; the defaults otherwise. The report and the
    // exports use only the species offer of them (speciesOffer()).
    ShopSettings shopSettings;
    std::optional<QString> targetLength; // --target-length, the end-grain length wanted, for the plan
    QString exportEdge;                  // --export-edge: the picture to write
    QString exportEnd;                   // --export-end: the picture to write
    QString exportFinal;                 // --export-final: the final board's picture to write
    bool showStrip = false;              // --show-strip, in the end-grain picture
    QString export3d;                    // --export-3d: the PNG of the finished board in 3D
    QString look;                        // --look: flat, wood or oiled; empty when not given
    QString exportSheet;                 // --export-sheet: the PDF to write
    QString exportDrawing;               // --export-drawing: the full-size drawing's PDF to write
    QString pageSize; // --page-size of the drawing, one of drawingPageSizeNames(); empty: the locale's
    QString file;     // the design FILE to open or export
    QString layout;   // --layout of the window for this run: classic or modern; empty: the stored one

    bool operator==(const CommandLineOptions&) const = default;
};

// A command line that cannot run: the message for standard error.
struct CommandLineUsageError
{
    QString message;
    int exitStatus = commandLineUsageStatus;

    bool operator==(const CommandLineUsageError&) const = default;
};

using ParsedCommandLine = std::variant<CommandLineOptions, CommandLineUsageError>;

// How parseCommandLine() reads.
struct CommandLineReading
{
    // The user's stored shop settings, which --setting changes for this run.
    // Asked only once the rest of the command line is known to be right;
    // without it the defaults are changed.
    std::function<ShopSettings()> storedShopSettings;
    // A single-dash word ("-platform") read as one long option rather than as
    // letters: for the look at the command line before Qt has taken its own
    // options out.
    bool singleDashWordsAsLong = false;
};

// Reads the whole command line (the program's name first) into options, or
// the usage error that stops it. Qt's own options (-platform offscreen,
// -reverse, -style=fusion) and their values are passed over: only a window
// uses them. Prints nothing and ends nothing.
ParsedCommandLine parseCommandLine(const QStringList& arguments, const CommandLineReading& reading = {});

// The names --page-size takes, in lower case.
QStringList drawingPageSizeNames();

// The text of --help (needs the application object for the program's name).
QString commandLineHelpText();
// Writes the help with Qt's own options for --help-all, as Qt writes it, and
// ends the program; returns only when the arguments do not ask for it.
void showCommandLineHelpAll(const QStringList& arguments);
