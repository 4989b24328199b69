#pragma once

#include "skills/trigger/TriggerActionKind.h"

namespace Vantrel::Engine
{

// The trigger action that strikes the targets in its area; it accepts its call.
class TriggerAttackTarget final
    : public TriggerActionKind<TriggerAttackTarget, SkillTriggerActionType::AttackTarget>
{
public:
    using TriggerActionKind::TriggerActionKind;
};

} // namespace Vantrel::Engine
