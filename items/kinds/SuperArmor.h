#pragma once

#include "items/kinds/ItemEffect.h"
#include "match/core/items/boost/IShieldObject.h"
#include "platform/anim/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The super-armour item: an animated armour around its user, who gets the level's owner buffs at spawn.
// After its delay every opposing runner touching it gets the level's buffs and damage, again every quarter
// second while the contact lasts. Its hit show plays on the first contact each peer sees and whenever the
// armour status blocks something; that status despawns the armour when it ends.
class SuperArmor final : public Platform::Cloneable<SuperArmor, ItemEffect>, public Item::IShieldObject
{
public:
    Platform::Net::Networked<Platform::Net::TickTimer> _activationDelayTimer{this, "_activationDelayTimer"};

    SuperArmor() = default;
    SuperArmor(const SuperArmor& other);

    bool IsActivated() const override;
    void Spawned() override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    // Every peer: contacts are checked on each peer once the armour is active.
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    Data::BuffType ShieldType() const override { return Data::BuffType::SuperArmor; }
    // The armour gives no boost when it goes.
    void StartBoostOnBadStatusBlock() override {}
    // The hit visual and sound at the armour.
    void ShowHitEffect() override;

    int HitShows() const { return _hitShows; }

protected:
    void Awake() override;

private:
    // The animation plays once over the armour's life; a row without a lifetime plays it at normal speed.
    void SetAnimatorSpeed();

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(SuperArmor, _model);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(SuperArmor, _animator);
    float _activationDelay = 0.25f;
    VANTREL_FIELD(SuperArmor, _activationDelay);
    // Hit shows on this peer during this spawn.
    int _hitShows = 0;
};

} // namespace Vantrel::Engine
