// Costs of the networking layer for a full match: 32 players and 500 networked objects of 16 words each, 60
// ticks per second, a tenth of the words changing every tick (by small amounts, as positions and timers do).
//
//   BM_ServerSnapshotSerialisation   the state authority's work per tick: the frame of every object's words
//   and
//                                    one delta per client against the frame that client acknowledged
//                                    (argument: how many different acknowledged frames the clients have).
//                                    Counter "bytes_per_client_per_s": snapshot bytes one client receives per
//                                    second at 60 Hz.
//   BM_ClientSnapshotApply           a client's work per snapshot: rebuilding the frame from the delta and
//                                    applying it to its 500 objects (validation, copy, change detection).
//   BM_LoopbackSessionFrame          one frame of a real session in one process (a server and 32 clients over
//                                    the in-memory loopback): every runner's update.

#include "platform/engine/Cloneable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkArray.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"
#include "platform/net/StateHistory.h"
#include "platform/net/WireProtocol.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Net;

namespace
{

constexpr int kPlayers = 32;
constexpr int kObjects = 500;
constexpr int kWords = 16;
constexpr int kTickRate = 60;
constexpr int kFrames = 512;

// kFrames consecutive states of every object's words: each tick a tenth of the words move a little.
const std::vector<std::vector<std::uint32_t>>& States()
{
    static const std::vector<std::vector<std::uint32_t>> states = []
    {
        std::mt19937 random(42);
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        std::uniform_int_distribution<int> step(-120, 120);
        std::vector<std::vector<std::uint32_t>> all(kFrames, std::vector<std::uint32_t>(kObjects * kWords));
        for (auto& word : all[0])
        {
            word = random() % 100000;
        }
        for (int f = 1; f < kFrames; ++f)
        {
            all[f] = all[f - 1];
            for (auto& word : all[f])
            {
                if (chance(random) < 0.1)
                {
                    word += static_cast<std::uint32_t>(step(random));
                }
            }
        }
        return all;
    }();
    return states;
}

void Capture(StateFrame& frame, const std::vector<std::uint32_t>& words)
{
    frame.Reserve(kObjects, words.size());
    for (int o = 0; o < kObjects; ++o)
    {
        frame.Append(NetworkId{static_cast<std::uint32_t>(o + 1)},
                     std::span<const std::uint32_t>(words.data() + o * kWords, kWords));
    }
}

void BM_ServerSnapshotSerialisation(benchmark::State& state)
{
    const int distinctBaselines = static_cast<int>(state.range(0));
    const auto& states = States();
    StateHistory history(64);
    // Warm the history so that every client has an acknowledged frame.
    int tick = 1;
    for (; tick <= 8; ++tick)
    {
        Capture(history.Next(Tick(tick)), states[static_cast<std::size_t>(tick)]);
    }
    std::uint64_t bytes = 0;
    std::uint64_t snapshots = 0;
    // As the runner does: one body per distinct baseline, buffers kept from tick to tick.
    std::vector<std::pair<std::int32_t, ByteWriter>> bodies(static_cast<std::size_t>(distinctBaselines));
    ByteWriter packet;
    for (auto _ : state)
    {
        StateFrame& frame = history.Next(Tick(tick));
        Capture(frame, states[static_cast<std::size_t>(tick % kFrames)]);
        std::size_t used = 0;
        for (int client = 0; client < kPlayers; ++client)
        {
            // Clients acknowledged one to `distinctBaselines` ticks ago (round trips of 0 to ~100 ms).
            const Tick acked(tick - 1 - client % distinctBaselines);
            const StateFrame* baseline = history.Find(acked);
            std::size_t index = 0;
            while (index < used && bodies[index].first != acked.Raw)
            {
                ++index;
            }
            if (index == used)
            {
                bodies[index].first = acked.Raw;
                bodies[index].second.Clear();
                SnapshotCodec::Encode(frame, baseline, bodies[index].second);
                ++used;
            }
            packet.Clear();
            WireProtocol::WriteHeader(packet,
                                      WireProtocol::SnapshotHeader{Tick(tick), acked, 1234567, 3, 7654321});
            packet.WriteBytes(bodies[index].second.Bytes());
            bytes += packet.Size();
            ++snapshots;
            benchmark::DoNotOptimize(packet.Bytes().data());
        }
        ++tick;
    }
    state.counters["bytes_per_snapshot"] = static_cast<double>(bytes) / static_cast<double>(snapshots);
    state.counters["bytes_per_client_per_s"] =
        static_cast<double>(bytes) / static_cast<double>(snapshots) * kTickRate;
}
BENCHMARK(BM_ServerSnapshotSerialisation)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

// A client's copy of one object's state as the runner keeps it.
struct ObjectState
{
    std::vector<std::uint32_t> words = std::vector<std::uint32_t>(kWords);
    std::vector<std::uint32_t> renderFrom = std::vector<std::uint32_t>(kWords);
    std::vector<std::uint32_t> detected = std::vector<std::uint32_t>(kWords);
    std::int32_t tick = 0;
};

void BM_ClientSnapshotApply(benchmark::State& state)
{
    const auto& states = States();
    // The snapshots the server sends, each against the previous frame.
    std::vector<std::vector<std::uint8_t>> snapshots(kFrames);
    {
        StateFrame previous;
        Capture(previous, states[0]);
        for (int f = 1; f < kFrames; ++f)
        {
            StateFrame frame;
            Capture(frame, states[static_cast<std::size_t>(f)]);
            ByteWriter writer;
            SnapshotCodec::Encode(frame, &previous, writer);
            snapshots[static_cast<std::size_t>(f)] = writer.Take();
            previous = std::move(frame);
        }
    }
    std::vector<ObjectState> objects(kObjects);
    StateFrame baseline;
    Capture(baseline, states[0]);
    int f = 1;
    int changedProperties = 0;
    for (auto _ : state)
    {
        if (f == kFrames)
        {
            // The recorded sequence starts over from its first frame (outside the measured cost, rarely).
            state.PauseTiming();
            baseline.Clear();
            Capture(baseline, states[0]);
            f = 1;
            state.ResumeTiming();
        }
        ByteReader reader(snapshots[static_cast<std::size_t>(f)]);
        StateFrame rebuilt;
        if (!SnapshotCodec::Decode(reader, &baseline, rebuilt))
        {
            state.SkipWithError("snapshot did not decode");
            break;
        }
        for (const StateFrame::Entry& entry : rebuilt.Entries())
        {
            ObjectState& object = objects[entry.Id.Raw - 1];
            const auto words = rebuilt.WordsOf(entry);
            object.renderFrom = object.words;
            std::copy(words.begin(), words.end(), object.words.begin());
            object.tick = f;
            if (object.detected != object.words)
            {
                // One change callback per property that changed (here: one word per property).
                for (int w = 0; w < kWords; ++w)
                {
                    changedProperties += object.detected[static_cast<std::size_t>(w)] !=
                                                 object.words[static_cast<std::size_t>(w)]
                                             ? 1
                                             : 0;
                }
                object.detected = object.words;
            }
        }
        baseline = std::move(rebuilt);
        ++f;
    }
    benchmark::DoNotOptimize(changedProperties);
}
BENCHMARK(BM_ClientSnapshotApply)->Unit(benchmark::kMicrosecond);

// ---- a real session
// ------------------------------------------------------------------------------------------

class SixteenWords : public Cloneable<SixteenWords, NetworkBehaviour>
{
public:
    NetworkArray<std::int32_t, kWords> Words{this, "Words"};
    std::mt19937* random = nullptr;

    SixteenWords() = default;
    SixteenWords(const SixteenWords& other)
        : Cloneable<SixteenWords, NetworkBehaviour>(other), random(other.random)
    {
    }

    void FixedUpdateNetwork() override
    {
        for (std::size_t i = 0; i < kWords; ++i)
        {
            if ((*random)() % 10 == 0)
            {
                Words.Set(i, Words.Get(i) + static_cast<std::int32_t>((*random)() % 241) - 120);
            }
        }
    }
};

void BM_LoopbackSessionFrame(benchmark::State& state)
{
    Engine engine;
    std::mt19937 random(1);
    NetworkPrefabTable templates;
    GameObject& templateObject = GameObject::Create("Template");
    templateObject.SetActive(false);
    templateObject.AddComponent<NetworkObject>("SixteenWords");
    templateObject.AddComponent<SixteenWords>().random = &random;
    templates.Register(*templateObject.GetComponent<NetworkObject>());

    auto network = LoopbackNetwork::Create(LinkConditions{0.03, 0.0, 0.0});
    const auto start = [&](GameMode mode)
    {
        NetworkRunner& runner = GameObject::Create("Runner").AddComponent<NetworkRunner>();
        StartGameArgs args;
        args.Mode = mode;
        args.SessionName = "bench";
        args.PlayerCount = kPlayers;
        args.Templates = &templates;
        args.Transport = network->CreateTransport();
        runner.StartGame(args).Forget();
        return &runner;
    };
    NetworkRunner* server = start(GameMode::Server);
    engine.Step(1.0f / kTickRate);
    for (int i = 0; i < kPlayers; ++i)
    {
        start(GameMode::Client);
    }
    for (int i = 0; i < 60; ++i)
    {
        engine.Step(1.0f / kTickRate);
    }
    for (int i = 0; i < kObjects; ++i)
    {
        server->Spawn(*templateObject.GetComponent<NetworkObject>());
    }
    for (int i = 0; i < 60; ++i)
    {
        engine.Step(1.0f / kTickRate);
    }
    const auto before = server->GetStatistics();
    for (auto _ : state)
    {
        engine.Step(1.0f / kTickRate);
    }
    const auto after = server->GetStatistics();
    const double snapshots = static_cast<double>(after.SnapshotsSent - before.SnapshotsSent);
    state.counters["players"] = static_cast<double>(server->ActivePlayers().size());
    state.counters["bytes_per_client_per_s"] =
        snapshots > 0
            ? static_cast<double>(after.SnapshotBytesSent - before.SnapshotBytesSent) / snapshots * kTickRate
            : 0.0;
}
BENCHMARK(BM_LoopbackSessionFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace
