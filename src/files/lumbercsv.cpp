/*
 * Reads and writes lumber lists as CSV text with a fixed header, and keeps one such list in the
 * application's data folder. Reading runs from the file checks through decoding and splitting into
 * records to the check of each row, and the first fault ends it with a line number and no rows.
 * Writing puts the fields in the order the reader expects and hands the bytes to an atomic save.
 * LumberStore only adds the path, the making of the folder and the case of a list not saved yet.
 */
#include "files/lumbercsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>

#include "files/safesave.h"
#include "model/conversions.h"

namespace {

// The order is part of the format: readRow() picks fields by position and lumberCsv() writes them
// in the same sequence. The names are not translated, as they are compared with the file's first
// record.
const QStringList header {QStringLiteral("species"), QStringLiteral("thickness"), QStringLiteral("surfacing"),
                          QStringLiteral("width"),   QStringLiteral("length"),    QStringLiteral("count"),
                          QStringLiteral("price"),   QStringLiteral("onhand")};

// Sizes beyond any yard's, small enough that board feet stay finite.
constexpr double largestSize = 10000; // in
constexpr double largestPrice = 1000000;
// Keeps the conversion to int in readRow() within range.
constexpr double largestCount = 1000000;

struct Record
{
    int line = 0; // where it starts
    QStringList fields;
};

// The records of the text, or the line of the first fault: a quote that
// does not close, or a quoted field followed by anything but a comma or
// the end of the record.
struct Records
{
    QList<Record> records;
    int errorLine = 0;
    // Empty on success. After a fault the records split before it are still in the list, so test
    // this first.
    QString error;
};

// Walks the text once, with i as the position and line as the current line for messages. Each turn
// of the inner loop reads one field and then its separator; a comma leads to another field,
// anything else ends the record. A line break at the very end starts no further record, while an
// empty line in between gives a record with one empty field.
Records splitRecords(const QString& text)
{
    Records out;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        Record record;
        record.line = line;
        QString field;
        bool done = false;
        while (!done) {
            // A quote opens a quoted field only as the field's first character; with a blank
            // before it, it falls to the other branch and is refused there.
            if (i < n && text[i] == u'"') {
                // A quoted field: up to the quote not doubled.
                const int opened = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (text[i] == u'"') {
                        // A doubled quote stands for one: "3"" oak" in the file gives 3" oak.
                        if (i + 1 < n && text[i + 1] == u'"') {
                            field += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (text[i] == u'\n')
                        ++line;
                    field += text[i++];
                }
                if (!closed) {
                    // The line where the quote opened is reported, since the search for its end
                    // has by now run to the end of the text.
                    out.errorLine = opened;
                    out.error = QCoreApplication::translate("LumberCsv", "a quoted field is not closed");
                    return out;
                }
                // A carriage return passes only as part of CRLF or as the last character of the
                // text, the same rule as for unquoted fields below.
                if (i < n && text[i] != u',' && text[i] != u'\n'
                    && !(text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') && !(text[i] == u'\r' && i + 1 == n)) {
                    out.errorLine = line;
                    out.error =
                        QCoreApplication::translate("LumberCsv", "a quoted field is followed by more than a comma");
                    return out;
                }
            } else {
                while (i < n && text[i] != u',' && text[i] != u'\n' && text[i] != u'\r') {
                    if (text[i] == u'"') {
                        out.errorLine = line;
                        out.error = QCoreApplication::translate("LumberCsv",
                                                                "a quote stands inside a field that is not quoted");
                        return out;
                    }
                    field += text[i++];
                }
                if (i < n && text[i] == u'\r' && !(i + 1 == n || text[i + 1] == u'\n')) {
                    out.errorLine = line;
                    out.error = QCoreApplication::translate("LumberCsv", "a carriage return stands alone");
                    return out;
                }
            }
            record.fields << field;
            field.clear();
            // The comma promises another field even at the end of the text, so "a," gives two
            // fields, the second empty.
            if (i < n && text[i] == u',') {
                ++i;
                continue;
            }
            if (i < n && text[i] == u'\r')
                ++i;
            if (i < n && text[i] == u'\n') {
                ++i;
                ++line;
            }
            done = true;
        }
        out.records << record;
    }
    return out;
}

// Adds the outer quotes only. For the file, csvField() doubles the inner ones first; messages show
// the text as it is.
QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The row a record holds, or why not.
std::optional<QString> readRow(const QStringList& fields, LumberRow& row)
{
    // From here on the fields are read by fixed index, so their number must be right first. On a
    // fault the row may be left half filled, and the caller drops it.
    if (fields.size() != header.size())
        return QCoreApplication::translate("LumberCsv", "it has %1 fields, not %2")
            .arg(fields.size())
            .arg(header.size());
    row.species = fields[0].trimmed();
    if (row.species.isEmpty())
        return QCoreApplication::translate("LumberCsv", "the species is empty");
    const std::optional<ThicknessClass> thickness = thicknessClassFromText(fields[1]);
    if (!thickness) {
        // A text in millimetres is told the classes in millimetres.
        const bool metric = fields[1].trimmed().endsWith(QLatin1String("mm"));
        QStringList classes;
        for (const ThicknessClass c : metric ? metricThicknessClasses() : thicknessClasses())
            classes << thicknessClassText(c);
        return QCoreApplication::translate("LumberCsv", "the thickness %1 is not one of %2")
            .arg(quoted(fields[1]), classes.join(u", "));
    }
    row.thickness = *thickness;
    const std::optional<Surfacing> surfacing = surfacingFromText(fields[2]);
    if (!surfacing)
        //: "rough" and "surfaced" are the words the file holds: keep them as they are
        return QCoreApplication::translate("LumberCsv", "the surfacing %1 is neither \"rough\" nor \"surfaced\"")
            .arg(quoted(fields[2]));
    row.surfacing = *surfacing;
    // A row of a class in millimetres gives its sizes in millimetres.
    const bool metric = isMetricClass(row.thickness);
    // 10000 inches become 254000 mm, so both kinds of row have the same physical limit.
    const double largest = metric ? largestSize * 25.4 : largestSize;
    const auto size = [&](int column, double& value) -> std::optional<QString> {
        const std::optional<double> number = toNumber(fields[column]);
        // Written as "not above 0" rather than "0 or below" so that a NaN would count as bad too.
        const bool bad = !number || !(*number > 0) || *number > largest;
        if (bad && metric)
            return QCoreApplication::translate("LumberCsv",
                                               "the %1 %2 is not a number of millimetres above 0 and at most %3")
                .arg(header[column], quoted(fields[column]), toText(largest));
        if (bad)
            //: %1 is the column's name in the file ("width" or "length", kept as it is), %2 its value
            return QCoreApplication::translate("LumberCsv",
                                               "the %1 %2 is not a number of inches above 0 and at most %3")
                .arg(header[column], quoted(fields[column]), toText(largestSize));
        value = *number;
        return std::nullopt;
    };
    if (const auto problem = size(3, row.width))
        return problem;
    if (const auto problem = size(4, row.length))
        return problem;
    // An empty count means that none is given, which differs from 0.
    row.count.reset();
    if (!fields[5].trimmed().isEmpty()) {
        const std::optional<double> count = toNumber(fields[5]);
        // 12.5 is refused because its whole part, 12, differs from it.
        if (!count || *count < 0 || *count != std::trunc(*count) || *count > largestCount)
            return QCoreApplication::translate("LumberCsv", "the count %1 is not a whole number of 0 or more")
                .arg(quoted(fields[5]));
        row.count = int(*count);
    }
    row.price.reset();
    if (!fields[6].trimmed().isEmpty()) {
        // Per cubic metre, some 424 board feet, in a metric row.
        const double most = metric ? largestPrice * 1000 : largestPrice;
        const std::optional<double> price = toNumber(fields[6]);
        if (!price || *price < 0 || *price > most)
            return QCoreApplication::translate("LumberCsv", "the price %1 is not a number of 0 or more and at most %2")
                .arg(quoted(fields[6]), toText(most));
        row.price = *price;
    }
    const QString onHand = fields[7].trimmed();
    if (onHand != QLatin1String("1") && onHand != QLatin1String("0"))
        //: "onhand" is the name of the column in the file: keep it as it is
        return QCoreApplication::translate("LumberCsv", "onhand is %1, not 1 or 0").arg(quoted(fields[7]));
    row.onHand = onHand == QLatin1String("1");
    // What is owned is counted.
    if (row.onHand && !row.count)
        return QCoreApplication::translate("LumberCsv", "a row on hand needs its count");
    return std::nullopt;
}

// Quotes a text only where the reader needs it: 3" oak, red is written as "3"" oak, red", while
// plain names stay bare.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString doubled = text;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return quoted(doubled);
}

} // namespace

LumberCsvReading readLumberCsv(const QByteArray& bytes)
{
    LumberCsvReading reading;
    // Clears the rows already read, so a caller gets the whole list or none of it. The cause is
    // kept apart from the line number for callers that word their own message.
    const auto fail = [&](int line, const QString& why) {
        reading.rows.clear();
        reading.errorLine = line;
        reading.cause = why;
        reading.error = QCoreApplication::translate("LumberCsv", "line %1: %2.").arg(line).arg(why);
        return reading;
    };
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3); // the byte-order mark spreadsheets write
    const QString text = QString::fromUtf8(data);
    // Decoding replaces invalid bytes with U+FFFD, which encodes to other bytes than those read.
    // Comparing the round trip therefore finds them before damaged names enter the list.
    if (text.toUtf8() != data)
        return fail(1, QCoreApplication::translate("LumberCsv", "the file is not UTF-8 text"));
    const Records split = splitRecords(text);
    if (!split.error.isEmpty())
        return fail(split.errorLine, split.error);
    if (split.records.isEmpty())
        return fail(1, QCoreApplication::translate("LumberCsv", "the header %1 is missing").arg(header.join(u',')));
    QStringList first;
    for (const QString& field : split.records.first().fields)
        first << field.trimmed();
    // Blanks around the names are forgiven, but their order, number and case must match.
    if (first != header)
        return fail(1, QCoreApplication::translate("LumberCsv", "the header is not %1").arg(header.join(u',')));
    // Record 0 is the header; a file with nothing else is a valid, empty list.
    for (qsizetype r = 1; r < split.records.size(); ++r) {
        const Record& record = split.records[r];
        // Caught here because readRow() would only say that the line has 1 field, not 8.
        if (record.fields.size() == 1 && record.fields.first().trimmed().isEmpty())
            return fail(record.line, QCoreApplication::translate("LumberCsv", "the line is empty"));
        LumberRow row;
        if (const auto problem = readRow(record.fields, row))
            return fail(record.line, *problem);
        reading.rows << row;
    }
    return reading;
}

// A missing count or price is written as an empty field, which readRow() takes back as none. Only
// the species is free text and goes through csvField(). An empty list still gets its header,
// without which readLumberCsv() would refuse it.
QByteArray lumberCsv(const LumberList& rows)
{
    QString text = header.join(u',') + u'\n';
    for (const LumberRow& row : rows) {
        text += QStringList {csvField(row.species),
                             thicknessClassText(row.thickness),
                             surfacingText(row.surfacing),
                             toText(row.width),
                             toText(row.length),
                             row.count ? QString::number(*row.count) : QString(),
                             row.price ? toText(*row.price) : QString(),
                             row.onHand ? QStringLiteral("1") : QStringLiteral("0")}
                    .join(u',');
        text += u'\n';
    }
    return text.toUtf8();
}

LumberCsvReading readLumberCsvFile(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    const auto fail = [&](const QString& why) {
        LumberCsvReading reading;
        //: %1 is the lumber list's path, %2 why it cannot be read
        reading.error = QCoreApplication::translate("LumberCsv", "%1: %2").arg(name, why);
        return reading;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QCoreApplication::translate("LumberCsv", "there is no such file."));
    // Tested before opening, since opening a FIFO can block until something writes to it.
    if (!info.isFile())
        return fail(QCoreApplication::translate("LumberCsv", "it is not a regular file."));
    if (info.size() > largestLumberCsv)
        return fail(QCoreApplication::translate("LumberCsv", "it is larger than %1 MiB, too large for a lumber list.")
                        .arg(largestLumberCsv / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(sentence(file.errorString()));
    // Read one byte past the limit, so that a file grown since the look
    // above is caught too.
    const QByteArray bytes = file.read(largestLumberCsv + 1);
    if (bytes.size() > largestLumberCsv)
        return fail(QCoreApplication::translate("LumberCsv", "it is larger than %1 MiB, too large for a lumber list.")
                        .arg(largestLumberCsv / (1024 * 1024)));
    // The bytes returned by read() do not tell a failure from a short file, so the device is asked
    // before they are parsed.
    if (file.error() != QFileDevice::NoError)
        return fail(sentence(file.errorString()));
    LumberCsvReading reading = readLumberCsv(bytes);
    if (!reading.ok())
        //: %1 is the lumber list's path, %2 the line at fault and why ("line 3: ...")
        reading.error = QCoreApplication::translate("LumberCsv", "%1, %2").arg(name, reading.error);
    return reading;
}

bool writeLumberCsvFile(const QString& path, const LumberList& rows, QString* errorString)
{
    return saveFileAtomically(path, lumberCsv(rows), errorString);
}

QString LumberStore::filePath()
{
    // Qt builds this folder from the application's and organisation's names, so these must be set
    // before the store is used.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/lumber.csv");
}

LumberCsvReading LumberStore::load()
{
    // No file yet means an empty reading, not an error. exists() follows links and is false for a
    // broken one, so the link test sends that case on to be reported instead of passing for an
    // empty list.
    if (!QFileInfo::exists(filePath()) && !QFileInfo(filePath()).isSymLink())
        return {};
    return readLumberCsvFile(filePath());
}

bool LumberStore::save(const LumberList& rows, QString* errorString)
{
    const QString folder = QFileInfo(filePath()).absolutePath();
    // mkpath() also succeeds when the folder is already there; the first save is what creates it.
    if (!QDir().mkpath(folder)) {
        if (errorString)
            *errorString =
                cannotWriteMessage(filePath(), QCoreApplication::translate("LumberCsv", "the folder cannot be made"));
        return false;
    }
    return writeLumberCsvFile(filePath(), rows, errorString);
}
