#pragma once

#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vantrel::Testing
{

// Steps the engine in real time until `done` holds or the deadline passes; false on time-out.
template <class Condition> bool RunUntil(Platform::Engine& engine, Condition done, double seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    auto last = Clock::now();
    while (!done())
    {
        if (Clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        const auto now = Clock::now();
        const double dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
        last = now;
        engine.Step(static_cast<float>(dt));
    }
    return true;
}

} // namespace Vantrel::Testing
