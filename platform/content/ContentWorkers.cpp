/*
 * Runs queued jobs on a fixed set of threads that share one deque, one mutex and one stop flag.
 * Enqueue appends a job and wakes a thread, Run takes from the front, and Stop sets the flag,
 * empties the deque and joins. The flag is never reset, so a stopped pool stays stopped.
 */
#include "platform/content/ContentWorkers.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <exception>

namespace Vantrel::Platform::Content
{

ContentWorkers::ContentWorkers(std::size_t threadCount) : _threadCount(std::max<std::size_t>(threadCount, 1))
{
    _threads.reserve(_threadCount);
    for (std::size_t i = 0; i < _threadCount; ++i)
    {
        _threads.emplace_back([this] { Run(); });
    }
}

ContentWorkers::~ContentWorkers()
{
    Stop();
}

bool ContentWorkers::Enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(_mutex);
        if (_stopping)
        {
            return false;
        }
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
    return true;
}

void ContentWorkers::Stop()
{
    {
        std::lock_guard lock(_mutex);
        if (_stopping && _threads.empty())
        {
            return;
        }
        _stopping = true;
        _jobs.clear();
    }
    // Wakes every waiting thread to see the flag; joining happens outside the lock, because Run
    // needs the mutex to leave its wait.
    _wake.notify_all();
    for (auto& thread : _threads)
    {
        if (thread.joinable())
        {
            thread.join();
        }
    }
    _threads.clear();
}

void ContentWorkers::Run()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping)
            {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try
        {
            // Runs unlocked, so other threads can queue and take jobs meanwhile. An exception
            // escaping the thread function would end the program, hence the catches.
            job();
        }
        catch (const std::exception& error)
        {
            Debug::LogError(std::string("Content worker job failed: ") + error.what());
        }
        catch (...)
        {
            Debug::LogError("Content worker job failed");
        }
    }
}

} // namespace Vantrel::Platform::Content
