/*
 * Awaits one claim call for a single task id and then refreshes the battle-pass window, whether
 * the call returned or threw a std::exception; without a frontend client it logs a warning and
 * ends with no refresh.
 */
#include "ui/rewards/BattlePassDirectClaim.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "ui/rewards/BattlePassUI.h"

#include <exception>
#include <vector>

namespace Vantrel::UI::Lobby::BattlePass
{

// The id is taken by value so that the coroutine owns it across the await, where the failure log
// still needs it.
Platform::Task<void> BattlePassDirectClaim::Claim(std::string taskId)
{
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "no frontend client to claim " + taskId + " with");
        co_return;
    }
    try
    {
        Platform::Task<std::vector<frontend::TaskClaimEntry>> claim = client->ClaimRewards({taskId});
        co_await claim;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::Log(kLogTag, "ClaimRewards of " + taskId + " failed: " + error.what());
    }
    if (Core::UIManager::HasInstance())
    {
        Core::UIManager::Instance().RefreshUI<BattlePassUI>();
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
