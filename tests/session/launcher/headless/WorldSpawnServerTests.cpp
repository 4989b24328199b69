/*
 * Runs a dedicated server session against fake configuration, endpoints and orchestrator, and
 * checks what the server makes of a reservation. A test hands over the reserved players first and
 * then the room with its map name; the map sets registration going, after which free places are
 * filled with bots and clients may join. Results are read from the server's networked objects and
 * from the log while the test steps the frames. The last two fixtures cover names that will not do
 * as a path, for which the server reports failure and quits instead of registering anyone.
 */
#include "framework/tools/CommandLineUtils.h"
#include "modes/phases/GamePhaseManager.h"
#include "platform/engine/Application.h"
#include "session/launcher/SessionWorldSpawn.h"
#include "session/players/ReservedProfileCheck.h"
#include "tests/session/launcher/WorldSpawnTestSupport.h"
#include "tests/session/launcher/headless/DedicatedServerDoubles.h"
#include "tests/support/match/MatchDoubles.h"

#include <algorithm>
#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

// This program tests the dedicated server's build: it links the headless flavour.
TEST(WorldSpawnServerFlavour, IsTheDedicatedServers)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
}

commons::PlayerEntry Reserved(const std::string& uid, const std::string& heroId = "1",
                              const std::string& skinId = "0", float mmr = 1000.0f, bool ranked = true)
{
    commons::PlayerEntry entry;
    entry.set_userid(uid);
    entry.set_nickname("name-" + uid);
    entry.set_mmr(mmr);
    entry.set_ranked(ranked);
    entry.set_battlepasstype(1);
    commons::HeroEntry* hero = entry.mutable_selectedhero();
    hero->set_heroid(heroId);
    hero->set_selectedskinid(skinId);
    hero->set_level(4);
    hero->set_masterylevel(2);
    // Seven items are one more than the server's record takes. Item i gets id 20000 + i and level
    // i + 1, so the last one kept is i = 5 with id 20005 and level 6, and 20006 is dropped.
    for (int i = 0; i < 7; ++i)
    {
        commons::DeckItemEntry* item = entry.add_deckitems();
        item->set_deckitemid(20000 + i);
        item->set_level(i + 1);
        item->set_count(3);
    }
    return entry;
}

class WorldSpawnServerTest : public WorldSpawnPeers
{
protected:
    WorldSpawnServerTest()
    {
        // Set in the constructor, before SetUp starts the session, so a derived fixture can still
        // change the configuration before it calls this SetUp.
        _config.serverType = "ServerTypeStandard";
        _config.botsEnabled = true;
    }

    void SetUp() override
    {
        WorldSpawnPeers::SetUp();
        // The session and its GameManager appear some frames after the base has set up. A fatal
        // failure here keeps the test body from running, so bodies may dereference ServerGame()
        // without a check.
        ASSERT_GE(StepUntil([&] { return SessionRunner() != nullptr && ServerGame() != nullptr; }), 0);
    }

    GameManager* ServerGame() const
    {
        NetworkRunner* runner = SessionRunner();
        return runner != nullptr ? Own<GameManager>(*runner) : nullptr;
    }

    // The orchestrator's standby answer: the players first, then the room with the map.
    void Reserve(std::vector<commons::PlayerEntry> players, const std::string& creatorId = "Vantrel",
                 const std::string& mapName = "Tower")
    {
        // The players have to be in place before the room is written: the map name in RoomInfo
        // starts the registration, and a list filled in later could be missed.
        _orchestrator.players = std::move(players);
        NetworkRoomInfo room = SessionLauncher::Instance()->LauncherArgs().RoomInfo;
        room.MapCreatorId = creatorId;
        room.MapName = mapName;
        ServerGame()->RoomInfo = room;
    }

    void ReserveAndRegister(std::vector<commons::PlayerEntry> players,
                            const std::string& creatorId = "Vantrel")
    {
        Reserve(std::move(players), creatorId);
        // The registrations and the bots' spawns run in the frame that logs the start of the sync.
        ASSERT_GE(StepUntil([&] { return Logged("Syncing all player info from Orchestrator"); }), 0);
        Step(3);
    }

    std::map<std::int32_t, std::string> Loaded() const
    {
        std::map<std::int32_t, std::string> loaded;
        for (const auto& [player, uid] : ServerGame()->LoadedPlayers())
        {
            loaded[player.PlayerId()] = uid;
        }
        return loaded;
    }

    // Each double is declared before the ScopedInstance that points at it. Members are destroyed
    // in reverse order, so the registration goes before the object it refers to; keep the pairs in
    // this order.
    FakeServerConfig _config;
    ScopedInstance<IDedicatedServerConfig> _configInstance{&_config};
    DedicatedEndpoints _endpoints;
    ScopedInstance<IVTServiceEndpointFactory> _endpointsInstance{&_endpoints};
    ReservingOrchestrator _orchestrator;
    ScopedInstance<IOrchestratorServiceClient> _orchestratorInstance{&_orchestrator};
};

TEST_F(WorldSpawnServerTest, TheWorldManagersSpawnInOrderUnderTheLauncherAndTheRoomWaitsForTheReservation)
{
    ASSERT_GE(StepUntil([&] { return Logged("Spawning HeroSpawner"); }), 0);
    Step(2);
    const std::vector<std::string> names = UnderLauncher();
    ASSERT_GE(names.size(), 5u);
    const std::vector<std::string> expected{"GameManager", "MatchManagers", "TeamManager",
                                            "ItemObjectSpawner", "HeroSpawner"};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NE(names[i].find(expected[i]), std::string::npos) << i << ": " << names[i];
    }
    NetworkRunner& server = *SessionRunner();
    EXPECT_NE(Own<GamePhaseManager>(server), nullptr);
    EXPECT_NE(Own<TeamManager>(server), nullptr);
    EXPECT_NE(Own<ItemSpawnerDouble>(server), nullptr);
    EXPECT_NE(Own<VTHeroSpawner>(server), nullptr);
    // The server does not write its configured room: the reservation does.
    EXPECT_TRUE(ServerGame()->RoomInfo.Get().MapName.ToString().empty());
    // Dividing a duration of 70 by the frame length gives a number of steps. The long idle stretch
    // shows that the server neither registers players nor stops running while the map name is
    // empty.
    Step(static_cast<int>(70.0f / kFrame));
    EXPECT_FALSE(Logged("Syncing all player info from Orchestrator"))
        << "nothing is registered before the map";
    EXPECT_TRUE(SessionRunner()->IsRunning());

    ReserveAndRegister({Reserved("alice:dev1"), Reserved("bob:dev2")});
    EXPECT_EQ(Uids(*ServerGame()).front(), "0:alice:dev1");
}

// One mix of reserved players and the bots that must come of it. Generated bots fill the match up
// to four, so one human gives three bots and three humans give one. The two lists can differ: the
// matchmaker's bots on a user's map are registered, so they have keys, but they are not spawned
// and have no ids here.
struct BotFillCase
{
    const char* what;
    const char* creatorId;
    int humans;
    bool botsEnabled;
    int matchmadeBots;
    std::vector<std::int32_t> botIds; // the bots' player ids, in registration and spawn order
    std::vector<std::string> botKeys; // "key:uid" of the bots' entries
};

void PrintTo(const BotFillCase& c, std::ostream* out)
{
    *out << c.what;
}

class BotFillTest : public WorldSpawnServerTest, public ::testing::WithParamInterface<BotFillCase>
{
protected:
    void SetUp() override
    {
        _config.botsEnabled = GetParam().botsEnabled;
        WorldSpawnServerTest::SetUp();
    }
};

// Generated bots take their player ids from the top down while their entry keys count up: with one
// human the keys 1, 2, 3 belong to the ids 3, 2, 1. The matchmaker's bots come after the humans in
// the reservation and have an id equal to their key.
TEST_P(BotFillTest, TheMatchGetsItsBotsCountedAsLoadedInTeamsOfTheirOwnAndSpawnedInOrder)
{
    const BotFillCase& c = GetParam();
    std::vector<commons::PlayerEntry> players;
    for (int i = 0; i < c.humans; ++i)
    {
        players.push_back(Reserved("human" + std::to_string(i) + ":dev", "1", "0", 1200.0f + 10.0f * i));
    }
    for (int i = 0; i < c.matchmadeBots; ++i)
    {
        players.push_back(Reserved("bot-mm" + std::to_string(i), "1", "0", 0.0f, false));
    }
    ReserveAndRegister(players, c.creatorId);
    GameManager& gm = *ServerGame();

    std::vector<std::string> expectedUids;
    for (int i = 0; i < c.humans; ++i)
    {
        expectedUids.push_back(std::to_string(i) + ":human" + std::to_string(i) + ":dev");
    }
    const std::vector<std::string> uids = Uids(gm);
    // Fatal, since the iterator range and the unsigned subtraction below both need at least
    // c.humans entries.
    ASSERT_GE(uids.size(), expectedUids.size());
    EXPECT_EQ(std::vector<std::string>(uids.begin(), uids.begin() + c.humans), expectedUids);
    ASSERT_EQ(uids.size() - c.humans, c.botKeys.size());
    for (std::size_t i = 0; i < c.botKeys.size(); ++i)
    {
        // The first two characters are the one-digit key and its colon, as in "1:". Finding "bot-"
        // at position 2 means that the user id begins with it.
        EXPECT_EQ(uids[c.humans + i].substr(0, 2), c.botKeys[i]) << uids[c.humans + i];
        EXPECT_EQ(uids[c.humans + i].find("bot-", 2), 2u) << "a bot's user id: " << uids[c.humans + i];
    }
    EXPECT_EQ(BotIdsUnderLauncher(), c.botIds);
    EXPECT_EQ(Loaded().size(), c.botIds.size()) << "only the bots count as loaded at once";

    TeamManager& teams = *Own<TeamManager>(*SessionRunner());
    for (const std::int32_t id : c.botIds)
    {
        const PlayerRef bot = PlayerRef::FromPlayerId(id);
        ASSERT_TRUE(Loaded().contains(id)) << id;
        const std::optional<Team> team = teams.MemberOf(bot);
        ASSERT_TRUE(team.has_value()) << id;
        EXPECT_TRUE(teams.IsMemberOf(bot, bot));
        NetworkObject* record = nullptr;
        ASSERT_TRUE(SessionRunner()->TryGetPlayerObject(bot, record));
        ASSERT_NE(record->GetComponent<Bot>(), nullptr);
        EXPECT_EQ(record->InputAuthority(), bot);
        PlayerInfoNetworkStruct info;
        // The lookup by player id has to succeed only for the matchmaker's bots, whose id is their
        // key. A generated bot's id may be the key of another bot's entry, so there the result
        // does not count.
        ASSERT_TRUE(gm.AllPlayerInfo.TryGet(id, info) || c.matchmadeBots == 0);
    }
    if (!c.botIds.empty() && c.matchmadeBots == 0)
    {
        // Generated bots: the record marks the deck equipped with one card; the bot's own record does not,
        // and leaves the mastery level alone.
        PlayerInfoNetworkStruct info = gm.AllPlayerInfo.ValueAt(static_cast<std::size_t>(c.humans));
        // ValueAt goes by position and the humans come first, so position c.humans is the first
        // bot's entry. With one human that is key 1, held by player id 3, the front of botIds.
        EXPECT_EQ(info.HostModePlayerRef, PlayerRef::FromPlayerId(c.botIds.front()));
        EXPECT_TRUE(info.DeckItems[0].Equipped);
        EXPECT_EQ(info.DeckItems[0].Count, 1);
        EXPECT_EQ(info.DeckItems[0].PresetNumber, 1);
        EXPECT_EQ(info.BattlePassType, 0);
        NetworkObject* object = nullptr;
        ASSERT_TRUE(SessionRunner()->TryGetPlayerObject(PlayerRef::FromPlayerId(c.botIds.front()), object));
        Bot& record = *object->GetComponent<Bot>();
        EXPECT_EQ(record.HeroID(), info.HeroId);
        EXPECT_EQ(record.Profile.DeckItems[0].ItemId, info.DeckItems[0].ItemId);
        EXPECT_FALSE(record.Profile.DeckItems[0].Equipped);
        EXPECT_EQ(record.Profile.DeckItems[0].Count, 0);
        EXPECT_EQ(record.Profile.DeckItems[0].PresetNumber, 0);
        EXPECT_EQ(record.Profile.MasteryLevel.Get(), 0);
    }
    if (std::string(c.creatorId) != NetworkRoomInfo::OfficialCreatorId)
    {
        EXPECT_TRUE(Logged("Skipping bots for remote map: Tower"));
    }
}

// GoogleTest accepts only letters, digits and underscores in a generated test name, and the case
// texts contain spaces and commas, so the cases are named by index. With no reserved human no bots
// are made, although four places are free.
INSTANTIATE_TEST_SUITE_P(
    Rules, BotFillTest,
    ::testing::Values(
        BotFillCase{"one human, bots on", "Vantrel", 1, true, 0, {3, 2, 1}, {"1:", "2:", "3:"}},
        BotFillCase{"three humans, bots on", "Vantrel", 3, true, 0, {3}, {"3:"}},
        BotFillCase{"four humans", "Vantrel", 4, true, 0, {}, {}},
        BotFillCase{"bots off", "Vantrel", 1, false, 0, {}, {}},
        BotFillCase{"a user's map", "someone", 1, true, 0, {}, {}},
        BotFillCase{"no reserved human", "Vantrel", 0, true, 0, {}, {}},
        BotFillCase{"the matchmaker's bots, bots off", "Vantrel", 2, false, 2, {2, 3}, {"2:", "3:"}},
        BotFillCase{"the matchmaker's bots on a user's map", "someone", 2, true, 2, {}, {"2:", "3:"}}),
    [](const ::testing::TestParamInfo<BotFillCase>& info) { return "Case" + std::to_string(info.index); });

// Five players are reserved and two have a hero id that cannot be read. Those two are dropped
// without leaving a gap: owner, badskin and last get the keys 0, 1 and 2, and the bots are worked
// out from the three that remain, 4 - 3 = 1.
TEST_F(WorldSpawnServerTest, ReservedPlayersAreReadOneAtATime)
{
    const std::int32_t hero = _generator->AllowedHeroIds().front();
    const std::int32_t firstSkin = ReservedProfileCheck::FirstSkinOfHero(hero);
    // A first skin of 0 would make the fallback look the same as the real skin id 0 checked at the
    // end.
    ASSERT_NE(firstSkin, 0) << "the content set lists a skin for the hero";
    const std::string heroText = std::to_string(hero);
    commons::PlayerEntry owner = Reserved("owner:1", heroText, "7");
    owner.add_ownedheroes()->CopyFrom(owner.selectedhero());
    commons::HeroEntry* broken = owner.add_ownedheroes();
    broken->set_heroid("x2");
    commons::HeroEntry* unskinned = owner.add_ownedheroes();
    unskinned->set_heroid(heroText);
    unskinned->set_selectedskinid("");
    unskinned->set_level(9);
    // "12a" starts with digits and " 5" ends with one, yet both are refused: the whole text must
    // be a number, with no space before it.
    ReserveAndRegister({owner, Reserved("badhero:2", "12a"), Reserved("badskin:3", heroText, "skin"),
                        Reserved("spaced:4", " 5"), Reserved("last:5", heroText, "0")});
    GameManager& gm = *ServerGame();
    const std::vector<std::string> uids = Uids(gm);
    ASSERT_EQ(uids.size(), 4u) << "three players and one bot to make four";
    EXPECT_EQ(std::vector<std::string>(uids.begin(), uids.begin() + 3),
              (std::vector<std::string>{"0:owner:1", "1:badskin:3", "2:last:5"}));
    EXPECT_TRUE(Logged("Reserved player badhero:2 skipped: hero id '12a' is not a number"));
    EXPECT_TRUE(Logged("Reserved player spaced:4 skipped"));

    const PlayerInfoNetworkStruct first = gm.AllPlayerInfo.Get(0);
    EXPECT_EQ(first.HeroId, hero);
    EXPECT_EQ(first.SkinId, 7);
    EXPECT_EQ(first.BattlePassType, 1);
    EXPECT_EQ(first.HostModePlayerRef, PlayerRef::None());
    // The sixth item has id 20005, count 3 and level 6 from the reservation; the equipped mark and
    // preset 1 are added by the server.
    EXPECT_EQ(first.DeckItems[5], (DeckItemNetworkStruct{20005, true, 3, 6, 1})) << "six of seven deck items";
    EXPECT_EQ(first.PlayerHeroes[0], (PlayerHero{hero, 4, 7}));
    // The third owned hero lands in the second slot, as the unreadable one takes up none. Its
    // empty skin id falls back to the hero's first skin.
    EXPECT_EQ(first.PlayerHeroes[1], (PlayerHero{hero, 9, firstSkin})) << "the broken runner is left out";
    EXPECT_EQ(first.PlayerHeroes[2], PlayerHero{});
    EXPECT_EQ(gm.AllPlayerInfo.Get(1).SkinId, firstSkin) << "a skin id that is no number";
    EXPECT_EQ(gm.AllPlayerInfo.Get(2).SkinId, 0) << "a skin id of 0 is a number";
}

TEST_F(WorldSpawnServerTest, ThreeClientsGetRecordsAFifthAgentIsRefusedAndALeaverTakesOnlyItsOwnRecord)
{
    ReserveAndRegister({Reserved("a:1"), Reserved("b:2"), Reserved("c:3")});
    NetworkRunner& server = *SessionRunner();
    ASSERT_EQ(BotIdsUnderLauncher(), (std::vector<std::int32_t>{3}));
    std::vector<NetworkRunner*> clients;
    for (int i = 0; i < 3; ++i)
    {
        clients.push_back(&StartRoomClient("server-7", "asia"));
    }
    ASSERT_GE(StepUntil([&] { return AllOwn<Player>(server).size() == 3; }), 0);
    TeamManager& teams = *Own<TeamManager>(server);
    for (NetworkRunner* client : clients)
    {
        const PlayerRef player = client->LocalPlayer();
        NetworkObject* record = nullptr;
        ASSERT_TRUE(server.TryGetPlayerObject(player, record));
        Player& p = *record->GetComponent<Player>();
        EXPECT_EQ(record->InputAuthority(), player);
        EXPECT_TRUE(p.IsMatchmakingProperty.Get()) << "a dedicated server's players come from matchmaking";
        EXPECT_EQ(p.Standing.Life.Get(), Player::StartLives);
        EXPECT_TRUE(teams.MemberOf(player).has_value());
        EXPECT_EQ(record->gameObject().Transform().Parent(), _launcher->SessionObjectsRoot());
    }
    ASSERT_GE(
        StepUntil(
            [&] { return AllOwn<Player>(*clients[0]).size() == 3 && AllOwn<Bot>(*clients[0]).size() == 1; }),
        0)
        << "the clients receive every record";

    // Four runners in the race: a fourth connection is turned away.
    PlainAgent& leaverAgent = AddAgent(server, clients[1]->LocalPlayer());
    const PlayerRef bot = PlayerRef::FromPlayerId(3);
    PlainAgent& botAgent = AddAgent(server, bot);
    AddAgent(server, clients[0]->LocalPlayer());
    AddAgent(server, clients[2]->LocalPlayer());
    // Taken before the extra client joins, so a team made for it and left behind would show.
    const std::size_t teamsBefore = teams._teams.Count();
    NetworkRunner& fifth = StartRoomClient("server-7", "asia", false);
    ASSERT_GE(StepUntil([&] { return Logged("Not Spawning Player - session is full"); }), 0);
    ASSERT_GE(StepUntil([&] { return !fifth.IsRunning(); }), 0) << "the refused player is disconnected";
    EXPECT_EQ(AllOwn<Player>(server).size(), 3u);
    EXPECT_EQ(teams._teams.Count(), teamsBefore) << "no team for the refused player";

    // The bot's player reference reported as leaving: its runner goes, its record stays.
    _launcher->GetSessionLauncherArgs({}, SceneType::NONE).OnDespawnPlayer(server, bot);
    // The agent is gone as soon as the launcher's callback returns, without a step in between. The
    // steps that follow give the bot's record time to disappear if it had been marked for removal
    // too.
    EXPECT_EQ(botAgent.despawns, 1);
    Step(3);
    EXPECT_EQ(AllOwn<Bot>(server).size(), 1u);

    const PlayerRef leaver = clients[1]->LocalPlayer();
    // The task is held in a local so that it lives while the frames below carry the shutdown
    // through.
    Platform::Task<> leave = clients[1]->Shutdown(true, Platform::Net::ShutdownReason::Ok);
    ASSERT_GE(StepUntil([&] { return AllOwn<Player>(server).size() == 2; }), 0);
    EXPECT_EQ(leaverAgent.despawns, 1);
    EXPECT_FALSE(teams.MemberOf(leaver).has_value());
    EXPECT_EQ(AllOwn<Bot>(server).size(), 1u) << "bot records stay";
    ASSERT_GE(StepUntil([&] { return AllOwn<Player>(*clients[0]).size() == 2; }), 0);
    EXPECT_TRUE(Logged("Despawning Player " + leaver.ToString()));
}

struct UnsafeCase
{
    const char* creatorId;
    const char* mapName;
};

class UnsafeReservationTest : public WorldSpawnServerTest, public ::testing::WithParamInterface<UnsafeCase>
{
};

TEST_P(UnsafeReservationTest, AReservedMapNameThatIsNoSafePathReportsFailedAndQuitsWithoutRegistering)
{
    // The reporter has to exist before the reservation is written, as the failure is reported once
    // and a component added later would not hear of it.
    Platform::GameObject& reporter = Platform::GameObject::Create("Orchestrator");
    RecordingLifecycle& lifecycle = reporter.AddComponent<RecordingLifecycle>();
    Reserve({Reserved("a:1")}, GetParam().creatorId, GetParam().mapName);
    ASSERT_GE(StepUntil([] { return Platform::Application::IsQuitRequested(); }), 0);
    // Comparing the whole list demands a single report, Failed, with no other state before or
    // after it.
    EXPECT_EQ(lifecycle.reported,
              (std::vector<Core::DedicatedServerLifecycle>{Core::DedicatedServerLifecycle::Failed}));
    EXPECT_EQ(ServerGame() != nullptr ? ServerGame()->AllPlayerInfo.Count() : 0u, 0u);
    EXPECT_FALSE(Logged("Syncing all player info from Orchestrator"));
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeReservationTest,
                         ::testing::Values(UnsafeCase{"Vantrel", "../Tower"}, UnsafeCase{"a/b", "Tower"},
                                           UnsafeCase{"Vantrel", ".."}, UnsafeCase{"x\\y", "Tower"},
                                           UnsafeCase{"Vantrel", "To\nwer"}));

// Derives from WorldSpawnPeers directly: the SetUp of WorldSpawnServerTest waits for a
// GameManager, and with this configuration no session ever starts.
class UnsafeConfiguredRoomTest : public WorldSpawnPeers
{
protected:
    void ConfigureLauncher(GameLauncher& launcher) override
    {
        WorldSpawnPeers::ConfigureLauncher(launcher);
        // Created while the launcher is being configured, so the recorder is there before a
        // failure can be reported. The game object owns the component; this pointer only watches
        // it.
        _lifecycle = &Platform::GameObject::Create("Orchestrator").AddComponent<RecordingLifecycle>();
    }

    FakeServerConfig _config;
    ScopedInstance<IDedicatedServerConfig> _configInstance{&_config};
    DedicatedEndpoints _endpoints;
    ScopedInstance<IVTServiceEndpointFactory> _endpointsInstance{&_endpoints};
    RecordingLifecycle* _lifecycle = nullptr;

public:
    UnsafeConfiguredRoomTest()
    {
        _config.serverType = "ServerTypeStandard";
        _config.mapName = "../../etc";
    }
};

TEST_F(UnsafeConfiguredRoomTest, AConfiguredLevelNameThatIsNoSafePathReportsFailedAndQuitsBeforeAnySession)
{
    ASSERT_GE(StepUntil([] { return Platform::Application::IsQuitRequested(); }), 0);
    EXPECT_EQ(_lifecycle->reported,
              (std::vector<Core::DedicatedServerLifecycle>{Core::DedicatedServerLifecycle::Failed}));
    // The name is rejected before a session launcher is made, so there is no instance to ask.
    EXPECT_EQ(SessionLauncher::Instance(), nullptr);
    EXPECT_TRUE(_popups.empty()) << "a dedicated server shows no popup";
}

} // namespace
} // namespace Vantrel::Engine::Testing
