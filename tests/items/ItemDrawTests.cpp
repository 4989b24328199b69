/*
 * Exercises how items are drawn, from a player's deck and from the rank table, using the real game
 * data. SetUp builds a fresh engine and a manager with a fixed seed, so random draws repeat from
 * run to run. Deck tests fill the DeckManager with GiveDeck, take items through Draws and steer
 * the memory of the last item with phase events. Rank tests call static functions with their own
 * Random. Failures are found by searching the debug history with Logged, which looks only at
 * entries added since its previous call.
 */
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/ItemData.h"
#include "data/tables/RankBasedItemsData.h"
#include "framework/debug/DebugPrint.h"
#include "items/ItemManager.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "match/core/session/players/DeckManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Item
{
namespace
{

using Platform::Net::PlayerRef;

// The content set's tables, one item manager in the scene and the errors it logs.
class ItemDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine = std::make_unique<Platform::Engine>();
        // The sink holds its own shared pointer to the list, so it can write without reaching back
        // into the fixture.
        auto errors = _errors;
        Platform::Debug::SetSink(
            [errors](Platform::LogType type, std::string_view message)
            {
                if (type != Platform::LogType::Log)
                {
                    errors->emplace_back(message);
                }
            });
        Core::DebugPrint::Instance().Init(true, true);
        // The history may already hold entries from earlier tests; starting at its present end
        // keeps them out of this test's searches.
        _logStart = Core::DebugPrint::History().size();
        _asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*_asset);
        _manager = &Platform::GameObject::Create("ItemManager").AddComponent<ItemManager>();
        // A fixed seed keeps the statistical checks repeatable; a test that needs the same
        // sequence twice sets it again.
        _manager->SetSeed(7);
    }

    void TearDown() override
    {
        // The DeckManager is a singleton that outlives the fixture, so decks left in it would
        // reach the next test.
        DeckManager::Instance().Clear();
        Platform::Debug::SetSink({});
        // The manager pointer must not be used after this, since its component lives in the
        // engine's scene.
        _engine.reset();
    }

    void GiveDeck(PlayerRef player, const std::vector<std::int32_t>& items)
    {
        std::vector<DeckItemNetworkStruct> cards;
        for (std::int32_t id : items)
        {
            // Only the id differs between cards, so no other field can account for a difference
            // between draws.
            cards.push_back({id, true, 1, 2, 1});
        }
        DeckManager::Instance().AddPlayerDeckItems(player.PlayerId(), cards);
    }

    // Draws n items in a row and writes -1 where the manager gives none, so the result always has
    // n entries for positive n.
    std::vector<std::int32_t> Draws(PlayerRef player, int n)
    {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < n; ++i)
        {
            const std::optional<DeckItem> drawn = _manager->GetDeckItem(player);
            ids.push_back(drawn ? drawn->ItemId : -1);
        }
        return ids;
    }

    // An error with the item system's tag holding the text, logged since the last look.
    bool Logged(const std::string& text)
    {
        const auto& history = Core::DebugPrint::History();
        bool found = false;
        for (std::size_t i = _logStart; i < history.size(); ++i)
        {
            found = found || (history[i].LogType == Core::eLogType::Error && history[i].LogTag == "Item" &&
                              history[i].LogMsg.find(text) != std::string::npos);
        }
        // Moving the mark even when nothing matched makes each call cover new entries only. Two
        // checks for the same text therefore need two separate errors.
        _logStart = history.size();
        return found;
    }

    std::unique_ptr<Platform::Engine> _engine;
    std::shared_ptr<std::vector<std::string>> _errors = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Data::GameDataAsset> _asset;
    ItemManager* _manager = nullptr;
    std::size_t _logStart = 0;
    const PlayerRef _player = PlayerRef::FromPlayerId(1);
};

TEST_F(ItemDrawTest, TwoBoxesInARowNeverGiveTheSameItemAndTheOthersShareTheDrawsEvenly)
{
    GiveDeck(_player, {20001, 20008, 20011});
    const std::vector<std::int32_t> ids = Draws(_player, 600);
    // Counts which item follows which: next[a][b] is how often b came straight after a.
    std::map<std::int32_t, std::map<std::int32_t, int>> next;
    for (std::size_t i = 1; i < ids.size(); ++i)
    {
        EXPECT_NE(ids[i], ids[i - 1]) << "draw " << i;
        ++next[ids[i - 1]][ids[i]];
    }
    for (const auto& [previous, followers] : next)
    {
        // With three items and no repeats, each item must be followed by exactly the two others.
        ASSERT_EQ(followers.size(), 2u) << previous;
        const int a = followers.begin()->second;
        const int b = std::next(followers.begin())->second;
        // In 600 draws each item comes up about 200 times, so its two followers should get about
        // 100 each. The limit is then 200 / 4 = 50, which accepts 110 and 90 but not 130 and 70.
        EXPECT_LT(std::abs(a - b), (a + b) / 4) << "after " << previous << ": " << a << " and " << b;
    }
    EXPECT_EQ(_manager->PreviousItemId(_player), ids.back());
}

TEST_F(ItemDrawTest, TheSameSeedDrawsTheSameItems)
{
    GiveDeck(_player, {20001, 20008, 20011, 20017, 20022});
    const std::vector<std::int32_t> first = Draws(_player, 40);
    _manager->SetSeed(7);
    // The seed alone is not enough: the last item of the first run would still be barred from the
    // first draw. The countdown clears it, so both runs start from the same state.
    GamePhaseChangedEvent::Trigger(GamePhase::Countdown);
    EXPECT_EQ(Draws(_player, 40), first);
}

TEST_F(ItemDrawTest, ACountdownForgetsThePreviousItemsAndOtherPhasesDoNot)
{
    GiveDeck(_player, {20001, 20008});
    const PlayerRef other = PlayerRef::FromPlayerId(2);
    GiveDeck(other, {20001, 20008});
    Draws(_player, 1);
    Draws(other, 1);
    for (GamePhase phase : {GamePhase::Loading, GamePhase::Running, GamePhase::RoundResult})
    {
        GamePhaseChangedEvent::Trigger(phase);
        EXPECT_TRUE(_manager->PreviousItemId(_player).has_value()) << static_cast<int>(phase);
    }
    GamePhaseChangedEvent::Trigger(GamePhase::Countdown);
    EXPECT_FALSE(_manager->PreviousItemId(_player).has_value());
    EXPECT_FALSE(_manager->PreviousItemId(other).has_value());

    // The first box of the new round may give the last item of the one before.
    bool repeated = false;
    // Without the reset, a two-item deck would strictly alternate and never repeat here. With it,
    // an even draw repeats about half the time, so 40 misses in a row are next to impossible. The
    // loop stops at the first repeat.
    for (int round = 0; round < 40 && !repeated; ++round)
    {
        const std::int32_t last = Draws(_player, 1).front();
        GamePhaseChangedEvent::Trigger(GamePhase::Countdown);
        repeated = Draws(_player, 1).front() == last;
    }
    EXPECT_TRUE(repeated);
}

TEST_F(ItemDrawTest, AOneItemDeckGivesItsItemEveryTimeAndNoDeckGivesNothing)
{
    GiveDeck(_player, {20022});
    EXPECT_EQ(Draws(_player, 3), (std::vector<std::int32_t>{20022, 20022, 20022}));

    // Player 5 was never given a deck, whereas player 6 below gets an empty one; both must end in
    // the same error and no item.
    EXPECT_EQ(Draws(PlayerRef::FromPlayerId(5), 1).front(), -1);
    EXPECT_TRUE(Logged("deckItems is null or empty."));
    GiveDeck(PlayerRef::FromPlayerId(6), {});
    EXPECT_EQ(Draws(PlayerRef::FromPlayerId(6), 1).front(), -1);
    EXPECT_TRUE(Logged("deckItems is null or empty."));
}

TEST_F(ItemDrawTest, TheRankBandsFollowTheRunningShares)
{
    // The running sums are 70, 90 and 100. A value on a border belongs to the next band, so 0.70
    // gives index 1, while 1.0, past the last border, still gives the last index.
    const std::vector<std::int32_t> shares = {70, 20, 10};
    struct Case
    {
        float r;
        std::size_t chosen;
    };
    for (const Case& c : std::vector<Case>{
             {0.0f, 0}, {0.699f, 0}, {0.70f, 1}, {0.899f, 1}, {0.90f, 2}, {0.999f, 2}, {1.0f, 2}})
    {
        EXPECT_EQ(ItemManager::RankBandIndex(shares, c.r), c.chosen) << c.r;
    }
    // Shares need not add up to 100; a zero share is never picked.
    EXPECT_EQ(ItemManager::RankBandIndex({1, 0, 1}, 0.49f), 0u);
    // The running sums are 1, 1 and 2. Half of 2 is 1, which is below neither of the first two
    // sums, so the draw passes over the zero share to index 2.
    EXPECT_EQ(ItemManager::RankBandIndex({1, 0, 1}, 0.5f), 2u);
    EXPECT_EQ(ItemManager::RankBandIndex({5}, 1.0f), 0u);
}

TEST_F(ItemDrawTest, ARankDrawTakesItsRowsItemsAndAMissingRowTheWholeTable)
{
    // The lookups are not checked, so the asset must have table 2 with a row for rank 1.
    const Data::RankBasedItemsData& row =
        **Data::DataManager::Instance().RankBasedItems().Find(2)->get()->Find(1);
    Platform::Random random(3);
    std::map<std::int32_t, int> drawn;
    for (int i = 0; i < 2000; ++i)
    {
        const Data::ItemData* item = ItemManager::GetItemByRank(2, 1, random);
        ASSERT_NE(item, nullptr);
        ++drawn[item->ID];
    }
    for (std::size_t i = 0; i < row.ItemIDs.size(); ++i)
    {
        // A share of 20 gives 2000 * 20 / 100 = 400 expected draws with a tolerance of 400 * 0.25
        // + 10 = 110. The fixed 10 leaves room for items with very small shares.
        const float expected = 2000.0f * static_cast<float>(row.ItemPercentages[i]) / 100.0f;
        EXPECT_NEAR(drawn[row.ItemIDs[i]], expected, expected * 0.25f + 10.0f) << row.ItemIDs[i];
    }
    // The lookups in the loop add a missing id with count 0, so this size check is about the other
    // direction: an item drawn from outside the row would make the map larger.
    EXPECT_EQ(drawn.size(), row.ItemIDs.size());

    std::map<std::int32_t, int> anywhere;
    for (int i = 0; i < 500; ++i)
    {
        const Data::ItemData* item = ItemManager::GetItemByRank(2, 99, random);
        ASSERT_NE(item, nullptr) << "a missing rank draws from the whole table";
        ++anywhere[item->ID];
    }
    // More distinct items than the row lists can only come from outside the row.
    EXPECT_GT(anywhere.size(), row.ItemIDs.size());
}

TEST_F(ItemDrawTest, AnUnknownIdInTheRankTableOrForAnIconIsLoggedAndGivesNothing)
{
    auto rows = std::make_shared<Data::RecordMap<std::int32_t, Data::RankBasedItemsData>>();
    rows->Add(
        1, std::make_shared<const Data::RankBasedItemsData>(Data::RankBasedItemsData{9, 1, {424242}, {100}}));
    // The bad row goes into a copy of the asset, and the next SetUp converts a freshly loaded one.
    auto edited = std::make_shared<Data::GameDataAsset>(*_asset);
    edited->RankBasedItems.Add(9, rows);
    Data::DataManager::Instance().ConvertToData(*edited);
    Platform::Random random(1);
    EXPECT_EQ(ItemManager::GetItemByRank(9, 1, random), nullptr);
    EXPECT_TRUE(Logged("ItemData is null. ItemId: 424242"));
    EXPECT_EQ(_manager->GetItemSprite(424242), nullptr);
    // The check above moved the log mark, so this passes only if the icon lookup logged an error
    // of its own.
    EXPECT_TRUE(Logged("ItemData is null. ItemId: 424242"));
}

} // namespace
} // namespace Vantrel::Engine::Item
