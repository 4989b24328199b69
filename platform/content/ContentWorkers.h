#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantrel::Platform::Content
{

// The content system's own worker threads: transfers, file reads and asset decoding run here, so that a
// slow download never holds up the engine's shared thread pool. Jobs run in order of arrival.
class ContentWorkers
{
public:
    explicit ContentWorkers(std::size_t threadCount);
    // Stops: jobs not yet started are dropped, running ones are joined.
    ~ContentWorkers();
    ContentWorkers(const ContentWorkers&) = delete;
    ContentWorkers& operator=(const ContentWorkers&) = delete;

    // False once stopping (the job is dropped).
    bool Enqueue(std::function<void()> job);
    // Drops the queued jobs and joins the threads; later jobs are refused.
    void Stop();
    std::size_t ThreadCount() const { return _threadCount; }

private:
    void Run();

    std::size_t _threadCount;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Vantrel::Platform::Content
