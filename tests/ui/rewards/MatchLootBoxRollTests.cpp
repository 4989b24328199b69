// The match loot box's tier roll on seeded sources: every roll ends on the granted tier after its steps, the
// climb stays within its range (a Legendary box with one step included), a Legendary box always rises at its
// last step; and on the loot-box screen the first box climbs one tier per rising tap before it opens.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "tests/support/rewards/RewardTables.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/LootBoxRewardUI.h"
#include "ui/rewards/MatchLootBoxOpenUI.h"
#include "ui/rewards/MatchLootBoxRoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::LootBoxTier;
using UI::Rewards::MatchLootBoxRoll;

// Each table row is rolled with 200 seeds. The range is the granted tier minus the start tier, so
// a Legendary box starting at Rare has range 2 and must rise at exactly two of its steps.
TEST(MatchLootBoxRollTable, EveryRollEndsOnTheGrantedTierWithinItsRange)
{
    struct Case
    {
        LootBoxTier tier;
        int rollCount;
        int lowest; // of the range
        int highest;
    };
    // The step count caps the climb, and so do the tiers below the granted one. Epic with 1 step
    // can rise only once, though with 3 steps it may rise twice. Legendary with 5 steps still
    // climbs at most 3, because Common is the lowest start. With 0 steps, Rare starts on its own
    // tier.
    const std::vector<Case> cases{
        {LootBoxTier::Common, 3, 0, 0},     {LootBoxTier::Rare, 0, 0, 0},
        {LootBoxTier::Rare, 3, 1, 1},       {LootBoxTier::Epic, 3, 1, 2},
        {LootBoxTier::Epic, 1, 1, 1},       {LootBoxTier::Legendary, 3, 2, 3},
        {LootBoxTier::Legendary, 2, 2, 2},  {LootBoxTier::Legendary, 1, 1, 1},
        {LootBoxTier::Legendary, 5, 2, 3},  {LootBoxTier::GoldItem, 5, 1, 5},
        {LootBoxTier::SilverItem, 2, 1, 2},
    };
    for (const Case& c : cases)
    {
        std::vector<int> ranges;
        for (unsigned seed = 0; seed < 200; ++seed)
        {
            const std::string label = "tier " + std::to_string(static_cast<int>(c.tier)) + ", " +
                                      std::to_string(c.rollCount) + " steps, seed " + std::to_string(seed);
            std::mt19937 random(seed);
            MatchLootBoxRoll roll;
            roll.Set(c.tier, c.rollCount, random);
            const int range = static_cast<int>(c.tier) - static_cast<int>(roll.StartTier());
            ASSERT_GE(range, c.lowest) << label;
            ASSERT_LE(range, c.highest) << label;
            // As many distinct rising steps as tiers to climb means no step lifts the box by two
            // tiers.
            ASSERT_EQ(static_cast<int>(roll.RisingSteps().size()), range) << label;
            // Steps are numbered from 1, so the last one equals the roll count.
            for (int step : roll.RisingSteps())
            {
                ASSERT_TRUE(step >= 1 && step <= c.rollCount) << label;
            }
            // With no steps there is no last step to rise at, hence the second condition.
            if (c.tier == LootBoxTier::Legendary && c.rollCount > 0)
            {
                ASSERT_TRUE(roll.RisingSteps().contains(c.rollCount)) << label << ": the last step must rise";
            }
            int steps = 0;
            // TryStep answers false once the steps are used up, which ends the loop; steps that do
            // not rise count too.
            while (roll.TryStep())
            {
                ++steps;
                ASSERT_LE(static_cast<int>(roll.ShowingTier()), static_cast<int>(c.tier)) << label;
            }
            ASSERT_EQ(steps, c.rollCount) << label;
            ASSERT_EQ(roll.ShowingTier(), c.tier) << label;
            // The loop has already seen one false; asking again must neither restart the roll nor
            // move the tier.
            ASSERT_FALSE(roll.TryStep()) << label;
            ranges.push_back(range);
        }
        // Both ends of the range are drawn.
        EXPECT_EQ(*std::min_element(ranges.begin(), ranges.end()), c.lowest);
        // The bounds checked per seed would also pass a roll that gave Legendary with 3 steps
        // range 2 every time. Requiring both 2 and 3 among the 200 results rules that out.
        EXPECT_EQ(*std::max_element(ranges.begin(), ranges.end()), c.highest);
    }
}

// Two steps and a range of exactly 2 leave nothing to chance, so the expected tiers hold whatever
// the seed: Rare, then Epic, then Legendary.
TEST(MatchLootBoxRollTable, ALegendaryBoxWithTwoStepsStartsTwoTiersBelowAndRisesAtBoth)
{
    std::mt19937 random(7);
    MatchLootBoxRoll roll;
    roll.Set(LootBoxTier::Legendary, 2, random);
    EXPECT_EQ(roll.StartTier(), LootBoxTier::Rare);
    ASSERT_TRUE(roll.TryStep());
    EXPECT_EQ(roll.ShowingTier(), LootBoxTier::Epic);
    ASSERT_TRUE(roll.TryStep());
    EXPECT_EQ(roll.ShowingTier(), LootBoxTier::Legendary);
    // Reset drops the steps as well as the tier: the box showed Legendary a moment ago and now
    // shows Common with nothing left to step.
    roll.Reset();
    EXPECT_FALSE(roll.TryStep());
    EXPECT_EQ(roll.ShowingTier(), LootBoxTier::Common);
}

class MatchLootBoxScreen : public LobbyScreenFixture
{
protected:
    // The roll counts are set after the sync, since a sync answer replaces the account and would
    // take them away again.
    void SetUp() override
    {
        EnterLobby();
        SyncAccount();
        Engine::IUserDataManager* accounts = Engine::IUserDataManager::Instance();
        // The change is made on a copy that is then set as the account, rather than on the one the
        // manager holds.
        auto account = std::make_shared<Engine::UserData>(accounts->UserData());
        // Base and extra counts add up to the roll's length: 2 + 1 gives the 3 steps expected
        // below.
        account->LastBaseClaimableLootboxRollCount = 2;
        account->LastExtraClaimableLootboxRollCount = 1;
        accounts->SetUserData(account);
    }
    UI::Rewards::LootBoxRewardUI& Screen() { return *ScreenManager().GetUI<UI::Rewards::LootBoxRewardUI>(); }
    std::string TierText() { return Screens().Text("Center/LootBoxRewardUI/Name"); }
    // Enabled touch is not enough while the box is still appearing, so both conditions must hold.
    // Assert the result before tapping, as false means the wait ended without them.
    bool WaitForTouch()
    {
        return StepUntilTrue(
            [&]
            {
                return Screen().TouchEnabled() &&
                       Screen().CurrentSequence() != UI::Rewards::LootBoxSequenceEvent::E::BoxAppear;
            });
    }
};

TEST_F(MatchLootBoxScreen, TheFirstBoxClimbsOneTapPerStepToItsTierThenOpens)
{
    std::vector<frontend::RewardClaimEntry> contents{RewardTables::Entry(9001, 10)};
    UI::Rewards::LootBoxRewardUI::OpenMatchLootBox(
        {UI::Rewards::LootBoxReward(LootBoxTier::Legendary, contents),
         UI::Rewards::LootBoxReward(LootBoxTier::Rare, contents)},
        {});
    Step();
    ASSERT_TRUE(WaitForTouch());
    auto& panel = Screens().Get<UI::Rewards::MatchLootBoxOpenUI>("Center/LootBoxRewardUI/Roll");
    // A copy of the roll before any tap. The loop below asks the panel again, because this copy
    // does not advance.
    const MatchLootBoxRoll roll = panel.Roll();
    EXPECT_EQ(roll.RollCount(), 3);
    // The test does not seed this roll. Legendary with 3 steps climbs 2 or 3 tiers, so either
    // start is right, and the name shown must match the one drawn.
    EXPECT_TRUE(roll.StartTier() == LootBoxTier::Rare || roll.StartTier() == LootBoxTier::Common);
    EXPECT_EQ(TierText(), roll.StartTier() == LootBoxTier::Rare ? "RARE" : "COMMON");
    EXPECT_TRUE(Screens().Shown("Center/LootBoxRewardUI/Roll/Slot3"));
    EXPECT_FALSE(Screens().Find("Center/LootBoxRewardUI/Roll/Slot4").ActiveSelf());
    for (int step = 1; step <= 3; ++step)
    {
        ASSERT_TRUE(WaitForTouch()) << "step " << step;
        Screens().Click("Center/LootBoxRewardUI/TapArea");
        // A roll step blocks taps for the rolling interval.
        EXPECT_FALSE(Screen().TouchEnabled()) << "step " << step;
        // This second tap falls within the blocked interval. If it counted, ProceedCount would be
        // one ahead of step.
        Screens().Click("Center/LootBoxRewardUI/TapArea");
        EXPECT_EQ(panel.Roll().ProceedCount(), step);
    }
    EXPECT_EQ(TierText(), "LEGENDARY");
    // The three steps are used up, so this fourth counted tap opens the box instead of rolling.
    ASSERT_TRUE(WaitForTouch());
    Screens().Click("Center/LootBoxRewardUI/TapArea");
    EXPECT_EQ(Screen().CurrentSequence(), UI::Rewards::LootBoxSequenceEvent::E::ShowFirstReward);
    EXPECT_FALSE(Screens().Find("Center/LootBoxRewardUI/Roll").ActiveSelf())
        << "the panel hides as the box opens";
    // The second box shows its own tier without rolling.
    ASSERT_TRUE(WaitForTouch());
    Screens().Click("Center/LootBoxRewardUI/TapArea");
    ASSERT_TRUE(WaitForTouch());
    EXPECT_EQ(TierText(), "RARE");
    Screens().Click("Center/LootBoxRewardUI/CloseButton");
    // The close button does not end the test's taps: once touch is back, one more tap follows
    // before the screen is expected to go.
    ASSERT_TRUE(StepUntilTrue([&] { return Screen().TouchEnabled(); }));
    Screens().Click("Center/LootBoxRewardUI/TapArea");
    EXPECT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<UI::Rewards::LootBoxRewardUI>(); }));
}

} // namespace
} // namespace Vantrel::Testing
