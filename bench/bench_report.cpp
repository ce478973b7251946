// What --report costs: the report function in this process, and the real
// program run as a child with its wall time and peak resident memory, for
// the largest board the limits let be drawn, the most layers a file holds,
// and a board too large to draw. Drawing the largest board, as a report
// once did, is timed last for comparison.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "childrun.h"
#include "files/designfile.h"
#include "median.h"
#include "model/catalogue.h"
#include "model/evaluation.h"
#include "render/regenerate.h"

namespace {

constexpr int rounds = 7;

Design board(int layers, int scale, const char* length)
{
    Design design;
    for (int i = 0; i < layers; ++i)
        design.layers.append(Layer {speciesCatalogue().at(i % speciesCount).name, QStringLiteral("1")});
    design.viewScale = scale;
    design.length = QString::fromLatin1(length);
    return design;
}

Child runReport(const QString& path)
{
    return runChild({"--report", path.toLocal8Bit()});
}

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;

    struct Case
    {
        const char* name;
        Design design;
    };
    // 200 layers at scale 1000 and 137.5 inches long: 255.6 of the 256
    // megapixels that both pictures may have.
    const std::vector<Case> cases = {
        {"largest drawable board (200 layers, scale 1000, length 137.5)", board(200, 1000, "137.5")},
        {"32767 layers at scale 0", board(32767, 0, "20")},
        {"32767 layers at scale 300, too large to draw", board(32767, 300, "20")},
    };

    // The children first, while this process is small: a child's peak
    // counts the memory of the process it was started from.
    std::printf("this process before the children: %.0f MB\n", peakMegabytes());
    for (const Case& report : cases) {
        const QString path = folder.filePath(QStringLiteral("design.lmt"));
        DesignFileWriter writer;
        if (!writer.writeFile(report.design, path)) {
            std::printf("%s\n", qPrintable(writer.errorString()));
            return 1;
        }
        std::vector<Child> runs;
        for (int i = 0; i < rounds; ++i)
            runs.push_back(runReport(path));
        std::sort(runs.begin(), runs.end(),
                  [](const Child& a, const Child& b) { return a.milliseconds < b.milliseconds; });
        const double peak = std::max_element(runs.begin(), runs.end(), [](const Child& a, const Child& b) {
                                return a.megabytes < b.megabytes;
                            })->megabytes;
        const double inProcess = medianMilliseconds(rounds, [&] {
            const Result<QStringList> lines = reportLines(report.design);
            if (lines.ok() != (runs.front().status == 0))
                std::abort();
        });
        std::printf("%s\n  report function %.2f ms; lamellator --report %.1f ms, exit %d, peak memory %.1f MB\n",
                    report.name, inProcess, runs[runs.size() / 2].milliseconds, runs.front().status, peak);
    }

    QElapsedTimer timer;
    timer.start();
    const Result<Regeneration> drawn = regenerate(cases.front().design);
    std::printf("drawing the largest board instead: %.0f ms (%s), peak memory of this process %.0f MB\n",
                timer.nsecsElapsed() / 1e6, drawn.ok() ? "drawn" : qPrintable(drawn.failure().cause), peakMegabytes());
    return 0;
}
