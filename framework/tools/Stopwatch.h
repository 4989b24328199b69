#pragma once

#include <chrono>
#include <cstdint>

namespace Vantrel::Tools
{

// A monotonic elapsed-time counter that can be started, stopped and read.
class Stopwatch
{
public:
    using Clock = std::chrono::steady_clock;

    // Starts or resumes; a running stopwatch keeps running and keeps its elapsed time.
    void Start();
    // Stops, keeping the elapsed time.
    void Stop();
    void Reset();
    bool IsRunning() const { return _running; }
    Clock::duration Elapsed() const;
    std::int64_t ElapsedMilliseconds() const;

private:
    bool _running = false;
    Clock::time_point _startedAt{};
    Clock::duration _accumulated{};
};

} // namespace Vantrel::Tools
