#pragma once

#include <cstdint>

namespace Vantrel::Platform::Content
{

// Limits of one HTTP transfer (see ContentSettings for their meaning).
struct HttpTransferOptions
{
    long ConnectTimeoutSeconds = 10;
    long LowSpeedLimitBytes = 1;
    long LowSpeedTimeSeconds = 20;
    long TotalTimeoutSeconds = 0;
    // The body may not be larger; -1: no bound.
    std::int64_t MaxBytes = -1;
};

} // namespace Vantrel::Platform::Content
