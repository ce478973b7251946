#include "model/shopsettings.h"

#include <QStringList>

#include "model/conversions.h"
#include "model/failures.h"

namespace {

const QString pricekeyprefix = QStringLiteral("price.");

QString fieldname(const QString& key)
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
    return QStringLiteral("The price of %1").arg(key.mid(pricekeyprefix.size()));
}

// The field a key names: a number, or the price of a species; neither
// for a key that is no setting.
struct SettingField
{
    double* number = nullptr;
    int species = -1;
};

SettingField settingfield(ShopSettings& settings, const QString& key)
{
    if (key == QLatin1String("thicknessallowance"))
        return {&settings.thicknessallowance};
    if (key == QLatin1String("lengthallowance"))
        return {&settings.lengthallowance};
    if (key == QLatin1String("waste"))
        return {&settings.waste};
    if (key == QLatin1String("planerwidth"))
        return {&settings.planerwidth};
    if (key == QLatin1String("flattenallowance"))
        return {&settings.flattenallowance};
    return {nullptr, pricekeyspecies(key)};
}

// The largest value a key takes: generous for any shop, and small enough
// that the board feet and costs of any design that computes stay finite.
double upperbound(const QString& key)
{
    if (key == QLatin1String("waste"))
        return 1000; // percent
    if (key == QLatin1String("lengthallowance") || key == QLatin1String("planerwidth"))
        return 1000; // in
    if (key == QLatin1String("thicknessallowance") || key == QLatin1String("flattenallowance"))
        return 100; // in
    return 1000000; // a price per board foot
}

} // namespace

QStringList shopsettingkeys()
{
    QStringList keys {QStringLiteral("thicknessallowance"), QStringLiteral("lengthallowance"), QStringLiteral("waste"),
                      QStringLiteral("planerwidth"), QStringLiteral("flattenallowance")};
    for (const Species& species : speciescatalogue())
        keys << pricekeyprefix + species.name;
    return keys;
}

int pricekeyspecies(const QString& key)
{
    return key.startsWith(pricekeyprefix) ? speciesindex(key.mid(pricekeyprefix.size())) : -1;
}

QString settingtext(const ShopSettings& settings, const QString& key)
{
    ShopSettings read = settings; // the field is only read
    const SettingField field = settingfield(read, key);
    if (field.number)
        return totext(*field.number);
    if (field.species >= 0 && read.prices[field.species])
        return totext(*read.prices[field.species]);
    return QString();
}

Result<ShopSettings> withsetting(ShopSettings settings, const QString& key, const QString& text)
{
    const SettingField found = settingfield(settings, key);
    double* const field = found.number;
    const int species = found.species;
    if (!field && species < 0)
        return Failure {FieldId::shopSetting(key), QStringLiteral("There is no shop setting \"%1\".").arg(key)};

    if (species >= 0 && text.trimmed().isEmpty()) {
        settings.prices[species].reset();
        return settings;
    }
    const std::optional<double> value = tonumber(text);
    // A planer of no width takes no board.
    if (key == QLatin1String("planerwidth") && (!value || *value <= 0))
        return settingNotPositiveFailure(key, fieldname(key));
    if (!value || *value < 0)
        return Failure {FieldId::shopSetting(key), fieldname(key) + QStringLiteral(" must be a number of 0 or more.")};
    if (*value > upperbound(key))
        return settingTooLargeFailure(key, fieldname(key), upperbound(key));
    if (field)
        *field = *value;
    else
        settings.prices[species] = *value;
    return settings;
}
