// Writing and reading a design file should cost the same per layer at any
// size: prints bytes and times for designs of growing layer counts.

#include <QBuffer>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

#include "files/designfile.h"
#include "model/design.h"

namespace {

Design designOf(int layers)
{
    QList<Layer> list;
    list.reserve(layers);
    for (int i = 0; i < layers; ++i) {
        const QString species = i % 2 ? QStringLiteral("Purpleheart") : QStringLiteral("Oak, red");
        list.append(Layer{species, QString::number(1 + i % 7) + QStringLiteral(".25")});
    }
    Design design;
    replacelayers(design, list);
    return design;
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
            bytes = buffer.data();

            QBuffer input(&bytes);
            input.open(QIODevice::ReadOnly);
            DesignFileReader reader;
            timer.restart();
            const DesignFileReader::Outcome outcome = reader.read(&input);
            readNs += timer.nsecsElapsed();
            if (outcome != DesignFileReader::Outcome::Parsed || reader.design() != design) {
                std::fprintf(stderr, "read failed: %s\n", qPrintable(reader.errorString()));
                return 1;
            }
        }
        writeNs /= rounds;
        readNs /= rounds;
        out << qSetFieldWidth(6) << layers << qSetFieldWidth(10) << bytes.size() << qSetFieldWidth(11)
            << QString::number(writeNs / 1e6, 'f', 2) << qSetFieldWidth(9) << QString::number(readNs / 1e6, 'f', 2)
            << qSetFieldWidth(16) << writeNs / layers << qSetFieldWidth(15) << readNs / layers << qSetFieldWidth(0)
            << '\n';
    }
    return 0;
}
