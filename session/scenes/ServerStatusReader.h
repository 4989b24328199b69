#pragma once

#include "platform/async/Task.h"
#include "platform/content/HttpTransferOptions.h"
#include "session/scenes/ServerStatus.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Vantrel::Engine
{

// Fetches the server-status document with one HTTP GET on a pool thread and reads it on the main thread.
// The read is bounded so that start-up never hangs: only http and https addresses, a total time limit and a
// size cap on the body. Every failure (an address of another scheme, no connection, a time-out, an error
// status, an oversized body, text that is not the document) fails the task with std::runtime_error.
class ServerStatusReader
{
public:
    static constexpr std::int64_t kMaxBytes = 64 * 1024;

    // The limits of the read (connect 5 s, 15 s in all, at most kMaxBytes, no redirects).
    static Platform::Content::HttpTransferOptions DefaultOptions();

    static Platform::Task<ServerStatus> Read(std::string url, Platform::Content::HttpTransferOptions options);
};

} // namespace Vantrel::Engine
