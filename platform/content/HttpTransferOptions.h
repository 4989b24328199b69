#pragma once

#include <chrono>
#include <cstdint>

namespace Vantrel::Platform::Content
{

// Limits of one HTTP transfer. Every transfer ends within TotalTimeout, however slowly the server sends.
struct HttpTransferOptions
{
    // The bound a transfer gets when none (zero or less) is given.
    static constexpr std::chrono::milliseconds DefaultTotalTimeout{std::chrono::minutes(10)};

    std::chrono::milliseconds ConnectTimeout{std::chrono::seconds(10)};
    // A transfer slower than LowSpeedLimitBytes per second for LowSpeedTimeSeconds is given up (0: no check).
    long LowSpeedLimitBytes = 1;
    long LowSpeedTimeSeconds = 20;
    // The whole transfer, from connecting to the last byte.
    std::chrono::milliseconds TotalTimeout = DefaultTotalTimeout;
    // The body may not be larger; -1: no bound.
    std::int64_t MaxBytes = -1;
    // Redirects followed (http and https only); 0: a redirect is the answer.
    long MaxRedirects = 5;
};

} // namespace Vantrel::Platform::Content
