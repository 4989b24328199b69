/*
 * Charges the time between two successive marks of a stage to the peer whose work ran between
 * them, which holds only while a stage's callbacks run in registration order.
 */
#include "PeerStepClock.h"

#include "platform/engine/FrameStage.h"

namespace Vantrel::Bench
{

PeerStepClock::PeerStepClock(Platform::Engine& engine) : _engine(engine)
{
    AddMarks(0);
}

void PeerStepClock::PeerStarted()
{
    ++_peers;
    _network.Grow();
    _render.Grow();
    AddMarks(_peers);
}

void PeerStepClock::Reset()
{
    _network.Reset();
    _render.Reset();
}

void PeerStepClock::AddMarks(std::size_t index)
{
    _hooks.push_back(_engine.AddStageCallback(Platform::FrameStage::FixedNetwork,
                                              [this, index] { _network.Mark(index); }));
    _hooks.push_back(
        _engine.AddStageCallback(Platform::FrameStage::Render, [this, index] { _render.Mark(index); }));
}

void PeerStepClock::StageMarks::Mark(std::size_t index)
{
    const auto now = std::chrono::steady_clock::now();
    // Mark 0 only starts the timing; mark n closes peer n - 1. With marks at 0, 3 and 5 ms, peer 0
    // gets 3 ms and peer 1 gets 2 ms.
    if (index > 0 && index <= _spent.size())
    {
        _spent[index - 1] += now - _last;
    }
    _last = now;
}

void PeerStepClock::StageMarks::Reset()
{
    for (Duration& spent : _spent)
    {
        spent = Duration();
    }
}

} // namespace Vantrel::Bench
