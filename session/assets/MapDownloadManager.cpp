/*
 * Serves a map file from disk or through a shared download record, and keeps one status per level.
 * GetMap checks the request, then joins a running download of the same file, starts one with
 * RunDownload or reads the local copy with ReadLocal. Two keys are in use: the file key, with the
 * extension, finds the download record, while the level key, without it, finds the status and the
 * count of running downloads. The maps have no lock, so the methods count on being called and
 * resumed on one thread.
 */
#include "session/assets/MapDownloadManager.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsFailure.h"
#include "level/MapUtils.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/async/Waits.h"
#include "platform/engine/AtomicFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace Vantrel::Engine
{
namespace
{

using UserLevelEditor::MapUtils;

} // namespace

// The reason is written only when the result is false; an accepted request leaves the caller's
// string as it was.
bool MapDownloadManager::IsAcceptedRequest(const std::string& creatorId, const std::string& mapName,
                                           const std::string& extension, std::string& reason)
{
    if (creatorId.empty() || !MapUtils::IsSafePathComponent(creatorId))
    {
        reason = "the creator id cannot be part of a path";
        return false;
    }
    if (!MapUtils::IsSafePathComponent(mapName) || !MapUtils::IsValidName(mapName))
    {
        reason = "the map name is not a valid level name";
        return false;
    }
    // An extension of 16 characters passes and one of 17 is refused.
    if (extension.empty() || extension.size() > 16)
    {
        reason = "the extension is empty or too long";
        return false;
    }
    // The unsigned type matters: std::isalnum is undefined for the negative values a plain char
    // can hold. Dots and slashes are refused here, so "tar.gz" does not pass.
    for (unsigned char c : extension)
    {
        if (!std::isalnum(c))
        {
            reason = "the extension may hold only letters and digits";
            return false;
        }
    }
    return true;
}

Platform::Task<std::vector<std::uint8_t>>
MapDownloadManager::GetMap(std::string creatorId, std::string mapName, std::string extension,
                           Platform::CancellationToken cancellationToken)
{
    const std::string level = creatorId + "/" + mapName;
    std::string reason;
    // Checked before the try block, so a refused request throws without leaving a status for the
    // level.
    if (!IsAcceptedRequest(creatorId, mapName, extension, reason))
    {
        Core::DebugPrint::LogError(kLogTag, "Failed to download map: " + level + " | " + reason);
        throw std::invalid_argument("refused map request " + level + ": " + reason);
    }

    Platform::Ref<MapDownloadManager> self(this);
    const LevelKey key{creatorId, mapName};
    // For creator "u1", map "arena" and extension "png" this is "u1/arena.png", while the level
    // key is the pair "u1" and "arena". Two files of one level can thus download side by side and
    // share a status.
    const std::string fileKey = level + "." + extension;
    std::exception_ptr failure;
    bool logged = false;
    try
    {
        const std::string remote = MapUtils::MapRemotePath(creatorId, mapName);
        const std::string local =
            MapUtils::WithExtension(MapUtils::MapLocalPath(creatorId, mapName), extension);

        // Looked up before the disk, so a request made while the file is being fetched waits for
        // that download instead of testing a file that may not be finished.
        if (auto running = _downloads.find(fileKey); running != _downloads.end())
        {
            Core::DebugPrint::Log("Existing download task for " + level);
            // The predicates are named locals: g++ 12 destroys a capturing temporary of a co_await
            // expression twice.
            std::shared_ptr<Download> joined = running->second;
            // Holds the record itself, which stays valid after RunDownload has removed it from the
            // map.
            std::function<bool()> joinedDone = [joined] { return joined->done; };
            co_await Platform::WaitUntil(joinedDone, cancellationToken);
            std::vector<std::uint8_t> joinedBytes;
            if (joined->succeeded)
            {
                joinedBytes = joined->bytes;
            }
            co_return joinedBytes;
        }

        std::error_code error;
        // This overload reports a failed check through the error code instead of throwing.
        if (!std::filesystem::exists(local, error))
        {
            Core::DebugPrint::Log("Map file for " + level + " does not exist at " + local +
                                  "; downloading from " + remote);
            auto started = std::make_shared<Download>();
            // The record, the status and the count have to be in place before RunDownload starts,
            // because it takes them back when it ends, and that may happen before the call
            // returns.
            _downloads[fileKey] = started;
            _tasks[key] = Status::Pending;
            ++_running[key];
            RunDownload(started, key, fileKey, remote, extension, local).Forget();
            if (!started->done)
            {
                std::function<bool()> startedDone = [started] { return started->done; };
                co_await Platform::WaitUntil(startedDone, cancellationToken);
            }
            if (!started->succeeded)
            {
                logged = true; // the download logged its failure
                std::rethrow_exception(started->failure);
            }
            // Copied, not moved: other requests may be waiting on the same record and still need
            // its bytes.
            std::vector<std::uint8_t> startedBytes = started->bytes;
            co_return startedBytes;
        }

        Core::DebugPrint::Log("Map file for " + level + " exists at " + local);
        // Set before the read. A failed read changes it to Failed below, while a cancelled one
        // leaves it as it is.
        _tasks[key] = Status::Succeeded;
        co_return co_await ReadLocal(local, cancellationToken);
    }
    catch (const Platform::OperationCanceledException& cancelled)
    {
        // Only this request stops: a running download goes on for the others.
        Core::DebugPrint::LogWarning(kLogTag,
                                     "Download task for " + level + " was cancelled: " + cancelled.what());
        co_return std::vector<std::uint8_t>{};
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!logged)
    {
        Core::DebugPrint::LogError(kLogTag, "Failed to download map: " + level + " | " +
                                                Tools::Utils::DescribeFailure(failure));
        // The manager can be destroyed during an await, so it is reached through the Ref. A failed
        // download skips this block because RunDownload sets that status itself.
        if (MapDownloadManager* manager = self.Get())
        {
            manager->_tasks[key] = Status::Failed;
        }
    }
    std::rethrow_exception(failure);
}

// Takes its arguments by value because it is started with Forget and can outlive the request that
// started it. Failures are kept in the record instead of thrown, since nobody awaits this task.
Platform::Task<void> MapDownloadManager::RunDownload(std::shared_ptr<Download> download, LevelKey key,
                                                     std::string fileKey, std::string remote,
                                                     std::string extension, std::string local)
{
    Platform::Ref<MapDownloadManager> self(this);
    try
    {
        Platform::Task<std::vector<std::uint8_t>> load =
            MapUtils::LoadMap(remote, extension, Platform::CancellationToken::None());
        std::vector<std::uint8_t> bytes = co_await load;
        // An empty answer counts as a failure and is thrown before the write, so no empty file is
        // left for later requests to find.
        if (bytes.empty())
        {
            throw std::runtime_error("no bytes arrived from " + MapUtils::WithExtension(remote, extension));
        }
        Platform::Task<void> write =
            Platform::RunOnThreadPool([&local, &bytes] { Platform::AtomicFile::Write(local, bytes); });
        // Awaited before the record is marked as succeeded, so waiting requests get the bytes only
        // once the file is written; a failed write fails the download.
        co_await write;
        download->bytes = std::move(bytes);
        download->succeeded = true;
    }
    catch (...)
    {
        download->failure = std::current_exception();
    }
    if (!download->succeeded)
    {
        Core::DebugPrint::LogError(kLogTag, "Failed to download map: " + key.first + "/" + key.second +
                                                " | " + Tools::Utils::DescribeFailure(download->failure));
    }
    // Set after the result fields, which waiters read as soon as they see it, and before the
    // manager is tested, so that they are released even when the manager is gone.
    download->done = true;
    MapDownloadManager* manager = self.Get();
    if (manager == nullptr)
    {
        co_return;
    }
    if (auto it = manager->_downloads.find(fileKey);
        it != manager->_downloads.end() && it->second == download)
    {
        manager->_downloads.erase(it);
    }
    int& running = manager->_running[key];
    // With two files of a level running, the first to end takes the count from 2 to 1 and leaves
    // the status alone unless it failed. The last takes it to 0, removes the entry and sets the
    // status from its own result.
    if (--running <= 0)
    {
        manager->_running.erase(key);
        manager->_tasks[key] = download->succeeded ? Status::Succeeded : Status::Failed;
    }
    else if (!download->succeeded)
    {
        manager->_tasks[key] = Status::Failed;
    }
}

Platform::Task<std::vector<std::uint8_t>> MapDownloadManager::ReadLocal(std::string path,
                                                                        Platform::CancellationToken token)
{
    // g++ 12 destroys a capturing lambda temporary of a co_await expression twice: the task is named first.
    Platform::Task<std::vector<std::uint8_t>> read = Platform::RunOnThreadPool(
        [&path]
        {
            // Binary mode keeps the bytes unchanged on platforms that translate line ends. An
            // empty file gives an empty vector, which looks the same to a caller as a cancelled
            // request.
            std::ifstream in(path, std::ios::binary);
            if (!in)
            {
                throw std::runtime_error("cannot read " + path);
            }
            return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>());
        },
        token);
    co_return co_await read;
}

void MapDownloadManager::Clear()
{
    // The records and counts of running downloads stay, so a download that ends later can enter a
    // status for its level again.
    _tasks.clear();
}

std::optional<MapDownloadManager::Status> MapDownloadManager::GetStatus(const std::string& creatorId,
                                                                        const std::string& mapName) const
{
    auto it = _tasks.find(LevelKey{creatorId, mapName});
    // No entry means that the level was not requested since the last Clear, or that its requests
    // were refused; this differs from Pending.
    if (it == _tasks.end())
    {
        return std::nullopt;
    }
    return it->second;
}

} // namespace Vantrel::Engine
