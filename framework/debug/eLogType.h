#pragma once

namespace Vantrel::Core
{

// The kind of a logger record.
enum class eLogType
{
    Error = 0,
    Log = 1,
    Warning = 2,
};

} // namespace Vantrel::Core
