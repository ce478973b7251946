// The planner on the largest design a file can hold: the planer split of
// 32767 layers into many panels and into two, and the whole plan with a
// wanted length. Prints the time per run.

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "model/design.h"
#include "model/plan.h"

namespace {

constexpr int layerCount = 32767;

Design benchDesign()
{
    QList<Layer> layers;
    layers.reserve(layerCount);
    for (int i = 0; i < layerCount; ++i)
        layers.append(Layer {QStringLiteral("Maple"), QString::number(0.25 + (i % 13) * 0.125)});
    Design design;
    replaceLayers(design, layers);
    design.flipEveryOtherStrip = 1;
    return design;
}

// Best and mean of `rounds` runs in milliseconds; a failed run ends the
// benchmark so that it cannot pass as a fast one.
bool measure(QTextStream& out, const char* what, int rounds, const std::function<bool()>& run)
{
    qint64 best = -1;
    qint64 total = 0;
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!run()) {
            std::fprintf(stderr, "%s failed\n", what);
            return false;
        }
        const qint64 ns = timer.nsecsElapsed();
        if (round == 0)
            continue; // warm-up
        total += ns;
        best = best < 0 ? ns : std::min(best, ns);
    }
    out << what << ": mean " << total / rounds / 1e6 << " ms, best " << best / 1e6 << " ms\n";
    return true;
}

} // namespace

int main()
{
    const Design design = benchDesign();
    QTextStream out(stdout);
    out << layerCount << " layers, a panel 32764.375 in wide\n";
    qsizetype sink = 0;
    const auto split = [&](double planer) {
        return [&, planer] {
            const Result<PlanerSplit> result = planerSplit(design, planer);
            if (!result || result->kind != SplitKind::Split)
                return false;
            sink += result->panels.size();
            return true;
        };
    };
    const bool ok = measure(out, "split at a 13 in planer (2521 panels)", 50, split(13))
                    && measure(out, "split into two panels", 50, split(16400))
                    && measure(out, "whole plan with a wanted length", 50, [&] {
                           const PlanSettings settings {13, QStringLiteral("30"), std::nullopt};
                           const Result<Plan> plan = makePlan(design, settings);
                           if (!plan)
                               return false;
                           sink += planLines(*plan).size() + planJson(*plan).size();
                           return true;
                       });
    out << "  (checksum " << sink << ")\n";
    return ok ? 0 : 1;
}
