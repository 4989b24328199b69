/*
 * Gathers the dimensions of each match metric from the game manager's room and the player manager,
 * then passes them to the metrics manager. Dimensions are read when a metric is written, not when
 * its stopwatch starts, so a round time carries the player count at its end. The stopwatch methods
 * work in pairs under a shared name: the start call comes before the matching record call.
 */
#include "modes/MatchMetrics.h"

#include "framework/metrics/MetricDeadLocation.h"
#include "framework/metrics/MetricGameWin.h"
#include "framework/metrics/MetricHoldingFirst.h"
#include "framework/metrics/VTMetricsManager.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/math/Vector2.h"

#include <string>

namespace Vantrel::Engine
{

namespace
{

using Core::VTMetricDimension;

// Gives an empty name when there is no game manager; the metric is then still written, with an
// empty "map_id".
std::string MapName()
{
    const IGameManager* game = IGameManager::Instance();
    return game != nullptr ? game->Room().MapName.ToString() : std::string();
}

std::string MapKey()
{
    const IGameManager* game = IGameManager::Instance();
    // Returning early keeps the key empty instead of a lone "-". With a room, creator "7" and
    // level "Loop" give "7-Loop".
    if (game == nullptr)
    {
        return {};
    }
    const auto room = game->Room();
    return room.MapCreatorId.ToString() + "-" + room.MapName.ToString();
}

Core::VTMetricDimensions RoundDimensions()
{
    return {VTMetricDimension::New(VTMetricDimension::MAP_KEY_DIMENSION_NAME, MapKey()),
            VTMetricDimension::New(VTMetricDimension::ROUND_PLAYER_COUNT,
                                   std::to_string(PlayerManager::ActivePlayerCount()))};
}

} // namespace

void MatchMetrics::WriteRoundStart()
{
    Core::VTMetricsManager::Instance().WriteMetrics(Platform::Net::PlayerRef::None(), RoundStart, "1",
                                                    Core::VTMetricUnit::Count);
}

void MatchMetrics::StartRoundTime()
{
    Core::VTMetricsManager::Instance().StartMetricStopwatch(Core::VTMetricsManager::RoundTime);
}

void MatchMetrics::StartMatchTime()
{
    Core::VTMetricsManager::Instance().StartMetricStopwatch(Core::VTMetricsManager::MatchTime);
}

void MatchMetrics::RecordRoundTime()
{
    Core::VTMetricsManager::Instance().RecordMetricStopwatch(Core::VTMetricsManager::RoundTime,
                                                             RoundDimensions());
}

void MatchMetrics::RecordMatchTimeAndPush()
{
    // A local copy, so the hero entries added below stay out of the round's dimensions. Two active
    // players on hero 3 add "hero:3" with the value "2".
    Core::VTMetricDimensions dimensions = RoundDimensions();
    for (const auto& [hero, count] : PlayerManager::HeroComposition())
    {
        dimensions.push_back(VTMetricDimension::New("hero:" + std::to_string(hero), std::to_string(count)));
    }
    Core::VTMetricsManager& metrics = Core::VTMetricsManager::Instance();
    metrics.RecordMetricStopwatch(Core::VTMetricsManager::MatchTime, dimensions);
    // Pushed after the match time is recorded, so that the push can include it.
    metrics.PushMetrics();
}

void MatchMetrics::WriteGameWins(const IPlayer* winner, bool holdingFirst)
{
    Core::VTMetricsManager& metrics = Core::VTMetricsManager::Instance();
    for (const IPlayer* player : PlayerManager::TotalPlayers())
    {
        // The winner is matched by object address, so it has to be one of the pointers
        // TotalPlayers gives. With a null winner every player gets 0 and the block below is
        // skipped.
        metrics.WriteMetrics<Core::MetricGameWin>(
            player->PlayerRef(), player == winner ? 1.0f : 0.0f,
            {VTMetricDimension::New("hero_id", std::to_string(player->HeroID())),
             VTMetricDimension::New("hero_level", std::to_string(player->HeroLevel()))});
    }
    if (holdingFirst && winner != nullptr)
    {
        metrics.WriteMetrics<Core::MetricHoldingFirst>(
            winner->PlayerRef(), {VTMetricDimension::New("map_id", MapName()),
                                  VTMetricDimension::New("hero_id", std::to_string(winner->HeroID()))});
    }
}

void MatchMetrics::WriteDeadLocation(Platform::Net::PlayerRef player, const Platform::Vector2& location)
{
    Core::VTMetricsManager::Instance().WriteMetrics<Core::MetricDeadLocation>(
        player, location, {VTMetricDimension::New("map_id", MapName())});
}

} // namespace Vantrel::Engine
