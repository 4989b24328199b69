#pragma once

#include "framework/tools/SystemType.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/SceneType.h"
#include "platform/async/Task.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/HttpTransferOptions.h"
#include "platform/engine/Ref.h"
#include "platform/net/INetworkSceneManager.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "session/scenes/ServerStatus.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}
namespace Vantrel::UI
{
class IPatchUI;
}

namespace Vantrel::Engine
{

class GameSceneBase;
class IGameLauncher;

// The process's owner of the current scene and its type, on a persistent object of the first scene. At
// process start it wakes the framework services, checks the network and the server status and then either
// stops with a message, sends the player to the store, shows an announcement, or hands over to the content
// download, after which the first scene's handler runs. It keeps one scene handler per scene type, switches
// scenes by type through the loading sequence, and is the scene-manager hook of every session runner.
// Main thread only.
class GameSceneManager : public Platform::PersistentSingleton<GameSceneManager>,
                         public IGameSceneManager,
                         public Platform::Net::INetworkSceneManager
{
public:
    static constexpr const char* SERVER_IS_CLOSED = "Server is closed";
    static constexpr const char* FAILED_TO_LOAD_SERVER_STATUS =
        "Failed to load server status. Please check your connection.";
    static constexpr const char* FAILED_TO_CONNECT_NETWORK =
        "Please check your network connection and\ntry again.";
    static constexpr const char* NEW_VERSION_AVAILABLE =
        "New version is available. Please update to the latest version.";
    static constexpr const char* kInitStopwatch = "GameSceneManager.InitAsynchronously";
    static constexpr const char* kBuildTarget = "Android";
    static constexpr const char* kCatalogFile = "catalog_vantrel.json";

    GameSceneManager();
    ~GameSceneManager() override;

    // ---- set on the object before it wakes
    void SetStartSceneType(Engine::SceneType type) { _startSceneType = type; }
    Engine::SceneType StartSceneType() const { return _startSceneType; }
    // Registers (or replaces) the handler of a scene type; the registry keeps registration order.
    void RegisterSceneHandler(Engine::SceneType type, std::shared_ptr<GameSceneBase> handler);
    void SetPatchUI(UI::IPatchUI* patchUI) { _patchUI = patchUI; }
    // Where the start-up and first-scene analytics go (none: not sent). Never sent in the headless build.
    void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics);
    // The bounds of the server-status read (ServerStatusReader::DefaultOptions by default).
    void SetServerStatusOptions(Platform::Content::HttpTransferOptions options) { _statusOptions = options; }
    void SetLoadCompleteDelay(float seconds) { _loadCompleteDelay = seconds; }
    float LoadCompleteDelay() const { return _loadCompleteDelay; }

    // ---- scene type
    Engine::SceneType SceneType() const override { return _currentSceneType; }
    void SetSceneType(Engine::SceneType type) { _currentSceneType = type; }
    bool IsGameScene() const override;
    bool IsEditorScene() const { return _currentSceneType == Engine::SceneType::LEVEL_EDITOR; }
    bool IsServerOff() const { return false; }
    // Makes the type mapped to the handler class current; a class without a row leaves it unchanged.
    template <class T> void SetSceneType() { SetSceneTypeOfClass(Tools::SystemType::Of<T>().FullName()); }
    void SetSceneTypeOfClass(const std::string& handlerClassFullName);
    // The six handler classes (by full class name, "Vantrel::Engine::TitleScene") and their scene types.
    static std::map<std::string, Engine::SceneType> GetSceneTypes();
    // The default scene name of a type; empty for LOADING and NONE.
    static std::string DefaultSceneName(Engine::SceneType type);

    // ---- handlers and scene switches
    // Null when the type has no handler.
    std::shared_ptr<GameSceneBase> GetGameScene(Engine::SceneType type) const;
    const std::shared_ptr<GameSceneBase>& GetCurrentGameScene() const { return _currentScene; }
    // Switches to the scene (empty name: the type's default scene); without any name it logs an error and
    // changes nothing. The scene type itself is set by the loading sequence and the new handler.
    void SetGameScene(Engine::SceneType sceneType, const std::string& sceneToLoad) override;
    // Gives the launcher to every registered handler, in registration order.
    void SetGameLauncher(IGameLauncher* launcher);

    // ---- the first scene
    // Once: the first scene's handler becomes current and, when asked, its load runs.
    void Init(bool isLoadScene);
    void InitScene();
    // The current handler's Load, the load-complete delay, its NetworkSpawnReady, the timing log and the
    // first screen view.
    Platform::Task<void> InitAsynchronously();
    bool IsInitialized() const { return _initialized; }

    // ---- start-up
    // The start-up sequence (run once when the component first becomes active, for a TITLE start type).
    Platform::Task<void> RunStartup();
    // The status document, or none (logged) when the cloud services did not start or the read failed.
    Platform::Task<std::optional<ServerStatus>> LoadServerStatus();
    // The status last read (none before and after a failure).
    const std::optional<ServerStatus>& LastServerStatus() const { return _serverStatus; }

    // ---- content catalogs without the download screen
    void OnPullBuild();
    Platform::Task<void> StartDownload(std::vector<std::string> catalogUrls);
    // Loads one content catalog and logs its address, the load's status and the catalog's locator id; the
    // load handle goes when the task ends. Fails with the load's failure. The download screen loads its
    // catalogs the same way.
    static Platform::Task<std::shared_ptr<const Platform::Content::ContentCatalog>>
    LoadCatalog(std::string url);
    static std::string GetBuildTarget() { return kBuildTarget; }

    // ---- the session runner's hook
    void Initialize(Platform::Net::NetworkRunner& runner) override;
    void Shutdown(Platform::Net::NetworkRunner& runner) override;
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }
    bool IsReady() const { return _isReady; }
    // Set by the loading sequence, the level scene's preload and the tutorial's move to a map.
    void SetReady(bool ready) { _isReady = ready; }

    // Installs the session's answers to the loading sequence (SceneLoadingHandler::SetServices); the scene
    // manager does so when it wakes.
    static void InstallSceneLoadingServices();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitSelf();
    void ShowServerIsClosed();
    void OpenStorePage();
    void LogEvent(const char* name);
    void QuitOnClose(const std::string& message);
    // The first scene's notice, dialog and web view, which the start-up shows before that scene has loaded:
    // made by its handler once the scene and its screen root stand (at most kStartupSceneFrames frames
    // after the start), unless they stand already.
    Platform::Task<void> MakeStartupScreens();
    static bool FirstSceneStands(const std::string& sceneName);

    static constexpr int kStartupSceneFrames = 600;

    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    bool _isReady = false;
    float _loadCompleteDelay = 1.0f;
    Engine::SceneType _startSceneType = Engine::SceneType::TITLE;
    std::shared_ptr<GameSceneBase> _currentScene;
    std::vector<std::pair<Engine::SceneType, std::shared_ptr<GameSceneBase>>> _sceneBase;
    Engine::SceneType _currentSceneType = Engine::SceneType::TITLE;
    bool _initialized = false;
    UI::IPatchUI* _patchUI = nullptr;
    std::map<std::string, Engine::SceneType> _sceneTypes;
    std::shared_ptr<Platform::Services::IAnalytics> _analytics;
    Platform::Content::HttpTransferOptions _statusOptions;
    std::optional<ServerStatus> _serverStatus;
    bool _startupRan = false;
};

} // namespace Vantrel::Engine
