#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The blast a fire ball leaves where it ended. It stays for its lifetime; every opposing runner that
// touches it gets the level's buffs and damage once (state authority), except a runner already carrying
// one of those buffs, whom this blast then never hits. A friendly runner's contact boosts the user's own
// runner instead, once per accepted contact. A hit does not end it.
class FireBallCollisionEffect final : public Platform::Cloneable<FireBallCollisionEffect, ItemEffect>
{
public:
    FireBallCollisionEffect() = default;
    FireBallCollisionEffect(const FireBallCollisionEffect& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void Render() override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The boosts friendly contacts gave the user during this spawn.
    int FriendlyBoosts() const { return _friendlyBoosts; }

protected:
    void Awake() override;

private:
    void ShowModel(bool shown);
    bool BoostOwner();

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(FireBallCollisionEffect, _model);
    int _friendlyBoosts = 0;
};

} // namespace Vantrel::Engine
