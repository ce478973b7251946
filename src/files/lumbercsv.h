#pragma once

#include <QByteArray>
#include <QString>

#include "model/lumber.h"

// The lumber list as CSV (RFC 4180: fields with a comma, a quote or a line
// break are quoted, a quote in them doubled; LF or CRLF line ends). The
// first line is the header
//   species,thickness,surfacing,width,length,count,price,onhand
// then one row a line: thickness "8/4", surfacing "rough" or "surfaced",
// width and length in inches above 0, count a whole number (empty for as
// many as a yard stocks; an on-hand row needs one), price per board foot
// (empty for the species' price of Shop Settings), onhand 1 or 0. A row of
// a class in millimetres ("52mm") is metric: its width and length are in
// millimetres and its price is per cubic metre. Nothing
// is passed over: an empty line, a missing or extra field, or a value
// that is none of these is an error naming its line.

inline constexpr qint64 largestLumberCsv = 16 * 1024 * 1024;

struct LumberCsvReading
{
    LumberList rows;
    int errorLine = 0; // 1-based, 0 when read
    QString error;     // "line 3: the thickness \"7/4\" is not one of 4/4, ..."; empty when read
    // The fault of the line alone, for a caller that names the place in its
    // own words: "the thickness \"7/4\" is not one of 4/4, ..." without the
    // line and the closing stop. Empty when read, or when the fault is the
    // file's own (errorLine 0: not there, not a regular file, too large).
    QString cause;

    bool ok() const { return error.isEmpty(); }
};

LumberCsvReading readLumberCsv(const QByteArray& bytes);
QByteArray lumberCsv(const LumberList& rows);

// From a file the user named: only a regular file up to largestLumberCsv;
// the error then starts with the file's native path ("/home/a/l.csv, line
// 3: ...", "/home/a/l.csv: it is not a regular file.").
LumberCsvReading readLumberCsvFile(const QString& path);
// Written safely (see safesave.h); errorString as saveFileAtomically's.
bool writeLumberCsvFile(const QString& path, const LumberList& rows, QString* errorString);

// The user's own lumber list, kept as lumber.csv in the user's data folder
// (QStandardPaths::AppDataLocation).
class LumberStore
{
public:
    static QString filePath();
    // An empty list when there is no file yet.
    static LumberCsvReading load();
    static bool save(const LumberList& rows, QString* errorString);
};
