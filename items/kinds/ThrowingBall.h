#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The thrown ball item: it flies straight along its direction at "move_speed"; the first runner it touches
// gets the level's buffs and damage and ends it, the ground stops it. Every peer steps it from the networked
// record and stops it locally at the first contact it sees.
class ThrowingBall final : public Platform::Cloneable<ThrowingBall, ItemEffect>
{
public:
    static constexpr float BALL_ACTIVATION_DELAY = 0.05f;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    ThrowingBall() = default;
    ThrowingBall(const ThrowingBall& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(ThrowingBall, _model);
};

} // namespace Vantrel::Engine
