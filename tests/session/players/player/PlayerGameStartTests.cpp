/*
 * Checks how a player's record starts a game, from a lobby with several peers and alone with bots.
 * Each test starts a session, spawns records from the process-wide account, makes the start call
 * and then reads its effects: the recorded scene switches, the game manager's player list, the
 * reset standings, the requested phase and the closed session. The tests that start a game must
 * spawn the phase manager before the call, because the loading phase is requested from it.
 */
#include "tests/session/players/player/PlayerTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

class PlayerGameStartTest : public PlayerPeers
{
protected:
    // Needs a started session, since the server peer does the spawning. Afterwards _phases points
    // at the server's own copy; it stays null in a test that skips this call.
    void SpawnPhases()
    {
        NetworkObject* phases = _server->Spawn(*_phaseTemplate);
        ASSERT_NE(phases, nullptr);
        _phases = phases->GetComponent<FakePhaseManager>();
    }

    FakePhaseManager* _phases = nullptr;
    FakeSingleGameBots _bots;
    // Members are destroyed in reverse order, so this instance goes before the _bots object it
    // points to.
    ScopedInstance<ISingleGameBots> _botsInstance{&_bots};
};

TEST_F(PlayerGameStartTest, TheHostStartsItsLobbysGameWithEveryConnectedPlayer)
{
    StartSession(GameMode::Host, 2);
    SpawnPhases();
    std::vector<Player*> records;
    for (std::size_t i = 0; i < Peers().size(); ++i)
    {
        // The account is shared by all peers, so name and pass are set just before the record that
        // introduces them spawns.
        _account.account.SetNickname("P" + std::to_string(i));
        _account.account.BattlePass.Type = i == 2 ? BattlePassType::VVIP : BattlePassType::None;
        records.push_back(&SpawnRecord(*Peers()[i]));
        ASSERT_TRUE(EveryCopy(*records.back(), [](const Player& p) { return p.HeroID() == 2; }));
    }
    // Values other than 0, so that the reset checked after the start can be told from a record
    // nobody touched.
    records[1]->SetWinCount(3);
    records[1]->SetLastRank(2);
    ASSERT_TRUE(EveryCopy(*records[1], [](const Player& p) { return p.WinCount() == 3; }));

    // One call on the server's copy must do: the two clients switch scene without a call of their
    // own, which makes three switches.
    Copy(*_server, *records[0]).RPC_StartGameInLobby();
    ASSERT_GE(StepUntil([&] { return _scenes.switches.size() == 3; }), 0) << "every peer switches";
    for (const auto& s : _scenes.switches)
    {
        EXPECT_EQ(s, (std::pair<SceneType, std::string>{SceneType::IN_GAME, "Level"}));
    }
    GameManager& game = *Game(*_server);
    ASSERT_EQ(game.AllPlayerInfo.Count(), 3u);
    for (std::int32_t key = 0; key < 3; ++key)
    {
        const PlayerInfoNetworkStruct info = game.AllPlayerInfo.Get(key);
        EXPECT_EQ(info.Nickname.ToString(), "P" + std::to_string(key)) << "registry order";
        EXPECT_EQ(info.HostModePlayerRef, Peers()[static_cast<std::size_t>(key)]->LocalPlayer());
        EXPECT_EQ(info.HeroId, 2);
        // The list keeps a number: VVIP on the third player arrives as 1, None on the other two as
        // 0.
        EXPECT_EQ(info.BattlePassType, key == 2 ? 1 : 0);
        EXPECT_EQ(info.DeckItems[0], (DeckItemNetworkStruct{20001, true, 2, 3, 1}));
        EXPECT_EQ(info.Accuracy, 0.0f);
    }
    ASSERT_TRUE(
        EveryCopy(*records[1], [](const Player& p) { return p.WinCount() == 0 && p.LastRank() == 0; }));
    // Every peer asks for loading; only the state authority's request takes effect. (The locator holds one
    // copy of the phase manager for the whole process.)
    auto* located = dynamic_cast<FakePhaseManager*>(Core::VT::GamePhaseManager());
    // The cast gives null for an empty locator or another type, so the test stops here before the
    // pointer is used.
    ASSERT_NE(located, nullptr);
    EXPECT_EQ(std::count(located->requested.begin(), located->requested.end(), GamePhase::Loading), 3);
    EXPECT_FALSE(_server->Session().IsOpen());
    EXPECT_FALSE(_server->Session().IsVisible());
}

TEST_F(PlayerGameStartTest, OnlyTheStateAuthorityStartsTheLobbysGame)
{
    StartSession(GameMode::Host, 1);
    Player& record = SpawnRecord(*_clients[0]);
    ASSERT_TRUE(EveryCopy(record, [](const Player& p) { return p.HeroID() == 2; }));
    // Refused where it is made: a client is no source of the call.
    Copy(*_clients[0], record).RPC_StartGameInLobby();
    // No step runs between the call and these checks, so they see only what the call did on the
    // spot.
    EXPECT_TRUE(_scenes.switches.empty());
    EXPECT_TRUE(Logged("RPC_StartGameInLobby"));
}

TEST_F(PlayerGameStartTest, ASinglePlayerGameFillsThePlayerListWithTheLocalPlayerAndThreeBots)
{
    StartSession(GameMode::Single, 0);
    SpawnPhases();
    // A pass is set on purpose: the 0 expected in the player list then shows that it was left out,
    // not that there was none.
    _account.account.BattlePass.Type = BattlePassType::VIP;
    Player& record = SpawnRecord(*_server);
    ASSERT_EQ(record.HeroID(), 2) << "a single-player peer introduces itself at once";
    record.SetWinCount(1);
    // The checks follow without a step, so the list, the reset, the phase and the scene switch
    // must all be done when this returns.
    record.StartSingleGameWithBot();

    ASSERT_EQ(_bots.calls.size(), 1u);
    // Key 0 belongs to the local player, so the bots are asked for keys 1 to 3, which makes four
    // entries in all.
    EXPECT_EQ(_bots.calls[0], (std::vector<std::int32_t>{1, 2, 3}));
    GameManager& game = *Game(*_server);
    ASSERT_EQ(game.AllPlayerInfo.Count(), 4u);
    const PlayerInfoNetworkStruct local = game.AllPlayerInfo.Get(0);
    EXPECT_EQ(local.Nickname.ToString(), "Mina");
    EXPECT_EQ(local.HostModePlayerRef, _server->LocalPlayer());
    EXPECT_EQ(local.BattlePassType, 0) << "a single-player game records no battle pass";
    EXPECT_EQ(game.AllPlayerInfo.Get(3).Uid.ToString(), "bot-3");
    EXPECT_EQ(record.WinCount(), 0);
    EXPECT_EQ(_phases->Phase.Get(), GamePhase::Loading);
    EXPECT_FALSE(_server->Session().IsOpen());
    ASSERT_EQ(_scenes.switches.size(), 1u);
    EXPECT_EQ(_scenes.switches[0], (std::pair<SceneType, std::string>{SceneType::IN_GAME, "Level"}));
}

} // namespace
} // namespace Vantrel::Engine::Testing
