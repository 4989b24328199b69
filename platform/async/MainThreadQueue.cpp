#include "platform/async/MainThreadQueue.h"

namespace Vantrel::Platform
{

void MainThreadQueue::Post(std::function<void()> work)
{
    std::lock_guard lock(_mutex);
    _items.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain(const std::function<void(std::exception_ptr)>& onFailure)
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        if (_items.empty())
            return 0;
        batch.swap(_items);
    }
    for (auto& item : batch)
    {
        try
        {
            item();
        }
        catch (...)
        {
            if (onFailure)
                onFailure(std::current_exception());
        }
    }
    const std::size_t count = batch.size();
    batch.clear();
    {
        // Keep the capacity for the next batch.
        std::lock_guard lock(_mutex);
        if (_items.empty())
            _items.swap(batch);
    }
    return count;
}

bool MainThreadQueue::Empty() const
{
    std::lock_guard lock(_mutex);
    return _items.empty();
}

} // namespace Vantrel::Platform
