#pragma once

#include "framework/core/IAssetManager.h"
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
#include "session/assets/DownloadOutcome.h"
#include "session/assets/FontAsset.h"
#include "session/assets/IStartupServices.h"
#include "session/assets/OfficialLevelData.h"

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
// pools and loads the fonts. Everything goes through the current Platform::Content::ContentSystem.
//
// The start-up download always ends: with onDownloadFinished when every step succeeded, or with
// onDownloadFailed carrying every failure it met (the failed steps are reported as they happen, and the
// sequence goes on with the next step); either way IsDownloading() is false again, so the title flow can
// show the failure and start the download once more.
class AssetManager : public Platform::PersistentSingleton<AssetManager>, public Core::IAssetManager
{
public:
    static constexpr const char* kTitleSceneName = "TitleScene";
    static constexpr const char* kStopwatchName = "DownloadAssetBundle";
    static constexpr const char* kOfficialCreatorId = "Vantrel";
    static constexpr const char* kOfficialLevelDataAddress = "data/officialleveldata.asset";
    static constexpr const char* kShaderGlobalTextureAddress = "shaderglobaltexture";
    static constexpr const char* kFontLabel = "font";
    static constexpr const char* kCustomFontLabel = "custom_font";
    static constexpr const char* kNetworkErrorKey = "error_network_connection";
    // Failed instantiations and location queries are tried this often in all, waiting kRetryDelaySeconds
    // (doubling) of unscaled time before each new try.
    static constexpr int kMaxAttempts = 3;
    static constexpr float kRetryDelaySeconds = 0.5f;

    using Handle = Platform::Content::ContentHandle<Platform::Ref<Platform::GameObject>>;
    using InstanceCallback = std::function<void(const Handle&)>;

    AssetManager();

    // ---- start-up download ------------------------------------------------------------------------------

    // Sets IsDownloading and runs DownloadAssetBundle across frames on this component (no test of the flag:
    // callers check IsDownloading first).
    void StartDownLoadAssetBundle();
    Platform::Routine DownloadAssetBundle();
    Platform::Routine DownloadTextData();
    Platform::Routine DownloadGameData();
    // Loads the official level list with a wait.
    void DownloadOfficialLevelData();
    // Loads the data asset "data/<fileName>" with a wait and converts it; false (after the error log and the
    // network-error popup) when it failed.
    template <class T> bool LoadData(const std::string& fileName);
    Platform::Routine LoadOfficialLevelData(float inProgressCount, float totalCount);
    // Deletes the files of the official creator's folder that are not among ignorePaths.
    void RemoveOldOfficialLevelData(const std::set<std::string>& ignorePaths);
    Platform::Routine LoadShaderGlobalTexture();

    void AddDownloadKey(Platform::Content::ContentKey key);
    // Appends the keys of the built-in catalog but the four the platform adds on its own.
    Platform::Task<void> UpdateAllKey();
    // The text keys of the download list, in order.
    std::vector<std::string> GetAssetKeys() const;
    const std::vector<std::string>& GetPreloadAssetKeys() const { return _preloadAssetKey; }
    void SetPreloadAssetKeys(std::vector<std::string> keys) { _preloadAssetKey = std::move(keys); }
    const std::vector<Platform::Content::ContentKey>& AllAssetKeys() const { return _allAssetKeys; }

    // "windows", "ios", "android" or "switch" for the players of those platforms, nothing otherwise.
    static std::optional<std::string> GetPlatformFolderForAssetBundles(std::string_view platform);
    // The internal-id transform installed into the content system: "$StorageUrl" becomes the stage's storage
    // URL; outside the content shipped with the program "Android" becomes "android".
    std::string OnInternalIdTransformFunc(const Platform::Content::ResourceLocation& location) const;

    // The runner of the networked session being launched (effects pool into its object pool).
    void Initialize(Platform::Net::NetworkRunner* runner);
    void SetStartupServices(std::shared_ptr<IStartupServices> services) { _services = std::move(services); }

    bool IsDownloading() const { return _isDownloading; }
    const std::vector<std::shared_ptr<FontAsset>>& FontAssets() const { return _fontAssets; }
    const std::shared_ptr<OfficialLevelData>& OfficialLevels() const { return _officialLevelData; }
    // The outcome of the last start-up download that ended.
    const DownloadOutcome& LastDownloadOutcome() const { return _lastOutcome; }

    // (finished steps, total steps, ratio) after every step.
    Platform::Event<float, float, float> onDownloadProgressUpdated;
    Platform::Event<> onDownloadFinished;
    Platform::Event<const DownloadOutcome&> onDownloadFailed;

    // ---- locations and instances ------------------------------------------------------------------------

    Platform::Routine LoadPreloadAsset(std::vector<std::string> labels);
    // Stores the label's resource locations under the label.
    Platform::Routine LoadAsset(std::string labelName);
    // Stores the locations found for the references, each under its internal id.
    Platform::Routine LoadAsset(std::vector<Platform::Content::ContentReference> references);
    Platform::Routine LoadAsset(Platform::Content::ContentReference reference);
    // The locations stored under a label or internal id; null when none.
    const Platform::Content::ResourceLocationList* StoredLocations(const std::string& key) const;

    // Instantiates every location stored under the label; each success goes to callBack. A failed one is
    // tried again on its own (see kMaxAttempts); the last failure is logged as an error.
    void PreInstantiateAsync(const std::string& labelName, InstanceCallback callBack);
    // The same for the first location of the label whose primary key is addressableName.
    void InstantiateAsync(const std::string& labelName, const std::string& addressableName,
                          InstanceCallback callBack);
    Platform::Routine InstantiateAsync(std::vector<Platform::Content::ContentReference> references,
                                       InstanceCallback callBack);
    Platform::Routine InstantiateAsync(Platform::Content::ContentReference reference,
                                       InstanceCallback callBack);
    Platform::Routine InstantiatesAsync(Platform::Content::ContentKey assetKey, InstanceCallback callBack);
    Platform::Routine InstantiateAsync(std::string labelName, InstanceCallback callBack);

    // ---- effects and fonts ------------------------------------------------------------------------------

    Platform::Task<void> LoadEffects(std::vector<int> effectIds);
    Platform::Task<void> LoadAnimationEffect(std::string effectAssetPath);
    // The locator's effect load: runs LoadEffectAsync without waiting.
    void LoadEffect(const Engine::Data::EffectData* effectData, std::function<void()> callback) override;
    Platform::Task<void> LoadEffectAsync(const Engine::Data::EffectData* effectData,
                                         std::function<void()> callback);
    Platform::Task<void> LoadEffect(std::string effectPath, std::function<void()> callback);
    std::pair<Platform::GameObject*, INetworkEffectPool*>
    GetEffectPrefabAndNetworkPool(const std::string& path);
    Platform::Task<void> LoadFont();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    struct StoredEntry
    {
        Platform::Content::ResourceLocationList locations;
        Platform::Content::ContentHandle<Platform::Content::ResourceLocationList> handle;
    };

    Platform::Routine RunDownloadSteps();
    void ReportProgress();
    void Fail(std::string failure);
    void ShowNetworkError();
    void FinishDownload();
    void StoreLocations(const std::string& key, StoredEntry entry, bool releaseOld);
    void InstantiateWithRetry(std::string labelName, Platform::Content::ResourceLocationPtr location,
                              InstanceCallback callBack, int attempt);
    Platform::Task<void> InstantiateAddress(std::string address, InstanceCallback callBack);
    void MakePoolFor(Platform::GameObject& object, const std::string& path);

    std::vector<std::string> _preloadAssetKey;
    std::vector<Platform::Content::ContentKey> _allAssetKeys;
    std::unordered_map<std::string, StoredEntry> _resourceLocation;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    std::shared_ptr<OfficialLevelData> _officialLevelData;
    Platform::Content::ContentHandle<std::shared_ptr<OfficialLevelData>> _officialLevelHandle;
    std::vector<std::shared_ptr<FontAsset>> _fontAssets;
    bool _isDownloading = false;

    std::shared_ptr<IStartupServices> _services;
    float _progress = -1.0f;
    float _total = 0.0f;
    std::vector<std::string> _failures;
    DownloadOutcome _lastOutcome;
};

} // namespace Vantrel::Engine
