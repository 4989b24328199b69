/*
 * Fetches the start-up content step by step, in routines that hand control back between frames.
 * DownloadAssetBundle runs RunDownloadSteps and then FinishDownload; failed loads go to Fail,
 * which only records them, and FinishDownload turns that record into the finished or the failed
 * event. The official level list must be loaded before the key loop, because its size enters the
 * progress total that the key loop and LoadOfficialLevelData share. Keys must be registered
 * through UpdateAllKey or AddDownloadKey before the run reaches that loop to be fetched by it.
 */
#include "session/assets/StartupDownload.h"

#include "data/localization/LocalizationDataAsset.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/GameDataAsset.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/LogText.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/UtilsFailure.h"
#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/async/Routines.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StringOps.h"
#include "platform/engine/Transform.h"
#include "session/assets/NetworkErrorPopup.h"
#include "session/assets/TextureAssetTraits.h"
#include "session/assets/UserLevelDataWrapper.h"
#include "session/assets/UserLevelMetaDataWrapper.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Vantrel::Engine
{
namespace
{

using Platform::Content::ContentKey;
using Platform::Content::ContentSystem;

// The keys the platform puts into every catalog of its own accord.
bool IsPlatformKey(const std::string& key)
{
    // These are exact matches: a key such as "de.lproj/InfoPlist" is not filtered out and counts
    // as content to download.
    return key == "InfoPlist" || key == "6d60a4326049747b58f27bc930bcd7f4" ||
           key == "be0da190aa7a44e2296ea4badec2967f" || key == "en.lproj/InfoPlist";
}

} // namespace

// The owner and the three events are kept by reference, so they must outlive this object.
StartupDownload::StartupDownload(Platform::Behaviour& owner,
                                 Platform::Event<float, float, float>& progressUpdated,
                                 Platform::Event<>& finished, Platform::Event<const DownloadOutcome&>& failed)
    : _owner(owner), _progressUpdated(progressUpdated), _finished(finished), _failed(failed)
{
    // Sets aside capacity only; the list stays empty until keys are added.
    _allAssetKeys.reserve(5);
}

void StartupDownload::Start()
{
    // Set before the routine starts, since FinishDownload clears it at the end of the run.
    _isDownloading = true;
    Platform::StartRoutine(_owner, DownloadAssetBundle());
}

Platform::Routine StartupDownload::DownloadAssetBundle()
{
    Tools::StopwatchUtils::StartStopwatch(kStopwatchName);
    // Failures of an earlier run must not decide the outcome of this one.
    _failures.clear();
    try
    {
        co_yield RunDownloadSteps();
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string("DownloadAssetBundle: ") + error.what());
        // An exception that ends the steps early becomes one more recorded failure, so the run
        // still reports an outcome below.
        Fail(std::string("the download stopped: ") + error.what());
    }
    FinishDownload();
    co_yield nullptr;
}

Platform::Routine StartupDownload::RunDownloadSteps()
{
    co_yield DownloadTextData();
    co_yield DownloadGameData();

    // Blocks until the list is loaded or has failed; the level count below depends on it.
    DownloadOfficialLevelData();
    co_yield nullptr;

    if (_services && !_services->HasUserData())
    {
        _services->LoadUserData();
    }

    const std::size_t levelCount = _officialLevelData ? _officialLevelData->PreloadLevelData.size() : 0;
    // Starts at -1 because ReportProgress adds one before it sends, which makes the first report
    // 0. Each level counts three times, for metadata, level data and thumbnail. With 2 levels and
    // 4 keys the total is 10 and the reports run from 0 to 9, so the last fraction sent is 0.9.
    _progress = -1.0f;
    _total = static_cast<float>(3 * levelCount + _allAssetKeys.size());

    ContentSystem& content = ContentSystem::Require();
    // Iterates over a copy because the loop gives up control between frames, and a key added
    // meanwhile could reallocate the member vector. Such a key is left for the next run, which
    // also keeps the total above correct.
    const std::vector<ContentKey> keys = _allAssetKeys;
    for (const ContentKey& key : keys)
    {
        auto size = content.GetDownloadSizeAsync(key);
        while (!size.IsDone())
        {
            co_yield nullptr;
        }
        // Counted as soon as the size query ends, before any download, so a key that fails or
        // needs no download still advances the progress by one.
        ReportProgress();
        if (size.Failed())
        {
            Fail("the download size of '" + key.ToString() + "' is unknown: " + size.Error());
            continue;
        }
        // Nothing is left to fetch for this key.
        if (size.Result() < 1)
        {
            continue;
        }
        auto download = content.DownloadDependenciesAsync(key, true);
        while (!download.IsDone())
        {
            co_yield nullptr;
        }
        if (download.Failed())
        {
            Fail("'" + key.ToString() + "' was not downloaded: " + download.Error());
        }
    }

    if (_officialLevelData)
    {
        // Hands over the current count, so the level files continue the progress where the keys
        // stopped.
        co_yield LoadOfficialLevelData(_progress, _total);
    }
    // The list itself stays available through OfficialLevels(), because _officialLevelData holds
    // its own shared pointer.
    _officialLevelHandle.Release();

    co_yield LoadShaderGlobalTexture();
}

void StartupDownload::ReportProgress()
{
    _progress += 1.0f;
    // The division needs a total above zero. In a full run this holds, since each report belongs
    // to a key or a level that was counted; with neither, no report is sent.
    _progressUpdated.Invoke(_progress, _total, _progress / _total);
}

void StartupDownload::Fail(std::string failure)
{
    _failures.push_back(std::move(failure));
}

void StartupDownload::FinishDownload()
{
    auto stopwatch = Tools::StopwatchUtils::StopStopwatch(kStopwatchName);
    // Milliseconds to seconds, so 2500 becomes 2.5; a stopwatch that is not found gives 0.
    const float elapsed = stopwatch ? static_cast<float>(stopwatch->ElapsedMilliseconds()) / 1000.0f : 0.0f;
    Core::DebugPrint::Log("DownloadAssetBundle: " + Tools::ToLogText(elapsed) + "s");
    // The flag and the outcome are updated before either event goes out, so a listener that asks
    // this object sees the finished state.
    _isDownloading = false;
    // Takes a copy of the failures, so the outcome outlasts the clearing at the start of the next
    // run.
    _lastOutcome = DownloadOutcome{_failures.empty(), _failures};
    if (_lastOutcome.Succeeded)
    {
        _finished.Invoke();
    }
    else
    {
        Core::DebugPrint::LogError("DownloadAssetBundle",
                                   "The content download failed: " + _lastOutcome.Reason());
        _failed.Invoke(_lastOutcome);
    }
}

Platform::Routine StartupDownload::DownloadTextData()
{
    if (!LoadData<Data::LocalizationDataAsset>("localization.asset"))
    {
        Fail("the texts could not be loaded");
    }
    // LoadData blocks, so a frame is let through before the next blocking load.
    co_yield nullptr;
}

Platform::Routine StartupDownload::DownloadGameData()
{
    if (!LoadData<Data::GameDataAsset>("gamedata.asset"))
    {
        Fail("the game data could not be loaded");
    }
    co_yield nullptr;
    // Tried even when the game data failed, so one run can report both failures.
    if (!LoadData<Data::AnimationDataAsset>("animationdata.asset"))
    {
        Fail("the animation data could not be loaded");
    }
    co_yield nullptr;
    co_yield nullptr;
}

template <class T> bool StartupDownload::LoadData(const std::string& fileName)
{
    // Needed for the ConvertToData call below; a wrong type is rejected at compile time.
    static_assert(std::is_base_of_v<Data::IConvertData, T>, "a data asset converts itself");
    const std::string address = "data/" + fileName;
    try
    {
        auto handle = ContentSystem::Require().LoadAssetAsync<T>(ContentKey(address));
        handle.WaitForCompletion();
        if (handle.Failed())
        {
            // Rethrowing sends a failed load down the same path as a conversion that throws: one
            // log entry, one popup and false.
            std::rethrow_exception(handle.OperationException());
        }
        handle.Result()->ConvertToData();
        return true;
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError("Cannot load " + address + ": " + error.what());
    }
    ShowNetworkErrorPopup();
    return false;
}

// The template body lives in this source file, so other source files can link only against the
// types instantiated here. A new data asset type used elsewhere needs its own line.
template bool StartupDownload::LoadData<Data::LocalizationDataAsset>(const std::string&);
template bool StartupDownload::LoadData<Data::GameDataAsset>(const std::string&);
template bool StartupDownload::LoadData<Data::AnimationDataAsset>(const std::string&);
template bool StartupDownload::LoadData<OfficialLevelData>(const std::string&);

void StartupDownload::DownloadOfficialLevelData()
{
    try
    {
        // Kept in a member rather than a local, so the handle outlives this call until
        // RunDownloadSteps releases it.
        _officialLevelHandle = ContentSystem::Require().LoadAssetAsync<OfficialLevelData>(
            ContentKey(std::string(kOfficialLevelDataAddress)));
        _officialLevelHandle.WaitForCompletion();
        if (_officialLevelHandle.Failed())
        {
            std::rethrow_exception(_officialLevelHandle.OperationException());
        }
        _officialLevelData = _officialLevelHandle.Result();
        return;
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string("Cannot load the official level list: ") + error.what());
        Fail(std::string("the official level list could not be loaded: ") + error.what());
    }
    // Drops a list left from an earlier run. RunDownloadSteps then counts zero levels and skips
    // writing the level files.
    _officialLevelData = nullptr;
    ShowNetworkErrorPopup();
}

// Loads the three assets of each level in turn, writes them to the official creator's folder and
// removes outdated files at the end. One failed asset does not stop the others. The level list
// must be set before the call, as it is dereferenced without a check.
Platform::Routine StartupDownload::LoadOfficialLevelData(float inProgressCount, float totalCount)
{
    using Platform::AtomicFile;
    using UserLevelEditor::MapUtils;
    using UserLevelEditor::UserLevelSerializer;

    _progress = inProgressCount;
    _total = totalCount;
    ContentSystem& content = ContentSystem::Require();
    // This shared pointer keeps the list alive while the routine is suspended, even if the member
    // is replaced.
    const std::shared_ptr<OfficialLevelData> list = _officialLevelData;
    // Collects the paths that were written successfully; the cleanup at the end spares exactly
    // these.
    std::set<std::string> written;
    bool complete = true;
    std::vector<std::pair<std::string, Platform::Task<void>>> thumbnailWrites;

    // Besides recording the failure, this clears the flag that permits the cleanup.
    auto failLevel = [&](const std::string& what)
    {
        Platform::Debug::LogError("Official level: " + what);
        Fail("official level: " + what);
        complete = false;
    };
    auto pathOf = [](const std::optional<std::string>& name, const char* extension)
    {
        if (!name || name->empty())
        {
            // Callers must be inside a try block: a nameless level is reported like a failed
            // write, and no file is made from an empty name.
            throw std::invalid_argument("the level has no name");
        }
        return MapUtils::MapLocalPath(kOfficialCreatorId, *name) + extension;
    };

    for (const PreloadLevelData& level : list->PreloadLevelData)
    {
        auto meta = content.LoadAssetAsync<UserLevelMetaDataWrapper>(level.MetaDataReference);
        while (!meta.IsDone())
        {
            co_yield nullptr;
        }
        ReportProgress();
        if (meta.Failed())
        {
            failLevel("the metadata " + level.MetaDataReference.AssetGuid() +
                      " did not load: " + meta.Error());
        }
        else
        {
            try
            {
                const std::string path = pathOf(meta.Result()->Data.Name, ".kmmeta");
                AtomicFile::WriteIfChanged(path, UserLevelSerializer::Serialize(meta.Result()->Data));
                // Reached only when serializing and writing did not throw.
                written.insert(path);
            }
            catch (const std::exception& error)
            {
                failLevel(std::string("a metadata file could not be written: ") + error.what());
            }
        }

        auto data = content.LoadAssetAsync<UserLevelDataWrapper>(level.LevelDataReference);
        while (!data.IsDone())
        {
            co_yield nullptr;
        }
        ReportProgress();
        std::optional<std::string> levelName;
        if (data.Failed())
        {
            failLevel("the level data " + level.LevelDataReference.AssetGuid() +
                      " did not load: " + data.Error());
        }
        else
        {
            // The thumbnail file takes its name from the level data, not from the metadata.
            levelName = data.Result()->Data.Name;
            try
            {
                const std::string path = pathOf(levelName, ".km");
                AtomicFile::WriteIfChanged(path, UserLevelSerializer::Serialize(data.Result()->Data));
                written.insert(path);
            }
            catch (const std::exception& error)
            {
                failLevel(std::string("a level file could not be written: ") + error.what());
                // Without a level file there is to be no thumbnail either; the empty name makes
                // the thumbnail step skip the write.
                levelName.reset();
            }
        }

        auto thumbnail = content.LoadAssetAsync<Platform::Texture2D>(level.ThumbnailReference);
        while (!thumbnail.IsDone())
        {
            co_yield nullptr;
        }
        // The third report for this level, sent whether or not the load succeeded, so the count
        // stays in line with the total.
        ReportProgress();
        if (thumbnail.Failed())
        {
            failLevel("the thumbnail " + level.ThumbnailReference.AssetGuid() +
                      " did not load: " + thumbnail.Error());
        }
        else if (levelName)
        {
            try
            {
                std::string path = pathOf(levelName, ".png");
                std::vector<std::uint8_t> png = thumbnail.Result()->EncodeToPNG();
                // The picture is already encoded at this point, and only the file write goes to
                // the thread pool. The lambda owns its path and bytes, so it does not depend on
                // the asset handle or on this loop's variables.
                thumbnailWrites.emplace_back(
                    path, Platform::RunOnThreadPool([path, png = std::move(png)]
                                                    { AtomicFile::WriteIfChanged(path, png); }));
            }
            catch (const std::exception& error)
            {
                failLevel(std::string("a thumbnail could not be written: ") + error.what());
            }
            co_yield nullptr;
        }
    }

    // The thumbnails are written in the background; a file that could not be written is a failure too.
    for (auto& [path, write] : thumbnailWrites)
    {
        while (!write.IsCompleted())
        {
            co_yield nullptr;
        }
        // A write that threw also counts as completed, so the fault has to be checked before the
        // path is listed as written.
        if (write.IsFaulted())
        {
            failLevel("the thumbnail " + path +
                      " could not be written: " + Tools::Utils::DescribeFailure(write.Exception()));
        }
        else
        {
            written.insert(path);
        }
    }

    // With a failure, the list of written paths is incomplete. If one of three levels did not
    // load, its files from an earlier run would look outdated and be deleted, so nothing is
    // removed. An empty level list counts as complete, and then the earlier files are all up for
    // removal.
    if (complete)
    {
        RemoveOldOfficialLevelData(written);
    }
    else
    {
        Core::DebugPrint::Log("RemoveOldOfficialLevelData",
                              "Kept the earlier official level files: some official levels failed");
    }
}

void StartupDownload::RemoveOldOfficialLevelData(const std::set<std::string>& ignorePaths)
{
    namespace fs = std::filesystem;
    using Platform::AtomicFile;
    std::vector<std::string> removed;
    try
    {
        const fs::path folder = UserLevelEditor::MapUtils::MapLocalPath(kOfficialCreatorId, std::nullopt);
        std::error_code error;
        // A folder that does not exist yet yields false here instead of an exception, and nothing
        // is removed.
        if (fs::is_directory(folder, error))
        {
            for (const auto& entry : fs::directory_iterator(folder, error))
            {
                // A write in progress (this process's thumbnails, or another process sharing the data
                // folder) is not an old file.
                if (!entry.is_regular_file(error) || AtomicFile::IsTemporaryName(entry.path()))
                {
                    continue;
                }
                std::string path = entry.path().string();
                // Windows gives backslashes, while the comparison is by exact text: "maps\a.km"
                // must become "maps/a.km" to match a path written with forward slashes.
                std::replace(path.begin(), path.end(), '\\', '/');
                if (ignorePaths.count(path) != 0)
                {
                    continue;
                }
                std::error_code removeError;
                // A file that cannot be deleted is left in place and missing from the log; it does
                // not count as a download failure.
                if (fs::remove(entry.path(), removeError))
                {
                    removed.push_back(path);
                }
            }
        }
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string("RemoveOldOfficialLevelData: ") + error.what());
    }
    std::string joined;
    for (const auto& path : removed)
    {
        // Two removed files are logged as "a.km, b.km".
        joined += (joined.empty() ? "" : ", ") + path;
    }
    Core::DebugPrint::Log("RemoveOldOfficialLevelData", "Remove old official level resources\n" + joined);
}

Platform::Routine StartupDownload::LoadShaderGlobalTexture()
{
    auto handle =
        ContentSystem::Require().InstantiateAsync(ContentKey(std::string(kShaderGlobalTextureAddress)));
    while (!handle.IsDone())
    {
        co_yield nullptr;
    }
    // The pointer is tested rather than the handle's status, so an operation without an instance
    // is recorded as a failure too. Nothing is read from the instance: its ShaderGlobalTexture
    // component fills ShaderGlobals when it wakes.
    if (Platform::GameObject* instance = handle.Result().Get())
    {
        instance->Transform().SetParent(&_owner.transform(), true);
    }
    else
    {
        Platform::Debug::LogError("Cannot instantiate the shader textures: " + handle.Error());
        Fail("the shader textures could not be installed: " + handle.Error());
    }
}

void StartupDownload::AddDownloadKey(ContentKey key)
{
    // Duplicates are kept, and each one counts towards the progress total.
    _allAssetKeys.push_back(std::move(key));
}

Platform::Task<void> StartupDownload::UpdateAllKey()
{
    // The owner can be destroyed while the catalog loads. This reference is local to the
    // coroutine, so it can be checked after the wait before any member is touched.
    Platform::Ref<Platform::Behaviour> self(&_owner);
    auto catalog = co_await ContentSystem::Require().InitializeAsync().GetTask();
    if (!self)
    {
        co_return;
    }
    for (const std::string& key : catalog->Keys())
    {
        if (!IsPlatformKey(key))
        {
            // Appends without clearing, so a second call lists the catalog keys again.
            _allAssetKeys.emplace_back(key);
        }
    }
}

std::vector<std::string> StartupDownload::GetAssetKeys() const
{
    std::vector<std::string> keys;
    for (const ContentKey& key : _allAssetKeys)
    {
        // Keys that have no text form are left out, so the result can be shorter than
        // AllAssetKeys().
        if (const std::string* text = key.Text())
        {
            keys.push_back(*text);
        }
    }
    return keys;
}

std::optional<std::string> StartupDownload::GetPlatformFolderForAssetBundles(std::string_view platform)
{
    // Names must match exactly, including case; an unlisted platform gets no folder.
    if (platform == "WindowsPlayer")
    {
        return "windows";
    }
    if (platform == "IPhonePlayer")
    {
        return "ios";
    }
    if (platform == "Android")
    {
        return "android";
    }
    if (platform == "Switch")
    {
        return "switch";
    }
    return std::nullopt;
}

std::string
StartupDownload::OnInternalIdTransformFunc(const Platform::Content::ResourceLocation& location) const
{
    // Works on a copy in two steps, and the order matters: the storage URL is inserted first, so
    // an "Android" inside it is lowercased as well. Without services, "$StorageUrl/Android/x" is
    // logged as an error and comes back as "$StorageUrl/android/x".
    std::string id = location.InternalId();
    if (id.find("$StorageUrl") != std::string::npos)
    {
        if (_services)
        {
            Platform::StringOps::ReplaceAll(id, "$StorageUrl", _services->StorageUrl());
        }
        else
        {
            Platform::Debug::LogError("AssetManager: no storage URL for " + id);
        }
    }
    const ContentSystem* content = ContentSystem::Current();
    const std::string runtimePath = content != nullptr ? content->RuntimePath() : std::string();
    // The empty check is needed because searching for an empty string succeeds in every id, which
    // would make all content look shipped with the program.
    if (runtimePath.empty() || id.find(runtimePath) == std::string::npos)
    {
        Platform::StringOps::ReplaceAll(id, "Android", "android");
    }
    return id;
}

} // namespace Vantrel::Engine
