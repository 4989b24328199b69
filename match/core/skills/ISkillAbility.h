#pragma once

namespace Vantrel::Engine
{

// The runner's active skill as the hero's input drives it (the skill system's ability implements it).
class ISkillAbility
{
public:
    virtual ~ISkillAbility() = default;

    // Starts the skill (see the skill ability for when a use is refused).
    virtual void Use(int skillId, float chargingTime) = 0;
};

} // namespace Vantrel::Engine
