/*
 * Puts runners and lying effects on conveyor belts of a single-player peer and compares how far
 * they move with the push the belt reports. The fixture starts the peer and lays the floor; each
 * test adds belts, starts them all through the manager's MoveAll and then steps the simulation.
 * Riders join by landing on a belt or through the manager's AddPlayer with the belt's index. Order
 * matters: a stopped belt takes neither riders nor effects, so a test that wants a rider starts
 * the belts before the runner arrives.
 */
#include "tests/levelobjects/platform/RideTestSupport.h"

#include "levelobjects/belt/ConveyorBeltTrigger.h"
#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "platform/physics/SphereCollider.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// An effect lying still, of a kind that belts carry or not.
class LyingEffect final : public Platform::Cloneable<LyingEffect, VTNetworkEffect>
{
public:
    // Declaring the copy constructor below suppresses the implicit default one, so it is asked for
    // here.
    LyingEffect() = default;
    // Only the base is copied, because this class adds no fields; the carried flag is inherited
    // and travels with the base.
    LyingEffect(const LyingEffect& other) : Cloneable(other) {}
    bool IsActivated() const override { return true; }
    void SetCarried(bool carried) { _isAffectedByPlatformObject = carried; }
};

// Belts level with a floor on a single-player peer, with a real runner.
class ConveyorBeltTest : public RidePeers
{
protected:
    // Not owned. It is null until SetUp has started the peer, and the helpers below dereference it
    // unchecked.
    NetworkRunner* _single = nullptr;

    void SetUp() override
    {
        RidePeers::SetUp();
        _single = &StartSingle();
        AddFloor();
    }

    ConveyorBeltManager& Belts() { return Manager<ConveyorBeltManager>(*_single); }

    // Drops the runner from 0.05 above the given place and steps until it is grounded, for at most
    // 120 steps. Simulation time passes here, so a running belt may already have moved the runner
    // on return. The check is an EXPECT because a fatal gtest assertion cannot be used in a
    // function that returns a value.
    MovingAgent& StandingRunner(const Vector3& at)
    {
        MovingAgent& agent = SpawnAgent(at + Vector3(0.0f, 0.05f, 0.0f));
        EXPECT_GE(StepUntil([&] { return Movement(agent).IsGrounded.Get(); }, 120), 0);
        return agent;
    }

    // The script sets the input anew whenever it runs, so the steering holds until another call
    // replaces it. It captures x by value and so can outlive this call.
    static void Steer(MovingAgent& agent, float x)
    {
        agent.script = std::make_shared<MovingAgent::Script>(
            [x](MovingAgent& a, std::int32_t) { a.NetworkCC()->InputDirection = Vector2(x, 0.0f); });
    }

    // What the belts moved the runner by in one tick: its move less what its own step covered.
    Vector3 PushedInOneTick(MovingAgent& agent)
    {
        const Vector3 before = agent.transform().Position();
        Step();
        // The velocity is read after the step, so it is the one that tick ended with. For example,
        // a runner at velocity -3 that moved -0.0667 in a 1/60 s tick covered -0.05 itself and was
        // pushed by -0.0167.
        return agent.transform().Position() - before - Movement(agent).Velocity.Get() * _single->DeltaTime();
    }
};

TEST_F(ConveyorBeltTest, ARunningBeltPushesItsRidersBySpeedTimesTheTickEveryTick)
{
    struct Case
    {
        float speed;
        ConveyorBeltDirection direction;
        // Signed along x: Right is positive and Left negative. A belt of speed 0 must still accept
        // a rider, but move it by nothing.
        float perSecond;
    };
    const Case cases[] = {
        {0.4f, ConveyorBeltDirection::Right, 0.4f},
        {1.0f, ConveyorBeltDirection::Left, -1.0f},
        {2.5f, ConveyorBeltDirection::Right, 2.5f},
        {0.0f, ConveyorBeltDirection::Left, 0.0f},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.speed));
        ConveyorBelt& belt = AddBelt(*_single, {x, 0.0f, 0.0f}, 8, c.speed, c.direction);
        // Keeps the belts 20 units apart, since those of earlier cases stay in the level and keep
        // running.
        x += 20.0f;
        EXPECT_NEAR(belt.PushPerTick().x, c.perSecond * _single->DeltaTime(), 1e-6f);
        Belts().MoveAll();
        MovingAgent& agent = StandingRunner(belt.transform().Position());
        ASSERT_GE(StepUntil([&] { return belt.IsRider(agent.PlayerRef()); }, 60), 0);
        float total = 0.0f;
        // Sixty ticks make one second, so the sum can be compared with the speed itself: at 0.4
        // each tick adds about 0.00667 and the total comes to 0.4.
        for (int i = 0; i < 60; ++i)
        {
            const Vector3 pushed = PushedInOneTick(agent);
            ASSERT_NEAR(pushed.x, c.perSecond * _single->DeltaTime(), Tolerance()) << "tick " << i;
            total += pushed.x;
        }
        // Each tick's place is kept to the millimetre: over 60 ticks at most 60 half-millimetres off.
        EXPECT_NEAR(total, c.perSecond, 0.031f) << "one second";
        // The next runner is the same player's.
        DespawnAgent(agent);
    }
}

TEST_F(ConveyorBeltTest, ARunnerStandingOnABeltBeforeTheRaceIsTakenOnlyOnceItStepsOnAgain)
{
    ConveyorBelt& belt = AddBelt(*_single, {}, 6, 1.0f, ConveyorBeltDirection::Right);
    MovingAgent& agent = StandingRunner({0.0f, 0.0f, 0.0f});
    // Ten ticks on a stopped belt show that mere presence does not make a rider.
    Step(10);
    EXPECT_FALSE(belt.IsRider(agent.PlayerRef()));
    Belts().MoveAll();
    Step(30);
    EXPECT_FALSE(belt.IsRider(agent.PlayerRef())) << "only a new entry into the area counts";
    const float before = agent.transform().Position().x;
    Step(10);
    EXPECT_NEAR(agent.transform().Position().x, before, Tolerance()) << "it is not pushed";

    // The walk to x -5 takes the runner out of the belt's area, and turning round then gives the
    // new entry that counts.
    Steer(agent, -1.0f);
    ASSERT_GE(StepUntil([&] { return agent.transform().Position().x < -5.0f; }, 300), 0);
    Steer(agent, 1.0f);
    ASSERT_GE(StepUntil([&] { return belt.IsRider(agent.PlayerRef()); }, 300), 0);
}

TEST_F(ConveyorBeltTest, ARunnerWalkingOffKeepsAPushThatFadesToNothingInHalfASecond)
{
    ConveyorBelt& belt = AddBelt(*_single, {}, 6, 1.0f, ConveyorBeltDirection::Left);
    Belts().MoveAll();
    MovingAgent& agent = StandingRunner({1.0f, 0.0f, 0.0f});
    ASSERT_GE(StepUntil([&] { return belt.IsRider(agent.PlayerRef()); }, 60), 0);
    // It walks the way the belt pushes, so its own step and the push add up; PushedInOneTick
    // separates them again.
    Steer(agent, -1.0f);
    ASSERT_GE(StepUntil([&] { return !belt.IsRider(agent.PlayerRef()); }, 300), 0);
    // The tick in which the rider was found gone; the ages in the table below count from here.
    const Tick left = _single->Tick();
    ASSERT_TRUE(belt.HasAfterPush(agent.PlayerRef()));
    // From one tick after leaving, the factor is 1 - after / 30, held at 0 from 30 on: 15 ticks
    // give 0.5 and 29 give 1/30. The leaving tick itself gives 0, because the push begins with the
    // next one.
    struct Case
    {
        int after;
        float factor;
    };
    // Almost the whole push right after leaving, half of it 0.25 s later, nothing from 0.5 s on.
    for (const Case& c : {Case{0, 0.0f}, Case{1, 29.0f / 30.0f}, Case{15, 0.5f}, Case{29, 1.0f / 30.0f},
                          Case{30, 0.0f}, Case{200, 0.0f}})
    {
        // The tick is passed in, so ages up to 200 are asked for without stepping, and the loop
        // below still sees the first three ticks after leaving.
        EXPECT_NEAR(belt.AfterPushFactor(agent.PlayerRef(), Tick(left.Raw + c.after)), c.factor, 1e-5f)
            << c.after << " ticks after";
    }
    // The runner really gets it: the next ticks move it left by the fading push beyond its own step.
    for (int i = 1; i <= 3; ++i)
    {
        const Vector3 pushed = PushedInOneTick(agent);
        const float expected =
            belt.PushPerTick().x * belt.AfterPushFactor(agent.PlayerRef(), _single->Tick());
        EXPECT_NEAR(pushed.x, expected, Tolerance()) << "tick " << i;
        // Even the third tick keeps 27/30 of 1/60, about 0.015, so this bound rules out a push
        // that is merely lost in the tolerance.
        EXPECT_LT(pushed.x, -0.01f);
    }

    // Leaving again without riding in between arms no new push; riding again clears it.
    Belts().RemovePlayer(0, agent.PlayerRef());
    // Three ticks have passed since leaving. Had the second removal armed a new push, its age here
    // would be 28 ticks and the factor about 0.07 instead of 0.
    EXPECT_EQ(belt.AfterPushFactor(agent.PlayerRef(), Tick(left.Raw + 31)), 0.0f);
    Belts().AddPlayer(0, agent.PlayerRef());
    EXPECT_FALSE(belt.HasAfterPush(agent.PlayerRef()));
    Belts().RemovePlayer(0, agent.PlayerRef());
    // Armed afresh at the current tick, so one tick later the factor is 29/30, about 0.97.
    EXPECT_GT(belt.AfterPushFactor(agent.PlayerRef(), Tick(_single->Tick().Raw + 1)), 0.9f);
}

TEST_F(ConveyorBeltTest, ResetsDeathsAndRailsDecideWhatARiderKeeps)
{
    // Belts are numbered in the order they are added: this one is 0, the one on the rail 1 and the
    // third, added further down, 2.
    ConveyorBelt& belt = AddBelt(*_single, {}, 6, 1.0f, ConveyorBeltDirection::Right);
    ConveyorBelt& railBorne = AddBelt(*_single, {30.0f, 2.0f, 0.0f}, 4, 1.0f, ConveyorBeltDirection::Right);
    AddRail(*_single, {28, 2}, {32, 2});
    PutOnRail(*_single, {30, 2}, RailObjectMode::Normal, railBorne);
    Belts().MoveAll();
    MovingAgent& agent = StandingRunner({0.0f, 0.0f, 0.0f});
    const PlayerRef player = agent.PlayerRef();

    // A death on the server: it stops riding and gets the after-push of every belt.
    Belts().AddPlayer(0, player);
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::Dead, player);
    EXPECT_FALSE(belt.IsRider(player));
    EXPECT_TRUE(belt.HasAfterPush(player));
    EXPECT_FALSE(railBorne.HasAfterPush(player)) << "a belt on a rail gives none";
    // Every runner dead: every belt is emptied and runs on.
    Belts().AddPlayer(0, player);
    // The player was put back on the belt first, since the Dead event had already taken it off and
    // the next check would otherwise hold trivially.
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, player);
    EXPECT_FALSE(belt.IsRider(player));
    EXPECT_TRUE(belt.IsEnabled());
    // A round's reset stops the belts; a stopped belt takes nobody and pushes nobody.
    Belts().Initialize();
    EXPECT_FALSE(belt.IsEnabled());
    // Calls the belt directly, past the manager and the physics, to show that the belt itself
    // refuses while stopped.
    belt.AddNetworkObjectController(agent);
    EXPECT_FALSE(belt.IsRider(player));

    // Indexes: a second registration keeps one; removing the first renumbers the others.
    ConveyorBelt& third = AddBelt(*_single, {60.0f, 0.0f, 0.0f}, 3, 1.0f, ConveyorBeltDirection::Left);
    Belts().Register(third);
    EXPECT_EQ(Belts().Count(), 3u);
    Belts().Remove(belt);
    EXPECT_EQ(railBorne.Index(), 0);
    EXPECT_EQ(third.Index(), 1);
    // Two belts are left, with indexes 0 and 1, so 2 lies just past the end and -3 below the
    // start. Both are expected to be logged.
    Belts().AddPlayer(2, player);
    Belts().AddPlayer(-3, player);
    EXPECT_TRUE(Logged("No belt 2"));
    EXPECT_TRUE(Logged("No belt -3"));
}

TEST_F(ConveyorBeltTest, ARunningBeltCarriesTheSpawnedEffectsLyingOnItThatBeltsCarry)
{
    ConveyorBelt& belt = AddBelt(*_single, {}, 6, 1.0f, ConveyorBeltDirection::Right);
    ConveyorBeltTrigger* enter = nullptr;
    ConveyorBeltTrigger* exit = nullptr;
    for (ConveyorBeltTrigger* trigger : belt.gameObject().GetComponentsInChildren<ConveyorBeltTrigger>(true))
    {
        (trigger->Mode() == TriggerMode::Enter ? enter : exit) = trigger;
    }
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(exit, nullptr);
    NetworkObject& kind =
        MakeTemplate<LyingEffect>("LyingEffect", [](Platform::GameObject& root)
                                  { root.AddComponent<Platform::SphereCollider>().SetIsTrigger(true); });
    // The explicit return type matters: without it the lambda would return a copy instead of the
    // spawned effect. The carried flag is set in the callback handed to Spawn, so the effect has
    // it before any trigger is told of it.
    auto lay = [&](bool carried) -> LyingEffect&
    {
        NetworkObject* spawned =
            _single->Spawn(kind, Vector3(0.0f, 0.5f, 0.0f), std::nullopt, PlayerRef::None(),
                           [carried](NetworkRunner&, NetworkObject& o)
                           { o.GetComponent<LyingEffect>()->SetCarried(carried); });
        EXPECT_NE(spawned, nullptr);
        return *spawned->GetComponent<LyingEffect>();
    };
    LyingEffect& carried = lay(true);
    LyingEffect& unmoved = lay(false);
    Platform::Collider& carriedCollider = *carried.GetComponent<Platform::SphereCollider>();
    Platform::Collider& unmovedCollider = *unmoved.GetComponent<Platform::SphereCollider>();

    // A stopped belt takes no effect.
    enter->OnTriggerEnter(carriedCollider);
    EXPECT_EQ(belt.EffectCount(), 0u);
    Belts().MoveAll();
    enter->OnTriggerEnter(carriedCollider);
    enter->OnTriggerEnter(carriedCollider);
    enter->OnTriggerEnter(unmovedCollider);
    EXPECT_EQ(belt.EffectCount(), 1u) << "once, and only a kind belts carry";

    const Vector3 from = carried.transform().Position();
    // The belt has to move the networked position along with the transform, so both are measured.
    const Vector3 networkedFrom = carried.NetworkData.Get().Position;
    const Vector3 stillAt = unmoved.transform().Position();
    Step(30);
    // Thirty ticks at speed 1 come to 0.5 units.
    const float pushed = 30.0f * belt.PushPerTick().x;
    EXPECT_NEAR(carried.transform().Position().x - from.x, pushed, 1e-4f);
    EXPECT_NEAR(carried.NetworkData.Get().Position.x - networkedFrom.x, pushed, 1e-4f);
    EXPECT_EQ(unmoved.transform().Position(), stillAt);

    // Leaving lets it lie; a despawned effect is dropped at the next push; a round's reset empties the belt.
    exit->OnTriggerExit(carriedCollider);
    EXPECT_EQ(belt.EffectCount(), 0u);
    const Vector3 left = carried.transform().Position();
    Step(5);
    EXPECT_EQ(carried.transform().Position(), left);
    // Put back on the belt so that it is held when despawned. Neither the effect nor its collider
    // may be used after that.
    enter->OnTriggerEnter(carriedCollider);
    _single->Despawn(*carried.Object());
    Step();
    EXPECT_EQ(belt.EffectCount(), 0u);
    LyingEffect& again = lay(true);
    enter->OnTriggerEnter(*again.GetComponent<Platform::SphereCollider>());
    EXPECT_EQ(belt.EffectCount(), 1u);
    Belts().Initialize();
    Step();
    EXPECT_EQ(belt.EffectCount(), 0u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
