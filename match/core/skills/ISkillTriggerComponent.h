#pragma once

namespace Vantrel::Engine
{

class SkillTrigger;

// A runner's networked skill trigger as the hero finds it among its parts, to register it with the skill
// manager (the skill system's trigger implements it).
class ISkillTriggerComponent
{
public:
    virtual ~ISkillTriggerComponent() = default;

    // The trigger the skill manager registers.
    virtual SkillTrigger& Trigger() = 0;
};

} // namespace Vantrel::Engine
