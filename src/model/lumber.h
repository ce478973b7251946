#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "model/design.h"
#include "model/lengthunit.h"

// Hardwood as yards sell it: a thickness class in quarters of an inch, or
// in millimetres where yards sell metric boards, rough or surfaced two
// sides.
enum class ThicknessClass { Q4, Q5, Q6, Q8, Q10, Q12, Q16, M26, M32, M40, M52, M65, M80 };
enum class Surfacing { Rough, Surfaced };

// 1 board foot is 144 cubic inches: exactly this many litres.
inline constexpr double litresPerBoardFoot = 2.359737216;

// Every class in quarters, thinnest first.
QList<ThicknessClass> thicknessClasses();
// Every class in millimetres, thinnest first.
QList<ThicknessClass> metricThicknessClasses();
// The quarters, then the millimetres: what a list of lumber offers.
QList<ThicknessClass> allThicknessClasses();
// 0 for a class in millimetres.
int quarters(ThicknessClass thickness);
// 0 for a class in quarters.
int classMillimetres(ThicknessClass thickness);
bool isMetricClass(ThicknessClass thickness);
// "8/4", "52mm"
QString thicknessClassText(ThicknessClass thickness);
// The class a text names ("8/4", "52mm" or "52 mm", surrounding spaces
// allowed); none otherwise.
std::optional<ThicknessClass> thicknessClassFromText(const QString& text);
// "rough" or "surfaced"
QString surfacingText(Surfacing surfacing);
std::optional<Surfacing> surfacingFromText(const QString& text);

// The nominal thickness in inches, quarters / 4 in (or the millimetres /
// 25.4): what board feet are counted on.
double nominalThickness(ThicknessClass thickness);
// What the board measures, in inches: the nominal thickness when rough, the
// usual hardwood table when surfaced two sides (13/16 for 4/4 ... 3 3/4 for
// 16/4; 22 mm for 26 mm ... 72 mm for 80 mm).
double netThickness(ThicknessClass thickness, Surfacing surfacing);
// Nominal thickness x width x length / 144, as yards sell them; the width
// and length in the class's unit (inches, or mm for a class in mm).
double boardFeet(ThicknessClass thickness, double width, double length);

// One line of the lumber list: boards of one size of one species.
struct LumberRow
{
    QString species; // the species' name, as in the catalogue
    ThicknessClass thickness = ThicknessClass::Q4;
    Surfacing surfacing = Surfacing::Rough;
    // A row of a class in millimetres is metric throughout: its width and
    // length are in mm and its price is per cubic metre.
    double width = 0;            // in (mm)
    double length = 0;           // in (mm)
    std::optional<int> count;    // boards there are; none for as many as a yard stocks
    std::optional<double> price; // per board foot (cubic metre); none for the species' price of Shop Settings
    bool onHand = false;         // already owned: costs nothing, used before anything is bought

    bool operator==(const LumberRow&) const = default;
};

using LumberList = QList<LumberRow>;

// The unit of a row's width and length: millimetres for a class in mm.
LengthUnit rowUnit(const LumberRow& row);
// The row's sizes written in `unit`.
double rowWidth(const LumberRow& row, LengthUnit unit);
double rowLength(const LumberRow& row, LengthUnit unit);
// The row's own price per board foot: a metric row's price per cubic metre
// converted; none when the row has none.
std::optional<double> rowPricePerBoardFoot(const LumberRow& row);
