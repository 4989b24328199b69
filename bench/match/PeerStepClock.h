#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/HookHandle.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace Vantrel::Bench
{

// Times each peer's own part of the engine's frame in a process that holds several peers. A peer's network
// step (its ticks, snapshots and transport) runs in the fixed-network stage and its interpolation in the
// render stage, both in the order the peers started; marks registered before the first peer and after each
// peer's start split those stages peer by peer. The other stages (behaviours' updates) are shared by every
// peer of the process and are not split.
class PeerStepClock
{
public:
    using Duration = std::chrono::duration<double>;

    // Registers the first marks: call before the first peer starts.
    explicit PeerStepClock(Platform::Engine& engine);

    // Registers the marks closing the part of the peer that has just started.
    void PeerStarted();

    // The time the peer (0: the first started) spent in the two stages since the last Reset.
    Duration NetworkStep(std::size_t peer) const { return _network.Spent(peer); }
    Duration Interpolation(std::size_t peer) const { return _render.Spent(peer); }
    void Reset();

private:
    class StageMarks
    {
    public:
        void Mark(std::size_t index);
        Duration Spent(std::size_t peer) const { return peer < _spent.size() ? _spent[peer] : Duration(); }
        void Reset();
        void Grow() { _spent.emplace_back(); }

    private:
        std::chrono::steady_clock::time_point _last;
        std::vector<Duration> _spent;
    };

    void AddMarks(std::size_t index);

    Platform::Engine& _engine;
    StageMarks _network;
    StageMarks _render;
    std::vector<Platform::HookHandle> _hooks;
    std::size_t _peers = 0;
};

} // namespace Vantrel::Bench
