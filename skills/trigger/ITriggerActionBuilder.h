#pragma once

#include "match/core/skills/trigger/SkillTriggerData.h"

#include <memory>

namespace Vantrel::Engine
{

// Builds the action of one action type from its description.
class ITriggerActionBuilder
{
public:
    virtual ~ITriggerActionBuilder() = default;

    virtual std::shared_ptr<ITriggerAction> Build(const SkillTriggerData& data) = 0;
};

} // namespace Vantrel::Engine
