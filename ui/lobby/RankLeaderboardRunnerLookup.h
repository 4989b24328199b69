#pragma once

#include "definition/user_data.pb.h"
#include "platform/async/Task.h"

#include <string>
#include <vector>

namespace Vantrel::UI::Lobby
{

// What touching a rank leaderboard row does: the player is looked up over the frontend, and the answer
// (deck, lifetime wins and matches, the most played hero, the selected hero and skin, the top trophies) is
// raised as RankLeaderboardEvent ChangeRunner for the detail view. A failed look-up is logged and changes
// nothing.
class RankLeaderboardRunnerLookup
{
public:
    RankLeaderboardRunnerLookup() = delete;

    static Platform::Task<void> ShowRunner(std::string userId);
    // Raises the event for the answer; `heroIds` is the hero table in its order.
    static void RaiseChangeRunner(const frontend::LookupUserResponse& answer,
                                  const std::vector<int>& heroIds);
    // Among the heroes (in table order) whose count of game-mode-1 matches is at least 1, the one with the
    // most; on equal counts the later one; 0 when none reaches 1.
    static int MostPlayedHero(const commons::GamePlayData& lifetime, const std::vector<int>& heroIds);
};

} // namespace Vantrel::UI::Lobby
