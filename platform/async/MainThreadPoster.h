#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Vantrel::Platform
{

class AsyncScheduler;

// A share of one scheduler's main-thread queue that any thread may keep past the scheduler's end: work
// handed to it while the scheduler lives is posted as AsyncScheduler::Post posts it; once the scheduler has
// ended it is refused and left with the caller, who decides where it is let go of. An empty poster refuses
// everything. Copies share one line to the scheduler.
class MainThreadPoster
{
public:
    MainThreadPoster() = default;

    // Posts the work and takes it (true), or refuses it and leaves `work` as it was (false). Any thread.
    bool TryPost(std::function<void()>&& work) const;
    // False once the scheduler has ended (or for an empty poster). Any thread; only a hint, as the
    // scheduler may end right after the answer.
    bool Alive() const;

private:
    friend class AsyncScheduler;

    // Held by the scheduler and every poster; the scheduler clears it, under its mutex, as it ends.
    struct Line
    {
        std::mutex mutex;
        AsyncScheduler* scheduler = nullptr;
    };

    explicit MainThreadPoster(std::shared_ptr<Line> line) : _line(std::move(line)) {}

    std::shared_ptr<Line> _line;
};

} // namespace Vantrel::Platform
