#include "model/lumber.h"

#include <array>

namespace {

struct ClassFacts
{
    ThicknessClass thickness;
    int quarters;
    double surfaced; // in, net when surfaced two sides
};

// The hardwood table of surfaced thicknesses.
constexpr std::array<ClassFacts, 7> classFacts {{
    {ThicknessClass::Q4, 4, 13.0 / 16},
    {ThicknessClass::Q5, 5, 1 + 1.0 / 16},
    {ThicknessClass::Q6, 6, 1 + 5.0 / 16},
    {ThicknessClass::Q8, 8, 1.75},
    {ThicknessClass::Q10, 10, 2.25},
    {ThicknessClass::Q12, 12, 2.75},
    {ThicknessClass::Q16, 16, 3.75},
}};

const ClassFacts& facts(ThicknessClass thickness)
{
    return classFacts[std::size_t(thickness)];
}

constexpr double cubicInchesPerBoardFoot = 144;

} // namespace

QList<ThicknessClass> thicknessClasses()
{
    QList<ThicknessClass> all;
    for (const ClassFacts& f : classFacts)
        all << f.thickness;
    return all;
}

int quarters(ThicknessClass thickness)
{
    return facts(thickness).quarters;
}

QString thicknessClassText(ThicknessClass thickness)
{
    return QStringLiteral("%1/4").arg(quarters(thickness));
}

std::optional<ThicknessClass> thicknessClassFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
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
    return quarters(thickness) / 4.0;
}

double netThickness(ThicknessClass thickness, Surfacing surfacing)
{
    return surfacing == Surfacing::Rough ? nominalThickness(thickness) : facts(thickness).surfaced;
}

double boardFeet(ThicknessClass thickness, double width, double length)
{
    return nominalThickness(thickness) * width * length / cubicInchesPerBoardFoot;
}
