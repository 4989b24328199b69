#pragma once

#include "skills/trigger/TriggerActionKind.h"

namespace Vantrel::Engine
{

// The trigger action that changes the stats of the targets in its area; it accepts its call.
class TriggerUpdateTargetStat final
    : public TriggerActionKind<TriggerUpdateTargetStat, SkillTriggerActionType::UpdateTargetStat>
{
public:
    using TriggerActionKind::TriggerActionKind;
};

} // namespace Vantrel::Engine
