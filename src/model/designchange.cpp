/*
 * Finds what differs between two designs and replays that difference in either direction, with an
 * estimate of the memory it takes. Applying and reverting share one routine with the removed and
 * inserted layers swapped, and it checks the layers to be taken out before it writes anything.
 * Settings are stored with an empty layer list, so the design's own layers are set aside while its
 * settings are exchanged. Changes in a sequence must be applied in order and reverted in the
 * opposite order, since their positions count in the layers the previous step left.
 */
#include "model/designchange.h"

#include <QString>

#include <algorithm>

namespace {

Design withoutLayers(const Design& design)
{
    Design settings = design;
    settings.layers = QList<Layer>(); // clear() would allocate a list of the same capacity while shared
    return settings;
}

// Replaces the design's layers [first, first + out.size()), which must hold
// `out`, by `in`; the settings, when given, replace the rest of the design.
bool replace(Design& design, qsizetype first, const QList<Layer>& out, const QList<Layer>& in, const Design* settings)
{
    // The range is tested before the comparison, which would otherwise read past the end of the
    // layers. Nothing has been written yet, so a refusal leaves the design untouched.
    if (first < 0 || first + out.size() > design.layers.size()
        || !std::equal(out.begin(), out.end(), design.layers.cbegin() + first))
        return false;
    if (settings) {
        // The stored settings have no layers, so the assignment alone would empty the design's
        // list.
        QList<Layer> layers = std::move(design.layers);
        design = *settings;
        design.layers = std::move(layers);
    }
    // A change of settings only stops here: the non-const begin() below would detach a shared list
    // and copy it for nothing.
    if (out.isEmpty() && in.isEmpty())
        return true;
    // Overwrite the layers the two ranges share, then remove or insert the rest.
    const qsizetype common = std::min(out.size(), in.size());
    // From {A, B, C, D} to {A, X, D}, first is 1, `out` is {B, C} and `in` is {X}: common is 1, X
    // overwrites B, and C is removed at index 2.
    std::copy(in.begin(), in.begin() + common, design.layers.begin() + first);
    if (out.size() > common)
        design.layers.remove(first + common, out.size() - common);
    else if (in.size() > common)
        design.layers.insert(first + common, in.size() - common, Layer());
    // Fills the default layers an insertion made room for; after a removal `in` is used up and
    // nothing is copied.
    std::copy(in.begin() + common, in.end(), design.layers.begin() + first + common);
    return true;
}

qint64 textBytes(const QString& text)
{
    return text.capacity() ? qint64(sizeof(QArrayData)) + text.capacity() * qint64(sizeof(QChar)) : 0;
}

qint64 layerBytes(const QList<Layer>& layers)
{
    qint64 bytes = layers.capacity() ? qint64(sizeof(QArrayData)) + layers.capacity() * qint64(sizeof(Layer)) : 0;
    for (const Layer& layer : layers)
        bytes += textBytes(layer.woodType) + textBytes(layer.width);
    return bytes;
}

qint64 settingsBytes(const Design& settings)
{
    // Only what lies outside the Design object is added up, since changeBytes counts the object
    // itself by its sizeof. A text or list added to Design needs a line here, although diffDesigns
    // carries it unasked.
    qint64 bytes = textBytes(settings.thickness) + textBytes(settings.length) + textBytes(settings.kerf)
                   + textBytes(settings.ripThickness) + layerBytes(settings.layers);
    // The moves and the kept records, which a file may make large.
    if (settings.turnedStrips.capacity())
        bytes += qint64(sizeof(QArrayData)) + settings.turnedStrips.capacity() * qint64(sizeof(int));
    bytes += textBytes(settings.slide.amount);
    if (settings.second)
        bytes += textBytes(settings.second->ripThickness) + textBytes(settings.second->slide.amount);
    if (settings.extraRecords.capacity())
        bytes += qint64(sizeof(QArrayData)) + settings.extraRecords.capacity() * qint64(sizeof(QString));
    for (const QString& record : settings.extraRecords)
        bytes += textBytes(record);
    if (settings.species.capacity())
        bytes += qint64(sizeof(QArrayData)) + settings.species.capacity() * qint64(sizeof(WoodSpecies));
    for (const WoodSpecies& species : settings.species)
        bytes += textBytes(species.name) + textBytes(species.note);
    return bytes;
}

} // namespace

DesignChange diffDesigns(const Design& before, const Design& after)
{
    DesignChange change;
    Design settingsBefore = withoutLayers(before);
    Design settingsAfter = withoutLayers(after);
    if (settingsBefore != settingsAfter)
        change.settings = std::make_shared<const DesignChange::Settings>(
            DesignChange::Settings {std::move(settingsBefore), std::move(settingsAfter)});

    const QList<Layer>& from = before.layers;
    const QList<Layer>& to = after.layers;
    const qsizetype shorter = std::min(from.size(), to.size());
    qsizetype prefix = 0;
    while (prefix < shorter && from.at(prefix) == to.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The bound keeps a layer from counting in both ends. From {A, A} to {A, A, A} the prefix is 2
    // and the suffix stays 0, which gives one A inserted at 2; unbounded, the lengths below would
    // turn negative.
    while (suffix < shorter - prefix && from.at(from.size() - 1 - suffix) == to.at(to.size() - 1 - suffix))
        ++suffix;
    change.first = prefix;
    change.removed = from.mid(prefix, from.size() - prefix - suffix);
    change.inserted = to.mid(prefix, to.size() - prefix - suffix);
    return change;
}

bool applyChange(Design& design, const DesignChange& change)
{
    // Only the layers are compared with what the change expects; the settings are overwritten
    // whatever they hold.
    return replace(design, change.first, change.removed, change.inserted,
                   change.settings ? &change.settings->after : nullptr);
}

bool revertChange(Design& design, const DesignChange& change)
{
    return replace(design, change.first, change.inserted, change.removed,
                   change.settings ? &change.settings->before : nullptr);
}

qint64 changeBytes(const DesignChange& change)
{
    qint64 bytes = qint64(sizeof(DesignChange)) + layerBytes(change.removed) + layerBytes(change.inserted);
    if (change.settings) {
        // The pair and the shared pointer's counts beside it.
        bytes += qint64(sizeof(DesignChange::Settings)) + 2 * qint64(sizeof(void*))
                 + settingsBytes(change.settings->before) + settingsBytes(change.settings->after);
    }
    return bytes;
}
