// The real match on the largest official level (or the level file VANTREL_BENCH_LEVEL_FILE names): a
// dedicated server with four runners (clients and racing bots) over the loopback (50 ms, 5 % loss), in its
// running phase. The peers share one process, so each peer's own part of a frame (its network step: ticks,
// snapshots, transport; and its interpolation) is timed apart from the others; the behaviours' updates of
// every peer run in one stage and are reported with the whole frame. A client either has a runner, which
// stands at the start as nobody steers it, or only watches (`watching`), and then all four runners are
// racing bots.
//
//   BM_DedicatedServerTick/clients/watching   the server's network step and interpolation per tick while
//                                             the race runs (target under 0.3 ms); with no client the whole
//                                             frame (`frame_us`) is the server's alone.
//   BM_SnapshotBytesPerClient/clients/watching   what the server's transport sends each client a second on
//                                             the unreliable channel (the snapshots) over the race, at most
//                                             its first three minutes, and all it sends (target under
//                                             16 KB/s at 60 snapshots a second).
//   BM_LoadLevelIntoMatch                     reading and decoding the level file, building it on a server
//                                             without clients (its theme loaded afresh) and spawning the
//                                             four runners (target under 50 ms).
//   BM_ClientWindowlessFrame/watching         one client's network step and interpolation per frame, and the
//                                             whole frame less the server's part as a bound (target under
//                                             2 ms).

#include "RacingMatch.h"

#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/skills/AgentManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace
{

using Vantrel::Bench::RacingMatch;
using Vantrel::Engine::GamePhase;
using Seconds = std::chrono::duration<double>;

constexpr int kRunners = 4;
constexpr int kWarmUpFrames = 60;
constexpr int kFramesPerSecond = 60;

// How many warnings or errors the match logged, and the first, so a figure taken from a faulty match shows
// as such.
void ReportProblems(RacingMatch& race, benchmark::State& state)
{
    const auto& problems = race.Match().Problems();
    state.counters["problems"] = static_cast<double>(problems.size());
    if (!problems.empty())
    {
        state.SetLabel("first problem: " + problems.front());
    }
}

// How far the runners got: the highest checkpoint index a runner reached, and how many are past the
// start by more than ten units.
void ReportProgress(RacingMatch& race, benchmark::State& state)
{
    int furthest = 0;
    int away = 0;
    const float start = race.Match().Level().StartingPoint->Position().x;
    for (Vantrel::Engine::IAgent* agent : Vantrel::Engine::AgentManager::AllAgents())
    {
        furthest = std::max(furthest, agent->TotalCheckPointIndex());
        away += std::abs(agent->AgentTransform().Position().x - start) > 10.0f ? 1 : 0;
    }
    state.counters["furthest_checkpoint"] = furthest;
    state.counters["runners_away_from_start"] = away;
}

bool Running(RacingMatch& race)
{
    return race.Match().Phases(race.Match().Authority()).CurrentPhase() == GamePhase::Running;
}

void BM_DedicatedServerTick(benchmark::State& state)
{
    const int clients = static_cast<int>(state.range(0));
    const bool watchOnly = state.range(1) != 0;
    RacingMatch race(clients, watchOnly ? kRunners : kRunners - clients, watchOnly);
    race.Open();
    race.Race();
    race.Match().Step(kWarmUpFrames);
    Seconds frames{};
    int racing = 0;
    int measured = 0;
    for (auto _ : state)
    {
        race.Clock().Reset();
        const auto start = std::chrono::steady_clock::now();
        race.Match().Step();
        frames += std::chrono::steady_clock::now() - start;
        state.SetIterationTime(race.Clock().NetworkStep(0).count() + race.Clock().Interpolation(0).count());
        racing += Running(race) ? 1 : 0;
        ++measured;
    }
    state.counters["clients"] = clients;
    state.counters["frame_us"] = 1e6 * frames.count() / measured;
    state.counters["racing_share"] = static_cast<double>(racing) / measured;
    ReportProblems(race, state);
    ReportProgress(race, state);
}
BENCHMARK(BM_DedicatedServerTick)
    ->ArgNames({"clients", "watching"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Iterations(20 * kFramesPerSecond)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_SnapshotBytesPerClient(benchmark::State& state)
{
    const int clients = static_cast<int>(state.range(0));
    const bool watchOnly = state.range(1) != 0;
    double snapshotBytes = 0.0;
    double allBytes = 0.0;
    double received = 0.0;
    double seconds = 0.0;
    for (auto _ : state)
    {
        RacingMatch race(clients, watchOnly ? kRunners : kRunners - clients, watchOnly);
        race.Open();
        race.Race();
        const auto& server = race.Match().Transport(0);
        const auto sentBefore = server.Traffic();
        const auto receivedBefore = race.Match().Transport(1).Traffic().BytesReceived();
        const auto snapshotsBefore = race.Match().Authority().GetStatistics().SnapshotsSent;
        int frames = 0;
        // Over the race: until the running phase ends, at most three minutes.
        while (Running(race) && frames < 180 * kFramesPerSecond)
        {
            race.Match().Step();
            ++frames;
        }
        seconds = static_cast<double>(frames) / kFramesPerSecond;
        const auto& sent = server.Traffic();
        snapshotBytes = static_cast<double>(sent.SentUnreliable.Bytes - sentBefore.SentUnreliable.Bytes);
        allBytes = static_cast<double>(sent.BytesSent() - sentBefore.BytesSent());
        received = static_cast<double>(race.Match().Transport(1).Traffic().BytesReceived() - receivedBefore);
        state.counters["snapshots_per_second_per_client"] =
            static_cast<double>(race.Match().Authority().GetStatistics().SnapshotsSent - snapshotsBefore) /
            clients / seconds;
        ReportProblems(race, state);
        ReportProgress(race, state);
    }
    state.counters["race_seconds"] = seconds;
    state.counters["snapshot_bytes_per_second_per_client"] = snapshotBytes / clients / seconds;
    state.counters["sent_bytes_per_second_per_client"] = allBytes / clients / seconds;
    state.counters["first_client_received_bytes_per_second"] = received / seconds;
}
BENCHMARK(BM_SnapshotBytesPerClient)
    ->ArgNames({"clients", "watching"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_LoadLevelIntoMatch(benchmark::State& state)
{
    Seconds decode{};
    Seconds build{};
    Seconds spawn{};
    int loads = 0;
    for (auto _ : state)
    {
        // No client, so the server's build is the first to load the level's theme.
        RacingMatch race(0, kRunners);
        auto level = race.ReadLevel();
        race.Match().Open(Vantrel::Platform::Net::GameMode::Server, race.Clients(), kRunners - race.Clients(),
                          level->ModeType);
        race.Match().BuildClientLevels(level);
        const auto start = std::chrono::steady_clock::now();
        auto read = race.ReadLevel();
        const auto decoded = std::chrono::steady_clock::now();
        race.Match().BuildAuthorityLevel(read);
        const auto built = std::chrono::steady_clock::now();
        race.Match().EnterLoading();
        const auto loading = std::chrono::steady_clock::now();
        race.Match().SpawnRunners();
        const auto spawned = std::chrono::steady_clock::now();
        decode += decoded - start;
        build += built - decoded;
        spawn += spawned - loading;
        state.SetIterationTime(Seconds((decoded - start) + (built - decoded) + (spawned - loading)).count());
        ++loads;
        ReportProblems(race, state);
    }
    state.counters["decode_ms"] = 1e3 * decode.count() / loads;
    state.counters["build_ms"] = 1e3 * build.count() / loads;
    state.counters["spawn_ms"] = 1e3 * spawn.count() / loads;
}
BENCHMARK(BM_LoadLevelIntoMatch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClientWindowlessFrame(benchmark::State& state)
{
    const bool watchOnly = state.range(0) != 0;
    RacingMatch race(1, watchOnly ? kRunners : kRunners - 1, watchOnly);
    race.Open();
    race.Race();
    race.Match().Step(kWarmUpFrames);
    Seconds step{};
    Seconds interpolation{};
    Seconds rest{};
    int measured = 0;
    for (auto _ : state)
    {
        race.Clock().Reset();
        const auto start = std::chrono::steady_clock::now();
        race.Match().Step();
        const Seconds frame = std::chrono::steady_clock::now() - start;
        const Seconds client = race.Clock().NetworkStep(1) + race.Clock().Interpolation(1);
        const Seconds server = race.Clock().NetworkStep(0) + race.Clock().Interpolation(0);
        step += race.Clock().NetworkStep(1);
        interpolation += race.Clock().Interpolation(1);
        rest += frame - server;
        state.SetIterationTime(client.count());
        ++measured;
    }
    ReportProblems(race, state);
    state.counters["network_step_us"] = 1e6 * step.count() / measured;
    state.counters["interpolation_us"] = 1e6 * interpolation.count() / measured;
    state.counters["frame_less_server_us"] = 1e6 * rest.count() / measured;
}
BENCHMARK(BM_ClientWindowlessFrame)
    ->ArgName("watching")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20 * kFramesPerSecond)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
