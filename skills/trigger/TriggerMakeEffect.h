#pragma once

#include "skills/trigger/TriggerActionKind.h"

namespace Vantrel::Engine
{

// The trigger action that makes an effect; it accepts its call.
class TriggerMakeEffect final
    : public TriggerActionKind<TriggerMakeEffect, SkillTriggerActionType::MakeEffect>
{
public:
    using TriggerActionKind::TriggerActionKind;
};

} // namespace Vantrel::Engine
