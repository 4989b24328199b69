#pragma once

#include "platform/content/HttpRequest.h"
#include "platform/content/HttpTransferOptions.h"
#include "platform/content/HttpTransferResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{

// The program's one HTTP transfer: blocking, over libcurl, for worker threads and for the cloud store. Only
// http and https are spoken (redirects too, at most the options' count); every transfer is bounded by the
// options' connect, low-speed and total time limits, so neither a silent server nor one that trickles bytes
// keeps it for ever. Failures come back in the result, never as exceptions.
class HttpClient
{
public:
    // Receives the body piece by piece; returning false stops the transfer (a write failure).
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    // Called while the transfer runs (also while it stalls) with the bytes received and the size the server
    // announced (0 when unknown); returning false aborts it.
    using Progress = std::function<bool(std::int64_t received, std::int64_t announced)>;

    HttpClient() = delete;

    static HttpTransferResult Send(const HttpRequest& request, const HttpTransferOptions& options,
                                   const Sink& sink = {}, const Progress& progress = {});
    static HttpTransferResult Get(const std::string& url, const HttpTransferOptions& options,
                                  const Sink& sink, const Progress& progress = {});
    static HttpTransferResult GetToMemory(const std::string& url, const HttpTransferOptions& options,
                                          std::vector<std::uint8_t>& body, const Progress& progress = {});
};

} // namespace Vantrel::Platform::Content
