/*
 * Gives the owner one push at spawn and shows a model for as long as the effect is spawned. Awake
 * hides the model, Spawned shows it, starts a short activation timer and calls StartBoost, and
 * Despawned hides it again. The push does not wait for that timer, which only feeds IsActivated.
 */
#include "items/kinds/MiniBooster.h"

#include "hero/movement/HeroMovementController.h"
#include "items/boost/BoostTrigger.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

MiniBooster::MiniBooster(const MiniBooster& other) : Cloneable(other), _model(other._model) {}

void MiniBooster::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    // Without the mapping, the clone would show and hide the model of the object it was copied
    // from.
    _model = map.Map(_model);
}

void MiniBooster::Awake()
{
    VTNetworkEffect::Awake();
    ShowModel(false);
}

void MiniBooster::ShowModel(bool shown)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(shown);
    }
}

bool MiniBooster::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // Also true without a runner or before the timer is started.
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void MiniBooster::Spawned()
{
    VTNetworkEffect::Spawned();
    ShowModel(true);
    if (HasStateAuthority() && Runner() != nullptr)
    {
        ActivationDelayTimer =
            Platform::Net::TickTimer::CreateFromSeconds(*Runner(), ACTIVATION_DELAY_SECONDS);
    }
    StartBoost();
}

void MiniBooster::StartBoost()
{
    IAgent* owner = EffectOwner::Agent(*this);
    HeroMovementController* movement = owner != nullptr ? owner->NetworkCC() : nullptr;
    // Peers without authority still show the model but leave here, so the push is started in one
    // place.
    if (!HasStateAuthority() || SkillRow() == nullptr || SkillLevelData() == nullptr || movement == nullptr)
    {
        return;
    }
    // The push is a velocity along the runner's current forward: facing (1, 0, 0) with a
    // "boost_speed" of 12 gives (12, 0, 0).
    const Platform::Vector3 velocity =
        movement->transform().Forward() * SkillLevelValues::Float(SkillLevelData(), "boost_speed");
    Item::BoostTrigger::StartBoost(
        Item::BoostController::Param(Item::BoostController::KindType::SmallBoost, owner, velocity, 0.0f));
}

void MiniBooster::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    ShowModel(false);
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
