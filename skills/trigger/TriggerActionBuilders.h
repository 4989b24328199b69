#pragma once

#include "skills/trigger/ITriggerActionBuilder.h"
#include "skills/trigger/SkillTriggerActionType.h"

#include <map>
#include <memory>

namespace Vantrel::Engine
{

// The builders of the skill trigger actions by action type, filled by the action kinds' Register.
class TriggerActionBuilders
{
public:
    TriggerActionBuilders() = delete;

    static std::map<SkillTriggerActionType, std::shared_ptr<ITriggerActionBuilder>>& Map();
    // Puts the builder under the type, replacing an earlier one.
    static void Register(SkillTriggerActionType type, std::shared_ptr<ITriggerActionBuilder> builder);
    // The builder of the type, or null.
    static ITriggerActionBuilder* Find(SkillTriggerActionType type);
};

} // namespace Vantrel::Engine
