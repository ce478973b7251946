#include "ui/widgets/fieldcontrols.h"

#include <array>
#include <utility>

#include "ui/widgets/controlnames.h"

namespace {

using Kind = FieldId::Kind;

// Every field by its control: a layer's box takes its row's position, "(3)";
// the shop settings dialog names each box by its setting's key.
constexpr std::array<std::pair<Kind, const char*>, 7> controls {{
    {Kind::Thickness, controlnames::thickness},
    {Kind::Length, controlnames::length},
    {Kind::Kerf, controlnames::kerf},
    {Kind::RipThickness, controlnames::ripThickness},
    {Kind::WantedLength, controlnames::wantedLength},
    {Kind::LayerWidth, controlnames::rowWidth},
    {Kind::LayerSpecies, controlnames::rowSpecies},
}};

} // namespace

QString fieldControlName(const FieldId& field)
{
    if (field.kind == Kind::ShopSetting)
        return field.key;
    for (const auto& [kind, name] : controls) {
        if (kind != field.kind)
            continue;
        if (kind == Kind::LayerWidth || kind == Kind::LayerSpecies)
            return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(field.position);
        return QLatin1String(name);
    }
    return QString();
}

QString materialsLineName(int species)
{
    return QLatin1String(controlnames::materialsLinePrefix)
           + QString::number(controlnames::firstMaterialsLine + species);
}
