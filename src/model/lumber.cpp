/*
 * Keeps one table of thickness classes and works out from it how lumber is named, how thick it is,
 * how many board feet it holds and what it costs per board foot. Whether a class is metric, read
 * from its table row, decides how its text and volume are formed and which unit a lumber row's
 * width and length are in. Thicknesses come out in inches even for metric classes, while a metric
 * row's width and length are in millimetres, so the two must not be multiplied without converting.
 */
#include "model/lumber.h"

#include <array>

#include "model/lengthunit.h"

namespace {


// In each row exactly one of quarters and millimetres is above 0; the class lists and
// isMetricClass() tell the two kinds apart by that.
struct ClassFacts
{
    ThicknessClass thickness;
    int quarters;    // 0 for a class in mm
    int millimetres; // 0 for a class in quarters
    double surfaced; // in, net when surfaced two sides
};

// The hardwood table of surfaced thicknesses; the metric classes planed
// two sides lose 4 mm up to 32 mm, 5 to 8 mm beyond, as metric yards plane
// them.
constexpr std::array<ClassFacts, 13> classFacts {{
    {ThicknessClass::Q4, 4, 0, 13.0 / 16},
    {ThicknessClass::Q5, 5, 0, 1 + 1.0 / 16},
    {ThicknessClass::Q6, 6, 0, 1 + 5.0 / 16},
    {ThicknessClass::Q8, 8, 0, 1.75},
    {ThicknessClass::Q10, 10, 0, 2.25},
    {ThicknessClass::Q12, 12, 0, 2.75},
    {ThicknessClass::Q16, 16, 0, 3.75},
    {ThicknessClass::M26, 0, 26, 22 / millimetresPerInch},
    {ThicknessClass::M32, 0, 32, 28 / millimetresPerInch},
    {ThicknessClass::M40, 0, 40, 35 / millimetresPerInch},
    {ThicknessClass::M52, 0, 52, 46 / millimetresPerInch},
    {ThicknessClass::M65, 0, 65, 58 / millimetresPerInch},
    {ThicknessClass::M80, 0, 80, 72 / millimetresPerInch},
}};

// The enumerator's value is the index, so the table must keep the order of ThicknessClass: a class
// added to one has to go in the same place in the other.
const ClassFacts& facts(ThicknessClass thickness)
{
    return classFacts[std::size_t(thickness)];
}

constexpr double cubicInchesPerBoardFoot = 144;

} // namespace

QList<ThicknessClass> thicknessClasses()
{
    QList<ThicknessClass> all;
    for (const ClassFacts& f : classFacts) {
        if (f.quarters > 0)
            all << f.thickness;
    }
    return all;
}

QList<ThicknessClass> metricThicknessClasses()
{
    QList<ThicknessClass> all;
    for (const ClassFacts& f : classFacts) {
        if (f.millimetres > 0)
            all << f.thickness;
    }
    return all;
}

QList<ThicknessClass> allThicknessClasses()
{
    // The table lists quarters before millimetres too, so this order is also that of the
    // enumerators.
    return thicknessClasses() + metricThicknessClasses();
}

int quarters(ThicknessClass thickness)
{
    return facts(thickness).quarters;
}

int classMillimetres(ThicknessClass thickness)
{
    return facts(thickness).millimetres;
}

bool isMetricClass(ThicknessClass thickness)
{
    return facts(thickness).millimetres > 0;
}

QString thicknessClassText(ThicknessClass thickness)
{
    // A unit word, not a text to translate: the CSV keeps it.
    if (isMetricClass(thickness))
        return QStringLiteral("%1mm").arg(classMillimetres(thickness));
    return QStringLiteral("%1/4").arg(quarters(thickness));
}

std::optional<ThicknessClass> thicknessClassFromText(const QString& text)
{
    QString trimmed = text.trimmed();
    // "52 mm" reads as "52mm".
    if (trimmed.endsWith(QLatin1String("mm")))
        trimmed = trimmed.chopped(2).trimmed() + QStringLiteral("mm");
    // Comparing with what thicknessClassText() writes keeps reading and writing in step. The match
    // is exact, case included: "52 mm" is found, "52MM" and "7/4" are not.
    for (const ClassFacts& f : classFacts) {
        if (trimmed == thicknessClassText(f.thickness))
            return f.thickness;
    }
    return std::nullopt;
}

QString surfacingText(Surfacing surfacing)
{
    return surfacing == Surfacing::Rough ? QStringLiteral("rough") : QStringLiteral("surfaced");
}

std::optional<Surfacing> surfacingFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("rough"))
        return Surfacing::Rough;
    if (trimmed == QLatin1String("surfaced"))
        return Surfacing::Surfaced;
    return std::nullopt;
}

double nominalThickness(ThicknessClass thickness)
{
    if (isMetricClass(thickness))
        return classMillimetres(thickness) / millimetresPerInch;
    // Dividing by 4.0 rather than 4 keeps the fraction: 5/4 gives 1.25, not 1.
    return quarters(thickness) / 4.0;
}

double netThickness(ThicknessClass thickness, Surfacing surfacing)
{
    return surfacing == Surfacing::Rough ? nominalThickness(thickness) : facts(thickness).surfaced;
}

double boardFeet(ThicknessClass thickness, double width, double length)
{
    if (isMetricClass(thickness)) {
        // Cubic millimetres to litres to board feet: no rounding through inches.
        const double litres = classMillimetres(thickness) * width * length / 1e6;
        return litres / litresPerBoardFoot;
    }
    // An 8/4 board of 6 x 96 in holds 2 x 6 x 96 / 144 = 8 board feet. Rough and surfaced boards
    // count alike, since the nominal thickness is used.
    return nominalThickness(thickness) * width * length / cubicInchesPerBoardFoot;
}

LengthUnit rowUnit(const LumberRow& row)
{
    return isMetricClass(row.thickness) ? LengthUnit::Millimetres : LengthUnit::Inches;
}

double rowWidth(const LumberRow& row, LengthUnit unit)
{
    return convertedLength(row.width, rowUnit(row), unit);
}

double rowLength(const LumberRow& row, LengthUnit unit)
{
    return convertedLength(row.length, rowUnit(row), unit);
}

std::optional<double> rowPricePerBoardFoot(const LumberRow& row)
{
    // A quarter class is already priced per board foot. An absent price also leaves here, so the
    // dereference below has a value.
    if (!row.price || !isMetricClass(row.thickness))
        return row.price;
    // A cubic metre is 1000 litres, so 1000 per cubic metre comes to about 2.36 per board foot.
    return *row.price * litresPerBoardFoot / 1000;
}
