/*
 * Pins down how the match records are laid out as 32-bit words: their sizes, the word at which
 * each field starts, how scalars and texts are stored, and which received words are refused. The
 * layout test sets one field of a default record, encodes it through WordCodec and looks for the
 * first word that is not 0, which works only because an unset record encodes to zeros. Adding,
 * moving or resizing a field therefore changes the expected numbers of all that follow it in the
 * record. The remaining tests cover copying, taking a record apart and the check for official
 * rooms.
 */
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/session/records/PlayerHero.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "match/core/session/records/SpawnPlayerArgs.h"
#include "match/core/skills/deck/DeckItem.h"
#include "platform/net/WordCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::Net::WordCodec;

template <class T> std::vector<std::uint32_t> WordsOf(const T& value)
{
    // Write receives a bare pointer without a length, so the buffer must have its full size
    // beforehand.
    std::vector<std::uint32_t> words(WordCodec<T>::kWords);
    WordCodec<T>::Write(value, words.data());
    return words;
}

// The first word a record uses once one field is set to a value whose first word is not zero.
template <class T> int FirstUsedWord(const std::function<void(T&)>& set)
{
    // Starts from a default record, so a word other than 0 can only come from the setter. A setter
    // that stores 0 would go unnoticed, which is why the cases use values such as 1 or "u".
    T value{};
    set(value);
    const auto words = WordsOf(value);
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        if (words[i] != 0)
        {
            return static_cast<int>(i);
        }
    }
    // No field has this offset, so a setter without effect fails its case instead of passing as
    // word 0.
    return -1;
}

// Hides the record type behind a function without arguments, so that cases for different records
// fit in one list.
struct FieldCase
{
    const char* record;
    const char* field;
    int word;
    std::function<int()> firstUsedWord;
};

// T cannot be deduced from a lambda, so callers name it, as in Field<R>. Nothing is encoded here:
// the stored function does that when the test loop calls it.
template <class T>
FieldCase Field(const char* record, const char* field, int word, std::function<void(T&)> set)
{
    return FieldCase{record, field, word, [set] { return FirstUsedWord<T>(set); }};
}

TEST(MatchRecordLayout, EveryRecordHasItsSizeAndEveryFieldItsWord)
{
    // A text takes one word for its length and one per character of capacity. Four-character
    // Region takes 5 words and the five 32-character texts take 33 each: 5 + 165 = 170, and three
    // single words make 173.
    EXPECT_EQ(WordCodec<NetworkRoomInfo>::kWords, 173u);
    EXPECT_EQ(WordCodec<PlayerHero>::kWords, 3u);
    // Two 128-character texts take 2 * 129 = 258 words, nine scalars bring that to 267, six deck
    // items of 5 words to 297, and six heroes of 3 words to 315.
    EXPECT_EQ(WordCodec<PlayerInfoNetworkStruct>::kWords, 315u);
    // The same two texts, 258 words, and eight scalars.
    EXPECT_EQ(WordCodec<SpawnPlayerArgs>::kWords, 266u);
    EXPECT_EQ(WordCodec<DeckItemNetworkStruct>::kWords, 5u);

    using R = NetworkRoomInfo;
    using P = PlayerInfoNetworkStruct;
    using S = SpawnPlayerArgs;
    using H = PlayerHero;
    using D = DeckItemNetworkStruct;
    // A text is found by its length word, which is 1 for "u". Player id 0 works as a value because
    // it is stored as 1. The cases with index 5 check the far end of the arrays: 267 + 5 * 5 + 4 =
    // 296 for the last deck item's preset, and 297 + 5 * 3 + 2 = 314 for the last hero's skin.
    const std::vector<FieldCase> cases = {
        Field<R>("room", "MatchmakeId", 0, [](R& r) { r.MatchmakeId = "m"; }),
        Field<R>("room", "Region", 33, [](R& r) { r.Region = "eu"; }),
        Field<R>("room", "RoomName", 38, [](R& r) { r.RoomName = "r"; }),
        Field<R>("room", "MapCreatorId", 71, [](R& r) { r.MapCreatorId = "c"; }),
        Field<R>("room", "MapCreatorTag", 104, [](R& r) { r.MapCreatorTag = "t"; }),
        Field<R>("room", "MapName", 137, [](R& r) { r.MapName = "n"; }),
        Field<R>("room", "MatchType", 170, [](R& r) { r.MatchType = MatchType::DailyPuzzle; }),
        Field<R>("room", "Mode", 171, [](R& r) { r.Mode = Data::ModeType::FallingSky; }),
        Field<R>("room", "LobbySessionState", 172,
                 [](R& r) { r.LobbySessionState = LobbySessionState::GroupMemberInLobby; }),
        Field<H>("hero", "HeroID", 0, [](H& h) { h.HeroID = 1; }),
        Field<H>("hero", "HeroLevel", 1, [](H& h) { h.HeroLevel = 1; }),
        Field<H>("hero", "SelectedSkinID", 2, [](H& h) { h.SelectedSkinID = 1; }),
        Field<D>("deck item", "ItemId", 0, [](D& d) { d.ItemId = 1; }),
        Field<D>("deck item", "Equipped", 1, [](D& d) { d.Equipped = true; }),
        Field<D>("deck item", "Count", 2, [](D& d) { d.Count = 1; }),
        Field<D>("deck item", "Level", 3, [](D& d) { d.Level = 1; }),
        Field<D>("deck item", "PresetNumber", 4, [](D& d) { d.PresetNumber = 1; }),
        Field<P>("player info", "Uid", 0, [](P& p) { p.Uid = "u"; }),
        Field<P>("player info", "Nickname", 129, [](P& p) { p.Nickname = "n"; }),
        Field<P>("player info", "Mmr", 258, [](P& p) { p.Mmr = 1.5f; }),
        Field<P>("player info", "Ranked", 259, [](P& p) { p.Ranked = true; }),
        Field<P>("player info", "BattlePassType", 260, [](P& p) { p.BattlePassType = 2; }),
        Field<P>("player info", "HeroId", 261, [](P& p) { p.HeroId = 1; }),
        Field<P>("player info", "HeroLevel", 262, [](P& p) { p.HeroLevel = 1; }),
        Field<P>("player info", "SkinId", 263, [](P& p) { p.SkinId = 1; }),
        Field<P>("player info", "MasteryLevel", 264, [](P& p) { p.MasteryLevel = 1; }),
        Field<P>("player info", "Accuracy", 265, [](P& p) { p.Accuracy = 0.5f; }),
        Field<P>("player info", "HostModePlayerRef", 266,
                 [](P& p) { p.HostModePlayerRef = Platform::Net::PlayerRef::FromPlayerId(0); }),
        Field<P>("player info", "DeckItems", 267, [](P& p) { p.DeckItems[0].ItemId = 1; }),
        Field<P>("player info", "DeckItems[5].PresetNumber", 267 + 29,
                 [](P& p) { p.DeckItems[5].PresetNumber = 1; }),
        Field<P>("player info", "PlayerHeroes", 297, [](P& p) { p.PlayerHeroes[0].HeroID = 1; }),
        Field<P>("player info", "PlayerHeroes[5].SelectedSkinID", 314,
                 [](P& p) { p.PlayerHeroes[5].SelectedSkinID = 1; }),
        Field<S>("spawn args", "Uid", 0, [](S& s) { s.Uid = "u"; }),
        Field<S>("spawn args", "PlayerName", 129, [](S& s) { s.PlayerName = "n"; }),
        Field<S>("spawn args", "Mmr", 258, [](S& s) { s.Mmr = 1.0f; }),
        Field<S>("spawn args", "Ranked", 259, [](S& s) { s.Ranked = true; }),
        Field<S>("spawn args", "HeroID", 260, [](S& s) { s.HeroID = 1; }),
        Field<S>("spawn args", "HeroLevel", 261, [](S& s) { s.HeroLevel = 1; }),
        Field<S>("spawn args", "SkinID", 262, [](S& s) { s.SkinID = 1; }),
        Field<S>("spawn args", "MasteryLevel", 263, [](S& s) { s.MasteryLevel = 1; }),
        Field<S>("spawn args", "MasteryExp", 264, [](S& s) { s.MasteryExp = 1.0f; }),
        Field<S>("spawn args", "HasBattlePass", 265, [](S& s) { s.HasBattlePass = true; }),
    };
    for (const FieldCase& c : cases)
    {
        EXPECT_EQ(c.firstUsedWord(), c.word) << c.record << "." << c.field;
    }
}

TEST(MatchRecordLayout, ScalarsAreStoredAsTheyAre)
{
    PlayerInfoNetworkStruct info;
    info.Mmr = 1234.5678f;
    info.Ranked = true;
    info.HostModePlayerRef = Platform::Net::PlayerRef::FromPlayerId(2);
    const auto words = WordsOf(info);
    float mmr = 0.0f;
    // Copies the bits of the word into a float; reading it through a cast pointer would break the
    // aliasing rules.
    std::memcpy(&mmr, &words[258], sizeof mmr);
    EXPECT_EQ(mmr, 1234.5678f) << "floats inside the records travel unscaled";
    EXPECT_EQ(words[259], 1u) << "a bool word holds 0 or 1";
    // The added 1 keeps player id 0 apart from the word 0 of a default record.
    EXPECT_EQ(words[266], 3u) << "a player reference holds its raw value (player id + 1)";
    EXPECT_EQ(words[129], 0u) << "the empty string has length 0";
}

TEST(MatchRecordLayout, DefaultRecordsAreAllZero)
{
    // The search for a field's first word depends on this: a default value other than 0 would be
    // found in place of a field that comes after it.
    for (std::uint32_t word : WordsOf(PlayerInfoNetworkStruct{}))
    {
        ASSERT_EQ(word, 0u);
    }
    for (std::uint32_t word : WordsOf(NetworkRoomInfo{}))
    {
        ASSERT_EQ(word, 0u);
    }
}

TEST(MatchRecordLayout, LongTextsAreCutAtCapacity)
{
    PlayerInfoNetworkStruct info;
    info.Nickname = std::string(200, 'n');
    EXPECT_EQ(info.Nickname.Length(), 128u);
    NetworkRoomInfo room;
    room.MapName = std::string(40, 'm');
    // Six characters for a capacity of four: the text is cut to "euro" without an error.
    room.Region = "europe";
    EXPECT_EQ(room.MapName.ToString(), std::string(32, 'm'));
    EXPECT_EQ(room.Region.ToString(), "euro");
    const auto words = WordsOf(room);
    // Region's length word holds the length after the cut, 4 and not 6.
    EXPECT_EQ(words[33], 4u);
    // The room was cut on assignment, before encoding, so reading it back must give an equal
    // record.
    EXPECT_EQ(WordCodec<NetworkRoomInfo>::Read(words.data()), room);
}

TEST(MatchRecordLayout, IsOfficialOnlyForTheExactCreatorId)
{
    // The comparison is exact: a different letter case, a trailing space or an empty id makes a
    // room unofficial.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Vantrel", true}, {"", false}, {"vantrel", false}, {"VANTREL", false}, {"Vantrel ", false}};
    for (const auto& [creator, official] : cases)
    {
        NetworkRoomInfo room;
        room.MapCreatorId = creator;
        EXPECT_EQ(room.IsOfficial(), official) << "'" << creator << "'";
    }
}

TEST(MatchRecordLayout, CopyAndDeconstruct)
{
    NetworkRoomInfo room;
    room.MapName = "Tower";
    NetworkRoomInfo copy = room.Copy();
    // Changed after the copy was taken, to show that the two share no text.
    room.MapName = "Bridge";
    EXPECT_EQ(copy.MapName.ToString(), "Tower");

    SpawnPlayerArgs args;
    args.Uid = "u:1";
    args.PlayerName = "Ann";
    args.Mmr = 10.5f;
    args.Ranked = true;
    args.HeroID = 3;
    args.HeroLevel = 4;
    args.SkinID = 5;
    args.MasteryLevel = 6;
    args.MasteryExp = 7.5f;
    args.HasBattlePass = true;
    // The order here is not that of the words, where the level (261) precedes the skin (262). Both
    // are integers, so exchanged names would still compile; the distinct values 4 and 5 reveal it.
    const auto [uid, name, mmr, ranked, hero, skin, level, mastery, exp, pass] = args.Deconstruct();
    EXPECT_EQ(uid, "u:1");
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(mmr, 10.5f);
    EXPECT_TRUE(ranked);
    EXPECT_EQ(hero, 3);
    EXPECT_EQ(skin, 5) << "the skin comes before the level";
    EXPECT_EQ(level, 4);
    EXPECT_EQ(mastery, 6);
    EXPECT_EQ(exp, 7.5f);
    EXPECT_TRUE(pass);
}

TEST(MatchRecordLayout, ReceivedWordsOutsideTheRecordsRangesAreRefused)
{
    // An all-zero record is valid. Each check below changes a single word of such a record, so a
    // refusal can be traced to that word.
    auto words = WordsOf(NetworkRoomInfo{});
    EXPECT_TRUE(WordCodec<NetworkRoomInfo>::Validate(words.data()));
    words[172] = 5; // no such lobby state
    EXPECT_FALSE(WordCodec<NetworkRoomInfo>::Validate(words.data()));
    // Starts afresh, since the bad lobby state left in word 172 would cause a refusal by itself.
    words = WordsOf(NetworkRoomInfo{});
    words[170] = 4; // no such match type
    EXPECT_FALSE(WordCodec<NetworkRoomInfo>::Validate(words.data()));
    auto info = WordsOf(PlayerInfoNetworkStruct{});
    info[259] = 2; // a bool word other than 0 or 1
    EXPECT_FALSE(WordCodec<PlayerInfoNetworkStruct>::Validate(info.data()));
}

} // namespace
} // namespace Vantrel::Engine
