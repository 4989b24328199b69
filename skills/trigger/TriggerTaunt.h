#pragma once

#include "skills/trigger/TriggerActionKind.h"

namespace Vantrel::Engine
{

// The trigger action that draws the targets in its area to the owner; it accepts its call.
class TriggerTaunt final : public TriggerActionKind<TriggerTaunt, SkillTriggerActionType::Taunt>
{
public:
    using TriggerActionKind::TriggerActionKind;
};

} // namespace Vantrel::Engine
