#include "model/shopsettings.h"

#include <QStringList>

#include "model/conversions.h"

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
    return {nullptr, pricekeyspecies(key)};
}

} // namespace

QStringList shopsettingkeys()
{
    QStringList keys {QStringLiteral("thicknessallowance"), QStringLiteral("lengthallowance"), QStringLiteral("waste"),
                      QStringLiteral("planerwidth")};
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
    if (!value || *value < 0)
        return Failure {FieldId::shopSetting(key), fieldname(key) + QStringLiteral(" must be a number of 0 or more.")};
    if (field)
        *field = *value;
    else
        settings.prices[species] = *value;
    return settings;
}
