/*
 * Checks the deck card's value type with no engine running: what ownership and unlocking depend
 * on, what equality compares, and which fields survive the network form. The last test sends one
 * card through struct, words and back, so both conversion directions are covered together.
 */
#include "match/core/skills/deck/DeckItem.h"
#include "platform/net/WordCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace Vantrel::Engine
{
namespace
{

TEST(DeckItemTest, OwnedNeedsALevelAndUnlockedNeedsTheAccountLevel)
{
    // The arguments are item id, equipped flag, count, level and preset number, so this card has a
    // count of 5 at level 0.
    DeckItem card(7, true, 5, 0, 0);
    EXPECT_FALSE(card.Owned()) << "a count without a level is not owned";
    card.Level = 1;
    EXPECT_TRUE(card.Owned());
    card.UnlockLevel = 5;
    EXPECT_FALSE(card.Unlocked(4));
    EXPECT_TRUE(card.Unlocked(5));
}

TEST(DeckItemTest, CardsAreEqualByTheirItemAndAnEmptyCardEqualsNone)
{
    EXPECT_EQ(DeckItem(7, true, 1, 2, 0), DeckItem(7, false, 9, 3, 1));
    EXPECT_NE(DeckItem(7, true, 1, 2, 0), DeckItem(8, true, 1, 2, 0));
    // An empty card is unequal even to another empty one, so comparing with a default card cannot
    // detect emptiness.
    EXPECT_NE(DeckItem(), DeckItem());
}

TEST(DeckItemTest, ANetworkedCardKeepsItsFiveFieldsInTwentyBytesAndLosesTheTableFields)
{
    DeckItem card(42, true, 3, 4, 2);
    card.RarityType = Data::RarityType::Epic;
    card.ItemType = Data::DeckItemType::Utility;
    card.UnlockLevel = 9;

    const DeckItemNetworkStruct sent = card.ToNetworkStruct();
    // The buffer takes its length from the codec, five 4-byte words, so a field added to the
    // struct breaks the size check at compile time.
    std::array<std::uint32_t, Platform::Net::WordCodec<DeckItemNetworkStruct>::kWords> words{};
    static_assert(sizeof(words) == 20);
    Platform::Net::WordCodec<DeckItemNetworkStruct>::Write(sent, words.data());
    EXPECT_EQ(words, (std::array<std::uint32_t, 5>{42u, 1u, 3u, 4u, 2u})) << "the equipped flag is one word";

    const DeckItem rebuilt = Platform::Net::WordCodec<DeckItemNetworkStruct>::Read(words.data()).ToDeckItem();
    EXPECT_EQ(rebuilt.ItemId, 42);
    EXPECT_TRUE(rebuilt.Equipped);
    EXPECT_EQ(rebuilt.Count, 3);
    EXPECT_EQ(rebuilt.Level, 4);
    EXPECT_EQ(rebuilt.PresetNumber, 2);
    EXPECT_EQ(rebuilt.RarityType, Data::RarityType{});
    EXPECT_EQ(rebuilt.ItemType, Data::DeckItemType{});
    EXPECT_TRUE(rebuilt.Unlocked(0)) << "no unlock level: unlocked at every account level";
}

} // namespace
} // namespace Vantrel::Engine
