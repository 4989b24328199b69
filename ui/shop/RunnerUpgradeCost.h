/*
 * Holds the widgets and colours of one cost and has no logic of its own; the upgrade popup writes
 * the text and picks the colour.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vantrel::UI
{

// One currency's cost display of the upgrade popup: its icon, its text and the text's colours.
class RunnerUpgradeCost final : public Platform::Behaviour
{
public:
    // Used for both costs when the runner has no next level.
    Platform::Color MaxLevelTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    VANTREL_FIELD_NAMED(RunnerUpgradeCost, MaxLevelTextColor, "maxLevelTextColor");
    // Used while the account covers this cost, an exact match included.
    Platform::Color UpgradeTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    VANTREL_FIELD_NAMED(RunnerUpgradeCost, UpgradeTextColor, "upgradeTextColor");
    // Chosen for each cost separately, so gold can be red while cards are not.
    Platform::Color NotEnoughTextColor{1.0f, 0.0f, 0.0f, 1.0f};
    VANTREL_FIELD_NAMED(RunnerUpgradeCost, NotEnoughTextColor, "notEnoughTextColor");
    Platform::Ref<Platform::Image> Icon;
    VANTREL_FIELD_NAMED(RunnerUpgradeCost, Icon, "icon");
    Platform::Ref<Platform::Text> Text;
    VANTREL_FIELD_NAMED(RunnerUpgradeCost, Text, "text");
};

} // namespace Vantrel::UI
