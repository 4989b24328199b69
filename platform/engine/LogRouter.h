#pragma once

#include "platform/engine/LogType.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// Where the engine's log lines go: a pluggable sink (stderr by default). Safe to call from any thread; the
// sink runs under a lock, one line at a time.
class LogRouter
{
public:
    using Sink = std::function<void(LogType type, std::string_view message)>;

    void Write(LogType type, std::string_view message);
    // Installs a sink (the default when empty) and returns the previous one.
    Sink SetSink(Sink sink);

    // The default sink's format: "[Warning] message" and so on, "message" for plain logs; the message as
    // ConsoleText renders it for standard error (terminal colours, or plain text when it is no terminal).
    static void WriteToStderr(LogType type, std::string_view message);

private:
    std::mutex _mutex;
    Sink _sink;
};

} // namespace Vantrel::Platform
