/*
 * Runs the two ends of a prediction test in separate processes that build the same level and
 * templates. The server spawns a runner driven by the client's input and a drifter that both peers
 * simulate, waits for the walk to end, prints its results and closes the session. The client
 * starts its scripted walk when it gains authority over the runner, and refreshes its own results
 * on each pass until the session ends. Both format their FINAL and DRIFT lines with the same
 * helpers, so the lines can be compared as text.
 */
#include "tests/platform/net/peer/PredictionPeer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "tests/platform/net/Drifter.h"
#include "tests/platform/net/PredictedRunner.h"
#include "tests/platform/net/ScriptedRunnerInput.h"
#include "tests/support/process/RealTimeLoop.h"

#include <cstdio>
#include <memory>
#include <string>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

using Vantrel::Testing::RunUntil;

constexpr const char* kSession = "two-process-prediction";
// The digest window is counted from the drifter's spawn tick and leaves out its end: a drifter
// spawned at tick 100 is digested over ticks 160 to 459.
constexpr std::int32_t kDriftFrom = 60;
constexpr std::int32_t kDriftTicks = 300;

// The table is handed to StartGame by address, so this struct has to outlive the session; both
// roles keep it as a local for their whole run.
struct Templates
{
    NetworkPrefabTable table;
    NetworkObject* runner = nullptr;
    NetworkObject* drifter = nullptr;
};

// Both peers must call this with the same numbers: the client predicts its walk against its own
// colliders, and a differing level would lead to differing positions.
void BuildLevel(Templates& templates)
{
    const auto box = [](const char* name, const Vector3& center, const Vector3& size)
    {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetPosition(center);
        object.AddComponent<BoxCollider>().SetSize(size);
    };
    // The centre lies half a thickness down, so the floor's top is at y = 0. The wall's near face
    // is at 1.7 - 0.5 = 1.2, and the step's top is at 0.125 + 0.125 = 0.25.
    box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    box("Wall", {1.7f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f});
    box("Step", {0.0f, 0.125f, 1.1f}, {6.0f, 0.25f, 1.0f});

    GameObject& runner = GameObject::Create("RunnerTemplate");
    runner.SetActive(false);
    templates.runner = &runner.AddComponent<NetworkObject>("Runner");
    CharacterController& controller = runner.AddComponent<CharacterController>();
    controller.SetHeight(2.0f);
    controller.SetRadius(0.5f);
    // With a height of 2, a centre at 1 puts the bottom of the capsule at the object's origin, so
    // a position on the floor has y = 0.
    controller.SetCenter({0.0f, 1.0f, 0.0f});
    runner.AddComponent<PredictedRunner>();
    templates.table.Register(*templates.runner);

    GameObject& drifter = GameObject::Create("DrifterTemplate");
    drifter.SetActive(false);
    templates.drifter = &drifter.AddComponent<NetworkObject>("Drifter");
    // Lets the client compute the drifter's states itself, which gives the two digests something
    // to compare.
    templates.drifter->SetSimulatesOnEveryPeer(true);
    drifter.AddComponent<Drifter>();
    templates.table.Register(*templates.drifter);
}

class Session : public INetworkRunnerCallbacks
{
public:
    // Stays None until someone joins, which is what the server waits on, and then names the player
    // who gets authority over the runner.
    PlayerRef joined = PlayerRef::None();
    bool ended = false;
    ShutdownReason reason = ShutdownReason::Ok;

    void OnPlayerJoined(NetworkRunner&, PlayerRef player) override { joined = player; }
    void OnShutdown(NetworkRunner&, ShutdownReason why) override
    {
        ended = true;
        reason = why;
    }
};

// FNV-1a over the drifter's states of a range of ticks; "missing" when one is not in the journal.
std::string DriftDigest(const DrifterJournal& journal, std::int32_t spawnTick)
{
    std::uint64_t digest = 1469598103934665603ull;
    for (std::int32_t t = spawnTick + kDriftFrom; t < spawnTick + kDriftFrom + kDriftTicks; ++t)
    {
        // Looked up by tick, so gaps show: one absent tick makes the whole result "missing"
        // instead of a digest over fewer states.
        const auto it = journal.words.find(t);
        if (it == journal.words.end())
        {
            return "missing";
        }
        for (std::uint32_t word : it->second)
        {
            // Each step mixes in a whole 32-bit word. The multiplication wraps modulo 2^64, which
            // is well defined for unsigned values, and the order of words and ticks affects the
            // result.
            digest = (digest ^ word) * 1099511628211ull;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

// Takes the networked position and the move count, not the rendered transform, so smoothing for
// display cannot cause a difference.
std::string FinalOf(const PredictedRunner& runner)
{
    const Vector3 p = runner.NetworkedPosition();
    char text[160];
    std::snprintf(text, sizeof text, "%a %a %a %d", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z), static_cast<int>(runner.Moves.Get()));
    return text;
}

} // namespace

int RunPredictionServer(int walkTicks)
{
    Engine engine;
    Templates templates;
    BuildLevel(templates);
    GameObject& host = GameObject::Create("Runner");
    NetworkRunner& runner = host.AddComponent<NetworkRunner>();
    Session session;
    runner.AddCallbacks(session);
    auto transport = std::make_shared<EnetTransport>();
    StartGameArgs args;
    args.Mode = GameMode::Server;
    args.SessionName = kSession;
    args.PlayerCount = 1;
    args.Address = NetAddress{"127.0.0.1", 0};
    args.Transport = transport;
    args.Templates = &templates.table;
    auto start = runner.StartGame(args);
    if (!start.IsCompleted() || !start.GetResult().Ok)
    {
        std::fprintf(stderr, "server: cannot start\n");
        return 1;
    }
    std::printf("PORT %u\n", static_cast<unsigned>(transport->BoundPort()));
    std::fflush(stdout);
    if (!RunUntil(
            engine, [&] { return !session.joined.IsNone(); }, 30.0))
    {
        std::fprintf(stderr, "server: the client did not join\n");
        return 2;
    }
    // Passing the joined player makes that client the input authority; its HasInputAuthority test
    // is what starts the walk.
    NetworkObject* walker = runner.Spawn(*templates.runner, Vector3(), std::nullopt, session.joined);
    NetworkObject* drifter = runner.Spawn(*templates.drifter, Vector3(1.0f, 0.0f, 0.0f));
    if (walker == nullptr || drifter == nullptr)
    {
        std::fprintf(stderr, "server: cannot spawn\n");
        return 3;
    }
    PredictedRunner& walking = *walker->GetComponent<PredictedRunner>();
    // The walk is over once the runner has stood still for 1.5 s (an input that came too late is a tick the
    // runner did not walk, here and, after its correction, on the client).
    std::int32_t moves = 0;
    // The tick at which the move count last changed; the stillness below is measured from here.
    std::int32_t movedAt = runner.Tick().Raw;
    const bool walked = RunUntil(
        engine,
        [&]
        {
            if (walking.Moves.Get() != moves)
            {
                moves = walking.Moves.Get();
                movedAt = runner.Tick().Raw;
            }
            // Standing still counts only after more than half the walk, since the runner also
            // stands still before the first input arrives. The half leaves room for ticks lost to
            // late input: with 200 walk ticks it takes at least 101 moves and then 90 ticks
            // without another.
            return moves > walkTicks / 2 && runner.Tick().Raw - movedAt >= 90;
        },
        60.0);
    if (!walked)
    {
        std::fprintf(stderr, "server: the runner did not walk (%d ticks)\n", static_cast<int>(moves));
        return 4;
    }
    std::printf("FINAL %s\n", FinalOf(walking).c_str());
    // The digest reaches up to spawn tick + 359, so the walk and the 90 still ticks after it have
    // to last that long, or this prints "missing".
    std::printf("DRIFT %s\n",
                DriftDigest(*drifter->GetComponent<Drifter>()->journal, drifter->SpawnTick().Raw).c_str());
    std::fflush(stdout);
    runner.Shutdown(false, static_cast<ShutdownReason>(101)).Forget();
    // The session object is destroyed before the engine, so it is taken off the runner first.
    runner.RemoveCallbacks(session);
    return 0;
}

int RunPredictionClient(std::uint16_t port, int walkTicks)
{
    Engine engine;
    Templates templates;
    BuildLevel(templates);
    GameObject& object = GameObject::Create("Runner");
    NetworkRunner& runner = object.AddComponent<NetworkRunner>();
    Session session;
    // Starts with no moving ticks, so the script does not walk before the client has its runner.
    ScriptedRunnerInput walk(0);
    runner.AddCallbacks(session);
    runner.AddCallbacks(walk);
    StartGameArgs args;
    args.Mode = GameMode::Client;
    args.SessionName = kSession;
    args.Address = NetAddress{"127.0.0.1", port};
    args.Templates = &templates.table;
    auto start = runner.StartGame(args);
    if (!RunUntil(
            engine, [&] { return start.IsCompleted(); }, 15.0) ||
        !start.GetResult().Ok)
    {
        std::fprintf(stderr, "client: cannot join\n");
        return 1;
    }
    std::string final;
    // Remains "unseen" when no drifter ever appeared, which keeps that case apart from "missing",
    // where states are absent from the journal.
    std::string drift = "unseen";
    std::shared_ptr<RunnerJournal> walkerJournal;
    const bool ended = RunUntil(
        engine,
        [&]
        {
            for (NetworkObject* networked : runner.SpawnedObjects())
            {
                if (const auto* walker = networked->GetComponent<PredictedRunner>())
                {
                    // Holding the journal doubles as the mark that the walk has begun, so
                    // SetMovingTicks is called once and later passes do not restart it.
                    if (!walkerJournal && networked->HasInputAuthority())
                    {
                        // A shared pointer keeps the journal readable after the runner object is
                        // gone; LATE is printed from it after the session has ended.
                        walkerJournal = walker->journal;
                        walk.SetMovingTicks(walkTicks);
                    }
                    final = FinalOf(*walker);
                }
                if (const auto* drifter = networked->GetComponent<Drifter>())
                {
                    // Computed afresh on each pass. It reads "missing" until the journal covers
                    // the whole window, and the last pass that sees the drifter decides what is
                    // printed.
                    drift = DriftDigest(*drifter->journal, networked->SpawnTick().Raw);
                }
            }
            return session.ended;
        },
        90.0);
    const auto statistics = runner.GetPredictionStatistics();
    runner.RemoveCallbacks(session);
    runner.RemoveCallbacks(walk);
    // Also guards the journal access below: without authority over a runner the pointer is still
    // null.
    if (!ended || !walkerJournal)
    {
        std::fprintf(stderr, "client: the session did not end as expected\n");
        return 2;
    }
    std::printf("FINAL %s\n", final.c_str());
    std::printf("DRIFT %s\n", drift.c_str());
    std::printf("LATE %d\n", walkerJournal->lateInputs);
    std::printf("RERUN %llu\n", static_cast<unsigned long long>(statistics.ResimulatedTicks));
    std::printf("REASON %d\n", static_cast<int>(session.reason));
    std::fflush(stdout);
    return 0;
}

} // namespace Vantrel::Platform::Net::Testing
