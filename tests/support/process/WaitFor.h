#pragma once

#include <chrono>
#include <poll.h>

namespace Vantrel::Testing
{

// Polls `condition` every 10 ms until it holds (true) or `seconds` have passed (false). For waiting on other
// processes only; peers inside one test are stepped, never waited for.
template <class Condition> bool WaitFor(Condition condition, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        poll(nullptr, 0, 10);
    }
    return true;
}

} // namespace Vantrel::Testing
