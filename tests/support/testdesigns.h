#pragma once

// The one builder of designs for tests: the default measurements (those of
// a new design) unless a form sets them, with the layers given in whichever
// way a test reads best.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "model/design.h"

// These layers, as they are.
inline Design designOf(const QList<Layer>& layers)
{
    Design design;
    design.layers = layers;
    return design;
}

// "Walnut:2" is a Walnut layer 2 in wide; a bare "2" a Purpleheart one.
inline Design designOf(const QStringList& layers)
{
    Design design;
    for (const QString& layer : layers) {
        const qsizetype colon = layer.indexOf(u':');
        if (colon < 0)
            design.layers.append({QStringLiteral("Purpleheart"), layer});
        else
            design.layers.append({layer.left(colon), layer.mid(colon + 1)});
    }
    return design;
}

// Braced lists pick their form here, as neither QList would pick between
// {{"Maple", "1"}} and {"1", "2"}.
inline Design designOf(std::initializer_list<Layer> layers)
{
    return designOf(QList<Layer>(layers));
}

inline Design designOf(std::initializer_list<QString> layers)
{
    return designOf(QStringList(layers));
}

// Layer i of species[i] and widths[i]; both lists are as long.
inline Design designOf(const QStringList& species, const QStringList& widths,
                       const QString& kerf = QStringLiteral("0.125"))
{
    Design design;
    design.kerf = kerf;
    for (qsizetype i = 0; i < species.size(); ++i)
        design.layers.append({species.at(i), widths.at(i)});
    return design;
}

// The four measurements and Purpleheart layers of these widths.
inline Design designOf(const QString& length, const QString& kerf, const QString& ripThickness,
                       const QString& thickness, const QStringList& widths)
{
    Design design;
    design.length = length;
    design.kerf = kerf;
    design.ripThickness = ripThickness;
    design.thickness = thickness;
    for (const QString& width : widths)
        design.layers.append({QStringLiteral("Purpleheart"), width});
    return design;
}
