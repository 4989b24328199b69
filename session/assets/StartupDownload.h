#pragma once

#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/content/ContentHandle.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ResourceLocation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "session/assets/DownloadOutcome.h"
#include "session/assets/IStartupServices.h"
#include "session/assets/OfficialLevelData.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

// The start-up content download: texts, game tables, official level list, every registered content key, the
// official level files and the shader textures, in that order. Its routines run on the owning component,
// which also parents the shader textures; the progress and the outcome go out through the owner's events.
//
// The download always ends: with `finished` when every step succeeded, or with `failed` carrying every
// failure it met (a failed step is recorded and the sequence goes on with the next step); either way
// IsDownloading() is false again.
class StartupDownload
{
public:
    static constexpr const char* kStopwatchName = "DownloadAssetBundle";
    static constexpr const char* kOfficialCreatorId = "Vantrel";
    static constexpr const char* kOfficialLevelDataAddress = "data/officialleveldata.asset";
    static constexpr const char* kShaderGlobalTextureAddress = "shaderglobaltexture";

    StartupDownload(Platform::Behaviour& owner, Platform::Event<float, float, float>& progressUpdated,
                    Platform::Event<>& finished, Platform::Event<const DownloadOutcome&>& failed);
    StartupDownload(const StartupDownload&) = delete;
    StartupDownload& operator=(const StartupDownload&) = delete;

    // Sets IsDownloading and runs DownloadAssetBundle across frames on the owner.
    void Start();
    Platform::Routine DownloadAssetBundle();
    Platform::Routine DownloadTextData();
    Platform::Routine DownloadGameData();
    void DownloadOfficialLevelData();
    // Loads the data asset "data/<fileName>" with a wait and converts it; false (after the error log and the
    // network-error popup) when it failed.
    template <class T> bool LoadData(const std::string& fileName);
    Platform::Routine LoadOfficialLevelData(float inProgressCount, float totalCount);
    // Deletes the files of the official creator's folder that are not among ignorePaths, but for the
    // temporary files of writes in progress.
    void RemoveOldOfficialLevelData(const std::set<std::string>& ignorePaths);
    Platform::Routine LoadShaderGlobalTexture();

    void AddDownloadKey(Platform::Content::ContentKey key);
    // Appends the keys of the built-in catalog but the four the platform adds on its own.
    Platform::Task<void> UpdateAllKey();
    std::vector<std::string> GetAssetKeys() const;
    const std::vector<std::string>& GetPreloadAssetKeys() const { return _preloadAssetKey; }
    void SetPreloadAssetKeys(std::vector<std::string> keys) { _preloadAssetKey = std::move(keys); }
    const std::vector<Platform::Content::ContentKey>& AllAssetKeys() const { return _allAssetKeys; }

    static std::optional<std::string> GetPlatformFolderForAssetBundles(std::string_view platform);
    // "$StorageUrl" becomes the stage's storage URL; outside the content shipped with the program "Android"
    // becomes "android".
    std::string OnInternalIdTransformFunc(const Platform::Content::ResourceLocation& location) const;

    void SetStartupServices(std::shared_ptr<IStartupServices> services) { _services = std::move(services); }
    bool IsDownloading() const { return _isDownloading; }
    const std::shared_ptr<OfficialLevelData>& OfficialLevels() const { return _officialLevelData; }
    const DownloadOutcome& LastDownloadOutcome() const { return _lastOutcome; }

private:
    Platform::Routine RunDownloadSteps();
    void ReportProgress();
    void Fail(std::string failure);
    void FinishDownload();

    Platform::Behaviour& _owner;
    Platform::Event<float, float, float>& _progressUpdated;
    Platform::Event<>& _finished;
    Platform::Event<const DownloadOutcome&>& _failed;

    std::vector<std::string> _preloadAssetKey;
    std::vector<Platform::Content::ContentKey> _allAssetKeys;
    std::shared_ptr<OfficialLevelData> _officialLevelData;
    Platform::Content::ContentHandle<std::shared_ptr<OfficialLevelData>> _officialLevelHandle;
    bool _isDownloading = false;

    std::shared_ptr<IStartupServices> _services;
    float _progress = -1.0f;
    float _total = 0.0f;
    std::vector<std::string> _failures;
    DownloadOutcome _lastOutcome;
};

} // namespace Vantrel::Engine
