/*
 * Adds up running time: Stop adds the span since the last effective Start to a total, and Elapsed
 * includes an open span without closing it.
 */
#include "framework/tools/Stopwatch.h"

namespace Vantrel::Tools
{

void Stopwatch::Start()
{
    if (_running)
    {
        return;
    }
    _startedAt = Clock::now();
    _running = true;
}

void Stopwatch::Stop()
{
    if (!_running)
    {
        return;
    }
    _accumulated += Clock::now() - _startedAt;
    _running = false;
}

// Also ends a run in progress and drops its time.
void Stopwatch::Reset()
{
    _running = false;
    _accumulated = Clock::duration::zero();
}

Stopwatch::Clock::duration Stopwatch::Elapsed() const
{
    return _running ? _accumulated + (Clock::now() - _startedAt) : _accumulated;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
}

} // namespace Vantrel::Tools
