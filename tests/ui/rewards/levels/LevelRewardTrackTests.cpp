// The account and mastery track records against the content set's tables: which rows give slots and in what
// order, the slot fields and claim states taken from the account, and the progress within a level's section.

#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "data/tables/MasteryLevelData.h"
#include "data/tables/RewardData.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserHero.h"
#include "platform/engine/Engine.h"
#include "ui/rewards/AccountLevelReward.h"
#include "ui/rewards/AccountRewardSlotData.h"
#include "ui/rewards/ILevelReward.h"
#include "ui/rewards/LevelProgressBarGeometry.h"
#include "ui/rewards/MasteryLevelReward.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::UserData;
using Engine::UserHero;
using UI::Rewards::AccountLevelReward;
using UI::Rewards::ILevelReward;
using UI::Rewards::LevelProgressBarGeometry;
using UI::Rewards::LevelRewardSlotData;
using UI::Rewards::MasteryLevelReward;

// A runner the hero table lacks, with a mastery table listed out of level order and one level without
// rewards.
constexpr int kShuffledHero = 4242;
// The content set names this runner's mastery tasks mastery_1_NN, so tests that hold one of those
// tasks on the account must build the mastery track with this id.
constexpr int kFirstRunner = 1;

// The task id is made from the level, so a test can make one row claimable by name: level 3
// becomes "mastery_shuffled_3". An empty rewardIds list is a valid row here and stands for a level
// that gives no slot.
std::shared_ptr<const Engine::Data::MasteryLevelData> ShuffledRow(int level, int requiredExp,
                                                                  std::vector<std::string> rewardIds)
{
    auto row = std::make_shared<Engine::Data::MasteryLevelData>();
    row->TaskId = "mastery_shuffled_" + std::to_string(level);
    row->HeroId = kShuffledHero;
    row->MasteryLevel = level;
    row->RequiredExp = requiredExp;
    row->RewardIds = std::move(rewardIds);
    return row;
}

// Runs the tracks against the real content tables with one extra mastery table added. The tracks
// take no table argument and read the shared DataManager, so the fixture fills that instance again
// before each test.
class LevelRewardTrackTables : public ::testing::Test
{
protected:
    // The extra mastery table has to be in the asset before ConvertToData, because the tests and
    // the tracks see only what that call hands to the DataManager. A row set on the asset
    // afterwards could not be counted on to reach them.
    void SetUp() override
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        auto shuffled = std::make_shared<Engine::Data::RecordMap<int32_t, Engine::Data::MasteryLevelData>>();
        // The rows go in as 3, 1, 4, 2, so a track that merely kept the order of insertion would
        // fail the check for "1", "2", "3".
        shuffled->Set(3, ShuffledRow(3, 300, {"rw_box_rare"}));
        shuffled->Set(1, ShuffledRow(1, 0, {"rw_gold_1000"}));
        shuffled->Set(4, ShuffledRow(4, 600, {}));
        // The reward id is missing from the reward table on purpose. The level still has a reward
        // list, so it keeps its slot, but with an amount of 0.
        shuffled->Set(2, ShuffledRow(2, 100, {"rw_missing_reward_row"}));
        tables->MasteryLevelData.Set(kShuffledHero, shuffled);
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
        auto texts = Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Engine::Data::LocalizationManager::Instance().ConvertToData(*texts);
    }

    // Reads the expected amount from the same table the tracks use, so the tests hold when content
    // amounts change. The id must exist in the reward table, since the found row is dereferenced
    // directly.
    static int RewardAmount(const std::string& rewardId)
    {
        return (*Engine::Data::DataManager::Instance().RewardData().Find(rewardId))->Amount;
    }

    // Reduces slots to their level names in the order given, so that a whole track can be compared
    // in one check that covers both the order and any skipped level.
    static std::vector<std::string> Levels(const std::vector<std::shared_ptr<LevelRewardSlotData>>& slots)
    {
        std::vector<std::string> levels;
        for (const auto& slot : slots)
        {
            levels.push_back(slot->TargetName);
        }
        return levels;
    }

    // As a member it is constructed before SetUp loads the tables and lives until the test object
    // is destroyed. gtest makes a new fixture object, and so a new engine, for each test.
    Platform::Engine engine;
};

// The function is static and works on two numbers alone, so no tables are loaded. A size below 1
// is raised to 1 before dividing: 0.25 of 0.5 gives 0.25 / 1 = 0.25 and not 0.5, and 10 of -4
// gives 10 / 1, clamped to 1. A NaN on either side gives 0.
TEST(LevelSectionProgress, DividesBySizeRaisedToOneAndClampsToTheUnitRange)
{
    struct Case
    {
        float expInSection;
        float sectionSize;
        float progress;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The non-finite rows fix which way each input falls: infinite experience fills the section,
    // while an infinite section size leaves it empty.
    const std::vector<Case> cases = {
        {50.0f, 200.0f, 0.25f}, {200.0f, 200.0f, 1.0f}, {300.0f, 200.0f, 1.0f}, // within, at and past the end
        {0.0f, 0.0f, 0.0f},     {5.0f, 0.0f, 1.0f},     {0.5f, 0.0f, 0.5f},     // the last level: size 0 -> 1
        {0.25f, 0.5f, 0.25f},   {-10.0f, 100.0f, 0.0f}, {10.0f, -4.0f, 1.0f},   // sizes below 1, negatives
        {nan, 100.0f, 0.0f},    {10.0f, nan, 0.0f},     {inf, 100.0f, 1.0f},    {10.0f, inf, 0.0f},
    };
    for (const Case& c : cases)
    {
        const float progress = ILevelReward::SectionProgress(c.expInSection, c.sectionSize);
        // Checked apart from the value, so that a NaN or infinity is reported as such and not just
        // as a wrong number.
        EXPECT_TRUE(std::isfinite(progress)) << c.expInSection << " / " << c.sectionSize;
        EXPECT_FLOAT_EQ(progress, c.progress) << c.expInSection << " / " << c.sectionSize;
    }
}

// Checks the order in two ways, by the first and last level names and by the rising experience,
// and then that the general slot list agrees with the account's own list.
TEST_F(LevelRewardTrackTables, TheAccountTrackHasOneSlotPerRewardedLevelInTableOrder)
{
    UserData account;
    const AccountLevelReward track(account);
    const auto slots = track.AccountSlots();
    const auto& rows = Engine::Data::DataManager::Instance().AccountLevelData();
    // Fatal on a mismatch, because front() and back() below need a list that is not empty. With 50
    // account levels this is 49 slots.
    ASSERT_EQ(slots.size(), static_cast<size_t>(rows.Count() - 1)); // the first level pays nothing
    EXPECT_EQ(slots.front()->TargetName, "2");
    // The row count doubles as the last level's number, which holds only while the levels run from
    // 1 without gaps.
    EXPECT_EQ(slots.back()->TargetName, std::to_string(rows.Count()));
    // Compares neighbours strictly, so two levels with the same required experience would fail as
    // well as two in the wrong order.
    for (size_t i = 1; i < slots.size(); ++i)
    {
        EXPECT_LT(slots[i - 1]->TargetRequiredExp, slots[i]->TargetRequiredExp) << slots[i]->TargetName;
    }
    // Levels takes slots of the common type, so the account's list is rebuilt from its iterators;
    // the braces pick the vector's range constructor, which converts each pointer.
    EXPECT_EQ(Levels(track.RewardSlotDataList()), Levels({slots.begin(), slots.end()}));
}

TEST_F(LevelRewardTrackTables, AccountSlotsTakeTheRowsTaskRewardsAmountIconAndStadium)
{
    struct Case
    {
        int level;
        std::vector<std::string> rewardIds;
        std::string iconPath;
        std::string stadium;
        float requiredExp;
    };
    // The required experience is the total from level 1, 50 x level x (level - 1): level 5 needs
    // 50 x 5 x 4 = 1000 and level 50 needs 50 x 50 x 49 = 122500. Levels 10 and 11 sit on either
    // side of a stadium change. An empty icon path marks a single reward, whose icon comes from
    // its content and is only checked for being present.
    const std::vector<Case> cases = {
        {2, {"rw_gold_200"}, "", "stadium_01", 100.0f},
        {5, {"rw_box_rare"}, "", "stadium_01", 1000.0f},
        {10, {"rw_box_epic", "rw_gem_50"}, "IMG_reward_multi", "stadium_01", 4500.0f},
        {11, {"rw_gold_1000"}, "", "stadium_02", 5500.0f}, // no 1100 gold reward: 1000
        {12, {"rw_gold_1200"}, "", "stadium_02", 6600.0f},
        {50, {"rw_box_epic", "rw_gem_50"}, "IMG_reward_multi", "stadium_05", 122500.0f},
    };
    UserData account;
    const auto slots = AccountLevelReward(account).AccountSlots();
    for (const Case& c : cases)
    {
        // The first slot is level 2, so level 2 is at index 0 and level 50 at index 48. A track
        // that came out too short makes at() throw instead of reading past the end.
        const auto& slot = *slots.at(static_cast<size_t>(c.level - 2));
        char taskId[32];
        // Task ids pad the level to two digits, so level 2 is "account_level_02". An unpadded id
        // would match no task for levels 2 to 9.
        std::snprintf(taskId, sizeof taskId, "account_level_%02d", c.level);
        EXPECT_EQ(slot.TaskId, taskId) << c.level;
        EXPECT_EQ(slot.TargetName, std::to_string(c.level));
        EXPECT_EQ(slot.RewardIds, c.rewardIds) << c.level;
        // With several rewards the slot shows the amount of the first: level 10 takes that of
        // rw_box_epic, not of rw_gem_50.
        EXPECT_EQ(slot.TargetAmount, RewardAmount(c.rewardIds.front())) << c.level;
        EXPECT_FLOAT_EQ(slot.TargetRequiredExp, c.requiredExp) << c.level;
        EXPECT_EQ(slot.TargetStadiumId, c.stadium) << c.level;
        if (!c.iconPath.empty())
        {
            EXPECT_EQ(slot.IconPath, c.iconPath) << c.level;
        }
        else
        {
            EXPECT_FALSE(slot.IconPath.empty())
                << "a single reward shows its content's icon, level " << c.level;
        }
    }
}

// One number per task decides the slot's state: any positive level can be claimed, -1 has been
// claimed already, and a task the account does not hold is locked. The three states exclude one
// another, and both tracks must read them alike.
TEST_F(LevelRewardTrackTables, SlotStatesFollowTheAccountsTaskLevels)
{
    struct Case
    {
        int acquiredLevel; // what the account holds for the task; 0 = the task is not held at all
        bool gettable;
        bool rewarded;
        bool locked;
    };
    const std::vector<Case> cases = {
        {0, false, false, true},
        {1, true, false, false},
        {3, true, false, false},
        {-1, false, true, false},
    };
    for (const Case& c : cases)
    {
        UserData account;
        // Zero leaves the task out of the account altogether instead of storing a level of 0,
        // which would be a different input.
        if (c.acquiredLevel != 0)
        {
            account.SetTaskClaimable("account_level_03", c.acquiredLevel);
            account.SetTaskClaimable("mastery_1_02", c.acquiredLevel);
        }
        // The same index means different levels: the account track starts at level 2, so index 1
        // is account_level_03, while runner 1's mastery track starts at level 1, so index 1 is
        // mastery_1_02.
        const auto accountSlot = AccountLevelReward(account).RewardSlotDataList().at(1);
        const auto masterySlot = MasteryLevelReward(account, kFirstRunner).RewardSlotDataList().at(1);
        for (const auto& slot : {accountSlot, masterySlot})
        {
            EXPECT_EQ(slot->IsRewardGettable, c.gettable) << slot->TaskId << " at " << c.acquiredLevel;
            EXPECT_EQ(slot->IsRewarded, c.rewarded) << slot->TaskId << " at " << c.acquiredLevel;
            EXPECT_EQ(slot->IsLocked(), c.locked) << slot->TaskId << " at " << c.acquiredLevel;
        }
        // No other task is held, so this one slot decides the answer for the whole track. A
        // claimed task must not count as claimable.
        EXPECT_EQ(AccountLevelReward(account).IsClaimableRewardExist(), c.gettable) << c.acquiredLevel;
        EXPECT_EQ(MasteryLevelReward(account, kFirstRunner).IsClaimableRewardExist(), c.gettable);
    }
}

// A track is a snapshot: the slot states and the experience are taken when it is built. Whoever
// changes the account afterwards has to build a new track to see the change.
TEST_F(LevelRewardTrackTables, ATrackReadsTheAccountAsItWasGiven)
{
    UserData account;
    account.SetTaskClaimable("account_level_02", 2);
    const AccountLevelReward track(account);
    // From here the account says claimed and 900 experience, while the track must still say
    // claimable and 0.
    account.SetTaskClaimable("account_level_02", -1);
    account.SetExp(900.0f);
    EXPECT_TRUE(track.RewardSlotDataList().front()->IsRewardGettable);
    EXPECT_FLOAT_EQ(track.UserExp(), 0.0f);
}

// Level 4 has no rewards and gives no slot, while level 2 keeps its slot although its only reward
// is unknown. A skipped level therefore depends on an empty reward list, not on a failed lookup.
TEST_F(LevelRewardTrackTables, MasterySlotsFollowLevelOrderAndSkipLevelsWithoutRewards)
{
    UserData account;
    account.SetTaskClaimable("mastery_shuffled_3", 1);
    const MasteryLevelReward track(account, kShuffledHero);
    const auto slots = track.RewardSlotDataList();
    EXPECT_EQ(Levels(slots), (std::vector<std::string>{"1", "2", "3"}));
    // Fatal, because the checks below index the slots directly.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->TargetAmount, RewardAmount("rw_gold_1000"));
    EXPECT_EQ(slots[1]->TargetAmount, 0) << "a first reward the reward table lacks pays no amount";
    EXPECT_EQ(slots[2]->TaskId, "mastery_shuffled_3");
    EXPECT_TRUE(slots[2]->IsRewardGettable);
    EXPECT_TRUE(track.HeroName().empty()) << "the hero table lacks this runner";
    // Both picture paths are built from the runner's id, so they are present even for a runner
    // without a row in the hero table.
    EXPECT_EQ(track.MasteryBannerPath(), "mastery_banner_4242");
    EXPECT_EQ(track.MasteryBackgroundPath(), "mastery_bg_4242");
}

// Level and experience come from the account's entry for the runner, the name from the hero table.
// A runner the account does not hold still gets a track, at level 1 with no experience.
TEST_F(LevelRewardTrackTables, AnOwnedRunnersTrackTakesItsNameLevelAndExperience)
{
    UserData account;
    // The third and fourth arguments are the mastery level and its experience, which the track
    // must give back as 3 and 450.
    account.Heroes.emplace_back(kFirstRunner, 1, 3, 450.0f, std::vector<int32_t>{101}, 101);
    const MasteryLevelReward track(account, kFirstRunner);
    EXPECT_EQ(track.HeroName(), Engine::Data::DataManager::Instance().GetHero(kFirstRunner)->FullName());
    EXPECT_FALSE(track.HeroName().empty());
    EXPECT_EQ(track.UserLevel(), 3);
    EXPECT_FLOAT_EQ(track.UserExp(), 450.0f);
    EXPECT_EQ(track.RewardSlotDataList().size(), 10u);

    // Runner 2 is asked for on an account that holds only runner 1, so a lookup that took the
    // first entry would show 3 and 450 here.
    const MasteryLevelReward notOwned(account, 2);
    EXPECT_EQ(notOwned.UserLevel(), 1);
    EXPECT_FLOAT_EQ(notOwned.UserExp(), 0.0f);
    EXPECT_FLOAT_EQ(notOwned.ExpProgress(), 0.0f);
}

TEST_F(LevelRewardTrackTables, ExpProgressIsTheShareOfTheCurrentSection)
{
    // Account levels need 100 x (level - 1) experience more than the level before; runner 1's mastery levels
    // begin at 0, 200, 600, 1200, ... (100 x level x (level - 1)).
    struct Case
    {
        int accountLevel;
        float accountExp;
        float accountProgress;
        int masteryLevel;
        float masteryExp;
        float masteryProgress;
    };
    // Account level 2 runs from 100 to 300, so 150 gives (150 - 100) / 200 = 0.25. Mastery level 2
    // runs from 200 to 600, so 300 gives 100 / 400 = 0.25. On the last level the section size is 0
    // and is raised to 1: 122600 is 100 past the start, which is clamped to 1.
    const std::vector<Case> cases = {
        {1, 0.0f, 0.0f, 1, 0.0f, 0.0f},           {1, 50.0f, 0.5f, 1, 100.0f, 0.5f},
        {2, 150.0f, 0.25f, 2, 300.0f, 0.25f},     {3, 300.0f, 0.0f, 3, 600.0f, 0.0f},
        {3, 250.0f, 0.0f, 3, 500.0f, 0.0f},       // below the level's start: never negative
        {2, 5000.0f, 1.0f, 2, 5000.0f, 1.0f},     // far past the section: full
        {50, 122600.0f, 1.0f, 10, 9100.0f, 1.0f}, // the last level: no next row, any excess fills it
        {50, 122500.0f, 0.0f, 10, 9000.0f, 0.0f}, // the last level, nothing beyond it
    };
    for (const Case& c : cases)
    {
        UserData account;
        account.SetAccountLevel(c.accountLevel);
        account.SetExp(c.accountExp);
        account.Heroes.emplace_back(kFirstRunner, 1, c.masteryLevel, c.masteryExp, std::vector<int32_t>{101},
                                    101);
        // Built only after level, experience and runner are set, since a track does not follow
        // later changes to the account.
        const AccountLevelReward accountTrack(account);
        const MasteryLevelReward masteryTrack(account, kFirstRunner);
        EXPECT_FLOAT_EQ(accountTrack.UserExp(), c.accountExp);
        EXPECT_FLOAT_EQ(accountTrack.ExpProgress(), c.accountProgress)
            << "account level " << c.accountLevel << " at " << c.accountExp;
        EXPECT_FLOAT_EQ(masteryTrack.ExpProgress(), c.masteryProgress)
            << "mastery level " << c.masteryLevel << " at " << c.masteryExp;
    }
}

// The width counts the spacing after each slot, the last included, and takes off both paddings, 12
// + 8 = 20. Mark n lies at 60 + 220 x (n - 1), and a level has reached one mark fewer than its
// number, because level 1 has no slot.
TEST_F(LevelRewardTrackTables, TheBarReachesTheLastReachedMarkPlusTheLevelsProgress)
{
    // 49 rewarded account levels: the bar is 100 + 220 x 49 - 20 = 10860 long, the first mark 60 in.
    LevelProgressBarGeometry geometry;
    geometry.slotWidth = 200.0f;
    geometry.spaceBetweenSlots = 20.0f;
    geometry.offsetOfScroll = 100.0f;
    geometry.marginFromAhead = 60.0f;
    geometry.paddingLeft = 12.0f;
    geometry.paddingRight = 8.0f;
    struct Case
    {
        int level;
        float exp;
        float handleX;
        std::string text;
    };
    // Level 3 has reached two marks, the second at 60 + 220 = 280. Its progress is 100.5 / 300 =
    // 0.335, which adds 0.335 x 220 = 73.7 and gives 353.7. Level 49 stands on mark 48, at 60 +
    // 220 x 47 = 10400. Mark 49 would be at 10620, but once every slot is reached the bar jumps to
    // its full length.
    const std::vector<Case> cases = {
        {1, 0.0f, 0.0f, "0"},                // nothing reached, no progress
        {1, 50.0f, 30.0f, "50"},             // half the margin before the first mark
        {2, 100.0f, 60.0f, "100"},           // on the first mark
        {3, 400.5f, 353.7f, "400"},          // second mark plus 100.5 of the 300 to the next level
        {49, 117600.0f, 10400.0f, "117600"}, // the 48th mark: the last slot is not reached yet
        {50, 122500.0f, 10860.0f, "122500"}, // every slot reached: full
        {50, 999999.0f, 10860.0f, "999999"},
    };
    EXPECT_FLOAT_EQ(geometry.GetActualProgressBarWidth(49), 10860.0f);
    for (const Case& c : cases)
    {
        UserData account;
        account.SetAccountLevel(c.level);
        account.SetExp(c.exp);
        const auto drawing = geometry.Draw(AccountLevelReward(account));
        EXPECT_NEAR(drawing.handleX, c.handleX, 0.01f) << "level " << c.level << " at " << c.exp;
        // The fill is the handle's position as a share of the full width, so the two must be
        // derived from the same ratio to stay aligned on screen.
        EXPECT_NEAR(drawing.fill, c.handleX / 10860.0f, 1e-6f) << "level " << c.level << " at " << c.exp;
        EXPECT_EQ(drawing.expText, c.text);
    }
}

// A width of zero or less must be caught before the division: zero would give infinity or NaN, and
// a negative width a negative fill.
TEST(LevelProgressBarRatio, ABarWithoutLengthGivesAnEmptyFillNotANonFiniteOne)
{
    LevelProgressBarGeometry geometry;
    geometry.slotWidth = 100.0f;
    geometry.marginFromAhead = 40.0f;
    geometry.paddingLeft = 150.0f; // longer insets than one slot: a one-slot bar has no length
    // The last width is 100 - 150 = -50, so the geometry itself can yield a negative length and
    // the caller need not pass one by mistake.
    for (const float width : {0.0f, -50.0f, geometry.GetActualProgressBarWidth(1)})
    {
        for (const int completed : {0, 1, 3})
        {
            const float ratio = geometry.CalculateProgressRatio(width, completed, 0.5f);
            EXPECT_TRUE(std::isfinite(ratio)) << width << " with " << completed;
            EXPECT_FLOAT_EQ(ratio, 0.0f) << width << " with " << completed;
        }
    }
    // Before the first mark the progress is a share of the margin: 0.5 x 40 / 400 = 0.05.
    EXPECT_FLOAT_EQ(geometry.CalculateProgressRatio(400.0f, 0, 0.5f), 0.05f);
    // The first mark is at 40 / 400 = 0.1, two more slots add 200 / 400 = 0.5, and half of the
    // next slot adds 50 / 400 = 0.125, together 0.725. The spacing is left unset and adds nothing.
    EXPECT_FLOAT_EQ(geometry.CalculateProgressRatio(400.0f, 3, 0.5f), 0.1f + 0.5f + 0.125f);
}

} // namespace
} // namespace Vantrel::Testing
