#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The fire ball item: thrown along its direction at "move_speed" on an arc (the level's "gravity" is added
// to its velocity each tick along the up axis). It harms nobody itself: a runner, the ground or the end of
// its life ends it, and where it ends the state authority spawns its end effect (the blast), which does.
class FireBallThrowingEffect final : public Platform::Cloneable<FireBallThrowingEffect, ItemEffect>
{
public:
    FireBallThrowingEffect() = default;
    FireBallThrowingEffect(const FireBallThrowingEffect& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void Render() override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The velocity change of one tick.
    const Platform::Vector3& Downforce() const { return _effectDownforceSpeed; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(FireBallThrowingEffect, _model);
    float _moveSpeed = 0.0f;
    Platform::Vector3 _effectDownforceSpeed;
};

} // namespace Vantrel::Engine
