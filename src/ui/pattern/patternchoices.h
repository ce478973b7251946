#pragma once

#include <QList>
#include <QString>

#include "model/design.h"
#include "model/result.h"
#include "model/unitconversion.h"

// What the Board menu's two dialogs show and hand back, as plain values, so
// that the prompter can ask for them and a test can answer in advance.

// Board > Strip Layout...: the strips turned one by one, kept or cleared,
// and the slide of the end-grain strips.
struct StripLayoutChoice
{
    QList<int> turnedStrips; // shown: the dialog can only clear them
    bool clearTurnedStrips = false;
    StripSlide slide;
    // Why the last run failed on the slide's amount, shown on its box; empty
    // when it did not.
    QString amountCause;

    bool operator==(const StripLayoutChoice&) const = default;
};

// Board > Second Glue-Up...: whether the end-grain board is ripped and glued
// up again, and how.
struct SecondGlueUpChoice
{
    bool on = false;
    SecondGlueUp second; // the values shown, the defaults while off
    // Why the last run failed on one of its boxes, shown on that box.
    QString ripThicknessCause;
    QString amountCause;

    bool operator==(const SecondGlueUpChoice&) const = default;
};

// Board > Units...: the unit the design is to be written in and, from
// millimetres to inches, how the inches are rounded.
struct UnitsChoice
{
    LengthUnit unit = LengthUnit::Inches;
    InchRounding rounding = InchRounding::SixtyFourths;

    bool operator==(const UnitsChoice&) const = default;
};

// The dialogs' values for a design, with the causes of the failure given
// when it names one of their boxes.
[[nodiscard]] StripLayoutChoice stripLayoutOf(const Design& design, const Failure& failure = {});
[[nodiscard]] SecondGlueUpChoice secondGlueUpOf(const Design& design, const Failure& failure = {});

// A choice written into the design. A slide of none keeps no amount, so that
// a design without slides is stored as one that never had them.
void applyStripLayout(Design& design, const StripLayoutChoice& choice);
void applySecondGlueUp(Design& design, const SecondGlueUpChoice& choice);
