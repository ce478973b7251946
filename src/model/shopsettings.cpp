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
    return QStringLiteral("The price of %1").arg(key.mid(priceKeyPrefix.size()));
}

// The field a key names: a number, or the price of a species; neither
// for a key that is no setting.
struct SettingField
{
    double* number = nullptr;
    int species = -1;
    int* whole = nullptr;
};

SettingField settingField(ShopSettings& settings, const QString& key)
{
    if (key == QLatin1String("thicknessallowance"))
        return {&settings.thicknessAllowance};
    if (key == QLatin1String("lengthallowance"))
        return {&settings.lengthAllowance};
    if (key == QLatin1String("waste"))
        return {&settings.waste};
    if (key == QLatin1String("planerwidth"))
        return {&settings.planerWidth};
    if (key == QLatin1String("flattenallowance"))
        return {&settings.flattenAllowance};
    if (key == QLatin1String("edgeallowance"))
        return {&settings.edgeAllowance};
    if (key == QLatin1String("ripallowance"))
        return {&settings.ripAllowance};
    if (key == QLatin1String("boards"))
        return {nullptr, -1, &settings.boards};
    if (key == QLatin1String("labourhours"))
        return {&settings.labourHours};
    if (key == QLatin1String("hourlyrate"))
        return {&settings.hourlyRate};
    if (key == QLatin1String("finish"))
        return {&settings.finish};
    if (key == QLatin1String("margin"))
        return {&settings.margin};
    return {nullptr, priceKeySpecies(key)};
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
    return QString();
}

Result<ShopSettings> withSetting(ShopSettings settings, const QString& key, const QString& text)
{
    const SettingField found = settingField(settings, key);
    double* const field = found.number;
    const int species = found.species;
    if (!field && species < 0 && !found.whole)
        return Failure {FieldId::shopSetting(key), QStringLiteral("There is no shop setting \"%1\".").arg(key)};

    if (species >= 0 && text.trimmed().isEmpty()) {
        settings.prices[species].reset();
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
    else
        settings.prices[species] = *value;
    return settings;
}

std::optional<double> speciesPrice(const ShopSettings& settings, const QString& species)
{
    const int k = speciesIndex(species);
    if (k < 0 || k >= speciesCount)
        return std::nullopt;
    return settings.prices[std::size_t(k)];
}
