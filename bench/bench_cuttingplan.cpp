// The cutting plan's time for designs of 12, 60 and 200 layers over lumber
// lists of 5, 20 and 60 rows: the solver (with its 2 s limit) and the greedy
// plan it starts from, run in turn each round. Prints the median and the
// spread, whether the plan is proven optimal and its gap.

#include <QRandomGenerator>

#include <cstdio>

#include "benchlumber.h"
#include "median.h"
#include "model/cuttingplan.h"

namespace {

// Widths as people choose them: eighths from 1/2 to 2 in, three species.
QList<PlanStrip> benchStrips(int layers)
{
    QRandomGenerator random(static_cast<quint32>(layers));
    QList<PlanStrip> strips;
    for (int i = 0; i < layers; ++i)
        strips << PlanStrip {i + 1, benchSpecies(i), 0.5 + random.bounded(13) / 8.0};
    return strips;
}

} // namespace

int main()
{
    PlanGeometry geometry;
    geometry.stockThickness = 1.75;
    geometry.stockLength = 14;
    geometry.kerf = 0.125;
    const ShopSettings settings;
    constexpr int rounds = 3;
    std::printf("layers x rows: solver (2 s limit) | greedy, median (fastest to slowest) over %d rounds\n", rounds);
    for (const int layers : {12, 60, 200}) {
        for (const int rows : {5, 20, 60}) {
            const QList<PlanStrip> strips = benchStrips(layers);
            const LumberList lumber = benchLumber(rows);
            CuttingPlan solved;
            CuttingPlan greedy;
            const auto timings = interleavedMilliseconds(
                rounds, [&] { solved = cuttingPlan(strips, geometry, lumber, settings); },
                [&] { greedy = greedyCuttingPlan(strips, geometry, lumber, settings); });
            std::printf("%3d x %2d: %s | %s; %s, cost %.2f (greedy %.2f), %lld boards\n", layers, rows,
                        spreadText(timings[0]).c_str(), spreadText(timings[1], 3).c_str(),
                        qPrintable(planQualityText(solved)), solved.objective, greedy.objective,
                        static_cast<long long>(solved.boards.size()));
        }
    }
    return 0;
}
