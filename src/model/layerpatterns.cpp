/*
 * Reworks a design's layer list as a whole, by repeating rows, mirroring, reversing or giving all
 * layers one width. The commands that can fail make their checks first; each command then builds a
 * separate list and hands it to replaceLayers, so a failure leaves the design untouched.
 * layerMaximum bounds the two commands that can lengthen the list.
 */
#include "model/layerpatterns.h"

#include <QCoreApplication>

#include <algorithm>

#include "model/conversions.h"
#include "model/failures.h"

namespace {

Failure tooManyLayers(qint64 count)
{
    return {FieldId(),
            QCoreApplication::translate("LayerPatterns", "The result would have %1 layers; a design holds at most %2.")
                .arg(count)
                .arg(layerMaximum)};
}

} // namespace

Result<Done> repeatLayers(Design& design, int first, int last, int times)
{
    const int n = design.layerCount();
    if (first > last)
        return Failure {FieldId(), QCoreApplication::translate(
                                       "LayerPatterns", "The first row to repeat (%1) comes after the last (%2).")
                                       .arg(first)
                                       .arg(last)};
    // Past this check the block holds at least one row of the design. An empty design fails here
    // whatever rows are asked for.
    if (first < 1 || last > n)
        //: %3 is the count of layers, as "5 layers"
        return Failure {FieldId(), QCoreApplication::translate(
                                       "LayerPatterns", "Rows %1 to %2 are not all rows of the design, which has %3.")
                                       .arg(QString::number(first), QString::number(last),
                                            countedText(n, QCoreApplication::translate("LayerPatterns", "%1 layer"),
                                                        QCoreApplication::translate("LayerPatterns", "%1 layers")))};
    if (times < 0)
        return Failure {
            FieldId(),
            QCoreApplication::translate("LayerPatterns", "The layers cannot be repeated %1 times.").arg(times)};
    // Counted in 64 bits because the product can exceed an int. With 5 layers, rows 2 to 3 and
    // times 3, this is 5 + 3 * 2 = 11.
    const qint64 count = n + qint64(times) * (last - first + 1);
    if (count > layerMaximum)
        return tooManyLayers(count);

    const QList<Layer> block = design.layers.mid(first - 1, last - first + 1);
    QList<Layer> layers;
    layers.reserve(count);
    layers.append(design.layers.mid(0, last));
    for (int i = 0; i < times; ++i)
        layers.append(block);
    layers.append(design.layers.mid(last));
    replaceLayers(design, layers);
    return Done();
}

Result<Done> mirrorLayers(Design& design)
{
    // The last layer becomes the centre and is not doubled, so 3 layers give 5. The maximum
    // matters for an empty design, where the formula alone gives -1.
    const qint64 count = std::max<qint64>(2 * qint64(design.layerCount()) - 1, design.layerCount());
    if (count > layerMaximum)
        return tooManyLayers(count);
    QList<Layer> layers = design.layers;
    layers.reserve(count);
    for (qsizetype i = design.layers.size() - 2; i >= 0; --i)
        layers.append(design.layers.at(i));
    replaceLayers(design, layers);
    return Done();
}

void reverseLayers(Design& design)
{
    QList<Layer> layers = design.layers;
    std::reverse(layers.begin(), layers.end());
    replaceLayers(design, layers);
}

Result<Done> setAllWidths(Design& design, const QString& width)
{
    const std::optional<double> value = toNumber(width);
    if (!value)
        return allWidthsNotNumberFailure(width);
    // The negated test refuses a NaN as well as 0 and below.
    if (!(*value > 0))
        return allWidthsNotRippableFailure(width);
    // The rows receive the text as given, not the number read from it.
    QList<Layer> layers = design.layers;
    for (Layer& layer : layers)
        layer.width = width;
    replaceLayers(design, layers);
    return Done();
}
