/*
 * Turns faults into Failure values, each pairing the field to blame with a translated sentence.
 * Some functions hold their sentence whole; others build it from fieldSubject, which words a
 * field, or take it from tooLargeText, which words a figure. fieldNumber is the one that reads
 * input: it hands back the number or the failure naming the field. notDrawnMessage starts from a
 * finished Failure and puts a command's own sentence before its cause. No state is kept between
 * calls.
 */
#include "model/failures.h"

#include <QCoreApplication>

#include "model/conversions.h"

// The switch names every Kind and has no default, so a compiler that checks enum switches can
// point at a new field left without wording. None leaves the switch and gets the neutral subject
// at the end. The result starts with a capital, so callers put it first in their sentence.
QString fieldSubject(const FieldId& field)
{
    switch (field.kind) {
    case FieldId::Kind::Length:
        return QCoreApplication::translate("Failures", "The length");
    case FieldId::Kind::Kerf:
        return QCoreApplication::translate("Failures", "The kerf");
    case FieldId::Kind::RipThickness:
        return QCoreApplication::translate("Failures", "The ripping thickness");
    case FieldId::Kind::Thickness:
        return QCoreApplication::translate("Failures", "The thickness");
    case FieldId::Kind::WantedLength:
        return QCoreApplication::translate("Failures", "The end-grain length wanted");
    case FieldId::Kind::LayerWidth:
        return QCoreApplication::translate("Failures", "The width of layer %1").arg(field.position);
    case FieldId::Kind::LayerSpecies:
        return QCoreApplication::translate("Failures", "The species of layer %1").arg(field.position);
    case FieldId::Kind::ShopSetting:
        //: %1 is the setting's key, as the settings file writes it
        return QCoreApplication::translate("Failures", "The shop setting \"%1\"").arg(field.key);
    case FieldId::Kind::SlideAmount:
        return QCoreApplication::translate("Failures", "The slide amount");
    case FieldId::Kind::SecondRipThickness:
        return QCoreApplication::translate("Failures", "The second ripping thickness");
    case FieldId::Kind::SecondSlideAmount:
        return QCoreApplication::translate("Failures", "The second slide amount");
    case FieldId::Kind::None:
        break;
    }
    return QCoreApplication::translate("Failures", "The value");
}

namespace {

// The figure alone picks the sentence; the field to blame is passed separately to tooLargeFailure,
// since a figure such as Pitch rests on more than one input. Each enumerator returns from the
// switch, so the empty string is left for a value outside the enum.
QString tooLargeText(Figure figure)
{
    switch (figure) {
    case Figure::TotalWidth:
        return QCoreApplication::translate("Failures", "The panel width is too large to compute.");
    case Figure::Pitch:
        return QCoreApplication::translate("Failures",
                                           "The sum of the kerf and the ripping thickness is too large to compute.");
    case Figure::Strips:
        return QCoreApplication::translate("Failures", "The number of strips is too large to compute.");
    case Figure::Leftover:
        return QCoreApplication::translate("Failures", "The width of the leftover strip is too large to compute.");
    case Figure::BladeWaste:
        return QCoreApplication::translate("Failures", "The amount wasted from the blade is too large to compute.");
    case Figure::EndGrainLength:
        return QCoreApplication::translate("Failures", "The length of the end-grain board is too large to compute.");
    case Figure::StockWidth:
        return QCoreApplication::translate("Failures", "A width in the materials list is too large to compute.");
    case Figure::BoardFeet:
        return QCoreApplication::translate("Failures", "The board feet of the stock is too large to compute.");
    case Figure::Cost:
        return QCoreApplication::translate("Failures", "The cost of the stock is too large to compute.");
    case Figure::SecondStrips:
        return QCoreApplication::translate("Failures", "The number of second strips is too large to compute.");
    case Figure::Slide:
        return QCoreApplication::translate("Failures", "The largest slide is too large to compute.");
    case Figure::Volume:
        return QCoreApplication::translate("Failures", "The volume of the stock is too large to compute.");
    }
    return QString();
}

} // namespace

Failure notNumberFailure(const FieldId& field)
{
    //: %1 is the field, as "The length" or "The width of layer 3"
    return {field, QCoreApplication::translate("Failures", "%1 is not a number.").arg(fieldSubject(field))};
}

Result<double> fieldNumber(const QString& text, const FieldId& field)
{
    // Text that gives no number is the one case turned into a failure here. Zero and negative
    // numbers pass, so range checks belong to the caller.
    const std::optional<double> value = toNumber(text);
    if (!value)
        return notNumberFailure(field);
    return *value;
}

Failure allWidthsNotNumberFailure(const QString& width)
{
    return {FieldId(), QCoreApplication::translate("Failures", "The width \"%1\" is not a number.").arg(width)};
}

// With an empty cause, trimmed drops the line break too, and the message is just the first
// sentence.
QString notDrawnMessage(NotDrawn nothing, const Failure& failure)
{
    QString sentence;
    switch (nothing) {
    case NotDrawn::PictureToExport:
        sentence = QCoreApplication::translate("Failures", "The board could not be drawn, so there is no picture to "
                                                           "export.");
        break;
    case NotDrawn::FullSizeDrawingToPrint:
        sentence = QCoreApplication::translate("Failures", "The board could not be drawn, so there is no full-size "
                                                           "drawing to print.");
        break;
    case NotDrawn::ShopSheetToPrint:
        sentence = QCoreApplication::translate("Failures", "The board could not be drawn, so there is no shop sheet "
                                                           "to print.");
        break;
    case NotDrawn::ShopSheetToExport:
        sentence = QCoreApplication::translate("Failures", "The board could not be drawn, so there is no shop sheet "
                                                           "to export.");
        break;
    }
    // The cause is a sentence of its own, on its own line.
    return (sentence + QLatin1Char('\n') + failure.cause).trimmed();
}

Failure unknownSpeciesFailure(int position)
{
    return {FieldId::layerSpecies(position),
            QCoreApplication::translate("Failures", "The species of layer %1 is not one of the nine species.")
                .arg(position)};
}

Failure zeroPitchFailure()
{
    return {FieldId::ripThickness(),
            QCoreApplication::translate("Failures", "The kerf and the ripping thickness add up to 0.")};
}

Failure tooLargeFailure(const FieldId& field, Figure figure)
{
    return {field, tooLargeText(figure)};
}

// The width arrives as a number and is written by toText, so it may look different from what the
// user typed. Both texts go into one arg call, which fills %1 and %2 in a single pass; that
// overload takes strings only, hence the conversion of the position. Position 3 and width 0 give
// "Layer 3 is 0 wide: ...".
Failure notRippableFailure(int position, double width)
{
    return {FieldId::layerWidth(position),
            QCoreApplication::translate("Failures", "Layer %1 is %2 wide: a strip to rip must be wider than 0.")
                .arg(QString::number(position), toText(width))};
}

Failure wantedLengthNotPositiveFailure()
{
    return {FieldId::wantedLength(),
            QCoreApplication::translate("Failures", "The end-grain length wanted must be above 0.")};
}

// Unlike notRippableFailure, this quotes the text as given and blames no field, because the width
// was meant for all layers and not for one row.
Failure allWidthsNotRippableFailure(const QString& width)
{
    return {FieldId(), QCoreApplication::translate(
                           "Failures", "The width \"%1\" is not above 0: a strip to rip must be wider than 0.")
                           .arg(width)};
}

// The key goes only into the FieldId and the field wording only into the sentence. Both are
// strings, so swapping them still compiles.
Failure settingNotPositiveFailure(const QString& key, const QString& field)
{
    //: %1 is the setting, as "The planer width"
    return {FieldId::shopSetting(key),
            QCoreApplication::translate("Failures", "%1 must be a number above 0.").arg(field)};
}

Failure settingTooLargeFailure(const QString& key, const QString& field, double bound)
{
    //: %1 is the setting, as "The waste"; %2 is the largest value it takes
    return {FieldId::shopSetting(key),
            QCoreApplication::translate("Failures", "%1 must be at most %2.").arg(field, toText(bound))};
}

// The two slide amounts have whole sentences of their own to translate; other fields get theirs
// through fieldSubject. In English both ways read alike.
Failure negativeSlideFailure(const FieldId& field)
{
    if (field.kind == FieldId::Kind::SlideAmount)
        return {field, QCoreApplication::translate("Failures", "The slide amount is below 0.")};
    if (field.kind == FieldId::Kind::SecondSlideAmount)
        return {field, QCoreApplication::translate("Failures", "The second slide amount is below 0.")};
    //: %1 is the field, as "The length"
    return {field, QCoreApplication::translate("Failures", "%1 is below 0.").arg(fieldSubject(field))};
}

// Only SecondSlideAmount selects the sentence about the length of the board. Every other field,
// None included, gets the one about the width of the end-grain board, so the caller must pass the
// field of the glue-up that failed.
Failure slidesLeaveNoBoardFailure(const FieldId& field)
{
    if (field.kind == FieldId::Kind::SecondSlideAmount)
        return {field, QCoreApplication::translate(
                           "Failures", "The second slides take the whole length of the board: nothing is left.")};
    return {field, QCoreApplication::translate(
                       "Failures", "The slides take the whole width of the end-grain board: nothing is left.")};
}

Failure secondRipNotPositiveFailure()
{
    return {FieldId::secondRipThickness(),
            QCoreApplication::translate("Failures", "The second ripping thickness is not above 0.")};
}

// The counterpart of zeroPitchFailure for the second glue-up. The kerf enters both sums, so the
// blame goes to the thickness that belongs to this one alone.
Failure zeroSecondPitchFailure()
{
    return {FieldId::secondRipThickness(),
            QCoreApplication::translate("Failures", "The kerf and the second ripping thickness add up to 0.")};
}

Failure noSecondStripFailure()
{
    return {FieldId::secondRipThickness(),
            QCoreApplication::translate(
                "Failures", "The end-grain board is too narrow for one strip of the second ripping thickness.")};
}

// No field is blamed: the length is the thickness times the number of strips, so no single input
// accounts for it.
Failure noEndGrainLengthFailure()
{
    return {FieldId(), QCoreApplication::translate("Failures", "The end-grain board has no length to rip again.")};
}
