/*
 * Adapts the boost interfaces, which speak of IAgent, to BoostTrigger, whose runner calls work on
 * a VTNetworkObjectController. The object holds no state of its own: a call narrows the agent
 * where needed and passes on to BoostTrigger's static methods, or to BoostController for a visual
 * effect.
 */
#include "items/boost/BoostSeams.h"

#include "hero/VTNetworkObjectController.h"
#include "items/boost/BoostTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <string>

namespace Vantrel::Engine::Item
{

namespace
{

VTNetworkObjectController* ControllerOf(IAgent& agent)
{
    // Null when the agent is of another type. The state watch and the slope effect then skip the
    // agent, while StartBoost still passes the null on, so no runner is boosted but the wall-jump
    // state is reset.
    return dynamic_cast<VTNetworkObjectController*>(&agent);
}

} // namespace

void BoostSeams::Initialize(IAgent&)
{
    BoostTrigger::Initialize();
}

void BoostSeams::OnMovementStateChanged(IAgent& agent)
{
    if (VTNetworkObjectController* controller = ControllerOf(agent))
    {
        BoostTrigger::OnMovementStateChanged(*controller);
    }
}

void BoostSeams::StartBoost(IAgent& agent, BoostKindType kind, const Platform::Vector3& velocity, float angle)
{
    BoostTrigger::StartBoost(BoostController::Param(kind, ControllerOf(agent), velocity, angle));
}

void BoostSeams::CalcWallJumpState(ObjectStates::MovementStates state, HeroMovementController& movement)
{
    BoostTrigger::CalcWallJumpState(state, movement);
}

void BoostSeams::TrySlopeEffect(IAgent& agent)
{
    if (VTNetworkObjectController* controller = ControllerOf(agent))
    {
        BoostTrigger::TrySlopeEffect(*controller);
    }
}

Platform::Transform* BoostSeams::ShowEffect(Platform::Transform& parent, std::string_view name)
{
    Platform::GameObject* shown = BoostController::ShowEffect(parent, std::string(name), false, false, false);
    return shown != nullptr ? &shown->transform() : nullptr;
}

} // namespace Vantrel::Engine::Item
