/*
 * Adds up time over several start and stop spells: finished spells sit in the accumulated total,
 * and a running one is added on reading. Repeated Start or Stop calls change nothing.
 */
#include "framework/metrics/MetricStopwatch.h"

namespace Vantrel::Core
{

void MetricStopwatch::Reset()
{
    _running = false;
    _accumulated = {};
}

void MetricStopwatch::Start()
{
    if (!_running)
    {
        _startedAt = _clock();
        _running = true;
    }
}

void MetricStopwatch::Stop()
{
    if (_running)
    {
        _accumulated += _clock() - _startedAt;
        _running = false;
    }
}

std::chrono::steady_clock::duration MetricStopwatch::Elapsed() const
{
    return _running ? _accumulated + (_clock() - _startedAt) : _accumulated;
}

int MetricStopwatch::TotalSeconds() const
{
    // The cast drops the fraction: 75.9 s reads as 75.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Elapsed()).count());
}

} // namespace Vantrel::Core
