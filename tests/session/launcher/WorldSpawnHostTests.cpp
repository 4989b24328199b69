/*
 * Drives a host through its own lobby and checks the world it spawns, the records it writes and
 * the bots it adds. Triggering MakeLobby starts the session; once it reports success, tests read
 * the networked GameManager, players and teams from the host's runner. Bots take two separate
 * steps, registration in the participant list and spawning as objects, and the tests check what
 * each step writes. The last test covers the opposite path, where a room is refused before a
 * session exists.
 */
#include "modes/phases/GamePhaseManager.h"
#include "session/launcher/SessionWorldSpawn.h"
#include "tests/session/launcher/WorldSpawnTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using E = UI::LobbySessionEvent::E;

class WorldSpawnHostTest : public WorldSpawnPeers
{
protected:
    // The host's own lobby with its world, its record and the room written.
    NetworkRunner& HostLobby(const NetworkRoomInfo& room)
    {
        UI::LobbySessionEvent::Trigger(E::MakeLobby, room);
        // Waits until the latest event is the success event. Only then may the runner be
        // dereferenced below.
        EXPECT_GE(
            StepUntil([&] { return !_events.seen.empty() && _events.seen.back() == E::SuccessMakeLobby; }),
            0);
        return *SessionRunner();
    }

    // The id goes into the user id, player reference and name, so MadeBot(2) is "bot-test-2",
    // reference 2 and "Bot2". The other values are fixed and mostly differ from each other, which
    // lets the tests notice a swapped field.
    static BotData MadeBot(std::int32_t id)
    {
        BotData bot;
        bot.UserId = "bot-test-" + std::to_string(id);
        bot.PlayerRef = id;
        bot.PlayerName = "Bot" + std::to_string(id);
        bot.HeroId = 1;
        bot.SkinId = 101;
        bot.HeroLevel = 3;
        bot.MasteryLevel = 4;
        bot.EquippedDeckItems[0] = {20001, 2};
        bot.Accuracy = 0.5f;
        bot.Difficulty = BotDifficultyType::Normal;
        bot.ButtonSkipChance = 0.25f;
        return bot;
    }
};

TEST_F(WorldSpawnHostTest, AHostSpawnsItsWorldInOrderWritesItsRoomAndGetsItsOwnRecord)
{
    // Extra fields are filled in so that the comparison of the whole room would notice one that
    // was not written.
    NetworkRoomInfo room = Room("own-lobby", LobbySessionState::HostInLobby);
    room.MatchmakeId = "mm-1";
    room.MapCreatorTag = "#1";
    room.Mode = Data::ModeType::TimeAttack;
    NetworkRunner& host = HostLobby(room);
    GameManager* gm = Own<GameManager>(host);
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->RoomInfo.Get(), room) << "every field of the host's room";
    // The lobby's success event does not promise that spawning is finished, so the test waits for
    // the hero spawner and the host's own player.
    ASSERT_GE(
        StepUntil([&] { return Own<VTHeroSpawner>(host) != nullptr && AllOwn<Player>(host).size() == 1; }),
        0);
    const std::vector<std::string> names = UnderLauncher();
    // The order matters as well as the set: the managers come before the spawners, and the player
    // comes last.
    const std::vector<std::string> expected{"GameManager",       "MatchManagers", "TeamManager",
                                            "ItemObjectSpawner", "HeroSpawner",   "Player"};
    // Equal sizes are required before the loop indexes both lists.
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // A substring is enough, since object names may carry more than the template's name.
        EXPECT_NE(names[i].find(expected[i]), std::string::npos) << i << ": " << names[i];
    }
    Player& own = *AllOwn<Player>(host).front();
    EXPECT_EQ(own.Object()->InputAuthority(), host.LocalPlayer());
    EXPECT_FALSE(own.IsMatchmakingProperty.Get())
        << "only a dedicated server's players come from matchmaking";
    EXPECT_EQ(own.Standing.Life.Get(), Player::StartLives);
    NetworkObject* playerObject = nullptr;
    ASSERT_TRUE(host.TryGetPlayerObject(host.LocalPlayer(), playerObject));
    EXPECT_EQ(playerObject, own.Object());
    EXPECT_TRUE(Own<TeamManager>(host)->MemberOf(host.LocalPlayer()).has_value());
    EXPECT_FALSE(Logged("Syncing all player info from Orchestrator"))
        << "a host registers nobody from a reservation";
    EXPECT_EQ(gm->AllPlayerInfo.Count(), 0u);

    // A client of the lobby sees the host's room.
    NetworkRunner& client = StartRoomClient("own-lobby", "eu");
    // Two players are expected on the client: the host's and its own.
    ASSERT_GE(
        StepUntil([&] { return Own<GameManager>(client) != nullptr && AllOwn<Player>(client).size() == 2; }),
        0);
    EXPECT_EQ(Own<GameManager>(client)->RoomInfo.Get(), room);
    ShutDownSession();
}

TEST_F(WorldSpawnHostTest, BotRegistrationsStopAtTheFreeEntriesAndSpawnedBotsKeepTheirOwnFields)
{
    NetworkRunner& host = HostLobby(Room("own-lobby", LobbySessionState::HostInLobby));
    GameManager& gm = *Own<GameManager>(host);
    // Fills one of the six entries directly, without the launcher. Bots 1 to 5 take the remaining
    // five, and bots 6 and 7 are refused.
    gm.AllPlayerInfo.Set(0, PlayerInfoNetworkStruct{});
    std::vector<std::int32_t> registered;
    for (std::int32_t id = 1; id <= 7; ++id)
    {
        if (_launcher->RegisterBot(gm, MadeBot(id)))
        {
            registered.push_back(id);
        }
    }
    EXPECT_EQ(registered, (std::vector<std::int32_t>{1, 2, 3, 4, 5})) << "six entries in all";
    EXPECT_EQ(gm.AllPlayerInfo.Count(), 6u);
    // Five and not six: the entry set by hand above never went through RegisterBot, which is what
    // marks a player as loaded.
    EXPECT_EQ(gm.LoadedPlayers().size(), 5u);
    EXPECT_FALSE(gm.LoadedPlayers().contains(PlayerRef::FromPlayerId(6)));
    EXPECT_TRUE(Logged("Bot bot-test-6 not registered: the participant list is full"));
    // The entry's key is the bot's player reference number, here 1.
    const PlayerInfoNetworkStruct info = gm.AllPlayerInfo.Get(1);
    EXPECT_EQ(info.Uid.ToString(), "bot-test-1");
    EXPECT_EQ(info.HostModePlayerRef, PlayerRef::FromPlayerId(1));
    // Item 20001 with value 2 from the bot data is written with further fields set here, whereas
    // the spawned bot's own profile below leaves those fields false or zero.
    EXPECT_EQ(info.DeckItems[0], (DeckItemNetworkStruct{20001, true, 1, 2, 1}));
    EXPECT_EQ(info.MasteryLevel, 4);
    // Registering the same bot again completes its entry in place.
    BotData again = MadeBot(1);
    // The list is full at this point, yet a known bot must still be accepted: its level goes from
    // 3 to 9 and the count stays at six.
    again.HeroLevel = 9;
    EXPECT_TRUE(_launcher->RegisterBot(gm, again));
    EXPECT_EQ(gm.AllPlayerInfo.Count(), 6u);
    EXPECT_EQ(gm.AllPlayerInfo.Get(1).HeroLevel, 9);

    // Bot 2 is spawned before bot 1 so that call order can be told from id order.
    Bot* first = _launcher->SpawnBot(host, MadeBot(2));
    Bot* second = _launcher->SpawnBot(host, MadeBot(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(BotIdsUnderLauncher(), (std::vector<std::int32_t>{2, 1})) << "spawned in call order";
    EXPECT_EQ(first->PlayerRef(), PlayerRef::FromPlayerId(2));
    EXPECT_EQ(first->Object()->InputAuthority(), PlayerRef::FromPlayerId(2));
    EXPECT_EQ(first->PlayerName(), "Bot2");
    EXPECT_EQ(first->Profile.SkinID.Get(), 101);
    // The bot data holds 4 and the registered entry shows 4, but the spawned profile keeps 0.
    EXPECT_EQ(first->Profile.MasteryLevel.Get(), 0) << "the bot record leaves the mastery level alone";
    EXPECT_EQ(first->Profile.DeckItems[0], (DeckItemNetworkStruct{20001, false, 0, 2, 0}));
    EXPECT_FLOAT_EQ(first->Accuracy, 0.5f);
    EXPECT_EQ(first->Difficulty, BotDifficultyType::Normal);
    EXPECT_FLOAT_EQ(first->ButtonSkipChance, 0.25f);
    NetworkObject* object = nullptr;
    // The bot is also the player object of its reference, so lookups by reference find it as they
    // find a human player.
    ASSERT_TRUE(host.TryGetPlayerObject(PlayerRef::FromPlayerId(2), object));
    EXPECT_EQ(object, first->Object());
    EXPECT_TRUE(Own<TeamManager>(host)->IsMemberOf(PlayerRef::FromPlayerId(2), PlayerRef::FromPlayerId(2)));

    // A leaving bot reference takes the bot's runner but never its record.
    PlainAgent& agent = AddAgent(host, PlayerRef::FromPlayerId(2));
    // The callback is taken from freshly built launch arguments and called directly, as if the
    // runner had reported that bot 2 left.
    _launcher->GetSessionLauncherArgs({}, SceneType::NONE).OnDespawnPlayer(host, PlayerRef::FromPlayerId(2));
    Step(3);
    // The agent is despawned once and the team membership ends, while both Bot objects remain in
    // the session.
    EXPECT_EQ(agent.despawns, 1);
    EXPECT_EQ(AllOwn<Bot>(host).size(), 2u);
    EXPECT_FALSE(Own<TeamManager>(host)->MemberOf(PlayerRef::FromPlayerId(2)).has_value());
    ShutDownSession();
}

TEST_F(WorldSpawnHostTest, ASinglePlayerGameGetsThreeBotsRegisteredAndSpawnedInOrder)
{
    NetworkRunner& host = HostLobby(Room("own-lobby", LobbySessionState::HostInLobby));
    // The host's own player must be there before the bots are added, so the counts below start
    // from a settled lobby.
    ASSERT_GE(StepUntil([&] { return AllOwn<Player>(host).size() == 1; }), 0);
    SessionLauncher::Instance()->StartSingleGameWithBot();
    GameManager& gm = *Own<GameManager>(host);
    // Keys 1 to 3 belong to the bots, which leaves one entry besides them.
    ASSERT_EQ(gm.AllPlayerInfo.Count(), 4u);
    for (std::int32_t id = 1; id <= 3; ++id)
    {
        const PlayerInfoNetworkStruct info = gm.AllPlayerInfo.Get(id);
        EXPECT_EQ(info.HostModePlayerRef, PlayerRef::FromPlayerId(id));
        // Only the prefix is fixed; the rest of the id is not compared.
        EXPECT_EQ(info.Uid.ToString().rfind("bot-Amateur3-", 0), 0u) << info.Uid.ToString();
        EXPECT_TRUE(gm.LoadedPlayers().contains(PlayerRef::FromPlayerId(id)));
    }
    EXPECT_EQ(BotIdsUnderLauncher(), (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_FALSE(_scenes.switches.empty());
    EXPECT_EQ(_scenes.switches.back(), (std::pair<SceneType, std::string>{SceneType::IN_GAME, "Level"}));
    ShutDownSession();
}

// Either part of the level name can make it unusable: a parent reference, a slash or backslash, or
// a control character such as the tab in the last case.
TEST_F(WorldSpawnHostTest, ARoomWhoseLevelNameIsNoSafePathIsNotEntered)
{
    struct Case
    {
        const char* creatorId;
        const char* mapName;
    };
    for (const Case& c : {Case{"Vantrel", "../Tower"}, Case{"a/b", "Tower"}, Case{"Vantrel", ".."},
                          Case{"x\\y", "Tower"}, Case{"Vantrel", "To\twer"}})
    {
        SCOPED_TRACE(std::string(c.creatorId) + "/" + c.mapName);
        // The fixture is shared by all cases, so the records are cleared to keep one case's events
        // and popup out of the next.
        _events.seen.clear();
        _popups.clear();
        NetworkRoomInfo room = Room("match");
        room.MapCreatorId = c.creatorId;
        room.MapName = c.mapName;
        _launcher->SetGameMode(GameMode::Host);
        Platform::Task<void> entry = _launcher->OnEnterRoom(room, SceneType::IN_GAME);
        ASSERT_GE(StepUntil([&] { return entry.IsCompleted(); }), 0);
        // A refusal is an ordinary result: the task completes without an exception and is reported
        // through the events and the popup.
        EXPECT_FALSE(entry.IsFaulted());
        // Both failure events are required in this order, so listeners for making a lobby and for
        // joining one are each told.
        EXPECT_EQ(_events.seen, (std::vector<E>{E::MakeLobbyFailed, E::JoinFailed}));
        EXPECT_EQ(_popups.size(), 1u);
        EXPECT_EQ(SessionRunner(), nullptr) << "no session is started";
        EXPECT_TRUE(_scenes.switches.empty());
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
