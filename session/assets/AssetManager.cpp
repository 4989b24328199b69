#include "session/assets/AssetManager.h"

#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/LogText.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/Utils.h"
#include "level/MapUtils.h"
#include "level/UserLevelSerializer.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/Routines.h"
#include "platform/async/ThreadSwitch.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StringOps.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/assets/INetworkEffectPool.h"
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

using Platform::Content::ContentHandle;
using Platform::Content::ContentKey;
using Platform::Content::ContentReference;
using Platform::Content::ContentSystem;
using Platform::Content::InstantiationParameters;
using Platform::Content::ResourceLocationList;
using Platform::Content::ResourceLocationPtr;

const Platform::Vector3 kPoolPosition(1000.0f, 1000.0f, 0.0f);

InstantiationParameters AtPoolPosition()
{
    return InstantiationParameters::At(kPoolPosition, Platform::Quaternion::Identity());
}

// The keys the platform puts into every catalog of its own accord.
bool IsPlatformKey(const std::string& key)
{
    return key == "InfoPlist" || key == "6d60a4326049747b58f27bc930bcd7f4" ||
           key == "be0da190aa7a44e2296ea4badec2967f" || key == "en.lproj/InfoPlist";
}

} // namespace

AssetManager::AssetManager()
{
    _allAssetKeys.reserve(5);
}

// ---- lifecycle
// ------------------------------------------------------------------------------------------------

void AssetManager::Awake()
{
    if (Current() != this)
    {
        return; // a duplicate: it destroys itself
    }
    transform().SetPosition(Platform::Vector3(1000.0f, 1000.0f, 1000.0f));
    if (ContentSystem* content = ContentSystem::Current())
    {
        Platform::Ref<AssetManager> self(this);
        content->SetInternalIdTransform(
            [self](const Platform::Content::ResourceLocation& location)
            {
                if (const AssetManager* manager = self.Get())
                {
                    return manager->OnInternalIdTransformFunc(location);
                }
                return location.InternalId();
            });
    }
    else
    {
        Platform::Debug::LogError("AssetManager: no content system exists");
    }
}

void AssetManager::Start()
{
    if (Current() != this)
    {
        return;
    }
    if (Platform::SceneManager::GetActiveScene().Name() != kTitleSceneName)
    {
        Platform::StartRoutine(*this, DownloadAssetBundle());
    }
}

void AssetManager::OnApplicationQuit()
{
    for (const auto& font : _fontAssets)
    {
        font->FallbackFontTable.clear();
    }
}

// ---- start-up download
// ----------------------------------------------------------------------------------------

void AssetManager::StartDownLoadAssetBundle()
{
    _isDownloading = true;
    Platform::StartRoutine(*this, DownloadAssetBundle());
}

Platform::Routine AssetManager::DownloadAssetBundle()
{
    Tools::StopwatchUtils::StartStopwatch(kStopwatchName);
    _failures.clear();
    try
    {
        co_yield RunDownloadSteps();
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError(std::string("DownloadAssetBundle: ") + error.what());
        Fail(std::string("the download stopped: ") + error.what());
    }
    FinishDownload();
    co_yield nullptr;
}

Platform::Routine AssetManager::RunDownloadSteps()
{
    co_yield DownloadTextData();
    co_yield DownloadGameData();

    DownloadOfficialLevelData();
    co_yield nullptr;

    if (_services && !_services->HasUserData())
    {
        _services->LoadUserData();
    }

    const std::size_t levelCount = _officialLevelData ? _officialLevelData->PreloadLevelData.size() : 0;
    _progress = -1.0f;
    _total = static_cast<float>(3 * levelCount + _allAssetKeys.size());

    ContentSystem& content = ContentSystem::Require();
    const std::vector<ContentKey> keys = _allAssetKeys;
    for (const ContentKey& key : keys)
    {
        auto size = content.GetDownloadSizeAsync(key);
        while (!size.IsDone())
        {
            co_yield nullptr;
        }
        ReportProgress();
        if (size.Failed())
        {
            Fail("the download size of '" + key.ToString() + "' is unknown: " + size.Error());
            continue;
        }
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
        co_yield LoadOfficialLevelData(_progress, _total);
    }
    _officialLevelHandle.Release();

    co_yield LoadShaderGlobalTexture();
}

void AssetManager::ReportProgress()
{
    _progress += 1.0f;
    onDownloadProgressUpdated.Invoke(_progress, _total, _progress / _total);
}

void AssetManager::Fail(std::string failure)
{
    _failures.push_back(std::move(failure));
}

void AssetManager::ShowNetworkError()
{
    Tools::AnnouncementPopup::Open(Data::LocalizationManager::Instance().Get(kNetworkErrorKey)).Forget();
}

void AssetManager::FinishDownload()
{
    auto stopwatch = Tools::StopwatchUtils::StopStopwatch(kStopwatchName);
    const float elapsed = stopwatch ? static_cast<float>(stopwatch->ElapsedMilliseconds()) / 1000.0f : 0.0f;
    Core::DebugPrint::Log("DownloadAssetBundle: " + Tools::ToLogText(elapsed) + "s");
    _isDownloading = false;
    _lastOutcome = DownloadOutcome{_failures.empty(), _failures};
    if (_lastOutcome.Succeeded)
    {
        onDownloadFinished.Invoke();
    }
    else
    {
        Core::DebugPrint::LogError("DownloadAssetBundle",
                                   "The content download failed: " + _lastOutcome.Reason());
        onDownloadFailed.Invoke(_lastOutcome);
    }
}

Platform::Routine AssetManager::DownloadTextData()
{
    if (!LoadData<Data::LocalizationDataAsset>("localization.asset"))
    {
        Fail("the texts could not be loaded");
    }
    co_yield nullptr;
}

Platform::Routine AssetManager::DownloadGameData()
{
    if (!LoadData<Data::GameDataAsset>("gamedata.asset"))
    {
        Fail("the game data could not be loaded");
    }
    co_yield nullptr;
    if (!LoadData<Data::AnimationDataAsset>("animationdata.asset"))
    {
        Fail("the animation data could not be loaded");
    }
    co_yield nullptr;
    co_yield nullptr;
}

template <class T> bool AssetManager::LoadData(const std::string& fileName)
{
    static_assert(std::is_base_of_v<Data::IConvertData, T>, "a data asset converts itself");
    const std::string address = "data/" + fileName;
    try
    {
        auto handle = ContentSystem::Require().LoadAssetAsync<T>(ContentKey(address));
        handle.WaitForCompletion();
        if (handle.Failed())
        {
            std::rethrow_exception(handle.OperationException());
        }
        handle.Result()->ConvertToData();
        return true;
    }
    catch (const std::exception& error)
    {
        Platform::Debug::LogError("Cannot load " + address + ": " + error.what());
    }
    ShowNetworkError();
    return false;
}

template bool AssetManager::LoadData<Data::LocalizationDataAsset>(const std::string&);
template bool AssetManager::LoadData<Data::GameDataAsset>(const std::string&);
template bool AssetManager::LoadData<Data::AnimationDataAsset>(const std::string&);
template bool AssetManager::LoadData<OfficialLevelData>(const std::string&);

void AssetManager::DownloadOfficialLevelData()
{
    try
    {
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
    _officialLevelData = nullptr;
    ShowNetworkError();
}

Platform::Routine AssetManager::LoadOfficialLevelData(float inProgressCount, float totalCount)
{
    using Platform::AtomicFile;
    using UserLevelEditor::MapUtils;
    using UserLevelEditor::UserLevelSerializer;

    _progress = inProgressCount;
    _total = totalCount;
    ContentSystem& content = ContentSystem::Require();
    const std::shared_ptr<OfficialLevelData> list = _officialLevelData;
    std::set<std::string> written;
    bool complete = true;
    std::vector<std::pair<std::string, Platform::Task<void>>> thumbnailWrites;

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
                AtomicFile::Write(path, UserLevelSerializer::Serialize(meta.Result()->Data));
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
            levelName = data.Result()->Data.Name;
            try
            {
                const std::string path = pathOf(levelName, ".km");
                AtomicFile::Write(path, UserLevelSerializer::Serialize(data.Result()->Data));
                written.insert(path);
            }
            catch (const std::exception& error)
            {
                failLevel(std::string("a level file could not be written: ") + error.what());
                levelName.reset();
            }
        }

        auto thumbnail = content.LoadAssetAsync<Platform::Texture2D>(level.ThumbnailReference);
        while (!thumbnail.IsDone())
        {
            co_yield nullptr;
        }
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
                thumbnailWrites.emplace_back(path,
                                             Platform::RunOnThreadPool([path, png = std::move(png)]
                                                                       { AtomicFile::Write(path, png); }));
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

void AssetManager::RemoveOldOfficialLevelData(const std::set<std::string>& ignorePaths)
{
    namespace fs = std::filesystem;
    std::vector<std::string> removed;
    try
    {
        const fs::path folder = UserLevelEditor::MapUtils::MapLocalPath(kOfficialCreatorId, std::nullopt);
        std::error_code error;
        if (fs::is_directory(folder, error))
        {
            for (const auto& entry : fs::directory_iterator(folder, error))
            {
                if (!entry.is_regular_file(error))
                {
                    continue;
                }
                std::string path = entry.path().string();
                std::replace(path.begin(), path.end(), '\\', '/');
                if (ignorePaths.count(path) != 0)
                {
                    continue;
                }
                std::error_code removeError;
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
        joined += (joined.empty() ? "" : ", ") + path;
    }
    Core::DebugPrint::Log("RemoveOldOfficialLevelData", "Remove old official level resources\n" + joined);
}

Platform::Routine AssetManager::LoadShaderGlobalTexture()
{
    auto handle =
        ContentSystem::Require().InstantiateAsync(ContentKey(std::string(kShaderGlobalTextureAddress)));
    while (!handle.IsDone())
    {
        co_yield nullptr;
    }
    if (Platform::GameObject* instance = handle.Result().Get())
    {
        instance->Transform().SetParent(&transform(), true);
    }
    else
    {
        Platform::Debug::LogError("Cannot instantiate the shader textures: " + handle.Error());
        Fail("the shader textures could not be installed: " + handle.Error());
    }
}

void AssetManager::AddDownloadKey(ContentKey key)
{
    _allAssetKeys.push_back(std::move(key));
}

Platform::Task<void> AssetManager::UpdateAllKey()
{
    Platform::Ref<AssetManager> self(this);
    auto catalog = co_await ContentSystem::Require().InitializeAsync().GetTask();
    if (!self)
    {
        co_return;
    }
    for (const std::string& key : catalog->Keys())
    {
        if (!IsPlatformKey(key))
        {
            _allAssetKeys.emplace_back(key);
        }
    }
}

std::vector<std::string> AssetManager::GetAssetKeys() const
{
    std::vector<std::string> keys;
    for (const ContentKey& key : _allAssetKeys)
    {
        if (const std::string* text = key.Text())
        {
            keys.push_back(*text);
        }
    }
    return keys;
}

std::optional<std::string> AssetManager::GetPlatformFolderForAssetBundles(std::string_view platform)
{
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

std::string AssetManager::OnInternalIdTransformFunc(const Platform::Content::ResourceLocation& location) const
{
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
    if (runtimePath.empty() || id.find(runtimePath) == std::string::npos)
    {
        Platform::StringOps::ReplaceAll(id, "Android", "android");
    }
    return id;
}

void AssetManager::Initialize(Platform::Net::NetworkRunner* runner)
{
    _runner = Platform::Ref<Platform::Net::NetworkRunner>(runner);
}

// ---- locations
// ------------------------------------------------------------------------------------------------

const ResourceLocationList* AssetManager::StoredLocations(const std::string& key) const
{
    auto it = _resourceLocation.find(key);
    return it == _resourceLocation.end() ? nullptr : &it->second.locations;
}

void AssetManager::StoreLocations(const std::string& key, StoredEntry entry, bool releaseOld)
{
    auto it = _resourceLocation.find(key);
    if (it == _resourceLocation.end())
    {
        _resourceLocation.emplace(key, std::move(entry));
        return;
    }
    if (releaseOld)
    {
        it->second.handle.Release();
    }
    it->second = std::move(entry);
}

Platform::Routine AssetManager::LoadPreloadAsset(std::vector<std::string> labels)
{
    for (const std::string& label : labels)
    {
        co_yield LoadAsset(label);
    }
}

Platform::Routine AssetManager::LoadAsset(std::string labelName)
{
    float delay = kRetryDelaySeconds;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt)
    {
        auto handle = ContentSystem::Require().LoadResourceLocationsAsync(ContentKey(labelName));
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Succeeded())
        {
            StoreLocations(labelName, StoredEntry{handle.Result(), handle}, true);
            break;
        }
        Platform::Debug::Log(labelName + " AsyncOperationStatus.Failed");
        if (attempt == kMaxAttempts)
        {
            Platform::Debug::LogError("The locations of " + labelName +
                                      " could not be loaded: " + handle.Error());
            break;
        }
        co_await Platform::Delay(delay, Platform::DelayType::UnscaledDeltaTime);
        delay *= 2.0f;
    }
    co_yield nullptr;
}

Platform::Routine AssetManager::LoadAsset(std::vector<ContentReference> references)
{
    std::vector<ContentKey> keys;
    for (const auto& reference : references)
    {
        keys.emplace_back(reference.RuntimeKey());
    }
    float delay = kRetryDelaySeconds;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt)
    {
        auto handle =
            ContentSystem::Require().LoadResourceLocationsAsync(keys, Platform::Content::MergeMode::Union);
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Succeeded())
        {
            for (const ResourceLocationPtr& location : handle.Result())
            {
                StoreLocations(location->InternalId(), StoredEntry{handle.Result(), handle}, false);
            }
            break;
        }
        Platform::Debug::Log("LoadAssetGroup AsyncOperationStatus.Failed");
        if (attempt == kMaxAttempts)
        {
            Platform::Debug::LogError("The locations of a reference group could not be loaded: " +
                                      handle.Error());
            break;
        }
        co_await Platform::Delay(delay, Platform::DelayType::UnscaledDeltaTime);
        delay *= 2.0f;
    }
    co_yield nullptr;
}

Platform::Routine AssetManager::LoadAsset(ContentReference reference)
{
    std::vector<ContentReference> references;
    references.push_back(std::move(reference));
    co_yield LoadAsset(std::move(references));
}

// ---- instances
// ------------------------------------------------------------------------------------------------

void AssetManager::PreInstantiateAsync(const std::string& labelName, InstanceCallback callBack)
{
    auto it = _resourceLocation.find(labelName);
    if (it == _resourceLocation.end())
    {
        return;
    }
    const ResourceLocationList locations = it->second.locations;
    for (const ResourceLocationPtr& location : locations)
    {
        InstantiateWithRetry(labelName, location, callBack, 1);
    }
}

void AssetManager::InstantiateAsync(const std::string& labelName, const std::string& addressableName,
                                    InstanceCallback callBack)
{
    auto it = _resourceLocation.find(labelName);
    if (it == _resourceLocation.end())
    {
        return;
    }
    for (const ResourceLocationPtr& location : it->second.locations)
    {
        if (location->PrimaryKey() == addressableName)
        {
            InstantiateWithRetry(labelName, location, std::move(callBack), 1);
            return;
        }
    }
}

void AssetManager::InstantiateWithRetry(std::string labelName, ResourceLocationPtr location,
                                        InstanceCallback callBack, int attempt)
{
    auto handle = ContentSystem::Require().InstantiateAsync(location);
    Platform::Ref<AssetManager> self(this);
    handle.OnCompleted(
        [self, labelName, location, callBack, attempt](const Handle& finished)
        {
            if (finished.Succeeded())
            {
                if (callBack)
                {
                    callBack(finished);
                }
                return;
            }
            Platform::Debug::Log(labelName + " AsyncOperationStatus.Failed");
            if (attempt >= kMaxAttempts || !self)
            {
                Platform::Debug::LogError("Gave up instantiating " + location->PrimaryKey() + " of " +
                                          labelName + " after " + std::to_string(attempt) +
                                          " tries: " + finished.Error());
                return;
            }
            const float delay = kRetryDelaySeconds * static_cast<float>(1 << (attempt - 1));
            Platform::AsyncScheduler::Current().ScheduleCallback(
                delay, Platform::DelayType::UnscaledDeltaTime,
                [self, labelName, location, callBack, attempt]
                {
                    if (AssetManager* manager = self.Get())
                    {
                        manager->InstantiateWithRetry(labelName, location, callBack, attempt + 1);
                    }
                });
        });
}

Platform::Routine AssetManager::InstantiateAsync(std::vector<ContentReference> references,
                                                 InstanceCallback callBack)
{
    std::string listText = "[";
    for (const auto& reference : references)
    {
        listText += (listText.size() > 1 ? ", " : "") + reference.AssetGuid();
    }
    listText += "]";
    for (const auto& reference : references)
    {
        auto handle = ContentSystem::Require().InstantiateAsync(reference);
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Failed())
        {
            Platform::Debug::Log(listText + " AsyncOperationStatus.Failed");
            continue;
        }
        if (callBack)
        {
            callBack(handle);
        }
    }
}

Platform::Routine AssetManager::InstantiateAsync(ContentReference reference, InstanceCallback callBack)
{
    auto handle = ContentSystem::Require().InstantiateAsync(reference, AtPoolPosition());
    while (!handle.IsDone())
    {
        co_yield nullptr;
    }
    if (handle.Failed())
    {
        Platform::Debug::Log(reference.AssetGuid() + " AsyncOperationStatus.Failed");
    }
    else if (callBack)
    {
        callBack(handle);
    }
}

Platform::Routine AssetManager::InstantiatesAsync(ContentKey assetKey, InstanceCallback callBack)
{
    auto locations = ContentSystem::Require().LoadResourceLocationsAsync(assetKey);
    while (!locations.IsDone())
    {
        co_yield nullptr;
    }
    const ResourceLocationList list = locations.Result();
    for (const ResourceLocationPtr& location : list)
    {
        auto handle = ContentSystem::Require().InstantiateAsync(location, AtPoolPosition());
        while (!handle.IsDone())
        {
            co_yield nullptr;
        }
        if (handle.Failed())
        {
            Platform::Debug::Log(assetKey.ToString() + " AsyncOperationStatus.Failed");
            continue;
        }
        if (callBack)
        {
            callBack(handle);
        }
    }
}

Platform::Routine AssetManager::InstantiateAsync(std::string labelName, InstanceCallback callBack)
{
    co_await InstantiateAddress(std::move(labelName), std::move(callBack));
}

Platform::Task<void> AssetManager::InstantiateAddress(std::string address, InstanceCallback callBack)
{
    auto handle = ContentSystem::Require().InstantiateAsync(ContentKey(address), AtPoolPosition());
    if (!handle.IsDone())
    {
        auto task = handle.GetTask();
        co_await task.Completion();
        (void)task.Exception(); // the failure is read from the handle below
    }
    if (handle.Failed())
    {
        Platform::Debug::Log(address + " AsyncOperationStatus.Failed");
        co_return;
    }
    if (handle.IsValid() && callBack)
    {
        callBack(handle);
    }
}

// ---- effects
// --------------------------------------------------------------------------------------------------

std::pair<Platform::GameObject*, INetworkEffectPool*>
AssetManager::GetEffectPrefabAndNetworkPool(const std::string& path)
{
    Core::IEffectPoolManager* effects = Core::VT::EffectPoolManager();
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (runner == nullptr)
    {
        return {effects != nullptr ? effects->Get(path) : nullptr, nullptr};
    }
    auto* pool = dynamic_cast<INetworkEffectPool*>(&runner->ObjectProvider());
    Platform::GameObject* object = pool != nullptr ? pool->Get(path) : nullptr;
    if (object == nullptr && effects != nullptr)
    {
        object = effects->Get(path);
    }
    return {object, pool};
}

void AssetManager::MakePoolFor(Platform::GameObject& object, const std::string& path)
{
    object.SetActive(false);
    if (auto* networkObject = object.GetComponent<Platform::Net::NetworkObject>())
    {
        INetworkEffectPool* pool = GetEffectPrefabAndNetworkPool(path).second;
        if (pool == nullptr)
        {
            Platform::Debug::LogError("No network object pool for the networked effect " + path +
                                      "; its template stays inactive");
            return;
        }
        pool->MakePool(path, *networkObject, 4);
        return;
    }
    if (Core::IEffectPoolManager* effects = Core::VT::EffectPoolManager())
    {
        effects->MakePool(path, &object, 2);
        return;
    }
    Platform::Debug::LogError("No effect pool manager for the effect " + path);
}

Platform::Task<void> AssetManager::LoadEffect(std::string effectPath, std::function<void()> callback)
{
    if (GetEffectPrefabAndNetworkPool(effectPath).first != nullptr)
    {
        co_return;
    }
    Platform::Ref<AssetManager> self(this);
    // Callbacks given to a co_await are named locals: g++ 12 destroys a capturing lambda temporary of a
    // co_await expression twice.
    InstanceCallback pool = [self, effectPath](const Handle& handle)
    {
        Platform::GameObject* object = handle.Result().Get();
        if (object == nullptr)
        {
            Platform::Debug::Log("Effect prefab does not exists");
            return;
        }
        if (AssetManager* manager = self.Get())
        {
            manager->MakePoolFor(*object, effectPath);
        }
    };
    co_await InstantiateAddress(effectPath, pool);
    if (callback)
    {
        callback();
    }
}

void AssetManager::LoadEffect(const Engine::Data::EffectData* effectData, std::function<void()> callback)
{
    LoadEffectAsync(effectData, std::move(callback)).Forget();
}

Platform::Task<void> AssetManager::LoadEffectAsync(const Engine::Data::EffectData* effectData,
                                                   std::function<void()> callback)
{
    if (effectData == nullptr)
    {
        Platform::Debug::Log("Effect data does not exists");
        co_return;
    }
    co_await LoadEffect(effectData->EffectPath, std::move(callback));
}

Platform::Task<void> AssetManager::LoadAnimationEffect(std::string effectAssetPath)
{
    if (Platform::GameObject* object = GetEffectPrefabAndNetworkPool(effectAssetPath).first)
    {
        MakePoolFor(*object, effectAssetPath);
        co_return;
    }
    Platform::Ref<AssetManager> self(this);
    InstanceCallback pool = [self, effectAssetPath](const Handle& handle)
    {
        Platform::GameObject* object = handle.Result().Get();
        AssetManager* manager = self.Get();
        if (object != nullptr && manager != nullptr)
        {
            manager->MakePoolFor(*object, effectAssetPath);
        }
    };
    co_await InstantiateAddress(effectAssetPath, pool);
}

Platform::Task<void> AssetManager::LoadEffects(std::vector<int> effectIds)
{
    Platform::Ref<AssetManager> self(this);
    for (int id : effectIds)
    {
        const auto& table = Data::DataManager::Instance().EffectData();
        const auto data = table[id];
        co_await LoadAnimationEffect(data->EffectPath);
        if (!self)
        {
            co_return;
        }
        if (data->HitEffectId >= 1)
        {
            const std::string path =
                Data::DataManager::Instance().EffectData()[data->HitEffectId]->EffectPath;
            co_await LoadAnimationEffect(path);
        }
        if (!self)
        {
            co_return;
        }
        if (data->EndEffectId >= 1)
        {
            const std::string path =
                Data::DataManager::Instance().EffectData()[data->EndEffectId]->EffectPath;
            co_await LoadAnimationEffect(path);
        }
        if (!self)
        {
            co_return;
        }
    }
}

// ---- fonts
// ----------------------------------------------------------------------------------------------------

Platform::Task<void> AssetManager::LoadFont()
{
    Platform::Ref<AssetManager> self(this);
    std::exception_ptr failure;
    try
    {
        ContentSystem& content = ContentSystem::Require();
        auto fonts = content.LoadAssetsAsync<FontAsset>(ContentKey(std::string(kFontLabel)));
        auto customs = content.LoadAssetsAsync<FontAsset>(ContentKey(std::string(kCustomFontLabel)));
        // A named predicate: g++ 12 destroys a capturing temporary of a co_await expression twice.
        std::function<bool()> loaded = [fonts, customs] { return fonts.IsDone() && customs.IsDone(); };
        co_await Platform::WaitUntil(loaded);
        if (!self)
        {
            co_return;
        }
        if (fonts.Failed())
        {
            std::rethrow_exception(fonts.OperationException());
        }
        if (customs.Failed())
        {
            std::rethrow_exception(customs.OperationException());
        }
        for (const auto& font : fonts.Result())
        {
            font->FallbackFontTable.clear();
            _fontAssets.push_back(font);
            for (const auto& custom : customs.Result())
            {
                font->FallbackFontTable.push_back(custom);
            }
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        Platform::Debug::LogError("LoadFont: " + Tools::Utils::DescribeFailure(failure));
        ShowNetworkError();
    }
}

} // namespace Vantrel::Engine
