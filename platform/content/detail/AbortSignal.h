#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Vantrel::Platform::Content::Detail
{

// Tells running transfers that the content system is going away, and wakes them from a wait between tries.
class AbortSignal
{
public:
    void Raise()
    {
        {
            std::lock_guard lock(_mutex);
            _raised.store(true, std::memory_order_release);
        }
        _wake.notify_all();
    }
    bool IsRaised() const { return _raised.load(std::memory_order_acquire); }
    // Sleeps for the given time; false when woken by Raise.
    bool WaitFor(float seconds)
    {
        std::unique_lock lock(_mutex);
        const auto duration = std::chrono::duration<float>(seconds < 0.0f ? 0.0f : seconds);
        return !_wake.wait_for(lock, duration, [this] { return IsRaised(); });
    }

private:
    std::atomic<bool> _raised{false};
    std::mutex _mutex;
    std::condition_variable _wake;
};

} // namespace Vantrel::Platform::Content::Detail
