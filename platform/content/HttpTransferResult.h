#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Vantrel::Platform::Content
{

// What became of one HTTP transfer.
struct HttpTransferResult
{
    bool Succeeded = false;    // the server answered 200 (2xx for PUT and DELETE) and the whole body arrived
    long StatusCode = 0;       // the last HTTP status, 0 when none arrived
    int CurlCode = 0;          // the transfer's libcurl result
    bool Aborted = false;      // stopped by the caller
    bool TooLarge = false;     // the body grew beyond the allowed size
    bool TimedOut = false;     // the connection, the transfer's speed or its total time passed its limit
    bool Unreachable = false;  // no connection could be made, or it broke before the answer was whole
    bool UploadFailed = false; // the file to send could not be read
    std::int64_t Bytes = 0;    // body bytes received
    std::int64_t ContentLength = -1; // the size the server announced, -1 when it announced none
    // The last answer's headers, by lower-case name.
    std::map<std::string, std::string> Headers;
    std::string Error; // why it failed, empty on success

    std::optional<std::string> Header(const std::string& lowerCaseName) const
    {
        auto it = Headers.find(lowerCaseName);
        return it == Headers.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    // The failure may pass on a later try: no connection, a time-out, a dropped connection, a server error
    // (5xx, 408, 429). Missing or refused files, aborted and oversized transfers are final.
    bool IsRetryable() const;
};

} // namespace Vantrel::Platform::Content
