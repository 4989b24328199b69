/*
 * Checks the life of a box obstacle on networked peers: hit or smashed, hidden, then back after
 * its respawn time or at a reset. The fixture starts two players in the given mode and places two
 * boxes. Tests act on a box by moving a runner onto it, by calling the server's manager, by
 * raising an event or by changing the game phase. Results are read from the server's box state,
 * from what the peers show, and from recorded events and status effects.
 */
#include "levelobjects/box/BoxObstacleEvent.h"
#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/physics/BoxCollider.h"
#include "tests/levelobjects/support/EventRecorder.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::BoxObstacle;
using LevelObjects::BoxObstacleEvent;
using LevelObjects::BoxObstacleState;

// A skill effect's side of a destruction, of the kind it is made with.
class FakeEffectSide final : public Platform::Cloneable<FakeEffectSide>, public IDestruction
{
public:
    // A borrowed pointer to a row of the data table, null until the test sets it. That happens
    // before the next step, so the contact with the box finds it filled.
    const Data::SkillDestructionData* data = nullptr;
    const Data::SkillDestructionData* GetDestructionData() const override { return data; }
    void OnDestruction() override {}
};

class BoxObstaclePeerTest : public LevelObjectsFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        StartWithObjects(GetParam(), 2, 0);
        PlaceBoxObstacle(kBox);
        PlaceBoxObstacle(kOther);
    }

    void RaceWithRunnersAway()
    {
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        ASSERT_GE(StepUntil([&] { return State(kBox) == BoxObstacleState::Idle; }), 0);
    }

    BoxObstacleState State(Cell cell) { return At<BoxObstacle>(*_server, cell).State(); }
    int Hits(const EventRecorder<BoxObstacleEvent>& events) const
    {
        return events.Count([](const BoxObstacleEvent& e)
                            { return e.EventType == BoxObstacleEvent::E::Hit; });
    }

    static constexpr Cell kBox{1, 0};
    static constexpr Cell kOther{5, 0};
};

TEST_P(BoxObstaclePeerTest, DuringTheCountdownRunnersPassThroughBoxesWithoutHittingThem)
{
    EventRecorder<BoxObstacleEvent> events;
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    const PlayerRef player = HumanRefs().front();
    MoveOnto(player, kBox);
    Step(20);
    EXPECT_EQ(Hits(events), 0);
    // A disabled box stays visible, so this state and the check below tell a box that ignores
    // contact from one that is gone.
    EXPECT_EQ(State(kBox), BoxObstacleState::Disabled);
    EXPECT_TRUE(ShownEverywhere(kBox, true));
}

TEST_P(BoxObstaclePeerTest, ARunnerRunningIntoABoxGetsTheStumbleOnceForHalfASecondAndTheBoxReturns)
{
    RaceWithRunnersAway();
    const PlayerRef player = HumanRefs().back();
    IAgent* agent = &RunnerOf(player);
    MoveOnto(player, kBox);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    Step(10);
    ASSERT_EQ(_statusEffects.Count(BoxObstacle::HitBuffId, agent), 1) << "the hit's buff, applied once";
    // The assertion on the count makes sure that the list is not empty, so back() is valid.
    const ObjectActionLocalData& given = _statusEffects.given->back();
    EXPECT_EQ(given.SkillId, 1001);
    EXPECT_EQ(given.SkillLevel, 1);
    EXPECT_EQ(given.EndTick.Raw - given.StartTick.Raw, 30) << "0.5 s at 60 ticks a second";
    EXPECT_EQ(State(kBox), BoxObstacleState::WaitingRespawn);

    // Moved off first, so that the returning box does not meet the runner again and the closing
    // count can stay at 1.
    MoveAway(player);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }, 4 * 60), 0);
    EXPECT_EQ(State(kBox), BoxObstacleState::Idle);
    EXPECT_EQ(_statusEffects.Count(BoxObstacle::HitBuffId, agent), 1);
}

TEST_P(BoxObstaclePeerTest, TwoRunnersEnteringOneBoxInOneTickLeaveOneHit)
{
    RaceWithRunnersAway();
    EventRecorder<BoxObstacleEvent> events;
    const std::vector<PlayerRef> players = HumanRefs();
    MoveOnto(players[0], kBox);
    // Both moves precede the next step, so the entries fall together. Which runner gets the buff
    // is left open; the sum over both has to be 1.
    MoveOnto(players[1], kBox);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    Step(10);
    EXPECT_EQ(Hits(events), 1);
    EXPECT_EQ(_statusEffects.Count(BoxObstacle::HitBuffId, &RunnerOf(players[0])) +
                  _statusEffects.Count(BoxObstacle::HitBuffId, &RunnerOf(players[1])),
              1);
}

TEST_P(BoxObstaclePeerTest, ASmashShowsBreakOnEveryPeerWhileEffectsAndBlocksThatDoNotBreakBoxesLeaveThem)
{
    RaceWithRunnersAway();
    EventRecorder<UI::WorldEffectTextUIEvent> texts;
    EventRecorder<BoxObstacleEvent> events;
    // Effects of every kind, each a collider that enters the other box.
    for (const Data::DestructionType kind : {Data::DestructionType::A, Data::DestructionType::B,
                                             Data::DestructionType::C, Data::DestructionType::D})
    {
        const auto* row = Data::DataManager::Instance().SkillDestructionData().Find(kind);
        ASSERT_NE(row, nullptr);
        Platform::GameObject& effect = Platform::GameObject::Create("Effect");
        effect.AddComponent<Platform::BoxCollider>().SetSize(Platform::Vector3(0.5f, 0.5f, 0.5f));
        effect.AddComponent<FakeEffectSide>().data = row->get();
        effect.transform().SetPosition(PlaceOf(kOther) + Platform::Vector3(0.0f, 0.5f, 0.0f));
        Step(3);
        // The expected result comes from the box's own answer for this effect, not from a list in
        // the test: the box must be hidden if it breaks and shown if it does not. The event count
        // after the loop adds that none of the four kinds breaks it.
        const bool breaks =
            At<BoxObstacle>(*_server, kOther).GetDestructionResult(*effect.GetComponent<FakeEffectSide>());
        EXPECT_EQ(ShownEverywhere(kOther, !breaks), true) << "kind " << static_cast<int>(kind);
        Platform::Object::Destroy(&effect);
        Step();
    }
    EXPECT_EQ(events.Count([](const BoxObstacleEvent& e)
                           { return e.EventType == BoxObstacleEvent::E::Destruction; }),
              0)
        << "the shipped table lists no kind that breaks a box";

    Boxes(*_server).Destruction(kBox);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    // The text is expected once from each peer, so the total is the number of peers, whereas the
    // state below is read on the server alone.
    EXPECT_EQ(texts.Count([](const UI::WorldEffectTextUIEvent& e) { return e.Text == "Break!"; }),
              static_cast<int>(Peers().size()));
    EXPECT_EQ(State(kBox), BoxObstacleState::WaitingRespawn);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }, 4 * 60), 0);
}

TEST_P(BoxObstaclePeerTest, ARoundResetBringsBrokenBoxesBackAtOnceButNotHittableUntilTheNextRace)
{
    RaceWithRunnersAway();
    const PlayerRef player = HumanRefs().front();
    MoveOnto(player, kBox);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    MoveAway(player);
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    const int frames = StepUntil([&] { return ShownEverywhere(kBox, true); }, 120);
    ASSERT_GE(frames, 0);
    EXPECT_LT(frames, 60);
    EXPECT_EQ(State(kBox), BoxObstacleState::Disabled);
    // The reset has to cancel the pending respawn as well, not just show the box: a timer left
    // running would belong to a box that is already back.
    EXPECT_FALSE(At<BoxObstacle>(*_server, kBox).RespawnTimer().IsRunning());
    // Created after the first hit, so that one is not counted. The other box has not been touched,
    // which shows that the reset disables whole boxes too.
    EventRecorder<BoxObstacleEvent> events;
    MoveOnto(player, kOther);
    Step(20);
    EXPECT_EQ(Hits(events), 0);
}

TEST_P(BoxObstaclePeerTest, WhenTheOnlyRunnerDiesTheBoxesAreResetAndEnabledAgain)
{
    RaceWithRunnersAway();
    Boxes(*_server).Destruction(kBox);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, PlayerRef::None());
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }, 30), 0);
    // Unlike the round's end, the death of the runners leaves the box Idle and not Disabled, since
    // the race goes on.
    EXPECT_EQ(State(kBox), BoxObstacleState::Idle);
}

TEST_P(BoxObstaclePeerTest, AHitForAPlayerWithoutARunnerBurstsTheBoxAndItStillComesBack)
{
    RaceWithRunnersAway();
    // No runner belongs to player 42. The burst and the respawn must not depend on finding one;
    // just the buff is left out.
    Boxes(*_server).Hit(kBox, PlayerRef::FromPlayerId(42));
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, false); }), 0);
    EXPECT_EQ(_statusEffects.given->size(), 0u);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kBox, true); }, 4 * 60), 0);
    EXPECT_EQ(State(kBox), BoxObstacleState::Idle);
}

TEST_P(BoxObstaclePeerTest, ACallForACellNoBoxHoldsIsLoggedOnEveryPeerAndChangesNothing)
{
    RaceWithRunnersAway();
    // The hit names a real player but a cell without a box. Neither call may hide one of the two
    // placed boxes or hand out a buff.
    Boxes(*_server).Hit(Cell{9, 9}, HumanRefs().front());
    Boxes(*_server).Respawn(Cell{9, 9});
    Step(20);
    EXPECT_TRUE(Logged("BoxObstacleManager: no object holds the cell (9, 9)"));
    EXPECT_TRUE(ShownEverywhere(kBox, true));
    EXPECT_TRUE(ShownEverywhere(kOther, true));
    EXPECT_EQ(_statusEffects.given->size(), 0u);
}

// Each TEST_P above runs twice, once per mode, and the lambda turns the mode into the readable end
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Peers, BoxObstaclePeerTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return info.param == GameMode::Host ? std::string("Host")
                                                                 : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
