/*
 * Checks what a moving runner shows and sounds like: the boost effects hung on its model, and the
 * ramp sound asked for while it runs fast down a slope. A recording service takes the place of the
 * boost service, so effects can be compared by name, order, parent and angle, while sounds are
 * counted per tick in the journal. The fixture swaps in a template with an animated child model
 * and installs the service before a runner is spawned. The last test runs a server and a client
 * over a lossy link, to tell ticks run for the first time from ticks run again.
 */
#include "MovementTestSupport.h"

#include "hero/movement/IMovementBoostService.h"
#include "platform/anim/Animator.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/LinkConditions.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkInput.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;

// Shows every boost effect asked for as an object of its own and notes its name.
class RecordingBoostService final : public IMovementBoostService
{
public:
    struct Shown
    {
        std::string name;
        Platform::Transform* effect;
    };
    // Kept in the order of the calls, which the test compares with the order of the boost entries.
    std::vector<Shown> shown;

    void CalcWallJumpState(ObjectStates::MovementStates, HeroMovementController&) override {}
    void TrySlopeEffect(IAgent&) override {}
    Platform::Transform* ShowEffect(Platform::Transform& parent, std::string_view name) override
    {
        Platform::GameObject& effect = Platform::GameObject::Create(std::string(name));
        effect.transform().SetParent(&parent);
        shown.push_back({std::string(name), &effect.transform()});
        // The caller gets the transform it may turn, and the record points at the same one, so the
        // test sees an angle that is set after this call.
        return &effect.transform();
    }
};

// The input of a client's runner: always to the right.
class RunRight final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    // Writes the same steering for every tick, so the client's runner never slows down or turns by
    // choice.
    void OnInput(NetworkRunner&, Platform::Net::NetworkInput& input) override
    {
        MoveInput move;
        move.X = 1.0f;
        input.Set(move);
    }
};

// Runners with an animated model, on which the boost effects are shown.
class MovementLooksTest : public MovementPeers
{
protected:
    // Server copies use this layer and client copies the next one, 24 and 25.
    static constexpr int kFirstPeerLayer = 24;

    void SetUp() override
    {
        // The base setup comes first, since the template made below replaces the one the base
        // class holds.
        MovementPeers::SetUp();
        IMovementBoostService::SetInstance(&_boosts);
        _template = &MakeTemplate<MovingAgent>("AnimatedRunner",
                                               [](Platform::GameObject& root)
                                               {
                                                   auto& controller =
                                                       root.AddComponent<Platform::CharacterController>();
                                                   controller.SetHeight(2.0f);
                                                   controller.SetRadius(0.5f);
                                                   controller.SetCenter({0.0f, 1.0f, 0.0f});
                                                   root.AddComponent<HeroMovementController>();
                                                   Platform::GameObject& model =
                                                       Platform::GameObject::Create("Model");
                                                   model.transform().SetParent(&root.transform());
                                                   model.AddComponent<VTObject>();
                                                   model.AddComponent<OrbAcquireDelayTimer>();
                                                   model.AddComponent<Platform::Animator>();
                                                   model.AddComponent<Platform::Net::NetworkAnimator>();
                                               });
    }

    void TearDown() override
    {
        // The peers go down while the service is still installed; clearing it first would leave a
        // runner that asks for it during shutdown without one. The pointer must be cleared
        // afterwards, because it refers to a member of this fixture.
        MovementPeers::TearDown();
        IMovementBoostService::SetInstance(nullptr);
    }

    // A slope about z through the origin, 80 units long: negative angles fall away towards +x.
    static void AddSlope(float angle) { AddBox({0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 10.0f}, angle); }

    RecordingBoostService _boosts;
    // Outlives the peers, which call it until they shut down.
    RunRight _runRight;
};

TEST_F(MovementLooksTest, EachBoostEffectEntryShowsTheEffectOfItsKindTurnedByItsAngle)
{
    AddFloor();
    MovingAgent& agent = SpawnAgent();
    ASSERT_TRUE(RunSteps(agent, 2));
    HeroMovementController& m = Movement(agent);
    Platform::Transform* model = agent.NmaTm();
    ASSERT_NE(model, nullptr);
    using Item::BoostKindType;
    const Vector3 angle(0.0f, 0.0f, 45.0f);
    // Instant is the kind whose effect depends on the angle: without one it shows one effect, with
    // 45 degrees another. Wind and SmallBoost are there to show that an entry may pass without an
    // effect.
    struct Entry
    {
        Item::BoostEffectParam param;
        const char* name; // null: nothing is shown
    } entries[] = {
        {{BoostKindType::WireBoost, {}}, "VP_vfx_wire_boost"},
        {{BoostKindType::Buff, {}}, "VP_vfx_buffboost"},
        {{BoostKindType::Instant, {}}, "VP_vfx_Timing_boost_buff"},
        {{BoostKindType::Instant, angle}, "VP_vfx_Timing_boost_b"},
        {{BoostKindType::Wind, {}}, nullptr},
        {{BoostKindType::SmallBoost, angle}, nullptr},
    };
    for (const Entry& e : entries)
    {
        ASSERT_TRUE(m.BoostEffectParam.Add(e.param));
    }
    // One step is enough for all six entries: they are not spread over several ticks.
    ASSERT_TRUE(RunSteps(agent, 1));

    std::vector<std::string> expected;
    for (const Entry& e : entries)
    {
        if (e.name != nullptr)
        {
            expected.emplace_back(e.name);
        }
    }
    std::vector<std::string> names;
    for (const auto& s : _boosts.shown)
    {
        names.push_back(s.name);
        EXPECT_EQ(s.effect->Parent(), model) << s.name << " is shown on the runner's model";
    }
    EXPECT_EQ(names, expected) << "one effect per entry that has one, in the list's order";
    // Must stop the test on a mismatch, because the lines below index the list. Entry 3 is the
    // angled Instant and entry 2 the same kind without an angle.
    ASSERT_EQ(_boosts.shown.size(), 4u);
    EXPECT_NEAR(_boosts.shown[3].effect->EulerAngles().z, 45.0f, 1e-3f) << "an angled entry turns its effect";
    EXPECT_NEAR(_boosts.shown[2].effect->EulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(MovementLooksTest, TheRampSoundIsAskedForInEveryTickOfAFastRunDownASlopeOnly)
{
    struct Case
    {
        float angle;
        bool ramp;
    } cases[] = {{-30.0f, true}, {30.0f, false}, {0.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        // Each slope needs a world of its own; otherwise the slopes would cross at the origin.
        TearDown();
        SetUp();
        AddSlope(c.angle);
        const float x = -30.0f;
        // Puts the runner 0.2 above the slope's surface at x = -30: for -30 degrees that is 30 *
        // 0.577 + 0.2, about 17.5, and for +30 degrees about -17.1.
        MovingAgent& agent = SpawnAgent({x, x * std::tan(c.angle * 3.14159265f / 180.0f) + 0.2f, 0.0f});
        HeroMovementController& m = Movement(agent);
        // A high acceleration, so that most of the 100 steps are fast enough to count.
        m.GroundAccel = 40.0f;
        m.InputDirection = Vector2(1.0f, 0.0f);
        ASSERT_TRUE(RunSteps(agent, 100));
        int asked = 0;
        int fast = 0;
        for (const MoveSample& s : agent.journal)
        {
            EXPECT_LE(s.sounds, 1u);
            asked += static_cast<int>(s.sounds);
            // The reference speed is twice MaxSpeed less the friction, and half of it is the
            // limit; with a friction of 0 the limit is MaxSpeed itself.
            const bool quick = s.grounded && s.state == MovementStates::Running &&
                               s.velocity.Magnitude() >= 0.5f * (m.MaxSpeed * 2.0f - m.GroundFriction);
            fast += quick ? 1 : 0;
            if (s.sounds != 0)
            {
                EXPECT_TRUE(quick) << "tick " << s.tick << ": only at half the reference speed and more";
            }
        }
        // Without this, the level and the rising slope would pass with 0 sounds merely because the
        // runner never got fast.
        EXPECT_GT(fast, 20) << "the runner runs fast for a while";
        if (c.ramp)
        {
            // Together with the check in the loop this bounds the count from both sides: no sound
            // in a slow tick, and at most two fast ticks without one.
            EXPECT_GE(asked, fast - 2) << "about every fast tick on the slope";
        }
        else
        {
            EXPECT_EQ(asked, 0);
        }
    }
}

TEST_F(MovementLooksTest, APredictingClientAsksForTheRampSoundInItsForwardTicksOnly)
{
    // 120 ms round trip, 5 % of the datagrams lost each way.
    UseNetwork(Platform::Net::LinkConditions{0.06, 0.0, 0.05}, 23);
    AddSlope(-30.0f);
    NetworkRunner& server = StartPeer(GameMode::Server);
    Step();
    NetworkRunner& client = JoinClient();
    // Both peers' copies live in the same physics world at nearly the same place and would push
    // each other off course if their layers collided.
    Platform::Physics::IgnoreLayerCollision(kFirstPeerLayer, kFirstPeerLayer + 1, true);
    // These settings go on the template before the spawn, so that the server's runner and the
    // client's copy both start with them.
    _template->GetComponent<MovingAgent>()->fromInput = true;
    _template->GetComponent<MovingAgent>()->onSpawned = [&server](MovingAgent& a)
    { a.gameObject().SetLayer(kFirstPeerLayer + (a.Runner() == &server ? 0 : 1)); };
    _template->GetComponent<HeroMovementController>()->GroundAccel = 40.0f;
    // As the runner class does, a runner standing on the ground runs once it is steered.
    _template->GetComponent<MovingAgent>()->script = std::make_shared<MovingAgent::Script>(
        [](MovingAgent& a, std::int32_t)
        {
            if (a.MovementState() == MovementStates::Idle && a.NetworkCC()->InputDirection.Get().x != 0.0f)
            {
                a.SetMovementState(MovementStates::Running);
            }
        });
    // The surface is at about 17.3 here, so the runner drops a short way onto the slope. The
    // client's player is named as the one who steers it.
    MovingAgent& origin = SpawnAgent({-30.0f, 17.5f, 0.0f}, &server, client.LocalPlayer());
    const Platform::Net::NetworkId id = origin.NetworkId();
    ASSERT_GE(StepUntil([&] { return On<MovingAgent>(client, id) != nullptr; }), 0);
    MovingAgent& local = *On<MovingAgent>(client, id);
    // The steering starts only once the client has its copy, so the run down the slope is
    // predicted from its beginning.
    client.AddCallbacks(_runRight);
    ASSERT_GE(StepUntil([&] { return origin.transform().Position().x > 5.0f; }, 1200), 0);

    // Collected in a pass of its own, so that the count of repeated ticks below does not depend on
    // the order of the journal's entries.
    std::set<std::int32_t> askedTicks;
    int rerunOnRamp = 0;
    for (const MoveSample& s : local.journal)
    {
        if (s.resimulated)
        {
            // A tick that is corrected and run again has already asked for its sound; asking once
            // more would play it twice.
            EXPECT_EQ(s.sounds, 0u) << "tick " << s.tick << " run again asked for a sound";
        }
        else if (s.sounds != 0)
        {
            askedTicks.insert(s.tick);
        }
    }
    for (const MoveSample& s : local.journal)
    {
        rerunOnRamp += s.resimulated && askedTicks.count(s.tick) != 0 ? 1 : 0;
    }
    EXPECT_GT(askedTicks.size(), 20u) << "the client runs down the slope fast";
    // Guards the check for silence above: if no ramp tick had been run again, it would have proved
    // nothing.
    EXPECT_GT(rerunOnRamp, 0) << "ticks on the ramp were run again";
    // The server runs its own copy of the same runner and asks independently of the client, so its
    // journal is counted separately.
    int serverAsked = 0;
    for (const MoveSample& s : origin.journal)
    {
        serverAsked += static_cast<int>(s.sounds);
    }
    EXPECT_GT(serverAsked, 20) << "the server asks for the sound of the runners it does not steer";
}

} // namespace
} // namespace Vantrel::Engine::Testing
