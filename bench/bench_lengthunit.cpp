// What a millimetre design costs beyond the inch design of the same wood:
// its evaluation also converts every length to inches for drawing. The
// largest design a file can hold, each design evaluated once a round, in
// turn. Prints the median and spread of each.

#include <QString>

#include <cstdio>

#include "median.h"
#include "model/conversions.h"
#include "model/evaluation.h"
#include "model/lengthunit.h"

namespace {

constexpr int layerCount = 32767;

Design benchDesign(LengthUnit unit)
{
    const double factor = unitsPerInch(unit);
    const QString species[] = {QStringLiteral("Maple"), QStringLiteral("Walnut"), QStringLiteral("Cherry")};
    QList<Layer> layers;
    layers.reserve(layerCount);
    for (int i = 0; i < layerCount; ++i)
        layers.append(Layer {species[i % 3], toText((0.25 + (i % 13) * 0.125) * factor)});
    Design design;
    design.unit = unit;
    design.thickness = toText(1.5 * factor);
    design.length = toText(20 * factor);
    design.kerf = toText(0.125 * factor);
    design.ripThickness = toText(1.25 * factor);
    design.viewScale = 1;
    replaceLayers(design, layers);
    return design;
}

} // namespace

int main()
{
    const Design inches = benchDesign(LengthUnit::Inches);
    const Design millimetres = benchDesign(LengthUnit::Millimetres);
    bool failed = false;
    const auto evaluated = [&failed](const Design& design) {
        return [&failed, &design] { failed = failed || !evaluate(design); };
    };
    evaluated(inches)(); // warm-up
    evaluated(millimetres)();
    const auto timings = interleavedMilliseconds(30, evaluated(inches), evaluated(millimetres));
    if (failed) {
        std::fprintf(stderr, "evaluation failed\n");
        return 1;
    }
    std::printf("evaluate, %d layers\n", layerCount);
    std::printf("  inches:      %s\n", spreadText(timings[0]).c_str());
    std::printf("  millimetres: %s\n", spreadText(timings[1]).c_str());
    return 0;
}
