/*
 * Builds the missions page's row records once, on construction, from the account's daily and pass
 * missions, daily ones first. Without an account manager SlotData stays empty.
 */
#include "ui/rewards/BattlePassMissionProvider.h"

#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "ui/rewards/BattlePassConfig.h"

namespace Vantrel::UI::Lobby::BattlePass
{

// The slot counts from 1, as the task ids do.
std::string BattlePassMissionProvider::TaskId(const char* prefixKey, int slot)
{
    return BattlePassConfig::Value(prefixKey, kLogTag) + std::to_string(slot);
}

BattlePassMissionProvider::BattlePassMissionProvider()
{
    const Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
    if (accounts == nullptr)
    {
        return;
    }
    const Engine::UserData& account = accounts->UserData();
    const auto daily = account.AllDailyMissions();
    const auto pass = account.AllPassMissions();
    const std::string dailyPrefix = BattlePassConfig::Value(kDailyMissionTaskIdPrefixKey, kLogTag);
    const std::string passPrefix = BattlePassConfig::Value(kPassMissionTaskIdPrefixKey, kLogTag);
    for (std::size_t i = 0; i < daily.size(); ++i)
    {
        // The zero-based index becomes a one-based id and row number: i = 0 gives the daily prefix
        // plus "1" and row 1.
        SlotData.push_back(std::make_shared<BattlePassMissionSlotData>(
            daily[i], dailyPrefix + std::to_string(i + 1), static_cast<std::int32_t>(1 + i),
            Engine::BattlePassType::Normal, account));
    }
    for (std::size_t i = 0; i < pass.size(); ++i)
    {
        // The ids start again at 1 under the pass prefix, while the row numbers run on: after five
        // daily missions, i = 0 gives id ending "1" and row 6.
        SlotData.push_back(std::make_shared<BattlePassMissionSlotData>(
            pass[i], passPrefix + std::to_string(i + 1), static_cast<std::int32_t>(daily.size() + 1 + i),
            Engine::BattlePassType::VIP, account));
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
