#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantrel::Platform
{

// A fixed set of worker threads running queued jobs in order of arrival. Destroying the pool runs the jobs
// still queued, then joins the workers.
class ThreadPool
{
public:
    // onThreadStart runs first on every worker (to bind thread context).
    ThreadPool(std::size_t threadCount, std::function<void()> onThreadStart);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Enqueue(std::function<void()> job);
    std::size_t ThreadCount() const { return _threads.size(); }
    // True on one of this pool's workers.
    bool IsWorkerThread() const;

private:
    void Run();

    std::function<void()> _onThreadStart;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Vantrel::Platform
