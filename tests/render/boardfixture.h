#pragma once

// Designs and pixel probes shared by the tests of the board pictures.

#include <QImage>
#include <QtGlobal>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/design.h"
#include "model/catalogue.h"
#include "model/evaluation.h"
#include "render/boardcanvas.h"

inline constexpr QRgb blackRgb = qRgb(0, 0, 0);
inline constexpr QRgb faceRgb = BoardCanvas::faceColour;

// The pixel colour of a species as the canvas paints it.
inline QRgb speciesRgb(const QString& name)
{
    return BoardCanvas::toRgb(speciesCatalogue().at(speciesIndex(name)).colorValue());
}

// The numbers of a design the test knows to be good (the drawings take no
// other); a failure ends the
// run with its cause.
inline Evaluation evaluated(const Design& design)
{
    const Result<Evaluation> evaluation = evaluate(design);
    if (!evaluation)
        qFatal("%s", qPrintable(evaluation.failure().cause));
    return *evaluation;
}

// The default measurements with one layer per species name, all of the same width.
inline Design layeredDesign(const QStringList& species, const QString& width = QStringLiteral("1"))
{
    Design design;
    for (const QString& name : species)
        design.layers.append(Layer {name, width});
    return design;
}

// Species names in catalogue order, repeated to make `count` layers.
inline QStringList cyclingSpecies(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(speciesCatalogue().at(i % speciesCount).name);
    return names;
}

inline int countPixels(const QImage& image, QRgb rgb)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == rgb;
    return count;
}

// Whether every pixel of the image has the colour.
inline bool allPixels(const QImage& image, QRgb rgb)
{
    return countPixels(image, rgb) == image.width() * image.height();
}

// The pixel column (or row) of a twip position well inside a box.
inline int pixelAt(double twips)
{
    return int(twips / twipsPerPixel);
}
