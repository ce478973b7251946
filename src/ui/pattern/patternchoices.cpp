/*
 * Translates between a design and the plain values that two dialogs edit. The two functions that
 * read a design also attach the cause of a failure to the box it names; the two that write a
 * choice back drop the amount of a slide of kind None.
 */
#include "ui/pattern/patternchoices.h"

#include "model/unitconversion.h"

namespace {

QString causeFor(const Failure& failure, FieldId::Kind kind)
{
    return failure.field.kind == kind ? failure.cause : QString();
}

StripSlide kept(const StripSlide& slide)
{
    return slide.kind == SlideKind::None ? StripSlide {} : slide;
}

} // namespace

StripLayoutChoice stripLayoutOf(const Design& design, const Failure& failure)
{
    StripLayoutChoice choice;
    choice.turnedStrips = design.turnedStrips;
    choice.slide = design.slide;
    choice.amountCause = causeFor(failure, FieldId::Kind::SlideAmount);
    return choice;
}

SecondGlueUpChoice secondGlueUpOf(const Design& design, const Failure& failure)
{
    SecondGlueUpChoice choice;
    choice.on = design.second.has_value();
    choice.second = design.second.value_or(defaultSecondGlueUp(design.unit));
    choice.ripThicknessCause = causeFor(failure, FieldId::Kind::SecondRipThickness);
    choice.amountCause = causeFor(failure, FieldId::Kind::SecondSlideAmount);
    return choice;
}

void applyStripLayout(Design& design, const StripLayoutChoice& choice)
{
    // Only the flag is looked at: the strips listed in the choice are never written back.
    if (choice.clearTurnedStrips)
        design.turnedStrips = {}; // holds no memory, as a design never turned
    design.slide = kept(choice.slide);
}

void applySecondGlueUp(Design& design, const SecondGlueUpChoice& choice)
{
    if (!choice.on) {
        // Switching off discards the values, so the next secondGlueUpOf() starts from the defaults
        // again.
        design.second.reset();
        return;
    }
    SecondGlueUp second = choice.second;
    second.slide = kept(second.slide);
    design.second = second;
}
