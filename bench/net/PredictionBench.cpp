// The cost of prediction on a client:
//
//   BM_ClientResimulation   one client frame with a predicted test runner (a character controller walking
//                           against a wall and over a step) 8 ticks ahead of the newest snapshot: the
//                           snapshot taken, the runner put back to the server's state and its 8 newer ticks
//                           run again, then the frame's forward tick and the input sent. Only the client's
//                           update is timed (the server shares the process). Counter "rerun_ticks": re-run
//                           ticks per frame.

#include "platform/engine/Engine.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "tests/platform/net/PredictedRunner.h"
#include "tests/platform/net/ScriptedRunnerInput.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Net;
using namespace Vantrel::Platform::Net::Testing;

namespace
{

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kServerLayer = 24;
constexpr int kClientLayer = 25;

void AddBox(const char* name, const Vector3& center, const Vector3& size)
{
    GameObject& object = GameObject::Create(name);
    object.Transform().SetPosition(center);
    object.AddComponent<BoxCollider>().SetSize(size);
}

NetworkRunner& StartRunner(GameMode mode, NetworkPrefabTable& templates, LoopbackNetwork& network)
{
    GameObject& object = GameObject::Create("Runner");
    NetworkRunner& runner = object.AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.Mode = mode;
    args.SessionName = "bench";
    args.Templates = &templates;
    args.Transport = network.CreateTransport();
    runner.StartGame(std::move(args)).Forget();
    return runner;
}

void BM_ClientResimulation(benchmark::State& state)
{
    Engine engine;
    Physics::IgnoreLayerCollision(kServerLayer, kClientLayer, true);
    AddBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    AddBox("Wall", {1.7f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
    AddBox("Step", {0.0f, 0.125f, 1.1f}, {6.0f, 0.25f, 1.0f});

    NetworkPrefabTable templates;
    GameObject& templateObject = GameObject::Create("RunnerTemplate");
    templateObject.SetActive(false);
    templateObject.AddComponent<NetworkObject>("Runner");
    CharacterController& controller = templateObject.AddComponent<CharacterController>();
    controller.SetHeight(2.0f);
    controller.SetRadius(0.5f);
    controller.SetCenter({0.0f, 1.0f, 0.0f});
    PredictedRunner& runnerTemplate = templateObject.AddComponent<PredictedRunner>();
    runnerTemplate.onSpawned = [](PredictedRunner& spawned)
    { spawned.gameObject().SetLayer(spawned.HasStateAuthority() ? kServerLayer : kClientLayer); };
    templates.Register(*templateObject.GetComponent<NetworkObject>());

    // A 105 ms round trip: with the input margin the client re-runs 9 ticks after each snapshot (the target
    // speaks of 8).
    auto network = LoopbackNetwork::Create(LinkConditions{0.0525, 0.0, 0.0}, 7);
    NetworkRunner& server = StartRunner(GameMode::Server, templates, *network);
    using Clock = std::chrono::steady_clock;
    Clock::time_point clientStart;
    Clock::time_point clientEnd;
    HookHandle before =
        engine.AddStageCallback(FrameStage::FixedNetwork, [&] { clientStart = Clock::now(); });
    NetworkRunner& client = StartRunner(GameMode::Client, templates, *network);
    HookHandle after = engine.AddStageCallback(FrameStage::FixedNetwork, [&] { clientEnd = Clock::now(); });
    ScriptedRunnerInput walk(1 << 30);
    client.AddCallbacks(walk);
    for (int i = 0; i < 120 && !client.IsRunning(); ++i)
    {
        engine.Step(kFrame);
    }
    if (!client.IsRunning())
    {
        state.SkipWithError("the client did not join");
        return;
    }
    server.Spawn(*templateObject.GetComponent<NetworkObject>(), Vector3(), std::nullopt,
                 client.LocalPlayer());
    for (int i = 0; i < 180; ++i)
    {
        engine.Step(kFrame);
    }
    const std::uint64_t rerunBefore = client.GetPredictionStatistics().ResimulatedTicks;
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        engine.Step(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(clientEnd - clientStart).count());
        ++frames;
    }
    state.counters["rerun_ticks"] =
        static_cast<double>(client.GetPredictionStatistics().ResimulatedTicks - rerunBefore) /
        static_cast<double>(frames);
    state.counters["lead_ticks"] = client.PredictedTick().Raw - client.Tick().Raw;
}
BENCHMARK(BM_ClientResimulation)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
