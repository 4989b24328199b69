#include "MovementTestSupport.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/LinkConditions.h"
#include "platform/net/NetworkInput.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

#include <cstring>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;

// The steering of a course tick: runs right and left in turns between two walls, jumps every 45 ticks
// (on walls too), and takes a buff boost every 150.
MoveInput CourseInput(std::int32_t t)
{
    MoveInput input;
    input.X = (t / 200) % 2 == 0 ? 1.0f : -1.0f;
    input.Jump = t % 45 == 20 ? 1 : 0;
    input.Boost = t % 150 == 75 ? 1 : 0;
    return input;
}

// A client's input for its runner: the course from the tick the test starts it at.
class CourseDriver final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    std::int32_t startTick = 0;
    int made = 0;

    void OnInput(NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        if (startTick == 0)
        {
            input.Set(MoveInput{});
            return;
        }
        input.Set(CourseInput(runner.Tick().Raw - startTick));
        ++made;
    }
};

class MovementPredictionTest : public MovementPeers
{
protected:
    static constexpr int kFirstPeerLayer = 24;

    // Outlives the peers, which call it until they shut down.
    CourseDriver _driver;
    // The ticks of a stat buff that only the server applies: [from, to).
    std::int32_t _buffFrom = 0;
    std::int32_t _buffTo = 0;

    // The course: a floor between two "WallArea" walls, and a step on the way. The runners' jumps push
    // less and shorter than the defaults, so that they stay between the walls.
    void BuildCourse()
    {
        HeroMovementController& settings = *_template->GetComponent<HeroMovementController>();
        settings.JumpVerticalAccel = 0.5f;
        settings.WallJumpVerticalAccel = 0.5f;
        settings.SingleJumpMaxDuration = 0.3f;
        settings.DoubleJumpMaxDuration = 0.2f;
        AddBox({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 10.0f});
        AddWall(9.0f, 60.0f);
        AddWall(-9.0f, 60.0f, false);
        AddBox({4.0f, 0.15f, 0.0f}, {2.0f, 0.3f, 10.0f});
    }
};

TEST_F(MovementPredictionTest, TheSameInputsOnTheSameGeometryGiveBitIdenticalSteps)
{
    BuildCourse();
    std::vector<std::vector<MoveSample>> runs;
    for (int run = 0; run < 2; ++run)
    {
        MovingAgent& agent = SpawnAgent({-3.0f, 0.0f, 0.0f});
        ASSERT_TRUE(RunSteps(agent, 1));
        const std::int32_t start = agent.journal.back().tick + 1;
        agent.script = std::make_shared<MovingAgent::Script>(
            [start](MovingAgent& a, std::int32_t tick)
            {
                const MoveInput input = CourseInput(tick - start);
                a.NetworkCC()->InputDirection = Vector2(input.X, input.Y);
                if (input.Jump != 0)
                {
                    a.UseJump();
                }
                if (input.Boost != 0)
                {
                    a.NetworkCC()->BuffBoost();
                }
            });
        agent.journal.clear();
        ASSERT_TRUE(RunSteps(agent, 600));
        runs.push_back(agent.journal);
        runs.back().resize(600);
        DespawnAgent(agent);
    }
    bool walled = false;
    for (std::size_t i = 0; i < 600; ++i)
    {
        const MoveSample& a = runs[0][i];
        const MoveSample& b = runs[1][i];
        ASSERT_EQ(std::memcmp(&a.position, &b.position, sizeof(Vector3)), 0) << "step " << i;
        ASSERT_EQ(std::memcmp(&a.velocity, &b.velocity, sizeof(Vector3)), 0) << "step " << i;
        ASSERT_EQ(std::memcmp(&a.motion, &b.motion, sizeof(Vector3)), 0) << "step " << i;
        ASSERT_EQ(a.state, b.state) << "step " << i;
        ASSERT_EQ(a.jumpedCount, b.jumpedCount) << "step " << i;
        walled = walled || a.state == MovementStates::WallSliding;
    }
    EXPECT_TRUE(walled) << "the course reaches a wall";
}

TEST_F(MovementPredictionTest, APredictingClientEndsEveryReRunEqualToTheServerWithBoostsAndWalls)
{
    // 120 ms round trip, 5 % of the datagrams lost each way.
    UseNetwork(Platform::Net::LinkConditions{0.06, 0.0, 0.05}, 11);
    BuildCourse();
    NetworkRunner& server = StartPeer(GameMode::Server);
    Step();
    NetworkRunner& client = JoinClient();
    CourseDriver& driver = _driver;
    client.AddCallbacks(driver);
    // Each peer's copy stands on a layer of its own: the peers share this process's physics world.
    Platform::Physics::IgnoreLayerCollision(kFirstPeerLayer, kFirstPeerLayer + 1, true);
    _template->GetComponent<MovingAgent>()->fromInput = true;
    _template->GetComponent<MovingAgent>()->onSpawned = [&server](MovingAgent& a)
    { a.gameObject().SetLayer(kFirstPeerLayer + (a.Runner() == &server ? 0 : 1)); };

    MovingAgent& origin = SpawnAgent({-3.0f, 0.0f, 0.0f}, &server, client.LocalPlayer());
    const Platform::Net::NetworkId id = origin.NetworkId();
    ASSERT_GE(StepUntil([&] { return On<MovingAgent>(client, id) != nullptr; }), 0);
    MovingAgent& local = *On<MovingAgent>(client, id);
    ASSERT_TRUE(local.Object()->IsSimulatedHere());
    Step(60);
    driver.startTick = client.PredictedTick().Raw + 1;
    ASSERT_GE(StepUntil([&] { return driver.made >= 900; }, 3000), 0);
    const std::int32_t last = client.PredictedTick().Raw;
    driver.startTick = 0; // standing still from here
    ASSERT_GE(StepUntil([&] { return origin.words.count(last + 30) != 0; }), 0);
    Step(30);

    const auto& prediction = client.GetPredictionStatistics();
    EXPECT_GT(prediction.Resimulations, 500u);
    int compared = 0;
    for (const auto& [tick, words] : local.words)
    {
        const auto it = origin.words.find(tick);
        if (it == origin.words.end() || tick < driver.startTick || tick > last)
        {
            continue;
        }
        ASSERT_EQ(words, it->second) << "tick " << tick;
        ++compared;
    }
    EXPECT_GE(compared, 850);
    bool walled = false;
    bool boosted = false;
    for (const MoveSample& s : origin.journal)
    {
        walled = walled || s.state == MovementStates::WallSliding || s.state == MovementStates::WallJumping;
    }
    boosted = origin.NetworkCC()->LocalState().BuffBoostTimer.IsRunning();
    EXPECT_TRUE(walled);
    EXPECT_TRUE(boosted);
}

TEST_F(MovementPredictionTest, AStatBuffAppliedOnlyOnTheServerIsPredictedOnceItsStateArrives)
{
    // 120 ms round trip, 5 % of the datagrams lost each way.
    UseNetwork(Platform::Net::LinkConditions{0.06, 0.0, 0.05}, 17);
    BuildCourse();
    NetworkRunner& server = StartPeer(GameMode::Server);
    Step();
    NetworkRunner& client = JoinClient();
    client.AddCallbacks(_driver);
    Platform::Physics::IgnoreLayerCollision(kFirstPeerLayer, kFirstPeerLayer + 1, true);
    _template->GetComponent<MovingAgent>()->fromInput = true;
    _template->GetComponent<MovingAgent>()->onSpawned = [&server](MovingAgent& a)
    { a.gameObject().SetLayer(kFirstPeerLayer + (a.Runner() == &server ? 0 : 1)); };

    MovingAgent& origin = SpawnAgent({-3.0f, 0.0f, 0.0f}, &server, client.LocalPlayer());
    const Platform::Net::NetworkId id = origin.NetworkId();
    ASSERT_GE(StepUntil([&] { return On<MovingAgent>(client, id) != nullptr; }), 0);
    MovingAgent& local = *On<MovingAgent>(client, id);
    const HeroMovementController& settings = *_template->GetComponent<HeroMovementController>();
    const float groundCap = settings.GroundMaxSpeed;
    const float airCap = settings.AirMaxSpeed;
    const float groundAccel = settings.GroundAccel;
    const float airAccel = settings.AirAccel;
    // The server's stats change for a while, as its stats storage pushes a buff into the runner; the
    // client's storage never hears of it.
    origin.script = std::make_shared<MovingAgent::Script>(
        [=, this](MovingAgent& a, std::int32_t tick)
        {
            HeroMovementController& m = *a.NetworkCC();
            const bool buffed = _buffFrom != 0 && tick >= _buffFrom && tick < _buffTo;
            m.GroundMaxSpeed = buffed ? 24.0f : groundCap;
            m.AirMaxSpeed = buffed ? 24.0f : airCap;
            m.GroundAccel = buffed ? 35.5f : groundAccel;
            m.AirAccel = buffed ? 35.5f : airAccel;
        });
    Step(60);
    _driver.startTick = client.PredictedTick().Raw + 1;
    _buffFrom = _driver.startTick + 200;
    _buffTo = _buffFrom + 300;
    ASSERT_GE(StepUntil([&] { return _driver.made >= 800; }, 3000), 0);
    const std::int32_t last = client.PredictedTick().Raw;
    _driver.startTick = 0;
    ASSERT_GE(StepUntil([&] { return origin.words.count(last + 30) != 0; }), 0);
    Step(30);

    // Each newest run that stepped with the server's stats of its tick equals the server's tick bit for
    // bit. Only the runs made before the change had reached the client step with the old ones.
    int compared = 0;
    int buffedCompared = 0;
    int stale = 0;
    for (const auto& [tick, words] : local.words)
    {
        const auto it = origin.words.find(tick);
        if (it == origin.words.end() || tick < _driver.startTick || tick > last)
        {
            continue;
        }
        if (local.groundCaps.at(tick) != origin.groundCaps.at(tick))
        {
            ++stale;
            continue;
        }
        ASSERT_EQ(words, it->second) << "tick " << tick;
        ++compared;
        buffedCompared += tick >= _buffFrom && tick < _buffTo ? 1 : 0;
    }
    EXPECT_GE(compared, 650);
    EXPECT_GE(buffedCompared, 220) << "the client steps with the buffed stats";
    EXPECT_LE(stale, 2 * 60) << "at most the time the change takes to arrive, at its start and its end";
    EXPECT_GT(stale, 0) << "the change reaches the client only with the server's state";
}

TEST_F(MovementPredictionTest, AClientsCopyOfARunnerFollowsItsPoseWithoutLeavingThePhysicsWorld)
{
    UseNetwork(Platform::Net::LinkConditions{0.03, 0.0, 0.0}, 5);
    BuildCourse();
    NetworkRunner& server = StartPeer(GameMode::Server);
    Step();
    NetworkRunner& client = JoinClient();
    Platform::Physics::IgnoreLayerCollision(kFirstPeerLayer, kFirstPeerLayer + 1, true);
    _template->GetComponent<MovingAgent>()->onSpawned = [&server](MovingAgent& a)
    { a.gameObject().SetLayer(kFirstPeerLayer + (a.Runner() == &server ? 0 : 1)); };
    MovingAgent& origin = SpawnAgent({-3.0f, 0.0f, 0.0f}, &server);
    origin.script = std::make_shared<MovingAgent::Script>(
        [](MovingAgent& a, std::int32_t) { a.NetworkCC()->InputDirection = Vector2(1.0f, 0.0f); });
    const Platform::Net::NetworkId id = origin.NetworkId();
    ASSERT_GE(StepUntil([&] { return On<MovingAgent>(client, id) != nullptr; }), 0);
    MovingAgent& copy = *On<MovingAgent>(client, id);
    ASSERT_FALSE(copy.Object()->IsSimulatedHere());
    Platform::CharacterController& capsule = *copy.GetComponent<Platform::CharacterController>();

    // The copy's pose is written every tick and frame; its controller is placed there, never switched off.
    int switchedOff = 0;
    auto& disabled = Platform::Engine::Current()->BehaviourDisabled();
    const auto watching = disabled.Subscribe([&](Platform::Behaviour& behaviour)
                                             { switchedOff += &behaviour == &capsule ? 1 : 0; });
    const float startX = copy.transform().Position().x;
    for (int frame = 0; frame < 120; ++frame)
    {
        Step();
        ASSERT_TRUE(capsule.IsRegistered()) << "frame " << frame;
        const Vector3 at = copy.transform().Position();
        Platform::RaycastHit hit;
        ASSERT_TRUE(Platform::Physics::Raycast(at + Vector3(0.0f, 5.0f, 0.0f), Vector3::Down(), hit, 5.0f,
                                               1 << (kFirstPeerLayer + 1)))
            << "frame " << frame;
        EXPECT_EQ(&hit.collider->gameObject(), &copy.gameObject());
    }
    disabled.Unsubscribe(watching);
    EXPECT_EQ(switchedOff, 0);
    EXPECT_GT(copy.transform().Position().x, startX + 1.0f) << "the copy ran along";
}

} // namespace
} // namespace Vantrel::Engine::Testing
