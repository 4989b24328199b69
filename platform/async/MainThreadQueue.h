#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Vantrel::Platform
{

// Work handed to the main thread from any thread, run in posting order when the main thread drains it.
class MainThreadQueue
{
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits for the next drain. Returns
    // the number of items run. An exception thrown by an item goes to onFailure and the others still run.
    std::size_t Drain(const std::function<void(std::exception_ptr)>& onFailure);
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _items;
};

} // namespace Vantrel::Platform
