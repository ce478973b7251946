/*
 * Checks that a design survives the trip to its save file and back, and that a damaged file or
 * failing device yields an error instead of a wrong design. Most tests build a Design in memory or
 * patch the bytes of one small sample file, pass them through DesignFileWriter or
 * DesignFileReader, and compare outcome, message and result. Rows come from the _data slots, some
 * of them carrying a function that alters a design. Helper devices and process limits stand in for
 * broken disks, endless pipes and exhausted memory. The tests share constants but no changing
 * state, so each can run alone.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "files/designfile.h"
#include "model/evaluation.h"

#include "support/filefaults.h"
#include "support/memorylimit.h"

using Mutation = std::function<void(Design&)>;
// Registers the function type with Qt's meta-type system, so that a test table can hold it in a
// column. The macro has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(Mutation)

// Shows both designs when a comparison fails.
char* toString(const Design& design)
{
    // Each arg() call fills the lowest placeholder still open, so the calls must stay in the order
    // of the numbers. The first call fills %1 to %4 in one go.
    QString text = QStringLiteral("{%1 | %2 | %3 | %4 | %5 | %6 %7 %8 | add %9 remove %10 |")
                       .arg(design.thickness, design.length, design.kerf, design.ripThickness)
                       .arg(design.viewScale)
                       .arg(design.flipEveryOtherStrip)
                       .arg(design.blackBorders)
                       .arg(design.showLeftoverStrip)
                       .arg(design.canAddLayer)
                       .arg(design.canRemoveLayer());
    // first() needs a length no greater than the list's, hence the qMin. Eight layers are enough
    // to compare by eye; a list of 250 shows those eight and then its total.
    for (const Layer& layer : design.layers.first(qMin<qsizetype>(design.layers.size(), 8)))
        text += QStringLiteral(" [%1 / %2]").arg(layer.woodType, layer.width);
    if (design.layers.size() > 8)
        text += QStringLiteral(" ... %1 layers").arg(design.layers.size());
    // The later records are shown just when one of these differs from its default, so the output
    // for a plain design stays on one short line.
    if (!design.turnedStrips.isEmpty() || design.slide != StripSlide {} || design.second
        || !design.extraRecords.isEmpty()) {
        // QStringList::join needs strings, so the strip numbers are converted first; turned strips
        // 2 and 5 show as "2,5".
        QStringList turns;
        for (const int k : design.turnedStrips)
            turns.append(QString::number(k));
        text += QStringLiteral(" | turns %1 slide %2 %3")
                    .arg(turns.join(u','), QString::number(int(design.slide.kind)), design.slide.amount);
        // The second glue-up is optional, and its members may be read only after this test has
        // found one.
        if (design.second)
            text += QStringLiteral(" second %1 %2 %3 %4")
                        .arg(design.second->ripThickness, QString::number(design.second->turn),
                             QString::number(int(design.second->slide.kind)), design.second->slide.amount);
        text += QStringLiteral(" extra [%1]").arg(design.extraRecords.join(u'|'));
    }
    // QTest::toString returns a newly allocated char array. Qt Test frees it after printing the
    // failure, so a pointer into a local string must not be returned here.
    return QTest::toString(text + u'}');
}

namespace {

// The smallest complete sample, 81 bytes: the magic, five settings, two board options, the layer
// count, then one list of species and one of widths. A bar closes each record and a grave accent
// parts its items; in the two lists it also follows the last item. Many tests cut or patch these
// exact bytes, so a change here shifts their offsets.
const QByteArray example = QByteArrayLiteral("Lamellator|\r\n"
                                             "1.5`20`0.125`300`1.25|\r\n"
                                             "0`1|\r\n"
                                             "2|\r\n"
                                             "Purpleheart`Purpleheart`|\r\n"
                                             "1`1`|\r\n");

// A design as Open leaves it: the layers put in the way Open puts them.
Design designWith(const QList<Layer>& layers, const Mutation& settings = {})
{
    // A fresh Design has no layers yet. A mutation that indexes layers therefore cannot be passed
    // as settings; it has to be applied to the returned design, as refuses() does.
    Design design;
    // The default argument is an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (settings)
        settings(design);
    // Going through the model's own function, instead of assigning the list, also leaves the add
    // and remove states as they are after opening a file. Comparisons with a design that was read
    // depend on this.
    replaceLayers(design, layers);
    return design;
}

// Relies on the defaults of the model: a new Layer is Purpleheart with width 1, and a new Design
// has the sample's settings. If a default changes, the tests that compare against the sample bytes
// fail.
Design exampleDesign()
{
    return designWith({Layer {}, Layer {}});
}

// The expected layers for the rows of readsCount_data() that are filled with Purpleheart of width
// 1.
QList<Layer> defaultLayers(int n)
{
    return QList<Layer>(n, Layer {});
}

// A QBuffer that fails like a broken disk: reads fail once readLimit bytes
// were delivered, writes once writeLimit bytes were taken.
class FailingBuffer : public QBuffer
{
public:
    // The two limits count bytes over the life of the device, not per call, and are independent of
    // each other. A test that uses one direction passes 0 for the other.
    FailingBuffer(const QByteArray& data, qint64 readLimit, qint64 writeLimit)
        : m_readLimit(readLimit), m_writeLimit(writeLimit)
    {
        // setData() has no effect on a buffer that is already open, so it must come before open().
        setData(data);
        open(QIODevice::ReadWrite);
    }

protected:
    // Delivers what the limit still allows, then fails on the next call. With a limit of 4 the
    // reader first gets "Lame" and then -1, as from a disk with a bad sector further in.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 left = m_readLimit - m_read;
        if (left <= 0) {
            // The text has to be set before returning -1, because the tests look for it inside the
            // reader's own message.
            setErrorString(QStringLiteral("Simulated read failure"));
            return -1;
        }
        const qint64 n = QBuffer::readData(data, qMin(maxSize, left));
        // A negative result means failure, not bytes, and must not lower the running count.
        m_read += qMax<qint64>(n, 0);
        return n;
    }

    // The counterpart for writing. A limit of 40 and a block of 81 bytes give a short write of 40
    // with no error text; the fault is reported by the call after that.
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 left = m_writeLimit - m_written;
        if (left <= 0) {
            setErrorString(QStringLiteral("Simulated write failure"));
            return -1;
        }
        const qint64 n = QBuffer::writeData(data, qMin(size, left));
        // Counts the bytes really taken, so a failed write leaves the remaining allowance as it
        // was.
        m_written += qMax<qint64>(n, 0);
        return n;
    }

private:
    qint64 m_readLimit;
    qint64 m_writeLimit;
    // Both counters start at 0 and are not reset by a seek, so reading the same bytes twice uses
    // up the limit twice.
    qint64 m_read = 0;
    qint64 m_written = 0;
};

// A pipe that never ends, such as a character device picked by mistake.
class EndlessDevice : public QIODevice
{
public:
    // Opened in the constructor, so a test can hand the device over at once.
    EndlessDevice() { open(QIODevice::ReadOnly); }
    // A sequential device has no length to ask for in advance. The reader therefore has to notice
    // while reading that it has taken too much.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Fills the whole request each time and so never signals an end. The data holds no bar
        // either, so no record is ever closed.
        std::fill_n(data, maxSize, 'L');
        return maxSize;
    }
    // QIODevice declares this pure virtual, so it must exist even though the device is opened for
    // reading alone.
    qint64 writeData(const char*, qint64) override { return -1; }
};

// Each call reads from the start of a new buffer. The reader belongs to the caller, who can look
// at its design and error text afterwards or use it for a second read.
DesignFileReader::Outcome readBytes(DesignFileReader& reader, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(&buffer);
}

// An unreadable file gives a marker text instead of an empty array, so that a missing file cannot
// pass for an empty one in a comparison.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    return file.readAll();
}

// Replaces what the path held before. False means that the file could not be opened or that fewer
// bytes were accepted. The file is closed on return, so the caller can open it again at once.
bool putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file with the given count and list records, the rest as in the example.
QByteArray withLayers(const QByteArray& count, const QByteArray& species, const QByteArray& widths)
{
    // Bars and line ends are added here, but the lists go in exactly as given. The caller thus
    // decides whether a list ends with an item mark: "A`B" and "A`B`" are different cases for the
    // reader.
    return "Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n" + count + "|\r\n" + species + "|\r\n" + widths + "|\r\n";
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// before its namesake to fill the rows. A new test needs its declaration here, and its _data
// partner must keep the matching name.
class TestDesignFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesExample();
    void readsExample();
    void readsSameDesign_data();
    void readsSameDesign();
    void rejects_data();
    void rejects();
    void readsCount_data();
    void readsCount();
    void fails_data();
    void fails();
    void failsOnEveryTruncation();
    void failsOnBinary();
    void failsOnFailingDevice_data();
    void failsOnFailingDevice();
    void failsOnEndlessDevice();
    void failsWhenMemoryRunsOut();

    // The tests from here to the blank line deal mainly with writing, and most of them read the
    // result back to prove that nothing was lost.
    void roundTrip_data();
    void roundTrip();
    void boardRecords_data();
    void boardRecords();
    void keepsUnknownRecords_data();
    void keepsUnknownRecords();
    void speciesRecords();
    void keepsWindows1252Bytes_data();
    void keepsWindows1252Bytes();
    void keepsEveryByte();
    void refuses_data();
    void refuses();
    void savesWithoutOpeningBlanks_data();
    void savesWithoutOpeningBlanks();
    void reportsFailingDevice();
    void writeFailsWhenMemoryRunsOut();

    // The remaining tests pass paths instead of open devices. Each makes a temporary folder of its
    // own, so the exact content of that folder can be checked at the end.
    void readFileNamesPath();
    void writeFileReplaces();
    void writeFileFails_data();
    void writeFileFails();
    void writeFileKeepsOldFileOnFullDisk_data();
    void writeFileKeepsOldFileOnFullDisk();
};

// Ties three things together: the encoder's output, the sample in this source and the sample file
// in the test data. If one of them changes alone, this test fails.
void TestDesignFile::writesExample()
{
    DesignFileWriter writer;
    const std::optional<QByteArray> bytes = writer.encode(exampleDesign());
    QVERIFY2(bytes, qPrintable(writer.errorString()));
    // The records with their line ends take 13, 24, 6, 4, 27 and 7 bytes, 81 together. Checking
    // the size first gives a plain number when an item mark or a line end goes missing.
    QCOMPARE(bytes->size(), 81);
    QCOMPARE(*bytes, example);
    QCOMPARE(*bytes, fileBytes(QStringLiteral(LAMELLATOR_TESTDATA "/twolayers.lmt")));

    // The same design through the device interface has to give the same bytes as encode(). The
    // buffer must be opened for writing beforehand.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writer.write(exampleDesign(), &buffer));
    QCOMPARE(buffer.data(), example);

    // Never saved by the window, but encoding must stay sound.
    QCOMPARE(writer.encode(Design {}).value_or("<refused>"),
             QByteArray("Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n0|\r\n|\r\n|\r\n"));
}

// Measurements are compared as text, since the design keeps them as typed, while the viewing scale
// and the options are numbers.
void TestDesignFile::readsExample()
{
    DesignFileReader reader;
    QCOMPARE(reader.readFile(QStringLiteral(LAMELLATOR_TESTDATA "/twolayers.lmt")), DesignFileReader::Outcome::Parsed);
    const Design& design = reader.design();
    QCOMPARE(design.thickness, QStringLiteral("1.5"));
    QCOMPARE(design.length, QStringLiteral("20"));
    QCOMPARE(design.kerf, QStringLiteral("0.125"));
    QCOMPARE(design.viewScale, 300);
    QCOMPARE(design.ripThickness, QStringLiteral("1.25"));
    QCOMPARE(design.flipEveryOtherStrip, 0);
    QCOMPARE(design.blackBorders, 1);
    // The file has no item for this option, so reading leaves the default of 0.
    QCOMPARE(design.showLeftoverStrip, 0);
    QCOMPARE(design.layers, QList<Layer>({Layer {}, Layer {}}));
    // Two layers are well below 200, so adding stays possible, and there is something to remove.
    QVERIFY(design.canAddLayer);
    QVERIFY(design.canRemoveLayer());
    QVERIFY(reader.errorString().isEmpty());
}

// Files that differ from the sample in layout but hold the same design. They pin down what the
// reader overlooks: line ends anywhere, blanks that open a line, surplus items, and a missing bar
// at the very end.
void TestDesignFile::readsSameDesign_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one line") << QByteArray("Lamellator|1.5`20`0.125`300`1.25|0`1|2|Purpleheart`Purpleheart`|1`1`|");
    // One of these blank lines holds three spaces. They open a line, so they are dropped and do
    // not become part of the species after them.
    QTest::newRow("blank lines between records")
        << QByteArray("Lamellator|\r\n\r\n1.5`20`0.125`300`1.25|\r\n\r\n\r\n0`1|\r\n2|\r\n   \r\n"
                      "Purpleheart`Purpleheart`|\r\n1`1`|\r\n\r\n");
    QTest::newRow("lone LF line ends") << QByteArray(
        "Lamellator|\n1.5`20`0.125`300`1.25|\n0`1|\n2|\nPurpleheart`Purpleheart`|\n1`1`|\n");
    // Line ends are removed before the text is split, so "0.1" and "25" on two lines join to
    // 0.125. A line end cannot be relied on to part two values.
    QTest::newRow("records broken across lines")
        << QByteArray("Lamel\r\nlator|1.5`20`0.1\r\n25`300`1.25|0`1|2|Purple\nheart`Purpleheart`|1`1`|");
    QTest::newRow("blanks at the very start") << "   " + example;
    QTest::newRow("blanks opening lines")
        << QByteArray("Lamellator|\r\n  1.5`20`0.125`300`1.25|\r\n 0`1|\r\n 2|\r\n  Purpleheart`Purpleheart`|\r\n"
                      "    1`1`|\r\n");
    // Takes away just the final CR and LF; the bar that closes the widths stays.
    QTest::newRow("no line end after the last record") << example.chopped(2);
    // Cuts before the last bar. The widths then end in "1`1`", and the item mark after the second
    // width shows that it is complete.
    QTest::newRow("no bar after the last record") << example.first(example.lastIndexOf('|'));
    QTest::newRow("no bar, but a line end") << example.first(example.lastIndexOf('|')) + "\r\n";
    // replace() works in place, so it is given a copy and the shared sample stays as it is.
    QTest::newRow("bare CR line ends") << QByteArray(example).replace("\r\n", "\r");
    // A lone CR also starts a new line, so the two blanks after it are dropped like those after an
    // LF.
    QTest::newRow("bare CR line ends opened by blanks") << QByteArray(example).replace("\r\n", "\r  ");
    QTest::newRow("LF CR line ends") << QByteArray(example).replace("\r\n", "\n\r");
    // Each record holds more than is needed: two extra settings, one extra option, and four
    // species and widths for a count of 2. The surplus is ignored and does not add layers.
    QTest::newRow("items beyond those used")
        << QByteArray("Lamellator|\r\n1.5`20`0.125`300`1.25`9`9|\r\n0`1`7|\r\n2|\r\n"
                      "Purpleheart`Purpleheart`Walnut`Oak`|\r\n1`1`5`6`|\r\n");
    // Blanks after a number do not spoil it: "2 " is still a count of 2.
    QTest::newRow("count written with blanks") << QByteArray(example).replace("\r\n2|", "\r\n2 |");
}

void TestDesignFile::readsSameDesign()
{
    // The bytes differ from row to row while the expected design is one and the same.
    QFETCH(QByteArray, bytes);
    DesignFileReader reader;
    QCOMPARE(readBytes(reader, bytes), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design(), exampleDesign());
}

// Rejected means that the file is not one of this program's at all, as opposed to Failed for one
// that starts correctly and is damaged later. The magic must match byte for byte, including its
// case.
void TestDesignFile::rejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each variant gets its own copy, because replace() alters the array it is called on.
    QByteArray lower = example;
    QTest::newRow("lower case") << lower.replace("Lamellator", "lamellator");
    QByteArray upper = example;
    QTest::newRow("upper case") << upper.replace("Lamellator", "LAMELLATOR");
    QByteArray blank = example;
    QTest::newRow("blank before the bar") << blank.replace("Lamellator|", "Lamellator |");
    QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF" + example;
    // A tab is data, not a blank, so unlike leading spaces it is not skipped before the magic.
    QTest::newRow("tab at the start") << "\t" + example;
    // sliced(10) starts at the bar, which makes the first record "Lamellator`" with an item mark
    // inside, and that is not the magic.
    QTest::newRow("item mark in the magic") << "Lamellator`" + example.sliced(10);
    QTest::newRow("another program's text") << QByteArray("[Desktop Entry]\nName=Lamellator|\n");
    // The length of 16 is given because the bytes contain zeros, at the first of which a plain C
    // string would end.
    QTest::newRow("binary without a bar") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // A mere part of the magic is rejected. The full word without anything after it counts as a
    // damaged file instead; see "magic only" in fails_data().
    QTest::newRow("beginning of the magic") << QByteArray("Lamel");
}

void TestDesignFile::rejects()
{
    QFETCH(QByteArray, bytes);
    DesignFileReader reader;
    QCOMPARE(readBytes(reader, bytes), DesignFileReader::Outcome::Rejected);
    // The reader must use the shared message function. The next line fixes its wording, so that a
    // change to the text is noticed too.
    QCOMPARE(reader.errorString(), rejectedFileMessage());
    QCOMPARE(rejectedFileMessage(), QStringLiteral("This is not a valid Lamellator save file"));
    QCOMPARE(reader.design(), Design {});
}

// How the count is read and how it meets the two lists. Fractions are rounded, with halves going
// to the even neighbour, and a count of 0 or less gives a design without layers.
void TestDesignFile::readsCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<Layer>>("layers");
    QTest::addColumn<bool>("addEnabled");

    const QByteArray two = "Walnut`Maple`";
    const QByteArray twoWidths = "2`3`";
    const QList<Layer> walnutMaple = {{"Walnut", "2"}, {"Maple", "3"}};
    // With no layers wanted, the two entries in each list are surplus and are ignored.
    QTest::newRow("0") << withLayers("0", two, twoWidths) << QList<Layer>() << true;
    QTest::newRow("0 with empty lists") << withLayers("0", "", "") << QList<Layer>() << true;
    QTest::newRow("negative") << withLayers("-3", "", "") << QList<Layer>() << true;
    // A half goes to the even number: 2.5 gives 2, and so does 1.5, while 3.5 in the row after
    // next gives 4. Ordinary rounding up would ask for a third layer here.
    QTest::newRow("2.5 is 2") << withLayers("2.5", two, twoWidths) << walnutMaple << true;
    QTest::newRow("1.5 is 2") << withLayers("1.5", two, twoWidths) << walnutMaple << true;
    QTest::newRow("3.5 is 4") << withLayers("3.5", "A`B`C`D`", "1`2`3`4`")
                              << QList<Layer> {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}} << true;
    // The item mark after "Maple" leaves one empty item behind it, which serves as the third
    // layer's species and width. This covers one missing layer and no more; the "closed species
    // list short" row of fails_data() lacks two and fails.
    QTest::newRow("3 with two-layer lists")
        << withLayers("3", two, twoWidths) << (walnutMaple + QList<Layer> {{"", ""}}) << true;
    QTest::newRow("exponent") << withLayers("2e0", two, twoWidths) << walnutMaple << true;

    // Lists of 250 entries serve the three rows below. The rows for 199 and 200 use the surplus
    // rule to take just what they count.
    QByteArray species;
    QByteArray widths;
    for (int i = 0; i < 250; ++i) {
        species += "Purpleheart`";
        widths += "1`";
    }
    QTest::newRow("200") << withLayers("200", species, widths) << defaultLayers(200) << false;
    // Reading is not capped at 200 layers: 250 come in whole, with adding switched off.
    QTest::newRow("250") << withLayers("250", species, widths) << defaultLayers(250) << false;
    QTest::newRow("199") << withLayers("199", species, widths) << defaultLayers(199) << true;
}

void TestDesignFile::readsCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<Layer>, layers);
    QFETCH(bool, addEnabled);
    DesignFileReader reader;
    QCOMPARE(readBytes(reader, bytes), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design().layers, layers);
    // The command states are those Open leaves: Add is off only when the
    // appends passed exactly 200, Remove is on whenever there are layers.
    QCOMPARE(reader.design().canAddLayer, addEnabled);
    // This state follows from the layers themselves, so the rows with a count of 0 or -3 must have
    // it off.
    QCOMPARE(reader.design().canRemoveLayer(), !layers.isEmpty());
    // A glance at one setting, to see that an unusual count leaves the records before it alone.
    QCOMPARE(reader.design().thickness, QStringLiteral("1.5"));
}

// Each row has the magic or nothing at all, and one fault after it. The reason is a part of the
// expected message, since fails() looks for it inside the full text.
void TestDesignFile::fails_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // Works on a copy and replaces each match, so a pattern must include enough of its
    // surroundings to fit one place. "\r\n2|" hits the count, for instance, where "2" alone would
    // also change the 20. A pattern without a match would leave a valid file, and the row would
    // fail as Parsed.
    auto replaced = [](QByteArrayView from, QByteArrayView to) { return QByteArray(example).replace(from, to); };

    QTest::newRow("empty") << QByteArray() << "The file is empty.";
    QTest::newRow("blank lines only") << QByteArray("\r\n   \r\n\n") << "nothing but blanks and line ends";
    // All ten letters are there, so the file is recognised, and what it lacks is reported as a
    // cut.
    QTest::newRow("magic only") << QByteArray("Lamellator") << "The file ends before its settings.";
    QTest::newRow("magic record only") << QByteArray("Lamellator|\r\n") << "The file ends before its settings.";
    QTest::newRow("inside the settings") << QByteArray("Lamellator|\r\n1.5`20`0.1")
                                         << "The file ends within its settings.";
    // The first "2|" in the sample is the count record, so the text stops right after the board
    // options.
    QTest::newRow("before the count") << example.first(example.indexOf("2|"))
                                      << "The file ends before its layer count.";
    // Leaves "1`1" as the widths. Without an item mark or a bar behind it, the last 1 could be the
    // start of a longer number such as 1.25, so the file must not be accepted.
    QTest::newRow("without the last bar, cut inside a width")
        << example.first(example.lastIndexOf('|') - 1) << "The file ends within its layer widths.";
    // Removes the last item mark, the bar, CR and LF, leaving "1`2`3". The number of widths fits
    // the count, yet the 3 may be cut short.
    QTest::newRow("without the last bar, a width short")
        << withLayers("3", "A`B`C`", "1`2`3`").chopped(4) << "The file ends within its layer widths.";
    // The last 1 is the second width, and two bytes before it the widths record begins. The cut
    // therefore falls between two complete records.
    QTest::newRow("before the widths") << example.first(example.lastIndexOf('1') - 2)
                                       << "The file ends before its layer widths.";

    QTest::newRow("four settings") << replaced("`1.25|", "|") << "The file holds only 4 of the 5 settings.";
    // An empty record counts as no items, not as one empty item, hence 0 of 5.
    QTest::newRow("no settings") << replaced("1.5`20`0.125`300`1.25", "") << "The file holds only 0 of the 5 settings.";
    QTest::newRow("one option") << replaced("0`1|", "0|") << "The file holds only 1 of the 2 board options.";

    QTest::newRow("scale 1200") << replaced("`300`", "`1200`") << "The viewing scale 1200 is outside 0 to 1000.";
    // The message quotes the number as the file has it, with its fraction.
    QTest::newRow("scale 1000.6") << replaced("`300`", "`1000.6`") << "The viewing scale 1000.6 is outside 0 to 1000.";
    QTest::newRow("scale -1") << replaced("`300`", "`-1`") << "The viewing scale -1 is outside 0 to 1000.";
    QTest::newRow("scale 40000") << replaced("`300`", "`40000`") << "The viewing scale 40000 is outside 0 to 1000.";
    QTest::newRow("scale abc") << replaced("`300`", "`abc`") << "The viewing scale \"abc\" is not a number.";
    // An empty item is present but is no number. It is reported as such instead of being read as
    // 0, which would be a valid scale.
    QTest::newRow("scale empty") << replaced("`300`", "``") << "The viewing scale \"\" is not a number.";
    QTest::newRow("flip 3") << replaced("0`1|", "3`1|") << "The flip option 3 is not 0, 1 or 2.";
    QTest::newRow("flip on") << replaced("0`1|", "on`1|") << "The flip option \"on\" is not a number.";
    QTest::newRow("border -1") << replaced("0`1|", "0`-1|") << "The border option -1 is not 0, 1 or 2.";
    // A control character is shown as an escape, never as itself.
    QTest::newRow("flip with a terminal escape")
        << replaced("0`1|", "\x1b[31m\t`1|") << "The flip option \"\\x1b[31m\\t\" is not a number.";

    // A number outside the range is told apart from text that is no number, which the next rows
    // cover.
    QTest::newRow("count 40000") << replaced("\r\n2|", "\r\n40000|")
                                 << "The layer count 40000 is outside -32768 to 32767.";
    QTest::newRow("count abc") << replaced("\r\n2|", "\r\nabc|") << "The layer count \"abc\" is not a number.";
    QTest::newRow("count empty") << replaced("\r\n2|", "\r\n|") << "The layer count \"\" is not a number.";
    // Commas are data now: 2,5 is no number rather than a silent 25.
    QTest::newRow("count 2,5") << replaced("\r\n2|", "\r\n2,5|") << "The layer count \"2,5\" is not a number.";

    // The list has no closing item mark here, so there is no empty item to stand in for the third
    // species.
    QTest::newRow("species short") << withLayers("3", "A`B|", "1`2`3`") << "The file lists 2 species for 3 layers.";
    QTest::newRow("widths short") << withLayers("3", "A`B`C`", "1`1") << "The file lists 2 widths for 3 layers.";
    // An empty record gives 0 widths, and the message uses the singular "layer" for a count of 1.
    QTest::newRow("no widths") << withLayers("1", "A`", "") << "The file lists 0 widths for 1 layer.";
    QTest::newRow("one species") << withLayers("2", "A", "1`1`") << "The file lists 1 species for 2 layers.";
    QTest::newRow("one width") << withLayers("2", "A`B`", "1") << "The file lists 1 width for 2 layers.";
    // The highest count allowed passes the range check and then fails on the lists, so a tiny file
    // cannot make the reader create 32767 layers.
    QTest::newRow("huge count") << withLayers("32767", "A`B`", "1`2`") << "The file lists 2 species for 32767 layers.";
    // The closing item mark would supply a fourth, empty species, but five are needed. The message
    // counts the three that are really there.
    QTest::newRow("closed species list short")
        << withLayers("5", "Maple`Maple`Maple`", "1`1`1`1`1`") << "The file lists 3 species for 5 layers.";
    QTest::newRow("closed width list short")
        << withLayers("5", "A`B`C`D`E`", "1`1`1`") << "The file lists 3 widths for 5 layers.";

    // The records after the layers: each fault names its record.
    QTest::newRow("turns 0") << example + "turns`2`0|\r\n"
                             << "The turns record holds \"0\", which is not a strip number.";
    // Strip numbers are whole and start at 1. Unlike the layer count, a fraction is refused here
    // instead of rounded.
    QTest::newRow("turns 2.5") << example + "turns`2.5|\r\n"
                               << "The turns record holds \"2.5\", which is not a strip number.";
    // In this record a closing item mark is a fault: it leaves an empty item, which is not a strip
    // number.
    QTest::newRow("turns empty item") << example + "turns`3`|\r\n"
                                      << "The turns record holds \"\", which is not a strip number.";
    QTest::newRow("turns twice") << example + "turns`1|\r\nturns`2|\r\n"
                                 << "The file holds more than one turns record.";
    // Without the bar the 4 could be the beginning of 40, so a known record that is cut short is
    // refused.
    QTest::newRow("turns cut short") << example + "turns`2`4"
                                     << "The file ends within its turns record.";
    QTest::newRow("slide zigzag") << example + "slide`zigzag`0.5|\r\n"
                                  << "The slide record's kind \"zigzag\" is not brick or step.";
    QTest::newRow("slide without amount") << example + "slide`brick|\r\n"
                                          << "The slide record does not hold a kind and an amount.";
    // The slide record takes exactly two items. Surplus is ignored in the settings but not in the
    // records that follow the layers.
    QTest::newRow("slide with more") << example + "slide`brick`0.5`1|\r\n"
                                     << "The slide record does not hold a kind and an amount.";
    QTest::newRow("second short") << example + "second`0.75`1`brick|\r\n"
                                  << "The second record does not hold a ripping thickness, a turn option, "
                                     "a slide kind and an amount.";
    QTest::newRow("second turn 2") << example + "second`0.75`2`none`0|\r\n"
                                   << "The second record's turn option \"2\" is not 0 or 1.";
    // "none" is a valid kind for the second slide, so the message lists three words here, where
    // the message for a zigzag slide above names two.
    QTest::newRow("second slide wave") << example + "second`0.75`0`wave`0|\r\n"
                                       << "The second record's slide kind \"wave\" is not none, brick or step.";
    QTest::newRow("units of feet") << example + "units`ft|\r\n"
                                   << "The file's measurements are in \"ft\", a unit this version does not know; "
                                      "it reads inches (in) and millimetres (mm).";
    // The unit is compared by case, as the magic is. Guessing at "MM" could turn inches into
    // millimetres without a word.
    QTest::newRow("units in capitals") << example + "units`MM|\r\n"
                                       << "The file's measurements are in \"MM\", a unit this version does not "
                                          "know; it reads inches (in) and millimetres (mm).";
    // The keyword alone has no item behind it, which is a different fault from a unit that is not
    // known.
    QTest::newRow("units empty") << example + "units|\r\n"
                                 << "The units record does not hold one unit.";
    QTest::newRow("units of two") << example + "units`mm`in|\r\n"
                                  << "The units record does not hold one unit.";
    // A repeated record is refused even when both say the same, so there is no question of which
    // one counts.
    QTest::newRow("units twice") << example + "units`mm|\r\nunits`mm|\r\n"
                                 << "The file holds more than one units record.";
    QTest::newRow("units cut short") << example + "units`mm"
                                     << "The file ends within its units record.";
    QTest::newRow("species without a name") << example + "species|\r\n"
                                            << "The file holds a species record without a name.";
    // The nine species belong to the program, and a file may not redefine their colours.
    QTest::newRow("species of the nine") << example + "species`Maple`FFFFFF|\r\n"
                                         << "The file holds a species record for Maple, one of the nine species.";
    QTest::newRow("species twice") << example + "species`Teak`FFFFFF|\r\nspecies`Teak`000000|\r\n"
                                   << "The file holds more than one species record for \"Teak\".";
    // Five digits instead of six. The message names the record first and then gives the detail
    // about the colour.
    QTest::newRow("species colour") << example + "species`Teak`FFFFF|\r\n"
                                    << "The file's species record \"Teak\" is faulty. The colour \"FFFFF\" of the "
                                       "species \"Teak\" is not six hex digits (RRGGBB).";
    QTest::newRow("species without colour") << example + "species`Teak|\r\n"
                                            << "The species \"Teak\" has no colour.";
    // The three places before the 2 are empty, which is allowed for figures left out. The oily
    // option is the fourth place after the colour.
    QTest::newRow("species oily 2") << example + "species`Teak`FFFFFF````2|\r\n"
                                    << "The oily option \"2\" of the species \"Teak\" is not 0 or 1.";
    // Six places after the colour are empty and the 1 fills the seventh, which is still allowed.
    // The x in the eighth place is the one that is too many.
    QTest::newRow("species items beyond the price") << example + "species`Teak`FFFFFF```````1`x|\r\n"
                                                    << "The species record \"Teak\" holds more than a name, a "
                                                       "colour and seven figures.";
    QTest::newRow("species without end") << example + "species`Teak`FFFFFF"
                                         << "The file ends within its species record.";
    // 2002 bars turned pair by pair into "x|" make 1001 unknown records, one above the limit of
    // 1000. They would otherwise be kept in the design one by one.
    QTest::newRow("unknown records without end")
        << example + QByteArray(1001 * 2, '|').replace("||", "x|")
        << "The file holds more than 1000 records that this version does not know.";
}

void TestDesignFile::fails()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    DesignFileReader reader;
    // A design left over from an earlier read must not survive a failure.
    QCOMPARE(readBytes(reader, withLayers("1", "Walnut`", "4`")), DesignFileReader::Outcome::Parsed);
    // The same reader is used on purpose: it now holds one Walnut layer, and the check at the end
    // shows that the failure has cleared it.
    QCOMPARE(readBytes(reader, bytes), DesignFileReader::Outcome::Failed);
    QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
    QCOMPARE(reader.design(), Design {});
}

void TestDesignFile::failsOnEveryTruncation()
{
    // Each record must be closed by its bar, so no cut through the file
    // passes as a shorter design.
    // The last list may go without its bar once its last item mark is in.
    const qsizetype complete = example.lastIndexOf('|');
    // Runs from the empty file to the whole sample, both included, 82 sizes in all.
    for (qsizetype size = 0; size <= example.size(); ++size) {
        DesignFileReader reader;
        const DesignFileReader::Outcome outcome = readBytes(reader, example.first(size));
        // The outcome changes at 10 and at 78, the place of the last bar. Size 0 fails as an empty
        // file, 1 to 9 are rejected as a part of the magic, 10 to 77 fail as cut short, and 78 to
        // 81 are read.
        const auto expected = size >= complete        ? DesignFileReader::Outcome::Parsed
                              : size > 0 && size < 10 ? DesignFileReader::Outcome::Rejected
                                                      : DesignFileReader::Outcome::Failed;
        QVERIFY2(outcome == expected, qPrintable(QStringLiteral("size %1: %2").arg(size).arg(reader.errorString())));
        // An error text goes with each outcome but Parsed, and a successful read must leave none.
        QCOMPARE(reader.errorString().isEmpty(), outcome == DesignFileReader::Outcome::Parsed);
    }
}

void TestDesignFile::failsOnBinary()
{
    // The fixed seed produces the same 200 files on each run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 200; ++round) {
        // Between 1 and 3999 bytes, as the upper bound is left out. The array need not be cleared
        // first, because the loop below sets each byte.
        QByteArray bytes(random.bounded(1, 4000), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        // Half of them pass the magic to reach the deeper checks.
        if (round % 2)
            bytes.prepend("Lamellator|");
        DesignFileReader reader;
        // Rejected and Failed are both fine here; which one comes depends on the random bytes and
        // on the magic put before them.
        QVERIFY(readBytes(reader, bytes) != DesignFileReader::Outcome::Parsed);
        QVERIFY(!reader.errorString().isEmpty());
    }
}

void TestDesignFile::failsOnFailingDevice_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    // The very first read fails. This must give the device's error and not the message for an
    // empty file.
    QTest::newRow("at once") << example << qint64(0);
    QTest::newRow("inside the magic") << example << qint64(4);
    // The 80 bytes delivered would be a complete design if the file ended there. The row shows
    // that a read error is not mistaken for the end of the file.
    QTest::newRow("just before the end") << example << qint64(example.size() - 1);
    // With 12 bytes for each species and 2 for each width, the file has over 450000 bytes. The
    // limit of 300000 thus falls inside the species list, long after the reader has begun.
    QByteArray large =
        withLayers("32767", QByteArray("Purpleheart`").repeated(32767), QByteArray("1`").repeated(32767));
    QTest::newRow("far into a large file") << large << qint64(300000);
}

void TestDesignFile::failsOnFailingDevice()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    // Nothing is written to this device, so its write limit of 0 has no effect.
    FailingBuffer device(bytes, limit, 0);
    DesignFileReader reader;
    QCOMPARE(reader.read(&device), DesignFileReader::Outcome::Failed);
    QVERIFY2(reader.errorString().contains(QStringLiteral("Simulated read failure")), qPrintable(reader.errorString()));

    // A device that was never opened has to end in Failed with a message, and a null pointer in
    // Failed too, instead of a crash.
    QBuffer closed;
    QCOMPARE(reader.read(&closed), DesignFileReader::Outcome::Failed);
    QVERIFY(!reader.errorString().isEmpty());
    QCOMPARE(reader.read(nullptr), DesignFileReader::Outcome::Failed);
}

// The reader has to stop by itself at its size limit. Without one, this test would run until
// memory is used up.
void TestDesignFile::failsOnEndlessDevice()
{
    EndlessDevice device;
    DesignFileReader reader;
    QCOMPARE(reader.read(&device), DesignFileReader::Outcome::Failed);
    QVERIFY2(reader.errorString().contains(QStringLiteral("too large")), qPrintable(reader.errorString()));
}

void TestDesignFile::failsWhenMemoryRunsOut()
{
    // One width of 60 MB: as text it takes 120 MB more than the file.
    QByteArray bytes = withLayers("1", "Walnut`", QByteArray(60 * 1024 * 1024, '1') + '`');
    // The buffer works on the array above without a copy of its own. Both are set up before the
    // limit applies, so they do not count against it.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    DesignFileReader reader;
    // Starts with the outcome that is not expected, so the check below fails if the read never
    // takes place.
    DesignFileReader::Outcome outcome = DesignFileReader::Outcome::Parsed;
    {
        // The limit holds for this block alone, so that the checks after it can allocate again.
        // 100 MB is less than the 120 MB the text needs.
        MemoryLimit limited(100 * 1024 * 1024);
        // Where no limit can be set the read would succeed, so the test is skipped instead of
        // failing.
        if (!limited.active())
            QSKIP("needs an address-space limit, and no AddressSanitizer");
        outcome = reader.read(&buffer);
    }
    QCOMPARE(outcome, DesignFileReader::Outcome::Failed);
    QCOMPARE(reader.errorString(), QStringLiteral("There is not enough memory to read the file."));
    QCOMPARE(reader.design(), Design {});
}

// Texts that are awkward for a text format. Measurements are stored as typed, valid number or not,
// so each row must come back character for character.
void TestDesignFile::roundTrip_data()
{
    QTest::addColumn<Design>("design");

    QTest::newRow("example") << exampleDesign();
    // Commas are ordinary characters in this format and need no quoting.
    QTest::newRow("commas") << designWith({{"Oak, red", "1,5"}, {"Maple", "2,25"}},
                                          [](Design& d) { d.length = "20,5"; });
    // Quotation marks are data as well; the reader neither strips them nor takes them for the
    // bounds of a text.
    QTest::newRow("double quotes") << designWith({{"\"Walnut\"", "1\""}, {"Cherry \"B\"", "\"2\""}}, [](Design& d) {
        d.thickness = "\"1.5\"";
        d.kerf = "1/8\"";
    });
    // The blanks in front stand in values that do not open a line of the file: the second species
    // and width, the length and the ripping thickness. Those that would lose them are covered by
    // savesWithoutOpeningBlanks().
    QTest::newRow("inner and trailing blanks")
        << designWith({{"Purple heart  ", "1 1/2 "}, {"  Maple", "  2"}}, [](Design& d) {
               d.thickness = "1.5   ";
               d.length = "  20";
               d.ripThickness = " 1.25 ";
           });
    // The mark in the first width is a low quotation mark, not a comma, and has a byte of its own
    // in Windows-1252.
    QTest::newRow("Windows-1252 letters")
        << designWith({{QStringLiteral("Érable é"), QStringLiteral("1‚5")}, {QStringLiteral("Ÿew € ‰ œ"), "2"}},
                      [](Design& d) { d.kerf = QStringLiteral("½ ¾ ÿ"); });
    // These five bytes have no character assigned. They are mapped to the control characters of
    // the same number, so that they too can be written back.
    QTest::newRow("undefined Windows-1252 bytes")
        << designWith({{QStringLiteral("\u0081\u008D\u008F\u0090\u009D"), "1"}});
    QTest::newRow("empty texts") << designWith({{"", ""}, {"", ""}, {"", "3"}}, [](Design& d) {
        d.thickness = d.length = d.kerf = d.ripThickness = QString();
    });
    // The first species and the thickness open their lines with a tab, which stays, unlike a
    // space. The width holds a zero character, so no step may treat the text as a C string.
    QTest::newRow("tabs and other controls")
        << designWith({{"\tWalnut", QStringLiteral("1\t\u0000\u0007")}}, [](Design& d) { d.thickness = "\t1.5"; });
    // The ends of the allowed ranges: 2 for both options and 0 for the scale, with 1000 in the
    // next row.
    QTest::newRow("dimmed options, scale limits") << designWith({Layer {}}, [](Design& d) {
        d.flipEveryOtherStrip = 2;
        d.blackBorders = 2;
        d.viewScale = 0;
    });
    QTest::newRow("scale 1000") << designWith({Layer {}}, [](Design& d) {
        d.viewScale = 1000;
        d.blackBorders = 0;
    });
    // Without layers both lists are empty records, and the count of 0 keeps them from being taken
    // as a cut file.
    QTest::newRow("no layers") << designWith({});
    QTest::newRow("201 layers") << designWith(QList<Layer>(201, {"Wenge", "0.75"}));
}

void TestDesignFile::roundTrip()
{
    QFETCH(Design, design);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    DesignFileWriter writer;
    QVERIFY2(writer.write(design, &buffer), qPrintable(writer.errorString()));
    // Writing leaves the position at the end of the buffer. Without going back, the reader would
    // find nothing and report an empty file.
    buffer.seek(0);
    DesignFileReader reader;
    QCOMPARE(reader.read(&buffer), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design(), design);
}

// The records of turns, slides and a second glue-up: written after the six
// in a fixed order, and read back into the same design.
void TestDesignFile::boardRecords_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QByteArray>("records");

    // A design that uses none of these features writes no extra record, so its file is the same as
    // the plain sample.
    QTest::newRow("none") << exampleDesign() << QByteArray();
    // Strip numbers are not held to the layer count's limit of 32767.
    QTest::newRow("turned strips") << designWith({Layer {}, Layer {}}, [](Design& d) {
        d.turnedStrips = {2, 5, 40000};
    }) << QByteArray("turns`2`5`40000|\r\n");
    QTest::newRow("brick slide") << designWith({Layer {}, Layer {}}, [](Design& d) {
        d.slide = {SlideKind::Brick, "0.5"};
    }) << QByteArray("slide`brick`0.5|\r\n");
    // An amount kept while no slide is chosen is kept in the file too.
    QTest::newRow("no slide, an amount") << designWith({Layer {}, Layer {}}, [](Design& d) {
        d.slide = {SlideKind::None, "3/8"};
    }) << QByteArray("slide`none`3/8|\r\n");
    // The items stand in the order ripping thickness, turn option, slide kind and slide amount.
    QTest::newRow("second glue-up") << designWith({Layer {}, Layer {}}, [](Design& d) {
        d.second = SecondGlueUp {"0.75", 1, {SlideKind::None, "0"}};
    }) << QByteArray("second`0.75`1`none`0|\r\n");
    QTest::newRow("millimetres") << designWith({Layer {}, Layer {}}, [](Design& d) {
        d.unit = LengthUnit::Millimetres;
    }) << QByteArray("units`mm|\r\n");
    // The unit comes first, so that a reader meets it before any measurement.
    QTest::newRow("millimetres and the rest") << designWith({Layer {}, Layer {}}, [](Design& d) {
        d.unit = LengthUnit::Millimetres;
        d.turnedStrips = {1};
        d.second = SecondGlueUp {"19", 0, {SlideKind::None, "0"}};
    }) << QByteArray("units`mm|\r\nturns`1|\r\nsecond`19`0`none`0|\r\n");
    // The blanks around "1 1/4" stay because the value follows an item mark and does not open a
    // line. An empty thickness and a word as amount are written as they are, and the kept records
    // come last.
    QTest::newRow("everything, texts as typed") << designWith({Layer {}, Layer {}}, [](Design& d) {
        d.turnedStrips = {1};
        d.slide = {SlideKind::Step, " 1 1/4 "};
        d.second = SecondGlueUp {"", 0, {SlideKind::Brick, "half"}};
        d.extraRecords = {"colour`blue`2", "notes"};
    }) << QByteArray("turns`1|\r\nslide`step` 1 1/4 |\r\nsecond``0`brick`half|\r\ncolour`blue`2|\r\nnotes|\r\n");
}

void TestDesignFile::boardRecords()
{
    QFETCH(Design, design);
    QFETCH(QByteArray, records);
    DesignFileWriter writer;
    // One byte string serves both directions: the design must encode to exactly this, and these
    // bytes must read back as the design.
    const QByteArray bytes = example + records;
    QCOMPARE(writer.encode(design).value_or("<refused>"), bytes);
    DesignFileReader reader;
    QCOMPARE(readBytes(reader, bytes), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design(), design);
}

// A record this version does not know is kept as it stands, without the
// blanks and line ends that reading drops, and written back after the known
// ones, which are written in their own order.
void TestDesignFile::keepsUnknownRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QByteArray>("written");

    // The last record has no bar and is still accepted, then gets its bar on writing. A second
    // "Lamellator" has no special meaning once the six records are past.
    QTest::newRow("after the sixth") << QByteArray("extra|Lamellator|\r\nmore")
                                     << QStringList {"extra", "Lamellator", "more"}
                                     << QByteArray("extra|\r\nLamellator|\r\nmore|\r\n");
    // The known records arrive as second, then turns, and leave in the writer's order, turns
    // first. The empty records at the end, one of them a single blank, are dropped.
    QTest::newRow("with item marks, among known ones")
        << QByteArray("grain`end`1|\r\n  second`1`0`step`0.25|\r\nturns`3|\r\n| |\r\n") << QStringList {"grain`end`1"}
        << QByteArray("turns`3|\r\nsecond`1`0`step`0.25|\r\ngrain`end`1|\r\n");
    // Inches are the default, which a file says by no record at all.
    QTest::newRow("units of inches") << QByteArray("units`in|\r\n") << QStringList() << QByteArray();
    // A keyword has to match in full up to the item mark or bar. Matching just its beginning would
    // take "turnsX" for a turns record and fail on the "a".
    QTest::newRow("a keyword's look-alike") << QByteArray("turnsX`a|slides|\r\n") << QStringList {"turnsX`a", "slides"}
                                            << QByteArray("turnsX`a|\r\nslides|\r\n");
}

void TestDesignFile::keepsUnknownRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(QStringList, kept);
    QFETCH(QByteArray, written);
    DesignFileReader reader;
    QCOMPARE(readBytes(reader, example + records), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design().extraRecords, kept);
    DesignFileWriter writer;
    // Encoding what was read shows the writer's order and the bars it adds, which a look at the
    // kept list alone would not.
    QCOMPARE(writer.encode(reader.design()).value_or("<refused>"), example + written);
}

// A species beyond the nine goes into the file with its colour and
// figures, so that the design draws the same where nothing offers it.
void TestDesignFile::speciesRecords()
{
    // Maple is one of the nine and needs no record. Padauk appears twice but gets one record, and
    // the records follow the order in which the species first appear.
    Design design = designWith({{"Maple", "1"}, {"Padauk", "1"}, {"Bog Oak", "0.5"}, {"Padauk", "1"}});
    design.extraRecords = {"notes`kept"};
    // This species exists nowhere but in the offer, while Padauk's figures come from the library.
    WoodSpecies bog;
    bog.name = QStringLiteral("Bog Oak");
    bog.red = 10;
    bog.green = 20;
    bog.blue = 30;
    bog.density = 500;
    const SpeciesOffer offer {true, {bog}};
    // The red, green and blue of 10, 20 and 30 become 0A141E in hexadecimal. Bog Oak has no first
    // figure, so an empty place keeps the density of 500 in second position, and the places after
    // it are left off.
    const QByteArray bytes = withLayers("4", "Maple`Padauk`Bog Oak`Padauk`", "1`1`0.5`1`")
                             + "species`Padauk`B23A20`1970`745`1`0`1`African padauk: orange-red, darkens to brown; "
                               "its dust stains and irritates.|\r\n"
                               "species`Bog Oak`0A141E``500|\r\n"
                               "notes`kept|\r\n";
    // The offer has to be set before encoding, since it is where the writer finds the colour and
    // figures for names the design itself does not describe.
    DesignFileWriter writer;
    writer.setSpeciesOffer(offer);
    QCOMPARE(writer.encode(design).value_or("<refused>"), bytes);
    // Without the offer, such names have no record to write.
    QCOMPARE(DesignFileWriter().encode(design).value_or("<refused>"),
             withLayers("4", "Maple`Padauk`Bog Oak`Padauk`", "1`1`0.5`1`") + "notes`kept|\r\n");

    DesignFileReader reader;
    QCOMPARE(readBytes(reader, bytes), DesignFileReader::Outcome::Parsed);
    // A copy, because the reader is used again further down and its design is replaced then.
    const Design read = reader.design();
    QCOMPARE(read.species.size(), 2);
    QCOMPARE(read.species[1], bog);
    QCOMPARE(read.extraRecords, QStringList {"notes`kept"});
    // It draws with nothing offered as the design drew with the offer.
    const Result<Evaluation> offered = evaluate(design, offer);
    // No offer is passed, so the colours can come only from the species records that were read or
    // from what the program knows itself.
    const Result<Evaluation> alone = evaluate(read);
    // Both results must be valid before the loop reaches into them.
    QVERIFY(offered && alone);
    for (std::size_t k = 0; k < 4; ++k)
        QCOMPARE(alone->layers[k].colour, offered->layers[k].colour);
    // Saved again, the records come from the design itself.
    QCOMPARE(DesignFileWriter().encode(read).value_or("<refused>"), bytes);

    // A record may hold the colour alone, and is read in any place after the six.
    QCOMPARE(readBytes(reader, withLayers("1", "Teak`", "1`") + "species`Teak`102030|\r\nturns`1|\r\n"),
             DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design().turnedStrips, QList<int> {1});
    // Evaluating the design shows what the short record turns into once the figures it lacks have
    // been filled in.
    const Result<Evaluation> teak = evaluate(reader.design());
    QVERIFY(teak);
    // A colour is one number with red in the lowest byte: 16 + 256 * 32 + 65536 * 48 = 3153936.
    QCOMPARE(teak->layers[0].colour, 0x10 + 256 * 0x20 + 65536 * 0x30);
    // The nine fixed species take the places 0 to 8, so the file's first own species is at 9. Its
    // record gives no density, and the value from the library is used.
    QCOMPARE(teak->species[9].density, libraryWood(QStringLiteral("Teak"))->density);
}

void TestDesignFile::keepsWindows1252Bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("é") << QStringLiteral("é") << QByteArray("\xE9");
    QTest::newRow("€") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("‚") << QStringLiteral("‚") << QByteArray("\x82");
    QTest::newRow("™") << QStringLiteral("™") << QByteArray("\x99");
    QTest::newRow("Ÿ") << QStringLiteral("Ÿ") << QByteArray("\x9F");
    QTest::newRow("ÿ") << QStringLiteral("ÿ") << QByteArray("\xFF");
    // The species opens its line here, so this row also shows that a no-break space is not dropped
    // as an ordinary blank would be.
    QTest::newRow("no-break space") << QStringLiteral("\u00A0") << QByteArray("\xA0");
    // Byte 0x81 has no character in Windows-1252, yet it may stand in a file and has to survive.
    QTest::newRow("undefined 0x81") << QStringLiteral("\u0081") << QByteArray("\x81");
    QTest::newRow("undefined 0x9D") << QStringLiteral("\u009D") << QByteArray("\x9D");
}

void TestDesignFile::keepsWindows1252Bytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    DesignFileWriter writer;
    const std::optional<QByteArray> written = writer.encode(designWith({{text, "1"}}));
    QVERIFY2(written, qPrintable(writer.errorString()));
    // Checks the encoded byte itself. A mistake made alike in writing and in reading would go
    // unnoticed in a mere round trip.
    QCOMPARE(*written, withLayers("1", bytes + '`', "1`"));

    DesignFileReader reader;
    QCOMPARE(readBytes(reader, *written), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design().layers.value(0).woodType, text);
}

void TestDesignFile::keepsEveryByte()
{
    // Every byte a value may hold reads into a character that writes back
    // as the same byte.
    QByteArray all;
    // Leaves out the four bytes that shape the file, so 252 remain. The counter is an int because
    // a one-byte counter could never reach 256.
    for (int b = 0; b < 256; ++b) {
        if (b != '|' && b != '`' && b != '\r' && b != '\n')
            all += char(b);
    }
    const QByteArray bytes = withLayers("1", "Walnut" + all + '`', "1`");
    DesignFileReader reader;
    QCOMPARE(readBytes(reader, bytes), DesignFileReader::Outcome::Parsed);
    // Each byte becomes exactly one character: 6 for "Walnut" and 252 after it make 258.
    QCOMPARE(reader.design().layers.value(0).woodType.size(), 6 + all.size());
    DesignFileWriter writer;
    // The size alone would not show two bytes that read as the same character; writing them back
    // does.
    QCOMPARE(writer.encode(reader.design()).value_or("<refused>"), bytes);
}

// Each mutation breaks a valid design of three layers in one way, except for the row about file
// order. The message has to contain both texts, the first saying where the fault is and the second
// what it is.
void TestDesignFile::refuses_data()
{
    QTest::addColumn<Mutation>("mutation");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("what");

    QTest::newRow("bar in a width") << Mutation([](Design& d) { d.layers[2].width = "1|5"; }) << "The width of layer 3"
                                    << "\"|\"";
    QTest::newRow("item mark in a species")
        << Mutation([](Design& d) { d.layers[1].woodType = "Oak`s"; }) << "The species of layer 2"
        << "\"`\"";
    // The reader drops line ends, so "0.1\r25" would come back as 0.125. Refusing to save is
    // better than changing a value in silence.
    QTest::newRow("CR in the kerf") << Mutation([](Design& d) { d.kerf = "0.1\r25"; }) << "The kerf"
                                    << "CR";
    QTest::newRow("LF in the length") << Mutation([](Design& d) { d.length = "20\n"; }) << "The length"
                                      << "LF";
    QTest::newRow("bar in the ripping thickness")
        << Mutation([](Design& d) { d.ripThickness = "|"; }) << "The ripping thickness"
        << "\"|\"";
    QTest::newRow("CJK letter") << Mutation([](Design& d) { d.layers[0].woodType = QStringLiteral("Oak 木"); })
                                << "The species of layer 1" << QStringLiteral("\"木\" (U+6728)");
    // This character takes two units in a QString. The message must name it as the single code
    // point U+1F600, not as two halves.
    QTest::newRow("emoji") << Mutation([](Design& d) { d.thickness = QStringLiteral("1.5 😀"); }) << "The thickness"
                           << QStringLiteral("\"😀\" (U+1F600)");
    // Byte 0x80 is the euro sign, so U+0080 has no byte left to stand for it. That sets it apart
    // from U+0081, which can be saved.
    QTest::newRow("C1 control outside Windows-1252")
        << Mutation([](Design& d) { d.layers[2].width = QStringLiteral("\u0080"); }) << "The width of layer 3"
        << "U+0080";
    // The species come before the widths in the file.
    QTest::newRow("first in file order") << Mutation([](Design& d) {
        d.layers[0].width = "|";
        d.layers[2].woodType = "|";
    }) << "The species of layer 3"
                                         << "\"|\"";
    QTest::newRow("scale out of range") << Mutation([](Design& d) { d.viewScale = 1001; }) << "viewing scale 1001"
                                        << "0 to 1000";
    // The writer checks the same ranges as the reader, so that it does not produce a file that
    // cannot be opened again.
    QTest::newRow("option out of range") << Mutation([](Design& d) { d.blackBorders = 3; }) << "border option 3"
                                         << "0, 1 or 2";
    // One layer more than the highest count of 32767.
    QTest::newRow("more layers than a count can hold")
        << Mutation([](Design& d) { d.layers.resize(32768); }) << "32768 layers"
        << "32767";
    // The item mark would split the amount in two, and the reader would then refuse the record for
    // having three items.
    QTest::newRow("item mark in the slide amount") << Mutation([](Design& d) {
        d.slide = {SlideKind::Brick, "1`2"};
    }) << "The slide amount"
                                                   << "\"`\"";
    QTest::newRow("bar in the second ripping thickness") << Mutation([](Design& d) {
        d.second = SecondGlueUp {"0|5", 0, {}};
    }) << "The second ripping thickness"
                                                         << "\"|\"";
    QTest::newRow("LF in the second slide amount") << Mutation([](Design& d) {
        d.second = SecondGlueUp {"1", 0, {SlideKind::Step, "1\n"}};
    }) << "The second slide amount"
                                                   << "LF";
    // The strips must be in ascending order; the writer reports the wrong order and does not sort
    // them itself.
    QTest::newRow("turned strips out of order") << Mutation([](Design& d) {
        d.turnedStrips = {4, 2};
    }) << "turned strips"
                                                << "ascending order";
    // Written out, this text would be read back as a real turns record and change the board, so it
    // may not pass as an unknown one.
    QTest::newRow("a known record kept as unknown")
        << Mutation([](Design& d) { d.extraRecords = {"turns`3"}; }) << "does not know"
        << "cannot be written back";
    // The bar would turn the one kept record into two.
    QTest::newRow("bar in a kept record") << Mutation([](Design& d) { d.extraRecords = {"a|b"}; }) << "does not know"
                                          << "cannot be written back";
}

void TestDesignFile::refuses()
{
    QFETCH(Mutation, mutation);
    QFETCH(QString, box);
    QFETCH(QString, what);

    Design design = designWith({{"Walnut", "1"}, {"Maple", "2"}, {"Cherry", "3"}});
    // Applied after the layers are in place, because many of the mutations change one of them.
    mutation(design);

    DesignFileWriter writer;
    QVERIFY(!writer.encode(design));
    // Kept so that the other two ways of writing can be held to the same message.
    const QString message = writer.errorString();
    QVERIFY2(message.contains(box), qPrintable(message));
    QVERIFY2(message.contains(what), qPrintable(message));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!writer.write(design, &buffer));
    QCOMPARE(writer.errorString(), message);
    // The design is checked as a whole before the first byte goes out, so a refused one leaves the
    // device empty.
    QCOMPARE(buffer.data(), QByteArray());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("old.lmt"));
    QVERIFY(putFile(existing, example));
    // Refused before the target is touched: the old file keeps its 81 bytes.
    QVERIFY(!writer.writeFile(design, existing));
    QCOMPARE(writer.errorString(), message);
    QCOMPARE(fileBytes(existing), example);
    const QString fresh = folder.filePath(QStringLiteral("new.lmt"));
    QVERIFY(!writer.writeFile(design, fresh));
    QVERIFY(!QFile::exists(fresh));
    // The old file is the only entry, so neither a new file nor a temporary one was left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {"old.lmt"});
}

// Blanks that open a line are lost on reading, so the writer leaves them out. The values affected
// are the first of each line; the second column holds the design expected after saving and
// reading.
void TestDesignFile::savesWithoutOpeningBlanks_data()
{
    QTest::addColumn<Mutation>("typed");
    QTest::addColumn<Mutation>("saved");

    QTest::newRow("thickness") << Mutation([](Design& d) { d.thickness = "  1.5"; })
                               << Mutation([](Design& d) { d.thickness = "1.5"; });
    // Just the blank in front goes. The one behind "Walnut" stays, as it does not open the line.
    QTest::newRow("first species") << Mutation([](Design& d) { d.layers[0].woodType = " Walnut "; })
                                   << Mutation([](Design& d) { d.layers[0].woodType = "Walnut "; });
    // A value of nothing but blanks becomes empty, which the file can hold.
    QTest::newRow("first width, blanks only") << Mutation([](Design& d) { d.layers[0].width = "   "; })
                                              << Mutation([](Design& d) { d.layers[0].width = ""; });
    // A tab is kept by reading, and so by writing; values inside a line keep
    // their blanks.
    QTest::newRow("tab, then blanks") << Mutation([](Design& d) { d.layers[0].width = "\t 2"; })
                                      << Mutation([](Design& d) { d.layers[0].width = "\t 2"; });
    // The second width and the length stand after an item mark, so both mutations are the same and
    // nothing is lost.
    QTest::newRow("second width and the length") << Mutation([](Design& d) {
        d.layers[1].width = "  2";
        d.length = " 20";
    }) << Mutation([](Design& d) {
        d.layers[1].width = "  2";
        d.length = " 20";
    });
}

void TestDesignFile::savesWithoutOpeningBlanks()
{
    QFETCH(Mutation, typed);
    QFETCH(Mutation, saved);
    Design design = designWith({{"Walnut", "1"}, {"Maple", "2"}});
    // Copied before either mutation runs, so the two designs differ only in what the row changes.
    Design expected = design;
    typed(design);
    saved(expected);

    DesignFileWriter writer;
    const std::optional<QByteArray> bytes = writer.encode(design);
    QVERIFY2(bytes, qPrintable(writer.errorString()));
    DesignFileReader reader;
    QCOMPARE(readBytes(reader, *bytes), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design(), expected);
}

void TestDesignFile::reportsFailingDevice()
{
    DesignFileWriter writer;
    // 0 fails at once, while 40 accepts about half of the 81 bytes first. The device sets its
    // error text in a call made after those 40 bytes, so the writer has to go on after a short
    // write to find the reason.
    for (const qint64 limit : {qint64(0), qint64(40)}) {
        FailingBuffer device({}, 0, limit);
        QVERIFY(!writer.write(exampleDesign(), &device));
        QVERIFY2(writer.errorString().contains(QStringLiteral("Simulated write failure")),
                 qPrintable(writer.errorString()));
    }
    // An open device that does not allow writing must give an error with a text, and a null
    // pointer must be refused as well.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    QVERIFY(!writer.write(exampleDesign(), &readOnly));
    QVERIFY(!writer.errorString().isEmpty());
    QVERIFY(!writer.write(exampleDesign(), nullptr));
}

void TestDesignFile::writeFailsWhenMemoryRunsOut()
{
    // A thickness of 60 MB: its bytes need more than the limit leaves.
    Design design = exampleDesign();
    // The text takes 120 MB in memory and is made before the limit applies. The 60 MB of bytes
    // that encoding needs are then too much for the 20 MB allowed.
    design.thickness = QString(60 * 1024 * 1024, u'1');
    DesignFileWriter writer;
    std::optional<QByteArray> bytes;
    {
        // Ends with the block, so that the checks below have memory to work with again.
        MemoryLimit limited(20 * 1024 * 1024);
        if (!limited.active())
            QSKIP("needs an address-space limit, and no AddressSanitizer");
        bytes = writer.encode(design);
    }
    QVERIFY(!bytes);
    QCOMPARE(writer.errorString(), QStringLiteral("There is not enough memory to write the design."));
    // The next design gets its own error, or none.
    QVERIFY(writer.encode(exampleDesign()));
    // A successful call clears the error text of the one before, so a caller never shows an old
    // message.
    QVERIFY(writer.errorString().isEmpty());
}

void TestDesignFile::readFileNamesPath()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    DesignFileReader reader;

    // The message must hold the path as the platform writes it, together with the system's reason.
    const QString missing = folder.filePath(QStringLiteral("missing.lmt"));
    QCOMPARE(reader.readFile(missing), DesignFileReader::Outcome::Failed);
    QVERIFY2(reader.errorString().contains(QDir::toNativeSeparators(missing)), qPrintable(reader.errorString()));
    QVERIFY2(reader.errorString().contains(QStringLiteral("No such file")), qPrintable(reader.errorString()));

    // A folder can be named where a file is expected, and the message has to say so.
    QCOMPARE(reader.readFile(folder.path()), DesignFileReader::Outcome::Failed);
    QCOMPARE(reader.errorString(), QStringLiteral("Cannot read file %1:\nFile to open is a directory.")
                                       .arg(QDir::toNativeSeparators(folder.path())));

    // 60 bytes reach just into the species list, ending in "Purpleheart`P". The message joins the
    // path with the parser's own reason.
    const QString cut = folder.filePath(QStringLiteral("cut.lmt"));
    QVERIFY(putFile(cut, example.first(60)));
    QCOMPARE(reader.readFile(cut), DesignFileReader::Outcome::Failed);
    QVERIFY2(reader.errorString().contains(QDir::toNativeSeparators(cut)), qPrintable(reader.errorString()));
    QVERIFY2(reader.errorString().contains(QStringLiteral("ends within its layer species")),
             qPrintable(reader.errorString()));

    // A rejected file gets the fixed message without a path, unlike the failures above.
    const QString other = folder.filePath(QStringLiteral("other.lmt"));
    QVERIFY(putFile(other, "lamellator|"));
    QCOMPARE(reader.readFile(other), DesignFileReader::Outcome::Rejected);
    QCOMPARE(reader.errorString(), rejectedFileMessage());

    // A stray huge file is refused by its size, before anything is read
    // (a sparse file: it takes no room on the disk).
    const QString huge = folder.filePath(QStringLiteral("huge.lmt"));
    QFile hugeFile(huge);
    QVERIFY(hugeFile.open(QIODevice::WriteOnly));
    // The file starts as a valid design, so the message about its size cannot come from a fault in
    // its beginning.
    QVERIFY(hugeFile.write(example) == example.size());
    // Extends the file to 65 MB without writing the data in between.
    QVERIFY(hugeFile.resize(65LL * 1024 * 1024));
    // Closed before reading, so that the content and size are on the disk when the reader looks.
    hugeFile.close();
    QCOMPARE(reader.readFile(huge), DesignFileReader::Outcome::Failed);
    QCOMPARE(reader.errorString(),
             QStringLiteral("Cannot read file %1:\nThe file is too large to be a Lamellator save file.")
                 .arg(QDir::toNativeSeparators(huge)));
}

void TestDesignFile::writeFileReplaces()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The name is used as given: no extension is added.
    const QString path = folder.filePath(QStringLiteral("board"));
    // The old content is far longer than the new. If the file were overwritten without being cut,
    // a tail of x would remain and the comparison would fail.
    QVERIFY(putFile(path, QByteArray(5000, 'x')));

    const Design design = designWith({{"Oak, red", "1,5"}, {QStringLiteral("Érable"), "2"}});
    DesignFileWriter writer;
    QVERIFY2(writer.writeFile(design, path), qPrintable(writer.errorString()));
    QCOMPARE(fileBytes(path), writer.encode(design).value_or("<refused>"));
    DesignFileReader reader;
    QCOMPARE(reader.readFile(path), DesignFileReader::Outcome::Parsed);
    QCOMPARE(reader.design(), design);
    // One entry under the given name: no temporary file stays beside it and no ending was added to
    // it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {"board"});
}

// Three targets that cannot be written for different reasons. In the second, a plain file stands
// where the path needs a folder.
void TestDesignFile::writeFileFails_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("missing folder") << QStringLiteral("missing/design.lmt");
    QTest::newRow("parent is a file") << QStringLiteral("plain.txt/design.lmt");
    QTest::newRow("target is a folder") << QStringLiteral("folder");
}

void TestDesignFile::writeFileFails()
{
    QFETCH(QString, relative);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file and the folder exist in each row, so the check of the folder's content is the same
    // for all three.
    QVERIFY(putFile(folder.filePath(QStringLiteral("plain.txt")), "plain"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));

    const QString path = folder.filePath(relative);
    DesignFileWriter writer;
    QVERIFY(!writer.writeFile(exampleDesign(), path));
    const QString message = writer.errorString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    // "Cannot write file " and the colon with its blank take 20 characters. Anything beyond these
    // and the path is the reason, which must not be missing.
    QVERIFY2(message.size() > QDir::toNativeSeparators(path).size() + 20, qPrintable(message));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("plain.txt"))), QByteArray("plain"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList({"folder", "plain.txt"}));
    // When the target is a folder, nothing may have been put inside it either.
    QVERIFY(QDir(folder.filePath(QStringLiteral("folder"))).isEmpty());
}

void TestDesignFile::writeFileKeepsOldFileOnFullDisk_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("limit");
    // A small design sits in a write buffer until the very end; a large one
    // fails while it is written.
    QTest::newRow("two layers") << 2 << 40;
    // The file would have about 34000 bytes, far above 4096, while the two layers of the row
    // before come to 87 bytes against 40. Both are sure to meet their limit.
    QTest::newRow("2000 layers") << 2000 << 4096;
}

void TestDesignFile::writeFileKeepsOldFileOnFullDisk()
{
    QFETCH(int, layers);
    QFETCH(int, limit);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("design.lmt"));
    // Has to happen before the limit is set, since these 81 bytes are more than the smaller limit
    // of 40.
    QVERIFY(putFile(path, example));

    DesignFileWriter writer;
    // Starts as true, so that a write which never takes place cannot pass for the expected
    // failure.
    bool written = true;
    {
        // The disk is "full" for this process alone, even for root.
        FileSizeLimit limited(limit);
        if (!limited.active())
            QSKIP("needs a per-process file size limit");
        written = writer.writeFile(designWith(QList<Layer>(layers, {"Purpleheart", "1.25"})), path);
    }
    // Checked outside the block, once the limit is gone, so that the test's own output is not cut
    // short by it.
    QVERIFY(!written);
    QCOMPARE(writer.errorString(),
             QStringLiteral("Cannot write file %1: File too large.").arg(QDir::toNativeSeparators(path)));
    // The new content must not reach the target until it is completely written, so the earlier
    // design is still whole after the failure.
    QCOMPARE(fileBytes(path), example);
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {"design.lmt"});
}

// Runs with an event loop but without a graphical platform, so the tests need no display.
QTEST_GUILESS_MAIN(TestDesignFile)
#include "test_designfile.moc"
