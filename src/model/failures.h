#pragma once

#include <QString>

#include "model/result.h"

// Every sentence a failed calculation shows, kept in one place so that all
// layers word the same fault the same way.

// How a message names a field: "The length", "The width of layer 3",
// "The species of layer 3".
[[nodiscard]] QString fieldSubject(const FieldId& field);

// The figures whose arithmetic can run past the range of a double.
enum class Figure {
    TotalWidth,     // the panel width, a sum of layer widths
    Pitch,          // kerf + ripping thickness
    Strips,         // length / pitch
    Leftover,       // length - pitch * strips
    BladeWaste,     // kerf * strips
    EndGrainLength, // thickness * strips
    StockWidth,     // one materials line
    BoardFeet,      // the board feet of the stock of one species, or their sum
    Cost,           // the cost of one species, or the sum
    SecondStrips,   // the end-grain width / the second pitch
    Slide,          // the largest slide of a glue-up
    Volume,         // the litres of the stock of one species, or their sum (millimetre designs)
};

// "The length is not a number.", "The width of layer 3 is not a number."
[[nodiscard]] Failure notNumberFailure(const FieldId& field);
// The number in the text of a field, or the failure that names the field.
[[nodiscard]] Result<double> fieldNumber(const QString& text, const FieldId& field);
// Set All Widths given a text that is no number: "The width "wide" is not
// a number.", blamed on no field, as the text is the dialog's.
[[nodiscard]] Failure allWidthsNotNumberFailure(const QString& width);
// What a command that puts the board out goes without when the board
// cannot be drawn.
enum class NotDrawn {
    PictureToExport,
    FullSizeDrawingToPrint,
    ShopSheetToPrint,
    ShopSheetToExport,
};
// What such a command says: "The board could not be drawn, so there is no
// picture to export." and the run's cause on a line of its own.
[[nodiscard]] QString notDrawnMessage(NotDrawn nothing, const Failure& failure);
// A layer whose species is none of the nine, blamed on its species.
[[nodiscard]] Failure unknownSpeciesFailure(int position);
// Kerf and ripping thickness adding up to 0, blamed on the ripping thickness.
[[nodiscard]] Failure zeroPitchFailure();
// A figure too large for a double; `field` is where the user can fix it.
[[nodiscard]] Failure tooLargeFailure(const FieldId& field, Figure figure);
// A layer of width 0 or below, which the pictures draw but no saw can rip:
// "Layer 2 is -0.5 wide: a strip to rip must be wider than 0."
[[nodiscard]] Failure notRippableFailure(int position, double width);
// A wanted end-grain length of 0 or below, blamed on "wantedlength".
[[nodiscard]] Failure wantedLengthNotPositiveFailure();
// Set All Widths given a width of 0 or below, which no saw can rip: "The
// width "-1" is not above 0: a strip to rip must be wider than 0."
[[nodiscard]] Failure allWidthsNotRippableFailure(const QString& width);
// A shop setting that must be above 0 and is not: "The planer width must be
// a number above 0."; `field` names the setting in words, `key` is its key.
[[nodiscard]] Failure settingNotPositiveFailure(const QString& key, const QString& field);
// A shop setting past its bound: "The waste must be at most 1000."
[[nodiscard]] Failure settingTooLargeFailure(const QString& key, const QString& field, double bound);

// A slide amount below 0, blamed on its field.
[[nodiscard]] Failure negativeSlideFailure(const FieldId& field);
// Slides that take the whole end-grain board (field SlideAmount) or the
// whole length of the final board (SecondSlideAmount): nothing is left
// that all strips share.
[[nodiscard]] Failure slidesLeaveNoBoardFailure(const FieldId& field);
// A second ripping thickness of 0 or below.
[[nodiscard]] Failure secondRipNotPositiveFailure();
// Kerf and second ripping thickness adding up to 0.
[[nodiscard]] Failure zeroSecondPitchFailure();
// An end-grain board too narrow for one strip of the second ripping.
[[nodiscard]] Failure noSecondStripFailure();
// An end-grain board without length (no strip, or a thickness of 0 or
// below), which a second glue-up cannot rip.
[[nodiscard]] Failure noEndGrainLengthFailure();
