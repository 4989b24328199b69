#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

// Hands out the bytes of a user level's files (level data, metadata, thumbnail) from local storage, and
// downloads a file from cloud storage into local storage when it is not there yet. A process-wide component
// (the first instance is kept across scene loads).
//
// Each file has at most one running download, owned by the manager: every request for that file while it
// runs waits for the same download, and a request whose token is cancelled stops only its own wait (it gets
// an empty result); the download goes on, writes the file and serves later requests. Creator ids and map
// names come from other players: a request whose id, name or extension could leave the maps folder, or
// whose name the level-name rules refuse, fails before anything touches a path.
class MapDownloadManager : public Platform::PersistentSingleton<MapDownloadManager>
{
public:
    static constexpr const char* kLogTag = "MapDownloadManager";

    enum class Status : std::int32_t
    {
        Pending = 0,
        Succeeded = 1,
        Failed = 2,
    };

    // The file's bytes: the local copy, or the downloaded one. An empty result after a cancellation of this
    // request, or when the running download this request waited for failed. The download started by this
    // request failing, an unreadable local file or a refused request fail the task.
    Platform::Task<std::vector<std::uint8_t>> GetMap(std::string creatorId, std::string mapName,
                                                     std::string extension,
                                                     Platform::CancellationToken cancellationToken);
    // Forgets every level's state (running downloads go on and their waiters still get them).
    void Clear();

    std::optional<Status> GetStatus(const std::string& creatorId, const std::string& mapName) const;
    std::size_t RunningDownloadCount() const { return _downloads.size(); }

    // Whether a request may stand for a path: a safe creator id, a map name the level-name rules accept, an
    // extension of letters and digits.
    static bool IsAcceptedRequest(const std::string& creatorId, const std::string& mapName,
                                  const std::string& extension, std::string& reason);

private:
    using LevelKey = std::pair<std::string, std::string>;

    struct Download
    {
        bool done = false;
        bool succeeded = false;
        std::vector<std::uint8_t> bytes;
        std::exception_ptr failure;
    };

    Platform::Task<void> RunDownload(std::shared_ptr<Download> download, LevelKey key, std::string fileKey,
                                     std::string remote, std::string extension, std::string local);
    static Platform::Task<std::vector<std::uint8_t>> ReadLocal(std::string path,
                                                               Platform::CancellationToken token);

    std::map<LevelKey, Status> _tasks;
    std::map<std::string, std::shared_ptr<Download>> _downloads;
    std::map<LevelKey, int> _running;
};

} // namespace Vantrel::Engine
