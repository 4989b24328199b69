#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// Race results to be gathered: by user id on a dedicated server, by player reference on a host; isRetire
// marks players leaving the race.
struct InGameRaceResultSyncEvent : Platform::BusEvent<InGameRaceResultSyncEvent>
{
    enum class E : std::int32_t
    {
        ReceiveGameResultDedi = 0,
        ReceiveGameResultNoDedi = 1,
        GameEnd = 2,
        Retire = 3,
        GameResultEnd = 4,
    };

    E EventType{};
    std::vector<std::string> UIds;
    std::vector<Platform::Net::PlayerRef> PlayerRefs;
    bool IsRetire = false;
    // The peer that raised it (null: any); a manager of another peer of the same process ignores it.
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, const Platform::Net::NetworkRunner* source = nullptr)
    {
        InGameRaceResultSyncEvent& e = Instance();
        e.Source = source;
        e.EventType = eventType;
        e.UIds.clear();
        e.PlayerRefs.clear();
        e.IsRetire = false;
        Raise();
    }
    static void Trigger(E eventType, std::vector<std::string> uIds, bool isRetire)
    {
        InGameRaceResultSyncEvent& e = Instance();
        e.Source = nullptr;
        e.EventType = eventType;
        e.UIds = std::move(uIds);
        e.PlayerRefs.clear();
        e.IsRetire = isRetire;
        Raise();
    }
    static void Trigger(E eventType, std::vector<Platform::Net::PlayerRef> playerRefs, bool isRetire)
    {
        InGameRaceResultSyncEvent& e = Instance();
        e.Source = nullptr;
        e.EventType = eventType;
        e.UIds.clear();
        e.PlayerRefs = std::move(playerRefs);
        e.IsRetire = isRetire;
        Raise();
    }
};

} // namespace Vantrel::Engine
