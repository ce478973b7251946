/*
 * Turns a board's layers and the figures of their species into warnings for its maker, and works
 * out the board's weight. boardChecks groups the layer numbers by species once, then appends one
 * kind after another through two helpers: one questions each species in use, the other compares
 * neighbouring layers. The callbacks handed to the helpers supply the wording, and the helpers
 * supply the layers and the order. Layers refer to species by position, so the two lists passed in
 * must belong together.
 */
#include "model/boardchecks.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/conversions.h"

namespace {

QString layersText(const QList<int>& layers)
{
    QStringList numbers;
    for (const int layer : layers)
        numbers << QString::number(layer);
    // One layer has a string of its own, so that a translation can inflect the word: 3 alone gives
    // "Layer 3".
    if (layers.size() == 1)
        return QCoreApplication::translate("BoardChecks", "Layer %1").arg(numbers.first());
    return QCoreApplication::translate("BoardChecks", "Layers %1").arg(listedText(numbers));
}

// A check's sentence after the layers it is about.
QString checkText(const QList<int>& layers, const QString& text)
{
    //: %1 is the layers, as "Layers 1 and 3"; %2 what the check says of them
    return QCoreApplication::translate("BoardChecks", "%1: %2").arg(layersText(layers), text);
}

// The layer numbers (from 1) of each species in use, by species position.
std::vector<QList<int>> layersBySpecies(const std::vector<LayerValues>& layers, std::size_t speciesTotal)
{
    std::vector<QList<int>> by(speciesTotal);
    // Walking upwards keeps every list ascending, so its first entry is the lowest layer, which
    // perSpecies sorts by.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // A negative position turns into a huge unsigned number, so the one test below turns away
        // positions beyond either end.
        const auto k = std::size_t(layers[i].species);
        if (k < by.size())
            by[k].append(int(i + 1));
    }
    return by;
}

// One check per species that has the property, in order of first layer.
void perSpecies(QList<BoardCheck>& checks, const std::vector<QList<int>>& by, const std::vector<WoodSpecies>& species,
                const QString& kind, const std::function<std::optional<QString>(const WoodSpecies&)>& says)
{
    // Gathered apart from checks, so that the sort orders this kind alone and leaves the kinds
    // already appended in place.
    QList<BoardCheck> found;
    for (std::size_t k = 0; k < by.size(); ++k) {
        if (by[k].isEmpty())
            continue;
        if (const std::optional<QString> text = says(species[k]))
            found.append({kind, by[k], checkText(by[k], *text)});
    }
    // A layer has one species, so no two entries share a first layer and the order is never left
    // to chance.
    std::sort(found.begin(), found.end(),
              [](const BoardCheck& a, const BoardCheck& b) { return a.layers.first() < b.layers.first(); });
    checks += found;
}

// True when the larger figure exceeds the smaller by more than the share
// of the smaller.
bool differsBeyond(double a, double b, double share)
{
    // The order of a and b does not matter. With a share of 0.40, 1000 and 1450 differ, since 1450
    // exceeds 1400, while 1000 and 1350 do not.
    const double small = std::min(a, b);
    const double large = std::max(a, b);
    return large > small * (1 + share);
}

// One check per pair of different neighbouring species whose figures
// differ beyond the share, with the layers of every such neighbouring.
void perNeighbours(QList<BoardCheck>& checks, const std::vector<LayerValues>& layers,
                   const std::vector<WoodSpecies>& species, const QString& kind, double share,
                   std::optional<double> WoodSpecies::*figure,
                   const std::function<QString(const WoodSpecies&, const WoodSpecies&)>& says)
{
    // Two species positions, the lower one first, so that A beside B and B beside A count as the
    // same pair.
    struct Pair
    {
        int first;
        int second;
        QList<int> layers;
    };
    // Pairs are added as they are first met along the board, which is already the order of their
    // lowest layers, so they need no sort.
    QList<Pair> pairs;
    for (std::size_t i = 1; i < layers.size(); ++i) {
        const int a = layers[i - 1].species;
        const int b = layers[i].species;
        if (a == b)
            continue;
        // The member pointer lets one loop read janka for wear and density for movement. A pair
        // with an unknown figure on either side is passed over.
        const std::optional<double>& x = species[std::size_t(a)].*figure;
        const std::optional<double>& y = species[std::size_t(b)].*figure;
        if (!x || !y || !differsBeyond(*x, *y, share))
            continue;
        const int first = std::min(a, b);
        const int second = std::max(a, b);
        auto it = std::find_if(pairs.begin(), pairs.end(),
                               [&](const Pair& p) { return p.first == first && p.second == second; });
        if (it == pairs.end()) {
            pairs.append({first, second, {}});
            it = pairs.end() - 1;
        }
        // i is the zero-based index of the second neighbour, so the layer numbers are i and i + 1.
        // In a board A B A the middle layer is met twice but listed once, giving 1, 2, 3.
        for (const int layer : {int(i), int(i + 1)}) {
            if (!it->layers.contains(layer))
                it->layers.append(layer);
        }
    }
    for (Pair& pair : pairs) {
        std::sort(pair.layers.begin(), pair.layers.end());
        // The harder or heavier first.
        const WoodSpecies& a = species[std::size_t(pair.first)];
        const WoodSpecies& b = species[std::size_t(pair.second)];
        // Both figures are known here, because a pair is stored only after that test. The pair's
        // own order follows list positions, whereas the sentences expect the larger figure first.
        const bool aFirst = *(a.*figure) >= *(b.*figure);
        checks.append({kind, pair.layers, checkText(pair.layers, aFirst ? says(a, b) : says(b, a))});
    }
}

} // namespace

QList<BoardCheck> boardChecks(const std::vector<LayerValues>& layers, const std::vector<WoodSpecies>& species)
{
    QList<BoardCheck> checks;
    // Has one entry per species, which lets perSpecies index it and the species list with the same
    // k.
    const std::vector<QList<int>> by = layersBySpecies(layers, species.size());
    perSpecies(checks, by, species, QStringLiteral("hardness"), [](const WoodSpecies& w) -> std::optional<QString> {
        // The negated comparison makes a NaN figure raise nothing, just as an unknown one does. A
        // figure of exactly softFaceJanka raises nothing either.
        if (!w.janka || !(*w.janka < softFaceJanka))
            return std::nullopt;
        return QCoreApplication::translate("BoardChecks",
                                           "%1 (%2 lbf) is softer than %3 lbf; its end grain scars quickly under a "
                                           "knife.")
            .arg(w.name, toText(*w.janka), toText(softFaceJanka));
    });
    perNeighbours(checks, layers, species, QStringLiteral("wear"), unevenWearShare, &WoodSpecies::janka,
                  [](const WoodSpecies& hard, const WoodSpecies& soft) {
                      // The 40 % is part of the translated text, so it must change together with
                      // unevenWearShare.
                      return QCoreApplication::translate("BoardChecks",
                                                         "%1 (%2 lbf) is more than 40 % harder than its neighbour %3 "
                                                         "(%4 lbf); the softer wears away faster and leaves a step.")
                          .arg(hard.name, toText(*hard.janka), soft.name, toText(*soft.janka));
                  });
    perSpecies(checks, by, species, QStringLiteral("pores"), [](const WoodSpecies& w) -> std::optional<QString> {
        // An unknown property counts as absent, here and in the two checks that follow.
        if (!w.openPores.value_or(false))
            return std::nullopt;
        return QCoreApplication::translate("BoardChecks", "%1 has open pores; on an end-grain face they soak up "
                                                          "water and food, a poor surface for cutting food.")
            .arg(w.name);
    });
    perSpecies(checks, by, species, QStringLiteral("oily"), [](const WoodSpecies& w) -> std::optional<QString> {
        if (!w.oily.value_or(false))
            return std::nullopt;
        return QCoreApplication::translate("BoardChecks", "%1 is oily; wipe its glue faces with a solvent such as "
                                                          "acetone just before gluing, or the glue may not hold.")
            .arg(w.name);
    });
    perSpecies(checks, by, species, QStringLiteral("irritant"), [](const WoodSpecies& w) -> std::optional<QString> {
        if (!w.irritant.value_or(false))
            return std::nullopt;
        return QCoreApplication::translate("BoardChecks", "%1 is a known irritant; wear a dust mask and gloves when "
                                                          "cutting and sanding it.")
            .arg(w.name);
    });
    perNeighbours(checks, layers, species, QStringLiteral("movement"), movementShare, &WoodSpecies::density,
                  [](const WoodSpecies& heavy, const WoodSpecies& light) {
                      // The 35 % is literal text as well and must stay in step with movementShare.
                      return QCoreApplication::translate("BoardChecks",
                                                         "%1 (%2 kg/m3) is more than 35 % denser than its neighbour %3 "
                                                         "(%4 kg/m3); they move differently with the seasons and can "
                                                         "crack the glue line.")
                          .arg(heavy.name, toText(*heavy.density), light.name, toText(*light.density));
                  });
    return checks;
}

// Each word is a literal in its own translate call because Qt's extraction tool collects only
// literals; passing kind itself would leave nothing to translate.
QString boardCheckKindText(const QString& kind)
{
    //: The kind of a board check, in a table of the checks
    if (kind == QLatin1String("hardness"))
        return QCoreApplication::translate("BoardChecks", "hardness");
    if (kind == QLatin1String("wear"))
        return QCoreApplication::translate("BoardChecks", "wear");
    if (kind == QLatin1String("pores"))
        return QCoreApplication::translate("BoardChecks", "pores");
    if (kind == QLatin1String("oily"))
        return QCoreApplication::translate("BoardChecks", "oily");
    if (kind == QLatin1String("irritant"))
        return QCoreApplication::translate("BoardChecks", "irritant");
    if (kind == QLatin1String("movement"))
        return QCoreApplication::translate("BoardChecks", "movement");
    // A kind without a string here is shown as the bare word.
    return kind;
}

// Multiplies the mean density, weighted by width, by the volume. Widths 2 and 1 with densities 700
// and 400 give 1800 / 3 = 600 kg/m3; 1000 cubic inches of that weigh about 9.83 kg, or 21.68 lb.
std::optional<BoardWeight> boardWeight(const std::vector<LayerValues>& layers, const std::vector<WoodSpecies>& species,
                                       double cubicInches)
{
    double total = 0;
    double weighted = 0; // width x density, kg/m3 x in
    for (const LayerValues& layer : layers) {
        // One unknown density makes the whole weight unknown, however narrow the layer.
        const std::optional<double>& density = species[std::size_t(layer.species)].density;
        if (!density)
            return std::nullopt;
        total += layer.width;
        weighted += layer.width * *density;
    }
    // Keeps the division from a zero sum, and turns away negative and NaN sums too.
    if (!(total > 0))
        return std::nullopt;
    const double kg = weighted / total * cubicInches * cubicMetresPerCubicInch;
    // Very large widths or volumes can overflow, which gives no weight instead of an infinite one.
    if (!std::isfinite(kg))
        return std::nullopt;
    return BoardWeight {kg, kg / kilogramsPerPound};
}
