/*
 * Runs the windowed client from its first file read to its exit status. Run reads the deployment,
 * loads the content and opens the window before it creates any service, so a failure there needs
 * no clean-up by hand. It then builds the services, the backends and the scene manager as one
 * chain in which later objects hold earlier ones, and steps the engine until the window is closed
 * or a quit is requested. Shutdown walks that chain backwards: calls in flight settle first, then
 * the engine objects go, and the local backends go when Run returns.
 */
#include "app/client/ClientProgram.h"

#include "app/client/ClientDeployment.h"
#include "app/client/ClientWindow.h"
#include "app/client/ScreenLog.h"
#include "app/race/RaceContent.h"
#include "app/server/DeploymentSessions.h"
#include "app/startup/FrontScreenServices.h"
#include "app/startup/GameSceneHandlers.h"
#include "app/startup/OutOfGameUIRoot.h"
#include "app/startup/StartupPatchScreen.h"
#include "app/startup/WorldPrefabs.h"
#include "backend/account/UserDataManager.h"
#include "backend/auth/AuthManager.h"
#include "backend/auth/CloudServicesManager.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "backend/frontend/FrontendServiceClient.h"
#include "backend/grpc/UnaryCall.h"
#include "backend/session/OnlineSessionManager.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "match/core/backend/ICloudServicesManager.h"
#include "match/core/backend/IVTServiceEndpointFactory.h"
#include "match/core/backend/Stage.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/services/LocalCloudServicesPlatform.h"
#include "platform/services/LocalDeviceId.h"
#include "platform/services/LocalGuestIdentity.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingCrashReporter.h"
#include "platform/services/SilentPushMessaging.h"
#include "platform/services/SilentRewardedAds.h"
#include "session/launcher/GameLauncher.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/GameSceneManager.h"
#include "session/scenes/MatchScenePrefabs.h"

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace Vantrel::App
{

namespace
{

// Serves both as the time handed to each engine step and as the wall-clock pace of the main loop.
// It equals the fixed physics step that main sets.
constexpr float FrameSeconds = 1.0f / 60.0f;
// At the end, how long the answers of the calls still in flight are waited for.
constexpr auto SettleTime = std::chrono::seconds(5);

// The registrations of the process's backend seams, undone when the program's backends go.
class BackendSeams
{
public:
    BackendSeams(Engine::ICloudServicesManager& cloud, Engine::IVTServiceEndpointFactory& endpoints)
    {
        Engine::ICloudServicesManager::SetInstance(&cloud);
        Engine::IVTServiceEndpointFactory::SetInstance(&endpoints);
    }
    ~BackendSeams()
    {
        Engine::IVTServiceEndpointFactory::SetInstance(nullptr);
        Engine::ICloudServicesManager::SetInstance(nullptr);
    }
    // A copy's destructor would clear both registrations while the first object still stood for
    // them.
    BackendSeams(const BackendSeams&) = delete;
    BackendSeams& operator=(const BackendSeams&) = delete;
};

} // namespace

ClientProgram::ClientProgram(Platform::Engine& engine, Platform::Content::ContentSystem& content,
                             std::filesystem::path deploymentFile, std::ostream& out, std::ostream& err)
    : _engine(engine), _content(content), _deploymentFile(std::move(deploymentFile)), _out(out), _err(err)
{
}

int ClientProgram::Run()
{
    const std::filesystem::path file = ClientDeployment::FileOf(_deploymentFile, RaceContent::BuiltFolder());
    std::shared_ptr<Engine::DeploymentSettings> deployment;
    // Declared ahead of the services and backends, so on return it is destroyed after them.
    std::unique_ptr<ClientWindow> window;
    try
    {
        deployment = ClientDeployment::Read(file);
        // Matches are found by session name where the deployment says.
        if (std::string error; !DeploymentSessions::Apply(file, error))
        {
            throw std::runtime_error(error);
        }
        RaceContent::LoadData();
        RaceContent::LoadThemes(_content);
        RaceContent::LoadRenderPipeline(_engine);
        RaceContent::UseLocalMapServices();
        std::string error;
        // Opened as the last of these steps, so a refused deployment or content that fails to load
        // ends the program before a window appears.
        window = ClientWindow::Open(_engine, error);
        if (!window)
        {
            throw std::runtime_error("no window: " + error);
        }
    }
    catch (const std::exception& error)
    {
        _err << "The client cannot start: " << error.what() << "\n";
        return Refused;
    }
    _out << "Backend: " << deployment->FrontendAddr << " (from " << file.string() << ")\n" << std::flush;

    // The platform's services of a Linux machine: the guest kept in the data folder, the cloud services
    // always there, the rest going nowhere.
    const std::filesystem::path data = Platform::Application::PersistentDataPath();
    Platform::Services::LocalGuestIdentity identity(data);
    Platform::Services::LocalCloudServicesPlatform cloudPlatform;
    // The scene manager is given the shared pointer itself, while the backends get a reference or
    // a raw pointer to the same object.
    auto analytics = std::make_shared<Platform::Services::RecordingAnalytics>();
    Platform::Services::SilentPushMessaging messaging;
    Platform::Services::RecordingCrashReporter crashReporter;
    Platform::Services::SilentRewardedAds ads;

    Engine::VTServiceEndpointFactory endpoints(Engine::StageTable::BuiltIn(*deployment),
                                               deployment->StorageBase);
    // The stage is asked for at each call of this function, not fixed here, so a later change of
    // the current stage shows. It holds a reference to the endpoints, which must therefore be
    // declared first.
    Engine::CloudServicesManager cloud(cloudPlatform, *analytics,
                                       [&endpoints] { return Engine::StageName(endpoints.CurrentStage()); });
    // Declared after the two objects it registers, so it is destroyed before them and the
    // process-wide pointers are cleared while both still exist. The sign-in, frontend and account
    // objects below go earlier still, with the registrations in place.
    const BackendSeams seams(cloud, endpoints);
    Engine::AuthManager auth(Engine::AuthServices{identity,
                                                  cloud,
                                                  *analytics,
                                                  messaging,
                                                  crashReporter,
                                                  ads,
                                                  {},
                                                  [] { return std::chrono::system_clock::now(); },
                                                  {},
                                                  Platform::Services::LocalDeviceId::Get(data),
                                                  false});
    Engine::FrontendServiceClient frontend(auth, endpoints, *analytics);
    Engine::UserDataManager accounts;
    const Engine::FrontScreenServices frontScreens(auth, frontend, analytics.get());

    // The scenes, the out-of-game ones each with its UI root; the title is the first.
    Platform::GameObject& scenesObject = Platform::GameObject::Create("GameSceneManager");
    // Kept inactive while the component is added and given its start scene, analytics, handlers
    // and scene builders; it is activated only once the title scene has been asked for.
    scenesObject.SetActive(false);
    Platform::Object::DontDestroyOnLoad(scenesObject);
    Engine::GameSceneManager& scenes = scenesObject.AddComponent<Engine::GameSceneManager>();
    scenes.SetStartSceneType(Engine::SceneType::TITLE);
    scenes.SetAnalytics(analytics);
    const std::string contentFolder = Platform::Application::ContentPath();
    // Optional for two reasons: it can be built only after the handlers and scenes are registered,
    // inside the try, and shutdown must end it by hand before the scene manager it was given.
    std::optional<Engine::StartupPatchScreen> patch;
    try
    {
        Engine::GameSceneHandlers::Register(scenes, contentFolder);
        std::map<std::string, Platform::SceneManager::Builder> builders =
            Engine::OutOfGameUIRoot::SceneBuilders();
        // The match scene joins the out-of-game ones in the same map; an entry already under this
        // name would be replaced.
        builders["Level"] = &Engine::MatchScenePrefabs::BuildScene;
        Engine::EngineScenes::Register(builders);
        patch.emplace(scenes);
    }
    catch (const std::exception& error)
    {
        // The object is marked to survive scene loads and no local owns it, so it is destroyed by
        // hand. The patch screen needs nothing here: if its construction threw, the optional is
        // still empty.
        Platform::Object::Destroy(scenesObject);
        _err << "The client cannot start: " << error.what() << "\n";
        return Refused;
    }
    Platform::GameObject& launcherObject = Platform::GameObject::Create("GameLauncher");
    Platform::Object::DontDestroyOnLoad(launcherObject);
    launcherObject.AddComponent<Engine::GameLauncher>().SetWorldTemplates(
        Engine::WorldPrefabs::Register(Platform::Net::NetworkPrefabTable::Global(), contentFolder));
    Platform::SceneManager::LoadScene(Engine::GameSceneManager::DefaultSceneName(Engine::SceneType::TITLE));
    // Woken in the title scene: its start-up runs from the next frame.
    scenesObject.SetActive(true);

    ScreenLog screens(_out);
    const auto begin = std::chrono::steady_clock::now();
    double gameTime = 0.0;
    bool closed = false;
    while (!Platform::Application::IsQuitRequested())
    {
        window->PollEvents();
        // Checked before the step, so a close request ends the loop without another frame. A quit
        // requested during a step is noticed when the loop condition is next tested.
        if (window->CloseRequested())
        {
            closed = true;
            break;
        }
        // The deadline counts from the loop's start, not from the last frame, so delays do not add
        // up. If the frame due at 1.000 s takes 50 ms, the deadlines at 1.017 and 1.033 s have
        // passed and those frames run at once, until the loop has caught up. The engine is still
        // given a 60th of a second each time.
        std::this_thread::sleep_until(begin + std::chrono::duration<double>(gameTime));
        _engine.Step(FrameSeconds);
        gameTime += FrameSeconds;
        screens.AfterFrame();
    }
    _out << (closed ? "The window was closed\n" : "The game quit\n") << std::flush;

    // The presence stream the lobby opened ends (the player goes offline), and the answers still coming are
    // handed on while the objects they reach stand; then the scenes go before the backends they hold.
    Engine::OnlineSessionManager* presence = Engine::OnlineSessionManager::Current();
    // Null when no session manager exists at this point; the wait below then depends on the calls
    // in flight alone.
    if (presence != nullptr)
    {
        presence->DisConnectSessionStream();
    }
    const auto settleUntil = std::chrono::steady_clock::now() + SettleTime;
    // Frames go on because answers are delivered while the engine steps. With nothing in flight
    // and no session running the loop does not run at all; otherwise it ends at the time limit
    // even if an answer is still missing. These frames are not paced to real time: each pass
    // sleeps 5 ms but advances the engine by about 16.7 ms.
    while ((Engine::UnaryCall::CallsInFlight() != 0 || (presence != nullptr && presence->SessionRunning())) &&
           std::chrono::steady_clock::now() < settleUntil)
    {
        _engine.Step(FrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Comes after the settling frames, which may still need the scheduler, and before the objects
    // below are destroyed.
    if (Platform::AsyncScheduler* scheduler = Platform::AsyncScheduler::TryCurrent())
    {
        scheduler->Shutdown();
    }
    patch.reset();
    // Loading another scene would not remove these two objects, since both were marked to survive
    // it.
    Platform::Object::Destroy(launcherObject);
    Platform::Object::Destroy(scenesObject);
    Platform::SceneManager::LoadScene(Core::SceneLoadingHandler::kEmptyScene);
    // This frame runs while the backends still stand. The next one, in main, comes after Run has
    // returned and they are gone.
    _engine.Step(FrameSeconds);
    // A closed window counts as success whatever exit code the application holds; main passes this
    // value on to Quit.
    return closed ? 0 : Platform::Application::ExitCode();
}

} // namespace Vantrel::App
