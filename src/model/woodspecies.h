#pragma once

#include <QString>

#include <optional>

// A wood with what decides how it serves in a board. Every figure may be
// unknown (a user's species or a file's record may leave it out); the
// library's own woods know all but the price.
struct WoodSpecies
{
    QString name;
    int red = 0;
    int green = 0;
    int blue = 0;
    std::optional<double> janka;   // Janka hardness, lbf
    std::optional<double> density; // kg/m3 at 12 % moisture
    std::optional<bool> openPores; // large open pores (red oak): an end grain that soaks up water
    std::optional<bool> oily;      // natural oils that keep glue from holding
    std::optional<bool> irritant;  // dust or skin contact is known to irritate
    QString note;                  // a short note, one sentence
    std::optional<double> price;   // per board foot; none for the library's woods

    // red + 256 * green + 65536 * blue, the form the canvas takes
    qint32 colorValue() const { return red + 256 * green + 65536 * blue; }
    // "RRGGBB", upper case, as the design file stores it
    QString colorHex() const
    {
        return QStringLiteral("%1%2%3")
            .arg(red, 2, 16, QLatin1Char('0'))
            .arg(green, 2, 16, QLatin1Char('0'))
            .arg(blue, 2, 16, QLatin1Char('0'))
            .toUpper();
    }

    bool operator==(const WoodSpecies&) const = default;
};
