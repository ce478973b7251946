#include "model/layerruns.h"

#include <QCoreApplication>

#include <algorithm>

#include "model/conversions.h"

namespace {

// How many layers from `from` on follow the cycle of the `period` layers
// that begin there.
qsizetype cycleReach(const QList<Layer>& layers, qsizetype from, qsizetype period)
{
    qsizetype end = std::min(from + period, layers.size());
    while (end < layers.size() && layers.at(end) == layers.at(end - period))
        ++end;
    return end - from;
}

// The texts in turn, or the one text they all are.
QStringList collapsed(const QStringList& texts)
{
    if (std::all_of(texts.begin(), texts.end(), [&](const QString& text) { return text == texts.front(); }))
        return {texts.front()};
    return texts;
}

} // namespace

QList<LayerRun> layerRuns(const QList<Layer>& layers)
{
    QList<LayerRun> runs;
    qsizetype at = 0;
    while (at < layers.size()) {
        qsizetype bestPeriod = 1;
        qsizetype bestReach = 1;
        for (qsizetype period = 1; period <= longestLayerCycle; ++period) {
            const qsizetype reach = cycleReach(layers, at, period);
            if (reach >= shortestLayerRun && reach >= 3 * period && reach > bestReach) {
                bestPeriod = period;
                bestReach = reach;
            }
        }
        QStringList species;
        QStringList widths;
        for (qsizetype k = at; k < at + bestPeriod; ++k) {
            species << layers.at(k).woodType;
            widths << layers.at(k).width;
        }
        runs.append({int(at + 1), int(at + bestReach), collapsed(species), collapsed(widths)});
        at += bestReach;
    }
    return runs;
}

QString layerRunText(const LayerRun& run)
{
    const bool alternating = std::max(run.species.size(), run.widths.size()) == 2;
    // The turn is said of what changes from layer to layer: the species
    // when they do, else the widths.
    QString text;
    //: %3 is the species, %4 the widths, each a list as "1, 0.5 and 0.25"
    if (run.species.size() > 1)
        text = alternating ? QCoreApplication::translate("LayerRuns", "Layers %1 to %2: %3 alternating, %4 wide")
                           : QCoreApplication::translate("LayerRuns", "Layers %1 to %2: %3 in turn, %4 wide");
    else if (run.widths.size() > 1)
        text = alternating ? QCoreApplication::translate("LayerRuns", "Layers %1 to %2: %3, %4 wide alternating")
                           : QCoreApplication::translate("LayerRuns", "Layers %1 to %2: %3, %4 wide in turn");
    else
        text = QCoreApplication::translate("LayerRuns", "Layers %1 to %2: %3, %4 wide");
    return text.arg(QString::number(run.first), QString::number(run.last), listedText(run.species),
                    listedText(run.widths));
}
