// The calculations of one regeneration, apart from the drawing, for the
// largest design a file can hold: cut figures, result texts and materials
// list. Prints the time per thousand layers.

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#include "model/cutfigures.h"
#include "model/design.h"
#include "model/catalogue.h"

namespace {

constexpr int layerCount = 32767;

Design benchDesign()
{
    // Every species, and a few names outside the catalogue, in varied widths.
    QList<Layer> layers;
    layers.reserve(layerCount);
    const auto& catalogue = speciesCatalogue();
    for (int i = 0; i < layerCount; ++i) {
        const QString name = i % 10 == 9 ? QStringLiteral("Oak") : catalogue[i % 10 % speciesCount].name;
        layers.append(Layer {name, QString::number(0.25 + (i % 13) * 0.125)});
    }
    Design design;
    replaceLayers(design, layers);
    return design;
}

// One pass; returns false on any failure so that a broken run cannot pass
// as a fast one.
bool calculate(const Design& design, qsizetype& sink)
{
    const Result<Measurements> measurements = convertMeasurements(design);
    if (!measurements)
        return false;
    const Result<CutFigures> figures = cutFigures(design, *measurements);
    if (!figures)
        return false;
    const Result<ResultTexts> texts = resultTexts(design, *figures);
    if (!texts)
        return false;
    const Result<MaterialsList> materials = materialsList(design);
    if (!materials)
        return false;
    sink += texts->at(1).size() + materials->at(0).caption.size();
    return true;
}

} // namespace

int main()
{
    const Design design = benchDesign();
    qsizetype sink = 0;
    if (!calculate(design, sink)) { // warm-up
        std::fprintf(stderr, "calculation failed\n");
        return 1;
    }

    constexpr int rounds = 200;
    qint64 best = -1;
    qint64 total = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!calculate(design, sink)) {
            std::fprintf(stderr, "calculation failed\n");
            return 1;
        }
        const qint64 ns = timer.nsecsElapsed();
        total += ns;
        best = best < 0 ? ns : std::min(best, ns);
    }

    const double thousands = layerCount / 1000.0;
    QTextStream out(stdout);
    out << "cut figures, result texts and materials list, " << layerCount << " layers, " << rounds << " rounds\n";
    out << "  mean per run:              " << total / rounds / 1e6 << " ms\n";
    out << "  mean per thousand layers:  " << total / rounds / thousands / 1e3 << " us\n";
    out << "  best per thousand layers:  " << best / thousands / 1e3 << " us\n";
    out << "  (checksum " << sink << ")\n";
    return 0;
}
