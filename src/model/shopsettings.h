#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

#include "model/catalogue.h"
#include "model/inchfraction.h"
#include "model/lumber.h"
#include "model/lengthunit.h"
#include "model/plan.h"
#include "model/result.h"
#include "model/specieslibrary.h"

// What the workshop adds to a design before buying wood: allowances that are
// cut away again, a share for waste, and what the wood costs. Kept with the
// user's settings, never in a design file.
struct ShopSettings
{
    double thicknessAllowance = 0.25;                          // in, planed away after the glue-up
    double lengthAllowance = 2;                                // in, trimmed off the ends
    double waste = 10;                                         // percent added to the board feet
    std::array<std::optional<double>, speciesCount> prices {}; // per board foot, catalogue order; none by default
    double planerWidth = defaultPlanerWidth;                   // in, the widest board the planer takes
    double flattenAllowance = 0.0625;                          // in, sanded or routed off the end-grain board
    // For buying real lumber (see model/cuttingplan.h).
    double edgeAllowance = 0.25;  // in, a board's first rip straightens an edge: usable width = width - this
    double ripAllowance = 0.0625; // in, added to each strip's width for jointing
    int boards = 1;               // boards to make: every strip is needed this many times, sharing the lumber
    // For the asking price per board.
    double labourHours = 0; // hours per board
    double hourlyRate = 0;  // per hour
    double finish = 0;      // finish and supplies per board
    double margin = 0;      // percent on top of materials, labour and finish
    // "Offer the whole species library": off, only the nine and a design's
    // own species records draw and compute.
    bool library = false;
    // The user's own species, in the order they were added; no name is a
    // library wood's or another's (see addUserSpecies()).
    QList<WoodSpecies> userSpecies;
    // Prices per board foot of species beyond the nine (the library's and
    // the user's), by exact name; none by default.
    QMap<QString, double> furtherPrices;
    // "Show inches as fractions": the cut list, the steps, the plan and the
    // sheet write inch figures as fractions of this denominator (16, 32 or
    // 64); off, they are decimals as always.
    bool fractions = false;
    int fractionDenominator = defaultFractionDenominator;
    // Prices per cubic metre, which millimetre designs buy by: the nine's in
    // catalogue order and the further species' by exact name; none by
    // default.
    std::array<std::optional<double>, speciesCount> cubicMetrePrices {};
    QMap<QString, double> furtherCubicMetrePrices;

    bool operator==(const ShopSettings&) const = default;
};

// One field set from text, as the dialog and --setting KEY=VALUE do: keys
// "thicknessallowance", "lengthallowance", "waste", "planerwidth",
// "flattenallowance", "edgeallowance", "ripallowance", "boards" (a whole
// number of 1 or more), "labourhours", "hourlyrate", "finish", "margin",
// "library" (0 or 1), "fractions" (0 or 1), "fractiondenominator" (16, 32
// or 64), "price.<Species>" and "pricem3.<Species>" (per board foot and
// per cubic metre; the name as in the catalogue,
// the library or the settings' user species, exactly; an empty price text
// means none). The value must be a number of 0 or more (the planer width
// above 0) and at most the key's bound, so that every figure
// made from it stays finite; the failure's cause names the field in words
// ("The waste must be a number of 0 or more.", "The waste must be at most
// 1000.").
Result<ShopSettings> withSetting(ShopSettings settings, const QString& key, const QString& text);

// The keys withSetting() takes, in the dialog's order; the dialog builds
// its boxes from them. Neither "library", the fractions' keys nor the
// prices beyond the nine are among them.
QStringList shopSettingKeys();
// "library" and the price keys of every species beyond the nine that has a
// price, in name order (per board foot, then per cubic metre): the further
// keys that a store keeps.
QStringList furtherSettingKeys(const ShopSettings& settings);
// "pricem3.<Species>" of the nine, in catalogue order: the boxes beside the
// prices per board foot.
QStringList cubicMetrePriceKeys();
// "fractions" and "fractiondenominator": kept by a store only when they
// differ from their defaults.
QStringList fractionSettingKeys();
// The denominator inch figures are written in, 0 for decimals.
int inchFractions(const ShopSettings& settings);
// The catalogue index of the species a price key names ("price.Cherry"),
// -1 for any other key.
int priceKeySpecies(const QString& key);
// The same of a price per cubic metre ("pricem3.Cherry").
int cubicMetrePriceKeySpecies(const QString& key);
// A field's value as its box shows it: the number as toText writes it, an
// empty text for no price and for a key that is no setting.
QString settingText(const ShopSettings& settings, const QString& key);

// The price per board foot of a species by name: the nine's from prices,
// any other's from furtherPrices, else the user species' own price, else
// the library's default (none).
std::optional<double> speciesPrice(const ShopSettings& settings, const QString& species);
// The price per cubic metre of a species: its own of the settings, else its
// price per board foot converted (1 cubic metre is 1000 / 2.359737216
// board feet), else none.
std::optional<double> speciesCubicMetrePrice(const ShopSettings& settings, const QString& species);
// What a design in `unit` pays per board foot of a species: an inch design
// its price per board foot, a millimetre design its price per cubic metre
// converted back, so that both cost the same wood alike.
std::optional<double> speciesPricePerBoardFoot(const ShopSettings& settings, const QString& species, LengthUnit unit);

// The species a design may use besides the nine and its own records.
SpeciesOffer speciesOffer(const ShopSettings& settings);

// The settings' lengths (allowances, planer width), kept in inches, in a
// design's unit; fractions only for inches: a millimetre figure is never a
// fraction.
[[nodiscard]] ShopSettings shopSettingsIn(LengthUnit unit, const ShopSettings& settings);
