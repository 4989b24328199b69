/*
 * Pairs a plain agent pointer with a tracked reference to its game object. The other methods go
 * through Get, so the agent is used only while that object still exists.
 */
#include "ui/hud/EffectTarget.h"

#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"

namespace Vantrel::UI
{

void EffectTarget::Set(Engine::IAgent* agent)
{
    _agent = agent;
    _object = Platform::Ref<Platform::GameObject>(agent != nullptr ? &agent->AgentGameObject() : nullptr);
}

Engine::IAgent* EffectTarget::Get() const
{
    // The plain pointer cannot show that its agent has gone, so the object reference is tested
    // before the pointer is handed out.
    return _agent != nullptr && _object.Get() != nullptr ? _agent : nullptr;
}

bool EffectTarget::Alive() const
{
    const Engine::IAgent* agent = Get();
    return agent != nullptr && !agent->IsDead();
}

std::optional<Platform::Vector3> EffectTarget::OverheadPoint() const
{
    const Engine::IAgent* agent = Get();
    if (agent == nullptr)
    {
        return std::nullopt;
    }
    Platform::Vector3 point = agent->AgentTransform().Position();
    if (const auto* controller = agent->AgentGameObject().GetComponent<Platform::CharacterController>())
    {
        // A runner at y 2 with a height of 1.8 gives 3.8; without a controller the point stays at
        // the runner's position.
        point.y += controller->Height();
    }
    return point;
}

} // namespace Vantrel::UI
