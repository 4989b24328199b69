#include "platform/async/ThreadPool.h"

#include "platform/async/detail/TaskStateBase.h"

#include <algorithm>

namespace Vantrel::Platform
{
namespace
{
thread_local const ThreadPool* t_pool = nullptr;
}

ThreadPool::ThreadPool(std::size_t threadCount, std::function<void()> onThreadStart)
    : _onThreadStart(std::move(onThreadStart))
{
    threadCount = std::max<std::size_t>(1, threadCount);
    _threads.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i)
        _threads.emplace_back([this] { Run(); });
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads)
        thread.join();
}

void ThreadPool::Enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

bool ThreadPool::IsWorkerThread() const
{
    return t_pool == this;
}

void ThreadPool::Run()
{
    t_pool = this;
    if (_onThreadStart)
        _onThreadStart();
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty())
                return; // stopping and drained
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try
        {
            job();
        }
        catch (...)
        {
            Detail::ReportUnobservedFailure(std::current_exception());
        }
    }
}

} // namespace Vantrel::Platform
