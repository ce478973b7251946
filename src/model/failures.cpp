#include "model/failures.h"

#include <QRegularExpression>

#include "model/conversions.h"

QString boxsubject(const QString& box)
{
    if (box == QLatin1String("length"))
        return QStringLiteral("The length");
    if (box == QLatin1String("kerf"))
        return QStringLiteral("The kerf");
    if (box == QLatin1String("ripthickness"))
        return QStringLiteral("The ripping thickness");
    if (box == QLatin1String("thickness"))
        return QStringLiteral("The thickness");
    if (box == QLatin1String("wantedlength"))
        return QStringLiteral("The end-grain length wanted");
    static const QRegularExpression rowbox(QStringLiteral("^(widthobject|comboobject)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = rowbox.match(box);
    if (match.hasMatch()) {
        const QString what = match.captured(1) == QLatin1String("widthobject") ? QStringLiteral("width")
                                                                                : QStringLiteral("species");
        return QStringLiteral("The %1 of layer %2").arg(what, match.captured(2));
    }
    return QStringLiteral("The value in box %1").arg(box);
}

namespace
{

QString figurename(Figure figure)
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
    }
    return QString();
}

} // namespace

QString widthbox(int position)
{
    return QStringLiteral("widthobject(%1)").arg(position);
}

QString speciesbox(int position)
{
    return QStringLiteral("comboobject(%1)").arg(position);
}

Failure notNumberFailure(const QString& box)
{
    return {box, boxsubject(box) + QStringLiteral(" is not a number.")};
}

Result<double> boxnumber(const QString& text, const QString& box)
{
    const std::optional<double> value = tonumber(text);
    if (!value)
        return notNumberFailure(box);
    return *value;
}

Failure allWidthsNotNumberFailure(const QString& width)
{
    return {QString(), QStringLiteral("The width \"%1\" is not a number.").arg(width)};
}

QString notDrawnMessage(const QString& nothing, const Failure& failure)
{
    return QStringLiteral("The board could not be drawn, so there is no %1.\n%2").arg(nothing, failure.cause).trimmed();
}

Failure unknownSpeciesFailure(int position)
{
    return {speciesbox(position), boxsubject(speciesbox(position)) + QStringLiteral(" is not one of the nine species.")};
}

Failure zeroPitchFailure()
{
    return {QStringLiteral("ripthickness"), QStringLiteral("The kerf and the ripping thickness add up to 0.")};
}

Failure tooLargeFailure(const QString& box, Figure figure)
{
    return {box, figurename(figure) + QStringLiteral(" is too large to compute.")};
}

Failure notRippableFailure(int position, double width)
{
    return {widthbox(position),
            QStringLiteral("Layer %1 is %2 wide: a strip to rip must be wider than 0.")
                .arg(position)
                .arg(totext(width))};
}

Failure wantedLengthNotPositiveFailure()
{
    return {QStringLiteral("wantedlength"), QStringLiteral("The end-grain length wanted must be above 0.")};
}

Failure allWidthsNotRippableFailure(const QString& width)
{
    return {QString(),
            QStringLiteral("The width \"%1\" is not above 0: a strip to rip must be wider than 0.").arg(width)};
}

Failure settingNotPositiveFailure(const QString& key, const QString& field)
{
    return {key, field + QStringLiteral(" must be a number above 0.")};
}

Failure settingTooLargeFailure(const QString& key, const QString& field, double bound)
{
    return {key, field + QStringLiteral(" must be at most %1.").arg(totext(bound))};
}
