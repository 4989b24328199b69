#include "skills/status/FascinateEffect.h"

#include "hero/IAgent.h"
#include "hero/INetworked.h"
#include "hero/movement/HeroMovementController.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::StatusEffect
{

void FascinateEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    BaseStatusEffect::Init(runner, data);
    _ownerAgent = dynamic_cast<IAgent*>(data.Owner);
    SetExpireTimer();
}

void FascinateEffect::Activate()
{
    SetExpireTimer();
    CancelWire();
    Stop();
    if (IAgent* target = TargetAgent())
    {
        target->SetControllable(false);
    }
}

void FascinateEffect::Deactivate()
{
    _expirationTimer = Platform::Net::TickTimer::None();
    if (IAgent* target = TargetAgent())
    {
        target->SetControllable(true);
    }
}

void FascinateEffect::FixedUpdateNetwork()
{
    if (Expired())
    {
        Deactivate();
        return;
    }
    IAgent* target = TargetAgent();
    HeroMovementController* movement = Movement();
    if (_ownerAgent == nullptr || target == nullptr || movement == nullptr)
    {
        return;
    }
    const float dx = _ownerAgent->AgentTransform().Position().x - target->AgentTransform().Position().x;
    Platform::Vector3 velocity = movement->Velocity.Get();
    velocity.x = dx * _fascinatedSpeed;
    movement->Velocity = velocity;
    Platform::Transform& body = target->AgentTransform();
    Platform::Vector3 forward = body.Forward();
    forward.x = dx >= 0.0f ? 1.0f : -1.0f;
    body.SetForward(forward);
}

} // namespace Vantrel::Engine::StatusEffect
