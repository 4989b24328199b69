// The welcome attendance calendar's day records: the day shown, the reward each day shows (the last of its
// rewards that has rows and is no attendance point) and where the account stands with each day's task.

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/RewardData.h"
#include "data/tables/WelcomeAttendanceData.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "ui/rewards/WelcomeAttendanceEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::AttendanceRewardSlotData;
using UI::Lobby::WelcomeAttendanceEvent;

constexpr int kAttendanceGold = 9001;
constexpr int kAttendanceGem = 9002;
constexpr int kAttendancePointContent = 9005;
constexpr int kAttendanceLostContent = 515151;

// One calendar row of the fixture's table.
struct AttendanceRow
{
    std::string taskId;
    int point;
    std::vector<std::string> rewardIds;
};

// The content set's tables with the welcome-attendance table replaced by the given rows and a few rewards
// the shipped sheets lack: an attendance point, small and large amounts and a reward of no content row.
class WelcomeAttendanceRecords : public ::testing::Test
{
protected:
    static void LoadCalendar(const std::vector<AttendanceRow>& rows)
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        AddReward(*tables, "rw_att_point", kAttendancePointContent, 1);
        AddReward(*tables, "rw_att_gold_1", kAttendanceGold, 1);
        AddReward(*tables, "rw_att_gem_7", kAttendanceGem, 7);
        AddReward(*tables, "rw_att_gold_150", kAttendanceGold, 150);
        AddReward(*tables, "rw_att_lost", kAttendanceLostContent, 9);
        tables->WelcomeAttendanceData.Clear();
        int key = 1;
        for (const AttendanceRow& row : rows)
        {
            auto record = std::make_shared<Engine::Data::WelcomeAttendanceData>();
            record->TaskId = row.taskId;
            record->Point = row.point;
            record->RewardIds = row.rewardIds;
            tables->WelcomeAttendanceData.Set(key++, record);
        }
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
    }

    static void AddReward(Engine::Data::GameDataAsset& tables, const std::string& id, int content, int amount)
    {
        auto reward = std::make_shared<Engine::Data::RewardData>();
        reward->ID = id;
        reward->ContentId = content;
        reward->Amount = amount;
        tables.RewardData.Set(id, reward);
    }

    Platform::Engine engine;
};

TEST_F(WelcomeAttendanceRecords, EachDayShowsItsLastRewardThatIsNoAttendancePoint)
{
    struct Case
    {
        AttendanceRow row;
        int targetDay;
        int content;
        int amount;
    };
    const std::vector<Case> cases{
        {{"att_a", 0, {"rw_gold_500"}}, 1, kAttendanceGold, 500},
        // The gold, not the attendance point that follows it.
        {{"att_b", 11, {"rw_att_gold_150", "rw_att_point"}}, 12, kAttendanceGold, 150},
        {{"att_c", 2, {"rw_att_point", "rw_att_gem_7"}}, 3, kAttendanceGem, 7},
        // Of two rewards that count, the later one.
        {{"att_d", 3, {"rw_att_gem_7", "rw_att_gold_1"}}, 4, kAttendanceGold, 1},
        // Rewards without rows, or whose content has none, are passed over.
        {{"att_e", 4, {"rw_att_gem_7", "rw_no_such_reward", "rw_att_lost"}}, 5, kAttendanceGem, 7},
    };
    std::vector<AttendanceRow> rows;
    for (const Case& c : cases)
    {
        rows.push_back(c.row);
    }
    LoadCalendar(rows);
    const auto& contents = Engine::Data::DataManager::Instance().ContentData();

    const WelcomeAttendanceEvent calendar{Engine::UserData{}};
    ASSERT_EQ(calendar.RewardSlotList().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        const AttendanceRewardSlotData& day = *calendar.RewardSlotList()[i];
        const auto& content = **contents.Find(c.content);
        EXPECT_EQ(day.TaskId, c.row.taskId);
        EXPECT_EQ(day.RewardIds, c.row.rewardIds) << c.row.taskId;
        EXPECT_EQ(day.TargetDay, c.targetDay) << c.row.taskId;
        EXPECT_EQ(day.IconPath, content.IconPath) << c.row.taskId;
        EXPECT_EQ(day.ContentNameKey, content.NameKey) << c.row.taskId;
        EXPECT_EQ(day.Amount, c.amount) << c.row.taskId;
    }
}

TEST_F(WelcomeAttendanceRecords, TheDaysFollowTheAccountsTaskStates)
{
    struct Case
    {
        const char* taskId;
        // The account's stored level; none when the task is unknown to it.
        std::optional<int> level;
        bool claimed;
        bool claimable;
    };
    const std::vector<Case> cases{
        {"att_unknown", std::nullopt, false, false},
        {"att_claimable", 1, false, true},
        {"att_claimable_high", 3, false, true},
        {"att_claimed", -1, true, false},
        {"att_neither", 0, false, false},
    };
    std::vector<AttendanceRow> rows;
    Engine::UserData account;
    for (const Case& c : cases)
    {
        rows.push_back({c.taskId, static_cast<int>(rows.size()), {"rw_gold_500"}});
        if (c.level)
        {
            account.SetTaskClaimable(c.taskId, *c.level);
        }
    }
    LoadCalendar(rows);

    const WelcomeAttendanceEvent calendar{account};
    ASSERT_EQ(calendar.RewardSlotList().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const AttendanceRewardSlotData& day = *calendar.RewardSlotList()[i];
        EXPECT_EQ(day.TaskId, cases[i].taskId);
        EXPECT_EQ(day.IsClaimed, cases[i].claimed) << cases[i].taskId;
        EXPECT_EQ(day.IsClaimable, cases[i].claimable) << cases[i].taskId;
    }
}

} // namespace
} // namespace Vantrel::Testing
