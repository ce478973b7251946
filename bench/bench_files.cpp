// Writing and reading a design file should cost the same per layer at any
// size: prints bytes and times for designs of growing layer counts. Then a
// 63 MB file whose width list is nothing but item marks: reading it must
// cost memory in proportion to the file, not to its millions of items.

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>

#include "files/designfile.h"
#include "procstatus.h"
#include "model/design.h"

namespace {

// Species alternate and widths run from 1.25 to 7.25, each four characters long, so a layer takes
// about the same text on average at every count and the per-layer figures can be compared.
Design designOf(int layers)
{
    QList<Layer> list;
    list.reserve(layers);
    for (int i = 0; i < layers; ++i) {
        const QString species = i % 2 ? QStringLiteral("Purpleheart") : QStringLiteral("Oak, red");
        list.append(Layer {species, QString::number(1 + i % 7) + QStringLiteral(".25")});
    }
    Design design;
    replaceLayers(design, list);
    return design;
}

// Starts the peak resident memory afresh (Linux 4.0 on).
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // If this cannot be opened, the peak stays at the process's earlier high, and the figure
    // printed below may count memory used before the read.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

int readItemMarks(QTextStream& out)
{
    QByteArray bytes = "Lamellator|\r\n1.5`20`0.125`300`1.25|\r\n0`1|\r\n2|\r\nPurpleheart`Purpleheart`|\r\n1`1`";
    // 63 * 1024 * 1024 is 66060288 marks, following the widths of the two layers.
    bytes += QByteArray(63 * 1024 * 1024, '`');
    bytes += "|\r\n";
    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    DesignFileReader reader;
    resetPeak();
    // Taken once the input is in memory, so the file's own bytes are in the baseline and the peak
    // less this is what the read added.
    const qint64 before = statusBytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const DesignFileReader::Outcome outcome = reader.read(&input);
    const qint64 ns = timer.nsecsElapsed();
    const qint64 peak = statusBytes("VmHWM:") - before;
    // The count must still be 2: a read that made layers of the marks would fail here even if it
    // parsed.
    if (outcome != DesignFileReader::Outcome::Parsed || reader.design().layerCount() != 2) {
        std::fprintf(stderr, "read failed: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    out << "\n63 MB of item marks in the width list (" << bytes.size() << " bytes): read in "
        << QString::number(ns / 1e6, 'f', 1) << " ms, peak memory of the read "
        << QString::number(peak / 1048576.0, 'f', 1) << " MB, " << QString::number(double(peak) / bytes.size(), 'f', 2)
        << " times the file\n";
    return 0;
}

} // namespace

int main()
{
    QTextStream out(stdout);
    out << "layers     bytes   write ms  read ms  write ns/layer  read ns/layer\n";
    constexpr int rounds = 5;
    for (const int layers : {1024, 8192, 32767}) {
        const Design design = designOf(layers);
        QByteArray bytes;
        qint64 writeNs = 0;
        qint64 readNs = 0;
        for (int round = 0; round < rounds; ++round) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            DesignFileWriter writer;
            QElapsedTimer timer;
            timer.start();
            if (!writer.write(design, &buffer)) {
                std::fprintf(stderr, "write failed: %s\n", qPrintable(writer.errorString()));
                return 1;
            }
            writeNs += timer.nsecsElapsed();
            // Kept outside both timings; the read below parses these bytes, and the last round's
            // size goes into the table.
            bytes = buffer.data();

            QBuffer input(&bytes);
            input.open(QIODevice::ReadOnly);
            DesignFileReader reader;
            timer.restart();
            const DesignFileReader::Outcome outcome = reader.read(&input);
            readNs += timer.nsecsElapsed();
            // The whole design is compared after the clock is read, so the check adds nothing to
            // the read time.
            if (outcome != DesignFileReader::Outcome::Parsed || reader.design() != design) {
                std::fprintf(stderr, "read failed: %s\n", qPrintable(reader.errorString()));
                return 1;
            }
        }
        // From here these are means over the rounds, in whole nanoseconds: a mean of 3276700 at
        // 32767 layers prints as 100 per layer.
        writeNs /= rounds;
        readNs /= rounds;
        // A field width holds until the next one is set, so it goes back to 0 before the newline,
        // which would otherwise be padded.
        out << qSetFieldWidth(6) << layers << qSetFieldWidth(10) << bytes.size() << qSetFieldWidth(11)
            << QString::number(writeNs / 1e6, 'f', 2) << qSetFieldWidth(9) << QString::number(readNs / 1e6, 'f', 2)
            << qSetFieldWidth(16) << writeNs / layers << qSetFieldWidth(15) << readNs / layers << qSetFieldWidth(0)
            << '\n';
    }
    return readItemMarks(out);
}
