#pragma once

#include "platform/net/NetworkBehaviour.h"

namespace Vantrel::Engine
{

// A player's networked skill trigger: the component below an object model through which its skills' trigger
// actions are carried to the other peers. The skill manager keeps one per player (SkillManager's
// ConnectTrigger); the skill system brings its kinds.
class SkillTrigger : public Platform::Net::NetworkBehaviour
{
protected:
    SkillTrigger() = default;
    SkillTrigger(const SkillTrigger& other) : NetworkBehaviour(other) {}
};

} // namespace Vantrel::Engine
