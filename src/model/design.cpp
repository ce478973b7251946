#include "model/design.h"

#include "model/conversions.h"

namespace
{

// The Add command's state as an append leaves it.
void afterappend(Design& design)
{
    if (design.layerindex() == addlayerlimit)
        design.addlayerenabled = false;
}

// The Add command's state as a removal of the last layer leaves it.
void afterremovelast(Design& design)
{
    design.addlayerenabled = true;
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
        m_number = tonumber(text);
        m_filled = true;
    }
    return m_number;
}

void appendlayer(Design& design)
{
    design.layers.append(Layer());
    afterappend(design);
}

void removelastlayer(Design& design)
{
    Q_ASSERT(!design.layers.isEmpty());
    if (design.layers.isEmpty())
        return;
    design.layers.removeLast();
    afterremovelast(design);
}

void insertlayer(Design& design, int k)
{
    // movelayer also inserts just behind the last layer (k = n + 1).
    Q_ASSERT(k >= 1 && k <= design.layerindex() + 1);
    const int n = design.layerindex();
    appendlayer(design);
    // Shifting k..n up one place and writing the default at k comes to the
    // same list as bringing the new default layer forward to k.
    design.layers.move(n, qBound(0, k - 1, n));
}

void deletelayer(Design& design, int k)
{
    Q_ASSERT(k >= 1 && k <= design.layerindex());
    if (k < 1 || k > design.layerindex())
        return;
    // Moving the doomed layer to the end and removing the last one keeps the
    // command states exactly as a removal of the last layer sets them.
    design.layers.move(k - 1, design.layerindex() - 1);
    removelastlayer(design);
}

bool movelayer(Design& design, int k, int d)
{
    Q_ASSERT(k >= 1 && k <= design.layerindex() && d >= 0 && d <= design.layerindex());
    if (k < 1 || k > design.layerindex() || d < 0 || d > design.layerindex())
        return false;
    if (d == k || d == k - 1)
        return false;
    const Layer moved = design.layers.at(k - 1);
    deletelayer(design, k);
    // After the deletion the zones behind k have moved up one place.
    const int target = k < d ? d : d + 1;
    insertlayer(design, target);
    design.layers[target - 1] = moved;
    return true;
}

void replacelayers(Design& design, const QList<Layer>& layers)
{
    while (!design.layers.isEmpty())
        removelastlayer(design);
    design.layers.reserve(layers.size());
    for (qsizetype i = 0; i < layers.size(); ++i)
        appendlayer(design);
    design.layers = layers;
}
