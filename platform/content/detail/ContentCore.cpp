/*
 * Finds assets through catalogs, brings remote files into the cache, decodes them and makes prefab
 * instances. Blocking work goes to the workers through Enqueue, and its results come back through
 * Finish to the queue _main, drained at a frame stage or by a waiting operation. Catalogs, running
 * downloads, assets and instances are used without a lock, so callers must share the thread that
 * drains _main, and worker code must leave them alone. Loading and instantiating both pass through
 * FetchFiles, which joins downloads already running. Shutdown refuses new jobs and abandons the
 * operations that are still open.
 */
#include "platform/content/detail/ContentCore.h"

#include "platform/content/ContentException.h"
#include "platform/content/HttpClient.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_set>

namespace Vantrel::Platform::Content::Detail
{

// Running downloads of a set of files, seen as one: the bytes to fetch, the bytes fetched, the failures.
struct ContentCore::Group
{
    // Runs in step with sizes: entry i of both belongs to the same file. A download may be shared
    // with other groups, so each group keeps its own count of what remains.
    std::vector<std::shared_ptr<FileDownload>> downloads;
    std::vector<std::int64_t> sizes;
    std::size_t remaining = 0;
    std::vector<std::string> errors;
    std::function<void(const std::vector<std::string>&)> done;

    // Adds up the sizes the catalogs give, not what servers announce. With sizes 100 and 50, the
    // first file done and 20 bytes of the second received, it reports 120 of 150.
    DownloadStatus Status() const
    {
        DownloadStatus status;
        for (std::size_t i = 0; i < downloads.size(); ++i)
        {
            const FileDownload& download = *downloads[i];
            status.TotalBytes += sizes[i];
            if (download.Succeeded())
            {
                status.DownloadedBytes += sizes[i];
            }
            else
            {
                // Capped at the catalog's size so that the sum cannot pass TotalBytes. A file of
                // unknown size is stored as 0 and therefore adds nothing to either number, however
                // much of it has arrived.
                status.DownloadedBytes += std::min(download.DownloadedBytes(), sizes[i]);
            }
        }
        return status;
    }
};

namespace
{

constexpr const char* kShutDown = "the content system was shut down";

std::string JoinErrors(const std::vector<std::string>& errors)
{
    std::string text;
    for (const std::string& error : errors)
    {
        if (!text.empty())
        {
            text += "; ";
        }
        text += error;
    }
    return text;
}

// Reads a whole file in one go, throwing ContentException when it cannot be opened or read. An
// empty file gives an empty vector, not an error, so the decoder or parser has to judge it.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        throw ContentException("cannot open " + path);
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (!bytes.empty())
    {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A read that ends short of the measured size sets the stream's fail state, so a file cut down
    // between measuring and reading is reported instead of being returned with zeros at its end.
    if (!in && !bytes.empty())
    {
        throw ContentException("cannot read " + path);
    }
    return bytes;
}

// Puts a relative path under base with exactly one slash added when base lacks it: "/data" and
// "catalog.json" give "/data/catalog.json", as does "/data/". Only a leading '/' marks a path as
// absolute; an empty path comes back empty and not as base.
std::string ResolveAgainst(const std::string& base, const std::string& path)
{
    if (path.empty() || path.front() == '/' || base.empty())
    {
        return path;
    }
    return base.back() == '/' ? base + path : base + "/" + path;
}

} // namespace

// The later initialisers read _settings and not the parameter, which has been moved from by then,
// so _settings must stay declared ahead of them in the class. The worker count is raised to at
// least 1 before the cast, because a negative number would turn into a huge std::size_t.
ContentCore::ContentCore(ContentSettings settings)
    : _settings(std::move(settings)),
      _runtimePath(_settings.RuntimePath.empty() ? Application::ContentPath() : _settings.RuntimePath),
      _cache(_settings.CacheFolder.empty()
                 ? std::filesystem::path(Application::PersistentDataPath()) / "ContentCache"
                 : std::filesystem::path(_settings.CacheFolder)),
      _workers(
          std::make_unique<ContentWorkers>(static_cast<std::size_t>(std::max(_settings.WorkerThreads, 1))))
{
}

ContentCore::~ContentCore()
{
    Shutdown();
}

// From here on finished jobs are delivered by the engine's Tasks stage. Without this call
// completions run only when an operation is waited for, through WaitStep. The callback holds a
// plain this pointer, which is why Shutdown resets the hook.
void ContentCore::AttachToEngine()
{
    _frameHook = Engine::Require().AddStageCallback(FrameStage::Tasks, [this] { _main.Drain(); });
}

// The order matters. The flag makes Enqueue refuse work that callbacks below might still ask for,
// the signal wakes jobs sleeping between tries before the workers are stopped, and only then are
// queued completions dropped. Downloads are abandoned before operations. A second call, such as
// the destructor's after an explicit one, does nothing.
void ContentCore::Shutdown()
{
    if (_shutDown)
    {
        return;
    }
    _shutDown = true;
    _abort.Raise();
    _workers->Stop();
    _main.Clear();
    _frameHook.Reset();

    // Moved into a local first, so that callbacks run by Abandon may touch _running without
    // disturbing the loop. _pending is handled the same way below.
    auto running = std::move(_running);
    _running.clear();
    for (auto& [target, download] : running)
    {
        download->Abandon(kShutDown);
    }
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& weak : pending)
    {
        if (auto operation = weak.lock(); operation && !operation->IsDone())
        {
            operation->Abandon(kShutDown);
        }
    }
    // Waiters hold operations and the callers' callbacks; dropping them frees those, and no load
    // can complete any more to call them. The entries themselves stay.
    for (auto& [key, entry] : _assets)
    {
        entry.waiters.clear();
    }
}

// ---- plumbing ---------------------------------------------------------------------------------------------

bool ContentCore::Enqueue(std::function<void()> job)
{
    if (_shutDown)
    {
        return false;
    }
    // Counted before the job is handed over. Otherwise a quick job could finish and subtract
    // first, or WaitStep could see zero while work is on its way.
    _outstanding.fetch_add(1);
    const bool queued = _workers->Enqueue(
        [this, job = std::move(job)]
        {
            try
            {
                job();
            }
            catch (...)
            {
                // Nothing may escape into the worker, and the count below must be lowered even
                // after a failure, or WaitStep would never find the system idle.
                Debug::LogError("A content job failed unexpectedly");
            }
            // Lowered only after the job has run, and so after it has posted its completion
            // through Finish. A waiter that sees zero can then rely on the completion being in the
            // queue already. Notify makes the waiter look at the count again.
            _outstanding.fetch_sub(1);
            _main.Notify();
        });
    if (!queued)
    {
        _outstanding.fetch_sub(1);
    }
    return queued;
}

void ContentCore::Finish(std::function<void()> completion)
{
    _main.Post(std::move(completion));
}

// One step of a blocking wait: runs completions on the calling thread, with the predicate telling
// the queue when no job is outstanding. False after shutdown, so that a wait does not go on for
// work that will never be delivered.
bool ContentCore::WaitStep()
{
    if (_shutDown)
    {
        return false;
    }
    return _main.WaitAndDrain([this] { return _outstanding.load() == 0; });
}

// Makes an operation waitable and lets Shutdown reach it. The core must be owned by a shared_ptr,
// since weak_from_this gives an empty pointer otherwise and the wait step would return false at
// once. The same operation may be adopted twice, as when an instantiation first fetches
// dependencies and then loads assets.
void ContentCore::Adopt(const std::shared_ptr<OperationBase>& operation)
{
    std::weak_ptr<ContentCore> weak = weak_from_this();
    operation->SetWaitStep(
        [weak]
        {
            auto core = weak.lock();
            return core && core->WaitStep();
        });
    // Finished and vanished entries are swept only once the list has 64, which keeps the usual
    // call cheap. If all 64 are still running, none is removed and the list simply grows to 65.
    if (_pending.size() >= 64)
    {
        std::erase_if(_pending,
                      [](const std::weak_ptr<OperationBase>& entry)
                      {
                          auto operation = entry.lock();
                          return !operation || operation->IsDone();
                      });
    }
    _pending.push_back(operation);
}

// Turns the settings into limits for one download. It is also called from worker threads, through
// FetchToMemory. The result points at _cache and _abort, so it must not outlive the core.
FileDownload::Environment ContentCore::DownloadEnvironment()
{
    FileDownload::Environment environment;
    environment.Cache = &_cache;
    environment.Options.ConnectTimeout = std::chrono::seconds(_settings.ConnectTimeoutSeconds);
    environment.Options.LowSpeedLimitBytes = _settings.LowSpeedLimitBytes;
    environment.Options.LowSpeedTimeSeconds = _settings.LowSpeedTimeSeconds;
    // Zero or less leaves the ten minutes of DefaultTotalTimeout in place, so a transfer cannot be
    // left without a bound through the settings.
    if (_settings.TotalTimeoutSeconds > 0)
    {
        environment.Options.TotalTimeout = std::chrono::seconds(_settings.TotalTimeoutSeconds);
    }
    environment.MaxAttempts = _settings.MaxDownloadAttempts;
    environment.RetryDelaySeconds = _settings.RetryDelaySeconds;
    environment.MaxUnsizedBytes = _settings.MaxUnsizedFileBytes;
    environment.Abort = &_abort;
    return environment;
}

std::string ContentCore::ReadLocalText(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Blocks its thread for the transfers and the waits between them, so it belongs on a worker. The
// body is bounded by MaxUnsizedBytes, because no catalog gives a size for what is fetched here,
// and at least one try is made even when MaxAttempts is zero.
bool ContentCore::FetchToMemory(const std::string& url, std::vector<std::uint8_t>& body, std::string& error)
{
    const FileDownload::Environment environment = DownloadEnvironment();
    HttpTransferOptions options = environment.Options;
    options.MaxBytes = environment.MaxUnsizedBytes;
    const int attempts = std::max(environment.MaxAttempts, 1);
    float delay = environment.RetryDelaySeconds;
    for (int attempt = 1; attempt <= attempts; ++attempt)
    {
        HttpTransferResult result = HttpClient::GetToMemory(
            url, options, body, [this](std::int64_t, std::int64_t) { return !_abort.IsRaised(); });
        if (result.Succeeded)
        {
            return true;
        }
        error = result.Error;
        // The wait comes last in the test, so a final failure or the last try returns without
        // sleeping. WaitFor gives false when Shutdown raises the signal. With a delay of 1 second
        // and four tries the waits are 1, 2 and 4 seconds.
        if (!result.IsRetryable() || attempt == attempts || !_abort.WaitFor(delay))
        {
            return false;
        }
        delay *= 2.0f;
    }
    return false;
}

// ---- catalogs ---------------------------------------------------------------------------------------------

std::shared_ptr<OperationState<CatalogPtr>> ContentCore::Initialize()
{
    // The first outcome is kept for good: a failed initialisation is handed out again, not
    // repeated. The member is set before any parsing, so that a nested call finds it.
    if (_initialization)
    {
        return _initialization;
    }
    auto operation = std::make_shared<OperationState<CatalogPtr>>("InitializeContent");
    _initialization = operation;
    _initialized = true;
    const std::string path = ResolveAgainst(_runtimePath, _settings.BuiltInCatalog);
    try
    {
        CatalogPtr catalog;
        std::error_code error;
        // Through the error_code overload a path that cannot be examined counts as missing and
        // does not throw. A missing catalog is no failure: an empty one takes its place, so the
        // operation succeeds and later lookups just find nothing.
        if (_settings.BuiltInCatalog.empty() || !std::filesystem::exists(path, error))
        {
            Debug::LogWarning("No built-in content catalog at " + path);
            catalog =
                ContentCatalog::Parse("{\"locations\":[]}", ContentCatalog::Source::For(path, _runtimePath));
        }
        else
        {
            catalog =
                ContentCatalog::Parse(ReadLocalText(path), ContentCatalog::Source::For(path, _runtimePath));
        }
        // Placed in front because Locate asks the catalogs in this order, which puts the built-in
        // locations ahead of those of any other catalog.
        _catalogs.insert(_catalogs.begin(), catalog);
        operation->Succeed(catalog);
    }
    catch (const std::exception& error)
    {
        Debug::LogError(std::string("Content initialisation failed: ") + error.what());
        operation->Fail(error.what(), std::current_exception());
    }
    return operation;
}

void ContentCore::EnsureInitialized()
{
    if (!_initialization)
    {
        Initialize();
    }
}

// Reading, fetching and parsing happen on a worker; the built-in catalog is set up first, on the
// calling thread, so that it is already in the list when the new one arrives. Relative placement
// inside the catalog follows from source, which is worked out once and copied into the job.
std::shared_ptr<OperationState<CatalogPtr>> ContentCore::LoadCatalog(std::string pathOrUrl)
{
    EnsureInitialized();
    auto operation = std::make_shared<OperationState<CatalogPtr>>("LoadContentCatalog " + pathOrUrl);
    Adopt(operation);
    const ContentCatalog::Source source = ContentCatalog::Source::For(pathOrUrl, _runtimePath);
    const bool queued = Enqueue(
        [this, operation, source, pathOrUrl]
        {
            CatalogPtr catalog;
            std::string error;
            try
            {
                std::string text;
                if (source.IsRemote)
                {
                    std::vector<std::uint8_t> body;
                    if (FetchToMemory(pathOrUrl, body, error))
                    {
                        text.assign(body.begin(), body.end());
                    }
                }
                else
                {
                    text = ReadLocalText(LocalPathOf(pathOrUrl));
                }
                if (error.empty())
                {
                    catalog = ContentCatalog::Parse(text, source);
                }
            }
            catch (const std::exception& failure)
            {
                error = failure.what();
            }
            // The worker leaves _catalogs alone, because Locate walks it without a lock. The
            // catalog goes in here, ahead of Succeed, so that whoever is told of the success can
            // already look up its keys.
            Finish(
                [this, operation, catalog, error]
                {
                    if (!catalog)
                    {
                        operation->Fail("Cannot load the catalog: " + error);
                        return;
                    }
                    AddCatalog(catalog);
                    operation->Succeed(catalog);
                });
        });
    if (!queued)
    {
        operation->Fail(kShutDown);
    }
    return operation;
}

// A catalog with a known LocatorId replaces the old one in its place and so keeps its rank in
// lookups; a new one is searched last. Locations handed out earlier are shared pointers and
// outlive the replaced catalog. The catalog must not be null.
void ContentCore::AddCatalog(CatalogPtr catalog)
{
    auto same = std::find_if(_catalogs.begin(), _catalogs.end(),
                             [&](const CatalogPtr& c) { return c->LocatorId() == catalog->LocatorId(); });
    if (same != _catalogs.end())
    {
        *same = std::move(catalog);
    }
    else
    {
        _catalogs.push_back(std::move(catalog));
    }
}

// The result, not the catalog's own id, decides whether a file is remote, where it is cached and
// under which key its asset is kept. Prefab addresses do not pass through here.
std::string ContentCore::TransformInternalId(const ResourceLocation& location) const
{
    return _transform ? _transform(location) : location.InternalId();
}

std::string ContentCore::LocalPathOf(const std::string& transformedId) const
{
    constexpr std::string_view kFileScheme = "file://";
    if (transformedId.compare(0, kFileScheme.size(), kFileScheme) == 0)
    {
        return transformedId.substr(kFileScheme.size());
    }
    return transformedId;
}

std::filesystem::path ContentCore::CachePathFor(const ResourceLocation& location) const
{
    return _cache.PathFor(TransformInternalId(location));
}

bool ContentCore::Locate(const ContentKey& key, std::string_view type, ResourceLocationList& out)
{
    EnsureInitialized();
    bool found = false;
    for (const auto& catalog : _catalogs)
    {
        // The call stands left of the || on purpose: with found first, a hit would short-circuit
        // and the remaining catalogs would never be asked.
        found = catalog->Locate(key, type, out) || found;
    }
    return found;
}

// Locations are compared by pointer, so the same asset listed by two catalogs counts as two. If
// key A has x and y and key B has y and z, Union gives x, y, z, Intersection gives y, and UseFirst
// gives x and y without asking for B.
ResourceLocationList ContentCore::Merge(const std::vector<ContentKey>& keys, MergeMode mode,
                                        std::string_view type)
{
    ResourceLocationList result;
    if (mode == MergeMode::None || mode == MergeMode::UseFirst)
    {
        for (const auto& key : keys)
        {
            if (Locate(key, type, result))
            {
                break;
            }
        }
        return result;
    }
    bool first = true;
    for (const auto& key : keys)
    {
        ResourceLocationList found;
        Locate(key, type, found);
        if (mode == MergeMode::Union)
        {
            for (const auto& location : found)
            {
                if (std::find(result.begin(), result.end(), location) == result.end())
                {
                    result.push_back(location);
                }
            }
        }
        else if (first)
        {
            for (const auto& location : found)
            {
                if (std::find(result.begin(), result.end(), location) == result.end())
                {
                    result.push_back(location);
                }
            }
        }
        else
        {
            // Only removes, so the first key's order survives, and once the result is empty it
            // stays empty. A key that no catalog knows therefore empties the whole intersection.
            std::erase_if(result, [&](const ResourceLocationPtr& location)
                          { return std::find(found.begin(), found.end(), location) == found.end(); });
        }
        first = false;
    }
    return result;
}

// ---- files ------------------------------------------------------------------------------------------------

ResourceLocationList ContentCore::FileClosure(const ResourceLocationList& locations) const
{
    ResourceLocationList files;
    std::unordered_set<const ResourceLocation*> seen;
    std::function<void(const ResourceLocationPtr&)> visit = [&](const ResourceLocationPtr& location)
    {
        // Marked as seen before its dependencies are visited, so a location shared by several
        // others is listed once and a circle of dependencies ends instead of recursing for ever.
        if (!location || !seen.insert(location.get()).second)
        {
            return;
        }
        for (const auto& dependency : location->Dependencies())
        {
            visit(dependency);
        }
        if (location->IsFile())
        {
            files.push_back(location);
        }
    };
    for (const auto& location : locations)
    {
        visit(location);
    }
    return files;
}

// Starts a download and enters it in _running under its cache path, which is how later requests
// for the same file find it. Callers look there first, since an existing entry would be
// overwritten. When the job is refused the download is returned already abandoned, so the caller
// needs no null check.
std::shared_ptr<FileDownload> ContentCore::Acquire(const ResourceLocation& location, const std::string& url,
                                                   std::string& error)
{
    FileDownload::Request request;
    request.Url = url;
    request.Target = _cache.PathFor(url);
    request.Size = location.Size();
    request.Hash = location.Hash();
    const std::string target = request.Target.string();
    auto download = std::make_shared<FileDownload>(std::move(request));
    _running[target] = download;
    const FileDownload::Environment environment = DownloadEnvironment();
    const bool queued = Enqueue(
        [this, download, environment, target]
        {
            download->RunOnWorker(environment);
            Finish(
                [this, download, target]
                {
                    auto it = _running.find(target);
                    // Compared with this very download, because the path may by now belong to a
                    // newer one. The entry goes before Complete runs the callbacks, so that a
                    // request made from one of them does not join a download that has ended.
                    if (it != _running.end() && it->second == download)
                    {
                        _running.erase(it);
                    }
                    download->Complete();
                });
        });
    if (!queued)
    {
        _running.erase(target);
        download->Abandon(kShutDown);
        error = kShutDown;
    }
    return download;
}

// Brings every remote file of the list into the cache and calls done exactly once with the errors,
// if the downloads all report back. When nothing has to be fetched, done runs before this returns,
// so callers must have their state ready beforehand and test afterwards whether their operation is
// already finished.
std::shared_ptr<ContentCore::Group>
ContentCore::FetchFiles(const ResourceLocationList& files,
                        std::function<void(const std::vector<std::string>&)> done)
{
    auto group = std::make_shared<Group>();
    std::unordered_set<std::string> seen;
    for (const auto& location : files)
    {
        const std::string url = TransformInternalId(*location);
        if (!ResourceLocation::IsRemoteId(url))
        {
            // An offending entry does not stop the others: its error is kept and reported with
            // theirs at the end, even when no download is needed.
            if (location->RemoteOnly())
            {
                group->errors.push_back("a downloaded catalog names the local file '" + url + "' for '" +
                                        location->PrimaryKey() + "'");
            }
            continue;
        }
        const std::filesystem::path target = _cache.PathFor(url);
        // Two locations with the same URL share a cache path and are fetched once, under the size
        // and hash of whichever comes first.
        if (!seen.insert(target.string()).second)
        {
            continue;
        }
        std::shared_ptr<FileDownload> download;
        // Asked before the cache, so that a file still being written is joined and not judged by
        // its present state. Only a Valid copy is skipped below; an Unverified one gets a
        // FileDownload just as a missing one does.
        if (auto running = _running.find(target.string()); running != _running.end())
        {
            download = running->second;
        }
        else
        {
            if (_cache.Probe(target, location->Size(), location->Hash()) == ContentCache::State::Valid)
            {
                continue;
            }
            std::string error;
            download = Acquire(*location, url, error);
        }
        group->downloads.push_back(download);
        group->sizes.push_back(std::max<std::int64_t>(location->Size(), 0));
    }
    group->done = std::move(done);
    // Set before the first callback is registered, since each callback counts it down and the last
    // one is known by reaching zero.
    group->remaining = group->downloads.size();
    if (group->remaining == 0)
    {
        auto finish = std::move(group->done);
        group->done = nullptr;
        finish(group->errors);
        return group;
    }
    std::weak_ptr<Group> weak = group;
    for (const auto& download : group->downloads)
    {
        download->OnDone(
            [group](const FileDownload& finished)
            {
                if (!finished.Succeeded())
                {
                    group->errors.push_back(finished.Error());
                }
                if (--group->remaining == 0 && group->done)
                {
                    // Taken out of the group before it is called. An operation's progress source
                    // holds the group while done holds the operation, so leaving done in place
                    // would keep both alive for ever. The null assignment is needed because a
                    // moved-from std::function has no defined content.
                    auto finish = std::move(group->done);
                    group->done = nullptr;
                    finish(group->errors);
                }
            });
    }
    return group;
}

// Sums what still has to be fetched. A valid copy costs nothing; a missing or running file counts
// in full, a running one even when nearly done. With 100 bytes missing and a 60-byte unverified
// copy, the total starts at 100 and becomes 160 if that copy fails its check. Files of unknown
// size add 0.
std::shared_ptr<OperationState<std::int64_t>> ContentCore::DownloadSize(const ResourceLocationList& locations,
                                                                        const std::string& name)
{
    auto operation = std::make_shared<OperationState<std::int64_t>>(name);
    struct Unverified
    {
        std::filesystem::path path;
        std::int64_t size;
        std::string hash;
    };
    std::int64_t total = 0;
    std::vector<Unverified> unverified;
    std::unordered_set<std::string> seen;
    for (const auto& location : FileClosure(locations))
    {
        const std::string url = TransformInternalId(*location);
        if (!ResourceLocation::IsRemoteId(url))
        {
            continue;
        }
        const std::filesystem::path target = _cache.PathFor(url);
        if (!seen.insert(target.string()).second)
        {
            continue;
        }
        const std::int64_t size = std::max<std::int64_t>(location->Size(), 0);
        if (_running.count(target.string()) != 0)
        {
            total += size;
            continue;
        }
        switch (_cache.Probe(target, location->Size(), location->Hash()))
        {
        case ContentCache::State::Valid:
            break;
        case ContentCache::State::Unverified:
            unverified.push_back({target, location->Size(), location->Hash()});
            break;
        default:
            total += size;
            break;
        }
    }
    // Without doubtful copies the answer is known at once and the operation is finished on return.
    // Otherwise the checks go to a worker, which works on copies of path, size and hash and
    // touches no shared state.
    if (unverified.empty())
    {
        operation->Succeed(total);
        return operation;
    }
    Adopt(operation);
    const bool queued = Enqueue(
        [this, operation, total, unverified]
        {
            std::int64_t sum = total;
            for (const auto& file : unverified)
            {
                if (!_cache.Verify(file.path, file.size, file.hash))
                {
                    sum += std::max<std::int64_t>(file.size, 0);
                }
            }
            Finish([operation, sum] { operation->Succeed(sum); });
        });
    if (!queued)
    {
        operation->Fail(kShutDown);
    }
    return operation;
}

std::shared_ptr<OperationState<void>> ContentCore::Download(const ResourceLocationList& locations, bool,
                                                            const std::string& name)
{
    auto operation = std::make_shared<OperationState<void>>(name);
    auto group = FetchFiles(FileClosure(locations),
                            [operation, name](const std::vector<std::string>& errors)
                            {
                                if (errors.empty())
                                {
                                    operation->Succeed();
                                }
                                else
                                {
                                    operation->Fail(name + " failed: " + JoinErrors(errors));
                                }
                            });
    // FetchFiles may have finished the operation already, when everything was cached or refused.
    // Only one that is still open needs a wait step and a progress source.
    if (!operation->IsDone())
    {
        Adopt(operation);
        operation->SetProgressSource([group] { return group->Status(); });
    }
    return operation;
}

// ---- assets -----------------------------------------------------------------------------------------------

void ContentCore::LoadAsset(const ResourceLocationPtr& location, const AssetDecoder& decoder,
                            const std::shared_ptr<OperationBase>& operation, LoadDone done)
{
    if (!location->IsFile())
    {
        done(nullptr, "'" + location->PrimaryKey() + "' is a prefab: instantiate it instead of loading it");
        return;
    }
    const std::string url = TransformInternalId(*location);
    const bool remote = ResourceLocation::IsRemoteId(url);
    if (location->RemoteOnly() && !remote)
    {
        done(nullptr,
             "a downloaded catalog names the local file '" + url + "' for '" + location->PrimaryKey() + "'");
        return;
    }
    const std::string key = AssetKey(url, *location, decoder.Type);

    auto waiter = [this, operation, done, key](const std::shared_ptr<void>& asset, const std::string& error)
    {
        if (!asset)
        {
            done(nullptr, error);
            return;
        }
        // Each operation that is still wanted takes one reference, given back by its releaser. One
        // released during the load takes none, so CompleteLoad can drop an asset nobody needs. The
        // releaser holds the core weakly and does nothing once the core is gone.
        if (!operation->IsReleased())
        {
            if (auto entry = _assets.find(key); entry != _assets.end())
            {
                ++entry->second.references;
                std::weak_ptr<ContentCore> weak = weak_from_this();
                operation->SetReleaser(
                    [weak, key]
                    {
                        if (auto core = weak.lock())
                        {
                            core->ReleaseAsset(key);
                        }
                    });
            }
        }
        done(asset, {});
    };

    if (auto it = _assets.find(key); it != _assets.end())
    {
        if (it->second.loading)
        {
            it->second.waiters.push_back(std::move(waiter));
            Adopt(operation);
        }
        else
        {
            waiter(it->second.asset, {});
        }
        return;
    }

    // The entry and its waiter must exist before FetchFiles is called, because a failure can reach
    // CompleteLoad within that call. For the same reason this reference must not be used after it:
    // the entry may have been erased.
    AssetEntry& entry = _assets[key];
    entry.loading = true;
    entry.waiters.push_back(std::move(waiter));
    Adopt(operation);
    const std::string path = remote ? _cache.PathFor(url).string() : LocalPathOf(url);
    const std::string what = "'" + location->PrimaryKey() + "' (" + url + ")";
    auto group =
        FetchFiles(FileClosure({location}),
                   [this, key, path, what, location, decoder](const std::vector<std::string>& errors)
                   {
                       if (!errors.empty())
                       {
                           CompleteLoad(key, nullptr, "Cannot load " + what + ": " + JoinErrors(errors));
                           return;
                       }
                       const bool queued = Enqueue(
                           [this, key, path, what, location, decoder]
                           {
                               std::shared_ptr<void> asset;
                               std::string error;
                               try
                               {
                                   const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
                                   asset = decoder.Decode(bytes, *location);
                                   if (!asset)
                                   {
                                       error = "Cannot load " + what + ": it decodes to nothing";
                                   }
                               }
                               catch (const std::exception& failure)
                               {
                                   error = "Cannot load " + what + ": " + failure.what();
                               }
                               // The decoded asset travels in the completion, so _assets is
                               // changed on the draining thread and never by the worker.
                               Finish([this, key, asset, error] { CompleteLoad(key, asset, error); });
                           });
                       if (!queued)
                       {
                           CompleteLoad(key, nullptr, kShutDown);
                       }
                   });
    if (!operation->IsDone())
    {
        operation->SetProgressSource([group] { return group->Status(); });
    }
}

// Joins URL, hash and type with line breaks. The same URL with a new hash, as after a catalog
// update, gets an entry of its own, and so does one file loaded as two types.
std::string ContentCore::AssetKey(const std::string& url, const ResourceLocation& location,
                                  std::type_index type)
{
    std::string key = url;
    key += '\n';
    key += location.Hash();
    key += '\n';
    key += type.name();
    return key;
}

// Looks without loading or counting: null while a load is still running. The caller's shared_ptr
// keeps the asset itself alive, but the entry may go as soon as its last counted operation is
// released.
std::shared_ptr<void> ContentCore::FindLoaded(const ResourceLocation& location, std::type_index type) const
{
    if (!location.IsFile())
    {
        return nullptr;
    }
    const auto it = _assets.find(AssetKey(TransformInternalId(location), location, type));
    return it == _assets.end() || it->second.loading ? nullptr : it->second.asset;
}

void ContentCore::CompleteLoad(const std::string& key, const std::shared_ptr<void>& asset,
                               const std::string& error)
{
    auto it = _assets.find(key);
    if (it == _assets.end())
    {
        return;
    }
    // Moved out because a waiter may load or release assets, which can change the map and this
    // very entry while the loop runs.
    auto waiters = std::move(it->second.waiters);
    it->second.waiters.clear();
    if (!asset)
    {
        // A failure is not remembered. With the entry erased before the waiters are told, one that
        // asks again starts a fresh load and does not join the failed one.
        _assets.erase(it);
        for (auto& waiter : waiters)
        {
            waiter(nullptr, error);
        }
        return;
    }
    it->second.asset = asset;
    it->second.loading = false;
    for (auto& waiter : waiters)
    {
        waiter(asset, {});
    }
    // Looked up again, since the waiters may have erased the entry or started a new load under its
    // key. Without any reference here, for instance because every operation was released during
    // the load, the asset would otherwise stay for good.
    if (auto again = _assets.find(key);
        again != _assets.end() && again->second.references <= 0 && !again->second.loading)
    {
        _assets.erase(again);
    }
}

// Gives back one reference and forgets the asset at the last. An unknown key is ignored. An entry
// that is loading is left for CompleteLoad, which needs it to reach the waiters. Anyone still
// holding the shared_ptr keeps the object.
void ContentCore::ReleaseAsset(const std::string& key)
{
    auto it = _assets.find(key);
    if (it == _assets.end())
    {
        return;
    }
    if (--it->second.references <= 0 && !it->second.loading)
    {
        _assets.erase(it);
    }
}

// ---- instances --------------------------------------------------------------------------------------------

std::shared_ptr<OperationState<Ref<GameObject>>>
ContentCore::Instantiate(const ResourceLocationPtr& location, const InstantiationParameters& parameters,
                         const std::string& name)
{
    auto operation = std::make_shared<OperationState<Ref<GameObject>>>(name);
    if (!location->IsPrefab())
    {
        operation->Fail("'" + location->PrimaryKey() + "' is not a prefab");
        return operation;
    }
    // Taken now, while the caller's pointer is still valid. The parent may be destroyed during the
    // downloads, and this reference lets CompleteInstantiate notice it without touching the raw
    // pointer.
    const Ref<Transform> parent(parameters.Parent);
    if (!location->HasDependencies())
    {
        LoadAssetsAndInstantiate(operation, location, parameters, parent);
        return operation;
    }
    Adopt(operation);
    auto group = FetchFiles(
        FileClosure(location->Dependencies()),
        [this, operation, location, parameters, parent](const std::vector<std::string>& errors)
        {
            if (!errors.empty())
            {
                operation->Fail("Cannot instantiate '" + location->PrimaryKey() + "': " + JoinErrors(errors));
                return;
            }
            LoadAssetsAndInstantiate(operation, location, parameters, parent);
        });
    if (!operation->IsDone())
    {
        operation->SetProgressSource([group] { return group->Status(); });
    }
    return operation;
}

// Second step of an instantiation: loads the assets named by the prefab's data, if it has any, and
// passes their holds on with the instance. An address without data goes straight on, and
// CompleteInstantiate then decides whether it is registered at all.
void ContentCore::LoadAssetsAndInstantiate(const std::shared_ptr<OperationState<Ref<GameObject>>>& operation,
                                           const ResourceLocationPtr& location,
                                           const InstantiationParameters& parameters,
                                           const Ref<Transform>& parent)
{
    const auto prefab = PrefabRegistry::FindData(location->InternalId());
    if (prefab == nullptr || prefab->Assets().empty())
    {
        CompleteInstantiate(operation, location, parameters, parent, {});
        return;
    }
    Adopt(operation);
    InstanceAssets::Load(
        *this, *prefab,
        [this, operation, location, parameters, parent](InstanceAssets::Holds holds, const std::string& error)
        {
            if (!error.empty())
            {
                operation->Fail("Cannot instantiate '" + location->PrimaryKey() + "': " + error);
                return;
            }
            CompleteInstantiate(operation, location, parameters, parent, std::move(holds));
        });
}

// Last step, run when files and assets are there. Everything that may have changed during the wait
// is checked before the object is made, and each way out either fails through the lambda, which
// gives back the holds, or stores them in the releaser.
void ContentCore::CompleteInstantiate(const std::shared_ptr<OperationState<Ref<GameObject>>>& operation,
                                      const ResourceLocationPtr& location,
                                      const InstantiationParameters& parameters, const Ref<Transform>& parent,
                                      InstanceAssets::Holds assets)
{
    // What fails here gives the instance's assets back.
    auto fail = [&](const std::string& reason, std::exception_ptr exception = nullptr)
    {
        InstanceAssets::Release(assets);
        operation->Fail("Cannot instantiate '" + location->PrimaryKey() + "'" + reason, std::move(exception));
    };
    // Once its handle is released nobody could give the instance back, so none is made.
    if (operation->IsReleased())
    {
        fail(": its handle was released first");
        return;
    }
    // A parent whose destruction is only requested goes at the end of this frame, and would take the new
    // instance with it.
    if (parameters.Parent != nullptr && (!parent || parent->gameObject().IsDestroyRequested()))
    {
        fail(": its parent was destroyed");
        return;
    }
    const std::string& address = location->InternalId();
    if (!PrefabRegistry::Contains(address))
    {
        fail(": no prefab is registered under '" + address + "'");
        return;
    }
    GameObject* instance = nullptr;
    try
    {
        instance = PrefabRegistry::Instantiate(address, parent.Get(), parameters.InstantiateInWorldSpace);
    }
    catch (const std::exception& error)
    {
        fail(std::string(": ") + error.what(), std::current_exception());
        return;
    }
    if (instance == nullptr)
    {
        fail("");
        return;
    }
    Transform& transform = instance->Transform();
    // Applied after parenting and in world space, so a given position or rotation overrides the
    // placement the instance got from its parent; what is not given stays as instantiated.
    if (parameters.Position && parameters.Rotation)
    {
        transform.SetPositionAndRotation(*parameters.Position, *parameters.Rotation);
    }
    else if (parameters.Position)
    {
        transform.SetPosition(*parameters.Position);
    }
    else if (parameters.Rotation)
    {
        transform.SetRotation(*parameters.Rotation);
    }
    const int id = instance->InstanceId();
    const Ref<GameObject> ref(instance);
    // Entry and releaser are in place before Succeed, because code that runs on success may
    // release the instance at once.
    _instances[id] = InstanceEntry{ref, operation};
    std::weak_ptr<ContentCore> weak = weak_from_this();
    // Works even after the core is gone: the object is still destroyed and the holds are still
    // given back. They are released last, after destruction has been requested. An object the
    // scene has already destroyed is skipped, as the reference then yields null.
    operation->SetReleaser(
        [weak, id, ref, assets = std::move(assets)]
        {
            if (auto core = weak.lock())
            {
                core->_instances.erase(id);
            }
            if (GameObject* object = ref.Get())
            {
                Object::Destroy(object);
            }
            InstanceAssets::Release(assets);
        });
    operation->Succeed(ref);
}

// Releases an instance by its object and tells whether it was tracked here; null, foreign and
// already released objects give false.
bool ContentCore::ReleaseInstance(GameObject* instance)
{
    if (instance == nullptr)
    {
        return false;
    }
    auto it = _instances.find(instance->InstanceId());
    // The id alone is not enough: the entry must still refer to this same object, so a stale entry
    // cannot be mistaken for it.
    if (it == _instances.end() || it->second.instance.Get() != instance)
    {
        return false;
    }
    auto operation = it->second.operation.lock();
    _instances.erase(it);
    // The operation's releaser destroys the object and gives back its assets, so this path must
    // not destroy it as well. Only when the operation no longer exists is the object destroyed
    // directly.
    if (operation)
    {
        operation->Release();
    }
    else
    {
        Object::Destroy(instance);
    }
    return true;
}

// Entries whose object was destroyed elsewhere, for example with its parent, are dropped first, so
// counting also tidies the map.
std::size_t ContentCore::TrackedInstanceCount()
{
    std::erase_if(_instances, [](const auto& entry) { return !entry.second.instance; });
    return _instances.size();
}

} // namespace Vantrel::Platform::Content::Detail
