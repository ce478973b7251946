#include "model/failures.h"

#include <QCoreApplication>

#include "model/conversions.h"

QString fieldSubject(const FieldId& field)
{
    switch (field.kind) {
    case FieldId::Kind::Length:
        return QStringLiteral("The length");
    case FieldId::Kind::Kerf:
        return QStringLiteral("The kerf");
    case FieldId::Kind::RipThickness:
        return QStringLiteral("The ripping thickness");
    case FieldId::Kind::Thickness:
        return QStringLiteral("The thickness");
    case FieldId::Kind::WantedLength:
        return QStringLiteral("The end-grain length wanted");
    case FieldId::Kind::LayerWidth:
        return QStringLiteral("The width of layer %1").arg(field.position);
    case FieldId::Kind::LayerSpecies:
        return QStringLiteral("The species of layer %1").arg(field.position);
    case FieldId::Kind::ShopSetting:
        return QStringLiteral("The shop setting \"%1\"").arg(field.key);
    case FieldId::Kind::SlideAmount:
        return QStringLiteral("The slide amount");
    case FieldId::Kind::SecondRipThickness:
        return QStringLiteral("The second ripping thickness");
    case FieldId::Kind::SecondSlideAmount:
        return QStringLiteral("The second slide amount");
    case FieldId::Kind::None:
        break;
    }
    return QStringLiteral("The value");
}

namespace {

QString figureName(Figure figure)
{
    switch (figure) {
    case Figure::TotalWidth:
        return QStringLiteral("The panel width");
    case Figure::Pitch:
        return QStringLiteral("The sum of the kerf and the ripping thickness");
    case Figure::Strips:
        return QStringLiteral("The number of strips");
    case Figure::Leftover:
        return QStringLiteral("The width of the leftover strip");
    case Figure::BladeWaste:
        return QStringLiteral("The amount wasted from the blade");
    case Figure::EndGrainLength:
        return QStringLiteral("The length of the end-grain board");
    case Figure::StockWidth:
        return QStringLiteral("A width in the materials list");
    case Figure::BoardFeet:
        return QStringLiteral("The board feet of the stock");
    case Figure::Cost:
        return QStringLiteral("The cost of the stock");
    case Figure::SecondStrips:
        return QStringLiteral("The number of second strips");
    case Figure::Slide:
        return QStringLiteral("The largest slide");
    case Figure::Volume:
        return QCoreApplication::translate("Failures", "The volume of the stock");
    }
    return QString();
}

} // namespace

Failure notNumberFailure(const FieldId& field)
{
    return {field, fieldSubject(field) + QStringLiteral(" is not a number.")};
}

Result<double> fieldNumber(const QString& text, const FieldId& field)
{
    const std::optional<double> value = toNumber(text);
    if (!value)
        return notNumberFailure(field);
    return *value;
}

Failure allWidthsNotNumberFailure(const QString& width)
{
    return {FieldId(), QStringLiteral("The width \"%1\" is not a number.").arg(width)};
}

QString notDrawnMessage(const QString& nothing, const Failure& failure)
{
    return QStringLiteral("The board could not be drawn, so there is no %1.\n%2").arg(nothing, failure.cause).trimmed();
}

Failure unknownSpeciesFailure(int position)
{
    const FieldId field = FieldId::layerSpecies(position);
    return {field, fieldSubject(field) + QStringLiteral(" is not one of the nine species.")};
}

Failure zeroPitchFailure()
{
    return {FieldId::ripThickness(), QStringLiteral("The kerf and the ripping thickness add up to 0.")};
}

Failure tooLargeFailure(const FieldId& field, Figure figure)
{
    return {field, figureName(figure) + QStringLiteral(" is too large to compute.")};
}

Failure notRippableFailure(int position, double width)
{
    return {
        FieldId::layerWidth(position),
        QStringLiteral("Layer %1 is %2 wide: a strip to rip must be wider than 0.").arg(position).arg(toText(width))};
}

Failure wantedLengthNotPositiveFailure()
{
    return {FieldId::wantedLength(), QStringLiteral("The end-grain length wanted must be above 0.")};
}

Failure allWidthsNotRippableFailure(const QString& width)
{
    return {FieldId(),
            QStringLiteral("The width \"%1\" is not above 0: a strip to rip must be wider than 0.").arg(width)};
}

Failure settingNotPositiveFailure(const QString& key, const QString& field)
{
    return {FieldId::shopSetting(key), field + QStringLiteral(" must be a number above 0.")};
}

Failure settingTooLargeFailure(const QString& key, const QString& field, double bound)
{
    return {FieldId::shopSetting(key), field + QStringLiteral(" must be at most %1.").arg(toText(bound))};
}

Failure negativeSlideFailure(const FieldId& field)
{
    return {field, fieldSubject(field) + QStringLiteral(" is below 0.")};
}

Failure slidesLeaveNoBoardFailure(const FieldId& field)
{
    if (field.kind == FieldId::Kind::SecondSlideAmount)
        return {field, QStringLiteral("The second slides take the whole length of the board: nothing is left.")};
    return {field, QStringLiteral("The slides take the whole width of the end-grain board: nothing is left.")};
}

Failure secondRipNotPositiveFailure()
{
    const FieldId field = FieldId::secondRipThickness();
    return {field, fieldSubject(field) + QStringLiteral(" is not above 0.")};
}

Failure zeroSecondPitchFailure()
{
    return {FieldId::secondRipThickness(), QStringLiteral("The kerf and the second ripping thickness add up to 0.")};
}

Failure noSecondStripFailure()
{
    return {FieldId::secondRipThickness(),
            QStringLiteral("The end-grain board is too narrow for one strip of the second ripping thickness.")};
}

Failure noEndGrainLengthFailure()
{
    return {FieldId(), QStringLiteral("The end-grain board has no length to rip again.")};
}
