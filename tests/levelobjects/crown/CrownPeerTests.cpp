// The crown of a crown-chaser match of real runners on Bullet over the lossy loopback: the crown spawned by
// the state authority with the level built from its file, the real phase machine and mode rules, a
// predicting client.

#include "data/tables/DataManager.h"
#include "hero/VTHeroController.h"
#include "levelobjects/crown/CrownSpawner.h"
#include "levelobjects/crown/VTCrown.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "tests/levelobjects/area/AreasFixture.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;
using Platform::Vector3;

class CrownPeerTest : public AreasFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    static constexpr int kStunBuff = 1002;

    // The fixture's level as a crown-chaser level, up to the introduction (the crown is spawned by then).
    void StartCrownChase(GameMode authority, int clients)
    {
        auto level = MatchLevelFile::FirstSteps();
        level->ModeType = Data::ModeType::CrownChaser;
        // Without a goal area (which ends a race it is touched in), the crown starts above the first spawn
        // point.
        level->GoalAreaSaves = std::nullopt;
        levelData = level;
        // Every peer's copies of the runners spawn together in the one physics world of this process: they
        // must not push each other about.
        const int players = Platform::LayerMask::NameToLayer("Player");
        Platform::Physics::IgnoreLayerCollision(players, players, true);
        StartAreas(authority, clients, 0, Data::ModeType::CrownChaser, false);
        ASSERT_NE(_modes->Crown(), nullptr) << "the crown registers with the mode rules when it spawns";
        _crown = dynamic_cast<VTCrown*>(_modes->Crown());
        ASSERT_NE(_crown, nullptr);
        ASSERT_TRUE(_crown->HasStateAuthority());
        _crownId = _crown->Object()->Id();
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* peer : Peers())
                          {
                              if (On<VTCrown>(*peer, _crownId) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        LoadAndStart();
    }

    VTCrown& CrownOn(NetworkRunner& peer) { return *On<VTCrown>(peer, _crownId); }

    bool CarriedEverywhereBy(PlayerRef player)
    {
        for (NetworkRunner* peer : Peers())
        {
            const VTCrown& crown = CrownOn(*peer);
            const VTHeroController* owner = crown.Owner();
            if (crown.Carrier() != player || (player.IsNone() ? owner != nullptr : owner == nullptr) ||
                (owner != nullptr && (owner->PlayerRef() != player || owner->VtCrown() != &crown)))
            {
                return false;
            }
        }
        return true;
    }

    // The player's runner copy on the peer.
    VTHeroController* CopyOf(NetworkRunner& peer, PlayerRef player)
    {
        for (NetworkObject* object : peer.SpawnedObjects())
        {
            auto* runner = object != nullptr ? object->GetComponent<VTHeroController>() : nullptr;
            if (runner != nullptr && runner->PlayerRef() == player)
            {
                return runner;
            }
        }
        return nullptr;
    }

    // The crown lies still on the level's tiles (tops at y 1) on the state authority.
    bool RestsOnGround() const
    {
        const Platform::Rigidbody* body = _crown->Body();
        const float y = _crown->CrownPosition().y;
        return body != nullptr && body->IsKinematic() && _crown->Owner() == nullptr && y > 0.9f && y < 1.6f;
    }

    void Stun(PlayerRef player)
    {
        VTNetworkObjectController& runner = RunnerOf(player);
        const auto* buff = Data::DataManager::Instance().Buffs().Find(kStunBuff);
        ASSERT_TRUE(buff != nullptr && *buff);
        ObjectActionData action;
        action.TargetId = runner.NetworkId();
        action.SkillId = kStunBuff;
        action.BuffId = kStunBuff;
        action.StartTick = _server->Tick();
        action.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*_server, 0.5f).TargetTick();
        runner.ApplyEffects({{buff->get(), action}});
    }

    VTCrown* _crown = nullptr;
    Platform::Net::NetworkId _crownId;
};

TEST_P(CrownPeerTest, TheCrownIsHandedOverTakenKnockedOffAndScoresOnlyWhileTheRaceRuns)
{
    StartCrownChase(GetParam(), 2);
    ASSERT_GE(StepUntilEntered(GamePhase::Introduction, 60 * 30), 0)
        << "a crown-chaser match opens on the crown";
    const Vector3 start = _crown->CrownPosition();
    ASSERT_GE(StepUntil([&] { return RestsOnGround(); }, 60 * 3), 0) << "it falls onto the tiles below";
    EXPECT_NEAR(_crown->CrownPosition().x, start.x, 1e-3f);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef first = HumanRefs().front();
    const PlayerRef second = HumanRefs().back();
    // Every runner apart, away from the crown.
    float parking = 20.0f;
    for (PlayerRef player : HumanRefs())
    {
        MoveTo(player, Vector3(parking, 1.0f, 0.0f));
        parking += 6.0f;
    }
    Step(5);

    // Carrying during the countdown scores nothing.
    MoveTo(first, Vector3(_crown->CrownPosition().x, 1.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return CarriedEverywhereBy(first); }, 60), 0);
    Step(30);
    EXPECT_EQ(PlayerManager::Get(first)->Score(), 0.0f);
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_EQ(CrownOn(*peer).GetTextsShown(), 1) << "\"Get!\" once per change on every peer";
        EXPECT_EQ(CrownOn(*peer).LostTextsShown(), 0);
    }

    // While the race runs the carrier's score grows by the crown's rate.
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    const float rate = _crown->CrownScore();
    EXPECT_GT(rate, 0.0f);
    const float before = PlayerManager::Get(first)->Score();
    const std::int32_t from = _server->Tick().Raw;
    Step(60);
    const float ticks = static_cast<float>(_server->Tick().Raw - from);
    EXPECT_NEAR(PlayerManager::Get(first)->Score() - before, ticks * _server->DeltaTime() * rate, 0.05f);
    EXPECT_EQ(PlayerManager::Get(second)->Score(), 0.0f);

    // The second runner touches the carrier: the crown changes hands once the collision time is over.
    MoveTo(second, RunnerOf(first).transform().Position() + Vector3(0.3f, 0.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return CarriedEverywhereBy(second); }, 120), 0);
    EXPECT_EQ(RunnerOf(first).GetComponent<VTHeroController>()->VtCrown(), nullptr)
        << "the old carrier's link";
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_EQ(CrownOn(*peer).GetTextsShown(), 2);
        VTHeroController* copy = CopyOf(*peer, first);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->VtCrown(), nullptr) << "every peer's copy of the old carrier lets go";
    }
    // The old carrier, still touching, cannot take it back while the collision timer runs.
    int refused = 0;
    while (!_crown->IsActivated() && refused < 600)
    {
        EXPECT_EQ(_crown->Carrier(), second);
        Step(1);
        ++refused;
    }
    EXPECT_GE(refused, static_cast<int>(_crown->CollisionTime() / _server->DeltaTime()) - 10);

    // A real stun knocks the crown off: it falls with a push to a side and comes to rest on the tiles.
    MoveTo(first, Vector3(20.0f, 1.0f, 0.0f));
    MoveTo(second, kSteerLane);
    Step(90);
    ASSERT_TRUE(CarriedEverywhereBy(second));
    Stun(second);
    ASSERT_GE(StepUntil([&] { return CarriedEverywhereBy(PlayerRef::None()); }, 60), 0);
    EXPECT_NE(_crown->LastDropSide(), 0);
    EXPECT_EQ(RunnerOf(second).GetComponent<VTHeroController>()->VtCrown(), nullptr);
    ASSERT_GE(StepUntil([&] { return RestsOnGround(); }, 60 * 5), 0)
        << "the crown falls and rests on the ground";
    const Vector3 rest = _crown->CrownPosition();
    Step(30);
    EXPECT_LT((_crown->CrownPosition() - rest).Magnitude(), 1e-3f) << "it stays at rest";
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_EQ(CrownOn(*peer).LostTextsShown(), 1) << "\"Lost!\" once per change on every peer";
        EXPECT_EQ(CrownOn(*peer).GetTextsShown(), 2);
    }
    // Free again, it goes to the next runner that touches it.
    MoveTo(second, Vector3(26.0f, 1.0f, 0.0f));
    Step(5);
    EXPECT_EQ(_crown->Carrier(), PlayerRef::None());
    MoveTo(first, Vector3(rest.x, 1.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return CarriedEverywhereBy(first); }, 120), 0);
}

// A client that joins once the crown is carried gets it with the spawn (no change is raised there): its copy
// rides its own copy of the carrier, linked both ways, with no pickup shown.
TEST_F(CrownPeerTest, AClientJoiningAfterThePickupAttachesItsCopyToTheCarrier)
{
    StartCrownChase(GameMode::Host, 1);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef first = HumanRefs().front();
    MoveTo(first, Vector3(_crown->CrownPosition().x, 1.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return CarriedEverywhereBy(first); }, 60), 0);
    NetworkRunner& late = JoinClient();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const VTCrown* copy = On<VTCrown>(late, _crownId);
                      return copy != nullptr && copy->Owner() != nullptr && CopyOf(late, first) != nullptr;
                  },
                  60 * 5),
              0)
        << "the late client's crown rides a runner";
    const VTCrown& copy = CrownOn(late);
    EXPECT_EQ(copy.Carrier(), first);
    EXPECT_EQ(copy.Owner(), CopyOf(late, first)) << "its own copy of the carrier";
    EXPECT_EQ(copy.Owner()->VtCrown(), &copy);
    EXPECT_EQ(copy.GetTextsShown(), 0) << "no pickup is shown for a crown carried before the join";
}

TEST_F(CrownPeerTest, TheCarrierAtTheEndOfTheRoundGetsTheBonusAndWins)
{
    StartCrownChase(GameMode::Host, 1);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef carrier = HumanRefs().front();
    const PlayerRef other = HumanRefs().back();
    MoveTo(other, Vector3(20.0f, 1.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return RestsOnGround(); }, 60 * 3), 0);
    MoveTo(carrier, Vector3(_crown->CrownPosition().x, 1.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return CarriedEverywhereBy(carrier); }, 60), 0);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    const std::int32_t start = _server->Tick().Raw;
    // Read while the crown stands: the round's end takes it away.
    const float crownScore = _crown->CrownScore();
    // Two seconds of carrying, then the round's end as its timer ends it.
    Step(120);
    Phases(*_server).ChangeState(GamePhase::POTG);
    // The crown chaser's result moves straight on from the highlight to the game result.
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 10), 0);
    const float carried = static_cast<float>(_server->Tick().Raw - start) * _server->DeltaTime() * crownScore;
    const float bonus =
        Data::DataManager::Instance().GetGamePlayConsts("crownchaser_crown_bonus_score", 0.0f);
    EXPECT_GT(bonus, 0.0f);
    EXPECT_NEAR(PlayerManager::Get(carrier)->Score(), carried + bonus, 1.0f)
        << "the carrier's time and the bonus";
    EXPECT_EQ(PlayerManager::Get(other)->Score(), 0.0f);
    IPlayer* winner = _modes->GetGameWinner();
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->PlayerRef(), carrier);
}

// A client may receive the crown while its loading scene is still the active one, and that scene goes with
// everything in it: every peer's copy lives in the level's scene, outlasts the loading scene and follows its
// carrier.
TEST_P(CrownPeerTest, ACopyMadeWhileALoadingSceneIsActiveLivesInTheLevelScene)
{
    StartCrownChase(GetParam(), 2);
    const Platform::Net::NetworkId first = _crownId;
    _server->Despawn(*_crown->Object());
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          if (On<VTCrown>(*peer, first) != nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0);

    const Platform::Scene level = Platform::SceneManager::GetActiveScene();
    const std::string loadingName = "CrownTestLoading";
    Platform::SceneManager::RegisterScene(loadingName, [](Platform::Scene) {});
    Platform::SceneManager::LoadScene(loadingName, Platform::LoadSceneMode::Additive);
    Step();
    const Platform::Scene loading = Platform::SceneManager::GetSceneByName(loadingName);
    ASSERT_TRUE(loading.IsLoaded());
    ASSERT_TRUE(Platform::SceneManager::SetActiveScene(loading));
    NetworkObject* spawned = CrownSpawner::SpawnWithLevel(*_level.Spawner, *levelData, _server);
    ASSERT_NE(spawned, nullptr);
    _crownId = spawned->Id();
    _crown = &CrownOn(*_server);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : Peers())
                      {
                          if (On<VTCrown>(*peer, _crownId) == nullptr)
                          {
                              return false;
                          }
                      }
                      return true;
                  }),
              0)
        << "every peer makes its copy while the loading scene is active";
    ASSERT_TRUE(Platform::SceneManager::SetActiveScene(level));
    Platform::SceneManager::UnloadSceneAsync(loading);
    ASSERT_GE(StepUntil([&] { return !Platform::SceneManager::GetSceneByName(loadingName).IsValid(); }), 0);
    Step(5);
    for (NetworkRunner* peer : Peers())
    {
        const VTCrown* copy = On<VTCrown>(*peer, _crownId);
        ASSERT_NE(copy, nullptr) << "the loading scene took no copy with it";
        EXPECT_TRUE(copy->InLevelScene());
        EXPECT_EQ(copy->gameObject().GetScene(), level);
    }
    EXPECT_EQ(_modes->Crown(), _crown) << "the new crown stands for the match";

    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    ASSERT_GE(StepUntil([&] { return RestsOnGround(); }, 60 * 5), 0);
    const PlayerRef player = HumanRefs().front();
    MoveTo(player, Vector3(_crown->CrownPosition().x, 1.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return CarriedEverywhereBy(player); }, 120), 0)
        << "every peer's copy rides the carrier";
}

TEST_F(CrownPeerTest, ACrownChaserLevelsGoalAreaHoldsTheCrownAndEndsNothing)
{
    auto level = MatchLevelFile::FirstSteps();
    level->ModeType = Data::ModeType::CrownChaser;
    levelData = level;
    const int players = Platform::LayerMask::NameToLayer("Player");
    Platform::Physics::IgnoreLayerCollision(players, players, true);
    StartAreas(GameMode::Host, 1, 0, Data::ModeType::CrownChaser, false);
    auto* crown = dynamic_cast<VTCrown*>(_modes->Crown());
    ASSERT_NE(crown, nullptr);
    const Platform::Transform* goal =
        _level.Spawner->FindInteraction((*level->GoalAreaSaves)[0].Grid.value());
    ASSERT_NE(goal, nullptr);
    EXPECT_NEAR(crown->CrownPosition().x, goal->Position().x, 1e-3f) << "the crown starts at the goal";
    EXPECT_LE(crown->CrownPosition().y, goal->Position().y) << "and falls from there";
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef player = HumanRefs().front();
    MoveTo(player, Vector3(goal->Position().x, 1.0f, 0.0f));
    ASSERT_GE(StepUntil([&] { return crown->Carrier() == player; }, 60), 0);
    Step(30);
    EXPECT_EQ(Phases(*_server).CurrentPhase(), GamePhase::Running) << "the race goes on";
    EXPECT_EQ(PlayerManager::Get(player)->WinCount(), 0);
}

TEST_F(CrownPeerTest, ALevelOfAnotherModeOrAPeerWithoutAuthoritySpawnsNoCrown)
{
    StartAreas(GameMode::Host, 1);
    EXPECT_EQ(_modes->Crown(), nullptr) << "the fixture's level is a main-mode level";
    auto level = MatchLevelFile::FirstSteps();
    level->ModeType = Data::ModeType::CrownChaser;
    EXPECT_EQ(CrownSpawner::SpawnWithLevel(*_level.Spawner, *level, _clients.front()), nullptr)
        << "a client spawns nothing";
    EXPECT_EQ(CrownSpawner::SpawnWithLevel(*_level.Spawner, *level, nullptr), nullptr);
    level->GoalAreaSaves = std::nullopt;
    const std::optional<Vector3> above = CrownSpawner::PlaceOf(*_level.Spawner, *level);
    ASSERT_TRUE(above.has_value());
    const auto& spawn = (*level->SpawnPointSaves)[0];
    EXPECT_EQ(*above, _level.Spawner->GetSpawnPointCenter(*spawn.Grid) +
                          Vector3(0.0f, CrownSpawner::AboveSpawnPoint, 0.0f))
        << "without a goal area, above the first spawn point";
    level->SpawnPointSaves = std::nullopt;
    EXPECT_FALSE(CrownSpawner::PlaceOf(*_level.Spawner, *level).has_value());
    EXPECT_EQ(CrownSpawner::SpawnWithLevel(*_level.Spawner, *level, _server), nullptr)
        << "no place, no crown";
}

INSTANTIATE_TEST_SUITE_P(Authorities, CrownPeerTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const auto& info) { return info.param == GameMode::Host ? "Host" : "Server"; });

} // namespace
} // namespace Vantrel::Engine::Testing
