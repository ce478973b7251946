#pragma once

#include <QSizeF>

#include <optional>

struct Evaluation;

// One side of a picture as the viewing scale changes: so many inches of
// wood drawn at the scale, and margins that stay as they are.
struct ScaledLength
{
    double perInch = 0; // inches of wood along the side
    double fixed = 0;   // twips at any scale
    double at(double scale) const { return perInch * scale + fixed; }
};

// The outer sizes of the two pictures at any viewing scale.
struct BoardExtents
{
    ScaledLength edgeGrainWidth;
    ScaledLength edgeGrainHeight;
    ScaledLength endGrainWidth;
    ScaledLength endGrainHeight;
};

// The extents of an evaluated design's pictures: at the evaluation's own
// scale they are its canvas sizes.
BoardExtents boardExtents(const Evaluation& evaluation);

// The largest whole scale from lowest to highest at which the edge-grain
// picture, with the end-grain picture `gap` twips below it, fits `room`:
// each picture as wide as the room at most, both with the gap as tall. The
// lowest when not even that fits; none when a picture shrinks as the scale
// grows (a negative measurement, which no scale draws).
std::optional<int> fittingScale(const BoardExtents& extents, double gap, QSizeF room, int lowest, int highest);
