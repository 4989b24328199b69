/*
 * Exercises the static registry of match participants and the snapshots that stand in for those
 * who leave. One map holds the active participants, another holds these plus the snapshots; the
 * scene decides whether a leaver is kept, and the phase whether it counts as eliminated on
 * leaving. The fixture brings up a single-player runner, which supplies the tick, the phase
 * manager and input authority, and a fake scene manager. The registry works with plain pointers to
 * participants that the tests own, so tests reset it before they free or reuse them.
 */
#include "match/core/modes/PlayerPlayData.h"
#include "match/core/session/players/InactivePlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "tests/session/support/SessionTestSupport.h"

#include <memory>
#include <optional>

namespace Vantrel::Engine::Testing
{
namespace
{

// Counts the UI events that a removal raises. It registers itself by reference and unregisters in
// the destructor, so it has to stay alive across the removal, and the bus is left with no listener
// that is gone.
class LeaveEvents final : public Platform::EventListener<UI::RacePositionPlayerUIEvent>,
                          public Platform::EventListener<UI::TobBarUIEvent>
{
public:
    LeaveEvents()
    {
        Platform::EventBus::Register<UI::RacePositionPlayerUIEvent>(*this);
        Platform::EventBus::Register<UI::TobBarUIEvent>(*this);
    }
    ~LeaveEvents() override
    {
        Platform::EventBus::Unregister<UI::RacePositionPlayerUIEvent>(*this);
        Platform::EventBus::Unregister<UI::TobBarUIEvent>(*this);
    }
    void OnEvent(const UI::RacePositionPlayerUIEvent& e) override
    {
        if (e.EventType == UI::RacePositionPlayerUIEvent::E::Leave)
        {
            leaves.push_back(e.PlayerRef);
        }
    }
    void OnEvent(const UI::TobBarUIEvent& e) override
    {
        // Counts just the updates that name no agent, which is what a removal outside a match
        // raises.
        if (e.EventType == UI::TobBarUIEvent::E::UpdatePlayer && e.Agent == nullptr)
        {
            ++barRebuilds;
        }
    }
    std::vector<PlayerRef> leaves;
    int barRebuilds = 0;
};

// The registry on a single-player runner whose phase manager can be spawned in a chosen phase.
class PlayerManagerTest : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        _phaseTemplate = &MakeTemplate<FakePhaseManager>("PhaseManager");
        // The phase manager double serves here merely as a networked object for participants to
        // point at; the tests that spawn it care about its input authority or its presence, not
        // its phase.
        _participantTemplate = &MakeTemplate<FakePhaseManager>("Participant");
        Platform::GameObject& runnerObject = Platform::GameObject::Create("Runner");
        _runner = &runnerObject.AddComponent<NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = GameMode::Single;
        args.SessionName = "registry";
        args.Templates = &_templates;
        // The task is a member so that it lives as long as the fixture; the step after it lets the
        // start take effect before a test spawns anything.
        _start = _runner->StartGame(args);
        Step();
    }

    FakePhaseManager& SpawnPhaseManager(GamePhase phase)
    {
        // The callback sets the phase as part of the spawn, so the object already holds the chosen
        // value when Spawn returns.
        NetworkObject* object = _runner->Spawn(*_phaseTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                                               [phase](NetworkRunner&, NetworkObject& o)
                                               { o.GetComponent<FakePhaseManager>()->Phase = phase; });
        return *object->GetComponent<FakePhaseManager>();
    }

    FakePlayer& Participant(std::int32_t playerId, std::string name = "p")
    {
        // Each participant is allocated on its own, so the references handed out and the pointers
        // in the registry survive a growing vector.
        _players.push_back(std::make_unique<FakePlayer>(PlayerRef::FromPlayerId(playerId), std::move(name)));
        return *_players.back();
    }

    FakeSceneManager _scenes;
    ScopedInstance<IGameSceneManager> _scenesInstance{&_scenes};
    NetworkObject* _phaseTemplate = nullptr;
    NetworkObject* _participantTemplate = nullptr;
    NetworkRunner* _runner = nullptr;
    Platform::Task<Platform::Net::StartGameResult> _start;
    std::vector<std::unique_ptr<FakePlayer>> _players;
};

// Outside a match the leaver is forgotten and the top bar is rebuilt. In a match a snapshot stays
// and a leave event goes out instead. During Loading and Running the snapshot also gets life 0 and
// the current tick as its death time, while in GameResult, or without a phase manager, life 2 and
// death time 0 are kept.
TEST_F(PlayerManagerTest, RemovalByScenePhaseAndMatchmaking)
{
    struct Case
    {
        const char* name;
        SceneType scene;
        std::optional<GamePhase> phase; // none: no phase manager
        bool keptAsSnapshot;
        bool eliminatedAtLeaving;
        int leaveEvents;
        int barRebuilds;
    };
    const std::vector<Case> cases = {
        {"lobby scene forgets the leaver", SceneType::LOBBY, GamePhase::Running, false, false, 0, 1},
        {"game lobby scene forgets the leaver", SceneType::GAME_LOBBY, std::nullopt, false, false, 0, 1},
        {"match, running: snapshot eliminated now", SceneType::IN_GAME, GamePhase::Running, true, true, 1, 0},
        {"match, loading: snapshot eliminated now", SceneType::IN_GAME, GamePhase::Loading, true, true, 1, 0},
        {"match, game result: snapshot keeps its values", SceneType::IN_GAME, GamePhase::GameResult, true,
         false, 1, 0},
        {"match without a phase manager keeps the values", SceneType::IN_GAME, std::nullopt, true, false, 1,
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayerManager::ResetPlayerManager();
        _scenes.scene = c.scene;
        FakePhaseManager* phases = c.phase ? &SpawnPhaseManager(*c.phase) : nullptr;
        // Moves the tick past 0; otherwise a death time taken on leaving could not be told from
        // the 0 that means never eliminated.
        Step(10);
        FakePlayer& stays = Participant(0, "stays");
        FakePlayer& leaver = Participant(1, "leaver");
        leaver.hero = 4;
        leaver.skin = 401;
        leaver.winCount = 2;
        leaver.life = 2;
        leaver.deathTime = 0;
        PlayerManager::AddPlayer(&stays);
        PlayerManager::AddPlayer(&leaver);
        // Created after both participants are added, so events from registration are not counted.
        LeaveEvents events;
        PlayerManager::RemovePlayer(&leaver);

        EXPECT_EQ(PlayerManager::Get(leaver.ref), nullptr);
        EXPECT_EQ(PlayerManager::ActivePlayerCount(), 1);
        IPlayer* kept = PlayerManager::GetTotalPlayer(leaver.ref);
        EXPECT_EQ(kept != nullptr, c.keptAsSnapshot);
        EXPECT_EQ(PlayerManager::TotalPlayers().size(), c.keptAsSnapshot ? 2u : 1u);
        if (kept != nullptr)
        {
            EXPECT_NE(kept, &leaver) << "a snapshot stands in for the leaver";
            EXPECT_EQ(kept->PlayerName(), "leaver");
            EXPECT_EQ(kept->HeroID(), 4);
            EXPECT_EQ(kept->SkinID(), 401);
            EXPECT_EQ(kept->WinCount(), 2);
            EXPECT_EQ(kept->NetObject(), nullptr);
            EXPECT_TRUE(kept->IsValid());
            EXPECT_EQ(kept->Life(), c.eliminatedAtLeaving ? 0 : 2);
            EXPECT_EQ(kept->DeathTime(), c.eliminatedAtLeaving ? _runner->Tick().Raw : 0);
            if (c.eliminatedAtLeaving)
            {
                EXPECT_GT(kept->DeathTime(), 0);
            }
        }
        EXPECT_EQ(static_cast<int>(events.leaves.size()), c.leaveEvents);
        EXPECT_EQ(events.barRebuilds, c.barRebuilds);

        const std::size_t leavesBefore = events.leaves.size();
        // The leaver is no longer active, so no second leave event goes out, and a snapshot kept
        // by the first removal survives.
        PlayerManager::RemovePlayer(&leaver);
        EXPECT_EQ(events.leaves.size(), leavesBefore) << "a second removal does nothing";
        EXPECT_EQ(PlayerManager::GetTotalPlayer(leaver.ref) != nullptr, c.keptAsSnapshot);
        if (phases != nullptr)
        {
            // The next case may want no phase manager at all, so this one has to go first.
            _runner->Despawn(*phases->Object());
            Step();
        }
    }
}

// Nobody called AddPlayer for this one, yet leaving a match records it among the total players;
// the active map stays without it.
TEST_F(PlayerManagerTest, RemovingAParticipantNeverRegisteredStillRecordsIt)
{
    _scenes.scene = SceneType::IN_GAME;
    FakePlayer& stranger = Participant(3, "stranger");
    PlayerManager::RemovePlayer(&stranger);
    ASSERT_NE(PlayerManager::GetTotalPlayer(stranger.ref), nullptr);
    EXPECT_EQ(PlayerManager::GetTotalPlayer(stranger.ref)->PlayerName(), "stranger");
    EXPECT_EQ(PlayerManager::Get(stranger.ref), nullptr);
}

TEST_F(PlayerManagerTest, RegisteringReplacesTheIdButKeepsItsFirstPlace)
{
    FakePlayer& a = Participant(2, "a");
    FakePlayer& b = Participant(0, "b");
    FakePlayer& a2 = Participant(2, "a again");
    PlayerManager::AddPlayer(&a);
    PlayerManager::AddPlayer(&b);
    // Id 2 is already first in line, so the new object takes over that place instead of going
    // behind id 0.
    PlayerManager::AddPlayer(&a2);
    const auto active = PlayerManager::ActivePlayers();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0], &a2) << "registry order is the order ids were first added";
    EXPECT_EQ(active[1], &b);
    EXPECT_EQ(PlayerManager::GetPlayerFromID(2), &a2);
    EXPECT_EQ(PlayerManager::Get(PlayerRef::None()), nullptr);
    EXPECT_EQ(PlayerManager::GetPlayerFromID(7), nullptr);
}

TEST_F(PlayerManagerTest, PlayOrderCountsTheParticipantsBefore)
{
    _scenes.scene = SceneType::IN_GAME;
    FakePlayer& first = Participant(3);
    FakePlayer& second = Participant(1);
    FakePlayer& third = Participant(0);
    for (FakePlayer* p : {&first, &second, &third})
    {
        PlayerManager::AddPlayer(p);
    }
    struct Case
    {
        PlayerRef player;
        std::int32_t order;
    };
    // Order follows registration, not id: 3, 1, 0 give the places 0, 1, 2. An id that is not
    // registered also gives 0, so 0 alone does not prove that a player is there.
    const std::vector<Case> before = {
        {first.ref, 0}, {second.ref, 1}, {third.ref, 2}, {PlayerRef::FromPlayerId(9), 0}};
    for (const Case& c : before)
    {
        EXPECT_EQ(PlayerManager::GetPlayOrder(c.player), c.order) << c.player.ToString();
    }
    // With id 1 gone, one participant is left before id 0, so its place falls from 2 to 1.
    PlayerManager::RemovePlayer(&second);
    EXPECT_EQ(PlayerManager::GetPlayOrder(third.ref), 1) << "a leaver no longer counts";
}

// Walks through the reasons to pass a participant over: the first has an object without input
// authority here, the second has the authority but is not valid. The third meets both conditions
// and is chosen although it was added last.
TEST_F(PlayerManagerTest, LocalPlayerIsTheFirstValidParticipantWithInputAuthorityHere)
{
    NetworkObject* mine =
        _runner->Spawn(*_participantTemplate, std::nullopt, std::nullopt, _runner->LocalPlayer());
    NetworkObject* others = _runner->Spawn(*_participantTemplate);
    FakePlayer& other = Participant(5, "other");
    other.object = others;
    FakePlayer& invalidMine = Participant(6, "invalid");
    invalidMine.object = mine;
    invalidMine.valid = false;
    FakePlayer& local = Participant(_runner->LocalPlayer().PlayerId(), "local");
    local.object = mine;
    PlayerManager manager;
    EXPECT_EQ(manager.Local(), nullptr);
    PlayerManager::AddPlayer(&other);
    PlayerManager::AddPlayer(&invalidMine);
    PlayerManager::AddPlayer(&local);
    EXPECT_EQ(manager.Local(), &local);
    // The cache is checked again on reading, so a wrong entry is replaced by a new search.
    manager.SetLocal(&other);
    EXPECT_EQ(manager.Local(), &local) << "a cached participant without input authority here is dropped";
    // In a match the leaver stays as a snapshot, which has no network object and so cannot carry
    // input authority.
    _scenes.scene = SceneType::IN_GAME;
    PlayerManager::RemovePlayer(&local);
    EXPECT_EQ(manager.Local(), nullptr) << "a snapshot is never the local player";
}

TEST_F(PlayerManagerTest, ResetEmptiesBothMaps)
{
    _scenes.scene = SceneType::IN_GAME;
    FakePlayer& a = Participant(0);
    FakePlayer& b = Participant(1);
    PlayerManager::AddPlayer(&a);
    PlayerManager::AddPlayer(&b);
    // Leaves a snapshot behind, so that both maps hold something to empty.
    PlayerManager::RemovePlayer(&b);
    PlayerManager::ResetPlayerManager();
    EXPECT_TRUE(PlayerManager::TotalPlayers().empty());
    EXPECT_TRUE(PlayerManager::ActivePlayers().empty());
    EXPECT_EQ(PlayerManager::GetTotalPlayer(b.ref), nullptr);
}

TEST_F(PlayerManagerTest, CountsAndHeroComposition)
{
    NetworkObject* object = _runner->Spawn(*_participantTemplate);
    FakePlayer& a = Participant(0);
    FakePlayer& b = Participant(1);
    FakePlayer& c = Participant(2);
    a.hero = 3;
    b.hero = 3;
    c.hero = 5;
    a.object = object;
    b.object = object;
    // This participant is dead and has no object, so it drops out of the alive count and of the
    // composition: hero 3 twice, and no entry for hero 5.
    c.life = 0;
    for (FakePlayer* p : {&a, &b, &c})
    {
        PlayerManager::AddPlayer(p);
    }
    EXPECT_EQ(PlayerManager::ActivePlayerCount(), 3);
    EXPECT_EQ(PlayerManager::GetAlivePlayerCount(), 2);
    const auto composition = PlayerManager::HeroComposition();
    EXPECT_EQ(composition, (std::map<std::int32_t, std::int32_t>{{3, 2}}))
        << "participants without an object do not count";
}

struct RankCase
{
    const char* name;
    Data::ModeType mode;
    // per participant in registry order: life, death tick, wins, score, last rank
    std::vector<std::array<int, 5>> participants;
    // No value means that the mode has no ranking at all, which is not the same as an empty
    // ranking.
    std::optional<std::vector<int>> expected; // registry indexes in rank order
};

TEST_F(PlayerManagerTest, RankingOrdersByMode)
{
    // For the life-based modes the keys apply in turn: life, never eliminated, later death, last
    // rank. In the second case four share life 1 and were never eliminated, so the last ranks 3,
    // 1, 0, 2 give the indexes 1, 3, 0, 2, with 0 meaning unranked; index 4 has life 0 and comes
    // last. In the FallingSky case index 2 leads with life 2, then 1 without a death, then 3 (tick
    // 700) before 0 (tick 300), then 4.
    const std::vector<RankCase> cases = {
        {"never eliminated with equal life and no last rank keep registry order",
         Data::ModeType::Main,
         {{2, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
         std::vector<int>{0, 1}},
        {"never eliminated with equal life: by the race's last ranks, the unranked after",
         Data::ModeType::Main,
         {{1, 0, 0, 0, 3}, {1, 0, 1, 0, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 2}, {0, 40, 0, 0, 4}},
         std::vector<int>{1, 3, 0, 2, 4}},
        {"equal life: eliminated later ranks first",
         Data::ModeType::Main,
         {{0, 500, 0, 0, 1}, {0, 900, 0, 0, 2}},
         std::vector<int>{1, 0}},
        {"more life first, then never eliminated, then later deaths",
         Data::ModeType::FallingSky,
         {{1, 300, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {1, 700, 0, 0, 0}, {0, 100, 0, 0, 0}},
         std::vector<int>{2, 1, 3, 0, 4}},
        {"time attack by wins, ties in registry order",
         Data::ModeType::TimeAttack,
         {{0, 0, 1, 0, 0}, {0, 0, 3, 0, 0}, {0, 0, 1, 0, 0}},
         std::vector<int>{1, 0, 2}},
        {"crown chaser by score",
         Data::ModeType::CrownChaser,
         {{0, 0, 0, 5, 0}, {0, 0, 0, 9, 0}, {0, 0, 0, 5, 0}},
         std::vector<int>{1, 0, 2}},
        {"goal has no order", Data::ModeType::Goal, {{1, 0, 0, 0, 0}}, std::nullopt},
        {"all has no order", Data::ModeType::All, {{1, 0, 0, 0, 0}}, std::nullopt},
    };
    for (const RankCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The reset comes before the clear, as the registry still points at the participants of
        // the case before.
        PlayerManager::ResetPlayerManager();
        _players.clear();
        std::vector<IPlayer*> made;
        for (std::size_t i = 0; i < c.participants.size(); ++i)
        {
            // The id equals the index, and made keeps the same order, so an expected index can be
            // turned into a pointer.
            FakePlayer& p = Participant(static_cast<std::int32_t>(i));
            p.life = static_cast<std::uint8_t>(c.participants[i][0]);
            p.deathTime = c.participants[i][1];
            p.winCount = static_cast<std::uint8_t>(c.participants[i][2]);
            p.score = static_cast<float>(c.participants[i][3]);
            p.lastRank = static_cast<std::uint8_t>(c.participants[i][4]);
            PlayerManager::AddPlayer(&p);
            made.push_back(&p);
        }
        const auto ranked = PlayerManager::RankOrderedPlayers(c.mode);
        ASSERT_EQ(ranked.has_value(), c.expected.has_value());
        if (ranked)
        {
            std::vector<IPlayer*> expected;
            for (int index : *c.expected)
            {
                expected.push_back(made[static_cast<std::size_t>(index)]);
            }
            EXPECT_EQ(*ranked, expected);
        }
    }
}

TEST_F(PlayerManagerTest, ALeaverInAMatchRanksBelowThoseStillInPlay)
{
    _scenes.scene = SceneType::IN_GAME;
    SpawnPhaseManager(GamePhase::Running);
    // Thirty steps carry the tick beyond 5, the early death. The leaver is then eliminated at the
    // current tick with life 0, so it sorts behind the one alive and ahead of the earlier death.
    Step(30);
    FakePlayer& early = Participant(0, "eliminated early");
    FakePlayer& leaver = Participant(1, "leaver");
    FakePlayer& alive = Participant(2, "alive");
    early.life = 0;
    early.deathTime = 5;
    leaver.life = 2;
    for (FakePlayer* p : {&early, &leaver, &alive})
    {
        PlayerManager::AddPlayer(p);
    }
    PlayerManager::RemovePlayer(&leaver);
    const auto order = PlayerManager::LifeOrderedPlayers();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &alive);
    EXPECT_EQ(order[1]->PlayerName(), "leaver") << "left later than the other was eliminated";
    EXPECT_EQ(order[2], &early);
}

// The snapshot copies identity and results and answers the rest with neutral values: experience 0,
// not ready, default position, no deck. Actions that need a live participant throw
// std::logic_error.
TEST(InactivePlayer, CopiesWhatTheLeaverHadAndRefusesTheRest)
{
    FakePlayer leaver(PlayerRef::FromPlayerId(4), std::string(200, 'x'));
    leaver.hero = 7;
    leaver.heroLevel = 3;
    leaver.skin = 701;
    leaver.mastery = 2;
    leaver.masteryExp = 50.0f;
    leaver.mmr = 1200.0f;
    leaver.ranked = true;
    leaver.winCount = 1;
    leaver.lastRank = 2;
    leaver.life = 1;
    leaver.score = 3.5f;
    leaver.roundWin = true;
    leaver.ready = true;
    leaver.deathTime = 99;
    leaver.aliveTime = 12.5;
    leaver.lastPosition = Platform::Vector3(1, 2, 3);
    leaver.playData = std::make_shared<PlayerPlayData>();
    InactivePlayer snapshot(leaver);
    EXPECT_EQ(snapshot.PlayerRef(), leaver.ref);
    EXPECT_EQ(snapshot.HeroID(), 7);
    EXPECT_EQ(snapshot.HeroLevel(), 3);
    EXPECT_EQ(snapshot.SkinID(), 701);
    EXPECT_EQ(snapshot.MasteryLevel(), 2);
    EXPECT_EQ(snapshot.MasteryExp(), 0.0f) << "not taken";
    EXPECT_EQ(snapshot.PlayerName().size(), 128u) << "a name of at most 128 characters";
    EXPECT_EQ(snapshot.Mmr(), 1200.0f);
    EXPECT_TRUE(snapshot.Ranked());
    EXPECT_EQ(snapshot.WinCount(), 1);
    EXPECT_EQ(snapshot.LastRank(), 2);
    EXPECT_EQ(snapshot.Life(), 1);
    EXPECT_EQ(snapshot.Score(), 3.5f);
    EXPECT_TRUE(snapshot.RoundWin());
    EXPECT_FALSE(snapshot.Ready()) << "not taken";
    EXPECT_EQ(snapshot.DeathTime(), 99);
    EXPECT_EQ(snapshot.AliveTime(), 12.5);
    EXPECT_EQ(snapshot.LastPosition(), Platform::Vector3()) << "not taken";
    EXPECT_EQ(snapshot.Rtt(), 0.0);
    // Both point to one object, so a later write through either is seen by both.
    EXPECT_EQ(snapshot.PlayData(), leaver.playData) << "the same holder, shared";
    EXPECT_TRUE(snapshot.DeckItems().empty());
    // Valid although it has no network object, so callers have to check NetObject() apart from
    // IsValid().
    EXPECT_TRUE(snapshot.IsValid());
    EXPECT_FALSE(snapshot.IsBot());
    EXPECT_EQ(snapshot.NetObject(), nullptr);
    EXPECT_THROW(snapshot.ResetReady(), std::logic_error);
    EXPECT_THROW(snapshot.SpawnAgent({}, {}, {}), std::logic_error);
}

} // namespace
} // namespace Vantrel::Engine::Testing
