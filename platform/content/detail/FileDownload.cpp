/*
 * Gets one remote file into the content cache and reports the outcome to whoever waits for it.
 * RunOnWorker does the slow part: it accepts a cached copy or calls TryOnce until a try succeeds,
 * fails for good or is stopped. It leaves its outcome only in the _worker fields, which Complete
 * later copies into the fields that callbacks see, so nothing counts as done before Complete or
 * Abandon has run. Callbacks added through OnDone before that point are queued; later ones run at
 * once.
 */
#include "platform/content/detail/FileDownload.h"

#include "platform/content/ContentCache.h"
#include "platform/content/ContentHash.h"
#include "platform/content/ContentHasher.h"
#include "platform/content/HttpClient.h"
#include "platform/content/detail/AbortSignal.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>

namespace Vantrel::Platform::Content::Detail
{
namespace
{

// Removes a file and drops the error, because filesystem::remove with an error_code does not throw
// and a missing file is no failure here.
void RemoveQuietly(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}

} // namespace

void FileDownload::RunOnWorker(const Environment& environment)
{
    ContentCache& cache = *environment.Cache;
    const std::filesystem::path& target = _request.Target;

    // Valid is accepted without reading the file again; Unverified costs a Verify call first, and
    // a copy that fails it falls through to be fetched anew.
    const ContentCache::State state = cache.Probe(target, _request.Size, _request.Hash);
    if (state == ContentCache::State::Valid ||
        (state == ContentCache::State::Unverified && cache.Verify(target, _request.Size, _request.Hash)))
    {
        _workerSucceeded = true;
        _workerFromCache = true;
        return;
    }
    if (state != ContentCache::State::Missing)
    {
        // A copy that was cut short or altered: fetch it again.
        cache.Forget(target);
        RemoveQuietly(target);
    }

    std::error_code folderError;
    std::filesystem::create_directories(target.parent_path(), folderError);
    if (folderError)
    {
        _workerError =
            "cannot create the cache folder " + target.parent_path().string() + ": " + folderError.message();
        return;
    }

    // A setting of zero or less still gives one try.
    const int attempts = std::max(environment.MaxAttempts, 1);
    float delay = environment.RetryDelaySeconds;
    std::string error;
    for (int attempt = 1; attempt <= attempts; ++attempt)
    {
        if (environment.Abort != nullptr && environment.Abort->IsRaised())
        {
            error = "the download of " + _request.Url + " was stopped";
            break;
        }
        bool retryable = false;
        if (TryOnce(environment, error, retryable))
        {
            _workerSucceeded = true;
            return;
        }
        // Leaving here on the last try avoids a pointless wait before giving up.
        if (!retryable || attempt == attempts)
        {
            break;
        }
        Debug::LogWarning("Content download failed (try " + std::to_string(attempt) + " of " +
                          std::to_string(attempts) + "), trying again: " + error);
        // The wait doubles after each failed try: with 4 tries and a delay of 1 second it is 1, 2
        // and 4 seconds. A false return means stopped; without an abort signal the next try starts
        // immediately.
        if (environment.Abort != nullptr && !environment.Abort->WaitFor(delay))
        {
            error = "the download of " + _request.Url + " was stopped";
            break;
        }
        delay *= 2.0f;
    }
    _workerError = error;
}

bool FileDownload::TryOnce(const Environment& environment, std::string& error, bool& retryable)
{
    _attempts.fetch_add(1, std::memory_order_relaxed);
    // The progress count starts over, since every try fetches the body from its first byte.
    _downloaded.store(0, std::memory_order_relaxed);
    retryable = false;

    std::optional<ContentHash> expected;
    std::optional<ContentHasher> hasher;
    if (!_request.Hash.empty())
    {
        // Parsed before any network traffic: an unreadable hash would fail every try, so it is not
        // retryable.
        expected = ContentHash::Parse(_request.Hash);
        if (!expected)
        {
            error = "the catalog's hash of " + _request.Url + " cannot be read";
            return false;
        }
        hasher.emplace(expected->Algorithm());
    }

    std::optional<AtomicFile> out;
    try
    {
        out.emplace(_request.Target);
    }
    catch (const std::filesystem::filesystem_error& e)
    {
        error = "cannot write " + _request.Target.string() + ": " + e.code().message();
        return false;
    }
    std::string writeError;

    HttpTransferOptions options = environment.Options;
    // A negative size means the catalog gives none, and the general limit applies; zero is a real
    // size.
    options.MaxBytes = _request.Size >= 0 ? _request.Size : environment.MaxUnsizedBytes;
    HttpClient::Sink sink = [&](const char* data, std::size_t size)
    {
        try
        {
            out->Append(std::string_view(data, size));
        }
        catch (const std::filesystem::filesystem_error& e)
        {
            writeError = "cannot write " + _request.Target.string() + ": " + e.code().message();
            return false;
        }
        if (hasher)
        {
            hasher->Update(data, size);
        }
        return true;
    };
    HttpClient::Progress progress = [&](std::int64_t received, std::int64_t)
    {
        _downloaded.store(received, std::memory_order_relaxed);
        return environment.Abort == nullptr || !environment.Abort->IsRaised();
    };
    HttpTransferResult result = HttpClient::Get(_request.Url, options, sink, progress);
    if (!result.Succeeded)
    {
        // A failed write makes the sink return false and so ends the transfer; its own text names
        // the real cause and takes precedence.
        error = writeError.empty() ? result.Error : writeError;
        // A body longer than the catalog says is a copy that does not match; it may be a stale edge cache.
        retryable = result.IsRetryable() || (result.TooLarge && _request.Size >= 0);
        return false;
    }
    _downloaded.store(result.Bytes, std::memory_order_relaxed);
    // Catches short bodies: 900 bytes where 1000 are expected fails here and may be retried.
    if (_request.Size >= 0 && result.Bytes != _request.Size)
    {
        error = _request.Url + " arrived with " + std::to_string(result.Bytes) + " bytes instead of " +
                std::to_string(_request.Size);
        retryable = true;
        return false;
    }
    if (hasher && !expected->MatchesHex(hasher->FinishHex()))
    {
        error = _request.Url + " does not match its hash " + expected->ToString();
        retryable = true;
        return false;
    }
    try
    {
        // Committed only after the size and hash checks, so a body that fails them is never moved
        // to the target path.
        out->Commit();
    }
    catch (const std::filesystem::filesystem_error& e)
    {
        error = "cannot move the download of " + _request.Url + " into the cache: " + e.code().message();
        return false;
    }
    environment.Cache->MarkValid(_request.Target, _request.Hash);
    return true;
}

void FileDownload::OnDone(std::function<void(const FileDownload&)> callback)
{
    if (_done)
    {
        callback(*this);
        return;
    }
    _waiters.push_back(std::move(callback));
}

void FileDownload::Complete()
{
    if (_done)
    {
        return;
    }
    // Set before the callbacks run, so an OnDone call from inside one is answered directly instead
    // of joining the list being walked.
    _done = true;
    _succeeded = _workerSucceeded;
    _fromCache = _workerFromCache;
    _error = _workerSucceeded ? std::string() : (_workerError.empty() ? "download failed" : _workerError);
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& waiter : waiters)
    {
        waiter(*this);
    }
}

void FileDownload::Abandon(const std::string& error)
{
    if (_done)
    {
        return;
    }
    // Overrides whatever the worker left, then takes the usual path so that waiters hear of the
    // failure. An empty error becomes "download failed".
    _workerSucceeded = false;
    _workerError = error;
    Complete();
}

} // namespace Vantrel::Platform::Content::Detail
