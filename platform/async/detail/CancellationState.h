#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantrel::Platform
{
class CancellationTokenRegistration;
}

namespace Vantrel::Platform::Detail
{

// The shared state behind a CancellationTokenSource and its tokens. Thread-safe.
class CancellationState : public std::enable_shared_from_this<CancellationState>
{
public:
    CancellationState();
    ~CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCancellationRequested() const { return _cancelled.load(std::memory_order_acquire); }
    bool IsDisposed() const { return _disposed.load(std::memory_order_acquire); }

    // Sets the flag and runs the registered callbacks, newest first, on this thread. The first exception a
    // callback throws is rethrown once all have run. Does nothing when already cancelled or disposed.
    void Cancel();
    // Drops the callbacks, the links to parent tokens and a pending timer. The flag stays as it is.
    void Dispose();

    // 0 when the callback ran at once (already cancelled) or was dropped (disposed).
    std::uint64_t Register(std::function<void()> callback, bool& ranAtOnce);
    void Unregister(std::uint64_t id);

    void AdoptLink(CancellationTokenRegistration registration);
    // A new timer generation; an older timer that fires later does nothing.
    std::uint64_t NextTimerGeneration() { return ++_timerGeneration; }
    bool IsTimerCurrent(std::uint64_t generation) const { return _timerGeneration.load() == generation; }

private:
    struct Callback
    {
        std::uint64_t id;
        std::function<void()> fn;
    };

    mutable std::mutex _mutex;
    std::atomic<bool> _cancelled{false};
    std::atomic<bool> _disposed{false};
    std::vector<Callback> _callbacks;
    std::vector<CancellationTokenRegistration> _links;
    std::uint64_t _nextId = 0;
    std::atomic<std::uint64_t> _timerGeneration{0};
};

} // namespace Vantrel::Platform::Detail
