/*
 * Hands race-result requests to the event bus by filling the object behind Instance() and then
 * calling Raise(). Each Trigger overload sets all four fields before raising, so a list or a
 * retire flag left from an earlier trigger does not travel with the next one.
 */
#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <string>
#include <vector>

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

    // Value-initialised to 0, the same value as ReceiveGameResultDedi, so an event that was not
    // yet triggered cannot be told from that type by this field.
    E EventType{};
    std::vector<std::string> UIds;
    std::vector<Platform::Net::PlayerRef> PlayerRefs;
    bool IsRetire = false;

    static void Trigger(E eventType)
    {
        InGameRaceResultSyncEvent& e = Instance();
        e.EventType = eventType;
        e.UIds.clear();
        e.PlayerRefs.clear();
        e.IsRetire = false;
        Raise();
    }
    static void Trigger(E eventType, std::vector<std::string> uIds, bool isRetire)
    {
        InGameRaceResultSyncEvent& e = Instance();
        e.EventType = eventType;
        // Moved out of the by-value parameter, while the other list is emptied so that one kind of
        // identifier is present.
        e.UIds = std::move(uIds);
        e.PlayerRefs.clear();
        e.IsRetire = isRetire;
        Raise();
    }
    static void Trigger(E eventType, std::vector<Platform::Net::PlayerRef> playerRefs, bool isRetire)
    {
        InGameRaceResultSyncEvent& e = Instance();
        e.EventType = eventType;
        e.UIds.clear();
        e.PlayerRefs = std::move(playerRefs);
        e.IsRetire = isRetire;
        Raise();
    }
};

} // namespace Vantrel::Engine
