#pragma once

namespace Vantrel::Platform
{

// The kind of an engine log line.
enum class LogType
{
    Log,
    Warning,
    Error,
    Exception,
};

} // namespace Vantrel::Platform
