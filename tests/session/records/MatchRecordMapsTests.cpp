/*
 * Checks the conversions between the sources of player data (local account, reserved entry, player
 * info, connected profile) and the records used in a match. Each test fills a source with distinct
 * values, converts it and compares the result field by field, so a swapped or forgotten field
 * shows. Tables of cases cover the values that are chosen rather than copied: the name and skin
 * fallbacks, ids read from text, and the battle pass flag. In spawn arguments that flag is true
 * for the pass kinds VIP and VVIP, and false for Normal and None.
 */
#include "session/records/MatchRecordMaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

// Builds an entry whose ids are text, as the conversion has to parse them. The user id differs
// from the one the test passes to the conversion, which reveals which of the two is used, and the
// item's level 2 and count 3 differ so that an exchange of them is noticed.
commons::PlayerEntry ReservedPlayer(const std::string& heroId, const std::string& skinId, int battlePass)
{
    commons::PlayerEntry entry;
    entry.set_userid("user-7:device");
    entry.set_nickname("Reserved");
    entry.set_mmr(1500.25f);
    entry.set_ranked(true);
    entry.set_battlepasstype(battlePass);
    commons::HeroEntry* hero = entry.mutable_selectedhero();
    hero->set_heroid(heroId);
    hero->set_selectedskinid(skinId);
    hero->set_level(7);
    hero->set_masterylevel(3);
    hero->set_masteryexp(250);
    commons::DeckItemEntry* item = entry.add_deckitems();
    item->set_deckitemid(20001);
    item->set_level(2);
    item->set_count(3);
    return entry;
}

// The first skin of hero n is n * 100 + 1; no hero lists none.
std::int32_t FirstSkin(std::int32_t heroId)
{
    return heroId * 100 + 1;
}

TEST(MatchRecordMaps, FromLocalAccount)
{
    struct Case
    {
        const char* name;
        std::string nickname;
        BattlePassType pass;
        bool heroOwned;
        std::string expectedName;
        bool expectedPass;
        std::int32_t expectedLevel;
        std::int32_t expectedMastery;
        float expectedExp;
    };
    const std::vector<Case> cases = {
        {"nickname and VIP", "Kim", BattlePassType::VIP, true, "Kim", true, 5, 2, 40.0f},
        {"no nickname takes the hero's name", "", BattlePassType::VVIP, true, "Vuva the Swift", true, 5, 2,
         40.0f},
        {"normal pass has none", "Kim", BattlePassType::Normal, true, "Kim", false, 5, 2, 40.0f},
        {"no pass", "Kim", BattlePassType::None, true, "Kim", false, 5, 2, 40.0f},
        {"hero not owned: 1, 1, 0", "Kim", BattlePassType::None, false, "Kim", false, 1, 1, 0.0f},
    };
    for (const Case& c : cases)
    {
        UserData account;
        account.SetNickname(c.nickname);
        account.SetMmr(900.5f);
        account.SetRanked(true);
        account.SetSelectedHeroId(2);
        account.BattlePass.Type = c.pass;
        // Another owned hero comes first, with nines throughout. Taking the first hero instead of
        // the one with the selected id 2 would give level 9, and so would falling back to it when
        // hero 2 is not owned.
        account.Heroes.push_back(UserHero(1, 9, 9, 9.0f, std::vector<std::int32_t>{101}, 101));
        if (c.heroOwned)
        {
            account.Heroes.push_back(UserHero(2, 5, 2, 40.0f, std::vector<std::int32_t>{203}, 203));
        }
        // The skin and the hero's name come from the caller. The skin is used as given even when
        // the hero is not owned; the name matters only when the nickname is empty.
        const SpawnPlayerArgs args = MatchRecordMaps::FromLocalAccount(account, 203, "Vuva the Swift");
        EXPECT_EQ(args.PlayerName.ToString(), c.expectedName) << c.name;
        EXPECT_EQ(args.HasBattlePass, c.expectedPass) << c.name;
        EXPECT_EQ(args.HeroID, 2) << c.name;
        EXPECT_EQ(args.HeroLevel, c.expectedLevel) << c.name;
        EXPECT_EQ(args.MasteryLevel, c.expectedMastery) << c.name;
        EXPECT_EQ(args.MasteryExp, c.expectedExp) << c.name;
        EXPECT_EQ(args.SkinID, 203) << c.name;
        EXPECT_EQ(args.Mmr, 900.5f) << c.name;
        EXPECT_TRUE(args.Ranked) << c.name;
    }
}

TEST(MatchRecordMaps, FromReservedPlayer)
{
    struct Case
    {
        const char* name;
        std::string heroId;
        std::string skinId;
        int battlePass;
        std::int32_t expectedHero;
        std::int32_t expectedSkin;
        bool expectedPass;
    };
    // A skin that reads as 0 is replaced through the lookup: hero 4 gives 4 * 100 + 1 = 401. An id
    // must be decimal text as a whole, so "4x" reads 0 and not 4. With hero 0 a skin that is
    // given, such as 12, is still kept.
    const std::vector<Case> cases = {
        {"ids as decimal text", "4", "402", 1, 4, 402, true},
        {"skin 0 takes the hero's first skin", "4", "0", 2, 4, 401, true},
        {"empty skin takes the first skin", "4", "", 0, 4, 401, false},
        {"pass kind None (3) is none", "4", "402", 3, 4, 402, false},
        {"a hero id that is no decimal text reads 0", "four", "402", 0, 0, 402, false},
        {"trailing text is no decimal text", "4x", "12", 0, 0, 12, false},
    };
    for (const Case& c : cases)
    {
        const SpawnPlayerArgs args = MatchRecordMaps::FromReservedPlayer(
            ReservedPlayer(c.heroId, c.skinId, c.battlePass), "sent-uid", FirstSkin);
        EXPECT_EQ(args.HeroID, c.expectedHero) << c.name;
        EXPECT_EQ(args.SkinID, c.expectedSkin) << c.name;
        EXPECT_EQ(args.HasBattlePass, c.expectedPass) << c.name;
        // The entry's own user id is "user-7:device"; the argument wins over it.
        EXPECT_EQ(args.Uid.ToString(), "sent-uid") << c.name << ": the id the joining peer sent";
        EXPECT_EQ(args.PlayerName.ToString(), "Reserved") << c.name;
        EXPECT_EQ(args.HeroLevel, 7) << c.name;
        EXPECT_EQ(args.MasteryLevel, 3) << c.name;
        EXPECT_EQ(args.MasteryExp, 250.0f) << c.name;
        EXPECT_EQ(args.Mmr, 1500.25f) << c.name;
        EXPECT_TRUE(args.Ranked) << c.name;
    }
}

TEST(MatchRecordMaps, ReservedDeckIsEquippedInPresetOne)
{
    const auto deck = MatchRecordMaps::DeckFromReservedPlayer(ReservedPlayer("1", "1", 0));
    ASSERT_EQ(deck.size(), 1u);
    // The values are item id, equipped, count, level and preset, so the entry's level 2 and count
    // 3 appear in the opposite order. The conversion itself supplies the equipped flag and preset
    // 1.
    EXPECT_EQ(deck[0], (DeckItemNetworkStruct{20001, true, 3, 2, 1}));
}

TEST(MatchRecordMaps, FromPlayerInfoAndBack)
{
    struct Case
    {
        std::int32_t battlePassType;
        bool expectedPass;
    };
    // The record holds the pass kind as a plain number, so a value outside the known kinds, such
    // as -1, must also read as no pass.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, false}})
    {
        PlayerInfoNetworkStruct info;
        info.Uid = "u:1";
        info.Nickname = "Nick";
        info.Mmr = 3.5f;
        info.Ranked = true;
        info.HeroId = 6;
        info.HeroLevel = 2;
        info.SkinId = 601;
        info.MasteryLevel = 4;
        info.BattlePassType = c.battlePassType;
        const SpawnPlayerArgs args = MatchRecordMaps::FromPlayerInfo(info);
        EXPECT_EQ(args.PlayerName.ToString(), "Nick");
        EXPECT_EQ(args.Uid.ToString(), "u:1");
        EXPECT_EQ(args.HeroID, 6);
        EXPECT_EQ(args.HeroLevel, 2);
        EXPECT_EQ(args.SkinID, 601);
        EXPECT_EQ(args.MasteryLevel, 4);
        // The info record has no field for mastery experience, so the result starts from 0.
        EXPECT_EQ(args.MasteryExp, 0.0f);
        EXPECT_EQ(args.HasBattlePass, c.expectedPass) << c.battlePassType;
    }
}

TEST(MatchRecordMaps, FromConnectedPlayer)
{
    ConnectedPlayerProfile player;
    player.PlayerRef = Platform::Net::PlayerRef::FromPlayerId(1);
    player.Uid = "u:2";
    player.PlayerName = "Host";
    player.HeroID = 3;
    player.HasBattlePass = true;
    // Not equipped and in preset 3, so that the conversion's own values, equipped and preset 1,
    // can be told from copied ones.
    player.DeckItems[0] = DeckItemNetworkStruct{20001, false, 2, 5, 3};
    player.PlayerHeroes[0] = PlayerHero{3, 4, 301};
    player.PlayerHeroes[1] = PlayerHero{0, 9, 9}; // an empty entry with stale words

    struct Case
    {
        bool fromLobby;
        std::int32_t expectedPass;
    };
    // The profile has a battle pass in both cases, so the 1 or 0 depends on the lobby flag alone.
    for (const Case c : {Case{true, 1}, Case{false, 0}})
    {
        const PlayerInfoNetworkStruct info = MatchRecordMaps::FromConnectedPlayer(player, c.fromLobby);
        EXPECT_EQ(info.BattlePassType, c.expectedPass);
        EXPECT_EQ(info.HostModePlayerRef, player.PlayerRef);
        EXPECT_EQ(info.Nickname.ToString(), "Host");
        EXPECT_EQ(info.Accuracy, 0.0f);
        EXPECT_EQ(info.DeckItems[0], (DeckItemNetworkStruct{20001, true, 2, 5, 1}))
            << "equipped, preset 1, the rest kept";
        // An unused slot is also marked equipped in preset 1. It can be recognised by its item id
        // 0, not by all its words being 0.
        EXPECT_EQ(info.DeckItems[1], (DeckItemNetworkStruct{0, true, 0, 0, 1}));
        EXPECT_EQ(info.PlayerHeroes[0], (PlayerHero{3, 4, 301}));
        // The source entry is {0, 9, 9}: hero id 0 marks it as empty, and its other two words must
        // not be carried over.
        EXPECT_EQ(info.PlayerHeroes[1], PlayerHero{})
            << "entries without a hero stay empty (all three words 0)";
        // The last of the six entries, never filled in the source.
        EXPECT_EQ(info.PlayerHeroes[5], PlayerHero{});
    }
}

} // namespace
} // namespace Vantrel::Engine
