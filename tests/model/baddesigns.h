/*
 * Fills a QTest data table with failing designs, so that a test's data function can call addRows
 * and the test then fetch the design, the field and the cause. Most rows start from a sound design
 * made by layers() or measured() and spoil one figure. Others spoil two at once, which pins down
 * which check comes first. The groups follow the order of the checks: measurements, widths,
 * edge-grain canvas, species, cut figures, thickness, end-grain canvas, rounding, materials list,
 * slide and second glue-up. A row placed late therefore needs figures that pass the earlier
 * checks.
 */
#pragma once

// Designs that do not compute, each with the failure a run must report:
// the field to blame and the cause. The evaluation and the regeneration are
// held against the same table, so both find the same fault first.

#include <QMetaType>
#include <QString>
#include <QTest>

#include "model/catalogue.h"
#include "model/design.h"
#include "fieldidtesting.h"

// Lets a table column hold a whole Design. The FieldId column gets the same from fieldidtesting.h.
Q_DECLARE_METATYPE(Design)

namespace baddesigns {

// The default measurements with `count` layers of width 1, species in
// catalogue order.
inline Design layers(int count)
{
    Design design;
    // The remainder wraps round the catalogue, so a count above speciesCount repeats species in
    // the same order. With nine species, layer 10 has the species of layer 1.
    for (int i = 0; i < count; ++i)
        design.layers.append(Layer {speciesCatalogue().at(i % speciesCount).name, QStringLiteral("1")});
    return design;
}

// One layer of width 1 with these measurements at this scale; scale 0
// keeps the canvases small whatever the figures.
inline Design measured(int scale, const char* length, const char* kerf, const char* ripThickness)
{
    // The thickness keeps its default. The figures are passed as text, as a user would type them,
    // so the parsing is tested along with the arithmetic.
    Design design = layers(1);
    design.viewScale = scale;
    design.length = QString::fromLatin1(length);
    design.kerf = QString::fromLatin1(kerf);
    design.ripThickness = QString::fromLatin1(ripThickness);
    return design;
}

// Columns design, field, cause; one row per bad design.
inline void addRows()
{
    // The columns must exist before the first row, and the row helper below streams its values in
    // this same order.
    QTest::addColumn<Design>("design");
    QTest::addColumn<FieldId>("field");
    QTest::addColumn<QString>("cause");

    // The row keeps its own copy of the design, which is why one variable can be reset and used
    // again for the next row.
    const auto row = [](const char* name, const Design& design, const FieldId& field, const char* cause) {
        QTest::newRow(name) << design << field << QString::fromLatin1(cause);
    };
    const char* const tooLarge = "The board is too large to draw at this scale.";
    const char* const negativeEdgeWidth = "The edge-grain picture would have a negative width.";
    const char* const negativeEndWidth = "The end-grain picture would have a negative width.";
    const char* const notSpecies3 = "The species of layer 3 is not one of the nine species.";

    // The measurements, in the order length, kerf, ripping thickness.
    Design design = layers(5);
    design.length = QStringLiteral("long");
    row("length no number", design, FieldId::length(), "The length is not a number.");
    design = layers(5);
    // An empty text is an error and is not read as 0.
    design.kerf.clear();
    row("empty kerf", design, FieldId::kerf(), "The kerf is not a number.");
    design = layers(5);
    // The whole text has to be a number; a number at its start is not enough.
    design.kerf = QStringLiteral("0.125in");
    row("kerf with a unit", design, FieldId::kerf(), "The kerf is not a number.");
    design = layers(5);
    design.ripThickness = QStringLiteral("1/4");
    row("ripping thickness as a fraction", design, FieldId::ripThickness(), "The ripping thickness is not a number.");
    design = layers(5);
    // Length and kerf are both wrong here, and the length is reported because it is read first.
    design.length = QStringLiteral("twenty");
    design.kerf.clear();
    row("length before kerf", design, FieldId::length(), "The length is not a number.");
    design = layers(5);
    // All three measurements are read before any layer width.
    design.ripThickness.clear();
    design.layers[0].width = QStringLiteral("x");
    row("measurements before widths", design, FieldId::ripThickness(), "The ripping thickness is not a number.");

    // Every layer width, then the edge-grain canvas.
    design = layers(5);
    // List indexes start at 0 but FieldId positions at 1, so index 2 is reported as layer 3.
    design.layers[2].width.clear();
    row("empty width of layer 3", design, FieldId::layerWidth(3), "The width of layer 3 is not a number.");
    design = layers(5);
    design.layers[3].width = QStringLiteral("3 in");
    row("width of layer 4 with a unit", design, FieldId::layerWidth(4), "The width of layer 4 is not a number.");
    design = layers(3);
    // Each width fits a double, but 1e308 + 1e308 = 2e308 does not. The layer at which the running
    // sum overflows is blamed, so it is layer 2 although layer 3 follows.
    design.layers[0].width = QStringLiteral("1e308");
    design.layers[1].width = QStringLiteral("1e308");
    row("panel width beyond a double", design, FieldId::layerWidth(2), "The panel width is too large to compute.");
    design = layers(5);
    design.length = QStringLiteral("-1000");
    row("length far below zero", design, FieldId::length(), negativeEdgeWidth);
    design = layers(1);
    design.length = QStringLiteral("-1");
    row("length just below the margin", design, FieldId::length(), negativeEdgeWidth);
    design = layers(5);
    // The widths add up to 1 - 7 + 1 + 1 + 1 = -3. A negative width is a valid number by itself;
    // the sum fails, and so no single field is blamed.
    design.layers[1].width = QStringLiteral("-7");
    row("negative layer widths in all", design, FieldId(), "The edge-grain picture would have a negative height.");
    design = layers(1);
    design.viewScale = 1000;
    design.length = QStringLiteral("100000");
    row("edge-grain too long", design, FieldId(), tooLarge);
    design = layers(10);
    // Ten layers of 100 make a panel 1000 wide, so here the height breaks the limit and not the
    // length.
    for (Layer& layer : design.layers)
        layer.width = QStringLiteral("100");
    design.viewScale = 1000;
    row("edge-grain too tall", design, FieldId(), tooLarge);
    design = layers(1);
    design.viewScale = 1000;
    // The length parses as a finite number and only its scaled size overflows. That must end as a
    // board too large to draw, not as a faulty length.
    design.length = QStringLiteral("1e308");
    row("edge-grain beyond a double", design, FieldId(), tooLarge);

    // Every species, after every width and the edge-grain canvas.
    design = layers(5);
    design.layers[2].woodType = QStringLiteral("Mapel");
    row("misspelt species of layer 3", design, FieldId::layerSpecies(3), notSpecies3);
    design = layers(5);
    // Species names are compared with case, so only the catalogue's own spelling matches.
    design.layers[0].woodType = QStringLiteral("walnut");
    row("species in lower case", design, FieldId::layerSpecies(1),
        "The species of layer 1 is not one of the nine species.");
    design = layers(5);
    // Blanks are not trimmed before the comparison.
    design.layers[0].woodType = QStringLiteral("Walnut ");
    row("species with a trailing blank", design, FieldId::layerSpecies(1),
        "The species of layer 1 is not one of the nine species.");
    design = layers(2);
    design.layers[1].woodType = QStringLiteral("Teak");
    row("last species unknown", design, FieldId::layerSpecies(2),
        "The species of layer 2 is not one of the nine species.");
    design = layers(3);
    // Layer 1 has the bad species and layer 2 the bad width. The width wins, because every width
    // is read before the first species is looked up.
    design.layers[0].woodType = QStringLiteral("Oak");
    design.layers[1].width = QStringLiteral("x");
    row("width before species", design, FieldId::layerWidth(2), "The width of layer 2 is not a number.");
    design = layers(3);
    design.layers[2].woodType = QStringLiteral("Oak");
    design.length = QStringLiteral("-1");
    row("edge-grain size before species", design, FieldId::length(), negativeEdgeWidth);
    design = layers(5);
    // Layers 3 and 5 are both unknown, and the lower position is reported.
    design.layers[2].woodType = QStringLiteral("Oak");
    design.layers[4].woodType = QStringLiteral("Ash");
    row("first unknown species", design, FieldId::layerSpecies(3), notSpecies3);

    // The cut figures, after every species.
    design = layers(5);
    // The pitch, kerf plus ripping thickness, divides the length to give the number of strips, so
    // it must not be 0.
    design.kerf = QStringLiteral("0");
    design.ripThickness = QStringLiteral("0");
    row("zero pitch", design, FieldId::ripThickness(), "The kerf and the ripping thickness add up to 0.");
    design = layers(5);
    // The sum is tested, not the two figures: 0.5 and -0.5 are each accepted but cancel out
    // exactly.
    design.kerf = QStringLiteral("0.5");
    design.ripThickness = QStringLiteral("-0.5");
    row("pitch cancels out", design, FieldId::ripThickness(), "The kerf and the ripping thickness add up to 0.");
    design = layers(3);
    design.layers[1].woodType = QStringLiteral("Oak");
    design.kerf = QStringLiteral("0");
    design.ripThickness = QStringLiteral("0");
    row("species before pitch", design, FieldId::layerSpecies(2),
        "The species of layer 2 is not one of the nine species.");
    design = layers(1);
    design.kerf = QStringLiteral("1e308");
    design.ripThickness = QStringLiteral("1e308");
    row("pitch beyond a double", design, FieldId::ripThickness(),
        "The sum of the kerf and the ripping thickness is too large to compute.");
    // 1e300 / 1e-300 would be 1e600 strips. Scale 0 keeps the canvas from failing first.
    design = measured(0, "1e300", "1e-300", "0");
    row("strips beyond a double", design, FieldId::length(), "The number of strips is too large to compute.");
    // The pitch is 1e300 - 9.99999999999999e299, about 1e285, which gives about 1e15 strips. That
    // count fits, but 1e15 kerfs of 1e300 come to 1e315.
    design = measured(0, "1e300", "1e300", "-9.99999999999999e299");
    row("blade waste beyond a double", design, FieldId::kerf(),
        "The amount wasted from the blade is too large to compute.");
    // The length is the largest finite double. Divided by about 1.26 the number of strips still
    // fits, and a kerf of 0 wastes nothing, so the earlier limits pass and the leftover is the
    // first to fail.
    design = measured(0, "1.7976931348623157e308", "0", "1.2604000000000009");
    row("leftover beyond a double", design, FieldId::length(),
        "The width of the leftover strip is too large to compute.");

    // The thickness, after the cut figures.
    design = layers(5);
    design.thickness = QStringLiteral("thick");
    row("thickness no number", design, FieldId::thickness(), "The thickness is not a number.");
    design = layers(1);
    design.thickness = QStringLiteral("1.5in");
    row("thickness with a unit", design, FieldId::thickness(), "The thickness is not a number.");
    design = layers(3);
    design.layers[1].woodType = QStringLiteral("Oak");
    design.thickness = QStringLiteral("x");
    row("species before thickness", design, FieldId::layerSpecies(2),
        "The species of layer 2 is not one of the nine species.");
    design = layers(3);
    // An empty thickness and a zero pitch together: the pitch is reported, since the thickness is
    // read after the cut figures.
    design.thickness.clear();
    design.kerf = QStringLiteral("0");
    design.ripThickness = QStringLiteral("0");
    row("pitch before thickness", design, FieldId::ripThickness(), "The kerf and the ripping thickness add up to 0.");

    // The end-grain canvas: its columns alone, then with the leftover strip.
    design = layers(5);
    design.thickness = QStringLiteral("-1");
    row("negative thickness", design, FieldId::thickness(), negativeEndWidth);
    design = layers(5);
    // The pitch is -2 + 1 = -1, which passes the test for 0 but makes the number of strips
    // negative. The thickness is not at fault here, so no field is named.
    design.kerf = QStringLiteral("-2");
    design.ripThickness = QStringLiteral("1");
    row("negative pitch", design, FieldId(), negativeEndWidth);
    design = layers(1);
    design.thickness = QStringLiteral("-0.03"); // columns -126 twips, the leftover strip 425 more
    // With the leftover strip the width would be -126 + 425 = 299 twips, which is positive. The
    // row still fails because the columns are checked alone first.
    design.showLeftoverStrip = 1;
    row("negative thickness, leftover shown", design, FieldId::thickness(), negativeEndWidth);
    // 100 / (-2 + 1) = -100 strips, each 1.5 thick by default, give the -150 twips at scale 1.
    design = measured(1, "100", "-2", "1"); // -100 strips: -150 twips of columns
    design.showLeftoverStrip = 1;
    row("negative strips, leftover shown", design, FieldId(), negativeEndWidth);
    design = layers(1);
    design.kerf = QStringLiteral("0");
    // A pitch this small gives ten million strips for each unit of length. The number is finite,
    // so the size of the canvas stops it.
    design.ripThickness = QStringLiteral("0.0000001");
    row("too many strips", design, FieldId(), tooLarge);
    // Each canvas alone fits (132 and 144 megapixels), both together do not.
    design = layers(33);
    // The limit applies to the sum, here 276 megapixels, so checking each canvas by itself would
    // let this design through.
    design.viewScale = 1000;
    design.length = QStringLiteral("900");
    row("both canvases together", design, FieldId(), tooLarge);
    // 1e300 strips are still a finite number, but times a thickness of 1e300 the columns would be
    // 1e600 wide.
    design = measured(0, "1e300", "0", "1");
    design.thickness = QStringLiteral("1e300");
    row("end-grain columns beyond a double", design, FieldId(), tooLarge);

    // The three-decimal rounding of the result texts.
    design = measured(0, "1e307", "1e300", "1");
    // The pitch is about 1e300, so there are 1e7 strips and a waste of 1e307. That fits a double,
    // but shifting it by three decimals for rounding gives 1e310.
    row("blade waste too large to round", design, FieldId::kerf(),
        "The amount wasted from the blade is too large to compute.");
    // The pitch is ten times the length, so no strip is cut and the waste is 0. The whole length
    // of 1e307 is left over, and it is too large to round.
    design = measured(0, "1e307", "0.125", "1e308");
    row("leftover too large to round", design, FieldId::length(),
        "The width of the leftover strip is too large to compute.");

    // The materials list, last.
    design = layers(4);
    design.viewScale = 0;
    // The widths alternate between 1e308 and -1e308, so the panel's running sum goes 1e308, 0,
    // 1e308, 0 and stays finite. Layers 1 and 3 share a species, though, and their stock adds up
    // to 2e308, so layer 3 is blamed.
    for (int i = 0; i < 4; ++i) {
        design.layers[i].woodType = speciesCatalogue().at(i % 2).name;
        design.layers[i].width = i % 2 ? QStringLiteral("-1e308") : QStringLiteral("1e308");
    }
    row("stock of one species beyond a double", design, FieldId::layerWidth(3),
        "A width in the materials list is too large to compute.");
    // Three layers of each species. The pitch is 1e308 - 9e307 = 1e307 and passes, but two kerfs
    // of 1e308 added up for one species already exceed a double.
    design = layers(9 * 3);
    design.kerf = QStringLiteral("1e308");
    design.ripThickness = QStringLiteral("-9e307");
    row("kerfs of the stock beyond a double", design, FieldId::kerf(),
        "A width in the materials list is too large to compute.");

    // The slide of the end-grain strips, after the materials list; five
    // layers make a panel 5 wide, cut into 14 strips.
    const auto slid = [](SlideKind kind, const char* amount) {
        Design design = layers(5);
        design.slide = StripSlide {kind, QString::fromLatin1(amount)};
        return design;
    };
    row("slide amount no number", slid(SlideKind::Brick, "half"), FieldId::slideAmount(),
        "The slide amount is not a number.");
    row("slide amount below 0", slid(SlideKind::Step, "-0.25"), FieldId::slideAmount(), "The slide amount is below 0.");
    // The panel is 5 wide, so a slide of 5 leaves exactly 0. Nothing left counts as a failure, not
    // only less than nothing.
    row("brick slide as wide as the panel", slid(SlideKind::Brick, "5"), FieldId::slideAmount(),
        "The slides take the whole width of the end-grain board: nothing is left.");
    // 14 strips make 13 steps, and 13 x 0.5 = 6.5 is more than the panel's 5.
    row("steps beyond the panel", slid(SlideKind::Step, "0.5"), FieldId::slideAmount(),
        "The slides take the whole width of the end-grain board: nothing is left.");
    design = slid(SlideKind::Brick, "x");
    design.layers[3].woodType = QStringLiteral("Oak");
    row("species before the slide", design, FieldId::layerSpecies(4),
        "The species of layer 4 is not one of the nine species.");

    // The second glue-up, last.
    const auto second = [](const char* ripThickness, SlideKind kind, const char* amount) {
        Design design = layers(5);
        design.second = SecondGlueUp {QString::fromLatin1(ripThickness), 1, {kind, QString::fromLatin1(amount)}};
        return design;
    };
    row("second ripping thickness no number", second("wide", SlideKind::None, "0"), FieldId::secondRipThickness(),
        "The second ripping thickness is not a number.");
    // This thickness must itself be above 0, unlike the first one, for which only the sum with the
    // kerf is tested.
    row("second ripping thickness 0", second("0", SlideKind::None, "0"), FieldId::secondRipThickness(),
        "The second ripping thickness is not above 0.");
    design = second("0.5", SlideKind::None, "0");
    // -0.5 + 0.5 = 0 for the second cut, while the first pitch, with the default ripping
    // thickness, is not 0 and passes.
    design.kerf = QStringLiteral("-0.5");
    row("second pitch cancels out", design, FieldId::secondRipThickness(),
        "The kerf and the second ripping thickness add up to 0.");
    row("second strip wider than the board", second("6", SlideKind::None, "0"), FieldId::secondRipThickness(),
        "The end-grain board is too narrow for one strip of the second ripping thickness.");
    design = second("1", SlideKind::None, "0");
    // A length of 1 is shorter than one pitch, so the first cut yields no strip and there is
    // nothing to glue up a second time.
    design.length = QStringLiteral("1");
    row("no end-grain strip to rip again", design, FieldId(), "The end-grain board has no length to rip again.");
    row("second slide amount no number", second("1", SlideKind::Brick, "x"), FieldId::secondSlideAmount(),
        "The second slide amount is not a number.");
    row("second slide amount below 0", second("1", SlideKind::Step, "-1"), FieldId::secondSlideAmount(),
        "The second slide amount is below 0.");
    // Four second strips of 1 stepped by 10: 30 off a board 21 long.
    row("second steps beyond the length", second("1", SlideKind::Step, "10"), FieldId::secondSlideAmount(),
        "The second slides take the whole length of the board: nothing is left.");
    // Both glue-ups are faulty, and the slide of the first one is reported.
    design = second("wide", SlideKind::None, "0");
    design.slide = StripSlide {SlideKind::Brick, "-1"};
    row("slide before the second glue-up", design, FieldId::slideAmount(), "The slide amount is below 0.");
}

} // namespace baddesigns
