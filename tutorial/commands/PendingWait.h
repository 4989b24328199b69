#pragma once

#include "platform/async/CancellationTokenSource.h"

#include <memory>

namespace Vantrel::Engine::Tutorial
{

// The cancellation of a command's pending wait: a new source for each run, cancelled by the command's
// Cancel, by the next run and when the command goes, so a wait that outlives its run never completes it.
class PendingWait
{
public:
    PendingWait() = default;
    ~PendingWait() { Stop(); }
    PendingWait(const PendingWait&) = delete;
    PendingWait& operator=(const PendingWait&) = delete;

    // Stops the previous wait and returns the token of the next.
    Platform::CancellationToken Restart()
    {
        Stop();
        _source = std::make_unique<Platform::CancellationTokenSource>();
        return _source->Token();
    }
    void Stop()
    {
        if (_source != nullptr)
        {
            _source->Cancel();
            _source.reset();
        }
    }
    bool IsWaiting() const { return _source != nullptr; }

private:
    std::unique_ptr<Platform::CancellationTokenSource> _source;
};

} // namespace Vantrel::Engine::Tutorial
