#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Vantrel::Platform::Content
{

// Completions handed from the content workers to the main thread. The content system drains it once per
// frame; a synchronous wait drains it while it blocks, so an operation can finish inside the wait.
class ContentMainQueue
{
public:
    // Any thread.
    void Post(std::function<void()> work);
    // Runs what was posted before the call, in posting order; returns how many ran. Main thread.
    std::size_t Drain();
    // Blocks until something was posted or `idle()` (checked under the queue's lock after every change)
    // says nothing more will come; then drains. False when it returned because of idle().
    bool WaitAndDrain(const std::function<bool()>& idle);
    // Wakes a waiter so that it checks idle() again. Any thread.
    void Notify();
    // Forgets what is queued without running it.
    void Clear();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _posted;
    std::vector<std::function<void()>> _items;
};

} // namespace Vantrel::Platform::Content
