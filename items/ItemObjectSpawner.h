#pragma once

#include "items/ItemObjectEvent.h"
#include "match/core/session/spawn/VTNetworkSpawner.h"
#include "platform/engine/Cloneable.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

// The match world's spawner of used items' effects: on the peer that holds its state authority, each effect
// of a used item is spawned at the user from the network-object pool, and each spawned effect spends one
// of the user's item counts.
class ItemObjectSpawner final : public Platform::Cloneable<ItemObjectSpawner, VTNetworkSpawner>,
                                public Platform::EventListener<ItemObjectEvent>
{
public:
    ItemObjectSpawner() = default;
    ItemObjectSpawner(const ItemObjectSpawner& other);

    void OnEvent(const ItemObjectEvent& e) override;
    // The item's effects at the origin, in the item row's order, until an effect without a row or template;
    // nothing without an origin.
    void SpawnEffect(std::int32_t itemId, std::int32_t itemLevel, Platform::Net::PlayerRef owner,
                     Platform::Transform* origin, std::uint8_t uuid);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantrel::Engine::Item
