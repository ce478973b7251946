/*
 * Turns text keys and text values into changes of a ShopSettings and back, and works out what a
 * species costs per board foot or per cubic metre. One resolver maps a key to the place it names,
 * and both the reading and the writing side go through it, so they agree on which keys exist. A
 * change is made on a copy of the settings, which is handed back only when the text has passed its
 * checks. The price look-ups form a chain: a price per cubic metre falls back on the price per
 * board foot, which falls back from the settings to the user's species and then to the library.
 */
#include "model/shopsettings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

#include "model/conversions.h"
#include "model/failures.h"

namespace {

// Neither prefix begins with the other, as the sixth character is "." in one and "m" in the other,
// so the tests for them may come in any order.
const QString priceKeyPrefix = QStringLiteral("price.");
const QString cubicMetrePriceKeyPrefix = QStringLiteral("pricem3.");

// A setting named as the subject of a sentence: "The waste must be ..."
QString fieldName(const QString& key)
{
    if (key == QLatin1String("thicknessallowance"))
        return QCoreApplication::translate("ShopSettings", "The thickness allowance");
    if (key == QLatin1String("lengthallowance"))
        return QCoreApplication::translate("ShopSettings", "The length allowance");
    if (key == QLatin1String("waste"))
        return QCoreApplication::translate("ShopSettings", "The waste");
    if (key == QLatin1String("planerwidth"))
        return QCoreApplication::translate("ShopSettings", "The planer width");
    if (key == QLatin1String("flattenallowance"))
        return QCoreApplication::translate("ShopSettings", "The flattening allowance");
    if (key == QLatin1String("edgeallowance"))
        return QCoreApplication::translate("ShopSettings", "The edge allowance");
    if (key == QLatin1String("ripallowance"))
        return QCoreApplication::translate("ShopSettings", "The rip allowance");
    if (key == QLatin1String("boards"))
        return QCoreApplication::translate("ShopSettings", "The number of boards to make");
    if (key == QLatin1String("labourhours"))
        return QCoreApplication::translate("ShopSettings", "The labour hours per board");
    if (key == QLatin1String("hourlyrate"))
        return QCoreApplication::translate("ShopSettings", "The hourly rate");
    if (key == QLatin1String("finish"))
        return QCoreApplication::translate("ShopSettings", "The finish and supplies per board");
    if (key == QLatin1String("margin"))
        return QCoreApplication::translate("ShopSettings", "The margin");
    if (key == QLatin1String("library"))
        return QCoreApplication::translate("ShopSettings", "The library setting");
    if (key == QLatin1String("fractions"))
        return QCoreApplication::translate("ShopSettings", "The fractions setting");
    if (key == QLatin1String("fractiondenominator"))
        return QCoreApplication::translate("ShopSettings", "The fraction denominator");
    // Whatever is left after this test is named as a price per board foot, its first characters
    // cut off unchecked. Unknown keys must therefore be turned away before this is called, as
    // withSetting() does.
    if (key.startsWith(cubicMetrePriceKeyPrefix))
        return QCoreApplication::translate("ShopSettings", "The price per cubic metre of %1")
            .arg(key.mid(cubicMetrePriceKeyPrefix.size()));
    //: %1 is a species
    return QCoreApplication::translate("ShopSettings", "The price of %1").arg(key.mid(priceKeyPrefix.size()));
}

// The field a key names: a number, the price of one of the nine or of a
// further species, the library switch; none for a key that is no setting.
struct SettingField
{
    // Points into the settings given to settingField(), so it is good only while that object
    // lives.
    double* number = nullptr;
    // Catalogue index, -1 for none; test it before it indexes a price array.
    int species = -1;
    QString further = {}; // a further species's name
    bool library = false;
    int* whole = nullptr; // the boards to make
    bool fractions = false;
    bool denominator = false;
    bool perCubicMetre = false; // the price is per cubic metre
};

// Names match exactly, capitals included.
bool isUserSpecies(const ShopSettings& settings, const QString& name)
{
    for (const WoodSpecies& species : settings.userSpecies) {
        if (species.name == name)
            return true;
    }
    return false;
}

// The further species a price key names: of the library or the user's.
QString furtherPriceSpecies(const ShopSettings& settings, const QString& key)
{
    // The nine are turned away here because they are reached by index. A key thus never yields
    // both a species index and a further name.
    if (!key.startsWith(priceKeyPrefix) || priceKeySpecies(key) >= 0)
        return QString();
    const QString name = key.mid(priceKeyPrefix.size());
    // An empty name tells the caller that neither the library nor the user's list knows the wood.
    return libraryWood(name) || isUserSpecies(settings, name) ? name : QString();
}

// Follows furtherPriceSpecies() step by step for the other prefix; a change to the rule belongs in
// both.
QString furtherCubicMetrePriceSpecies(const ShopSettings& settings, const QString& key)
{
    if (!key.startsWith(cubicMetrePriceKeyPrefix) || cubicMetrePriceKeySpecies(key) >= 0)
        return QString();
    const QString name = key.mid(cubicMetrePriceKeyPrefix.size());
    return libraryWood(name) || isUserSpecies(settings, name) ? name : QString();
}

// Takes the settings by non-const reference because the result may hold pointers into them. The
// user's species are consulted too, so the same price key can be a setting for one ShopSettings
// and unknown to another.
SettingField settingField(ShopSettings& settings, const QString& key)
{
    if (key == QLatin1String("thicknessallowance"))
        return {.number = &settings.thicknessAllowance};
    if (key == QLatin1String("lengthallowance"))
        return {.number = &settings.lengthAllowance};
    if (key == QLatin1String("waste"))
        return {.number = &settings.waste};
    if (key == QLatin1String("planerwidth"))
        return {.number = &settings.planerWidth};
    if (key == QLatin1String("flattenallowance"))
        return {.number = &settings.flattenAllowance};
    if (key == QLatin1String("edgeallowance"))
        return {.number = &settings.edgeAllowance};
    if (key == QLatin1String("ripallowance"))
        return {.number = &settings.ripAllowance};
    if (key == QLatin1String("boards"))
        return {.whole = &settings.boards};
    if (key == QLatin1String("labourhours"))
        return {.number = &settings.labourHours};
    if (key == QLatin1String("hourlyrate"))
        return {.number = &settings.hourlyRate};
    if (key == QLatin1String("finish"))
        return {.number = &settings.finish};
    if (key == QLatin1String("margin"))
        return {.number = &settings.margin};
    if (key == QLatin1String("library"))
        return {.library = true};
    if (key == QLatin1String("fractions"))
        return {.fractions = true};
    if (key == QLatin1String("fractiondenominator"))
        return {.denominator = true};
    // The per cubic metre mark is set for any key with this prefix, even when the species is
    // unknown, so it does not show on its own that the key is valid.
    if (key.startsWith(cubicMetrePriceKeyPrefix))
        return {.species = cubicMetrePriceKeySpecies(key),
                .further = furtherCubicMetrePriceSpecies(settings, key),
                .perCubicMetre = true};
    // A key that fits nothing above ends here as well: without the prefix it gets index -1 and an
    // empty name, which leaves every target unset.
    return {.species = priceKeySpecies(key), .further = furtherPriceSpecies(settings, key)};
}

// The largest value a key takes: generous for any shop, and small enough
// that the board feet and costs of any design that computes stay finite.
double upperBound(const QString& key)
{
    if (key == QLatin1String("waste") || key == QLatin1String("margin"))
        return 1000; // percent
    if (key == QLatin1String("boards") || key == QLatin1String("labourhours"))
        return 1000;
    if (key == QLatin1String("lengthallowance") || key == QLatin1String("planerwidth"))
        return 1000; // in
    if (key == QLatin1String("thicknessallowance") || key == QLatin1String("flattenallowance")
        || key == QLatin1String("edgeallowance") || key == QLatin1String("ripallowance"))
        return 100; // in
    // At about 423.8 board feet to the cubic metre, this bound comes to some 2.36 million per
    // board foot, the same order as the bound for the other prices.
    if (key.startsWith(cubicMetrePriceKeyPrefix))
        return 1000000000; // a price per cubic metre: some 424 board feet
    return 1000000;        // a price per board foot, an hourly rate, the finish per board
}

} // namespace

QStringList shopSettingKeys()
{
    QStringList keys {
        QStringLiteral("thicknessallowance"), QStringLiteral("lengthallowance"),  QStringLiteral("waste"),
        QStringLiteral("planerwidth"),        QStringLiteral("flattenallowance"), QStringLiteral("edgeallowance"),
        QStringLiteral("ripallowance"),       QStringLiteral("boards"),           QStringLiteral("labourhours"),
        QStringLiteral("hourlyrate"),         QStringLiteral("finish"),           QStringLiteral("margin")};
    // Only the board foot prices follow the twelve fixed keys; the cubic metre keys have a list of
    // their own in cubicMetrePriceKeys().
    for (const Species& species : speciesCatalogue())
        keys << priceKeyPrefix + species.name;
    return keys;
}

QStringList fractionSettingKeys()
{
    return {QStringLiteral("fractions"), QStringLiteral("fractiondenominator")};
}

// Switching fractions off leaves the stored denominator alone, so it is still there when they are
// switched on again.
int inchFractions(const ShopSettings& settings)
{
    return settings.fractions ? settings.fractionDenominator : 0;
}

int priceKeySpecies(const QString& key)
{
    // "price.Cherry" is looked up as "Cherry". A name outside the catalogue gives -1 too, so -1
    // does not mean that the key is no price.
    return key.startsWith(priceKeyPrefix) ? speciesIndex(key.mid(priceKeyPrefix.size())) : -1;
}

int cubicMetrePriceKeySpecies(const QString& key)
{
    return key.startsWith(cubicMetrePriceKeyPrefix) ? speciesIndex(key.mid(cubicMetrePriceKeyPrefix.size())) : -1;
}

QStringList cubicMetrePriceKeys()
{
    QStringList keys;
    for (const Species& species : speciesCatalogue())
        keys << cubicMetrePriceKeyPrefix + species.name;
    return keys;
}

QString settingText(const ShopSettings& settings, const QString& key)
{
    // settingField() needs settings it may point into, and these are const, hence the copy. It
    // must outlive the field, whose pointers lead into it.
    ShopSettings read = settings; // the field is only read
    const SettingField field = settingField(read, key);
    if (field.number)
        return toText(*field.number);
    if (field.whole)
        return QString::number(*field.whole);
    // These are chosen before it is known whether the key is a price at all; they are used only
    // behind the species and further name tests.
    const auto& prices = field.perCubicMetre ? read.cubicMetrePrices : read.prices;
    const auto& further = field.perCubicMetre ? read.furtherCubicMetrePrices : read.furtherPrices;
    // One of the nine without a price passes this and every later test, and so ends as the empty
    // text.
    if (field.species >= 0 && prices[field.species])
        return toText(*prices[field.species]);
    if (field.library)
        return read.library ? QStringLiteral("1") : QStringLiteral("0");
    if (field.fractions)
        return read.fractions ? QStringLiteral("1") : QStringLiteral("0");
    if (field.denominator)
        return QString::number(read.fractionDenominator);
    // The contains() test keeps "no price" apart from a price of 0, since value() would give 0 for
    // a missing entry.
    if (!field.further.isEmpty() && further.contains(field.further))
        return toText(further.value(field.further));
    return QString();
}

// The settings come by value and the resolved field points into this copy, so the writes below
// land in the object that is returned. On a failure the copy is dropped and the caller's settings
// stay as they were.
Result<ShopSettings> withSetting(ShopSettings settings, const QString& key, const QString& text)
{
    const SettingField found = settingField(settings, key);
    double* const field = found.number;
    const int species = found.species;
    // A key is unknown when none of the targets is set. The per cubic metre mark is left out of
    // the test because it is also set for a species nobody knows.
    if (!field && species < 0 && found.further.isEmpty() && !found.library && !found.whole && !found.fractions
        && !found.denominator)
        return Failure {FieldId::shopSetting(key),
                        QCoreApplication::translate("ShopSettings", "There is no shop setting \"%1\".").arg(key)};

    // Blanks around the digit are accepted, as in " 1 ", but "true", "01" and an empty text are
    // refused.
    if (found.library || found.fractions) {
        const QString value = text.trimmed();
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            //: %1 is the setting, as "The library setting"
            return Failure {FieldId::shopSetting(key),
                            QCoreApplication::translate("ShopSettings", "%1 must be 0 or 1.").arg(fieldName(key))};
        (found.library ? settings.library : settings.fractions) = value == QLatin1String("1");
        return settings;
    }
    if (found.denominator) {
        // toInt() clears this flag for text that is no integer, such as "" or "16.0", so such text
        // is refused whatever number it returns.
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok || !isFractionDenominator(value))
            //: %1 is the setting, as "The fraction denominator"
            return Failure {
                FieldId::shopSetting(key),
                QCoreApplication::translate("ShopSettings", "%1 must be 16, 32 or 64.").arg(fieldName(key))};
        settings.fractionDenominator = value;
        return settings;
    }
    auto& prices = found.perCubicMetre ? settings.cubicMetrePrices : settings.prices;
    auto& furtherPrices = found.perCubicMetre ? settings.furtherCubicMetrePrices : settings.furtherPrices;
    // An empty text clears a price, and this is settled before any number is parsed. Only prices
    // have this meaning for it.
    if (species >= 0 && text.trimmed().isEmpty()) {
        prices[species].reset();
        return settings;
    }
    // Removing a price that was never set does nothing, so clearing twice is no failure.
    if (!found.further.isEmpty() && text.trimmed().isEmpty()) {
        furtherPrices.remove(found.further);
        return settings;
    }
    const std::optional<double> value = toNumber(text);
    // "2.5" is refused because it differs from its truncated value 2, while "3" passes.
    if (found.whole) {
        // Boards are made whole, one at least.
        if (!value || *value < 1 || *value != std::trunc(*value))
            //: %1 is the setting, as "The number of boards to make"
            return Failure {FieldId::shopSetting(key),
                            QCoreApplication::translate("ShopSettings", "%1 must be a whole number of 1 or more.")
                                .arg(fieldName(key))};
        // The bound must be tested before the conversion to int below, as a double outside the
        // range of int has no defined conversion.
        if (*value > upperBound(key))
            return settingTooLargeFailure(key, fieldName(key), upperBound(key));
        *found.whole = int(*value);
        return settings;
    }
    // A planer of no width takes no board.
    if (key == QLatin1String("planerwidth") && (!value || *value <= 0))
        return settingNotPositiveFailure(key, fieldName(key));
    // Zero is a valid value here, for instance for no waste; the planer width has already been
    // held to more than 0 above.
    if (!value || *value < 0)
        //: %1 is the setting, as "The waste"
        return Failure {
            FieldId::shopSetting(key),
            QCoreApplication::translate("ShopSettings", "%1 must be a number of 0 or more.").arg(fieldName(key))};
    // The bound itself is allowed: a waste of 1000 passes and 1000.5 does not.
    if (*value > upperBound(key))
        return settingTooLargeFailure(key, fieldName(key), upperBound(key));
    // The unknown key test at the top guarantees that one of these three targets exists, so the
    // last branch has a name to store under. Inserting replaces an earlier price of that name.
    if (field)
        *field = *value;
    else if (species >= 0)
        prices[species] = *value;
    else
        furtherPrices.insert(found.further, *value);
    return settings;
}

QStringList furtherSettingKeys(const ShopSettings& settings)
{
    QStringList keys {QStringLiteral("library")};
    // QMap walks its keys in ascending order, which gives the name order without sorting.
    for (auto it = settings.furtherPrices.cbegin(); it != settings.furtherPrices.cend(); ++it)
        keys << priceKeyPrefix + it.key();
    for (auto it = settings.furtherCubicMetrePrices.cbegin(); it != settings.furtherCubicMetrePrices.cend(); ++it)
        keys << cubicMetrePriceKeyPrefix + it.key();
    return keys;
}

std::optional<double> speciesPrice(const ShopSettings& settings, const QString& species)
{
    // For one of the nine the search ends here even when it has no price; neither the user's
    // species nor the library is asked.
    if (const int index = speciesIndex(species); index >= 0)
        return settings.prices[index];
    // An entry here overrides the price in the species' own record, even when the entry is 0.
    if (const auto it = settings.furtherPrices.constFind(species); it != settings.furtherPrices.cend())
        return *it;
    // A user species without a price also ends the search, with none as the answer.
    for (const WoodSpecies& own : settings.userSpecies) {
        if (own.name == species)
            return own.price;
    }
    if (const WoodSpecies* known = libraryWood(species))
        return known->price;
    return std::nullopt;
}

std::optional<double> speciesCubicMetrePrice(const ShopSettings& settings, const QString& species)
{
    // When one of the nine has no cubic metre price of its own, control leaves this block and
    // reaches the conversion below.
    if (const int index = speciesIndex(species); index >= 0) {
        if (settings.cubicMetrePrices[index])
            return settings.cubicMetrePrices[index];
    } else if (const auto it = settings.furtherCubicMetrePrices.constFind(species);
               it != settings.furtherCubicMetrePrices.cend()) {
        return *it;
    }
    // A price of 10 per board foot becomes 10 * 1000 / 2.359737216, about 4237.76 per cubic metre.
    if (const std::optional<double> perBoardFoot = speciesPrice(settings, species))
        return *perBoardFoot * 1000 / litresPerBoardFoot;
    return std::nullopt;
}

std::optional<double> speciesPricePerBoardFoot(const ShopSettings& settings, const QString& species, LengthUnit unit)
{
    // An inch design does not look at cubic metre prices, even where one is set.
    if (unit == LengthUnit::Inches)
        return speciesPrice(settings, species);
    const std::optional<double> perCubicMetre = speciesCubicMetrePrice(settings, species);
    // Undoes the conversion in speciesCubicMetrePrice(): a wood priced only per board foot gets
    // its price back, apart from rounding, while one with its own price of 1000 per cubic metre
    // comes to about 2.36.
    return perCubicMetre ? std::optional<double>(*perCubicMetre * litresPerBoardFoot / 1000) : std::nullopt;
}

SpeciesOffer speciesOffer(const ShopSettings& settings)
{
    return SpeciesOffer {settings.library, settings.userSpecies};
}

// The result is for computing in the design's unit. Converting it again would scale the lengths
// twice, and withSetting() bounds lengths in inches.
ShopSettings shopSettingsIn(LengthUnit unit, const ShopSettings& settings)
{
    if (unit == LengthUnit::Inches)
        return settings;
    ShopSettings converted = settings;
    // A length added to ShopSettings must join this list, or it stays in inches in a millimetre
    // design. A thickness allowance of 0.25 becomes 6.35 there.
    for (double* length : {&converted.thicknessAllowance, &converted.lengthAllowance, &converted.planerWidth,
                           &converted.flattenAllowance, &converted.edgeAllowance, &converted.ripAllowance})
        *length = fromInches(*length, unit);
    // With this off, inchFractions() gives 0 for the converted settings.
    converted.fractions = false;
    return converted;
}
