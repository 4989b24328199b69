#include "hero/bots/Bot.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "modes/GameModeManager.h"
#include "platform/async/Routines.h"
#include "platform/net/RunnerScope.h"
#include "session/scenes/GameLobbyScene.h"
#include "session/scenes/InGameScene.h"
#include "session/scenes/LevelSceneSpawnRequests.h"
#include "tests/session/players/player/PlayerTestSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

struct ProfileCase
{
    const char* name;
    std::int32_t currentHero;
    std::size_t ownedHeroes;
    bool deck;
    std::array<float, 3> levels; // level, mastery level, mastery experience
    std::size_t sentHeroes;
};

class LocalProfiles : public ::testing::TestWithParam<ProfileCase>
{
};

TEST_P(LocalProfiles, CarryTheOwnedRunnersLevelsTheFirstSixRunnersAndTheDeck)
{
    const ProfileCase& c = GetParam();
    UserData account;
    account.SetNickname("Mina");
    account.SetSelectedHeroId(2);
    for (std::size_t i = 0; i < c.ownedHeroes; ++i)
    {
        const auto id = static_cast<std::int32_t>(i + 1);
        account.Heroes.push_back(UserHero(id, id + 2, id + 1, 10.0f * static_cast<float>(id),
                                          std::vector<std::int32_t>{id * 100 + 1}, id * 100 + 1));
    }
    if (c.deck)
    {
        account.EquippedDeckItems = {DeckItem(20001, true, 2, 3, 1), DeckItem(20002, true, 1, 1, 1)};
    }
    const auto profile = LevelSceneSpawnRequests::LocalProfile(account, 202, c.currentHero, 950.0f, true);
    EXPECT_EQ(profile.Args.HeroID, 2) << "the account's selected runner";
    EXPECT_EQ(profile.Args.SkinID, 202);
    EXPECT_EQ(profile.Args.PlayerName.ToString(), "Mina");
    EXPECT_EQ(profile.Args.Uid.ToString(), "");
    EXPECT_FLOAT_EQ(profile.Args.Mmr, 950.0f);
    EXPECT_TRUE(profile.Args.Ranked);
    EXPECT_FALSE(profile.Args.HasBattlePass);
    EXPECT_EQ(profile.Args.HeroLevel, static_cast<std::int32_t>(c.levels[0]));
    EXPECT_EQ(profile.Args.MasteryLevel, static_cast<std::int32_t>(c.levels[1]));
    EXPECT_FLOAT_EQ(profile.Args.MasteryExp, c.levels[2]);
    ASSERT_EQ(profile.PlayerHeroes.size(), c.sentHeroes);
    for (std::size_t i = 0; i < c.sentHeroes; ++i)
    {
        EXPECT_EQ(profile.PlayerHeroes[i].HeroID, static_cast<std::int32_t>(i + 1));
    }
    ASSERT_EQ(profile.DeckItems.size(), c.deck ? 2u : 0u);
    if (c.deck)
    {
        EXPECT_EQ(profile.DeckItems[1].ItemId, 20002);
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, LocalProfiles,
                         ::testing::Values(ProfileCase{"OwnedRunner", 3, 4, true, {5, 4, 30}, 4},
                                           ProfileCase{"RunnerNotOwned", 9, 4, true, {1, 1, 0}, 4},
                                           ProfileCase{"MoreThanSixRunners", 1, 8, true, {3, 2, 10}, 6},
                                           ProfileCase{"NoDeck", 2, 2, false, {4, 3, 20}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Real peers with the players' records and the session's bots, as the game lobby and the match meet them.
class SpawnRequests : public PlayerPeers
{
protected:
    void SetUp() override
    {
        PlayerPeers::SetUp();
        _botTemplate = &MakeTemplate<Bot>("Bot");
        _scenes.scene = SceneType::GAME_LOBBY;
    }

    Bot& SpawnBot(std::int32_t raw, std::int32_t hero)
    {
        NetworkObject* object =
            _server->Spawn(*_botTemplate, std::nullopt, std::nullopt, Platform::Net::PlayerRef::None(),
                           [raw, hero](NetworkRunner&, NetworkObject& o)
                           {
                               Bot* bot = o.GetComponent<Bot>();
                               bot->SetPlayerRef(Platform::Net::PlayerRef::FromRaw(raw));
                               bot->SetHeroID(hero);
                               bot->SetSkinID(hero * 100 + 2);
                               bot->SetPlayerName("bot" + std::to_string(raw));
                           });
        return *object->GetComponent<Bot>();
    }

    // Runs a request routine to its end; false when it did not end.
    bool Run(Platform::Routine routine, int maxFrames = 900)
    {
        Platform::RoutineHandle handle = Platform::StartRoutine(std::move(routine));
        return StepUntil([&] { return !Platform::IsRoutineRunning(handle); }, maxFrames) >= 0;
    }

    // Steps until the state authority has seen `count` spawn requests.
    bool Seen(const Recorder<VTHeroSpawnEvent>& spawns, std::size_t count)
    {
        return StepUntil([&] { return spawns.seen.size() >= count; }) >= 0 && spawns.seen.size() == count;
    }

    NetworkObject* _botTemplate = nullptr;
};

TEST_F(SpawnRequests, TheHostsPlayerAsksForItsAccountsRunnerAndTheHostSpawnsEveryBot)
{
    // One peer in this process: its game manager and its player are the locator's.
    StartSession(GameMode::Host, 0);
    Player& own = SpawnRecord(*_server);
    _registry->SetLocal(&own);
    SpawnBot(3, 4);
    SpawnBot(4, 5);
    Recorder<VTHeroSpawnEvent> spawns;

    ASSERT_TRUE(Run(LevelSceneSpawnRequests::SpawnLocalAgent()));
    ASSERT_TRUE(Seen(spawns, 1u));
    EXPECT_EQ(spawns.seen[0].EventType, VTHeroSpawnEvent::E::Spawn);
    EXPECT_EQ(spawns.seen[0].PlayerRef, _server->LocalPlayer());
    EXPECT_EQ(spawns.seen[0].HeroId, 2) << "the account's selected runner";
    EXPECT_EQ(spawns.seen[0].SkinId, 202);

    ASSERT_TRUE(Run(LevelSceneSpawnRequests::SpawnBots()));
    ASSERT_EQ(spawns.seen.size(), 3u) << "every bot in the same frame";
    EXPECT_EQ(spawns.seen[1].PlayerRef, Platform::Net::PlayerRef::FromRaw(3));
    EXPECT_EQ(spawns.seen[1].HeroId, 4);
    EXPECT_EQ(spawns.seen[2].HeroId, 5);
    EXPECT_EQ(spawns.seen[2].SkinId, 502);
    EXPECT_EQ(LogCount("Spawn Bot | "), 2u);
}

// The game lobby asks for the account's runner, the match for the registered one; both then spawn the bots.
TEST_F(SpawnRequests, TheGameLobbyAndTheMatchSceneAskForTheirRunnersAsTheyInitialise)
{
    StartSession(GameMode::Host, 0);
    Player& own = SpawnRecord(*_server);
    _registry->SetLocal(&own);
    SpawnBot(3, 4);
    _auth.uid = "u1";
    PlayerInfoNetworkStruct listed;
    listed.Uid = "u1";
    listed.HeroId = 6;
    listed.SkinId = 601;
    listed.HostModePlayerRef = _server->LocalPlayer();
    Game(*_server)->AllPlayerInfo.Set(0, listed);
    Recorder<VTHeroSpawnEvent> spawns;

    GameLobbyScene lobby("GameLobbyScene", {});
    ASSERT_TRUE(Run(lobby.Init()));
    ASSERT_TRUE(Seen(spawns, 2u));
    EXPECT_EQ(spawns.seen[0].HeroId, 2) << "the account's runner";
    EXPECT_EQ(spawns.seen[0].PlayerRef, _server->LocalPlayer());
    EXPECT_EQ(spawns.seen[1].HeroId, 4) << "then the bot's";

    _scenes.scene = SceneType::IN_GAME;
    spawns.seen.clear();
    InGameScene match("InGameScene", {}, {}, "InGameEnd");
    ASSERT_TRUE(Run(match.Init()));
    ASSERT_TRUE(Seen(spawns, 2u));
    EXPECT_EQ(spawns.seen[0].HeroId, 6) << "the registered runner";
    EXPECT_EQ(spawns.seen[1].HeroId, 4);
}

// Switched in, the match scene stamps the match start once the phase machine is a live networked object;
// once every peer has loaded it hands the match to the mode rules, which leave loading for the countdown,
// and has the race-position bar rebuild its list.
TEST_F(SpawnRequests, TheMatchSceneStampsTheMatchStartAndHandsTheMatchToTheModeRules)
{
    StartSession(GameMode::Host, 0);
    InGameScene match("InGameScene", {}, {}, "InGameEnd");
    GameManager& game = *Game(*_server);
    ASSERT_TRUE(Run(match.SwitchScenePost()));
    EXPECT_EQ(game.MatchStartTime, GameManager::Clock::time_point{}) << "no phase machine yet";

    NetworkObject* phases = _server->Spawn(*_phaseTemplate);
    ASSERT_NE(phases, nullptr);
    Step();
    const auto before = GameManager::Clock::now();
    ASSERT_TRUE(Run(match.SwitchScenePost()));
    EXPECT_GE(game.MatchStartTime, before);

    auto& modes = Platform::GameObject::Create("GameModeManager").AddComponent<GameModeManager>();
    modes.SetMode(Data::ModeType::Main);
    Recorder<UI::TobBarUIEvent> bar;
    match.NetworkSpawnReady();
    Step();
    EXPECT_EQ(phases->GetComponent<FakePhaseManager>()->Phase.Get(), GamePhase::Countdown);
    ASSERT_EQ(bar.seen.size(), 1u);
    EXPECT_EQ(bar.seen[0].EventType, UI::TobBarUIEvent::E::UpdatePlayer);
}

TEST_F(SpawnRequests, AClientsRequestReachesTheHostAndItsBotSpawnDoesNothing)
{
    StartSession(GameMode::Host, 1);
    SpawnRecord(*_server);
    Player& client = SpawnRecord(*_clients[0]);
    SpawnBot(3, 4);
    Recorder<VTHeroSpawnEvent> spawns;
    // This process's local player is the client's copy of its record; the game manager the client's. The
    // requests run for the client's peer, in the scope of its runner.
    const Platform::Net::RunnerScope asClient(*_clients[0]);
    _registry->SetLocal(&Copy(*_clients[0], client));

    ASSERT_TRUE(Run(LevelSceneSpawnRequests::SpawnLocalAgent()));
    ASSERT_TRUE(Seen(spawns, 1u));
    EXPECT_EQ(spawns.seen[0].PlayerRef, _clients[0]->LocalPlayer());

    // The client's game manager is the locator's now: its bot spawn does nothing.
    ASSERT_EQ(GameManager::Instance(), Game(*_clients[0]));
    ASSERT_TRUE(Run(LevelSceneSpawnRequests::SpawnBots()));
    Step(10);
    EXPECT_EQ(spawns.seen.size(), 1u);
    EXPECT_EQ(LogCount("Spawn Bot | "), 0u);
}

TEST_F(SpawnRequests, InTheMatchTheClientAsksForTheRunnerTheStateAuthorityRegisteredForIt)
{
    StartSession(GameMode::Server, 1);
    Player& client = SpawnRecord(*_clients[0]);
    _scenes.scene = SceneType::IN_GAME;
    _auth.uid = "u1";
    PlayerInfoNetworkStruct listed;
    listed.Uid = "u1";
    listed.HeroId = 6;
    listed.SkinId = 601;
    Game(*_server)->AllPlayerInfo.Set(0, listed);
    Recorder<VTHeroSpawnEvent> spawns;
    // The request runs for the client's peer, in the scope of its runner.
    const Platform::Net::RunnerScope asClient(*_clients[0]);
    _registry->SetLocal(&Copy(*_clients[0], client));

    ASSERT_TRUE(Run(LevelSceneSpawnRequests::RequestSpawnAgent()));
    ASSERT_TRUE(Seen(spawns, 1u));
    EXPECT_EQ(spawns.seen[0].HeroId, 6) << "the registered runner, not the account's";
    EXPECT_EQ(spawns.seen[0].SkinId, 601);
}

TEST_F(SpawnRequests, NothingIsSentWithoutAPlayerOfThisPeersOwn)
{
    // A dedicated server has no runner of its own: it does not wait for a player.
    StartSession(GameMode::Server, 0);
    Recorder<VTHeroSpawnEvent> spawns;
    _registry->SetLocal(nullptr);
    EXPECT_TRUE(Run(LevelSceneSpawnRequests::SpawnLocalAgent(), 2));
    EXPECT_TRUE(Run(LevelSceneSpawnRequests::RequestSpawnAgent(), 2));

    // A local player with the none reference, or one that is not a match record.
    FakePlayer nobody(Platform::Net::PlayerRef::None());
    FakePlayer plain(Platform::Net::PlayerRef::FromRaw(1));
    for (FakePlayer* local : {&nobody, &plain})
    {
        _registry->SetLocal(local);
        EXPECT_TRUE(Run(LevelSceneSpawnRequests::SpawnLocalAgent(), 2));
    }
    Step(10);
    EXPECT_TRUE(spawns.seen.empty());
}

TEST_F(SpawnRequests, ALocalPlayerThatNeverArrivesSendsTheClientToTheLobbyAfterSixtySeconds)
{
    StartSession(GameMode::Host, 0, false);
    _registry->SetLocal(nullptr);
    Recorder<VTHeroSpawnEvent> spawns;
    Platform::RoutineHandle handle = Platform::StartRoutine(LevelSceneSpawnRequests::SpawnLocalAgent());
    const int frames = StepUntil([&] { return !Platform::IsRoutineRunning(handle); }, 4000);
    EXPECT_GE(frames, 3600);
    EXPECT_LT(frames, 3610);
    EXPECT_EQ(_scenes.switches, (std::vector<std::pair<SceneType, std::string>>{{SceneType::LOBBY, ""}}));
    EXPECT_TRUE(spawns.seen.empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
