#pragma once

namespace Vantrel::Platform::Content
{

// The state of a content operation.
enum class OperationStatus
{
    None = 0, // still running
    Succeeded = 1,
    Failed = 2,
};

} // namespace Vantrel::Platform::Content
