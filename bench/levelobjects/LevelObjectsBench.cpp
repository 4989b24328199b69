// The level objects at the editor's interaction limit (200 pick-ups and box obstacles) on a dedicated server
// with four clients: the managers' tick on the state authority, a client's frame step, and the level-object
// call traffic per client in a busy round; then the same with ten sweeping lasers and the other kinds of a
// busy level added.

#include "LevelObjectsSession.h"
#include "ShooterKindsLevel.h"

#include "platform/net/PlayerRef.h"

#include <benchmark/benchmark.h>

namespace Vantrel::Bench
{
namespace
{

constexpr int kClients = 4;

// Every other pick-up and box taken and waiting for its respawn: the timers of all of them are checked.
void TakeHalf(LevelObjectsSession& session)
{
    auto& pickups = session.ItemBoxes(session.Server());
    auto& boxes = session.Boxes(session.Server());
    boxes.EnableCollision();
    for (std::size_t i = 0; i < session.PickupCells().size(); i += 2)
    {
        pickups.Hit(session.PickupCells()[i], Platform::Net::PlayerRef::FromPlayerId(1));
    }
    for (std::size_t i = 0; i < session.BoxCells().size(); i += 2)
    {
        boxes.Destruction(session.BoxCells()[i]);
    }
    session.Step(2);
}

void BM_ManagersTickOnTheAuthority(benchmark::State& state)
{
    LevelObjectsSession session(kClients);
    TakeHalf(session);
    auto& pickups = session.ItemBoxes(session.Server());
    auto& boxes = session.Boxes(session.Server());
    for (auto _ : state)
    {
        pickups.FixedUpdateNetwork();
        boxes.FixedUpdateNetwork();
    }
    state.counters["objects"] = LevelObjectsSession::InteractionLimit;
}
BENCHMARK(BM_ManagersTickOnTheAuthority)->Unit(benchmark::kMicrosecond);

void BM_ClientFrameStep(benchmark::State& state)
{
    LevelObjectsSession session(kClients);
    TakeHalf(session);
    Platform::Net::NetworkRunner& client = *session.Clients().front();
    auto& pickups = session.ItemBoxes(client);
    auto& boxes = session.Boxes(client);
    const Platform::Net::SnapshotInterpolation at;
    for (auto _ : state)
    {
        // A client's steps of one frame: its tick step (once per forward tick) and its frame step.
        pickups.FollowTick(at);
        boxes.FollowTick(at);
        pickups.Render();
        boxes.Render();
    }
}
BENCHMARK(BM_ClientFrameStep)->Unit(benchmark::kMicrosecond);

// A busy round: each of four runners takes a pick-up every second and breaks a box every two seconds; the
// pick-ups and boxes come back on their own. The traffic of the same session without calls is taken away.
void BM_CallTrafficPerClient(benchmark::State& state)
{
    constexpr int kSeconds = 20;
    double perClient = 0.0;
    for (auto _ : state)
    {
        LevelObjectsSession session(kClients);
        session.Boxes(session.Server()).EnableCollision();
        const std::uint64_t idleStart = session.BytesSent();
        session.Step(kSeconds * 60);
        const std::uint64_t idle = session.BytesSent() - idleStart;

        auto& pickups = session.ItemBoxes(session.Server());
        auto& boxes = session.Boxes(session.Server());
        const std::uint64_t busyStart = session.BytesSent();
        std::size_t next = 0;
        for (int frame = 0; frame < kSeconds * 60; ++frame)
        {
            if (frame % 15 == 0)
            {
                const Platform::Net::PlayerRef runner =
                    Platform::Net::PlayerRef::FromPlayerId(1 + (frame / 15) % 4);
                pickups.Hit(session.PickupCells()[next % session.PickupCells().size()], runner);
                if (frame % 30 == 0)
                {
                    boxes.Hit(session.BoxCells()[next % session.BoxCells().size()], runner);
                }
                ++next;
            }
            session.Step();
        }
        const std::uint64_t busy = session.BytesSent() - busyStart;
        perClient = (static_cast<double>(busy) - static_cast<double>(idle)) / kSeconds / kClients;
    }
    state.counters["call_bytes_per_second_per_client"] = perClient;
}
BENCHMARK(BM_CallTrafficPerClient)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten lasers sweeping among the windmills, switches, plates, lines and shooters of a busy level: the state
// authority's tick of every manager plus the headless server's frame work of its lasers (target under
// 0.2 ms per tick), and a client's frame step of the same kinds (target under 0.1 ms).
void BM_AuthorityTickWithTenLasersSweeping(benchmark::State& state)
{
    LevelObjectsSession session(kClients);
    ShooterKindsLevel::LoadPrefabs();
    TakeHalf(session);
    ShooterKindsLevel level(session.Server(), session.Managers());
    level.Sweep();
    auto& pickups = session.ItemBoxes(session.Server());
    auto& boxes = session.Boxes(session.Server());
    for (auto _ : state)
    {
        pickups.FixedUpdateNetwork();
        boxes.FixedUpdateNetwork();
        level.ManagersTick();
        level.LaserFrame();
    }
    state.counters["lasers"] = ShooterKindsLevel::Lasers;
}
BENCHMARK(BM_AuthorityTickWithTenLasersSweeping)->Unit(benchmark::kMicrosecond);

void BM_ClientFrameStepWithTenLasersSweeping(benchmark::State& state)
{
    LevelObjectsSession session(kClients);
    ShooterKindsLevel::LoadPrefabs();
    TakeHalf(session);
    Platform::Net::NetworkRunner& client = *session.Clients().front();
    ShooterKindsLevel level(client, session.Managers());
    level.Sweep();
    auto& pickups = session.ItemBoxes(client);
    auto& boxes = session.Boxes(client);
    const Platform::Net::SnapshotInterpolation at;
    for (auto _ : state)
    {
        pickups.FollowTick(at);
        boxes.FollowTick(at);
        pickups.Render();
        boxes.Render();
        level.ManagersTick();
        level.ManagersFrame();
        level.LaserFrame();
    }
    state.counters["lasers"] = ShooterKindsLevel::Lasers;
}
BENCHMARK(BM_ClientFrameStepWithTenLasersSweeping)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantrel::Bench
