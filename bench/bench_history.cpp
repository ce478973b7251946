// The undo history at the most layers a design holds: 10000 typed edits of
// widths, each two keystrokes and the commit, with the time per edit, the
// bytes the steps hold and the process's resident memory before and after;
// undoing and redoing them all; and the bytes of one step of each layer
// command.
#include <QCoreApplication>

#include <QElapsedTimer>

#include <cstdio>
#include <functional>

#include "median.h"
#include "procstatus.h"
#include "ui/editing/designhistory.h"

namespace {

constexpr int edits = 10000;

Design longDesign()
{
    Design design;
    const QStringList species {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    for (int k = 0; k < layerMaximum; ++k)
        design.layers.append(Layer {species.at(k % 3), QStringLiteral("0.02")});
    return design;
}

double megabytes(qint64 bytes)
{
    return double(bytes) / 1048576.0;
}

// The time of each run of the work.
template <typename Work>
Timings eachTimed(int runs, Work work)
{
    Timings timings;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work(run);
        timings.milliseconds.push_back(timer.nsecsElapsed() / 1e6);
    }
    return timings;
}

void stepBytes(const char* what, const std::function<void(Design&)>& change)
{
    Design design = longDesign();
    DesignHistory history(design, [](const Design&) {});
    history.apply(QStringLiteral("Step"), change);
    std::printf("  %-40s %10lld bytes\n", what, static_cast<long long>(history.storedBytes()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    Design design = longDesign();
    // The window shows a restored design; here showing costs nothing, so
    // the figures are the history's own.
    DesignHistory history(design, [](const Design&) {});
    const qint64 residentBefore = statusBytes("VmRSS:");

    const Timings typing = eachTimed(edits, [&](int run) {
        const int k = int((qint64(run) * 7919) % layerMaximum);
        const QObject* box = &app; // stands for the width box of layer k
        const QString name = QStringLiteral("Width of Layer %1").arg(k + 1);
        // Never the 0.02 it had, so that every edit is a step.
        for (const QString& typed : {QStringLiteral("0."), QStringLiteral("0.%1").arg(100 + run % 97)})
            history.edit(name, box, [k, &typed](Design& d) { d.layers[k].width = typed; });
        history.commitEdit();
    });
    const qint64 residentAfter = statusBytes("VmRSS:");
    const qint64 stored = history.storedBytes();

    std::printf("%d typed edits at %d layers (%d steps)\n", edits, layerMaximum, history.stack().count());
    std::printf("  time per edit %s\n", spreadText(typing).c_str());
    std::printf("  steps hold %.2f MB, %.0f bytes per edit\n", megabytes(stored), double(stored) / edits);
    std::printf("  resident memory %.1f MB before, %.1f MB after: %.1f MB more (peak %.1f MB)\n",
                megabytes(residentBefore), megabytes(residentAfter), megabytes(residentAfter - residentBefore),
                megabytes(statusBytes("VmHWM:")));

    const Timings undo = eachTimed(edits, [&](int) { history.undo(); });
    const Timings redo = eachTimed(edits, [&](int) { history.redo(); });
    std::printf("  undo, each of them %s\n", spreadText(undo, 4).c_str());
    std::printf("  redo, each of them %s\n", spreadText(redo, 4).c_str());

    std::printf("One step at %d layers\n", layerMaximum);
    stepBytes("insert before layer 1", [](Design& d) { insertLayer(d, 1); });
    stepBytes("delete layer 1", [](Design& d) { deleteLayer(d, 1); });
    stepBytes("move layer 2 above layer 1", [](Design& d) { moveLayer(d, 2, 0); });
    stepBytes("move layer 1 behind the last", [](Design& d) { moveLayer(d, 1, d.layerCount()); });
    stepBytes("a check box", [](Design& d) { d.flipEveryOtherStrip = 1; });
    stepBytes("replace every layer", [](Design& d) {
        replaceLayers(d, QList<Layer>(layerMaximum, Layer {QStringLiteral("Oak"), QStringLiteral("1")}));
    });
    return 0;
}
