#pragma once

#include "platform/content/HttpTransferOptions.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{
class ContentCache;
}

namespace Vantrel::Platform::Content::Detail
{

class AbortSignal;

// The one running fetch of one remote file into the cache. The content system keeps it in its table of
// running downloads until it ends; every operation that needs the file waits on the same object, so the
// file is fetched and written once however many ask, and nobody who stops waiting can stop or spoil it.
//
// The worker half checks the cached copy first (size, then hash) and fetches only when it is missing or
// wrong; a fetch goes to a temporary file next to the target, is checked against the expected size and hash
// while it is written, and is renamed into place only when both match. Failures that may pass are tried
// again, up to the attempt limit, after a doubling delay.
class FileDownload
{
public:
    struct Request
    {
        std::string Url;
        std::filesystem::path Target;
        std::int64_t Size = -1;
        std::string Hash;
    };

    struct Environment
    {
        ContentCache* Cache = nullptr;
        HttpTransferOptions Options;
        int MaxAttempts = 3;
        float RetryDelaySeconds = 0.5f;
        std::int64_t MaxUnsizedBytes = -1;
        AbortSignal* Abort = nullptr;
    };

    explicit FileDownload(Request request) : _request(std::move(request)) {}

    const Request& GetRequest() const { return _request; }
    // Bytes received by the running try (any thread).
    std::int64_t DownloadedBytes() const { return _downloaded.load(std::memory_order_relaxed); }
    // Fetches made (any thread); 0 when the cached copy was good.
    int Attempts() const { return _attempts.load(std::memory_order_relaxed); }

    // Worker thread: does the work; Complete() publishes the result afterwards on the main thread.
    void RunOnWorker(const Environment& environment);

    // Main thread.
    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && _succeeded; }
    // The cached copy was good: nothing was fetched.
    bool FromCache() const { return _fromCache; }
    const std::string& Error() const { return _error; }
    void OnDone(std::function<void(const FileDownload&)> callback);
    void Complete();
    void Abandon(const std::string& error);

private:
    bool TryOnce(const Environment& environment, std::string& error, bool& retryable);

    Request _request;
    std::atomic<std::int64_t> _downloaded{0};
    std::atomic<int> _attempts{0};

    // Written by the worker, read after the completion was posted.
    bool _workerSucceeded = false;
    bool _workerFromCache = false;
    std::string _workerError;

    bool _done = false;
    bool _succeeded = false;
    bool _fromCache = false;
    std::string _error;
    std::vector<std::function<void(const FileDownload&)>> _waiters;
};

} // namespace Vantrel::Platform::Content::Detail
