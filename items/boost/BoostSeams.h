#pragma once

#include "hero/movement/IMovementBoostService.h"
#include "match/core/items/IBoostTrigger.h"
#include "match/core/items/boost/IBoostStarter.h"

namespace Vantrel::Engine::Item
{

// The boost service as the runner's agent, its movement, the level objects and the status effects reach it:
// each call goes on to BoostTrigger.
class BoostSeams final : public IBoostTrigger, public IBoostStarter, public IMovementBoostService
{
public:
    // IBoostTrigger
    void Initialize(IAgent& agent) override;
    void OnMovementStateChanged(IAgent& agent) override;
    // IBoostStarter
    void StartBoost(IAgent& agent, BoostKindType kind, const Platform::Vector3& velocity,
                    float angle) override;
    // IMovementBoostService
    void CalcWallJumpState(ObjectStates::MovementStates state, HeroMovementController& movement) override;
    void TrySlopeEffect(IAgent& agent) override;
    Platform::Transform* ShowEffect(Platform::Transform& parent, std::string_view name) override;
};

} // namespace Vantrel::Engine::Item
