/*
 * Turns the shop's settings into plan settings, has makePlan evaluate the design with them, and
 * passes the resulting plan to planLines for its text.
 */
#include "model/shopplan.h"

PlanSettings shopPlanSettings(const ShopSettings& settings, const std::optional<QString>& wantedLength)
{
    PlanSettings plan;
    plan.planerWidth = settings.planerWidth;
    plan.wantedLength = wantedLength;
    plan.flattenAllowance = settings.flattenAllowance;
    plan.offer = speciesOffer(settings);
    plan.fractions = inchFractions(settings);
    return plan;
}

QStringList shopPlanLines(const Design& design, const ShopSettings& settings,
                          const std::optional<QString>& wantedLength)
{
    const Result<Plan> plan = makePlan(design, shopPlanSettings(settings, wantedLength));
    // A failure's cause is dropped here, so the caller sees only an empty list.
    return plan ? planLines(*plan) : QStringList();
}
