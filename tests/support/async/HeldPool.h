#pragma once

#include "platform/async/AsyncScheduler.h"

#include <future>

namespace Vantrel::Testing
{

// Holds every thread of the current scheduler's pool until Release() (or the end of the hold): the pool has
// at most four threads and takes its jobs in order, so a job queued while it is held cannot end before the
// test is ready for it, for example before a caller awaits the job's task.
class HeldPool
{
public:
    HeldPool()
    {
        for (int i = 0; i < kHolders; ++i)
        {
            Platform::AsyncScheduler::Current().RunOnPool([released = _released] { released.wait(); });
        }
    }
    ~HeldPool() { Release(); }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;

    void Release()
    {
        if (!_releasedOnce)
        {
            _releasedOnce = true;
            _release.set_value();
        }
    }

private:
    // Twice the pool's most threads.
    static constexpr int kHolders = 8;

    std::promise<void> _release;
    std::shared_future<void> _released = _release.get_future().share();
    bool _releasedOnce = false;
};

} // namespace Vantrel::Testing
