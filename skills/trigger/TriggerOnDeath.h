#pragma once

#include "skills/trigger/TriggerActionKind.h"

namespace Vantrel::Engine
{

// The trigger action that gives a shard when its owner dies; it accepts its call.
class TriggerOnDeath final : public TriggerActionKind<TriggerOnDeath, SkillTriggerActionType::OnDeathGetShard>
{
public:
    using TriggerActionKind::TriggerActionKind;
};

} // namespace Vantrel::Engine
