#pragma once

#include <chrono>

namespace Vantrel::Platform::Services
{

// Limits of an HTTP object store client: a store that does not answer within them is unreachable.
struct HttpCloudStorageOptions
{
    std::chrono::milliseconds ConnectTimeout{5000};
    // The whole request, body included (0 or less: HttpTransferOptions::DefaultTotalTimeout).
    std::chrono::milliseconds RequestTimeout{60000};
};

} // namespace Vantrel::Platform::Services
