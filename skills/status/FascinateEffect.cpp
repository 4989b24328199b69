/*
 * Holds the runner uncontrollable while each tick turns the gap to its owner into horizontal
 * speed. Activate takes control away and Deactivate gives it back, so the two must stay paired.
 */
#include "skills/status/FascinateEffect.h"

#include "match/core/hero/IAgent.h"
#include "match/core/hero/INetworked.h"
#include "match/core/hero/IRunnerMotion.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine::StatusEffect
{

void FascinateEffect::Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& data)
{
    BaseStatusEffect::Init(runner, data);
    // Null when the owner is no agent; the runner then stays put, still without control, until the
    // timer ends.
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
    IRunnerMotion* motion = Motion();
    if (_ownerAgent == nullptr || target == nullptr || motion == nullptr)
    {
        return;
    }
    // Signed gap: owner at x 10, runner at x 4 and a factor of 0.5 give speed 3; from the other
    // side, -3. A gap of 0 faces right.
    const float dx = _ownerAgent->AgentTransform().Position().x - target->AgentTransform().Position().x;
    motion->SetHorizontalSpeed(dx * _fascinatedSpeed);
    Platform::Transform& body = target->AgentTransform();
    Platform::Vector3 forward = body.Forward();
    forward.x = dx >= 0.0f ? 1.0f : -1.0f;
    body.SetForward(forward);
}

} // namespace Vantrel::Engine::StatusEffect
