// The touch areas in a match of real runners on Bullet over the lossy loopback: a host or a dedicated
// server and two clients, the areas placed on every peer as the level builder places them, boosts recorded
// on the boost seam.

#include "levelobjects/area/TeleportAreaManager.h"
#include "levelobjects/area/VTDeadArea.h"
#include "levelobjects/area/VTGoalArea.h"
#include "levelobjects/area/VTInstantBoostArea.h"
#include "levelobjects/area/VTSmallBoostPad.h"
#include "levelobjects/area/VTTeleportArea.h"
#include "levelobjects/area/VTWirePoint.h"
#include "platform/net/NetworkTransform.h"
#include "platform/physics/Physics.h"
#include "tests/levelobjects/area/AreasFixture.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;
using Platform::Vector3;

// Runs each test under the game mode given as parameter. The setup lambdas receive the area and
// the peer's runner, so the same record is applied to that peer's copy.
class AreaPeerTest : public AreasFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    void PlaceDeadArea(Cell key)
    {
        PlaceArea<VTDeadArea>("levelobjects/DeadArea", key, PlaceOf(key),
                              [](VTDeadArea& area, NetworkRunner& runner)
                              {
                                  area.SetUserData({});
                                  area.SetRunner(&runner);
                              });
    }

    // The lambda captures by value, so the setup holds its own copies of the kind and angle.
    void PlacePad(Cell key, SmallBoostType type, float angle = 0.0f)
    {
        PlaceArea<VTSmallBoostPad>("levelobjects/SmallBoostPad", key, PlaceOf(key),
                                   [=](VTSmallBoostPad& pad, NetworkRunner& runner)
                                   {
                                       UserLevelEditor::UserSmallBoostPadSave save;
                                       save.Angle = angle;
                                       save.BoostType = type;
                                       pad.SetUserData(save);
                                       pad.SetRunner(&runner);
                                   });
    }

    // Covers the ways a runner can be gone: no agent left, an agent marked dead, or one in the
    // dead state. The null check has to stay first.
    bool IsGone(PlayerRef player) const
    {
        IAgent* agent = AgentManager::Get(player);
        return agent == nullptr || agent->IsDead() || agent->State() == NetState::Dead;
    }

    // Rounds the delay up to whole ticks: an eighth of a second at 60 ticks a second is 7.5, so 8.
    // The small subtraction keeps a quotient that should be whole, but came out as 8.00001, from
    // becoming 9.
    int TicksPerBoost() const
    {
        return static_cast<int>(std::ceil(VTSmallBoostPad::BoostDelay / _server->DeltaTime() - 1e-4f));
    }
};

// Tries the area twice, with one runner during the countdown and another during the race, so that
// a kill can be put down to the phase.
TEST_P(AreaPeerTest, ADeadAreaKillsARunnerThatEntersItOnlyWhileTheRaceRuns)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlaceDeadArea({0, 0});
    LoadAndStart();
    // The limit is counted in steps: 60 * 30 is half a minute at 60 ticks a second.
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef early = HumanRefs().front();
    MoveOnto(early, {0, 0});
    Step(20);
    EXPECT_EQ(ServerCopy<VTDeadArea>({0, 0}).Kills(), 0) << "the countdown kills nobody";
    EXPECT_FALSE(IsGone(early));
    // Without this the first runner would still stand in the area when the race starts, and could
    // add a kill of its own to the count.
    MoveAway(early);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    Step(5);
    const PlayerRef victim = HumanRefs().back();
    MoveOnto(victim, {0, 0});
    ASSERT_GE(StepUntil([&] { return ServerCopy<VTDeadArea>({0, 0}).Kills() == 1; }, 30), 0);
    EXPECT_TRUE(IsGone(victim));
    // Only the copy on the server or host counts a kill. A count on a client would mean it had
    // decided one by itself.
    for (NetworkRunner* runner : _clients)
    {
        EXPECT_EQ(At<VTDeadArea>(*runner, {0, 0}).Kills(), 0) << "clients decide nothing";
    }
    Step(30);
    EXPECT_EQ(ServerCopy<VTDeadArea>({0, 0}).Kills(), 1) << "a dead runner is not killed again";
}

TEST_P(AreaPeerTest, AnInstantBoostAreaThrowsARunnerAlongItsAngleTurnedHalfRoundOnceRunning)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlaceArea<VTInstantBoostArea>("levelobjects/InstantBoostArea", {0, 0}, PlaceOf({0, 0}),
                                  [](VTInstantBoostArea& area, NetworkRunner& runner)
                                  {
                                      UserLevelEditor::UserInstantBoostSave save;
                                      save.Angle = 30.0f;
                                      area.SetUserData(save);
                                      area.SetRunner(&runner);
                                  });
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef player = HumanRefs().front();
    MoveOnto(player, {0, 0});
    Step(20);
    EXPECT_TRUE(_boosts.started.empty()) << "off before the race";
    // Moved off and on again, so the boost in the race comes from a new entry.
    MoveAway(player);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    Step(5);
    MoveOnto(player, {0, 0});
    ASSERT_GE(StepUntil([&] { return !_boosts.started.empty(); }, 30), 0);
    // The runner gets 20 more steps after the first boost, time enough for a second one to show if
    // standing there were to trigger it.
    Step(20);
    ASSERT_EQ(_boosts.started.size(), 1u) << "once per entry";
    EXPECT_EQ(_boosts.started[0].Player, player);
    EXPECT_EQ(_boosts.started[0].Kind, Item::BoostKindType::Instant);
    // An instant boost hands over an angle and no velocity; the small pad does the reverse.
    EXPECT_EQ(_boosts.started[0].Velocity, Vector3());
    // 30 + 180 = 210. The 720 makes a negative angle of the same direction compare equal.
    EXPECT_NEAR(std::fmod(_boosts.started[0].Angle + 720.0f, 360.0f), 210.0f, 1e-3f);
}

// The first runner is alone on the pad for 30 steps, then both stand on it for 60. Their boosts
// are then sorted by player and the gaps are checked for each one.
TEST_P(AreaPeerTest, ASmallBoostPadBoostsEachRunnerOnItsOwnTimerAtMostOnceEveryEighthOfASecond)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlacePad({0, 0}, SmallBoostType::Normal, 45.0f);
    RunRace();
    PrepareRunners();
    // Both runners stand on the one-cell pad together.
    const int players = Platform::LayerMask::NameToLayer("Player");
    // Otherwise the two bodies would push each other off the pad, and the counts would depend on
    // the collision.
    Platform::Physics::IgnoreLayerCollision(players, players, true);
    const PlayerRef first = HumanRefs().front();
    const PlayerRef second = HumanRefs().back();
    MoveOnto(first, {0, 0});
    Step(30);
    MoveOnto(second, {0, 0});
    const Platform::Net::Tick secondArrived = _server->Tick();
    Step(60);
    const int ticksPerBoost = TicksPerBoost();
    std::map<PlayerRef, std::vector<int>> ticks;
    for (const RecordingBoosts::Start& start : _boosts.started)
    {
        EXPECT_EQ(start.Kind, Item::BoostKindType::SmallBoost);
        EXPECT_EQ(start.Angle, 0.0f);
        // 45 + 180 = 225 degrees, so the normal pad's 18 becomes about -12.73 in x and in y.
        EXPECT_NEAR(start.Velocity.x, 18.0f * std::cos(225.0f * 3.14159265f / 180.0f), 1e-3f);
        EXPECT_NEAR(start.Velocity.y, 18.0f * std::sin(225.0f * 3.14159265f / 180.0f), 1e-3f);
        // Kept apart by player, because the delay holds for each runner alone and starts of two
        // runners may lie closer together.
        ticks[start.Player].push_back(start.Tick.Raw);
    }
    // At 8 ticks a boost, 90 ticks have room for 11 and the 60 of the second runner for 7. The
    // lower bounds leave some slack for arriving and settling.
    ASSERT_GE(ticks[first].size(), 8u) << "a second and a half on the pad";
    ASSERT_GE(ticks[second].size(), 5u);
    // 90 / 8 gives 11 full delays, and one more boost for the moment of arrival makes 12.
    EXPECT_LE(ticks[first].size(), 90u / static_cast<std::size_t>(ticksPerBoost) + 1);
    for (const auto& [player, list] : ticks)
    {
        for (std::size_t i = 1; i < list.size(); ++i)
        {
            EXPECT_GE(list[i] - list[i - 1], ticksPerBoost) << player.ToString() << " boost " << i;
        }
    }
    // Three ticks is less than the 8 of a full delay, so a timer shared by both runners would
    // usually show here.
    EXPECT_LE(ticks[second].front() - secondArrived.Raw, 3)
        << "the second runner does not wait for the first's timer";
}

TEST_P(AreaPeerTest, APadsKindGivesItsBuffsForAMomentAndLeavingTheFastPadEndsItsWindBoost)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlacePad({0, 0}, SmallBoostType::Slow);
    PlacePad({3, 0}, SmallBoostType::Fast);
    // The pads stand three cells apart, so the runner is on one at a time.
    PlacePad({6, 0}, SmallBoostType::Normal);
    RunRace();
    PrepareRunners();
    const PlayerRef player = HumanRefs().front();
    VTNetworkObjectController& runner = RunnerOf(player);
    const int slowBuff = 1008;
    const int windBoost = 1010;
    // The normal pad comes first, while no other pad has given anything, so the empty list below
    // speaks for this pad alone.
    MoveOnto(player, {6, 0});
    Step(20);
    EXPECT_FALSE(_boosts.started.empty());
    EXPECT_TRUE(_statusEffects.given->empty()) << "the normal pad gives no buff";
    MoveOnto(player, {0, 0});
    ASSERT_GE(StepUntil([&] { return _statusEffects.Count(slowBuff, &runner) > 0; }, 30), 0);
    const ObjectActionLocalData& slow = _statusEffects.given->back();
    // The buff lasts as long as the delay between two boosts, so it soon runs out once the runner
    // has left.
    EXPECT_EQ(slow.EndTick.Raw - slow.StartTick.Raw, TicksPerBoost());
    EXPECT_EQ(slow.SkillId, 30003);
    MoveOnto(player, {3, 0});
    ASSERT_GE(StepUntil([&] { return runner.GetStatusEffect(Data::BuffType::WindBoost) != nullptr; }, 30), 0);
    EXPECT_GT(_statusEffects.Count(windBoost, &runner), 0);
    // Set by hand to something other than zero, so the zero found later shows that leaving the pad
    // cleared it.
    runner.NetworkCC()->BoostDirection = Platform::Vector2(1.0f, 0.0f);
    MoveAway(player);
    ASSERT_GE(StepUntil([&] { return runner.GetStatusEffect(Data::BuffType::WindBoost) == nullptr; }, 30), 0);
    EXPECT_EQ(runner.NetworkCC()->BoostDirection.Get(), Platform::Vector2())
        << "leaving stops the wind boost";
}

// Follows the pad through three phases: off in the countdown, on in the race, off at the round's
// result. Before the race the missing boost is the sign; later the flag is read on every peer,
// clients included.
TEST_P(AreaPeerTest, BoostPadsAreOffBeforeTheRaceAndAgainFromTheRoundResult)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    PlacePad({0, 0}, SmallBoostType::Normal);
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef player = HumanRefs().front();
    MoveOnto(player, {0, 0});
    Step(30);
    EXPECT_TRUE(_boosts.started.empty()) << "during the countdown";
    MoveAway(player);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    Step(5);
    MoveOnto(player, {0, 0});
    ASSERT_GE(StepUntil([&] { return !_boosts.started.empty(); }, 30), 0) << "on once the race runs";
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_TRUE(At<VTSmallBoostPad>(*peer, {0, 0}).IsBoostAreaEnabled());
    }
    // One runner left alive ends the round, which brings on the result phase.
    KillAllBut({player});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult, 60 * 30), 0);
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_FALSE(At<VTSmallBoostPad>(*peer, {0, 0}).IsBoostAreaEnabled());
    }
}

// A point's side, the steering along x (-1 is left, 1 is right) and whether the wire is expected
// to fire.
struct WireCase
{
    const char* name;
    WirePointDirection direction;
    float input;
    bool fires;
};

// Both sides are tried with both steerings, each at a point of its own, so each count belongs to
// one case.
TEST_P(AreaPeerTest, AWirePointFiresTheWireOncePerEntryForARunnerFacingItsSide)
{
    const WireCase cases[] = {
        {"right, steering right", WirePointDirection::Right, 1.0f, true},
        {"right, steering left", WirePointDirection::Right, -1.0f, false},
        {"left, steering left", WirePointDirection::Left, -1.0f, true},
        {"left, steering right", WirePointDirection::Left, 1.0f, false},
    };
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        // Points at columns 0, 3, 6 and 9, far enough apart that the runner enters one at a time.
        const Cell key{static_cast<int>(3 * i), 0};
        PlaceArea<VTWirePoint>("levelobjects/WirePoint", key, PlaceOf(key) + Vector3(0.0f, 0.5f, 0.0f),
                               [&](VTWirePoint& point, NetworkRunner& runner)
                               {
                                   point.SetData({cases[i].direction});
                                   point.SetRunner(&runner);
                               });
    }
    RunRace();
    PrepareRunners();
    const PlayerRef player = HumanRefs().back();
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const WireCase& c = cases[i];
        const Cell key{static_cast<int>(3 * i), 0};
        // The steering reaches the state authority first, away from the points.
        MoveTo(player, kSteerLane);
        SteerInput(player, c.input);
        // Waits for the server's copy to hold the input, as the steering has to cross the lossy
        // loopback. Entering earlier would test the steering of the case before.
        ASSERT_GE(
            StepUntil([&] { return RunnerOf(player).NetworkCC()->InputDirection.Get().x == c.input; }, 60), 0)
            << c.name;
        MoveOnto(player, key);
        // Twenty steps inside the point, so a wire fired on each tick instead of once per entry
        // would raise the count above 1.
        Step(20);
        EXPECT_EQ(ServerCopy<VTWirePoint>(key).WiresShot(), c.fires ? 1 : 0) << c.name;
        // Steering is released before leaving, so the runner does not drift on towards the next
        // point.
        SteerInput(player, 0.0f);
        MoveAway(player);
        Step(10);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(ServerCopy<VTWirePoint>({static_cast<int>(3 * i), 0}).EnteredCount(), 0u)
            << "fired or left, nothing stays recorded";
    }
}

// Sends a runner with a networked object below it through the entrance. The object has a collider
// and a transform of its own, so it could be taken for a second traveller; it must come along as a
// child and not be teleported itself.
TEST_P(AreaPeerTest, ATeleportEntranceSendsARunnerToItsExitButLeavesWhatHangsBelowTheRunner)
{
    StartAreas(GetParam(), 2, 0, Data::ModeType::Main, false);
    const Cell entrance{0, 0};
    const Cell exit{5, 0};
    for (const Cell key : {entrance, exit})
    {
        PlaceArea<VTTeleportArea>("levelobjects/TeleportArea", key, PlaceOf(key) + Vector3(0.0f, 0.5f, 0.0f),
                                  [&](VTTeleportArea& area, NetworkRunner& runner)
                                  {
                                      area.SetUserData({});
                                      area.SetRunner(&runner);
                                      On<TeleportAreaManager>(runner, _managersId)->AddTeleportArea(area);
                                      // Added a second time on purpose: the count of 2 below holds
                                      // only if the manager ignores an area it already lists.
                                      On<TeleportAreaManager>(runner, _managersId)->AddTeleportArea(area);
                                  });
    }
    const Vector3 target = GroundOf(exit) + Vector3(0.0f, 0.5f, 0.0f);
    for (NetworkRunner* runner : Peers())
    {
        // The target makes the first area an entrance and SetTeleport marks the other as the exit.
        // Both are done on each peer, as the peers hold copies of their own.
        At<VTTeleportArea>(*runner, entrance).SetConnection(target);
        At<VTTeleportArea>(*runner, exit).SetTeleport(true);
        EXPECT_EQ(On<TeleportAreaManager>(*runner, _managersId)->Count(), 2u) << "an area is listed once";
    }
    RunRace();
    PrepareRunners();
    EXPECT_FALSE(ServerCopy<VTTeleportArea>(entrance).IsExit());
    EXPECT_TRUE(ServerCopy<VTTeleportArea>(exit).IsExit());

    // A networked object hanging below the runner, with a collider of its own.
    const PlayerRef player = HumanRefs().front();
    VTNetworkObjectController& runner = RunnerOf(player);
    NetworkObject& attachedTemplate = MakeTemplate<Platform::Net::NetworkTransform>(
        "Attached",
        [](Platform::GameObject& root)
        {
            root.SetLayer(Platform::LayerMask::NameToLayer("Effect"));
            // The collider lets the attached object touch the entrance, without which the test
            // would not tell whether it is skipped.
            root.AddComponent<Platform::BoxCollider>().SetSize(Vector3(0.3f, 0.3f, 0.3f));
        });
    // Keeps the attached box from pushing against the runner it hangs on.
    Platform::Physics::IgnoreLayerCollision(Platform::LayerMask::NameToLayer("Effect"),
                                            Platform::LayerMask::NameToLayer("Player"), true);
    NetworkObject* attached = _server->Spawn(attachedTemplate, runner.transform().Position());
    ASSERT_NE(attached, nullptr);
    attached->transform().SetParent(&runner.transform());
    attached->transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto* attachedMotion = attached->GetComponent<Platform::Net::NetworkTransform>();
    Step(5);

    // The exit does nothing.
    MoveOnto(player, exit);
    Step(20);
    EXPECT_EQ(ServerCopy<VTTeleportArea>(exit).Teleported(), 0);

    MoveAway(player);
    Step(5);
    // The counter is compared with this earlier value, as moving the runner about may already have
    // raised it.
    const std::int32_t before = runner.NetworkCC()->TeleportCount();
    MoveOnto(player, entrance);
    ASSERT_GE(StepUntil([&] { return ServerCopy<VTTeleportArea>(entrance).Teleported() > 0; }, 30), 0);
    EXPECT_EQ(ServerCopy<VTTeleportArea>(entrance).Teleported(), 1) << "the runner only";
    EXPECT_GT(runner.NetworkCC()->TeleportCount(), before + 0);
    EXPECT_EQ(attachedMotion->TeleportCount(), 0) << "what hangs below the runner is not sent on its own";
    EXPECT_LT((runner.transform().Position() - target).Magnitude(), 1.0f);
    // Wider than the runner's bound, because the object hangs one unit above the runner.
    EXPECT_LT((attached->transform().Position() - target).Magnitude(), 2.0f)
        << "it comes along with the runner";
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : _clients)
                      {
                          NetworkObject* copy = nullptr;
                          // A client that does not have the object yet counts as not there, and
                          // the wait goes on. The check comes first, as the copy is read right
                          // after it.
                          if (!peer->TryFindObject(runner.Object()->Id(), copy) ||
                              (copy->transform().Position() - target).Magnitude() > 1.0f)
                          {
                              return false;
                          }
                      }
                      return true;
                  },
                  60),
              0)
        << "every peer sees the runner at the exit";
    // Nothing may be left waiting at the entrance once the runner has gone through.
    EXPECT_EQ(ServerCopy<VTTeleportArea>(entrance).Waiting(), 0u);
}

// One runner touches the goal in the countdown, where nothing may happen, and again in the race,
// where it wins. The other touches it afterwards and must go without a win.
TEST_P(AreaPeerTest, AGoalAreaEndsATimeAttackRaceOnceForTheFirstRunnerOnly)
{
    // Two runners: the host's and a client's, or two clients' of the dedicated server.
    StartAreas(GetParam(), GetParam() == GameMode::Host ? 1 : 2, 0, Data::ModeType::TimeAttack, false);
    PlaceArea<VTGoalArea>("levelobjects/GoalArea", {0, 0}, PlaceOf({0, 0}),
                          [](VTGoalArea& area, NetworkRunner& runner)
                          {
                              area.SetUserData({});
                              area.SetRunner(&runner);
                          });
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown, 60 * 30), 0);
    PrepareRunners();
    const PlayerRef winner = HumanRefs().front();
    const PlayerRef late = HumanRefs().back();
    MoveOnto(winner, {0, 0});
    Step(20);
    EXPECT_EQ(PlayerManager::Get(winner)->WinCount(), 0) << "the countdown ends nothing";
    // The collider is switched off by a win, so it must still be on after the touch in the
    // countdown.
    EXPECT_TRUE(ServerCopy<VTGoalArea>({0, 0}).GoalCollider()->Enabled());
    MoveAway(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    // Half a second at 60 ticks, so that the winner's time is clearly above the 0.4 asked for
    // below.
    Step(30);
    MoveOnto(winner, {0, 0});
    ASSERT_GE(StepUntil([&] { return PlayerManager::Get(winner)->WinCount() == 1; }, 30), 0);
    const float score = PlayerManager::Get(winner)->Score();
    EXPECT_GT(score, 0.4f) << "the time-attack time";
    // The game's own time is read a little later than the score was taken, hence the tolerance.
    EXPECT_NEAR(score, Game(*_server).GetTimeAttackScore(), 0.2f);
    // With the collider off, the second runner has nothing to touch.
    EXPECT_FALSE(ServerCopy<VTGoalArea>({0, 0}).GoalCollider()->Enabled());
    MoveOnto(late, {0, 0});
    ASSERT_GE(StepUntilEntered(GamePhase::POTG, 60 * 10), 0);
    EXPECT_EQ(PlayerManager::Get(winner)->WinCount(), 1);
    EXPECT_EQ(PlayerManager::Get(late)->WinCount(), 0) << "the second runner gets nothing";
}

// Runs every test of the fixture twice, once with a host that also plays and once with a dedicated
// server, and names the runs accordingly.
INSTANTIATE_TEST_SUITE_P(Authorities, AreaPeerTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const auto& info) { return info.param == GameMode::Host ? "Host" : "Server"; });

} // namespace
} // namespace Vantrel::Engine::Testing
