// Replication costs for a match-like load at 60 ticks per second: 4 runners of 24 words, every word changing
// every tick, and 300 level objects of 8 words of which 40 move every tick. Words hold fixed point
// (thousandths). A runner's position moves by up to 0.133 a tick (8 units a second) on the ground plane and a
// little vertically, its rotation by up to 0.004 per component, its other 17 words (speeds, timers, gauges)
// by small steps; a moving level object (platform, spinner) moves by up to 0.033 a tick and turns by up to
// 0.013 per quaternion component, its eighth word (a phase) counting ticks.
//
// Each client gets its view planned within a byte budget (ClientView) and delta-coded against the view it
// acknowledged; the client side rebuilds every snapshot as the runner does, so the figures are of decoded,
// consistent state. A change counts as delivered when the client's rebuilt state carries it; "within two
// snapshots" means every moving object's rebuilt state is at most one snapshot interval old after each
// snapshot.
//
//   BM_MatchServerSerialisation   the state authority's work per tick for 4 clients: recording the frame and,
//                                 on snapshot ticks, planning and encoding each client's snapshot.
//                                 Arguments: snapshots per second, acknowledgement delay in snapshots.
//   BM_MatchBandwidth             the smallest budget (10-byte steps) that delivers every change within two
//                                 snapshots, and the bytes per client per second it takes, over 20 seconds
//                                 after 5 of filling.

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/ClientView.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"
#include "platform/net/StateHistory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <random>
#include <unordered_map>
#include <vector>

using namespace Vantrel::Platform::Net;
using NetTick = Vantrel::Platform::Net::Tick;

namespace
{

constexpr int kTickRate = 60;
constexpr int kClients = 4;
constexpr int kRunners = 4;
constexpr int kRunnerWords = 24;
constexpr int kLevelObjects = 300;
constexpr int kLevelWords = 8;
constexpr int kMovers = 40;
constexpr std::size_t kHeaderBytes = 17; // the snapshot header before the body
constexpr int kWarmUpSeconds = 5;

struct MatchObject
{
    NetworkId id;
    std::vector<std::uint32_t> words;
    bool runner = false;
    bool moving = false;
};

class MatchWorld
{
public:
    MatchWorld() : _random(2024)
    {
        std::uint32_t id = 1;
        for (int r = 0; r < kRunners; ++r)
        {
            _objects.push_back(
                {NetworkId{id++}, std::vector<std::uint32_t>(kRunnerWords, 1000u), true, true});
        }
        for (int o = 0; o < kLevelObjects; ++o)
        {
            const bool moving = o % (kLevelObjects / kMovers) == 0 && o / (kLevelObjects / kMovers) < kMovers;
            _objects.push_back(
                {NetworkId{id++}, std::vector<std::uint32_t>(kLevelWords, 5000u + o), false, moving});
        }
    }

    void Advance()
    {
        ++_tick;
        for (MatchObject& object : _objects)
        {
            if (!object.moving)
            {
                continue;
            }
            auto& w = object.words;
            if (object.runner)
            {
                w[0] += static_cast<std::uint32_t>(Step(133));
                w[1] += static_cast<std::uint32_t>(Step(20));
                w[2] += static_cast<std::uint32_t>(Step(133));
                for (int i = 3; i < 7; ++i)
                {
                    w[i] += static_cast<std::uint32_t>(Step(4));
                }
                for (int i = 7; i < kRunnerWords; ++i)
                {
                    w[i] += static_cast<std::uint32_t>(NonZero(i < 10 ? 30 : 3));
                }
            }
            else
            {
                for (int i = 0; i < 3; ++i)
                {
                    w[i] += static_cast<std::uint32_t>(NonZero(33));
                }
                for (int i = 3; i < 7; ++i)
                {
                    w[i] += static_cast<std::uint32_t>(NonZero(13));
                }
                w[7] += 1;
            }
        }
    }

    // The frame of the current tick and each object's last change tick.
    void Capture(StateFrame& frame, std::vector<NetTick>& changedAt)
    {
        frame.Clear();
        frame.FrameTick = NetTick(_tick);
        changedAt.clear();
        for (const MatchObject& object : _objects)
        {
            frame.Append(object.id, object.words);
            changedAt.push_back(object.moving ? NetTick(_tick) : NetTick(1));
        }
    }

    std::int32_t CurrentTick() const { return _tick; }

private:
    std::int32_t Step(int range) { return std::uniform_int_distribution<int>(-range, range)(_random); }
    std::int32_t NonZero(int range)
    {
        const std::int32_t step = Step(range);
        return step != 0 ? step : 1;
    }

    std::mt19937 _random;
    std::vector<MatchObject> _objects;
    std::int32_t _tick = 0;
};

// One client's side of the exchange: snapshots rebuilt against their baseline, acknowledged after a delay.
class ClientSide
{
public:
    explicit ClientSide(std::size_t ackDelay) : _ackDelay(ackDelay) {}

    bool Receive(const std::vector<std::uint8_t>& body, NetTick frameTick, NetTick baselineTick)
    {
        const StateFrame* baseline = baselineTick.Raw != 0 ? _received.Find(baselineTick) : nullptr;
        if (baselineTick.Raw != 0 && baseline == nullptr)
        {
            return false;
        }
        StateFrame rebuilt;
        ByteReader reader(body);
        if (!SnapshotCodec::Decode(reader, baseline, rebuilt, frameTick))
        {
            return false;
        }
        // As the runner applies snapshots: an object keeps the newest state it was given (a snapshot that
        // left it out carries older words).
        for (const auto& entry : rebuilt.Entries())
        {
            std::int32_t& newest = _newestStateTick[entry.Id.Raw];
            newest = std::max(newest, entry.StateTick.Raw);
        }
        StateFrame& slot = _received.Next(frameTick);
        slot = std::move(rebuilt);
        _acks.push_back(frameTick);
        return true;
    }
    // The tick of the newest state the client holds of an object (0: none).
    std::int32_t NewestStateTick(NetworkId id) const
    {
        const auto it = _newestStateTick.find(id.Raw);
        return it != _newestStateTick.end() ? it->second : 0;
    }
    // What the server has heard acknowledged by now.
    NetTick Acked() const
    {
        return _acks.size() > _ackDelay ? _acks[_acks.size() - 1 - _ackDelay] : NetTick();
    }

private:
    std::size_t _ackDelay;
    StateHistory _received{64};
    std::deque<NetTick> _acks;
    std::unordered_map<std::uint32_t, std::int32_t> _newestStateTick;
};

struct RunResult
{
    std::uint64_t bytes = 0;
    int snapshots = 0;
    int worstAgeInSnapshots = 0; // the oldest moving object's state after a snapshot, in snapshot intervals
    bool consistent = true;
};

RunResult Run(int snapshotRate, std::size_t budget, std::size_t ackDelay, int seconds)
{
    MatchWorld world;
    ClientView view;
    ClientSide client(ackDelay);
    StateFrame frame;
    std::vector<NetTick> changedAt;
    ByteWriter body;
    RunResult result;
    const int interval = kTickRate / snapshotRate;
    const int warmUp = kWarmUpSeconds * kTickRate; // the client's state fills first (the level's objects)
    for (int t = 0; t < seconds * kTickRate; ++t)
    {
        world.Advance();
        if (world.CurrentTick() % interval != 0)
        {
            continue;
        }
        world.Capture(frame, changedAt);
        const StateFrame& planned = view.Plan(frame, changedAt, client.Acked(), budget);
        const StateFrame* baseline = view.Baseline();
        body.Clear();
        SnapshotCodec::Encode(planned, baseline, body, SnapshotCodec::StateTicks::Kept);
        const NetTick baselineTick = baseline != nullptr ? baseline->FrameTick : NetTick();
        view.Commit();
        result.consistent = client.Receive(body.Bytes(), frame.FrameTick, baselineTick) && result.consistent;
        if (t < warmUp)
        {
            continue;
        }
        result.bytes += body.Size() + kHeaderBytes;
        ++result.snapshots;
        for (const auto& entry : frame.Entries())
        {
            const std::int32_t held = client.NewestStateTick(entry.Id);
            if (held == 0)
            {
                result.worstAgeInSnapshots = 1 << 20;
                continue;
            }
            if (changedAt[static_cast<std::size_t>(&entry - frame.Entries().data())].Raw ==
                frame.FrameTick.Raw)
            {
                const int age = (frame.FrameTick.Raw - held) / interval;
                result.worstAgeInSnapshots = std::max(result.worstAgeInSnapshots, age);
            }
        }
    }
    return result;
}

void BM_MatchServerSerialisation(benchmark::State& state)
{
    const int snapshotRate = static_cast<int>(state.range(0));
    const auto ackDelay = static_cast<std::size_t>(state.range(1));
    const int interval = kTickRate / snapshotRate;
    MatchWorld world;
    std::vector<ClientView> views(kClients);
    std::vector<ClientSide> clients(kClients, ClientSide(ackDelay));
    StateFrame frame;
    std::vector<NetTick> changedAt;
    ByteWriter body;
    // The clients' side runs outside the timing.
    std::vector<std::vector<std::uint8_t>> bodies(kClients);
    std::vector<NetTick> baselines(kClients);
    for (int warm = 0; warm < kTickRate; ++warm)
    {
        world.Advance();
    }
    for (auto _ : state)
    {
        world.Advance();
        world.Capture(frame, changedAt);
        const bool snapshotTick = world.CurrentTick() % interval == 0;
        if (snapshotTick)
        {
            for (int c = 0; c < kClients; ++c)
            {
                const StateFrame& planned = views[c].Plan(frame, changedAt, clients[c].Acked(), 600);
                const StateFrame* baseline = views[c].Baseline();
                body.Clear();
                SnapshotCodec::Encode(planned, baseline, body, SnapshotCodec::StateTicks::Kept);
                baselines[c] = baseline != nullptr ? baseline->FrameTick : NetTick();
                views[c].Commit();
                bodies[c] = body.Bytes();
            }
        }
        benchmark::DoNotOptimize(body.Bytes().data());
        if (snapshotTick)
        {
            state.PauseTiming();
            for (int c = 0; c < kClients; ++c)
            {
                clients[c].Receive(bodies[c], frame.FrameTick, baselines[c]);
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MatchServerSerialisation)
    ->Args({60, 1})
    ->Args({60, 6})
    ->Args({30, 1})
    ->Args({30, 3})
    ->Unit(benchmark::kMicrosecond);

void BM_MatchBandwidth(benchmark::State& state)
{
    const int snapshotRate = static_cast<int>(state.range(0));
    const auto ackDelay = static_cast<std::size_t>(state.range(1));
    constexpr int kSeconds = 25;
    std::size_t budget = 0;
    RunResult best;
    for (auto _ : state)
    {
        for (budget = 100; budget <= 4000; budget += 10)
        {
            best = Run(snapshotRate, budget, ackDelay, kSeconds);
            if (best.consistent && best.worstAgeInSnapshots <= 1)
            {
                break;
            }
        }
    }
    if (!best.consistent)
    {
        state.SkipWithError("a client could not rebuild a snapshot");
        return;
    }
    state.counters["budget_bytes"] = static_cast<double>(budget);
    state.counters["bytes_per_snapshot"] = static_cast<double>(best.bytes) / best.snapshots;
    state.counters["bytes_per_client_per_s"] = static_cast<double>(best.bytes) / (kSeconds - kWarmUpSeconds);
    state.counters["worst_age_snapshots"] = best.worstAgeInSnapshots;
    // The same load with no budget: every change in every snapshot.
    const RunResult unlimited = Run(snapshotRate, 0, ackDelay, kSeconds);
    state.counters["unbudgeted_bytes_per_client_per_s"] =
        static_cast<double>(unlimited.bytes) / (kSeconds - kWarmUpSeconds);
}
BENCHMARK(BM_MatchBandwidth)
    ->Args({60, 1})
    ->Args({60, 6})
    ->Args({30, 1})
    ->Args({30, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
