/*
 * Turns the account's claimable loot-box tasks into one backend claim and hands the granted boxes
 * to the loot-box screen. TryClaimLootBox gathers the ids, claims them under a running flag, gives
 * each returned entry a tier looked up in the data tables and opens the boxes together. The ticket
 * check stands apart: it reads the local player, the game mode and the account and changes
 * nothing. The flag is the state that keeps a second claim out while the first waits for its
 * reply.
 */
#include "ui/rewards/LootBoxClaimableChecker.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "data/tables/ClaimableLootBoxTaskData.h"
#include "data/tables/DataManager.h"
#include "data/tables/LootBoxTierData.h"
#include "data/tables/RewardData.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IFrontendServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IMatchmakingParticipant.h"
#include "match/core/session/players/IPlayer.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/LootBoxRewardUI.h"

#include <stdexcept>

namespace Vantrel::UI::Rewards
{

namespace
{

// The tier of the task's box: its first reward, that reward's content, the content's tier; Common where a
// row is missing on the way.
Engine::Data::LootBoxTier TierOfTask(const std::string& taskId)
{
    // The id is followed through three tables: task to first reward id, reward to content id,
    // content to tier. A lookup can give no entry or an entry with a null row, so both are tested
    // before the row is read.
    const auto& tables = Engine::Data::DataManager::Instance();
    const auto* task = tables.ClaimableLootBoxTaskData().Find(taskId);
    if (task == nullptr || *task == nullptr || (*task)->RewardIds.empty())
    {
        return Engine::Data::LootBoxTier::Common;
    }
    const auto* reward = tables.RewardData().Find((*task)->RewardIds.front());
    if (reward == nullptr || *reward == nullptr)
    {
        return Engine::Data::LootBoxTier::Common;
    }
    const auto* tier = tables.LootBoxTierData().Find((*reward)->ContentId);
    return tier == nullptr || *tier == nullptr ? Engine::Data::LootBoxTier::Common : (*tier)->Tier;
}

// Clears the running flag however the claim ends.
class ProcessingScope
{
public:
    explicit ProcessingScope(bool& flag) : _flag(flag) { _flag = true; }
    ~ProcessingScope() { _flag = false; }
    ProcessingScope(const ProcessingScope&) = delete;
    ProcessingScope& operator=(const ProcessingScope&) = delete;

private:
    // Refers to the checker's own member, so the checker must outlive the scope.
    bool& _flag;
};

} // namespace

LootBoxClaimableChecker::~LootBoxClaimableChecker()
{
    // If another checker has been registered since, its registration is left alone.
    if (ILootBoxClaimableChecker::Instance() == this)
    {
        ILootBoxClaimableChecker::SetInstance(nullptr);
    }
}

std::vector<std::string> LootBoxClaimableChecker::ClaimableTaskIds()
{
    std::vector<std::string> ids;
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return ids;
    }
    for (const auto& [taskId, task] : Engine::Data::DataManager::Instance().ClaimableLootBoxTaskData())
    {
        if (accounts->UserData().HasClaimable(taskId))
        {
            ids.push_back(taskId);
        }
    }
    return ids;
}

Platform::Task<bool> LootBoxClaimableChecker::TryClaimLootBox(std::function<void()> /*onClaimed*/)
{
    const std::vector<std::string> ids = ClaimableTaskIds();
    if (ids.empty() || _isClaimLootBoxProcessing)
    {
        Core::DebugPrint::Log(kLogTag, "no claimable loot box");
        co_return false;
    }
    std::string joined;
    for (const std::string& id : ids)
    {
        // The separator goes before each id except the first: ids a and b give "a, b".
        joined += (joined.empty() ? "" : ", ") + id;
    }
    Core::DebugPrint::Log(kLogTag, "try claim loot boxes : " + joined);
    // Set only after the early return, so a refused second call cannot clear the flag of the claim
    // still running.
    ProcessingScope processing(_isClaimLootBoxProcessing);
    auto* client = dynamic_cast<Engine::FrontendServiceClient*>(Engine::IFrontendServiceClient::Instance());
    if (client == nullptr)
    {
        // The flag is set by now; leaving through the exception destroys the scope and clears it,
        // so a later claim can start.
        throw std::runtime_error("no frontend client");
    }
    Platform::Task<std::vector<frontend::TaskClaimEntry>> call = client->ClaimRewards(ids);
    const std::vector<frontend::TaskClaimEntry> claimed = co_await call;
    std::vector<LootBoxReward> boxes;
    for (const frontend::TaskClaimEntry& entry : claimed)
    {
        const std::vector<frontend::RewardClaimEntry> contents(entry.rewardclaims().begin(),
                                                               entry.rewardclaims().end());
        boxes.emplace_back(TierOfTask(entry.taskid()), contents);
    }
    if (!boxes.empty())
    {
        LootBoxRewardUI::OpenMatchLootBox(std::move(boxes), {});
    }
    // True means the claim call came back, even when its reply held no entries and no screen was
    // opened.
    co_return true;
}

bool LootBoxClaimableChecker::IsBoxTicketAvailable() const
{
    const Core::IPlayerManager* players = Core::VT::PlayerManager();
    const Engine::IPlayer* local = players == nullptr ? nullptr : players->Local();
    // The cast of a null pointer gives null, so one test covers a missing manager, a missing local
    // player and a player of another kind.
    const auto* participant = dynamic_cast<const Engine::IMatchmakingParticipant*>(local);
    if (participant == nullptr || !participant->IsMatchmaking())
    {
        return false;
    }
    const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
    if (modes == nullptr || modes->Mode() != Engine::Data::ModeType::Main)
    {
        return false;
    }
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return false;
    }
    const Engine::UserData& account = accounts->UserData();
    // With no ticket in stock, a refill time equal to the present moment already counts. The
    // clock's time is converted to the stored time's tick unit before the comparison.
    return account.BoxTicket() > 0 ||
           account.BoxTicketStockRefillTime <= std::chrono::time_point_cast<Engine::DateTimeTicks>(_utcNow());
}

} // namespace Vantrel::UI::Rewards
