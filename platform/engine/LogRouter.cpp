/*
 * Sends each log line to the installed sink, or to standard error when there is none. Write and
 * SetSink share one mutex, so a sink is never swapped in the middle of a line.
 */
#include "platform/engine/LogRouter.h"

#include "platform/engine/ConsoleText.h"

#include <cstdio>
#include <string>

namespace Vantrel::Platform
{

void LogRouter::Write(LogType type, std::string_view message)
{
    // Held while the sink runs, and std::mutex is not recursive: a sink must not call Write or
    // SetSink on this same router.
    std::lock_guard lock(_mutex);
    if (_sink)
    {
        _sink(type, message);
    }
    else
    {
        WriteToStderr(type, message);
    }
}

LogRouter::Sink LogRouter::SetSink(Sink sink)
{
    std::lock_guard lock(_mutex);
    Sink previous = std::move(_sink);
    _sink = std::move(sink);
    return previous;
}

void LogRouter::WriteToStderr(LogType type, std::string_view message)
{
    const char* prefix = "";
    switch (type)
    {
    case LogType::Log:
        break;
    case LogType::Warning:
        prefix = "[Warning] ";
        break;
    case LogType::Error:
        prefix = "[Error] ";
        break;
    case LogType::Exception:
        prefix = "[Exception] ";
        break;
    }
    std::string line;
    // The 16 spare bytes cover the longest prefix, "[Exception] " with 12 characters, and the
    // newline.
    line.reserve(message.size() + 16);
    line.append(prefix).append(ConsoleText::Render(message, ConsoleText::StderrIsTerminal())).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace Vantrel::Platform
