#include "model/shopplan.h"

PlanSettings shopplansettings(const ShopSettings& settings, const std::optional<QString>& wantedlength)
{
    PlanSettings plan;
    plan.planerwidth = settings.planerwidth;
    plan.wantedlength = wantedlength;
    plan.flattenallowance = settings.flattenallowance;
    return plan;
}

QStringList shopplanlines(const Design& design, const ShopSettings& settings,
                          const std::optional<QString>& wantedlength)
{
    const Result<Plan> plan = makeplan(design, shopplansettings(settings, wantedlength));
    return plan ? planlines(*plan) : QStringList();
}
