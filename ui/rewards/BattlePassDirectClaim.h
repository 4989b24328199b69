#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Vantrel::UI::Lobby::BattlePass
{

// A pass mission's or the weekly reward's claim: one ClaimRewards call with the task, straight to the
// backend (no loading overlay, no reward popup); when it has ended, in any outcome, the battle-pass window
// is refreshed, so it shows the points received or the account as it was.
class BattlePassDirectClaim
{
public:
    static constexpr const char* kLogTag = "BattlePassDirectClaim";

    BattlePassDirectClaim() = delete;

    static Platform::Task<void> Claim(std::string taskId);
};

} // namespace Vantrel::UI::Lobby::BattlePass
