#pragma once

#include <QList>
#include <QString>

#include <optional>

// Hardwood as yards sell it: a thickness class in quarters of an inch,
// rough or surfaced two sides.
enum class ThicknessClass { Q4, Q5, Q6, Q8, Q10, Q12, Q16 };
enum class Surfacing { Rough, Surfaced };

// Every class, thinnest first.
QList<ThicknessClass> thicknessClasses();
int quarters(ThicknessClass thickness);
// "8/4"
QString thicknessClassText(ThicknessClass thickness);
// The class a text names ("8/4", surrounding spaces allowed); none otherwise.
std::optional<ThicknessClass> thicknessClassFromText(const QString& text);
// "rough" or "surfaced"
QString surfacingText(Surfacing surfacing);
std::optional<Surfacing> surfacingFromText(const QString& text);

// The nominal thickness, quarters / 4 in: what board feet are counted on.
double nominalThickness(ThicknessClass thickness);
// What the board measures: the nominal thickness when rough, the usual
// hardwood table when surfaced two sides (13/16 for 4/4 ... 3 3/4 for 16/4).
double netThickness(ThicknessClass thickness, Surfacing surfacing);
// Nominal thickness x width x length / 144, as yards sell them.
double boardFeet(ThicknessClass thickness, double width, double length);

// One line of the lumber list: boards of one size of one species.
struct LumberRow
{
    QString species; // the species' name, as in the catalogue
    ThicknessClass thickness = ThicknessClass::Q4;
    Surfacing surfacing = Surfacing::Rough;
    double width = 0;            // in
    double length = 0;           // in
    std::optional<int> count;    // boards there are; none for as many as a yard stocks
    std::optional<double> price; // per board foot; none for the species' price of Shop Settings
    bool onHand = false;         // already owned: costs nothing, used before anything is bought

    bool operator==(const LumberRow&) const = default;
};

using LumberList = QList<LumberRow>;
