/*
 * Checks how a player's record is filled, changed and cleared across the peers of a session. A
 * test starts a session, spawns a record for a peer, acts on it directly or through a peer's copy,
 * waits with EveryCopy, StepUntil or Flush, and then compares the server's record with the copies.
 * Profiles come from the process-wide account in ordinary sessions and from the reservations for
 * matchmade records, so account, sign-in and scene must be set before the spawn or call that reads
 * them. The last test calls the reservation check directly, without a session.
 */
#include "tests/session/players/player/PlayerTestSupport.h"

#include "data/tables/HeroData.h"
#include "platform/engine/Ref.h"
#include "session/players/ReservedProfileCheck.h"

#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using PlayerProfileTest = PlayerPeers;

// Collects the runners a record offers. The result is a set, so the order of the slots and
// repeated runners make no difference to a comparison.
std::set<std::int32_t> HeroIds(const Player& record)
{
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < Player::HeroCapacity; ++i)
    {
        // An id of 0 marks an empty slot and is left out; otherwise a record with free slots would
        // seem to offer a runner 0.
        if (record.PlayerHeroes.Get(i).HeroID != 0)
        {
            ids.insert(record.PlayerHeroes.Get(i).HeroID);
        }
    }
    return ids;
}

TEST_F(PlayerProfileTest, AHostAndTwoClientsIntroduceTheirLocalAccountsToEveryPeer)
{
    StartSession(GameMode::Host, 2);
    std::vector<Player*> records;
    // The empty third name exercises the fallback to the runner's full name.
    const std::vector<std::string> names{"Host", "Ari", ""};
    for (std::size_t i = 0; i < Peers().size(); ++i)
    {
        // One account per process: each peer's record introduces the account as it stands when it spawns.
        _account.account.SetNickname(names[i]);
        _account.account.BattlePass.Type = i == 1 ? BattlePassType::VIP : BattlePassType::None;
        Player& record = SpawnRecord(*Peers()[i]);
        // Wait here before the next round rewrites the shared account, so that this record has
        // introduced itself with its own values.
        ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
        records.push_back(&record);
    }
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        // Every record is read on every peer: three records on three peers make nine copies to
        // compare.
        for (NetworkRunner* peer : Peers())
        {
            const Player& copy = Copy(*peer, *records[i]);
            // An account without a nickname enters with its runner's full name.
            EXPECT_EQ(copy.PlayerName(),
                      names[i].empty() ? Data::DataManager::Instance().GetHero(2)->FullName() : names[i]);
            EXPECT_EQ(copy.HeroLevel(), 5);
            EXPECT_EQ(copy.SkinID(), 202) << "the skin equipped on the selected runner";
            EXPECT_EQ(copy.MasteryLevel(), 6);
            EXPECT_FLOAT_EQ(copy.MasteryExp(), 12.5f);
            EXPECT_FLOAT_EQ(copy.Mmr(), 900.0f);
            EXPECT_EQ(copy.Life(), 2);
            EXPECT_EQ(copy.HasBattlePass.Get(), i == 1);
            // The second player, who holds the pass, gets 3 resets and the others get 1.
            EXPECT_EQ(copy.RunnerSwitchingResetCount.Get(), i == 1 ? 3 : 1) << "from the game configuration";
            EXPECT_EQ(HeroIds(copy), (std::set<std::int32_t>{1, 2, 3, 4}));
            EXPECT_EQ(copy.DeckItems()[0], (DeckItemNetworkStruct{20001, true, 2, 3, 1}));
            // The account's deck has two items, so slots 0 and 1 are filled and slot 2 must still
            // be the empty default.
            EXPECT_EQ(copy.DeckItems()[2], DeckItemNetworkStruct{});
            EXPECT_EQ(copy.PlayerRef(), Peers()[i]->LocalPlayer());
        }
        const auto deck = DeckManager::Instance().GetPlayerDeckItems(Peers()[i]->LocalPlayer());
        ASSERT_NE(deck, nullptr) << "the state authority registers every player's deck";
        // The deck manager lists only the two filled items, unlike the record, which also returns
        // its empty slots.
        ASSERT_EQ(deck->size(), 2u);
        EXPECT_EQ((*deck)[1].ItemId, 20002);
    }
    EXPECT_EQ(PlayerManager::ActivePlayerCount(), 3);
}

TEST_F(PlayerProfileTest, ADedicatedServerTakesEachMatchmadeProfileFromTheReservation)
{
    StartSession(GameMode::Server, 3);
    // Each reserved item is an id, a level and a count, while the record's struct puts the count
    // before the level: {20003, 1, 2} here becomes {20003, true, 2, 1, 1} in the deck checked
    // below.
    _reserved.Reserve("u1:dev1", "Uno", 3, 4, "0", {{20001, 2, 1}, {20003, 1, 2}});
    _reserved.Reserve("u2:dev2", "Dos", 5, 2, "502");
    // The local account has runner 7 and another name, so a value taken from it instead of a
    // reservation would show at once.
    _account.account = Account("Local", 1, {{7, 1, 701}});
    const std::vector<std::string> uids{"u1:dev1", "u2:dev2", "nobody:dev3"};
    std::vector<Player*> records;
    for (std::size_t i = 0; i < 3; ++i)
    {
        _auth.uid = uids[i];
        // Only the second spawn happens while the account is signed in, so only that record may
        // gain the account's runner 7.
        _auth.signedIn = i == 1;
        Player& record = SpawnRecord(*_clients[i], true);
        // The record keeps the part before the colon: "u1:dev1" gives "u1".
        const std::string uid = uids[i].substr(0, uids[i].find(':'));
        ASSERT_TRUE(EveryCopy(record, [&](const Player& p) { return p.Uid() == uid; }));
        records.push_back(&record);
    }
    // The third player has no reservation, and a profile that must not arrive gives no condition
    // to wait for, so a fixed number of steps gives it time to show up wrongly.
    Step(30);
    // Read on another client's machine, so these checks also cover the way from the server to a
    // peer that does not own the record.
    const Player& first = Copy(*_clients[2], *records[0]);
    EXPECT_EQ(first.PlayerName(), "Uno");
    EXPECT_EQ(first.HeroID(), 3);
    EXPECT_EQ(first.HeroLevel(), 4);
    EXPECT_EQ(first.SkinID(), ReservedProfileCheck::FirstSkinOfHero(3)) << "a reserved skin of 0";
    EXPECT_NE(first.SkinID(), 0);
    EXPECT_EQ(first.MasteryLevel(), 3);
    EXPECT_FLOAT_EQ(first.MasteryExp(), 40.0f);
    EXPECT_TRUE(first.HasBattlePass.Get());
    EXPECT_EQ(first.RunnerSwitchingResetCount.Get(), 3);
    EXPECT_EQ(first.DeckItems()[1], (DeckItemNetworkStruct{20003, true, 2, 1, 1}));
    // The reservation names runner 3 alone, and the account was signed out at this spawn, so its
    // runner 7 must be absent.
    EXPECT_EQ(HeroIds(first), (std::set<std::int32_t>{3}));
    EXPECT_TRUE(Logged("selected skin id = 0, set to default skin id"));
    // The state authority's own signed-in account (if any) adds its runners to the offer.
    EXPECT_EQ(HeroIds(Copy(*_server, *records[1])), (std::set<std::int32_t>{5, 7}));
    const Player& unknown = Copy(*_server, *records[2]);
    EXPECT_EQ(unknown.HeroID(), 0) << "no reservation: only the user id is set";
    EXPECT_EQ(unknown.PlayerName(), "");
}

// Both clients report the same user id, because _auth.uid is set once and never changed between
// the spawns.
TEST_F(PlayerProfileTest, AReservedUserIdBelongsToTheFirstRecordThatReportsIt)
{
    StartSession(GameMode::Server, 2);
    _reserved.Reserve("u1:dev1", "Uno", 3, 4, "301");
    _auth.uid = "u1:dev1";
    Player& first = SpawnRecord(*_clients[0], true);
    // The first claim must be settled before the second record spawns; otherwise the order of
    // arrival would decide who keeps u1.
    ASSERT_TRUE(EveryCopy(first, [](const Player& p) { return p.HeroID() == 3; }));
    Player& second = SpawnRecord(*_clients[1], true);
    ASSERT_GE(StepUntil([&] { return Logged("uid u1 is already taken"); }), 0);
    // The latecomer gets neither the id nor the reserved profile, so its record stays empty
    // instead of mirroring the first.
    EXPECT_EQ(second.Uid(), "");
    EXPECT_EQ(second.HeroID(), 0);
}

// Sends one matching profile and seven altered ones from the client and checks on the server's
// record which of them was applied.
TEST_F(PlayerProfileTest, AMatchmadeClientsOwnProfileCountsOnlyWhenItMatchesItsReservation)
{
    StartSession(GameMode::Server, 1);
    _reserved.Reserve("u1:dev1", "Uno", 3, 4, "302", {{20001, 2, 1}});
    _auth.uid = "u1:dev1";
    Player& record = SpawnRecord(*_clients[0], true);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 3; }));
    // The call is made on the owner's copy, as a client would make it, while the results are read
    // from the server's record.
    Player& own = Copy(*_clients[0], record);

    SpawnPlayerArgs reserved;
    reserved.Uid = "u1";
    reserved.PlayerName = "Uno";
    reserved.HeroID = 3;
    reserved.HeroLevel = 4;
    reserved.SkinID = 302;
    // Matches the reservation's {20001, 2, 1}: count 1 and level 2. Raising either one, as two of
    // the cases do, must be refused.
    const std::vector<DeckItemNetworkStruct> reservedDeck{{20001, true, 1, 2, 1}};
    struct Case
    {
        const char* what;
        // Alters one thing in a profile and deck that otherwise equal the reservation, so a
        // refusal can have only that cause.
        std::function<void(SpawnPlayerArgs&, std::vector<DeckItemNetworkStruct>&)> change;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"the reservation itself", [](auto&, auto&) {}, true},
        {"another runner", [](auto& a, auto&) { a.HeroID = 5; }, false},
        {"a higher level", [](auto& a, auto&) { a.HeroLevel = 9; }, false},
        {"another skin", [](auto& a, auto&) { a.SkinID = 301; }, false},
        {"another user id", [](auto& a, auto&) { a.Uid = "u2"; }, false},
        {"an item not reserved",
         [](auto&, auto& d) {
             d.push_back({20002, true, 1, 1, 1});
         },
         false},
        {"an item above its level", [](auto&, auto& d) { d[0].Level = 5; }, false},
        {"more cards than reserved", [](auto&, auto& d) { d[0].Count = 2; }, false},
    };
    for (const Case& c : cases)
    {
        // Fresh copies in each round keep one case's change from leaking into the next.
        SpawnPlayerArgs args = reserved;
        // The name serves as the marker: it differs in every case, and the first case shows that a
        // name other than the reserved one is accepted. If the record carries this round's name
        // afterwards, the profile was applied.
        args.PlayerName = std::string("name after ") + c.what;
        std::vector<DeckItemNetworkStruct> deck = reservedDeck;
        c.change(args, deck);
        own.RPC_UpdateHero(args, deck, {});
        Flush(own);
        // Works both ways: an accepted case must show the new name, and a refused one must still
        // show an older name.
        EXPECT_EQ(record.PlayerName() == args.PlayerName.ToString(), c.accepted) << c.what;
    }
}

// Covers the two ways to ask for a runner, by a listed user id and by a full profile, together
// with the scene, sender and match phase that decide whether the request counts.
TEST_F(PlayerProfileTest, SpawnRequestsCountOnlyWhenTheSceneExpectsARunnerAndUseTheSendersReference)
{
    StartSession(GameMode::Server, 2);
    Player& first = SpawnRecord(*_clients[0]);
    Player& second = SpawnRecord(*_clients[1]);
    ASSERT_TRUE(EveryCopy(second, [](const Player& p) { return p.HeroID() == 2; }));
    // This entry keeps the default host reference, so it is tied to no player; the copy made from
    // it below is bound to the second client.
    PlayerInfoNetworkStruct listed;
    listed.Uid = "u1";
    listed.Nickname = "Listed";
    listed.HeroId = 6;
    listed.SkinId = 601;
    listed.HeroLevel = 3;
    listed.DeckItems[0] = {20004, true, 1, 2, 1};
    Game(*_server)->AllPlayerInfo.Set(0, listed);
    PlayerInfoNetworkStruct hosted = listed;
    hosted.Uid = "u2";
    hosted.HostModePlayerRef = _clients[1]->LocalPlayer();
    Game(*_server)->AllPlayerInfo.Set(1, hosted);
    Recorder<VTHeroSpawnEvent> spawns;

    _scenes.scene = SceneType::LOBBY;
    Copy(*_clients[0], first).RPC_RequestSpawnHero("u1", _clients[0]->LocalPlayer());
    // The request must have been handled before the check for no events, or the list would be
    // empty merely because nothing had arrived yet.
    Flush(Copy(*_clients[0], first));
    EXPECT_TRUE(spawns.seen.empty()) << "the lobby scene takes no runners";

    _scenes.scene = SceneType::IN_GAME;
    // The call names the other player; the sender's own reference counts.
    Copy(*_clients[0], first).RPC_RequestSpawnHero("u1", _clients[1]->LocalPlayer());
    // An entry hosted for another player is not the sender's.
    Copy(*_clients[0], first).RPC_RequestSpawnHero("u2", _clients[0]->LocalPlayer());
    Flush(Copy(*_clients[0], first));
    // Two calls were sent and one event is expected: the request for u1 counts, and the one for u2
    // does not.
    ASSERT_EQ(spawns.seen.size(), 1u);
    EXPECT_EQ(spawns.seen[0].EventType, VTHeroSpawnEvent::E::Spawn);
    EXPECT_EQ(spawns.seen[0].PlayerRef, _clients[0]->LocalPlayer());
    EXPECT_EQ(spawns.seen[0].HeroId, 6);
    EXPECT_EQ(spawns.seen[0].SkinId, 601);
    // The listed entry also replaces the record's own profile, and its deck is registered under
    // the sender's reference.
    EXPECT_EQ(first.PlayerName(), "Listed");
    EXPECT_EQ(DeckManager::Instance().GetPlayerDeckItems(_clients[0]->LocalPlayer())->at(0).ItemId, 20004);

    auto* phases =
        dynamic_cast<FakePhaseManager*>(_server->Spawn(*_phaseTemplate)->GetComponent<FakePhaseManager>());
    phases->ChangeState(GamePhase::GameResult);
    // Waits until each peer has its own copy with the new phase. The null test comes first because
    // a peer may not have received the object yet.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return Everywhere(
                          [&](NetworkRunner& r)
                          {
                              return On<FakePhaseManager>(r, phases->Object()->Id()) != nullptr &&
                                     On<FakePhaseManager>(r, phases->Object()->Id())->Phase.Get() ==
                                         GamePhase::GameResult;
                          });
                  }),
              0);
    // The runner id is left unset, so this call checks two things: no spawn after the match, and
    // an error in the log.
    SpawnPlayerArgs args;
    Copy(*_clients[1], second).SpawnAgent(args, {}, {});
    Flush(Copy(*_clients[1], second));
    EXPECT_EQ(spawns.seen.size(), 1u) << "no runner once the match has ended";
    EXPECT_TRUE(Logged("RPC_HeroID")) << "a profile without a runner id is logged as an error";
    args.HeroID = 4;
    phases->ChangeState(GamePhase::Running);
    // The locator holds one peer's copy for the whole process: wait until every copy has the phase.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return Everywhere(
                          [&](NetworkRunner& r)
                          {
                              return On<FakePhaseManager>(r, phases->Object()->Id()) != nullptr &&
                                     On<FakePhaseManager>(r, phases->Object()->Id())->Phase.Get() ==
                                         GamePhase::Running;
                          });
                  }),
              0);
    // Same call as before, now with a runner id and a running match, so the second event shows
    // that those were what held the first one back.
    Copy(*_clients[1], second).SpawnAgent(args, {}, {});
    Flush(Copy(*_clients[1], second));
    ASSERT_EQ(spawns.seen.size(), 2u);
    EXPECT_EQ(spawns.seen[1].HeroId, 4);
    EXPECT_EQ(spawns.seen[1].PlayerRef, _clients[1]->LocalPlayer());
}

// Follows lobby changes from the owner's copy to every record and to the lobby's listeners, then
// checks how decks of different lengths are merged.
TEST_F(PlayerProfileTest, LobbyChoicesChangeTheRecordAndAnnounceTheRunnerInTheLobby)
{
    StartSession(GameMode::Host, 1);
    _launcher.state = LobbySessionState::HostInLobby;
    _scenes.scene = SceneType::LOBBY;
    Player& record = SpawnRecord(*_clients[0]);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
    Recorder<UI::LobbySessionEvent> lobby;
    Player& own = Copy(*_clients[0], record);
    own.RPC_LobbyHeroUpdate(7, 702);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 7 && p.SkinID() == 702; }));
    const auto changes =
        std::count_if(lobby.seen.begin(), lobby.seen.end(),
                      [](const auto& e) { return e.EventType == UI::LobbySessionEvent::E::ChangeHero; });
    // Host and client make two peers, hence at least two events; the bound leaves room for a peer
    // that announces more than once.
    EXPECT_GE(changes, 2) << "every peer announces the new runner";
    const auto& last = lobby.seen.back();
    EXPECT_EQ(last.PlayerRef, _clients[0]->LocalPlayer());
    EXPECT_EQ(last.JoinedPlayerInfo.HeroId, 7);
    EXPECT_EQ(last.SkinId, 702);

    _scenes.scene = SceneType::GAME_LOBBY;
    // Without this the events of the first change would still be in the list and the check for
    // silence would fail.
    lobby.seen.clear();
    own.RPC_LobbyHeroUpdate(8, 801);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 8; }));
    EXPECT_TRUE(lobby.seen.empty()) << "only the lobby scene hears of runner changes";

    const std::vector<DeckItemNetworkStruct> six{{1, true, 1, 1, 1}, {2, true, 1, 1, 1}, {3, true, 1, 1, 1},
                                                 {4, true, 1, 1, 1}, {5, true, 1, 1, 1}, {6, true, 1, 1, 1}};
    own.RPC_LobbyDeckUpdate(six);
    // Four items over six replace slots 0 to 3 only, so the deck ends as 11, 12, 13, 14, 5, 6.
    own.RPC_LobbyDeckUpdate(std::vector<DeckItemNetworkStruct>{
        {11, true, 1, 1, 1}, {12, true, 1, 1, 1}, {13, true, 1, 1, 1}, {14, true, 1, 1, 1}});
    // The count is taken before the empty and the oversized deck are sent, so that only lines
    // added by those two calls make up the difference.
    const std::size_t errors = LogCount("Failed to update deck");
    own.RPC_LobbyDeckUpdate(std::vector<DeckItemNetworkStruct>{});
    // One item more than the six that were accepted above, to go just past the limit.
    std::vector<DeckItemNetworkStruct> seven = six;
    seven.push_back({7, true, 1, 1, 1});
    own.RPC_LobbyDeckUpdate(seven);
    Flush(own);
    EXPECT_EQ(LogCount("Failed to update deck"), errors + 2)
        << "seven items and the marker; empty logs nothing";
    // Neither the empty nor the seven-item deck may have changed anything, so the merged result of
    // the first two calls is still in place.
    const std::vector<DeckItemNetworkStruct> deck = record.DeckItems();
    EXPECT_EQ(deck[0].ItemId, 11);
    EXPECT_EQ(deck[3].ItemId, 14);
    EXPECT_EQ(deck[4].ItemId, 5) << "a shorter deck keeps the later items";
    EXPECT_EQ(deck[5].ItemId, 6);
}

TEST_F(PlayerProfileTest, ALobbyChoiceOfNoRealRunnerOrSkinOrOutsideALobbyLeavesTheRecordAsItWas)
{
    StartSession(GameMode::Host, 1);
    _launcher.state = LobbySessionState::HostInLobby;
    Player& record = SpawnRecord(*_clients[0]);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2 && p.SkinID() == 202; }));
    Player& own = Copy(*_clients[0], record);
    struct LobbyChoiceCase
    {
        // The hero and skin pairs are wrong in one respect each: runner -7 comes with a skin that
        // runner 7 does have, and runner 7 with one that it does not.
        std::int32_t hero;
        std::int32_t skin;
        SceneType scene;
        // Part of the expected log line. The texts differ from row to row, so an earlier case's
        // entry cannot satisfy a later one.
        const char* why;
    };
    const std::vector<LobbyChoiceCase> refused = {
        {99, 9901, SceneType::LOBBY, "runner 99 does not exist"},
        {-7, 702, SceneType::GAME_LOBBY, "runner -7 does not exist"},
        {7, 801, SceneType::LOBBY, "skin 801 is not one of runner 7's"},
        {7, 0, SceneType::GAME_LOBBY, "skin 0 is not one of runner 7's"},
        // A sound choice, but in a level: the runner is already in play there.
        {7, 702, SceneType::IN_GAME, "the scene takes no lobby choices"},
    };
    for (const LobbyChoiceCase& c : refused)
    {
        SCOPED_TRACE(c.why);
        _scenes.scene = c.scene;
        own.RPC_LobbyHeroUpdate(c.hero, c.skin);
        Flush(own);
        EXPECT_TRUE(Logged(c.why));
        // Runner and skin are checked together, so a refusal that still let one half of the choice
        // through would fail.
        EXPECT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2 && p.SkinID() == 202; }));
    }
    // A deck is a lobby choice as well: in a level it stays the one the runner entered with.
    const std::vector<DeckItemNetworkStruct> before = record.DeckItems();
    // Relies on the last row of the table having left the scene at IN_GAME; moving that row would
    // turn this into an accepted deck.
    own.RPC_LobbyDeckUpdate(std::vector<DeckItemNetworkStruct>{{20003, true, 1, 1, 1}});
    Flush(own);
    EXPECT_TRUE(
        Logged("Lobby deck of " + own.PlayerRef().ToString() + " refused: the scene takes no lobby choices"));
    EXPECT_EQ(record.DeckItems(), before);

    // The counterpart to the refusals: the same owner and the same calls succeed once the scene
    // takes choices again.
    _scenes.scene = SceneType::GAME_LOBBY;
    own.RPC_LobbyHeroUpdate(7, 703);
    EXPECT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 7 && p.SkinID() == 703; }));
    own.RPC_LobbyDeckUpdate(std::vector<DeckItemNetworkStruct>{{20003, true, 1, 1, 1}});
    Flush(own);
    EXPECT_EQ(record.DeckItems()[0].ItemId, 20003);
}

TEST_F(PlayerProfileTest, TheRecordKeepsItsWireLayoutRoundTripTimeAndThousandths)
{
    StartSession(GameMode::Server, 1);
    Player& record = SpawnRecord(*_clients[0]);
    // Agrees with the layout test below, where the last listed property starts at word 331 and so
    // leaves 9 words up to 340.
    EXPECT_EQ(record.StateWordCount(), 340u);
    // 50 ms each way.
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.Rtt() > 60.0; }));
    // Two trips of 50 ms make about 100 ms, so the value must lie above 60 and well below 1000.
    EXPECT_LT(record.Rtt(), 1000.0);
    // Values travel as whole thousandths, rounded with halves away from zero: 0.0004 is 0.4
    // thousandths and becomes 0, while 1.2345 is 1234.5 and becomes 1235, and the negative value
    // mirrors it.
    for (const auto& [written, read] :
         std::vector<std::pair<float, float>>{{0.0004f, 0.0f}, {1.2345f, 1.235f}, {-1.2345f, -1.235f}})
    {
        record.SetScore(written);
        record.SetMmr(written);
        // Compares with the server's own reading and not with the written number, which rounding
        // may have changed, so the wait can end.
        ASSERT_TRUE(EveryCopy(record, [&](const Player& p) { return p.Score() == record.Score(); }));
        const Player& seen = Copy(*_clients[0], record);
        EXPECT_NEAR(seen.Score(), read, 1e-6f) << written;
        EXPECT_NEAR(seen.Mmr(), read, 1e-6f) << written;
    }
}

// The record's networked properties keep their names and their words in the state block: the layout every
// peer's copy reads.
TEST_F(PlayerProfileTest, ThePropertiesKeepTheirNamesAndPlacesInTheState)
{
    StartSession(GameMode::Server, 1);
    const Player& record = SpawnRecord(*_clients[0]);
    struct Place
    {
        const Platform::Net::NetworkPropertyBase* property;
        std::string name;
        std::uint32_t word;
        // False unless a row says otherwise; only the runner and skin rows set it.
        bool changeCallback = false;
    };
    // A property's width is the gap to the next word offset. DeckItems, for example, runs from 266
    // to 296, which is 30 words: six items of five words. Widening or moving one property shifts
    // every offset after it.
    const std::vector<Place> layout{
        {&record.UidProperty, "Uid", 0},
        {&record.PlayerNameProperty, "PlayerName", 129},
        {&record.AccountLevelProperty, "AccountLevel", 258},
        {&record.Profile.Mmr, "Mmr", 259},
        {&record.Profile.Ranked, "Ranked", 260},
        {&record.Profile.HeroID, "HeroID", 261, true},
        {&record.Profile.HeroLevel, "HeroLevel", 262},
        {&record.Profile.SkinID, "SkinID", 263, true},
        {&record.Profile.MasteryLevel, "MasteryLevel", 264},
        {&record.Profile.MasteryExp, "MasteryExp", 265},
        {&record.Profile.DeckItems, "DeckItems", 266},
        {&record.PlayerHeroes, "PlayerHeroes", 296},
        {&record.Standing.Score, "Score", 314},
        {&record.Standing.WinCount, "WinCount", 315},
        {&record.Standing.Life, "Life", 316},
        {&record.Standing.LastRank, "LastRank", 317},
        {&record.Standing.LastPosition, "LastPosition", 318},
        {&record.Standing.Rtt, "Rtt", 321},
        {&record.Standing.Ready, "Ready", 323},
        {&record.Standing.RoundWin, "RoundWin", 324},
        {&record.Standing.DeathTime, "DeathTime", 325},
        {&record.Standing.AliveTime, "AliveTime", 326},
        {&record.IsMatchmakingProperty, "IsMatchmaking", 328},
        {&record.HasBattlePass, "HasBattlePass", 329},
        {&record.RunnerSwitchingResetCount, "RunnerSwitchingResetCount", 330},
        {&record.SwitchingRunners, "SwitchingRunners", 331},
    };
    for (const auto& [property, name, word, changeCallback] : layout)
    {
        EXPECT_EQ(property->Name(), name);
        EXPECT_EQ(property->WordOffset(), word) << name;
        EXPECT_EQ(property->HasChangeCallback(), changeCallback) << name;
    }
}

// Gives a record values other than zero, despawns it and checks at the moment of each peer's lobby
// event how many copies had been reset by then.
TEST_F(PlayerProfileTest, ADespawnForgetsThePlayerResetsTheRecordAndTellsTheLobby)
{
    StartSession(GameMode::Host, 2);
    _launcher.state = LobbySessionState::HostInLobby;
    _scenes.scene = SceneType::LOBBY;
    Player& record = SpawnRecord(*_clients[0]);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
    record.SetWinCount(2);
    record.SetScore(3.0f);
    record.SetDeathTime(40);
    // Filled so that the check of this slot's runner id can tell a cleared slot from one that was
    // never used.
    record.SwitchingRunners.Set(0, PlayerHero{3, 1, 301});
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.WinCount() == 2; }));
    // A copy whose peer has removed it since counts as reset: it holds nothing any more.
    const std::vector<Platform::Ref<Player>> copies{&record, &Copy(*_clients[0], record),
                                                    &Copy(*_clients[1], record)};
    // Counts the copies that are reset or gone at the moment of the call, from 0 to 3.
    const auto zeroed = [&]
    {
        return std::count_if(copies.begin(), copies.end(),
                             [](const Platform::Ref<Player>& ref)
                             {
                                 const Player* copy = ref.Get();
                                 // The order matters: the pointer and the state are tested first,
                                 // so the properties are read only on a copy that still has them.
                                 return copy == nullptr || !copy->HasState() ||
                                        (copy->WinCount() == 0 && copy->Score() == 0.0f &&
                                         copy->DeathTime() == 0 &&
                                         copy->RunnerSwitchingResetCount.Get() == 0 &&
                                         copy->SwitchingRunners.Get(0).HeroID == 0 &&
                                         copy->PlayerHeroes.Get(0).HeroID == 0 && !copy->HasBattlePass.Get());
                             });
    };
    Recorder<UI::LobbySessionEvent> lobby;
    std::vector<long> zeroedAtExit;
    // Copied before the despawn, because the record must not be asked for it afterwards.
    const PlayerRef leaving = _clients[0]->LocalPlayer();
    // Counting inside the handler catches the state as the event is raised; a count taken after
    // the steps would find all copies reset whatever the order. A peer that told its lobby too
    // early would make the list start at 0 instead of 1.
    lobby.onEvent = [&](const UI::LobbySessionEvent& e)
    {
        if (e.EventType == UI::LobbySessionEvent::E::ExitOtherPlayer && e.PlayerRef == leaving)
        {
            zeroedAtExit.push_back(zeroed());
        }
    };
    _server->Despawn(*record.Object());
    // One exit event is expected from the host and from each of the two clients.
    ASSERT_GE(StepUntil([&] { return zeroedAtExit.size() >= 3; }), 0) << "every peer tells its lobby";
    // Each peer resets its copy before it tells the lobby.
    EXPECT_EQ(zeroedAtExit, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(PlayerManager::Get(leaving), nullptr);
    // The leaver's was the only record spawned, so the list of all players must now be empty.
    EXPECT_TRUE(PlayerManager::TotalPlayers().empty()) << "a lobby forgets the leaver";
}

// Runs without the session fixture, so it sets up the engine and the content tables itself before
// it asks about runners and skins.
TEST(ReservedProfileCheckTest, RefusesWhatTheReservationDoesNotHold)
{
    Platform::Engine engine;
    LoadContentTables();
    ReservedPlayers reserved;
    commons::PlayerEntry& entry = reserved.Reserve("u1:d", "Uno", 3, 4, "0", {{20001, 2, 2}});
    // Adds a second runner beside the reserved runner 3. Ids and skins are text in the entry, so
    // "6" and "602" must match the numbers 6 and 602 in the profile.
    commons::HeroEntry* owned = entry.add_ownedheroes();
    owned->set_heroid("6");
    owned->set_level(2);
    owned->set_selectedskinid("602");
    SpawnPlayerArgs args;
    args.Uid = "u1";
    args.HeroID = 6;
    // An empty string means no objection. Runner 6 passes through the owned list, and the empty
    // second deck item is not held against the profile.
    args.HeroLevel = 2;
    args.SkinID = 602;
    EXPECT_EQ(ReservedProfileCheck::Refusal(entry, "u1", args, {{20001, true, 2, 2, 1}, {}}), "")
        << "an owned runner and fewer cards are fine";
    // Back to the runner reserved directly, at its reserved level 4. The skin is looked up because
    // the reservation holds only "0".
    args.HeroID = 3;
    args.HeroLevel = 4;
    args.SkinID = ReservedProfileCheck::FirstSkinOfHero(3);
    EXPECT_EQ(ReservedProfileCheck::Refusal(entry, "u1", args, {}), "")
        << "a reserved skin of 0 is the first";
    // A profile without a runner must be refused; the wording of the reason is left open.
    args.HeroID = 0;
    EXPECT_NE(ReservedProfileCheck::Refusal(entry, "u1", args, {}), "");
    // A runner missing from the tables gives 0 instead of a skin id.
    EXPECT_EQ(ReservedProfileCheck::FirstSkinOfHero(999), 0);
}

} // namespace
} // namespace Vantrel::Engine::Testing
