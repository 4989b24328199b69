/*
 * Takes the runner's capsule and switches off collision between it and the capsule of each other
 * agent in the registered list.
 */
#include "hero/movement/RunnerPassThrough.h"

#include "hero/movement/HeroMovementController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace Vantrel::Engine
{

namespace
{

// Null for an agent without a movement controller, or whose movement has no capsule yet; such
// agents are left out of the pairing.
Platform::CharacterController* CapsuleOf(const IAgent& agent)
{
    HeroMovementController* movement = agent.NetworkCC();
    return movement != nullptr ? movement->Controller() : nullptr;
}

} // namespace

void RunnerPassThrough::IgnoreOtherRunners(IAgent& runner)
{
    Platform::CharacterController* own = CapsuleOf(runner);
    if (own == nullptr)
    {
        return;
    }
    // Only agents registered at this moment are paired, so the call belongs after the runner's
    // capsule exists: if A is registered before B, B's call makes the pair A-B.
    for (IAgent* other : AgentManager::AllAgents())
    {
        if (other == nullptr || other == &runner)
        {
            continue;
        }
        if (Platform::CharacterController* theirs = CapsuleOf(*other); theirs != nullptr && theirs != own)
        {
            Platform::Physics::IgnoreCollision(*own, *theirs, true);
        }
    }
}

} // namespace Vantrel::Engine
