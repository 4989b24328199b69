#pragma once

#include "level/IMapServices.h"
#include "level/UserLevelData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Where the three files of a level (creator id C, map name N: "N.km", "N.kmmeta", "N.png") live, what a valid
// level name is, the local read of a level and the four transfers between local and cloud storage.
// Locally: <persistent data folder>/maps/C/N.<ext>; remotely: <custom-map bucket URL>/uploads/C/N.<ext>.
//
// Path operations return paths without extension; file operations take such a path and an extension without
// its dot (an empty extension: the path as given). The asynchronous operations continue on the main thread's
// frame loop. Creator ids and map names come from rooms, preferences and other players' files, so every
// path operation checks them (no separators, no "." or "..", no control characters, at most
// MAX_PATH_COMPONENT_BYTES bytes) and fails with std::invalid_argument otherwise; remote path segments are
// percent-encoded. Files are written through a temporary file renamed over the target.
class MapUtils
{
public:
    static constexpr std::int32_t MIN_MAP_NAME_LENGTH = 3;
    static constexpr std::int32_t MAX_MAP_NAME_LENGTH = 20;
    static constexpr std::int64_t MAX_BYTES = 104857600;
    // How long a transfer waits for the cloud services' start-up check before it fails (real seconds).
    static constexpr float CLOUD_INIT_WAIT_SECONDS = 60.0f;
    static constexpr const char* MAP_NAME_SANITIZE_PATTERN = "(^[^a-zA-Z0-9])|([^a-zA-Z0-9. ])";
    static constexpr std::size_t MAX_PATH_COMPONENT_BYTES = 64;

    MapUtils() = delete;

    // The services the cloud half and the level mode use; nothing until set (those operations then fail).
    static void SetServices(std::shared_ptr<IMapServices> services);
    static std::shared_ptr<IMapServices> Services();

    static std::string MapRemotePath(const std::string& creatorId, const std::string& mapName);
    // With no map name, the creator's folder. Creates the folder that will hold the returned path.
    static std::string MapLocalPath(const std::string& creatorId, const std::optional<std::string>& mapName);
    static std::string SanitizeMapName(std::string_view name);
    static bool IsValidName(std::string_view name);
    static void CreateParentDirectories(const std::string& filePath);
    // Whether a creator id or map name may stand as one component of a path.
    static bool IsSafePathComponent(std::string_view component);

    // Reads and decodes a level data file with LevelFileReader; nothing (the reason logged) for a file that
    // cannot be taken from disk or holds another record. A damaged stream fails the task. A decoded level
    // becomes the match's level mode.
    static Platform::Task<std::shared_ptr<UserLevelData>> LoadLocalMapFile(std::string filePath);
    static Platform::Task<std::string> CopyMap(std::string source, std::string destination,
                                               std::string extension);
    static Platform::Task<std::string> MovMap(std::string source, std::string destination,
                                              std::string extension);

    // The cloud transfers. Upload and download compare the MD5 (Base64) of the local file with the object's
    // and skip the transfer when they match. Any failure is logged and fails the task with its error.
    static Platform::Task<std::string> UploadMap(std::string localPath, std::string remotePath,
                                                 std::string extension);
    static Platform::Task<std::string> DownloadMap(std::string remotePath, std::string localPath,
                                                   std::string extension);
    static Platform::Task<std::vector<std::uint8_t>> LoadMap(std::string remotePath, std::string extension,
                                                             Platform::CancellationToken token);
    static Platform::Task<std::string> DeleteMap(std::string remotePath, std::string extension);

    // The path followed by a dot and the extension, or the path as given for an empty extension.
    static std::string WithExtension(const std::string& path, const std::string& extension);
    // Joins with exactly one "/" at each join.
    static std::string UrlCombine(const std::vector<std::string>& parts);
    // Percent-encodes all but the unreserved characters (letters, digits, "-", ".", "_", "~").
    static std::string EncodeUrlSegment(std::string_view segment);
};

} // namespace Vantrel::Engine::UserLevelEditor
