/*
 * Checks how values become 32-bit words and come back: fixed-point numbers, strings, enums, player
 * references and whole records. The record types declared first serve as samples, and the tests
 * compare single words at fixed offsets, so a change to a field's place or width shows at once.
 * Encode writes a value through its WordCodec into a buffer of exactly the codec's size. Validate
 * is tried on words that may come from the network, separately from Read.
 */
#include "platform/net/FixedPoint.h"
#include "platform/net/NetworkString.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/ShutdownReason.h"
#include "platform/net/TickTimer.h"
#include "platform/net/WordCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// The layouts of the game's match records, as their documentation gives them word by word.
enum class MatchType : std::int32_t
{
    HostJoin = 0,
    Matchmake = 1,
    TimeAttack = 2,
    DailyPuzzle = 3,
};
// The two names are the first and last valid values; Validate refuses 4 and -1 for this type.
VANTREL_NET_ENUM(MatchType, HostJoin, DailyPuzzle)

struct RoomInfo
{
    // A NetworkString<N> takes a length word and N text words. The six strings take 33 + 5 + 4 *
    // 33 = 170 words, so Type is word 170 and the record ends after 173.
    NetworkString<32> MatchmakeId;
    NetworkString<4> Region;
    NetworkString<32> RoomName;
    NetworkString<32> MapCreatorId;
    NetworkString<32> MapCreatorTag;
    NetworkString<32> MapName;
    MatchType Type = MatchType::HostJoin;
    std::int32_t Mode = 0;
    std::int32_t LobbySessionState = 0;
};
// The tests expect the words in this order, so a field added or moved shifts the offsets of those
// after it.
VANTREL_NET_STRUCT(RoomInfo, MatchmakeId, Region, RoomName, MapCreatorId, MapCreatorTag, MapName, Type, Mode,
                   LobbySessionState)

struct DeckItem
{
    std::int32_t ItemId = 0;
    bool Equipped = false;
    std::int32_t Count = 0;
    std::int32_t Level = 0;
    std::int32_t PresetNumber = 0;
};
VANTREL_NET_STRUCT(DeckItem, ItemId, Equipped, Count, Level, PresetNumber)

struct Hero
{
    std::int32_t HeroID = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SelectedSkinID = 0;
};
VANTREL_NET_STRUCT(Hero, HeroID, HeroLevel, SelectedSkinID)

struct PlayerInfo
{
    NetworkString<128> Uid;
    NetworkString<128> Nickname;
    float Mmr = 0.0f;
    bool Ranked = false;
    std::int32_t BattlePassType = 0;
    std::int32_t HeroId = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SkinId = 0;
    std::int32_t MasteryLevel = 0;
    float Accuracy = 0.0f;
    PlayerRef HostModePlayerRef;
    // Starts at word 267: two strings of 129 words, then nine single words. Six items of 5 words
    // end at 297, where the heroes' 18 words follow, 315 in all.
    std::array<DeckItem, 6> DeckItems{};
    std::array<Hero, 6> PlayerHeroes{};
};
VANTREL_NET_STRUCT(PlayerInfo, Uid, Nickname, Mmr, Ranked, BattlePassType, HeroId, HeroLevel, SkinId,
                   MasteryLevel, Accuracy, HostModePlayerRef, DeckItems, PlayerHeroes)

struct Input40
{
    float MoveX;
    float MoveY;
    bool AutoRun;
    // Fills bytes 9 to 11 so that Ticks starts at byte 12 and the record has no hidden padding;
    // memcmp in the layout test then compares only bytes that were set.
    std::uint8_t filler[3];
    std::int32_t Ticks[7];
};
VANTREL_NET_BLITTABLE(Input40)

template <class T> std::vector<std::uint32_t> Encode(const T& value)
{
    // Write gets a bare pointer and no length, so the buffer must hold kWords words beforehand.
    std::vector<std::uint32_t> words(WordCodec<T>::kWords);
    WordCodec<T>::Write(value, words.data());
    return words;
}

TEST(FixedPointTest, RoundsHalfAwayFromZeroToThousandths)
{
    struct Case
    {
        float value;
        std::int32_t raw;
    };
    // Values are scaled by 1000 and a half goes outward: -0.0005 becomes -0.5 and then -1, while
    // -0.0004 becomes 0. 1e9 would need 10^12, beyond 32 bits, and stops at the limit. NaN becomes
    // 0.
    const Case cases[] = {
        {0.0f, 0},
        {0.0004f, 0},
        {0.0005f, 1},
        {-0.0005f, -1},
        {1.2345f, 1235},
        {-1.2345f, -1235},
        {2.5f, 2500},
        {-0.0004f, 0},
        {1e9f, std::numeric_limits<std::int32_t>::max()},
        {-1e9f, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FixedPoint::Encode(c.value), c.raw) << c.value;
    }
    EXPECT_FLOAT_EQ(FixedPoint::Decode(1235), 1.235f);
    EXPECT_FLOAT_EQ(FixedPoint::Decode(-1235), -1.235f);
    std::uint32_t word = 0;
    FixedCodec<float>::Write(0.0004f, &word);
    EXPECT_EQ(FixedCodec<float>::Read(&word), 0.0f) << "properties read back at 0.001";
    FixedCodec<float>::Write(1.2345f, &word);
    EXPECT_FLOAT_EQ(FixedCodec<float>::Read(&word), 1.235f);
}

TEST(WordCodecTest, MatchRecordsHaveTheirDocumentedWidthsAndOffsets)
{
    EXPECT_EQ(WordCodec<RoomInfo>::kWords, 173u);
    EXPECT_EQ(WordCodec<DeckItem>::kWords, 5u);
    EXPECT_EQ(WordCodec<Hero>::kWords, 3u);
    EXPECT_EQ(WordCodec<PlayerInfo>::kWords, 315u);
    EXPECT_EQ(WordCodec<Input40>::kWords, 10u);

    RoomInfo room;
    room.Region = "euw1x"; // cut to 4
    room.MapName = "Lava";
    room.Type = MatchType::Matchmake;
    room.LobbySessionState = 3;
    const auto words = Encode(room);
    // MatchmakeId fills words 0 to 32 even when empty, because strings always take their full
    // capacity.
    EXPECT_EQ(words[33], 4u) << "Region's length word";
    EXPECT_EQ(words[34], static_cast<std::uint32_t>('e'));
    EXPECT_EQ(words[137], 4u) << "MapName's length word";
    EXPECT_EQ(words[170], 1u);
    EXPECT_EQ(words[172], 3u);
    EXPECT_EQ(WordCodec<RoomInfo>::Read(words.data()).Region.ToString(), "euw1");

    PlayerInfo info;
    info.Mmr = 1234.5f;
    info.Ranked = true;
    info.HostModePlayerRef = PlayerRef::FromPlayerId(2);
    info.DeckItems[1] = DeckItem{77, true, 2, 3, 1};
    info.PlayerHeroes[5] = Hero{9, 4, 901};
    const auto playerWords = Encode(info);
    EXPECT_EQ(playerWords[258], std::bit_cast<std::uint32_t>(1234.5f)) << "record floats travel unscaled";
    EXPECT_EQ(playerWords[259], 1u);
    // The raw value is one above the player id, so id 2 travels as 3.
    EXPECT_EQ(playerWords[266], 3u) << "player references are raw values";
    EXPECT_EQ(playerWords[267 + 5], 77u);
    EXPECT_EQ(playerWords[267 + 6], 1u);
    // The sixth hero starts 5 * 3 = 15 words into the array; its skin is the last word of the
    // record, 314.
    EXPECT_EQ(playerWords[297 + 15], 9u);
    EXPECT_EQ(playerWords[314], 901u);
    const PlayerInfo back = WordCodec<PlayerInfo>::Read(playerWords.data());
    EXPECT_EQ(back.DeckItems[1].ItemId, 77);
    EXPECT_EQ(back.HostModePlayerRef.PlayerId(), 2);
    EXPECT_TRUE(WordCodec<PlayerInfo>::Validate(playerWords.data()));
}

TEST(WordCodecTest, BlittableRecordsKeepTheirMemoryLayout)
{
    Input40 input{};
    input.MoveX = -1.0f;
    input.AutoRun = true;
    input.Ticks[2] = 1234;
    const auto words = Encode(input);
    EXPECT_EQ(std::memcmp(words.data(), &input, sizeof(input)), 0);
    // On a little-endian machine AutoRun, at byte 8, is the low byte of word 2.
    EXPECT_EQ(words[2] & 0xFFu, 1u);
}

// A word has 32 bits whatever the type it stands for, so each codec must refuse the values its
// type cannot hold, such as 2 for a bool or 256 for a byte.
TEST(WordCodecTest, WordsFromTheNetworkAreValidatedByType)
{
    const std::uint32_t two[] = {2};
    const std::uint32_t one[] = {1};
    const std::uint32_t big[] = {256};
    const std::uint32_t negative[] = {0xFFFFFFFFu};
    EXPECT_FALSE(WordCodec<bool>::Validate(two));
    EXPECT_TRUE(WordCodec<bool>::Validate(one));
    EXPECT_FALSE(WordCodec<std::uint8_t>::Validate(big));
    EXPECT_TRUE(WordCodec<std::uint8_t>::Validate(one));
    const std::uint32_t four[] = {4};
    EXPECT_FALSE(WordCodec<MatchType>::Validate(four)) << "outside the declared range";
    EXPECT_FALSE(WordCodec<MatchType>::Validate(negative));
    EXPECT_TRUE(WordCodec<MatchType>::Validate(one));
    EXPECT_FALSE(WordCodec<PlayerRef>::Validate(negative));
    EXPECT_FALSE(WordCodec<TickTimer>::Validate(negative));

    auto room = Encode(RoomInfo{});
    // Word 170 is Type, whose range ends at 3, so one bad field is enough to refuse the record.
    room[170] = 9;
    EXPECT_FALSE(WordCodec<RoomInfo>::Validate(room.data())) << "a record checks each field";
}

TEST(WordCodecTest, SixtyFourBitValuesTakeTwoWordsLowFirst)
{
    const auto words = Encode(std::int64_t{0x0000000100000002});
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], 2u);
    EXPECT_EQ(words[1], 1u);
    // The temporary vector lives until the whole expression is done, so the pointer is still valid
    // while Read uses it.
    EXPECT_DOUBLE_EQ(WordCodec<double>::Read(Encode(82.125).data()), 82.125);
}

TEST(WordCodecTest, PropertyFloatsAndVectorsAreFixedPointRecordFloatsAreNot)
{
    const Vector3 v(1.2345f, -0.0004f, 2.0f);
    std::uint32_t fixed[3];
    PropertyCodec<Vector3>::Write(v, fixed);
    EXPECT_EQ(static_cast<std::int32_t>(fixed[0]), 1235);
    EXPECT_EQ(static_cast<std::int32_t>(fixed[1]), 0);
    EXPECT_EQ(static_cast<std::int32_t>(fixed[2]), 2000);
    const auto raw = Encode(v);
    EXPECT_EQ(raw[0], std::bit_cast<std::uint32_t>(1.2345f));
}

TEST(NetworkStringTest, StoresAtMostItsCapacityInCodePoints)
{
    // The cut counts code points and not bytes: the three that are kept take four bytes in UTF-8.
    const NetworkString<3> cut("héllo");
    EXPECT_EQ(cut.Length(), 3u);
    EXPECT_EQ(cut.ToString(), "hél");
    EXPECT_EQ(NetworkString<8>("").Length(), 0u);
    EXPECT_EQ(NetworkString<8>("a\xFF").ToString(), "a\xEF\xBF\xBD") << "invalid UTF-8 reads as U+FFFD";
    EXPECT_EQ(NetworkString<8>("日本語").Length(), 3u);
    const auto words = Encode(NetworkString<4>("ab"));
    // Words after the text are zero, a rule that Validate enforces below.
    EXPECT_EQ(words, (std::vector<std::uint32_t>{2, 'a', 'b', 0, 0}));
}

TEST(NetworkStringTest, RefusesOversizedOrDamagedWords)
{
    std::vector<std::uint32_t> words = Encode(NetworkString<4>("ab"));
    EXPECT_TRUE(WordCodec<NetworkString<4>>::Validate(words.data()));
    words[0] = 5; // longer than the capacity
    EXPECT_FALSE(WordCodec<NetworkString<4>>::Validate(words.data()));
    words[0] = 2;
    words[1] = 0xD800; // a surrogate
    EXPECT_FALSE(WordCodec<NetworkString<4>>::Validate(words.data()));
    // Repairs the text first, so that the stray last word alone is the cause of the refusal.
    words[1] = 'a';
    words[4] = 'z'; // garbage after the text
    EXPECT_FALSE(WordCodec<NetworkString<4>>::Validate(words.data()));
    // Read is called here on words that Validate refuses, and has to limit the length by itself.
    words[0] = 0x7FFFFFFF;
    EXPECT_EQ(WordCodec<NetworkString<4>>::Read(words.data()).Length(), 4u)
        << "reading never runs past the capacity";
}

TEST(PlayerRefTest, RawValuesAndPlayerIds)
{
    EXPECT_TRUE(PlayerRef::None().IsNone());
    EXPECT_EQ(PlayerRef::None().PlayerId(), -1);
    EXPECT_EQ(PlayerRef::FromPlayerId(0).RawValue(), 1);
    EXPECT_EQ(PlayerRef::FromRaw(3).PlayerId(), 2);
    EXPECT_EQ(PlayerRef::FromRaw(3).ToString(), "[Player:2]");
}

TEST(ShutdownReasonTest, TheGamesOwnCodesReadAsNumbers)
{
    EXPECT_EQ(ShutdownReasonName(ShutdownReason::Ok), "Ok");
    EXPECT_EQ(ShutdownReasonName(ShutdownReason::GameIsFull), "GameIsFull");
    // A code without a name is still printed, as its number, so it is not lost in messages.
    EXPECT_EQ(ShutdownReasonName(static_cast<ShutdownReason>(101)), "101");
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
