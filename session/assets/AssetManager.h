#pragma once

#include "framework/core/IAssetManager.h"
#include "match/core/session/assets/IEffectAssets.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentReference.h"
#include "platform/content/ResourceLocation.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "session/assets/ContentInstantiator.h"
#include "session/assets/DownloadOutcome.h"
#include "session/assets/EffectAndFontLoader.h"
#include "session/assets/FontAsset.h"
#include "session/assets/IStartupServices.h"
#include "session/assets/NetworkErrorPopup.h"
#include "session/assets/OfficialLevelData.h"
#include "session/assets/StartupDownload.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

class INetworkEffectPool;

// The process-wide owner of downloadable content (the first instance is kept across scene loads, later
// copies destroy themselves). It runs the start-up download (texts, game tables, official level list, every
// registered content key, the official level files, the shader textures), instantiates object templates by
// address, label, location or reference, keeps the resource locations per label, prepares effects for their
// pools and loads the fonts. Everything goes through the current Platform::Content::ContentSystem. Each job
// has a type of its own (StartupDownload, ContentInstantiator, EffectAndFontLoader) that this component owns
// and forwards to.
//
// The start-up download always ends: with onDownloadFinished when every step succeeded, or with
// onDownloadFailed carrying every failure it met (the failed steps are reported as they happen, and the
// sequence goes on with the next step); either way IsDownloading() is false again, so the title flow can
// show the failure and start the download once more.
class AssetManager : public Platform::PersistentSingleton<AssetManager>,
                     public Core::IAssetManager,
                     public IEffectAssets
{
public:
    static constexpr const char* kTitleSceneName = "TitleScene";
    static constexpr const char* kStopwatchName = StartupDownload::kStopwatchName;
    static constexpr const char* kOfficialCreatorId = StartupDownload::kOfficialCreatorId;
    static constexpr const char* kOfficialLevelDataAddress = StartupDownload::kOfficialLevelDataAddress;
    static constexpr const char* kShaderGlobalTextureAddress = StartupDownload::kShaderGlobalTextureAddress;
    static constexpr const char* kFontLabel = EffectAndFontLoader::kFontLabel;
    static constexpr const char* kCustomFontLabel = EffectAndFontLoader::kCustomFontLabel;
    static constexpr const char* kNetworkErrorKey = Engine::kNetworkErrorKey;
    // Failed instantiations and location queries are tried this often in all, waiting kRetryDelaySeconds
    // (doubling) of unscaled time before each new try.
    static constexpr int kMaxAttempts = ContentInstantiator::kMaxAttempts;
    static constexpr float kRetryDelaySeconds = ContentInstantiator::kRetryDelaySeconds;

    using Handle = ContentInstantiator::Handle;
    using InstanceCallback = ContentInstantiator::InstanceCallback;

    // Installs the match's lookup of the content owner (IEffectAssets::Find reads as Current()).
    AssetManager();

    // ---- start-up download ------------------------------------------------------------------------------

    // Sets IsDownloading and runs DownloadAssetBundle across frames on this component (no test of the flag:
    // callers check IsDownloading first).
    void StartDownLoadAssetBundle() { _download.Start(); }
    Platform::Routine DownloadAssetBundle() { return _download.DownloadAssetBundle(); }
    Platform::Routine DownloadTextData() { return _download.DownloadTextData(); }
    Platform::Routine DownloadGameData() { return _download.DownloadGameData(); }
    // Loads the official level list with a wait.
    void DownloadOfficialLevelData() { _download.DownloadOfficialLevelData(); }
    // Loads the data asset "data/<fileName>" with a wait and converts it; false (after the error log and the
    // network-error popup) when it failed.
    template <class T> bool LoadData(const std::string& fileName) { return _download.LoadData<T>(fileName); }
    Platform::Routine LoadOfficialLevelData(float inProgressCount, float totalCount)
    {
        return _download.LoadOfficialLevelData(inProgressCount, totalCount);
    }
    // Deletes the files of the official creator's folder that are not among ignorePaths.
    void RemoveOldOfficialLevelData(const std::set<std::string>& ignorePaths)
    {
        _download.RemoveOldOfficialLevelData(ignorePaths);
    }
    Platform::Routine LoadShaderGlobalTexture() { return _download.LoadShaderGlobalTexture(); }

    void AddDownloadKey(Platform::Content::ContentKey key) { _download.AddDownloadKey(std::move(key)); }
    // Appends the keys of the built-in catalog but the four the platform adds on its own.
    Platform::Task<void> UpdateAllKey() { return _download.UpdateAllKey(); }
    // The text keys of the download list, in order.
    std::vector<std::string> GetAssetKeys() const { return _download.GetAssetKeys(); }
    const std::vector<std::string>& GetPreloadAssetKeys() const { return _download.GetPreloadAssetKeys(); }
    void SetPreloadAssetKeys(std::vector<std::string> keys)
    {
        _download.SetPreloadAssetKeys(std::move(keys));
    }
    const std::vector<Platform::Content::ContentKey>& AllAssetKeys() const
    {
        return _download.AllAssetKeys();
    }

    // "windows", "ios", "android" or "switch" for the players of those platforms, nothing otherwise.
    static std::optional<std::string> GetPlatformFolderForAssetBundles(std::string_view platform)
    {
        return StartupDownload::GetPlatformFolderForAssetBundles(platform);
    }
    // The internal-id transform installed into the content system: "$StorageUrl" becomes the stage's storage
    // URL; outside the content shipped with the program "Android" becomes "android".
    std::string OnInternalIdTransformFunc(const Platform::Content::ResourceLocation& location) const
    {
        return _download.OnInternalIdTransformFunc(location);
    }

    // The runner of the networked session being launched (effects pool into its object pool).
    void Initialize(Platform::Net::NetworkRunner* runner) { _effects.Initialize(runner); }
    void SetStartupServices(std::shared_ptr<IStartupServices> services)
    {
        _download.SetStartupServices(std::move(services));
    }

    bool IsDownloading() const { return _download.IsDownloading(); }
    const std::vector<std::shared_ptr<FontAsset>>& FontAssets() const { return _effects.FontAssets(); }
    const std::shared_ptr<OfficialLevelData>& OfficialLevels() const { return _download.OfficialLevels(); }
    // The outcome of the last start-up download that ended.
    const DownloadOutcome& LastDownloadOutcome() const { return _download.LastDownloadOutcome(); }

    // (finished steps, total steps, ratio) after every step.
    Platform::Event<float, float, float> onDownloadProgressUpdated;
    Platform::Event<> onDownloadFinished;
    Platform::Event<const DownloadOutcome&> onDownloadFailed;

    // ---- locations and instances ------------------------------------------------------------------------

    Platform::Routine LoadPreloadAsset(std::vector<std::string> labels)
    {
        return _instances.LoadPreloadAsset(std::move(labels));
    }
    // Stores the label's resource locations under the label.
    Platform::Routine LoadAsset(std::string labelName) { return _instances.LoadAsset(std::move(labelName)); }
    // Stores the locations found for the references, each under its internal id.
    Platform::Routine LoadAsset(std::vector<Platform::Content::ContentReference> references)
    {
        return _instances.LoadAsset(std::move(references));
    }
    Platform::Routine LoadAsset(Platform::Content::ContentReference reference)
    {
        return _instances.LoadAsset(std::move(reference));
    }
    // The locations stored under a label or internal id; null when none.
    const Platform::Content::ResourceLocationList* StoredLocations(const std::string& key) const
    {
        return _instances.StoredLocations(key);
    }

    // Instantiates every location stored under the label; each success goes to callBack. A failed one is
    // tried again on its own (see kMaxAttempts); the last failure is logged as an error.
    void PreInstantiateAsync(const std::string& labelName, InstanceCallback callBack)
    {
        _instances.PreInstantiateAsync(labelName, std::move(callBack));
    }
    // The same for the first location of the label whose primary key is addressableName.
    void InstantiateAsync(const std::string& labelName, const std::string& addressableName,
                          InstanceCallback callBack)
    {
        _instances.InstantiateAsync(labelName, addressableName, std::move(callBack));
    }
    Platform::Routine InstantiateAsync(std::vector<Platform::Content::ContentReference> references,
                                       InstanceCallback callBack)
    {
        return _instances.InstantiateAsync(std::move(references), std::move(callBack));
    }
    Platform::Routine InstantiateAsync(Platform::Content::ContentReference reference,
                                       InstanceCallback callBack)
    {
        return _instances.InstantiateAsync(std::move(reference), std::move(callBack));
    }
    Platform::Routine InstantiatesAsync(Platform::Content::ContentKey assetKey, InstanceCallback callBack)
    {
        return _instances.InstantiatesAsync(std::move(assetKey), std::move(callBack));
    }
    Platform::Routine InstantiateAsync(std::string labelName, InstanceCallback callBack)
    {
        return _instances.InstantiateAsync(std::move(labelName), std::move(callBack));
    }

    // ---- effects and fonts ------------------------------------------------------------------------------

    Platform::Task<void> LoadEffects(std::vector<int> effectIds) override
    {
        return _effects.LoadEffects(std::move(effectIds));
    }
    Platform::Task<void> LoadAnimationEffect(std::string effectAssetPath)
    {
        return _effects.LoadAnimationEffect(std::move(effectAssetPath));
    }
    // The locator's effect load: runs LoadEffectAsync without waiting.
    void LoadEffect(const Engine::Data::EffectData* effectData, std::function<void()> callback) override;
    Platform::Task<void> LoadEffectAsync(const Engine::Data::EffectData* effectData,
                                         std::function<void()> callback) override
    {
        return _effects.LoadEffectAsync(effectData, std::move(callback));
    }
    Platform::Task<void> LoadEffect(std::string effectPath, std::function<void()> callback)
    {
        return _effects.LoadEffect(std::move(effectPath), std::move(callback));
    }
    std::pair<Platform::GameObject*, INetworkEffectPool*>
    GetEffectPrefabAndNetworkPool(const std::string& path)
    {
        return _effects.GetEffectPrefabAndNetworkPool(path);
    }
    Platform::Task<void> LoadFont() { return _effects.LoadFont(); }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    // Declared after the events the download reports through.
    StartupDownload _download;
    ContentInstantiator _instances;
    EffectAndFontLoader _effects;
};

} // namespace Vantrel::Engine
