#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine
{

// The bola item: thrown straight along its direction at "move_speed", without gravity. For its first
// 0.05 s it neither moves nor meets anything; then the first runner it touches gets the level's buffs and
// damage (state authority) and ends it, and the ground ends it too. Every peer steps it from the networked
// record and stops it at once at the first contact it sees, waiting for the state authority's end.
class Bola final : public Platform::Cloneable<Bola, ItemEffect>
{
public:
    static constexpr float BOLA_ACTIVATION_DELAY = 0.05f;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    Bola() = default;

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    // Every peer, each physics step: the ground ends it; other contacts are checked on this peer.
    void OnTriggerStay(Platform::Collider& other) override;

protected:
    void OnFixedUpdateNetwork(float floatTick) override;
};

} // namespace Vantrel::Engine
