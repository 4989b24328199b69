/*
 * Enters the rank leaderboard's component classes into the caller's registry, keyed by their class
 * names. The prefab descriptions use the same strings, so a key can't change here without changing
 * there too.
 */
#include "ui/lobby/RankLeaderboardComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "ui/lobby/RankLeaderboardDeckSlotUI.h"
#include "ui/lobby/RankLeaderboardSlotListUI.h"
#include "ui/lobby/RankLeaderboardSlotUI.h"
#include "ui/lobby/RankLeaderboardViewUI.h"

namespace Vantrel::UI::Lobby
{

void RankLeaderboardComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    registry.Register<RankLeaderboardSlotListUI>("RankLeaderboardSlotListUI");
    registry.Register<RankLeaderboardSlotUI>("RankLeaderboardSlotUI");
    registry.Register<RankLeaderboardViewUI>("RankLeaderboardViewUI");
    registry.Register<RankLeaderboardDeckSlotUI>("RankLeaderboardDeckSlotUI");
}

} // namespace Vantrel::UI::Lobby
