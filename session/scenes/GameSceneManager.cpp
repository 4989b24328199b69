/*
 * Takes the game from start-up to its first scene and then switches scenes through registered
 * handlers. Awake installs the services and Start launches RunStartup once. For a title start,
 * that checks reachability and the server status before InitSelf leads to Init, which opens the
 * first scene and starts its load. Later switches go through SetGameScene, while
 * SetSceneTypeOfClass records the current type. Several of the coroutines and callbacks hold a Ref
 * to the component and test it again later, since the component can be destroyed in between.
 */
#include "session/scenes/GameSceneManager.h"

#include "framework/debug/DebugPrint.h"
#include "framework/display/AtlasManager.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/tools/AnnouncementPopup.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/LogText.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/UtilsFailure.h"
#include "framework/tools/UtilsText.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "match/core/backend/INotification.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/ui/ICommonDialogUI.h"
#include "match/core/ui/IPatchUI.h"
#include "match/core/ui/IWebViewUI.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/IAnalytics.h"
#include "session/scenes/GameSceneBase.h"
#include "session/scenes/ServerStatusReader.h"
#include "session/scenes/SessionSceneLoadingServices.h"

#include <cmath>
#include <exception>
#include <utility>

namespace Vantrel::Engine
{
namespace
{
void QuitApplication()
{
    Platform::Application::Quit(0);
}

const char* OperationStatusText(Platform::Content::OperationStatus status)
{
    switch (status)
    {
    case Platform::Content::OperationStatus::None:
        return "None";
    case Platform::Content::OperationStatus::Succeeded:
        return "Succeeded";
    case Platform::Content::OperationStatus::Failed:
        return "Failed";
    }
    return "None";
}
} // namespace

GameSceneManager::GameSceneManager()
    : _sceneTypes(GetSceneTypes()), _statusOptions(ServerStatusReader::DefaultOptions())
{
}

GameSceneManager::~GameSceneManager() = default;

// ---- creation ---------------------------------------------------------------------------------------------

void GameSceneManager::Awake()
{
    // A duplicate component leaves here, before it registers itself or installs services over
    // those of the current one.
    if (Current() != this)
    {
        return;
    }
    IGameSceneManager::SetInstance(this);
    InstallSceneLoadingServices();
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        LogEvent("game_scene_manager_awake");
    }
    Core::DebugPrint::Instance().Init(false);
    Core::AtlasManager::Instance().Init();
    if (INotification* notification = INotification::Instance())
    {
        notification->Init();
    }
    if (IUserDataManager* userData = IUserDataManager::Instance())
    {
        userData->LoadGameOptionData();
    }
}

void GameSceneManager::Start()
{
    if (Current() != this || _startupRan)
    {
        return;
    }
    // The flag is set before the coroutine starts, so a further Start call returns at the test
    // above and the start-up does not run twice.
    _startupRan = true;
    RunStartup().Forget();
}

void GameSceneManager::OnDestroy()
{
    // The instance is cleared only while it is still this component. A duplicate that left Awake
    // early was not registered there, and destroying it must not unregister the current one.
    if (IGameSceneManager::Instance() == this)
    {
        IGameSceneManager::SetInstance(nullptr);
    }
}

void GameSceneManager::SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
{
    _analytics = std::move(analytics);
}

void GameSceneManager::InstallSceneLoadingServices()
{
    Core::SceneLoadingHandler::SetServices(std::make_shared<SessionSceneLoadingServices>());
}

void GameSceneManager::LogEvent(const char* name)
{
    // Events are dropped in headless mode and when no analytics object is set, so callers can log
    // without checking either.
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        if (_analytics)
        {
            _analytics->LogEvent(name);
        }
    }
}

// ---- scene types ------------------------------------------------------------------------------------------

bool GameSceneManager::IsGameScene() const
{
    return _currentSceneType == Engine::SceneType::GAME_LOBBY ||
           _currentSceneType == Engine::SceneType::IN_GAME ||
           _currentSceneType == Engine::SceneType::TEST_ROOM ||
           _currentSceneType == Engine::SceneType::LEVEL_EDITOR;
}

std::map<std::string, Engine::SceneType> GameSceneManager::GetSceneTypes()
{
    // The keys are full class names that SetSceneTypeOfClass looks up by exact text, so renaming a
    // handler class or moving it to another namespace needs the same change here.
    return {
        {"Vantrel::Engine::TitleScene", Engine::SceneType::TITLE},
        {"Vantrel::Engine::LobbyScene", Engine::SceneType::LOBBY},
        {"Vantrel::Engine::GameLobbyScene", Engine::SceneType::GAME_LOBBY},
        {"Vantrel::Engine::InGameScene", Engine::SceneType::IN_GAME},
        {"Vantrel::Engine::TestRoomScene", Engine::SceneType::TEST_ROOM},
        {"Vantrel::Engine::LevelEditorScene", Engine::SceneType::LEVEL_EDITOR},
    };
}

std::string GameSceneManager::DefaultSceneName(Engine::SceneType type)
{
    // These names have to match the ones EngineScenes registers, for example IN_GAME with "Level".
    // LOADING and NONE give an empty name, which SetGameScene refuses to load.
    switch (type)
    {
    case Engine::SceneType::TITLE:
        return "TitleScene";
    case Engine::SceneType::LOBBY:
        return "Lobby";
    case Engine::SceneType::GAME_LOBBY:
        return "GameLobby";
    case Engine::SceneType::IN_GAME:
        return "Level";
    case Engine::SceneType::TEST_ROOM:
        return "TestRoom";
    case Engine::SceneType::LEVEL_EDITOR:
        return "LevelEditor";
    case Engine::SceneType::LOADING:
    case Engine::SceneType::NONE:
        return "";
    }
    return "";
}

void GameSceneManager::SetSceneTypeOfClass(const std::string& handlerClassFullName)
{
    if (_sceneTypes.empty())
    {
        _sceneTypes = GetSceneTypes();
    }
    const auto it = _sceneTypes.find(handlerClassFullName);
    // An unknown class name leaves the current type as it was.
    if (it != _sceneTypes.end())
    {
        _currentSceneType = it->second;
    }
}

// ---- handlers and switches --------------------------------------------------------------------------------

void GameSceneManager::RegisterSceneHandler(Engine::SceneType type, std::shared_ptr<GameSceneBase> handler)
{
    // The list keeps one entry per type: registering a type again replaces the handler in place,
    // so the entry keeps its position.
    for (auto& [registered, existing] : _sceneBase)
    {
        if (registered == type)
        {
            existing = std::move(handler);
            return;
        }
    }
    _sceneBase.emplace_back(type, std::move(handler));
}

std::shared_ptr<GameSceneBase> GameSceneManager::GetGameScene(Engine::SceneType type) const
{
    for (const auto& [registered, handler] : _sceneBase)
    {
        if (registered == type)
        {
            return handler;
        }
    }
    return nullptr;
}

void GameSceneManager::SetGameScene(Engine::SceneType sceneType, const std::string& sceneToLoad)
{
    std::shared_ptr<GameSceneBase> handler = GetGameScene(sceneType);
    // A given name replaces the default scene but not the handler: IN_GAME with an empty name
    // opens "Level", and IN_GAME with "TestRoom" opens that scene with the IN_GAME handler.
    const std::string sceneName = sceneToLoad.empty() ? DefaultSceneName(sceneType) : sceneToLoad;
    if (sceneName.empty())
    {
        Core::DebugPrint::LogError("SetGameMode sceneToLoad is null or empty");
        return;
    }
    // The handler is copied here before the next line moves it away; in the other order
    // _currentScene would become null. The current type is not touched: GameLobbyScene, for one,
    // sets its own in Init.
    _currentScene = handler;
    Core::SceneLoadingHandler::LoadScene(sceneName, std::move(handler));
}

void GameSceneManager::SetGameLauncher(IGameLauncher* launcher)
{
    // The launcher reaches the handlers registered at this moment; one registered later does not
    // get it from this call.
    for (const auto& [type, handler] : _sceneBase)
    {
        if (handler)
        {
            handler->SetGameLauncher(launcher);
        }
    }
}

// ---- the first scene --------------------------------------------------------------------------------------

void GameSceneManager::Init(bool isLoadScene)
{
    // Both InitSelf's callback and StartDownload end in Init(true). The first to arrive opens the
    // scene, and later calls return here.
    if (_initialized)
    {
        return;
    }
    _initialized = true;
    _currentScene = GetGameScene(_startSceneType);
    _currentSceneType = _startSceneType;
    // With false the first scene is opened without starting its load, which InitScene can then
    // start separately.
    if (isLoadScene)
    {
        InitAsynchronously().Forget();
    }
    Core::SceneLoadingHandler::InitScene("", _currentScene);
}

void GameSceneManager::InitScene()
{
    InitAsynchronously().Forget();
}

Platform::Task<void> GameSceneManager::InitAsynchronously()
{
    // This copy keeps the handler alive across the awaits, even if SetGameScene replaces
    // _currentScene meanwhile or the component is destroyed.
    const std::shared_ptr<GameSceneBase> handler = _currentScene;
    if (!handler)
    {
        co_return;
    }
    const Platform::Ref<GameSceneManager> self(this);
    Tools::StopwatchUtils::StartStopwatch(kInitStopwatch);
    try
    {
        Platform::Task<void> load = handler->Load();
        co_await load;
    }
    catch (...)
    {
        // The first scene still opens with whatever was loaded, as after any other scene's load.
        Core::DebugPrint::LogError(Tools::Utils::DescribeFailure(std::current_exception()));
    }
    // The member may be read only while the component lives; after its destruction the delay is 0.
    const float delay = self.Get() != nullptr ? _loadCompleteDelay : 0.0f;
    // The delay is rounded to whole milliseconds: 0.0016 s becomes 2 ms and is waited as 0.002 s,
    // while 0.0004 s becomes 0.
    const auto milliseconds = static_cast<long long>(std::lround(static_cast<double>(delay) * 1000.0));
    Platform::Task<void> wait = Platform::Delay(static_cast<float>(milliseconds) / 1000.0f);
    co_await wait;
    // This is reached after a failed load as well, and it uses only the handler, so it does not
    // need the component to be alive.
    handler->NetworkSpawnReady();
    const std::shared_ptr<Tools::Stopwatch> stopwatch = Tools::StopwatchUtils::StopStopwatch(kInitStopwatch);
    const double seconds = stopwatch ? static_cast<double>(stopwatch->ElapsedMilliseconds()) / 1000.0 : 0.0;
    Core::DebugPrint::Log("GameSceneManager.InitAsynchronously " + handler->Name() + ": " +
                          Tools::ToLogText(seconds) + "s");
    if (!Core::CommandLineUtils::IsHeadlessMode())
    {
        if (GameSceneManager* manager = self.Get(); manager != nullptr && manager->_analytics)
        {
            manager->_analytics->LogScreenView(
                handler->Name(), "GameScene",
                {Platform::Services::AnalyticsParameter("loading_time", seconds)});
        }
    }
}

// ---- start-up ---------------------------------------------------------------------------------------------

void GameSceneManager::QuitOnClose(const std::string& message)
{
    // Quitting is the popup's close action, so the message stays readable until the user dismisses
    // it.
    Tools::AnnouncementPopup::Open(message, QuitApplication).Forget();
}

Platform::Task<void> GameSceneManager::MakeStartupScreens()
{
    // Nothing is made when the popup opener, the dialog and the web view all exist; if one is
    // missing, the first scene's handler is asked for its screens.
    if (Tools::AnnouncementPopup::HasOpener() && UI::ICommonDialogUI::Instance() != nullptr &&
        UI::IWebViewUI::Instance() != nullptr)
    {
        co_return;
    }
    const std::shared_ptr<GameSceneBase> first = GetGameScene(_startSceneType);
    if (!first)
    {
        co_return;
    }
    // The first scene was asked for with this component; it stands, with its screen root, from the end of
    // the frame that loads it.
    const Platform::Ref<GameSceneManager> self(this);
    const std::string sceneName = DefaultSceneName(_startSceneType);
    // The scene is tested before each wait, so one that already stands costs no frame. The frame
    // limit keeps the start-up from waiting forever for a scene that does not load.
    for (int frame = 0; frame < kStartupSceneFrames && !FirstSceneStands(sceneName); ++frame)
    {
        Platform::Task<void> next = Platform::NextFrame();
        co_await next;
        if (self.Get() == nullptr)
        {
            co_return;
        }
    }
    // The loop ends either because the scene stands or because the frames ran out, so the test is
    // repeated to tell the two apart.
    if (!FirstSceneStands(sceneName))
    {
        Core::DebugPrint::LogError("The start-up's screens have no scene to stand in: " + sceneName +
                                   " is not loaded");
        co_return;
    }
    Platform::Task<void> screens = first->LoadStartupScreens();
    co_await screens;
}

bool GameSceneManager::FirstSceneStands(const std::string& sceneName)
{
    const Core::UIManager* ui = Core::UIManager::Current();
    // The scene's name alone is not enough: the UI manager must exist and have its Top layer too
    // before the scene counts as standing.
    return Platform::SceneManager::GetActiveScene().Name() == sceneName && ui != nullptr &&
           ui->HasUILayer(Core::UILayerType::Top);
}

Platform::Task<void> GameSceneManager::RunStartup()
{
    // The start-up checks belong to the title; with another start type this coroutine opens
    // nothing.
    if (_startSceneType != Engine::SceneType::TITLE)
    {
        co_return;
    }
    const std::string version = Tools::Utils::GetAppVersion();
    // A headless process goes straight to InitSelf, without the reachability and server status
    // checks and without making screens.
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Core::DebugPrint::Log("Launching app. Current version: " + version);
        InitSelf();
        co_return;
    }
    const Platform::Ref<GameSceneManager> self(this);
    if (Platform::Application::InternetReachability() == Platform::NetworkReachability::NotReachable)
    {
        Platform::Task<void> screens = MakeStartupScreens();
        co_await screens;
        if (self.Get() != nullptr)
        {
            QuitOnClose(FAILED_TO_CONNECT_NETWORK);
        }
        co_return;
    }
    LogEvent("server_status_check");
    Platform::Task<std::optional<ServerStatus>> load = LoadServerStatus();
    const std::optional<ServerStatus> status = co_await load;
    if (self.Get() == nullptr)
    {
        co_return;
    }
    _serverStatus = status;
    // An announcement needs a non-empty URL or message. With ShowAnnouncement set and both texts
    // empty this is false, so an open server with an allowed version still launches.
    const bool announces =
        status && status->ShowAnnouncement &&
        (status->AnnouncementUrl.value_or("") != "" || status->AnnouncementMsg.value_or("") != "");
    // True exactly when the launch branch further down will be taken, which needs no start-up
    // screen. The two conditions have to change together, or a branch that shows something could
    // run without its screens having been made.
    const bool launches = status && !announces && status->ServerOpen && status->AllowedVersions &&
                          status->AllowedVersions->contains(version);
    if (!launches)
    {
        // Whatever stops or asks here is shown in a screen of the title.
        Platform::Task<void> screens = MakeStartupScreens();
        co_await screens;
        if (self.Get() == nullptr)
        {
            co_return;
        }
    }
    // This comes after the screens are made, because QuitOnClose opens a popup, and before the
    // lines below, which read the status without testing it again.
    if (!status)
    {
        LogEvent("server_status_fail");
        Core::DebugPrint::LogError("Failed to load server status");
        QuitOnClose(FAILED_TO_LOAD_SERVER_STATUS);
        co_return;
    }
    // The action can run after this coroutine has ended, so it copies the open flag and reaches
    // the component through the Ref. An open server continues with InitSelf, a closed one with the
    // closed notice.
    const auto closeAction = [self, open = status->ServerOpen]
    {
        if (GameSceneManager* manager = self.Get())
        {
            open ? manager->InitSelf() : manager->ShowServerIsClosed();
        }
    };
    // When both a URL and a message are set, the URL wins and the message is not shown.
    if (status->ShowAnnouncement && status->AnnouncementUrl.value_or("") != "")
    {
        LogEvent("server_status_announcement_url");
        if (UI::IWebViewUI* webView = UI::IWebViewUI::Instance())
        {
            webView->Open(*status->AnnouncementUrl, closeAction);
        }
        else
        {
            Core::DebugPrint::LogError("No web view to show the announcement page");
            // Without a web view the action runs at once, so the start-up goes on as if the page
            // had been closed.
            closeAction();
        }
    }
    else if (status->ShowAnnouncement && status->AnnouncementMsg.value_or("") != "")
    {
        LogEvent("server_status_announcement_msg");
        Tools::AnnouncementPopup::Open(*status->AnnouncementMsg, closeAction).Forget();
    }
    else if (status->ServerOpen && status->AllowedVersions && status->AllowedVersions->contains(version))
    {
        LogEvent("server_status_launch");
        Core::DebugPrint::Log("Launching app. Current version: " + version);
        InitSelf();
    }
    else if (status->ServerOpen)
    {
        LogEvent("server_status_client_update");
        std::string allowed;
        // Missing versions are treated as an empty set, which gives an empty text. The set {"1.2",
        // "1.3"} gives "1.2|1.3", with no separator at the front.
        for (const std::string& entry : status->AllowedVersions.value_or(std::set<std::string>{}))
        {
            allowed += (allowed.empty() ? "" : "|") + entry;
        }
        Core::DebugPrint::Log("AllowedVersions: " + allowed);
        Core::DebugPrint::Log("Please update to the latest version. Current version: " + version);
        const auto openStore = [self]
        {
            if (GameSceneManager* manager = self.Get())
            {
                manager->OpenStorePage();
            }
        };
        if (UI::ICommonDialogUI* dialog = UI::ICommonDialogUI::Instance())
        {
            // Both callbacks lead to the store page, and OpenStorePage quits afterwards, so
            // neither goes on to the first scene.
            dialog->Open(NEW_VERSION_AVAILABLE, openStore, openStore);
        }
        else
        {
            Core::DebugPrint::LogError("No dialog to offer the update");
            openStore();
        }
    }
    else
    {
        LogEvent("server_status_closed");
        ShowServerIsClosed();
    }
}

Platform::Task<std::optional<ServerStatus>> GameSceneManager::LoadServerStatus()
{
    // The instance is asked for anew on each pass, because it can go away between frames. The loop
    // ends when it is null or no longer initializing; whether that succeeded is tested below.
    while (ICloudServicesManager::Instance() != nullptr &&
           ICloudServicesManager::Instance()->IsInitializing())
    {
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
    }
    const ICloudServicesManager* cloud = ICloudServicesManager::Instance();
    if (cloud == nullptr || !cloud->IsInitialized())
    {
        Core::DebugPrint::LogError("Failed to load server status: the cloud services are not initialized");
        co_return std::nullopt;
    }
    const IVTServiceEndpointFactory* endpoints = IVTServiceEndpointFactory::Instance();
    if (endpoints == nullptr)
    {
        Core::DebugPrint::LogError("Failed to load server status: no service endpoints");
        co_return std::nullopt;
    }
    const std::string url = endpoints->GetServerStatusUrl();
    Core::DebugPrint::Log("Server status file url: " + url);
    std::optional<ServerStatus> status;
    std::string failure;
    try
    {
        Platform::Task<ServerStatus> read = ServerStatusReader::Read(url, _statusOptions);
        status = co_await read;
    }
    catch (const std::exception& e)
    {
        // The reason is kept for the log and the exception goes no further, so a failed read
        // reaches RunStartup as an empty result.
        failure = e.what();
    }
    catch (...)
    {
        failure = "unknown error";
    }
    if (!status)
    {
        Core::DebugPrint::LogError("Failed to load server status: " + failure);
    }
    co_return status;
}

void GameSceneManager::InitSelf()
{
    const Platform::Ref<GameSceneManager> self(this);
    // The patch screen may call this after the component is gone, so it goes through the Ref and
    // then does nothing.
    auto finished = [self]
    {
        if (GameSceneManager* manager = self.Get())
        {
            manager->Init(true);
        }
    };
    if (_patchUI == nullptr)
    {
        Core::DebugPrint::LogError("No content-download screen; the first scene opens without it");
        finished();
        return;
    }
    _patchUI->Set(std::move(finished));
}

void GameSceneManager::ShowServerIsClosed()
{
    QuitOnClose(SERVER_IS_CLOSED);
}

void GameSceneManager::OpenStorePage()
{
    std::string url = _serverStatus ? _serverStatus->StorePageUrl.value_or("") : "";
    // The platform is appended as a query: a stored "page" becomes "page?platform=" followed by
    // the platform's name.
    if (_serverStatus && _serverStatus->StorePageWithPlatform)
    {
        url += "?platform=" + Platform::Application::Platform();
    }
    Core::DebugPrint::Log("Open store page: " + url);
    if (!Platform::Application::OpenURL(url))
    {
        Core::DebugPrint::LogError("The store page could not be opened");
    }
    // The application quits whether or not the page could be opened.
    QuitApplication();
}

// ---- content catalogs -------------------------------------------------------------------------------------

void GameSceneManager::OnPullBuild()
{
    const Platform::Content::ContentSystem& content = Platform::Content::ContentSystem::Require();
    const std::string url = content.RuntimePath() + "/" + kBuildTarget + "/" + kCatalogFile;
    StartDownload({url}).Forget();
}

Platform::Task<void> GameSceneManager::StartDownload(std::vector<std::string> catalogUrls)
{
    const Platform::Ref<GameSceneManager> self(this);
    // The catalogs are loaded one after another, and Init(true) follows the last one. An empty
    // list goes straight to Init.
    for (const std::string& url : catalogUrls)
    {
        Platform::Task<std::shared_ptr<const Platform::Content::ContentCatalog>> load = LoadCatalog(url);
        const std::shared_ptr<const Platform::Content::ContentCatalog> catalog = co_await load;
        std::string keys = "Catalog Keys:\n";
        for (const std::string& key : catalog->Keys())
        {
            keys += key + "\n";
        }
        Core::DebugPrint::Log(keys);
    }
    if (GameSceneManager* manager = self.Get())
    {
        manager->Init(true);
    }
}

Platform::Task<std::shared_ptr<const Platform::Content::ContentCatalog>>
GameSceneManager::LoadCatalog(std::string url)
{
    // The handle stays in scope across the await because its status is read for the log
    // afterwards.
    auto handle = Platform::Content::ContentSystem::Require().LoadContentCatalogAsync(url);
    Platform::Task<std::shared_ptr<const Platform::Content::ContentCatalog>> load = handle.GetTask();
    std::shared_ptr<const Platform::Content::ContentCatalog> catalog = co_await load;
    Core::DebugPrint::Log("Load Catalog Url: " + url + ", " + "Status: " +
                          OperationStatusText(handle.Status()) + ", " + "LocatorId: " + catalog->LocatorId());
    co_return catalog;
}

// ---- the runner's hook ------------------------------------------------------------------------------------

void GameSceneManager::Initialize(Platform::Net::NetworkRunner& runner)
{
    // The runner is kept as a Ref and not as a raw pointer, so its destruction can be noticed
    // through Get.
    _runner = Platform::Ref<Platform::Net::NetworkRunner>(&runner);
}

void GameSceneManager::Shutdown(Platform::Net::NetworkRunner& runner)
{
    (void)runner;
}

} // namespace Vantrel::Engine
