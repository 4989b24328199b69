#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine::Item
{

// The thrown carrier: an item object thrown along its direction at its row's speed on an arc (the level's
// "gravity" is added to its velocity each tick along the up axis, negative pulling down). When its next step
// would enter ground it stops and drops straight down; once it rests on ground it ends, and the state
// authority spawns its row's end effect where it rests, which does the item's work. One that ends in the air
// (its lifetime over a gap) leaves nothing. The state authority flies it; every peer places it from the
// networked record in its tick.
class ItemThrowingEffect final : public Platform::Cloneable<ItemThrowingEffect, ItemEffect>
{
public:
    ItemThrowingEffect() = default;
    ItemThrowingEffect(const ItemThrowingEffect& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The effect's trigger volume at the place would lie in ground.
    bool IsGroundOnPosition(const Platform::Vector3& position) const;
    // The velocity change of one tick along the up axis.
    float Downforce() const { return _downforce; }
    // The throw has been stopped: the carrier drops straight down.
    bool IsFalling() const { return _isFalling; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void InitializeOnSpawn();
    void SetNetworkSpeedAndPosition();

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(ItemThrowingEffect, _model);
    float _downforce = 1.0f;
    bool _isFalling = false;
};

} // namespace Vantrel::Engine::Item
