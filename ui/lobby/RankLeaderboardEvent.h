#pragma once

#include "match/core/skills/deck/DeckItem.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// A looked-up player of the rank leaderboard, carried from the touched row to the detail view.
struct RankLeaderboardEvent : Platform::BusEvent<RankLeaderboardEvent>
{
    enum class E : std::int32_t
    {
        ChangeRunner = 0,
    };

    E EventType{};
    int HeroId = 0;
    int SkinId = 0; // 0 when it did not read
    std::vector<Engine::DeckItem> DeckItemIds;
    std::string NickName; // the runner tag
    int TopMmr = 0;       // in trophies
    int WinCount = 0;
    int MatchCount = 0;
    int MostPlayedHeroId = 0; // 0: none

    static void Trigger(E eventType, int heroId, int skinId, std::vector<Engine::DeckItem> deckItemIds,
                        std::string nickName, int topMmr, int winCount, int matchCount, int mostPlayedHeroId)
    {
        RankLeaderboardEvent& e = Instance();
        e.EventType = eventType;
        e.HeroId = heroId;
        e.SkinId = skinId;
        e.DeckItemIds = std::move(deckItemIds);
        e.NickName = std::move(nickName);
        e.TopMmr = topMmr;
        e.WinCount = winCount;
        e.MatchCount = matchCount;
        e.MostPlayedHeroId = mostPlayedHeroId;
        Raise();
    }
};

} // namespace Vantrel::UI::Lobby
