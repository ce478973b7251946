#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/boardchecks.h"
#include "model/design.h"
#include "model/evaluation.h"
#include "model/result.h"
#include "model/shopsettings.h"

// What to buy of one species and how much of it goes into the board.
struct CutListRow
{
    int species = 0; // position in the evaluation's species table (the catalogue index for the nine)
    QString name;
    int strips = 0;            // the layers of this species
    QStringList widths;        // their width texts in layer order
    double stockThickness = 0; // thickness + thickness allowance
    double stockWidth = 0;     // the materials list's width: the widths and a kerf between each two
    double stockLength = 0;    // length + length allowance
    double boardFeet = 0;      // thickness x width x length / 144, plus the waste
    // A millimetre design's volume instead of the board feet (which stay
    // 0): thickness x width x length in litres, plus the waste.
    double litres = 0;
    std::optional<double> cost; // none when the species has no price

    bool operator==(const CutListRow&) const = default;
};

struct CutList
{
    QList<CutListRow> rows; // catalogue order, then further species in order of first use; species in use only
    double totalBoardFeet = 0;
    double totalLitres = 0; // a millimetre design's

    std::optional<double> totalCost; // none when no species in use has a price
    QStringList unpriced;            // the species in use without a price, when some have one
    QStringList steps;               // the cut steps, one text each
    double finishedThickness = 0;    // the ripping thickness less the flattening allowance
    // Said when the exact strip count of the steps differs from the
    // window's floating figure; empty otherwise.
    QString countNote;
    // With the species library in use (offered by the settings, or a
    // further species in the design): the checks and the weight of the
    // finished board, which the text and JSON then show. Without it the
    // list is as it has always been.
    bool speciesFacts = false;
    QList<BoardCheck> checks;
    std::optional<BoardWeight> weight; // none when a species in use has no density
    // The finished board the weight is of: the end-grain board, or the
    // final board of a second glue-up, at the finished thickness.
    double finishedLength = 0;
    double finishedWidth = 0;
    // The denominator the texts write inch figures in (inchFractions() of
    // the settings), 0 for decimals. CSV and JSON keep their numbers.
    int fractions = 0;
    // The unit of every length above, the design's; the settings' lengths
    // are converted to it, a millimetre list has no fractions and buys by
    // litres and cubic metres.
    LengthUnit unit = LengthUnit::Inches;

    bool operator==(const CutList&) const = default;
};

// The buy list and the cut steps of a design from its one evaluation (the
// design gives the texts as typed), in the design's unit: the settings,
// kept in inches, are converted to it. Counts strips exactly, splits the glue-up
// as the planer needs, and fails on a layer of width 0 or below, which no
// saw can rip, or on a figure too large.
Result<CutList> cutList(const Design& design, const Evaluation& run, const ShopSettings& settings);
// The same, evaluating the design first.
Result<CutList> cutList(const Design& design, const ShopSettings& settings);

// A measurement as the shop steps write it: as it is when a whole number
// of 64ths of an inch, else rounded to three decimals ("19mm" is 0.748);
// with fractions of 16, 32 or 64, as inchFraction() writes it.
QString shopText(double value, int fractions = 0);

// Equal widths counted together, in the order they first appear: "111 x
// 0.5, 111 x 0.25"; a width that appears once stands alone.
struct WidthGroup
{
    QString width; // the text of its first appearance
    int count = 0;

    bool operator==(const WidthGroup&) const = default;
};
QList<WidthGroup> widthGroups(const QStringList& widths);
// "111 x 0.5", or the width alone for a group of one.
QStringList widthGroupTexts(const QList<WidthGroup>& groups);

// Two decimals, an exact half to the even neighbour: 0.125 gives "0.12",
// 0.375 gives "0.38", 2 gives "2.00".
QString roundToTwoDecimals(double value);
// Four decimals the same way: cubic metres as the buy list writes them.
QString roundToFourDecimals(double value);

// A volume of wood as a millimetre design's texts give it: "18.88 l
// (0.0189 m³)" for 8 board feet.
QString metricVolumeText(double boardFeet);

// The buy list as the text, the sheet and the Cut List window show it: the
// column headings, one row's cells and the totals row, in column order. A
// millimetre design has litres and cubic metres where an inch design has
// board feet.
QStringList buyListHeadings(LengthUnit unit = LengthUnit::Inches);
QStringList buyListCells(const CutListRow& row, int fractions = 0, LengthUnit unit = LengthUnit::Inches);
QStringList buyListTotals(const CutList& list);
// "Total 28.12; no price for Cherry and Bubinga" when a total cost leaves
// out species without a price; empty otherwise.
QString unpricedLine(const CutList& list);
// "Finished thickness after flattening: 1.238"
QString finishedLine(const CutList& list);
// "Weight: 2.07 kg (4.56 lb)", or "Weight: unknown; a species in use has
// no density."
QString weightLine(const CutList& list);
// "Finished board: 20 x 11.5 x 1.238 in (length x width x thickness)", the
// board the weight is of; "mm" for a millimetre design.
QString finishedBoardLine(const CutList& list);
// The layers a check is about as a reader lists them: "1, 3".
QString checkLayersText(const BoardCheck& check);
// The columns of counts and figures, which read best right-aligned.
QList<int> buyListFigureColumns(LengthUnit unit = LengthUnit::Inches);
// The cut steps as they are printed and shown: "1. Rip ...", one each.
QStringList numberedSteps(const CutList& list);

// The whole text as --cut-list prints it and Copy puts it on the
// clipboard: the buy list, the steps, then a "Plan" section of the plan's
// lines when there are any.
QString cutListText(const CutList& list, const QStringList& planLines = {});
// A header line and one line per species; numbers as toText writes them.
// A millimetre design has the columns litres and cubic_metres where an
// inch design has board_feet.
QString cutListCsv(const CutList& list);
// design (its name), settings, species (with widths and widthgroups),
// totalboardfeet, totalcost, unpriced, finishedthickness, steps, units ("in"
// or "mm", of every length, the settings' included; a millimetre design:
// litres and cubicmetres for boardfeet, totallitres and totalcubicmetres for
// totalboardfeet, and the settings' cubicmetreprices beside prices); with the
// species facts also checks (objects kind, layers, text) and weight
// (object kg, lb, or null).
QJsonObject cutListJson(const CutList& list, const QString& designName, const ShopSettings& settings);
