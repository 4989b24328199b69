#pragma once

#include "levelobjects/model/VTAbility.h"

namespace Vantrel::Engine
{

// The ability of an object model that plays its active skill (animation, effects). The skill system brings
// the kinds of it.
class SkillAbility : public VTAbility
{
public:
    // Starts the skill's ability; chargingTime is how long the use was charged, in seconds.
    virtual void Use(int skillId, float chargingTime) = 0;

protected:
    SkillAbility() = default;
    SkillAbility(const SkillAbility& other) : VTAbility(other) {}
};

} // namespace Vantrel::Engine
