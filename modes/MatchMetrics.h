#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform
{
struct Vector2;
}

namespace Vantrel::Engine
{

class IPlayer;

// The match's gameplay metrics as the dedicated server's phases and mode rules write them. They go through
// the metrics manager, which keeps them only in the dedicated-server build; every call does nothing in the
// client build.
// The map key is the room's creator id and level name joined by "-".
class MatchMetrics
{
public:
    MatchMetrics() = delete;

    static constexpr const char* RoundStart = "round_start";

    // "round_start" (1, a count, no player).
    static void WriteRoundStart();
    // Starts the round's stopwatch ("round_time").
    static void StartRoundTime();
    // Starts the match's stopwatch ("match_time").
    static void StartMatchTime();
    // Records "round_time" with the map key and the active player count.
    static void RecordRoundTime();
    // Records "match_time" with the map key, the active player count and one "hero:<id>" dimension per hero
    // in play (the number of active players playing it), then pushes the metrics.
    static void RecordMatchTimeAndPush();
    // The game-win metric of every player, leavers included (1 for the winner, 0 for the others), with the
    // player's hero id and level; then, when asked, the winner's time held in first place.
    static void WriteGameWins(const IPlayer* winner, bool holdingFirst);
    // Where the player died, with the room's level name as "map_id".
    static void WriteDeadLocation(Platform::Net::PlayerRef player, const Platform::Vector2& location);
};

} // namespace Vantrel::Engine
