#pragma once

#include "platform/engine/LogRouter.h"
#include "platform/engine/LogType.h"

#include <exception>
#include <string_view>

namespace Vantrel::Platform
{

// The engine's log. Lines go to the current engine's sink (stderr by default; tests install their own),
// or to stderr when no engine exists. Callable from any thread.
class Debug
{
public:
    Debug() = delete;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void Write(LogType type, std::string_view message);

    // Replaces the current engine's sink (throws std::logic_error without an engine); returns the previous.
    static LogRouter::Sink SetSink(LogRouter::Sink sink);

    // True in development builds.
    static bool IsDebugBuild();
};

} // namespace Vantrel::Platform
