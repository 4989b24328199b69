#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::Item
{

// A request to spawn a used item's effects at its user. Only the item spawner of the peer that raised it
// (Source; none: any) and holds state authority acts on it.
struct ItemObjectEvent : Platform::BusEvent<ItemObjectEvent>
{
    std::int32_t ItemId = 0;
    std::int32_t ItemLevel = 0;
    Platform::Net::PlayerRef Owner;
    // Where the effects start and what they are placed against.
    Platform::Ref<Platform::Transform> Origin;
    // Every sender passes 0.
    std::uint8_t Uuid = 0;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(std::int32_t itemId, std::int32_t itemLevel, Platform::Net::PlayerRef owner,
                        Platform::Transform* origin, std::uint8_t uuid,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        ItemObjectEvent& e = Instance();
        e.ItemId = itemId;
        e.ItemLevel = itemLevel;
        e.Owner = owner;
        e.Origin = Platform::Ref<Platform::Transform>(origin);
        e.Uuid = uuid;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::Engine::Item
