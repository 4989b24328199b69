#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Platform::Content
{

// What became of one HTTP transfer.
struct HttpTransferResult
{
    bool Succeeded = false; // the server answered 200 and the whole body arrived
    long StatusCode = 0;    // the last HTTP status, 0 when none arrived
    int CurlCode = 0;       // the transfer's libcurl result
    bool Aborted = false;   // stopped by the caller
    bool TooLarge = false;  // the body grew beyond the allowed size
    std::int64_t Bytes = 0; // body bytes received
    std::string Error;      // why it failed, empty on success

    // The failure may pass on a later try: no connection, a time-out, a dropped connection, a server error
    // (5xx, 408, 429). Missing or refused files, aborted and oversized transfers are final.
    bool IsRetryable() const;
};

} // namespace Vantrel::Platform::Content
