#pragma once

#include "platform/async/AsyncScheduler.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Testing
{

// An engine whose scheduler reports unobserved failures into a list, and whose error log is captured.
class AsyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Debug::SetSink(
            [this](LogType type, std::string_view message)
            {
                if (type == LogType::Error)
                    errors.emplace_back(message);
            });
        AsyncScheduler::Current().SetUnobservedFailureHandler([this](std::exception_ptr failure)
                                                              { unobserved.push_back(std::move(failure)); });
    }

    void Frames(int count, float dt = 0.1f)
    {
        for (int i = 0; i < count; ++i)
            engine.Step(dt);
    }

    // Steps until done() or the frame limit; returns the frames stepped.
    template <class Done> int StepUntil(Done done, int limit = 10000, float dt = 0.1f)
    {
        int frames = 0;
        while (!done() && frames < limit)
        {
            engine.Step(dt);
            ++frames;
        }
        return frames;
    }

    static std::string Message(std::exception_ptr failure)
    {
        try
        {
            std::rethrow_exception(failure);
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
        catch (...)
        {
            return "?";
        }
    }

    template <class T> static bool IsCancellation(const Task<T>& task)
    {
        try
        {
            task.GetResult();
        }
        catch (const OperationCanceledException&)
        {
            return true;
        }
        catch (...)
        {
        }
        return false;
    }

    Engine engine;
    std::vector<std::string> errors;
    std::vector<std::exception_ptr> unobserved;
};

} // namespace Vantrel::Platform::Testing
