#include "model/design.h"

#include "model/conversions.h"

namespace {

// The Add command's state as an append leaves it.
void afterAppend(Design& design)
{
    if (design.layerCount() == addLayerLimit)
        design.canAddLayer = false;
}

// The Add command's state as a removal of the last layer leaves it.
void afterRemoveLast(Design& design)
{
    design.canAddLayer = true;
}

} // namespace

std::optional<double> ConvertedWidth::of(const QString& text) const
{
    // The text kept here shares the layer's data until the layer's text is
    // changed, so the same data is the same text without comparing it.
    const bool same =
        m_filled && ((m_text.constData() == text.constData() && m_text.size() == text.size()) || m_text == text);
    if (!same) {
        m_text = text;
        m_number = toNumber(text);
        m_filled = true;
    }
    return m_number;
}

QString defaultLayerWidth(LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? QStringLiteral("25") : Layer().width;
}

void appendLayer(Design& design)
{
    Layer layer;
    layer.width = defaultLayerWidth(design.unit);
    design.layers.append(layer);
    afterAppend(design);
}

void removeLastLayer(Design& design)
{
    Q_ASSERT(!design.layers.isEmpty());
    if (design.layers.isEmpty())
        return;
    design.layers.removeLast();
    afterRemoveLast(design);
}

void insertLayer(Design& design, int k)
{
    // moveLayer also inserts just behind the last layer (k = n + 1).
    Q_ASSERT(k >= 1 && k <= design.layerCount() + 1);
    const int n = design.layerCount();
    appendLayer(design);
    // Shifting k..n up one place and writing the default at k comes to the
    // same list as bringing the new default layer forward to k.
    design.layers.move(n, qBound(0, k - 1, n));
}

void deleteLayer(Design& design, int k)
{
    Q_ASSERT(k >= 1 && k <= design.layerCount());
    if (k < 1 || k > design.layerCount())
        return;
    // Moving the doomed layer to the end and removing the last one keeps the
    // command states exactly as a removal of the last layer sets them.
    design.layers.move(k - 1, design.layerCount() - 1);
    removeLastLayer(design);
}

bool moveLayer(Design& design, int k, int d)
{
    Q_ASSERT(k >= 1 && k <= design.layerCount() && d >= 0 && d <= design.layerCount());
    if (k < 1 || k > design.layerCount() || d < 0 || d > design.layerCount())
        return false;
    if (d == k || d == k - 1)
        return false;
    const Layer moved = design.layers.at(k - 1);
    deleteLayer(design, k);
    // After the deletion the zones behind k have moved up one place.
    const int target = k < d ? d : d + 1;
    insertLayer(design, target);
    design.layers[target - 1] = moved;
    return true;
}

void replaceLayers(Design& design, const QList<Layer>& layers)
{
    while (!design.layers.isEmpty())
        removeLastLayer(design);
    design.layers.reserve(layers.size());
    for (qsizetype i = 0; i < layers.size(); ++i)
        appendLayer(design);
    design.layers = layers;
}
