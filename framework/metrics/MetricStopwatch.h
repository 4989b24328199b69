#pragma once

#include <chrono>
#include <functional>

namespace Vantrel::Core
{

// A stopwatch of the match metrics on the manager's monotonic clock (replaceable in tests).
class MetricStopwatch
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit MetricStopwatch(Clock clock) : _clock(std::move(clock)) {}

    void Reset();
    void Start();
    void Stop();
    bool IsRunning() const { return _running; }
    std::chrono::steady_clock::duration Elapsed() const;
    // Whole seconds elapsed in total (75 for a minute and a quarter).
    int TotalSeconds() const;

private:
    Clock _clock;
    bool _running = false;
    std::chrono::steady_clock::time_point _startedAt{};
    std::chrono::steady_clock::duration _accumulated{};
};

} // namespace Vantrel::Core
