#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The homing missile item: it speeds up by "move_acceleration" to "maximum_move_speed" and turns toward a
// runner it picks itself (the first one of the agent registry, other than its user, that can be targeted;
// searched every `_recalculateTargetAfterTime` seconds while it has none). A runner, the ground or the end of
// its life make it explode: the state authority gives every runner inside the "explosion_size" box around it
// the level's buffs and damage. The state authority steers it; every peer places it from the record.
class HomingMissile final : public Platform::Cloneable<HomingMissile, ItemEffect>
{
public:
    static constexpr float MISSILE_ACTIVATION_DELAY = 0.05f;
    static constexpr int EXPLOSION_COLLIDERS = 10;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    HomingMissile() = default;
    HomingMissile(const HomingMissile& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // Every search tick while it has no target, the target is searched again (state authority).
    void TryRecalculateTarget();
    // One tick of flight: speed, turn toward the target and advance (state authority); every peer places it.
    void UpdateDirectionPosition(float tick);
    // The first agent of the registry that is not the user's and can be targeted; none when there is none.
    Platform::Net::NetworkId FindTarget() const;

    const Platform::Vector3& ExplosionAreaSize() const { return _explosionAreaSize; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void Explode(Platform::Net::NetworkRunner& runner);
    Platform::Net::NetworkObject* TargetObject() const;

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(HomingMissile, _model);
    float _recalculateTargetAfterTime = 0.2f;
    VANTREL_FIELD_NAMED(HomingMissile, _recalculateTargetAfterTime, "recalculateTargetAfterTime");
    Platform::Vector3 _explosionAreaSize;
    float _rotateSpeed = 0.0f;
    float _maximumMoveSpeed = 0.0f;
    float _moveAcceleration = 0.0f;
};

} // namespace Vantrel::Engine
