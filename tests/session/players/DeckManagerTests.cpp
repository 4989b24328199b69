/*
 * Checks the process-wide store that keeps a deck for each player id. A deck goes in as an array
 * of networked slots and comes out as a shared list of cards, so a caller can go on holding a list
 * after the store has changed. Replacing a deck leaves such a list as it was, while clearing the
 * store empties it.
 */
#include "match/core/session/players/DeckManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::Net::PlayerRef;

class DeckManagerTest : public ::testing::Test
{
protected:
    // The store is a singleton, so decks left behind would show up in the next test.
    void TearDown() override { DeckManager::Instance().Clear(); }
    DeckManager& decks = DeckManager::Instance();
};

TEST_F(DeckManagerTest, ASecondDeckReplacesTheFirstEntirely)
{
    const std::vector<DeckItemNetworkStruct> first = {
        {1, true, 1, 1, 1}, {2, true, 1, 1, 1}, {3, true, 1, 1, 1}};
    const std::vector<DeckItemNetworkStruct> second = {{9, false, 4, 2, 1}};
    decks.AddPlayerDeckItems(0, first);
    const auto earlier = decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(0));
    decks.AddPlayerDeckItems(0, second);
    const auto now = decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(0));
    ASSERT_NE(now, nullptr);
    ASSERT_EQ(now->size(), 1u);
    EXPECT_EQ((*now)[0], DeckItem(9, false, 4, 2, 1));
    EXPECT_EQ(earlier->size(), 3u) << "a replaced list is not changed";
}

TEST_F(DeckManagerTest, AnEmptyArrayStoresAnEmptyList)
{
    // Stored but empty is not the same as unknown: this gives a list, while an id never added
    // gives null.
    decks.AddPlayerDeckItems(2, {});
    const auto deck = decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(2));
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->empty());
}

TEST_F(DeckManagerTest, EmptySlotsAreNoCards)
{
    // A player's networked deck of six slots with two cards: a draw must never meet item 0.
    std::vector<DeckItemNetworkStruct> slots(6);
    // Slots 1 and 4 of six are filled; the other four hold item 0 and are left out, and the two
    // cards keep their order.
    slots[1] = {7, true, 1, 2, 1};
    slots[4] = {9, true, 1, 1, 1};
    decks.AddPlayerDeckItems(3, slots);
    const auto deck = decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(3));
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(deck->size(), 2u);
    EXPECT_EQ((*deck)[0], DeckItem(7, true, 1, 2, 1));
    EXPECT_EQ((*deck)[1], DeckItem(9, true, 1, 1, 1));

    decks.AddPlayerDeckItems(4, std::vector<DeckItemNetworkStruct>(6));
    ASSERT_NE(decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(4)), nullptr);
    EXPECT_TRUE(decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(4))->empty());
}

TEST_F(DeckManagerTest, UnknownAndNoneReferencesHaveNoDeck)
{
    decks.AddPlayerDeckItems(0, std::vector<DeckItemNetworkStruct>{{1, true, 1, 1, 1}});
    EXPECT_EQ(decks.GetPlayerDeckItems(PlayerRef::None()), nullptr);
    EXPECT_EQ(decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(5)), nullptr);
}

TEST_F(DeckManagerTest, ClearEmptiesListsHandedOutEarlier)
{
    decks.AddPlayerDeckItems(1, std::vector<DeckItemNetworkStruct>{{1, true, 1, 1, 1}, {2, true, 1, 1, 1}});
    const auto held = decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(1));
    decks.Clear();
    // The held list itself is emptied, so its holder sees no cards instead of a stale deck.
    EXPECT_TRUE(held->empty());
    EXPECT_EQ(decks.GetPlayerDeckItems(PlayerRef::FromPlayerId(1)), nullptr);
    EXPECT_TRUE(decks.PlayerDeckItems().empty());
}

} // namespace
} // namespace Vantrel::Engine
