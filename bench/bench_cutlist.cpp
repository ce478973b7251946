// `lamellator --cut-list` of a file of 32767 layers, the largest a file can
// hold, in each of its three forms: the whole command as a user runs it,
// and the cut list itself inside one process. Prints the best of several runs.
// Then the command on the largest drawable board, with its peak memory: the
// cut list checks the board's size without drawing it.

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>


#include <algorithm>
#include <cstdio>

#include "childrun.h"
#include "files/designfile.h"
#include "model/cutlist.h"
#include "model/catalogue.h"

namespace {

constexpr int layerCount = 32767;
constexpr int rounds = 5;

Design benchDesign()
{
    // Every species in varied widths. At scale 1 the board stays within the
    // limits of a drawable board, without which there is no cut list: at
    // the usual 300 these 32767 in of layers would be far too large.
    QList<Layer> layers;
    layers.reserve(layerCount);
    const auto& catalogue = speciesCatalogue();
    for (int i = 0; i < layerCount; ++i)
        layers.append(Layer {catalogue[i % speciesCount].name, QString::number(0.25 + (i % 13) * 0.125)});
    Design design;
    design.viewScale = 1;
    replaceLayers(design, layers);
    return design;
}

// 200 layers of 1 in at scale 1000 and 137.5 in long: 255.6 of the 256
// megapixels both pictures may have, were they drawn.
Design largestDrawable()
{
    QList<Layer> layers;
    for (int i = 0; i < 200; ++i)
        layers.append(Layer {speciesCatalogue()[i % speciesCount].name, QStringLiteral("1")});
    Design design;
    design.viewScale = 1000;
    design.length = QStringLiteral("137.5");
    replaceLayers(design, layers);
    return design;
}

// The program on the file, with a home of its own.
Child runCutList(const QString& path, const QString& home)
{
    return runChild({"--cut-list", path.toLocal8Bit()},
                    {"HOME=" + home.toLocal8Bit(), "XDG_CONFIG_HOME=" + home.toLocal8Bit() + "/config"});
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.lmt"));
    const Design design = benchDesign();
    DesignFileWriter writer;
    if (!dir.isValid() || !writer.writeFile(design, path)) {
        std::fprintf(stderr, "cannot write the design file: %s\n", qPrintable(writer.errorString()));
        return 1;
    }

    QTextStream out(stdout);
    out << "--cut-list of " << layerCount << " layers, best of " << rounds << " runs\n";

    qint64 best = -1;
    qsizetype sink = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const Result<CutList> list = cutList(design, ShopSettings());
        if (!list) {
            std::fprintf(stderr, "the cut list failed\n");
            return 1;
        }
        const QString text = cutListText(*list);
        const qint64 ns = timer.nsecsElapsed();
        sink += text.size();
        best = best < 0 ? ns : std::min(best, ns);
    }
    out << "  cut list and its text, in process:  " << best / 1e6 << " ms\n";

    for (const char* format : {"text", "csv", "json"}) {
        qint64 fastest = -1;
        for (int round = 0; round < rounds; ++round) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), dir.path()); // not the user's own settings
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
            process.setProcessEnvironment(env);
            QElapsedTimer timer;
            timer.start();
            process.start(QStringLiteral(LAMELLATOR_BINARY), {QStringLiteral("--cut-list"), path,
                                                              QStringLiteral("--format"), QString::fromLatin1(format)});
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                std::fprintf(stderr, "lamellator --cut-list failed: %s\n", process.readAllStandardError().constData());
                return 1;
            }
            const qint64 ns = timer.nsecsElapsed();
            sink += process.readAllStandardOutput().size();
            fastest = fastest < 0 ? ns : std::min(fastest, ns);
        }
        out << "  lamellator --cut-list --format " << QString::fromLatin1(format).leftJustified(4) << ":     "
            << fastest / 1e6 << " ms\n";
    }

    const QString largest = dir.filePath(QStringLiteral("largest.lmt"));
    if (!writer.writeFile(largestDrawable(), largest)) {
        std::fprintf(stderr, "cannot write the design file: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    Child fastestLargest;
    for (int round = 0; round < rounds; ++round) {
        const Child child = runCutList(largest, dir.path());
        if (child.status != 0) {
            std::fprintf(stderr, "lamellator --cut-list of the largest drawable board failed: exit %d\n", child.status);
            return 1;
        }
        if (round == 0 || child.milliseconds < fastestLargest.milliseconds)
            fastestLargest = child;
    }
    out << "  lamellator --cut-list, largest drawable board (200 layers, scale 1000): " << fastestLargest.milliseconds
        << " ms, peak memory " << fastestLargest.megabytes << " MB\n";
    out << "  (checksum " << sink << ")\n";
    return 0;
}
