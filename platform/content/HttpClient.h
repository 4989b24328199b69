#pragma once

#include "platform/content/HttpTransferOptions.h"
#include "platform/content/HttpTransferResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{

// Blocking HTTP GET over libcurl, for the content system's worker threads. Only http and https are used
// (redirects included, at most 5); every transfer is bounded by the options' time-outs, so a server that
// stops answering ends it with a failure instead of a hang.
class HttpClient
{
public:
    // Receives the body piece by piece; returning false stops the transfer (a write failure).
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    // Called while the transfer runs (also while it stalls) with the bytes received and the size the server
    // announced (0 when unknown); returning false aborts it.
    using Progress = std::function<bool(std::int64_t received, std::int64_t announced)>;

    HttpClient() = delete;

    static HttpTransferResult Get(const std::string& url, const HttpTransferOptions& options,
                                  const Sink& sink, const Progress& progress = {});
    static HttpTransferResult GetToMemory(const std::string& url, const HttpTransferOptions& options,
                                          std::vector<std::uint8_t>& body, const Progress& progress = {});
};

} // namespace Vantrel::Platform::Content
