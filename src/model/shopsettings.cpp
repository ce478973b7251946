#include "model/shopsettings.h"

#include <QStringList>

#include <cmath>

#include "model/conversions.h"
#include "model/failures.h"

namespace {

const QString priceKeyPrefix = QStringLiteral("price.");

QString fieldName(const QString& key)
{
    if (key == QLatin1String("thicknessallowance"))
        return QStringLiteral("The thickness allowance");
    if (key == QLatin1String("lengthallowance"))
        return QStringLiteral("The length allowance");
    if (key == QLatin1String("waste"))
        return QStringLiteral("The waste");
    if (key == QLatin1String("planerwidth"))
        return QStringLiteral("The planer width");
    if (key == QLatin1String("flattenallowance"))
        return QStringLiteral("The flattening allowance");
    if (key == QLatin1String("edgeallowance"))
        return QStringLiteral("The edge allowance");
    if (key == QLatin1String("ripallowance"))
        return QStringLiteral("The rip allowance");
    if (key == QLatin1String("boards"))
        return QStringLiteral("The number of boards to make");
    if (key == QLatin1String("labourhours"))
        return QStringLiteral("The labour hours per board");
    if (key == QLatin1String("hourlyrate"))
        return QStringLiteral("The hourly rate");
    if (key == QLatin1String("finish"))
        return QStringLiteral("The finish and supplies per board");
    if (key == QLatin1String("margin"))
        return QStringLiteral("The margin");
    if (key == QLatin1String("library"))
        return QStringLiteral("The library setting");
    if (key == QLatin1String("fractions"))
        return QStringLiteral("The fractions setting");
    if (key == QLatin1String("fractiondenominator"))
        return QStringLiteral("The fraction denominator");
    return QStringLiteral("The price of %1").arg(key.mid(priceKeyPrefix.size()));
}

// The field a key names: a number, the price of one of the nine or of a
// further species, the library switch; none for a key that is no setting.
struct SettingField
{
    double* number = nullptr;
    int species = -1;
    QString further = {}; // a further species's name
    bool library = false;
    int* whole = nullptr; // the boards to make
    bool fractions = false;
    bool denominator = false;
};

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
    if (!key.startsWith(priceKeyPrefix) || priceKeySpecies(key) >= 0)
        return QString();
    const QString name = key.mid(priceKeyPrefix.size());
    return libraryWood(name) || isUserSpecies(settings, name) ? name : QString();
}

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
    return 1000000; // a price per board foot, an hourly rate, the finish per board
}

} // namespace

QStringList shopSettingKeys()
{
    QStringList keys {
        QStringLiteral("thicknessallowance"), QStringLiteral("lengthallowance"),  QStringLiteral("waste"),
        QStringLiteral("planerwidth"),        QStringLiteral("flattenallowance"), QStringLiteral("edgeallowance"),
        QStringLiteral("ripallowance"),       QStringLiteral("boards"),           QStringLiteral("labourhours"),
        QStringLiteral("hourlyrate"),         QStringLiteral("finish"),           QStringLiteral("margin")};
    for (const Species& species : speciesCatalogue())
        keys << priceKeyPrefix + species.name;
    return keys;
}

QStringList fractionSettingKeys()
{
    return {QStringLiteral("fractions"), QStringLiteral("fractiondenominator")};
}

int inchFractions(const ShopSettings& settings)
{
    return settings.fractions ? settings.fractionDenominator : 0;
}

int priceKeySpecies(const QString& key)
{
    return key.startsWith(priceKeyPrefix) ? speciesIndex(key.mid(priceKeyPrefix.size())) : -1;
}

QString settingText(const ShopSettings& settings, const QString& key)
{
    ShopSettings read = settings; // the field is only read
    const SettingField field = settingField(read, key);
    if (field.number)
        return toText(*field.number);
    if (field.whole)
        return QString::number(*field.whole);
    if (field.species >= 0 && read.prices[field.species])
        return toText(*read.prices[field.species]);
    if (field.library)
        return read.library ? QStringLiteral("1") : QStringLiteral("0");
    if (field.fractions)
        return read.fractions ? QStringLiteral("1") : QStringLiteral("0");
    if (field.denominator)
        return QString::number(read.fractionDenominator);
    if (!field.further.isEmpty() && read.furtherPrices.contains(field.further))
        return toText(read.furtherPrices.value(field.further));
    return QString();
}

Result<ShopSettings> withSetting(ShopSettings settings, const QString& key, const QString& text)
{
    const SettingField found = settingField(settings, key);
    double* const field = found.number;
    const int species = found.species;
    if (!field && species < 0 && found.further.isEmpty() && !found.library && !found.whole && !found.fractions
        && !found.denominator)
        return Failure {FieldId::shopSetting(key), QStringLiteral("There is no shop setting \"%1\".").arg(key)};

    if (found.library || found.fractions) {
        const QString value = text.trimmed();
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            return Failure {FieldId::shopSetting(key), fieldName(key) + QStringLiteral(" must be 0 or 1.")};
        (found.library ? settings.library : settings.fractions) = value == QLatin1String("1");
        return settings;
    }
    if (found.denominator) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok || !isFractionDenominator(value))
            return Failure {FieldId::shopSetting(key), fieldName(key) + QStringLiteral(" must be 16, 32 or 64.")};
        settings.fractionDenominator = value;
        return settings;
    }
    if (species >= 0 && text.trimmed().isEmpty()) {
        settings.prices[species].reset();
        return settings;
    }
    if (!found.further.isEmpty() && text.trimmed().isEmpty()) {
        settings.furtherPrices.remove(found.further);
        return settings;
    }
    const std::optional<double> value = toNumber(text);
    if (found.whole) {
        // Boards are made whole, one at least.
        if (!value || *value < 1 || *value != std::trunc(*value))
            return Failure {FieldId::shopSetting(key),
                            fieldName(key) + QStringLiteral(" must be a whole number of 1 or more.")};
        if (*value > upperBound(key))
            return settingTooLargeFailure(key, fieldName(key), upperBound(key));
        *found.whole = int(*value);
        return settings;
    }
    // A planer of no width takes no board.
    if (key == QLatin1String("planerwidth") && (!value || *value <= 0))
        return settingNotPositiveFailure(key, fieldName(key));
    if (!value || *value < 0)
        return Failure {FieldId::shopSetting(key), fieldName(key) + QStringLiteral(" must be a number of 0 or more.")};
    if (*value > upperBound(key))
        return settingTooLargeFailure(key, fieldName(key), upperBound(key));
    if (field)
        *field = *value;
    else if (species >= 0)
        settings.prices[species] = *value;
    else
        settings.furtherPrices.insert(found.further, *value);
    return settings;
}

QStringList furtherSettingKeys(const ShopSettings& settings)
{
    QStringList keys {QStringLiteral("library")};
    for (auto it = settings.furtherPrices.cbegin(); it != settings.furtherPrices.cend(); ++it)
        keys << priceKeyPrefix + it.key();
    return keys;
}

std::optional<double> speciesPrice(const ShopSettings& settings, const QString& species)
{
    if (const int index = speciesIndex(species); index >= 0)
        return settings.prices[index];
    if (const auto it = settings.furtherPrices.constFind(species); it != settings.furtherPrices.cend())
        return *it;
    for (const WoodSpecies& own : settings.userSpecies) {
        if (own.name == species)
            return own.price;
    }
    if (const WoodSpecies* known = libraryWood(species))
        return known->price;
    return std::nullopt;
}

SpeciesOffer speciesOffer(const ShopSettings& settings)
{
    return SpeciesOffer {settings.library, settings.userSpecies};
}

ShopSettings shopSettingsIn(LengthUnit unit, const ShopSettings& settings)
{
    if (unit == LengthUnit::Inches)
        return settings;
    ShopSettings converted = settings;
    for (double* length : {&converted.thicknessAllowance, &converted.lengthAllowance, &converted.planerWidth,
                           &converted.flattenAllowance, &converted.edgeAllowance, &converted.ripAllowance})
        *length = fromInches(*length, unit);
    converted.fractions = false;
    return converted;
}
