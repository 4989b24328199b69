#pragma once

#include "platform/engine/Engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Vantrel::Testing
{

// Steps the engine's frames, a millisecond apart (backend work completes on other threads and continues on
// the frame loop), until `done` holds; false when it does not within the bound, which is generous for
// sanitizers and load.
inline bool StepFramesUntil(Platform::Engine& engine, const std::function<bool()>& done,
                            std::chrono::milliseconds bound = std::chrono::seconds(30))
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (!done() && std::chrono::steady_clock::now() < until)
    {
        engine.Step(0.016f);
        if (!done())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return done();
}

// Steps frames for the whole duration, for what should not happen meanwhile.
inline void StepFramesFor(Platform::Engine& engine, std::chrono::milliseconds duration)
{
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until)
    {
        engine.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace Vantrel::Testing
