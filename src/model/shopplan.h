#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "model/design.h"
#include "model/plan.h"
#include "model/shopsettings.h"

// The plan of a design in the shop: the planer is the shop's, and the
// end-grain length wanted is asked only when given.
[[nodiscard]] PlanSettings shopPlanSettings(const ShopSettings& settings,
                                            const std::optional<QString>& wantedLength = std::nullopt);

// The Plan section's lines as the cut list and the shop sheet print them;
// none for a design whose figures do not compute.
[[nodiscard]] QStringList shopPlanLines(const Design& design, const ShopSettings& settings,
                                        const std::optional<QString>& wantedLength = std::nullopt);
