#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/anim/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

// The sticky slime item: a blob thrown forward at "move_speed" under a per-tick "gravity" (negative pulls
// down). When its next step would enter ground it drops straight down; once it touches ground it sticks there
// for the rest of its life. The first runner who touches it gets the level's buffs and "target_damage" and
// bursts it; its thrower is spared for "activation_check_owner_delay" seconds. The state authority flies it
// and decides the hit; every peer places it from the networked record and shows the burst when it goes
// without expiring.
class StickySlime final : public Platform::Cloneable<StickySlime, ItemEffect>
{
public:
    static constexpr float SLIME_ACTIVATION_DELAY = 0.05f;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};
    Platform::Net::Networked<Platform::Net::TickTimer> CheckOwnerDelayTimer{this, "CheckOwnerDelayTimer"};

    StickySlime() = default;
    StickySlime(const StickySlime& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The slime's trigger volume at the place would lie in ground.
    bool IsGroundOnPosition(const Platform::Vector3& targetPosition) const;
    // The model back to its local origin, unturned, then shown or hidden.
    void ResetModel(bool isActivated);

    float Downforce() const { return _downforce; }
    bool IsFalling() const { return _isFalling; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void ShowBody(bool shown);

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(StickySlime, _model);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(StickySlime, _animator);
    // The object of its physics body (optional).
    Platform::Ref<Platform::Transform> _rigidbody;
    VANTREL_FIELD(StickySlime, _rigidbody);
    float _downforce = 1.0f;
    float _moveSpeed = 1.0f;
    float _ownerCheckDelay = 0.0f;
    bool _isFalling = false;
};

} // namespace Vantrel::Engine
