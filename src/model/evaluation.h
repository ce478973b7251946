#pragma once

#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

#include "model/boardpattern.h"
#include "model/catalogue.h"
#include "model/cutfigures.h"
#include "model/design.h"
#include "model/result.h"
#include "model/specieslibrary.h"

// A design read once into checked numbers: everything the pictures and the
// window's figures need, so that drawing never converts a text and never
// fails on one.
struct Evaluation
{
    // Every length of the run is in the design's unit; the pictures draw
    // drawnInInches() of it.
    LengthUnit unit = LengthUnit::Inches;
    Measurements measurements; // length, kerf, ripping thickness
    double thickness = 0;
    double scale = 0;                // the viewing scale, twips of picture per inch of wood
    bool border = false;             // blackBorders is 1 (a dimmed box draws as off)
    bool flip = false;               // flipEveryOtherStrip is 1
    bool showLeftoverStrip = false;  // showLeftoverStrip is 1
    std::vector<LayerValues> layers; // position 1 first
    // The species LayerValues::species points into: the nine in catalogue
    // order, then each further species the layers use, in order of first
    // use, with its figures.
    std::vector<WoodSpecies> species;
    CutFigures figures;
    // The leftover width written as text and read back, so what is drawn
    // is the value shown to 15 digits.
    double shownLeftover = 0;
    QString stripsText;      // strips, as text
    QString totalWidthText;  // total width, as text
    QString leftoverText;    // leftover, as text
    ResultTexts texts;       // the figures of both boards
    MaterialsList materials; // one line per species of the nine
    // One line per further species in use, in the order of `species`:
    // "Padauk = 3"; empty for a design of the nine only.
    std::vector<MaterialsLine> furtherMaterials;
    // Outer sizes of the two canvases in twips, within the limits of a
    // drawable board at one pixel per 15 twips.
    QSizeF edgeGrainSize;
    QSizeF endGrainSize;
    // The end-grain board with its turns and slides, and the final board
    // of a second glue-up when the design has one.
    EndGrainBoard endGrain;
    std::optional<SecondFigures> second;
    SecondTexts secondGlueUpTexts; // empty without a second glue-up
    // Outer size of the final board's canvas in twips; empty without a
    // second glue-up.
    QSizeF finalSize;
    // A millimetre design's run with its lengths in inches, as drawn; none
    // for an inch design, which is drawn as it is.
    std::shared_ptr<const Evaluation> inInches;
};

// The run as the pictures draw it, every length in inches at `scale`
// twips to the inch: the run itself for an inch design. A millimetre
// design draws to the pixel as the inch design of the same wood.
const Evaluation& drawnInInches(const Evaluation& run);

// Reads the design in the order in which a drawing run meets its faults:
// the length, kerf and ripping thickness; every layer width; the edge-grain
// canvas size; every species; the cut figures; the thickness; the end-grain
// canvas size (a negative width before the leftover strip is added); both
// sizes together; the result texts; the materials list; the slide of the
// end-grain strips; the second glue-up. The first fault found is the
// failure. With a slide, the end-grain width text shows the slid width.
// A species name is found by lookUpSpecies() with the offer: without the
// library offered, only the nine and the design's own species records.
Result<Evaluation> evaluate(const Design& design, const SpeciesOffer& offer = {});

// The result texts, the captions of the materials lines in use (the nine's,
// then the further species'), and, with a second glue-up, the final
// board's texts, as --report prints them: no picture is drawn.
Result<QStringList> reportLines(const Design& design, const SpeciesOffer& offer = {});
