// The reward records against the content set's tables: the backend record's parse and missing-row rules, the
// loot box's merge per content, the shown order and the pairs a task's reward ids give.

#include "tests/support/rewards/RewardTables.h"

#include "data/tables/DataManager.h"
#include "platform/engine/Engine.h"
#include "ui/rewards/ClaimRewardContainer.h"
#include "ui/rewards/ContentAmountPair.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/rewards/RewardSlotDataComparer.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::ContentType;
using Engine::Data::LootBoxTier;
using Engine::Data::RarityType;
using UI::Rewards::ClaimRewardContainer;
using UI::Rewards::ContentAmountPair;
using UI::Rewards::LootBoxReward;
using UI::Rewards::RewardSlotData;
using UI::Rewards::RewardSlotDataComparer;

class RewardRecordTables : public ::testing::Test
{
protected:
    void SetUp() override { RewardTables::Load(); }

    // The lookup result is dereferenced unchecked, so pass only ids that have a content row.
    static std::optional<std::string> NameOf(int contentId)
    {
        return (*Engine::Data::DataManager::Instance().ContentData().Find(contentId))->ContentName();
    }

    // Built with the fixture, so it exists before SetUp loads the tables and lives until the test
    // body is done.
    Platform::Engine engine;
};

// The unset record: what a missing content or replacement leaves.
void ExpectUnset(const RewardSlotData& record, const std::string& label)
{
    EXPECT_EQ(record.ContentId, 0) << label;
    // Gold is also the kind of an unset record, so the kind alone cannot tell the two apart; the
    // zero content id and the absent name can.
    EXPECT_EQ(record.ContentType, ContentType::Gold) << label;
    EXPECT_EQ(static_cast<int>(record.RarityType), 0) << label;
    EXPECT_EQ(record.Amount, 0) << label;
    EXPECT_FALSE(record.ContentNameText.has_value()) << label;
    EXPECT_FALSE(record.ContentTypeText.has_value()) << label;
    EXPECT_EQ(record.ReplacementContentId, 0) << label;
    EXPECT_EQ(record.ReplacementAmount, 0) << label;
}

TEST_F(RewardRecordTables, ABackendRecordTakesKindRarityAndTextsFromTheTables)
{
    // The first four fields go into the backend entry; the rest is what the record must hold.
    struct Case
    {
        std::string contentId;
        int amount;
        std::string replacementId;
        int replacementAmount;
        int expectedId;
        ContentType type;
        RarityType rarity;
        int expectedReplacementId;
        int expectedReplacementAmount;
    };
    // Ids may carry a plus sign and surrounding whitespace: " +9002\t" reads as 9002. An empty
    // replacement id means no replacement and gives 0 and 0. Power-up 29999 has no item row and
    // skin 99901 no hero, yet both records are filled, with rarity Common.
    const std::vector<Case> cases{
        {"9001", 100, "", 0, RewardTables::kGold, ContentType::Gold, RarityType::Common, 0, 0},
        {" +9002\t", 5, "", 0, RewardTables::kGem, ContentType::Gem, RarityType::Common, 0, 0},
        {"20007", 1, "", 0, RewardTables::kLegendaryPowerUp, ContentType::PowerUp, RarityType::Legendary, 0,
         0},
        {"29999", 1, "", 0, RewardTables::kPowerUpWithoutItem, ContentType::PowerUp, RarityType::Common, 0,
         0},
        {"2", 1, "", 0, RewardTables::kRunnerCard, ContentType::RunnerCard, RarityType::Rare, 0, 0},
        {"102", 1, "9001", 500, RewardTables::kSkin, ContentType::RunnerSkin, RarityType::Rare, 9001, 500},
        {"99901", 1, "", 0, RewardTables::kSkinOfNoHero, ContentType::RunnerSkin, RarityType::Common, 0, 0},
    };
    for (const Case& c : cases)
    {
        const RewardSlotData record(
            RewardTables::Entry(c.contentId, c.amount, c.replacementId, c.replacementAmount));
        const std::string label = "content id \"" + c.contentId + "\"";
        EXPECT_EQ(record.ContentId, c.expectedId) << label;
        EXPECT_EQ(record.ContentType, c.type) << label;
        EXPECT_EQ(record.RarityType, c.rarity) << label;
        EXPECT_EQ(record.Amount, c.amount) << label;
        EXPECT_EQ(record.ContentNameText, NameOf(c.expectedId)) << label;
        // Asserted rather than expected, because the next line dereferences the optional.
        ASSERT_TRUE(record.ContentTypeText.has_value()) << label;
        EXPECT_FALSE(record.ContentTypeText->empty()) << label;
        EXPECT_EQ(record.ReplacementContentId, c.expectedReplacementId) << label;
        EXPECT_EQ(record.ReplacementAmount, c.expectedReplacementAmount) << label;
    }
    // Gold and gems share the resource label; other kinds have their own.
    EXPECT_EQ(RewardSlotData(RewardTables::Entry(RewardTables::kGold, 1)).ContentTypeText,
              RewardSlotData(RewardTables::Entry(RewardTables::kGem, 1)).ContentTypeText);
    EXPECT_NE(RewardSlotData(RewardTables::Entry(RewardTables::kGold, 1)).ContentTypeText,
              RewardSlotData(RewardTables::Entry(RewardTables::kSkin, 1)).ContentTypeText);
}

// A record is filled completely or not at all. The amount 30 sent with the unknown id is dropped
// too, and content 102, which has a row of its own, is cleared because its replacement 424242 has
// none.
TEST_F(RewardRecordTables, AMissingContentOrReplacementLeavesTheWholeRecordUnset)
{
    ExpectUnset(RewardSlotData(RewardTables::Entry("424242", 30)), "unknown content");
    ExpectUnset(RewardSlotData(RewardTables::Entry("102", 1, "424242", 500)), "unknown replacement");
    ExpectUnset(RewardSlotData(), "default");
}

// An id that cannot be read throws, unlike a readable id without a row, which only leaves the
// record unset.
TEST_F(RewardRecordTables, AContentIdThatIsNoDecimalIntegerFailsTheRecordAndItsBox)
{
    // 2147483648 is one above the largest int and fails with the same exception as text that is no
    // number. An empty content id is malformed, while an empty replacement id is not, so the first
    // seven pairs fail on the content id alone.
    const std::vector<std::pair<std::string, std::string>> malformed{
        {"", ""},     {"  ", ""},         {"12a", ""},   {"1 2", ""},     {"+-5", ""},
        {"0x10", ""}, {"2147483648", ""}, {"9001", "x"}, {"9001", "1e3"},
    };
    for (const auto& [contentId, replacementId] : malformed)
    {
        const frontend::RewardClaimEntry entry = RewardTables::Entry(contentId, 1, replacementId, 1);
        // The braces matter: as a statement, RewardSlotData(entry) would declare a new
        // default-built variable named entry, and nothing would throw.
        EXPECT_THROW(RewardSlotData{entry}, std::invalid_argument) << contentId << " / " << replacementId;
        // The valid gem entry in front does not save the box: one unreadable entry fails the whole
        // construction.
        EXPECT_THROW(LootBoxReward(LootBoxTier::Common, {RewardTables::Entry(RewardTables::kGem, 1), entry}),
                     std::invalid_argument)
            << contentId << " / " << replacementId;
    }
    // A repeated content only adds its amount: its replacement id is not read.
    EXPECT_NO_THROW(LootBoxReward(LootBoxTier::Common,
                                  {RewardTables::Entry(9001, 1), RewardTables::Entry("9001", 1, "x", 1)}));
    // Both ends of the int range are accepted. The lowest is written as a subtraction because
    // 2147483648 does not fit an int literal.
    EXPECT_EQ(RewardSlotData::ParseContentId("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(RewardSlotData::ParseContentId(" 2147483647 "), 2147483647);
}

// Entries are matched by their parsed id, so " 9001" joins "9001". Seven entries become three
// records: gold 10 + 5 + 5 = 20, the skin 1 + 1 = 2, and one record for the unknown id.
TEST_F(RewardRecordTables, ABoxMergesItsEntriesPerContentAndKeepsTheFirstReplacement)
{
    const LootBoxReward box(LootBoxTier::Epic, {
                                                   RewardTables::Entry("9001", 10),
                                                   RewardTables::Entry("102", 1, "9001", 300),
                                                   RewardTables::Entry("424242", 4),
                                                   RewardTables::Entry(" 9001", 5),
                                                   RewardTables::Entry("102", 1, "9002", 20),
                                                   RewardTables::Entry("424242", 6),
                                                   RewardTables::Entry("9001", 5),
                                               });
    EXPECT_EQ(box.Tier(), LootBoxTier::Epic);
    // Stops the test before the indexing below could run past the list.
    ASSERT_EQ(box.SlotDataList().size(), 3u);
    // The unknown content stays in the list, unset apart from the amounts merged into it, and sorts first.
    const RewardSlotData& unknown = box.SlotDataList()[0];
    // It comes first because an unset record has kind Gold and id 0, which sorts ahead of real
    // gold with id 9001.
    EXPECT_EQ(unknown.ContentId, 0);
    // The first entry's 4 is lost when the missing row leaves the record unset at 0; the second
    // entry's 6 is then added, giving 6 and not 10.
    EXPECT_EQ(unknown.Amount, 6);
    EXPECT_FALSE(unknown.ContentNameText.has_value());
    const RewardSlotData& gold = box.SlotDataList()[1];
    EXPECT_EQ(gold.ContentId, RewardTables::kGold);
    EXPECT_EQ(gold.Amount, 20);
    const RewardSlotData& skin = box.SlotDataList()[2];
    EXPECT_EQ(skin.ContentId, RewardTables::kSkin);
    EXPECT_EQ(skin.Amount, 2);
    // The second skin entry offers 9002 with 20, but a repeat adds only its amount, so 9001 with
    // 300 stays.
    EXPECT_EQ(skin.ReplacementContentId, RewardTables::kGold);
    EXPECT_EQ(skin.ReplacementAmount, 300);
}

TEST_F(RewardRecordTables, RewardsAreShownByKindPowerUpsByRarityOthersByContentId)
{
    struct Case
    {
        std::string label;
        std::vector<int> given;
        std::vector<int> shown;
    };
    // Kind decides first: the runner card has id 2 and still follows power-ups in the 20000s.
    // Within power-ups rarity comes next, so the common 20008 precedes the legendary 20007. The
    // skins 803, 102 and 503 are ordered by id.
    const std::vector<Case> cases{
        {"kinds and rarities",
         {RewardTables::kGem, RewardTables::kLegendaryPowerUp, RewardTables::kCommonPowerUp,
          RewardTables::kRunnerCard, RewardTables::kGold},
         {RewardTables::kGold, RewardTables::kGem, RewardTables::kCommonPowerUp,
          RewardTables::kLegendaryPowerUp, RewardTables::kRunnerCard}},
        {"rarity before id", {RewardTables::kRarePowerUp, RewardTables::kCommonPowerUp}, {20001, 20002}},
        {"rarity beats a lower id", {20007, 20008}, {20008, 20007}},
        {"same kind by id", {803, 102, 503}, {102, 503, 803}},
        {"box and ticket after cards", {9009, 7001, 9008, 3}, {3, 7001, 9008, 9009}},
    };
    for (const Case& c : cases)
    {
        std::vector<frontend::RewardClaimEntry> entries;
        for (int id : c.given)
        {
            // The ids within a case are all different; a repeated one would be merged by the box
            // and shorten the shown list.
            entries.push_back(RewardTables::Entry(id, 1));
        }
        // The box sorts while it is constructed, so reading its list back gives the shown order.
        const LootBoxReward box(LootBoxTier::Common, entries);
        std::vector<int> shown;
        for (const RewardSlotData& record : box.SlotDataList())
        {
            shown.push_back(record.ContentId);
        }
        EXPECT_EQ(shown, c.shown) << c.label;
    }
}

TEST_F(RewardRecordTables, TheComparerPutsAbsentRecordsFirstAndFallsBackToIdsForUnknownItems)
{
    const RewardSlotDataComparer compare;
    const RewardSlotData gold(RewardTables::Entry(RewardTables::kGold, 1));
    // This record is filled, since its content row exists; only the item row that rarity comes
    // from is missing.
    const RewardSlotData unknownItem(RewardTables::Entry(RewardTables::kPowerUpWithoutItem, 1));
    const RewardSlotData legendary(RewardTables::Entry(RewardTables::kLegendaryPowerUp, 1));
    const RewardSlotData common(RewardTables::Entry(RewardTables::kCommonPowerUp, 1));
    // Ids 20001 and 20008 differ, yet the comparison gives 0, so the comparer itself sets no order
    // between two power-ups of equal rarity.
    const RewardSlotData otherCommon(RewardTables::Entry(20008, 1));
    EXPECT_EQ(compare.Compare(&gold, &gold), 0);
    EXPECT_EQ(compare.Compare(nullptr, nullptr), 0);
    EXPECT_GT(compare.Compare(&gold, nullptr), 0);
    // Both argument orders are checked, since a sort needs swapped arguments to give the opposite
    // sign.
    EXPECT_LT(compare.Compare(nullptr, &gold), 0);
    // 29999 has no item row: the pair falls back to the id order, whatever the other's rarity.
    EXPECT_GT(compare.Compare(&unknownItem, &legendary), 0);
    // The sign shows which key was used: the record's own rarity is Common and would put it before
    // the legendary one, while id 29999 puts it after 20007.
    EXPECT_LT(compare.Compare(&legendary, &unknownItem), 0);
    // Equal rarity has no further key.
    EXPECT_EQ(compare.Compare(&common, &otherCommon), 0);
}

// Pairs keep the position of their reward ids, so a missing row must leave a placeholder and not
// shift those behind it.
TEST_F(RewardRecordTables, ATasksRewardIdsGiveOnePairEachMissingRowsIncluded)
{
    const ClaimRewardContainer container(
        "task_a", {"rw_gold_100", "rw_no_such_reward", RewardTables::kRewardOfUnknownContent, "rw_gem_5"});
    EXPECT_EQ(container.TaskId(), "task_a");
    ASSERT_EQ(container.ContentAmountPairs().size(), 4u);
    struct Expected
    {
        int contentId; // 0: no content
        int amount;
    };
    // The two kinds of gap differ: a reward id without a row gives no content and amount 0, while
    // a reward row naming an unknown content keeps its amount, here 7.
    const std::vector<Expected> expected{{RewardTables::kGold, 100}, {0, 0}, {0, 7}, {RewardTables::kGem, 5}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const auto& [content, amount] = container.ContentAmountPairs()[i];
        // Content may be null, so it is mapped to 0 before the id is read.
        EXPECT_EQ(content == nullptr ? 0 : content->ID, expected[i].contentId) << "pair " << i;
        EXPECT_EQ(amount, expected[i].amount) << "pair " << i;
    }
    const ClaimRewardContainer copied("task_b", container.ContentAmountPairs());
    EXPECT_EQ(copied.ContentAmountPairs().size(), 4u);
    // The pointers are equal, so both containers refer to the same content row and not to copies
    // of it.
    EXPECT_EQ(copied.ContentAmountPairs()[3].ContentData(), container.ContentAmountPairs()[3].ContentData());
}

} // namespace
} // namespace Vantrel::Testing
