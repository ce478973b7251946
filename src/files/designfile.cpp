/*
 * Turns a Design into the bytes of a save file and back, refusing on either side what the other
 * could not take. Reading loads the device under a size limit, drops line ends, cuts the bytes at
 * the bars into six leading records, checks them into a local Design and then takes in the
 * optional keyword records; m_design gets the result when all of it has passed. Writing runs the
 * same record order through Encoder, which builds the whole file in memory before a device or path
 * is touched. Both sides share the dividers, limits and keywords below, so a change to one of
 * these must suit reader and writer alike. Measurements travel as the text that was typed, and
 * failures come back as a sentence in m_errorString.
 */
#include "files/designfile.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QList>

#include <algorithm>
#include <new>
#include <utility>

#include "files/safesave.h"
#include "files/windows1252.h"
#include "model/catalogue.h"
#include "model/conversions.h"
#include "model/failures.h"
#include "model/lengthunit.h"
#include "model/printable.h"

namespace {

// Compared as the whole first record, letter case included, before anything else in the file is
// judged.
constexpr QByteArrayView magic = "Lamellator";
// The format has no escape for the bar or the item mark, so a typed text that holds either cannot
// be saved; Encoder::text() refuses it.
constexpr char recordEnd = '|';
constexpr char itemMark = '`';
// Written after each bar to give a record its own line. Reading does not need it: joinLines()
// takes it out again.
constexpr QByteArrayView lineEnd = "\r\n";
// The records each file must have, in this order: the magic, the settings, the board options, the
// layer count, the species and the widths.
constexpr int recordCount = 6;
constexpr int settingsCount = 5;
constexpr int optionsCount = 2;
// Both this limit and optionMaximum are themselves allowed values: a scale of 1000 passes and 1001
// does not.
constexpr int scaleMaximum = 1000;
constexpr int optionMaximum = 2;

// Far beyond any design one could type, yet it keeps a stray huge file (or
// an endless device) from filling the memory. The writer keeps to it too.
constexpr qint64 maximumFileSize = 64 * 1024 * 1024;
// The size limit is tested after each chunk, so the buffer overshoots it by one chunk at most.
constexpr qint64 readChunk = 64 * 1024;

// A value of the file as it may appear inside a message: short, and with
// control characters that a message box or a terminal could not show
// written as escapes.
QString shown(const QString& value)
{
    // Forty characters stay whole; of a value of 41 the first 40 are shown, followed by an
    // ellipsis.
    constexpr qsizetype longest = 40;
    return value.size() > longest ? printable(QStringView(value).left(longest)) + u'\u2026' : printable(value);
}

// Both texts must be marked for translation where they are passed in, as here they are mere
// variables.
QString counted(qsizetype n, const char* one, const char* many)
{
    // The singular text has its number written out and no %1, so arg() is applied to the plural
    // alone.
    return n == 1 ? QCoreApplication::translate("DesignFile", one)
                  : QCoreApplication::translate("DesignFile", many).arg(n);
}

// The first `wanted` items of a record at most: a record of nothing but item
// marks must not become millions of items that nobody uses.
QList<QByteArrayView> splitItems(QByteArrayView record, qsizetype wanted)
{
    // The items are views into the record, so the bytes behind it must outlive the list.
    QList<QByteArrayView> items;
    // An empty record holds no items. Without this test the loop would find one empty item in it.
    if (record.isEmpty())
        return items;
    // The wanted number can be a layer count from the file, up to 32767, so the space set aside at
    // first is limited; a longer list still grows as needed.
    items.reserve(qMin<qsizetype>(wanted, 1024));
    qsizetype from = 0;
    // For "A`B`" and two wanted items the loop stops after A and B. With three wanted it also
    // returns the empty text after the last mark, which callers use to notice surplus items.
    while (items.size() < wanted) {
        const qsizetype at = record.indexOf(itemMark, from);
        if (at < 0) {
            items.append(record.sliced(from));
            break;
        }
        items.append(record.sliced(from, at - from));
        from = at + 1;
    }
    return items;
}

// How many items a short list really holds: the nothing after its closing
// item mark is none ("A`B`" holds two).
qsizetype listedItems(QByteArrayView record, const QList<QByteArrayView>& items)
{
    // "A`B`" split for four layers gives A, B and an empty text, and counts as two. "A`B" gives A
    // and B, has no closing mark and counts as two as well.
    const bool closed = !items.isEmpty() && items.constLast().isEmpty() && record.endsWith(itemMark);
    return items.size() - (closed ? 1 : 0);
}

// The records' bytes with the line ends (CR LF, LF or a bare CR) and the
// blanks that open a line taken out: on reading, only the bars divide
// records. Done in place, as the result is never longer: a large file is not
// held twice.
QByteArray joinLines(QByteArray bytes)
{
    // Both pointers walk the same buffer, and out never gets ahead of in, so no byte is
    // overwritten before it has been read.
    char* const start = bytes.data();
    char* out = start;
    const char* in = start;
    const char* const end = in + bytes.size();
    // Starts true so that blanks at the very start of the file go as well.
    bool lineStart = true;
    for (; in != end; ++in) {
        const char c = *in;
        if (c == '\n') {
            lineStart = true;
        } else if (c == '\r') {
            // A bare CR ends a line as well (old Mac files); before an LF
            // it is the first half of the line end.
            lineStart = in + 1 == end || in[1] != '\n';
        } else if (!(lineStart && c == ' ')) {
            // From here to the end of the line blanks belong to the value and stay. A value broken
            // over two lines is joined: "Wal", a line end and " nut" become "Walnut".
            lineStart = false;
            *out++ = c;
        }
    }
    // Cuts off the leftover tail, which still holds old bytes that were already moved forward.
    bytes.truncate(out - start);
    return bytes;
}

// Keeps text that is no number apart from a number that does not fit, since the messages for the
// two differ.
enum class IntegerProblem { None, NotNumber, OutOfRange };

// Writes to value on success alone. Callers rely on this: they preset it, often to -1, and let
// their range check catch the preset.
IntegerProblem readInteger(const QString& text, qint32& value)
{
    if (const std::optional<qint32> integer = toInteger(text, IntegerWidth::Bits16)) {
        value = *integer;
        return IntegerProblem::None;
    }
    // The text did not fit as a 16-bit integer. If it still reads as a number, as 40000 does, the
    // range is to blame, otherwise the text itself.
    return toNumber(text) ? IntegerProblem::OutOfRange : IntegerProblem::NotNumber;
}

// The records a design may have after the six of the layers, and the most
// records of other kinds kept, so that a file of bars cannot fill the memory.
constexpr QByteArrayView turnsKeyword = "turns";
// A keyword added here must also join the tests for known keywords in readExtraRecords() and in
// encodeDesign(), or the two would disagree about which records are merely carried along.
constexpr QByteArrayView slideKeyword = "slide";
constexpr QByteArrayView secondKeyword = "second";
constexpr QByteArrayView speciesKeyword = "species";
constexpr QByteArrayView unitsKeyword = "units";
// Limits the species records too, counted separately from the unknown ones.
constexpr qsizetype extraRecordMaximum = 1000;

// joinLines() drops blanks at the start of a line, but a record may also follow a bar on the same
// line, as in "| turns`1|". Its blanks are still there and would spoil the keyword.
QByteArrayView withoutOpeningBlanks(QByteArrayView record)
{
    while (record.startsWith(' '))
        record = record.sliced(1);
    return record;
}

// The match is exact, so "Brick" or "brick " gives no kind, and the caller refuses the record with
// the text it found.
std::optional<SlideKind> slideKind(QByteArrayView text)
{
    if (text == "none")
        return SlideKind::None;
    if (text == "brick")
        return SlideKind::Brick;
    if (text == "step")
        return SlideKind::Step;
    return std::nullopt;
}

// The inverse of slideKind(): each word returned here must be one that it accepts, or a saved
// design could not be opened again.
QByteArrayView slideKindText(SlideKind kind)
{
    switch (kind) {
    case SlideKind::None:
        // Leaves the switch for the shared return below, which also gives a value outside the
        // enumeration a readable word.
        break;
    case SlideKind::Brick:
        return "brick";
    case SlideKind::Step:
        return "step";
    }
    return "none";
}

// Reads the records after the layer widths into the design: the known ones
// checked, any other kept as it stands. Returns the cause of a fault.
std::optional<QString> readExtraRecords(QByteArrayView rest, Design& design)
{
    // These records may each appear once. Species records may repeat, one for each species, and so
    // have no flag. On a fault the design is left half filled, so the caller must throw it away.
    bool seenTurns = false;
    bool seenSlide = false;
    bool seenSecond = false;
    bool seenUnits = false;
    const auto twice = [](QByteArrayView keyword) {
        return QCoreApplication::translate("DesignFile", "The file holds more than one %1 record.")
            .arg(QString::fromLatin1(keyword));
    };
    // Each pass takes one record off the front of rest. The records may come in any order.
    while (!rest.isEmpty()) {
        const qsizetype at = rest.indexOf(recordEnd);
        const bool closed = at >= 0;
        // Each record is written on a line of its own, so the blanks that
        // open it would be lost on the next reading anyway.
        const QByteArrayView record = withoutOpeningBlanks(closed ? rest.first(at) : rest);
        // Without a closing bar this was the last record, and the empty rest ends the loop.
        rest = closed ? rest.sliced(at + 1) : QByteArrayView();
        // Two bars in a row, or blanks after the last bar, leave an empty record, which means
        // nothing.
        if (record.isEmpty())
            continue;
        // The keyword runs to the first item mark. A record without a mark is all keyword and has
        // an empty body.
        const qsizetype mark = record.indexOf(itemMark);
        const QByteArrayView keyword = mark < 0 ? record : record.first(mark);
        const bool known = keyword == turnsKeyword || keyword == slideKeyword || keyword == secondKeyword
                           || keyword == speciesKeyword || keyword == unitsKeyword;
        if (!known) {
            // Tested before appending, so 1000 unknown records are kept and the next one refuses
            // the file.
            if (design.extraRecords.size() >= extraRecordMaximum)
                return QCoreApplication::translate(
                           "DesignFile", "The file holds more than %1 records that this version does not know.")
                    .arg(extraRecordMaximum);
            // Kept whole, with keyword and item marks and in file order, so that encodeDesign()
            // can write it back.
            design.extraRecords.append(decodeWindows1252(record));
            continue;
        }
        const QString name = QString::fromLatin1(keyword);
        // A known record must have its bar: "turns`1`12" may be what is left of "turns`1`123", and
        // reading it would turn the wrong strip.
        if (!closed)
            return QCoreApplication::translate("DesignFile", "The file ends within its %1 record.").arg(name);
        // Everything after the keyword.
        const QByteArrayView body = mark < 0 ? QByteArrayView() : record.sliced(mark + 1);

        if (keyword == unitsKeyword) {
            // std::exchange() sets the flag and returns its former value, so the first units
            // record passes and a second one is refused.
            if (std::exchange(seenUnits, true))
                return twice(keyword);
            // One item more than needed is asked for, so that surplus shows: "mm" gives one item,
            // while "mm`" and "mm`in" give two and are refused.
            const QList<QByteArrayView> items = splitItems(body, 2);
            if (items.size() != 1)
                return QCoreApplication::translate("DesignFile", "The units record does not hold one unit.");
            // Read in the wrong unit, a design would be cut wrong: a unit
            // this version does not know refuses the file.
            if (items[0] == unitKeyword(LengthUnit::Millimetres).toLatin1())
                design.unit = LengthUnit::Millimetres;
            else if (items[0] == unitKeyword(LengthUnit::Inches).toLatin1())
                design.unit = LengthUnit::Inches;
            else
                return QCoreApplication::translate("DesignFile",
                                                   "The file's measurements are in \"%1\", a unit this version does "
                                                   "not know; it reads inches (in) and millimetres (mm).")
                    .arg(shown(decodeWindows1252(items[0])));
        } else if (keyword == speciesKeyword) {
            // The limit also bounds the search for a repeated name below, which compares each new
            // species with all those before it.
            if (design.species.size() >= extraRecordMaximum)
                return QCoreApplication::translate("DesignFile", "The file holds more than %1 species records.")
                    .arg(extraRecordMaximum);
            // The name, the colour and the figures: at most eight items after the name.
            const QList<QByteArrayView> items = splitItems(body, 10);
            // Ten items were asked for, so reaching ten means that there is at least one too many.
            if (items.size() > 9)
                return QCoreApplication::translate(
                           "DesignFile",
                           "The species record \"%1\" holds more than a name, a colour and seven figures.")
                    .arg(shown(decodeWindows1252(items[0])));
            // Once the name has been taken off the front, these are the colour and the figures, in
            // the order in which speciesFromItems() takes them.
            QStringList texts;
            for (const QByteArrayView item : items)
                texts << decodeWindows1252(item);
            const QString speciesName = texts.isEmpty() ? QString() : texts.takeFirst();
            if (speciesName.isEmpty())
                return QCoreApplication::translate("DesignFile", "The file holds a species record without a name.");
            // A record may describe added species only. One that carried the name of a built-in
            // species would leave two descriptions for the same name.
            if (speciesIndex(speciesName) >= 0)
                return QCoreApplication::translate("DesignFile",
                                                   "The file holds a species record for %1, one of the nine species.")
                    .arg(shown(speciesName));
            // Layers refer to a species by its name, so two records of one name would leave it
            // open which of them is meant.
            for (const WoodSpecies& other : design.species) {
                if (other.name == speciesName)
                    return QCoreApplication::translate("DesignFile",
                                                       "The file holds more than one species record for \"%1\".")
                        .arg(shown(speciesName));
            }
            // Checks the colour and the figures. Its cause is a sentence of its own and is set
            // after the one that names the record.
            const Result<WoodSpecies> species = speciesFromItems(speciesName, texts);
            if (!species)
                return QCoreApplication::translate("DesignFile", "The file's species record \"%1\" is faulty. %2")
                    .arg(shown(speciesName), species.failure().cause);
            design.species.append(*species);
        } else if (keyword == turnsKeyword) {
            if (std::exchange(seenTurns, true))
                return twice(keyword);
            // One number at a time: a long list must not be held twice.
            QList<int> strips;
            // A bare "turns" has no mark, so the loop does not run and the list stays empty. With
            // a mark each item up to the last must be a strip number.
            for (qsizetype from = 0; mark >= 0;) {
                const qsizetype next = body.indexOf(itemMark, from);
                const QString text = decodeWindows1252(next < 0 ? body.sliced(from) : body.sliced(from, next - from));
                const std::optional<qint32> strip = toInteger(text, IntegerWidth::Bits32);
                // Strips are numbered from 1. The comparison with toNumber() refuses a text whose
                // value is not exactly that whole number, such as 2.5.
                if (!strip || *strip < 1 || toNumber(text) != double(*strip))
                    return QCoreApplication::translate("DesignFile",
                                                       "The turns record holds \"%1\", which is not a strip number.")
                        .arg(shown(text));
                strips.append(*strip);
                // No further mark: the item just read was the last one.
                if (next < 0)
                    break;
                from = next + 1;
            }
            // Puts the list into the strictly ascending order that encodeDesign() insists on:
            // "3`1`3" becomes 1 and 3.
            std::sort(strips.begin(), strips.end());
            strips.erase(std::unique(strips.begin(), strips.end()), strips.end());
            design.turnedStrips = std::move(strips);
        } else if (keyword == slideKeyword) {
            if (std::exchange(seenSlide, true))
                return twice(keyword);
            // Asks for three items so that a third one is noticed; exactly two are accepted.
            const QList<QByteArrayView> items = splitItems(body, 3);
            if (items.size() != 2)
                return QCoreApplication::translate("DesignFile",
                                                   "The slide record does not hold a kind and an amount.");
            const std::optional<SlideKind> kind = slideKind(items[0]);
            if (!kind)
                return QCoreApplication::translate("DesignFile", "The slide record's kind \"%1\" is not brick or step.")
                    .arg(shown(decodeWindows1252(items[0])));
            // The amount stays the text of the file and is not checked here, so an amount that is
            // no number does not stop the reading.
            design.slide = StripSlide {*kind, decodeWindows1252(items[1])};
        } else {
            // The known test above leaves just the second keyword for this branch. A new keyword
            // needs its own branch before it.
            if (std::exchange(seenSecond, true))
                return twice(keyword);
            // Five are asked for and four must come, so both a short and an overlong record are
            // refused.
            const QList<QByteArrayView> items = splitItems(body, 5);
            if (items.size() != 4)
                return QCoreApplication::translate(
                    "DesignFile", "The second record does not hold a ripping thickness, a turn option, a slide kind "
                                  "and an amount.");
            // Filled apart from the design and moved in once each of its items has passed.
            SecondGlueUp second;
            second.ripThickness = decodeWindows1252(items[0]);
            const QString turnText = decodeWindows1252(items[1]);
            // The preset is outside 0 and 1, so it cannot be taken for a turn option that was
            // read.
            qint32 turn = -1;
            if (readInteger(turnText, turn) != IntegerProblem::None || (turn != 0 && turn != 1))
                return QCoreApplication::translate("DesignFile",
                                                   "The second record's turn option \"%1\" is not 0 or 1.")
                    .arg(shown(turnText));
            second.turn = turn;
            const std::optional<SlideKind> kind = slideKind(items[2]);
            if (!kind)
                return QCoreApplication::translate("DesignFile",
                                                   "The second record's slide kind \"%1\" is not none, brick or step.")
                    .arg(shown(decodeWindows1252(items[2])));
            second.slide = StripSlide {*kind, decodeWindows1252(items[3])};
            design.second = std::move(second);
        }
    }
    // No value means no fault. An empty rest gets here at once, as the extra records are optional.
    return std::nullopt;
}

} // namespace

// The text for a file that does not start as a save file, in contrast to the causes that fail() is
// given for a damaged one.
QString rejectedFileMessage()
{
    return QCoreApplication::translate("DesignFile", "This is not a valid Lamellator save file");
}

QString designName(const QString& fileTitle)
{
    //: The name of a design that has no file yet
    return fileTitle.isEmpty() ? QCoreApplication::translate("DesignFile", "Untitled") : fileTitle;
}

// Clears the design, so that nothing of an earlier successful read remains beside the error.
// Returning the outcome lets callers write "return fail(...)".
DesignFileReader::Outcome DesignFileReader::fail(const QString& reason)
{
    m_design = Design {};
    m_errorString = reason;
    return Outcome::Failed;
}

// Running out of memory becomes an ordinary failure with a message, so the exception does not
// reach the caller.
DesignFileReader::Outcome DesignFileReader::read(QIODevice* device)
{
    try {
        return readDevice(device);
    } catch (const std::bad_alloc&) {
        return fail(QCoreApplication::translate("DesignFile", "There is not enough memory to read the file."));
    }
}

// Reads from the device's current position to its end and does not rewind it. Each early return
// leaves through fail() or sets the rejection itself, so m_design never holds a half-read design.
DesignFileReader::Outcome DesignFileReader::readDevice(QIODevice* device)
{
    if (!device || !device->isReadable())
        return fail(QCoreApplication::translate("DesignFile", "The file is not open for reading."));

    QByteArray bytes;
    // A device with random access knows its size, so an oversized file is refused before a byte of
    // it is read.
    if (!device->isSequential()) {
        const qint64 left = device->size() - device->pos();
        if (left > maximumFileSize)
            return fail(
                QCoreApplication::translate("DesignFile", "The file is too large to be a Lamellator save file."));
        // The extra chunk is room for the last read, the one that finds the end. For 100 bytes,
        // 100 + 65536 are set aside: the second pass grows the buffer to just that size and needs
        // no new memory. A position beyond the end counts as nothing left.
        bytes.reserve(qsizetype(qMax<qint64>(left, 0) + readChunk));
    }
    for (;;) {
        const qsizetype start = bytes.size();
        // Makes room for a full chunk, then shrinks to what really arrived; without the second
        // resize the records would end in stray bytes.
        bytes.resize(start + readChunk);
        const qint64 n = device->read(bytes.data() + start, readChunk);
        if (n < 0)
            return fail(sentence(device->errorString()));
        bytes.resize(start + qsizetype(n));
        if (n == 0)
            break;
        // Needed besides the test above: a sequential device gives no size in advance, and a file
        // may grow while it is read.
        if (bytes.size() > maximumFileSize)
            return fail(
                QCoreApplication::translate("DesignFile", "The file is too large to be a Lamellator save file."));
    }

    if (bytes.isEmpty())
        return fail(QCoreApplication::translate("DesignFile", "The file is empty."));
    // The records and items below are views into these bytes, so they must stay alive and
    // unchanged until the last text has been decoded.
    const QByteArray joined = joinLines(std::move(bytes));
    // Tested again after the joining, as a file of blank lines is not empty until then.
    if (joined.isEmpty())
        return fail(QCoreApplication::translate("DesignFile", "The file holds nothing but blanks and line ends."));

    // Only records closed by their bar count: a file cut short inside its
    // last record must not pass with a shortened list.
    QList<QByteArrayView> records;
    // Always the position just after the last bar taken, and so the start of whatever has not been
    // split yet.
    qsizetype from = 0;
    while (records.size() < recordCount) {
        const qsizetype at = joined.indexOf(recordEnd, from);
        if (at < 0)
            break;
        records.append(QByteArrayView(joined).sliced(from, at - from));
        from = at + 1;
    }
    // With all six records closed, this is where the extra records begin. With fewer it is the
    // start of a record without its bar, or empty.
    const QByteArrayView rest = QByteArrayView(joined).sliced(from);
    const qsizetype extrasFrom = from;
    // The width list may lack its closing bar (a file written by hand); it
    // then counts only when it holds a whole list, each width closed by its
    // item mark, so that a file cut short inside it still fails.
    const bool widthsUnclosed = records.size() == recordCount - 1 && !rest.isEmpty();
    // Makes the sixth record complete for the tests below. widthsUnclosed remembers that it still
    // has to prove itself.
    if (widthsUnclosed)
        records.append(rest);

    // Comes before the count of records, so that a foreign file is rejected as such and not
    // reported as a save file cut short. Without any bar the whole content is compared.
    if ((records.isEmpty() ? rest : records.first()) != magic) {
        m_design = Design {};
        m_errorString = rejectedFileMessage();
        return Outcome::Rejected;
    }
    // The number of closed records is the index of the record at which the file stops, and so
    // picks its pair of sentences.
    if (records.size() < recordCount) {
        // Whole sentences for each record, so that translators can inflect its name.
        static const struct
        {
            // The first sentence is for a file that stops right after a bar, the second for one
            // that stops with part of the next record present.
            const char* before;
            const char* within;
        } endings[recordCount] = {
            {nullptr, nullptr},
            {QT_TRANSLATE_NOOP("DesignFile", "The file ends before its settings."),
             QT_TRANSLATE_NOOP("DesignFile", "The file ends within its settings.")},
            {QT_TRANSLATE_NOOP("DesignFile", "The file ends before its board options."),
             QT_TRANSLATE_NOOP("DesignFile", "The file ends within its board options.")},
            {QT_TRANSLATE_NOOP("DesignFile", "The file ends before its layer count."),
             QT_TRANSLATE_NOOP("DesignFile", "The file ends within its layer count.")},
            {QT_TRANSLATE_NOOP("DesignFile", "The file ends before its layer species."),
             QT_TRANSLATE_NOOP("DesignFile", "The file ends within its layer species.")},
            {QT_TRANSLATE_NOOP("DesignFile", "The file ends before its layer widths."),
             QT_TRANSLATE_NOOP("DesignFile", "The file ends within its layer widths.")},
        };
        // The file is the magic alone, without its bar. rest is not empty then, yet nothing of the
        // settings has begun.
        if (records.isEmpty())
            return fail(QCoreApplication::translate("DesignFile", endings[1].before));
        // "Lamellator|1`24`0.125`5`2|1" has two closed records and "1" left over, so the file ends
        // within its board options.
        const auto& ending = endings[records.size()];
        return fail(QCoreApplication::translate("DesignFile", rest.isEmpty() ? ending.before : ending.within));
    }

    // Filled step by step. The reader's own design is not replaced until everything has been
    // checked.
    Design design;

    // The items are thickness, length, kerf, viewing scale and ripping thickness, in the order in
    // which encodeDesign() writes them. Anything after the fifth is ignored.
    const QList<QByteArrayView> settings = splitItems(records[1], settingsCount);
    if (settings.size() < settingsCount)
        return fail(QCoreApplication::translate("DesignFile", "The file holds only %1 of the %2 settings.")
                        .arg(settings.size())
                        .arg(settingsCount));
    // The scale is the one setting that must be a number for the file to open, so it is checked
    // before the others are taken over.
    const QString scaleText = decodeWindows1252(settings[3]);
    switch (readInteger(scaleText, design.viewScale)) {
    case IntegerProblem::NotNumber:
        return fail(QCoreApplication::translate("DesignFile", "The viewing scale \"%1\" is not a number.")
                        .arg(shown(scaleText)));
    case IntegerProblem::OutOfRange:
        // Sends a number beyond 16 bits, such as 40000, into the range check below, which quotes
        // the text of the file and not this -1.
        design.viewScale = -1;
        break;
    case IntegerProblem::None:
        break;
    }
    if (design.viewScale < 0 || design.viewScale > scaleMaximum)
        return fail(QCoreApplication::translate("DesignFile", "The viewing scale %1 is outside 0 to %2.")
                        .arg(shown(scaleText))
                        .arg(scaleMaximum));
    // The measurements are taken as text without a check.
    design.thickness = decodeWindows1252(settings[0]);
    design.length = decodeWindows1252(settings[1]);
    design.kerf = decodeWindows1252(settings[2]);
    design.ripThickness = decodeWindows1252(settings[4]);

    const QList<QByteArrayView> options = splitItems(records[2], optionsCount);
    if (options.size() < optionsCount)
        return fail(QCoreApplication::translate("DesignFile", "The file holds only %1 of the %2 board options.")
                        .arg(options.size())
                        .arg(optionsCount));
    // Whole sentences for each option, so that translators can inflect its name.
    const struct
    {
        // Each entry points into the design, so the loop below can check and store both options
        // with the same code. The order must be that of the items in the record.
        const char* notNumber;
        const char* outOfRange;
        int* value;
    } checks[optionsCount] = {
        {QT_TRANSLATE_NOOP("DesignFile", "The flip option \"%1\" is not a number."),
         QT_TRANSLATE_NOOP("DesignFile", "The flip option %1 is not 0, 1 or 2."), &design.flipEveryOtherStrip},
        {QT_TRANSLATE_NOOP("DesignFile", "The border option \"%1\" is not a number."),
         QT_TRANSLATE_NOOP("DesignFile", "The border option %1 is not 0, 1 or 2."), &design.blackBorders},
    };
    for (int i = 0; i < optionsCount; ++i) {
        const QString text = decodeWindows1252(options[i]);
        // Stays -1 when the number does not fit into 16 bits, so the range check below refuses
        // that case too.
        qint32 value = -1;
        if (readInteger(text, value) == IntegerProblem::NotNumber)
            return fail(QCoreApplication::translate("DesignFile", checks[i].notNumber).arg(shown(text)));
        if (value < 0 || value > optionMaximum)
            return fail(QCoreApplication::translate("DesignFile", checks[i].outOfRange).arg(shown(text)));
        *checks[i].value = value;
    }
    // The file has no item for this and encodeDesign() writes none, so each design that is read
    // starts with 0.
    design.showLeftoverStrip = 0;

    const QString countText = decodeWindows1252(records[3]);
    qint32 count = 0;
    switch (readInteger(countText, count)) {
    case IntegerProblem::NotNumber:
        return fail(
            QCoreApplication::translate("DesignFile", "The layer count \"%1\" is not a number.").arg(shown(countText)));
    // The count has no limit of its own below this, so the 16-bit range is what bounds the lists
    // and the memory set aside for the layers.
    case IntegerProblem::OutOfRange:
        return fail(QCoreApplication::translate("DesignFile", "The layer count %1 is outside -32768 to 32767.")
                        .arg(shown(countText)));
    case IntegerProblem::None:
        break;
    }
    // A negative count is taken as no layers: with -3 the species and widths are not looked at,
    // and the design opens empty.
    count = qMax(count, 0);

    // Reads as many items as there are layers and ignores the rest, so a longer list does no harm.
    const QList<QByteArrayView> species = splitItems(records[4], count);
    if (species.size() < count) {
        // The message counts with listedItems(): "A`B`" for four layers is reported as 2 species,
        // although the split gave three items.
        return fail(QCoreApplication::translate("DesignFile", "The file lists %1 for %2.")
                        .arg(counted(listedItems(records[4], species), QT_TRANSLATE_NOOP("DesignFile", "1 species"),
                                     QT_TRANSLATE_NOOP("DesignFile", "%1 species")),
                             counted(count, QT_TRANSLATE_NOOP("DesignFile", "1 layer"),
                                     QT_TRANSLATE_NOOP("DesignFile", "%1 layers"))));
    }
    const QList<QByteArrayView> widths = splitItems(records[5], count);
    // Without the closing bar each width needs its mark. For two layers "3`4`" passes, while "3`4"
    // has one mark and fails, since the 4 may be the start of 4.5.
    if (widthsUnclosed && records[5].count(itemMark) < count)
        return fail(QCoreApplication::translate("DesignFile", "The file ends within its layer widths."));
    if (widths.size() < count) {
        return fail(QCoreApplication::translate("DesignFile", "The file lists %1 for %2.")
                        .arg(counted(listedItems(records[5], widths), QT_TRANSLATE_NOOP("DesignFile", "1 width"),
                                     QT_TRANSLATE_NOOP("DesignFile", "%1 widths")),
                             counted(count, QT_TRANSLATE_NOOP("DesignFile", "1 layer"),
                                     QT_TRANSLATE_NOOP("DesignFile", "%1 layers"))));
    }

    // Species and width belong together by their position in the two lists, which both hold
    // exactly count items by now.
    QList<Layer> layers;
    layers.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        layers.append(Layer {decodeWindows1252(species[i]), decodeWindows1252(widths[i])});
    replaceLayers(design, layers);

    // Extra records can follow a closed width list only. Without its bar the widths took up
    // everything to the end of the file.
    if (!widthsUnclosed) {
        if (const std::optional<QString> fault = readExtraRecords(QByteArrayView(joined).sliced(extrasFrom), design))
            return fail(*fault);
    }

    // The single place where a read design is handed over, after the last check that can fail.
    m_design = std::move(design);
    m_errorString.clear();
    return Outcome::Parsed;
}

// An empty text means no objection. A path that does not exist gets one too, as opening it gives
// the better message; a directory or a device is named here.
QString notRegularFileMessage(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.isFile())
        return QString();
    return QCoreApplication::translate("DesignFile", "Cannot read file %1:\n%2")
        .arg(QDir::toNativeSeparators(path), QCoreApplication::translate("DesignFile", "It is not a regular file."));
}

DesignFileReader::Outcome DesignFileReader::readFile(const QString& path)
{
    // Both places are filled in one arg() call, so a "%1" or "%2" within the path is left as it
    // is.
    const QString problem = QCoreApplication::translate("DesignFile", "Cannot read file %1:\n%2");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(problem.arg(QDir::toNativeSeparators(path), sentence(file.errorString())));
    const Outcome outcome = read(&file);
    // Puts the path in front of a failure's cause. A rejection keeps its fixed message without the
    // path.
    if (outcome == Outcome::Failed)
        m_errorString = problem.arg(QDir::toNativeSeparators(path), m_errorString);
    return outcome;
}

namespace {

// Builds the file's bytes. Once text() has returned false, error holds the reason and bytes may
// end in part of the refused value, so the encoder must then be given up.
class Encoder
{
public:
    QByteArray bytes;
    QString error;

    // Appends the text as typed, or refuses it when reading could not give
    // it back: it holds a divider or a line break, or a character outside
    // Windows-1252. A value that opens a line goes without its leading
    // blanks, which reading would drop anyway: the number stays the same.
    // `field` is where the text is from, which a refusal names.
    bool text(const QString& typed, const FieldId& field, bool opensLine)
    {
        // The first value of a line is the thickness, the first species or the first width. Blanks
        // of later values stand behind an item mark, where reading keeps them.
        QStringView value = typed;
        while (opensLine && value.startsWith(u' '))
            value = value.sliced(1);
        // plain() leaves bytes as they were when it gives up, so the slower way below starts from
        // the same place.
        if (plain(value))
            return true;
        const qsizetype start = bytes.size();
        // Appends the encoded text and returns the position of the first character that has no
        // code, or a negative number when all have one.
        const qsizetype unencodable = encodeWindows1252(value, bytes);
        // Everything encoded so far is one byte per character.
        const QByteArrayView encoded = QByteArrayView(bytes).sliced(start);
        // Looks through what was encoded first, so a divider that stands before an unencodable
        // character is the one reported.
        for (qsizetype i = 0; i < encoded.size(); ++i) {
            QString what;
            switch (encoded[i]) {
            case recordEnd:
            case itemMark:
                what = QCoreApplication::translate("DesignFile", "the character \"%1\"")
                           .arg(QChar::fromLatin1(encoded[i]));
                break;
            case '\r':
                what = QCoreApplication::translate("DesignFile", "a line break (CR)");
                break;
            case '\n':
                what = QCoreApplication::translate("DesignFile", "a line break (LF)");
                break;
            default:
                // An ordinary character: goes on with the next one and skips the refusal below.
                continue;
            }
            error = QCoreApplication::translate("DesignFile", "%1 holds %2, which a Lamellator save file cannot keep.")
                        .arg(fieldSubject(field), what);
            return false;
        }
        if (unencodable >= 0) {
            // The position counts UTF-16 units, as does value, so it can be used as an index into
            // it directly.
            char32_t code = value[unencodable].unicode();
            qsizetype length = 1;
            // A character beyond U+FFFF takes two units. They are joined so that the message shows
            // the character and its real code, not one half of it.
            if (QChar::isHighSurrogate(code) && unencodable + 1 < value.size()
                && value[unencodable + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(value[unencodable], value[unencodable + 1]);
                length = 2;
            }
            // At least four hexadecimal digits, filled with zeros: the code 0x101 is shown as
            // U+0101.
            const QString codePoint = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
            // Half a pair on its own is no character that could be shown, so the message gives its
            // code alone.
            const QString what = QChar::isSurrogate(code)
                                     ? codePoint
                                     : QCoreApplication::translate("DesignFile", "the character \"%1\" (%2)")
                                           .arg(value.mid(unencodable, length), codePoint);
            error = QCoreApplication::translate(
                        "DesignFile", "%1 holds %2, which the Windows-1252 encoding of a Lamellator save file "
                                      "cannot hold.")
                        .arg(fieldSubject(field), what);
            return false;
        }
        return true;
    }

    // Appends a text of plain ASCII with neither divider nor line break, the
    // common case, in one pass; anything else is left to text().
    bool plain(QStringView value)
    {
        // Grows the buffer by the full length and writes straight into it. That is exact, as each
        // ASCII character takes one byte.
        const qsizetype start = bytes.size();
        bytes.resize(start + value.size());
        char* out = bytes.data() + start;
        for (const QChar c : value) {
            const char16_t u = c.unicode();
            // Refuses nothing itself: an accented letter ends the fast way as well, though text()
            // may encode it without trouble.
            if (u >= 0x80 || u == recordEnd || u == itemMark || u == '\r' || u == '\n') {
                // Takes back the partly written value; text() would otherwise append it a second
                // time.
                bytes.truncate(start);
                return false;
            }
            *out++ = char(u);
        }
        return true;
    }

    void append(QByteArrayView part) { bytes.append(part); }
    void append(char c) { bytes.append(c); }
    // For whole numbers the program itself holds, whose digits and sign can contain no divider, so
    // no check is needed.
    void number(qint64 value) { bytes.append(QByteArray::number(value)); }
    void endRecord()
    {
        // The bar closes the record for the reader; the line end after it is there to keep the
        // file legible.
        bytes.append(recordEnd);
        bytes.append(lineEnd);
    }
};

} // namespace

// The result is the whole file or nothing, and in the latter case m_errorString tells why.
std::optional<QByteArray> DesignFileWriter::encode(const Design& design)
{
    try {
        return encodeDesign(design);
    } catch (const std::bad_alloc&) {
        m_errorString = QCoreApplication::translate("DesignFile", "There is not enough memory to write the design.");
        return std::nullopt;
    }
}

std::optional<QByteArray> DesignFileWriter::encodeDesign(const Design& design)
{
    // A message from an earlier call must not outlast a successful one.
    m_errorString.clear();
    // Typed to return an empty optional, so that each refusal is a single return statement.
    const auto refuse = [this](const QString& reason) -> std::optional<QByteArray> {
        m_errorString = reason;
        return std::nullopt;
    };

    // The whole numbers are set by the program, but one the reader would
    // refuse must not reach a file either.
    if (design.viewScale < 0 || design.viewScale > scaleMaximum)
        return refuse(QCoreApplication::translate("DesignFile", "The viewing scale %1 is outside 0 to %2.")
                          .arg(design.viewScale)
                          .arg(scaleMaximum));
    // The same range that readDevice() accepts, so whatever is written here can be opened again.
    if (design.flipEveryOtherStrip < 0 || design.flipEveryOtherStrip > optionMaximum)
        return refuse(QCoreApplication::translate("DesignFile", "The flip option %1 is not 0, 1 or 2.")
                          .arg(design.flipEveryOtherStrip));
    if (design.blackBorders < 0 || design.blackBorders > optionMaximum)
        return refuse(QCoreApplication::translate("DesignFile", "The border option %1 is not 0, 1 or 2.")
                          .arg(design.blackBorders));
    const qsizetype count = design.layers.size();
    // Tested before any layer is written, since the layer count must be one that reading can take
    // back.
    if (count > layerMaximum) {
        return refuse(QCoreApplication::translate(
                          "DesignFile", "The design has %1 layers, more than the %2 a Lamellator save file can hold.")
                          .arg(count)
                          .arg(layerMaximum));
    }

    Encoder out;
    // A first guess of 16 bytes a layer, 224 for ten layers. Longer names just make the buffer
    // grow.
    out.bytes.reserve(64 + count * 16);
    out.append(magic);
    out.endRecord();

    // The order from here to the ripping thickness is the format: reading finds each setting by
    // its position alone.
    if (!out.text(design.thickness, FieldId::thickness(), true))
        return refuse(out.error);
    out.append(itemMark);
    if (!out.text(design.length, FieldId::length(), false))
        return refuse(out.error);
    out.append(itemMark);
    if (!out.text(design.kerf, FieldId::kerf(), false))
        return refuse(out.error);
    out.append(itemMark);
    out.number(design.viewScale);
    out.append(itemMark);
    if (!out.text(design.ripThickness, FieldId::ripThickness(), false))
        return refuse(out.error);
    out.endRecord();

    out.number(design.flipEveryOtherStrip);
    out.append(itemMark);
    out.number(design.blackBorders);
    out.endRecord();

    // Must equal the number of items in the two lists that follow, as reading takes exactly this
    // many from each.
    out.number(count);
    out.endRecord();

    // Each item gets its mark, the last one too: "Maple`Walnut`|". Only the first opens the line,
    // so it alone loses its leading blanks. Fields are numbered from 1 for the messages.
    for (qsizetype i = 0; i < count; ++i) {
        if (!out.text(design.layers[i].woodType, FieldId::layerSpecies(int(i + 1)), i == 0))
            return refuse(out.error);
        out.append(itemMark);
    }
    out.endRecord();
    for (qsizetype i = 0; i < count; ++i) {
        if (!out.text(design.layers[i].width, FieldId::layerWidth(int(i + 1)), i == 0))
            return refuse(out.error);
        out.append(itemMark);
    }
    out.endRecord();

    // An inch design writes no units record: its file is as it always was.
    if (design.unit == LengthUnit::Millimetres) {
        out.append(unitsKeyword);
        out.append(itemMark);
        out.append(unitKeyword(design.unit).toLatin1());
        out.endRecord();
    }
    // From here on, records are written just when the design uses them; reading leaves the
    // defaults in place for those that are absent.
    if (!design.turnedStrips.isEmpty()) {
        out.append(turnsKeyword);
        for (qsizetype i = 0; i < design.turnedStrips.size(); ++i) {
            const int strip = design.turnedStrips[i];
            // Reading sorts the strips and drops repeats, so a list such as 3, 1 would come back
            // changed. It is refused instead of being put in order silently.
            if (strip < 1 || (i > 0 && strip <= design.turnedStrips[i - 1]))
                return refuse(QCoreApplication::translate(
                    "DesignFile", "The turned strips are not strip numbers in ascending order."));
            out.append(itemMark);
            out.number(strip);
        }
        out.endRecord();
    }
    // Compares kind and amount together. An amount typed without a kind is therefore kept, as
    // "slide`none`1/2", which reading accepts.
    if (design.slide != StripSlide {}) {
        out.append(slideKeyword);
        out.append(itemMark);
        out.append(slideKindText(design.slide.kind));
        out.append(itemMark);
        if (!out.text(design.slide.amount, FieldId::slideAmount(), false))
            return refuse(out.error);
        out.endRecord();
    }
    if (design.second) {
        const SecondGlueUp& second = *design.second;
        // Refused here because reading takes nothing but 0 or 1 for this option.
        if (second.turn != 0 && second.turn != 1)
            return refuse(
                QCoreApplication::translate("DesignFile", "The second glue-up's turn option %1 is not 0 or 1.")
                    .arg(second.turn));
        out.append(secondKeyword);
        out.append(itemMark);
        if (!out.text(second.ripThickness, FieldId::secondRipThickness(), false))
            return refuse(out.error);
        out.append(itemMark);
        out.number(second.turn);
        out.append(itemMark);
        out.append(slideKindText(second.slide.kind));
        out.append(itemMark);
        if (!out.text(second.slide.amount, FieldId::secondSlideAmount(), false))
            return refuse(out.error);
        out.endRecord();
    }
    // speciesRecordsFor() decides from the design and the writer's offer which species need a
    // record.
    for (const WoodSpecies& species : speciesRecordsFor(design, m_offer)) {
        // A refusal names the first layer of the species.
        qsizetype layer = 0;
        while (layer < count && design.layers[layer].woodType != species.name)
            ++layer;
        const FieldId field = FieldId::layerSpecies(int(layer + 1));
        out.append(speciesKeyword);
        out.append(itemMark);
        if (!out.text(species.name, field, false))
            return refuse(out.error);
        // The items follow the name in the order in which speciesFromItems() gets them back on
        // reading.
        for (const QString& item : speciesItems(species)) {
            out.append(itemMark);
            if (!out.text(item, field, false))
                return refuse(out.error);
        }
        out.endRecord();
    }
    for (const QString& record : design.extraRecords) {
        // Kept as read: it may hold item marks, but nothing that would end
        // it early or that the next reading would drop.
        const qsizetype start = out.bytes.size();
        // Reading would drop the blank, and the record would come back changed.
        const bool opensWithBlank = record.startsWith(u' ');
        // The part before the first mark. If it is a known keyword, the next reading would take
        // the record for one of its own kinds and not carry it along.
        const QString keyword = record.section(u'`', 0, 0);
        const bool known = keyword == QLatin1StringView(turnsKeyword) || keyword == QLatin1StringView(slideKeyword)
                           || keyword == QLatin1StringView(secondKeyword)
                           || keyword == QLatin1StringView(speciesKeyword)
                           || keyword == QLatin1StringView(unitsKeyword);
        // The order matters: encodeWindows1252() appends the record to the bytes as part of this
        // test, and the three searches after it look at just what it added, from start on. A
        // refusal drops the encoder, and the appended bytes with it.
        if (record.isEmpty() || opensWithBlank || known || encodeWindows1252(record, out.bytes) >= 0
            || QByteArrayView(out.bytes).sliced(start).indexOf(recordEnd) >= 0
            || QByteArrayView(out.bytes).sliced(start).indexOf('\r') >= 0
            || QByteArrayView(out.bytes).sliced(start).indexOf('\n') >= 0)
            return refuse(QCoreApplication::translate(
                "DesignFile", "A record of the design that this version does not know cannot be written back."));
        out.endRecord();
    }

    // The same limit as in reading, so that no file is written which could not be opened again.
    if (out.bytes.size() > maximumFileSize)
        return refuse(QCoreApplication::translate("DesignFile", "The design is too large for a Lamellator save file."));
    // The bytes are a member of the encoder, which a plain return would not move out.
    return std::move(out.bytes);
}

// Encodes first, so a design that is refused sends nothing to the device.
bool DesignFileWriter::write(const Design& design, QIODevice* device)
{
    const std::optional<QByteArray> bytes = encode(design);
    if (!bytes)
        return false;
    if (!device || !device->isWritable()) {
        m_errorString = QCoreApplication::translate("DesignFile", "The file is not open for writing.");
        return false;
    }
    QString cause;
    // A device can fail partway, and what was already sent stays there; writeFile() is the way
    // that replaces a file as a whole.
    if (!writeAll(*device, *bytes, &cause)) {
        m_errorString = sentence(cause);
        return false;
    }
    return true;
}

bool DesignFileWriter::writeFile(const Design& design, const QString& path)
{
    // Refused before the file is opened, so that nothing on disk changes.
    const std::optional<QByteArray> bytes = encode(design);
    // The save is not attempted without bytes. Either step leaves its own reason in m_errorString.
    return bytes && saveFileAtomically(path, *bytes, &m_errorString);
}
