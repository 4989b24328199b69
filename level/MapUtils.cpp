/*
 * Builds the paths under which levels are stored, vets the names that go into them, and moves
 * level files between disk and cloud storage. The path builders check ids and names first, and
 * their results go, with an extension, to the copy and transfer tasks. The cloud tasks share one
 * course: wait until the services in a process-wide slot are ready, create a storage client, talk
 * to it, then log and rethrow a failure. SetServices must fill that slot before remote paths or
 * cloud tasks are used; loading a local level works without it.
 */
#include "level/MapUtils.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsFailure.h"
#include "level/LevelFileError.h"
#include "level/LevelFileReader.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/serial/Md5.h"
#include "platform/services/CloudStorageException.h"

#include <filesystem>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Core::DebugPrint;
using Platform::AtomicFile;
using Platform::Services::CloudObjectMetadata;
using Platform::Services::CloudStorageErrorCode;
using Platform::Services::CloudStorageException;
namespace fs = std::filesystem;

// Holds the one services pointer that the functions below share. As a function-local static it is
// constructed on the first call, so code run during static initialisation can already use it. No
// lock guards it: set and read it on the main thread.
std::shared_ptr<IMapServices>& ServicesSlot()
{
    static std::shared_ptr<IMapServices> services;
    return services;
}

// The reference is borrowed from the slot and dangles once SetServices drops the last owner, so
// use it at once and do not keep it across a co_await.
IMapServices& RequireServices()
{
    const auto& services = ServicesSlot();
    if (!services)
    {
        throw std::logic_error("map services are not set");
    }
    return *services;
}

void RequireSafe(std::string_view what, std::string_view component)
{
    if (!MapUtils::IsSafePathComponent(component))
    {
        // The quoted text is cut to 64 bytes, so an oversized id cannot flood the message.
        throw std::invalid_argument("invalid " + std::string(what) + " for a level path: \"" +
                                    std::string(component.substr(0, MapUtils::MAX_PATH_COMPONENT_BYTES)) +
                                    "\"");
    }
}

bool IsAsciiAlnum(std::uint32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Decodes one UTF-8 character at text[i]; returns its length (1 for a byte that starts no valid character)
// and sets codePoint (0xFFFD for such a byte).
std::size_t NextCharacter(std::string_view text, std::size_t i, std::uint32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // The leading one bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx
    // is 4. A stray continuation byte such as 0xA9 matches none and yields 0.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // The second test catches a character cut off by the end of the text, which the loop below
    // would otherwise read past.
    if (length == 0 || i + length > text.size())
    {
        codePoint = 0xFFFD;
        return 1;
    }
    // The mask drops the length bits of the lead byte; for two bytes it is 0x7F >> 2 = 0x1F. For
    // C3 A9 the lead gives 3, then (3 << 6) | 0x29 gives 0xE9.
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
    {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
        {
            // Reporting length 1 makes the caller go on at the very next byte, so a valid
            // character right after a broken one is still seen.
            codePoint = 0xFFFD;
            return 1;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

std::string TextOrEmpty(const std::optional<std::string>& text)
{
    return text.value_or("");
}

// Waits while the cloud services' start-up check runs; fails when it did not succeed, when it is still
// running after MapUtils::CLOUD_INIT_WAIT_SECONDS of real time, or when the services it asks are replaced
// or removed meanwhile (their answer no longer matters).
Platform::Task<void> WaitForCloudServices()
{
    // This copy keeps the object alive while the coroutine is suspended, even if SetServices
    // replaces it, and lets the checks below tell whether the slot still holds the same one.
    const std::shared_ptr<IMapServices> services = MapUtils::Services();
    if (!services)
    {
        RequireServices();
    }
    bool timedOut = false;
    if (services->IsCloudInitializing())
    {
        try
        {
            // Comparing the slot first ends the wait once the services are swapped, without asking
            // the old object again. Unscaled time keeps the limit running while game time is
            // slowed or paused.
            Platform::Task<void> wait = Platform::WaitWhile(
                [&services] { return ServicesSlot() == services && services->IsCloudInitializing(); }, {},
                Platform::TimeLimit(MapUtils::CLOUD_INIT_WAIT_SECONDS,
                                    Platform::DelayType::UnscaledDeltaTime));
            co_await wait;
        }
        catch (const Platform::TimeoutException&)
        {
            // The timeout becomes a flag so that it reaches the same log and exception as the
            // other failures.
            timedOut = true;
        }
    }
    // Also reached when there was nothing to wait for: services whose check had already ended
    // without success are refused here.
    if (timedOut || ServicesSlot() != services || !services->IsCloudInitialized())
    {
        const std::string message = "Cloud services are not initialized";
        DebugPrint::LogError(message);
        throw std::runtime_error(message);
    }
}

// Makes a new client on each call, bound to the storage bucket URL. A null from the factory turns
// into an Unreachable error, so callers use the result untested. Call it after
// WaitForCloudServices.
std::unique_ptr<ICloudStorage> StorageClient()
{
    IMapServices& services = RequireServices();
    std::unique_ptr<ICloudStorage> storage = services.CreateStorageClient(services.StorageBucketUrl());
    if (!storage)
    {
        throw CloudStorageException(CloudStorageErrorCode::Unreachable, "no cloud storage client");
    }
    return storage;
}

} // namespace

// Passing null clears the slot. A transfer still waiting for start-up notices the change and
// fails; one that already has its storage client keeps using it.
void MapUtils::SetServices(std::shared_ptr<IMapServices> services)
{
    ServicesSlot() = std::move(services);
}

std::shared_ptr<IMapServices> MapUtils::Services()
{
    return ServicesSlot();
}

// An empty component passes, so callers that need a name must test for that themselves, as
// MapLocalPath does for the creator id. The limit counts bytes, not characters: 64 ASCII letters
// fit, but only 32 two-byte characters.
bool MapUtils::IsSafePathComponent(std::string_view component)
{
    if (component.size() > MAX_PATH_COMPONENT_BYTES || component == "." || component == "..")
    {
        return false;
    }
    // The unsigned type matters: where plain char is signed, UTF-8 bytes from 0x80 up would be
    // negative and fail the control-character test.
    for (unsigned char c : component)
    {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
        {
            return false;
        }
    }
    return true;
}

std::string MapUtils::UrlCombine(const std::vector<std::string>& parts)
{
    std::string result;
    for (const std::string& part : parts)
    {
        // Empty parts at the front are passed over without a separator. A later empty part still
        // adds one: "a" and "" give "a/".
        if (result.empty())
        {
            result = part;
            continue;
        }
        // Both sides of the join lose their slashes before one is added: "a//" and "/b" give
        // "a/b". A first part of "/" is emptied and then restored, so an absolute root survives.
        while (!result.empty() && result.back() == '/')
        {
            result.pop_back();
        }
        std::string_view next(part);
        while (!next.empty() && next.front() == '/')
        {
            next.remove_prefix(1);
        }
        result += '/';
        result += next;
    }
    return result;
}

// Works byte by byte: a space becomes %20, and the two bytes of a character such as C3 A9 become
// %C3%A9. The percent sign is itself escaped to %25, so a segment must be encoded only once.
std::string MapUtils::EncodeUrlSegment(std::string_view segment)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(segment.size());
    for (unsigned char c : segment)
    {
        if (IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
        {
            result.push_back(static_cast<char>(c));
        }
        else
        {
            result.push_back('%');
            result.push_back(Hex[c >> 4]);
            result.push_back(Hex[c & 0xF]);
        }
    }
    return result;
}

std::string MapUtils::WithExtension(const std::string& path, const std::string& extension)
{
    return extension.empty() ? path : path + "." + extension;
}

std::string MapUtils::MapRemotePath(const std::string& creatorId, const std::string& mapName)
{
    RequireSafe("creator id", creatorId);
    RequireSafe("map name", mapName);
    return UrlCombine({RequireServices().CustomMapBucketPathUrl(), "uploads", EncodeUrlSegment(creatorId),
                       EncodeUrlSegment(mapName)});
}

std::string MapUtils::MapLocalPath(const std::string& creatorId, const std::optional<std::string>& mapName)
{
    RequireSafe("creator id", creatorId);
    // RequireSafe accepts an empty id, but here it would drop the creator level from the path,
    // giving maps/N instead of maps/C/N.
    if (creatorId.empty())
    {
        throw std::invalid_argument("invalid creator id for a level path: empty");
    }
    std::vector<std::string> parts = {Platform::Application::PersistentDataPath(), "maps", creatorId};
    if (mapName)
    {
        RequireSafe("map name", *mapName);
        parts.push_back(*mapName);
    }
    const std::string joined = UrlCombine(parts);
    // With a map name the parent is maps/C. Without one it is maps itself, so that call does not
    // create the creator's own folder.
    const fs::path folder = fs::path(joined).parent_path();
    if (folder.empty())
    {
        DebugPrint::LogError("Failed to get directory info");
        throw std::invalid_argument("Failed to get directory info");
    }
    // The checked components keep the path inside the maps folder; make sure of it all the same.
    const fs::path maps = (fs::path(Platform::Application::PersistentDataPath()) / "maps").lexically_normal();
    const fs::path resolved = fs::path(joined).lexically_normal();
    // Reaching maps.end() means the resolved path starts with every component of the maps folder.
    // Comparing components instead of text keeps a sibling such as maps2 from matching. The check
    // comes before create_directories, so a refused path creates nothing.
    if (std::mismatch(maps.begin(), maps.end(), resolved.begin(), resolved.end()).first != maps.end())
    {
        throw std::invalid_argument("level path leaves the maps folder: " + joined);
    }
    if (!fs::exists(folder))
    {
        fs::create_directories(folder);
    }
    return joined;
}

std::string MapUtils::SanitizeMapName(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size();)
    {
        std::uint32_t c = 0;
        const std::size_t length = NextCharacter(name, i, c);
        // The index is the position in the input, not in the result, so the stricter
        // first-character rule applies once: " ab" gives "ab", but two leading spaces leave one. A
        // sanitised name can therefore still fail IsValidName.
        const bool keep = i == 0 ? IsAsciiAlnum(c) : IsAsciiAlnum(c) || c == '.' || c == ' ';
        if (keep)
        {
            result.push_back(static_cast<char>(c));
        }
        i += length;
    }
    return result;
}

bool MapUtils::IsValidName(std::string_view name)
{
    // Valid names are those that sanitising leaves unchanged. An empty name passes this comparison
    // and is refused further down.
    if (name != SanitizeMapName(name))
    {
        return false;
    }
    // A sanitised name is ASCII: its UTF-16 length is its byte count.
    const bool onlySpace = name.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
    const auto length = static_cast<std::int32_t>(name.size());
    // Both bounds are inclusive: "ab" fails with 2, "My Map" passes with 6.
    return !onlySpace && length >= MIN_MAP_NAME_LENGTH && length <= MAX_MAP_NAME_LENGTH;
}

void MapUtils::CreateParentDirectories(const std::string& filePath)
{
    const fs::path folder = fs::path(filePath).parent_path();
    // An empty parent means a bare file name, for which there is no folder to create.
    if (!folder.empty() && !fs::exists(folder))
    {
        fs::create_directories(folder);
    }
}

// Takes the complete file path, extension included, unlike the copy and transfer operations.
Platform::Task<std::shared_ptr<UserLevelData>> MapUtils::LoadLocalMapFile(std::string filePath)
{
    std::vector<std::string> warnings;
    std::optional<UserLevelData> level;
    std::optional<std::string> unreadable;
    try
    {
        level = LevelFileReader::Read(filePath, warnings);
    }
    catch (const LevelFileError& error)
    {
        // LevelFileError leads to a null result, while other exceptions from the reader leave
        // through the task, so callers must be ready for both.
        unreadable = error.what();
    }
    if (unreadable)
    {
        DebugPrint::LogError("WWW (file://" + filePath + ") has error: " + *unreadable);
        co_return nullptr;
    }
    for (const auto& warning : warnings)
    {
        DebugPrint::LogWarning(warning);
    }
    if (!level)
    {
        DebugPrint::LogError("Failed to deserialize level data");
        co_return nullptr;
    }
    auto shared = std::make_shared<UserLevelData>(std::move(*level));
    DebugPrint::Log("Level loaded: " + TextOrEmpty(shared->Name) + " | " + TextOrEmpty(shared->CreatorId) +
                    " | " + TextOrEmpty(shared->CreatorTag));
    // Without services the level is still returned and just this step is skipped. The services
    // receive the same object as the caller, so changes made through one pointer show through the
    // other.
    if (auto services = ServicesSlot())
    {
        services->SetLevelMode(shared);
    }
    co_return shared;
}

Platform::Task<std::string> MapUtils::CopyMap(std::string source, std::string destination,
                                              std::string extension)
{
    const std::string sourceFile = WithExtension(source, extension);
    const std::string destinationFile = WithExtension(destination, extension);
    CreateParentDirectories(sourceFile);
    CreateParentDirectories(destinationFile);
    DebugPrint::Log("Copy map from " + sourceFile + " to " + destinationFile);
    AtomicFile::Copy(sourceFile, destinationFile);
    // The copy is already complete here; the wait only delays the result to a later frame.
    co_await Platform::NextFrame();
    co_return destinationFile;
}

Platform::Task<std::string> MapUtils::MovMap(std::string source, std::string destination,
                                             std::string extension)
{
    const std::string sourceFile = WithExtension(source, extension);
    const std::string destinationFile = WithExtension(destination, extension);
    CreateParentDirectories(sourceFile);
    CreateParentDirectories(destinationFile);
    DebugPrint::Log("Move map from " + sourceFile + " to " + destinationFile);
    AtomicFile::Copy(sourceFile, destinationFile);
    // The source is removed after the copy has returned, so a copy that throws leaves it in place.
    fs::remove(sourceFile);
    co_await Platform::NextFrame();
    co_return destinationFile;
}

Platform::Task<std::string> MapUtils::UploadMap(std::string localPath, std::string remotePath,
                                                std::string extension)
{
    const std::string objectUrl = WithExtension(remotePath, extension);
    const std::string localFile = WithExtension(localPath, extension);
    DebugPrint::Log("Upload map from " + localFile + " to " + objectUrl);
    // Waiting outside the try means a failed start-up check is logged by WaitForCloudServices and
    // not a second time below.
    co_await WaitForCloudServices();
    std::exception_ptr failure;
    try
    {
        std::unique_ptr<ICloudStorage> storage = StorageClient();
        std::string localHash;
        try
        {
            // Hashing comes before any request, so an unreadable local file fails the upload
            // without contacting the store.
            localHash = Platform::Serial::Md5::Base64OfFile(localFile);
        }
        catch (const fs::filesystem_error& e)
        {
            DebugPrint::LogError(std::string("File to upload does not exist: ") + e.what());
            throw;
        }
        bool remoteMissing = false;
        try
        {
            const CloudObjectMetadata metadata = co_await storage->GetMetadata(objectUrl);
            if (metadata.Md5Hash == localHash)
            {
                DebugPrint::Log("file already exists and has the same checksum; skipping upload");
                co_return objectUrl;
            }
        }
        catch (const CloudStorageException& e)
        {
            // Only a missing object leads on to the upload. Other metadata errors end the task,
            // since they do not tell whether the object is there.
            if (!e.IsObjectNotFound())
            {
                throw;
            }
            remoteMissing = true;
        }
        if (remoteMissing)
        {
            DebugPrint::Log("Remote File does not exist; uploading");
        }
        DebugPrint::Log("Uploading map to " + objectUrl);
        co_await storage->PutFile(objectUrl, localFile);
        co_return objectUrl;
    }
    catch (...)
    {
        // Storing the exception allows one log after the handler, and rethrow_exception then hands
        // the caller the original error.
        failure = std::current_exception();
    }
    DebugPrint::LogError("Failed to upload user level data to " + objectUrl + ": " +
                         Tools::Utils::DescribeFailure(failure));
    std::rethrow_exception(failure);
}

Platform::Task<std::string> MapUtils::DownloadMap(std::string remotePath, std::string localPath,
                                                  std::string extension)
{
    const std::string objectUrl = WithExtension(remotePath, extension);
    const std::string localFile = WithExtension(localPath, extension);
    DebugPrint::Log("Download map from " + objectUrl + " to " + localFile);
    CreateParentDirectories(localFile);
    co_await WaitForCloudServices();
    std::exception_ptr failure;
    try
    {
        std::unique_ptr<ICloudStorage> storage = StorageClient();
        // Without a local file there is nothing to compare, so the metadata request is left out.
        if (fs::exists(localFile))
        {
            const std::string localHash = Platform::Serial::Md5::Base64OfFile(localFile);
            bool remoteMissing = false;
            try
            {
                const CloudObjectMetadata metadata = co_await storage->GetMetadata(objectUrl);
                if (metadata.Md5Hash == localHash)
                {
                    DebugPrint::Log("File already exists and has the same checksum; skipping download");
                    co_return localFile;
                }
            }
            catch (const CloudStorageException& e)
            {
                if (!e.IsObjectNotFound())
                {
                    throw;
                }
                // A missing object does not end the task here; GetBytes is still called and
                // decides the outcome.
                remoteMissing = true;
            }
            if (remoteMissing)
            {
                DebugPrint::Log("File does not exist; downloading");
            }
        }
        Platform::Task<std::vector<std::uint8_t>> read = storage->GetBytes(objectUrl, MAX_BYTES, {});
        const std::vector<std::uint8_t> bytes = co_await read;
        // The target is written after the whole object has arrived, so a failed read leaves an
        // existing local file untouched.
        AtomicFile::Write(localFile, bytes);
        co_return localFile;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    DebugPrint::LogError("Failed to download map data from " + objectUrl + ": " +
                         Tools::Utils::DescribeFailure(failure));
    std::rethrow_exception(failure);
}

Platform::Task<std::vector<std::uint8_t>> MapUtils::LoadMap(std::string remotePath, std::string extension,
                                                            Platform::CancellationToken token)
{
    const std::string objectUrl = WithExtension(remotePath, extension);
    DebugPrint::Log("Load map from " + objectUrl + " to memory");
    co_await WaitForCloudServices();
    std::exception_ptr failure;
    try
    {
        std::unique_ptr<ICloudStorage> storage = StorageClient();
        // The token goes to the read alone; the wait for the cloud services above does not consult
        // it.
        co_return co_await storage->GetBytes(objectUrl, MAX_BYTES, token);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    DebugPrint::LogError("Failed to load map data from " + objectUrl + ": " +
                         Tools::Utils::DescribeFailure(failure));
    std::rethrow_exception(failure);
}

Platform::Task<std::string> MapUtils::DeleteMap(std::string remotePath, std::string extension)
{
    const std::string objectUrl = WithExtension(remotePath, extension);
    DebugPrint::Log("Delete map from " + objectUrl);
    co_await WaitForCloudServices();
    std::exception_ptr failure;
    try
    {
        std::unique_ptr<ICloudStorage> storage = StorageClient();
        co_await storage->Delete(objectUrl);
        // Returns the path as given, without the extension, whereas upload returns the full object
        // URL.
        co_return remotePath;
    }
    catch (const CloudStorageException& e)
    {
        if (e.IsObjectNotFound())
        {
            DebugPrint::LogWarning("Map to delete was not found from " + objectUrl + ": " + e.what());
        }
        // A missing object gets an extra warning but still counts as a failure: it is logged and
        // rethrown like the rest, so callers that accept absence must catch it.
        failure = std::current_exception();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    DebugPrint::LogError("Failed to delete map from " + objectUrl + ": " +
                         Tools::Utils::DescribeFailure(failure));
    std::rethrow_exception(failure);
}

} // namespace Vantrel::Engine::UserLevelEditor
