#include "framework/scene/SceneLoadingHandler.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/LogText.h"
#include "framework/tools/StopwatchUtils.h"
#include "framework/tools/UtilsFailure.h"
#include "platform/async/Routines.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Vector3.h"
#include "platform/services/IAnalytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <utility>

namespace Vantrel::Core
{
namespace
{
struct Statics
{
    Statics()
    {
        // Never empty: one subscriber that does nothing.
        onEverySceneLoaded.Subscribe([] {});
    }
    std::set<std::string> gameManagerScenes{"GameLobby", "Level", "LevelEditor"};
    Platform::Event<> onEverySceneLoaded;
    std::string sceneToLoad;
    std::shared_ptr<Platform::AsyncOperation> asyncLoadingScene;
    std::shared_ptr<ISceneHandler> currentSceneHandler;
    std::shared_ptr<ISceneHandler> nextSceneHandler;
    std::shared_ptr<ISceneLoadingServices> services = std::make_shared<ISceneLoadingServices>();
    std::shared_ptr<Platform::Services::IAnalytics> analytics;
};

Statics& State()
{
    static Statics statics;
    return statics;
}
} // namespace

Platform::Event<>& SceneLoadingHandler::OnEverySceneLoaded()
{
    return State().onEverySceneLoaded;
}

std::set<std::string>& SceneLoadingHandler::GameManagerScenes()
{
    return State().gameManagerScenes;
}

const std::string& SceneLoadingHandler::SceneToLoad()
{
    return State().sceneToLoad;
}

const std::shared_ptr<ISceneHandler>& SceneLoadingHandler::CurrentSceneHandler()
{
    return State().currentSceneHandler;
}

const std::shared_ptr<ISceneHandler>& SceneLoadingHandler::NextSceneHandler()
{
    return State().nextSceneHandler;
}

ISceneLoadingServices& SceneLoadingHandler::Services()
{
    return *State().services;
}

void SceneLoadingHandler::SetServices(std::shared_ptr<ISceneLoadingServices> services)
{
    State().services = services ? std::move(services) : std::make_shared<ISceneLoadingServices>();
}

void SceneLoadingHandler::SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
{
    State().analytics = std::move(analytics);
}

void SceneLoadingHandler::InitScene(const std::string& sceneToLoad,
                                    std::shared_ptr<ISceneHandler> sceneHandler)
{
    State().sceneToLoad = sceneToLoad;
    State().currentSceneHandler = std::move(sceneHandler);
}

void SceneLoadingHandler::LoadScene(const std::string& sceneToLoad,
                                    std::shared_ptr<ISceneHandler> sceneHandler)
{
    Statics& state = State();
    // The back key stays idle until the new scene's handler sets its own scene type.
    state.services->SetLoadingSceneType();
    state.sceneToLoad = sceneToLoad;
    // Everything not kept across loads goes with the old scene.
    Platform::SceneManager::LoadScene(kEmptyScene, Platform::LoadSceneMode::Single);
    state.asyncLoadingScene =
        Platform::SceneManager::LoadSceneAsync(kLoadingScene, Platform::LoadSceneMode::Additive);
    if (state.asyncLoadingScene)
    {
        state.asyncLoadingScene->SetPriority(1);
        state.asyncLoadingScene->SetAllowSceneActivation(true);
    }
    state.nextSceneHandler = std::move(sceneHandler);
    state.services->ClearOptimizeDebugger();
}

// ---- set-up -----------------------------------------------------------------------------------------------

void SceneLoadingHandler::SetBackground(Platform::Image* loadingBg,
                                        std::shared_ptr<Platform::Sprite> spriteLoadingKr,
                                        std::shared_ptr<Platform::Sprite> spriteLoadingKwm)
{
    _loadingBg = Platform::Ref<Platform::Image>(loadingBg);
    _spriteLoadingKr = std::move(spriteLoadingKr);
    _spriteLoadingKwm = std::move(spriteLoadingKwm);
}

void SceneLoadingHandler::SetLoadingUI(Platform::GameObject* loadingUI, Platform::Text* loadingTxt,
                                       Platform::Image* progressBarImg, ProgressBar progressBar)
{
    _loadingUI = Platform::Ref<Platform::GameObject>(loadingUI);
    _loadingTxt = Platform::Ref<Platform::Text>(loadingTxt);
    _loadingProgressBarImg = Platform::Ref<Platform::Image>(progressBarImg);
    _loadingProgressBar = std::move(progressBar);
}

void SceneLoadingHandler::SetLoadingGameInfoUI(ILoadingGameInfoUI* loadingGameInfoUI,
                                               Platform::Text* loadingGameInfoTxt,
                                               Platform::Image* progressBarImg, ProgressBar progressBar)
{
    _loadingGameInfoUI = Platform::Ref<ILoadingGameInfoUI>(loadingGameInfoUI);
    _loadingGameInfoTxt = Platform::Ref<Platform::Text>(loadingGameInfoTxt);
    _loadingGameInfoProgressBarImg = Platform::Ref<Platform::Image>(progressBarImg);
    _loadingGameInfoProgressBar = std::move(progressBar);
}

// ---- progress ---------------------------------------------------------------------------------------------

void SceneLoadingHandler::SetProgress(const std::string& text, float percentage)
{
    const bool match = State().sceneToLoad == kLevelScene;
    Platform::Text* label = match ? _loadingGameInfoTxt.Get() : _loadingTxt.Get();
    Platform::Image* fill = match ? _loadingGameInfoProgressBarImg.Get() : _loadingProgressBarImg.Get();
    const ProgressBar& bar = match ? _loadingGameInfoProgressBar : _loadingProgressBar;
    if (label != nullptr)
    {
        label->SetText(text);
    }
    if (bar)
    {
        bar(percentage);
    }
    if (fill != nullptr)
    {
        fill->SetFillAmount(percentage);
    }
}

void SceneLoadingHandler::Initialization()
{
    SetProgress("", 0.0f);
    _totalLoadCount = 0;
}

Platform::GameObject* SceneLoadingHandler::LoadingGameInfoObject() const
{
    ILoadingGameInfoUI* panel = _loadingGameInfoUI.Get();
    auto* component = dynamic_cast<Platform::Component*>(panel);
    return component != nullptr ? &component->gameObject() : nullptr;
}

// ---- the sequence -----------------------------------------------------------------------------------------

void SceneLoadingHandler::Awake()
{
    if (Platform::GameObject* panel = _loadingUI.Get())
    {
        panel->Transform().SetLocalScale(Platform::Vector3::One());
    }
    if (Platform::Image* background = _loadingBg.Get())
    {
        background->SetSprite(_spriteLoadingKr);
    }
}

void SceneLoadingHandler::Start()
{
    _currentScene = Platform::SceneManager::GetActiveScene();
    if (Platform::Behaviour* listener = _loadingSceneaAudioListener.Get())
    {
        listener->SetEnabled(true);
    }
    if (!State().sceneToLoad.empty())
    {
        Platform::StartRoutine(*this, LoadAsynchronously());
    }
    State().services->ResetGamePlayData();
}

Platform::Routine SceneLoadingHandler::WaitForLocalRunner(std::shared_ptr<ISceneLoadingServices> services)
{
    // No time limit: the wait lasts as long as the networked session does.
    while (true)
    {
        try
        {
            if (!services->IsSessionRunning())
            {
                throw std::runtime_error("the networked session ended before the local runner spawned");
            }
            if (services->HasGameManager() && (services->IsSessionServer() || services->IsLocalAgentReady()))
            {
                co_return;
            }
        }
        catch (...)
        {
            Platform::Debug::LogError("time out waiting for local agent spawn " +
                                      Tools::Utils::DescribeFailure(std::current_exception()));
            co_return;
        }
        co_yield nullptr;
    }
}

Platform::Routine SceneLoadingHandler::LoadAsynchronously()
{
    Statics& state = State();
    // Keeps the services alive for the whole switch, even when they are replaced meanwhile.
    const std::shared_ptr<ISceneLoadingServices> services = state.services;
    const std::string sceneToLoad = state.sceneToLoad;

    // Start timing the switch, run at normal speed, reset the synced loading and clear the progress bar.
    Tools::StopwatchUtils::StartStopwatch(kStopwatchKey);
    Platform::Time::SetTimeScale(1.0f);
    if (services->HasSyncedLoadingManager())
    {
        services->ResetSyncedLoading();
    }
    Initialization();
    const Platform::Scene loadingScene = gameObject().GetScene();

    // Wait until the loading scene itself has loaded.
    while (state.asyncLoadingScene && !state.asyncLoadingScene->IsDone())
    {
        co_yield nullptr;
    }

    // Report the loading screen to analytics.
    if (!CommandLineUtils::IsHeadlessMode())
    {
        if (const auto analytics = state.analytics)
        {
            analytics->LogScreenView("LoadingUI", sceneToLoad);
        }
    }

    // Make the loading scene active; the match info panel shows only while the level loads.
    Platform::SceneManager::SetActiveScene(loadingScene);
    if (Platform::GameObject* panel = LoadingGameInfoObject())
    {
        const bool match = sceneToLoad == kLevelScene;
        panel->SetActive(match);
        if (match)
        {
            _loadingGameInfoUI->UpdateUI();
        }
    }

    // Unload the scene being left.
    if (_currentScene.IsValid() && !(_currentScene == loadingScene))
    {
        if (auto unload = Platform::SceneManager::UnloadSceneAsync(_currentScene))
        {
            while (!unload->IsDone())
            {
                co_yield nullptr;
            }
        }
    }

    // The handler of the scene being left releases its assets.
    if (state.currentSceneHandler)
    {
        state.currentSceneHandler->Release();
    }
    co_yield nullptr;

    // Load the new scene alongside the loading scene.
    std::shared_ptr<Platform::AsyncOperation> load =
        Platform::SceneManager::LoadSceneAsync(sceneToLoad, Platform::LoadSceneMode::Additive);
    if (load)
    {
        while (!load->IsDone())
        {
            co_yield nullptr;
        }
    }
    const Platform::Scene loadedScene = Platform::SceneManager::GetSceneByName(sceneToLoad);

    // Turn off the loading scene's audio listener.
    if (Platform::Behaviour* listener = _loadingSceneaAudioListener.Get())
    {
        listener->SetEnabled(false);
    }
    int stepCount = 0;
    const std::shared_ptr<ISceneHandler> next = state.nextSceneHandler;

    // The new scene's handler preloads, then runs its counted load one step per frame while the progress
    // bar follows it; the match info panel refreshes whenever the player count changes.
    if (next)
    {
        SetProgress("Initializing...", 0.0f);
        services->SetSceneManagerReady(true);
        DebugPrint::Log("LoadAsynchronously", "Preload next scene with track");
        co_yield next->PreLoad();

        _totalLoadCount = next->TotalLoadCount();
        SetProgress("0%", 0.0f);
        DebugPrint::Log("LoadAsynchronously",
                        "Load next scene with total load count " + std::to_string(_totalLoadCount));

        Platform::Task<void> loading = next->Load();
        int previousPlayerCount = 0;
        while (true)
        {
            if (sceneToLoad == kLevelScene)
            {
                try
                {
                    const int count = services->AllPlayerInfoCount();
                    if (count != previousPlayerCount)
                    {
                        if (ILoadingGameInfoUI* panel = _loadingGameInfoUI.Get())
                        {
                            panel->UpdateUI();
                        }
                        previousPlayerCount = count;
                    }
                }
                catch (const std::exception& e)
                {
                    // The match manager is not spawned yet; its player count is read again next frame.
                    Platform::Debug::LogWarning(e.what());
                }
            }
            ++stepCount;
            if (!loading.IsValid() || loading.IsCompletedSuccessfully())
            {
                break;
            }
            if (loading.IsFaulted())
            {
                Platform::Debug::LogError(Tools::Utils::DescribeFailure(loading.Exception()));
                break;
            }
            // A load of no counted steps shows a full bar rather than dividing by its count.
            const float fraction = _totalLoadCount > 0
                                       ? static_cast<float>(stepCount) / static_cast<float>(_totalLoadCount)
                                       : 1.0f;
            const float shown = std::min(std::floor(fraction * 100.0f), 100.0f);
            SetProgress(std::to_string(static_cast<int>(shown)) + "%", fraction);
            co_yield nullptr;
        }
    }

    // The scene manager is ready; the handler hands over to the freshly loaded scene.
    services->SetSceneManagerReady(true);
    if (next)
    {
        co_yield next->SwitchSceneWrapper(loadedScene);
    }

    // A full bar, and the new scene becomes the active one.
    SetProgress("100%", 1.0f);
    if (load)
    {
        load->SetAllowSceneActivation(true);
    }
    Platform::SceneManager::SetActiveScene(loadedScene);
    co_yield nullptr;

    // The new scene's handler becomes the current one and runs its last set-up.
    state.currentSceneHandler = state.nextSceneHandler;
    if (const std::shared_ptr<ISceneHandler> current = state.currentSceneHandler)
    {
        co_yield current->Init();
    }

    // Tell the listeners that a scene has loaded.
    state.onEverySceneLoaded.Invoke();

    // A scene with a game manager waits for the local runner and, when loading is synced, for every peer
    // to have loaded before the game manager hears of it.
    if (state.gameManagerScenes.contains(sceneToLoad))
    {
        SetProgress("Waiting for others...", 1.0f);
        co_yield WaitForLocalRunner(services);
        if (services->HasSyncedLoadingManager())
        {
            services->SyncedLoadingOnLocalLoaded();
            while (!services->SyncedLoadingAllSynced() && services->IsSessionRunning())
            {
                co_yield nullptr;
            }
        }
        services->GameManagerOnLocalLoaded();
    }

    // Unload the loading scene and let the new scene spawn its network objects.
    services->PreUnloadLoadingScene().Forget();
    Platform::SceneManager::UnloadSceneAsync(loadingScene);
    if (const std::shared_ptr<ISceneHandler> current = state.currentSceneHandler)
    {
        current->NetworkSpawnReady();
    }

    // Stop timing and log how long the switch took.
    const std::shared_ptr<Tools::Stopwatch> stopwatch = Tools::StopwatchUtils::StopStopwatch(kStopwatchKey);
    const float seconds = stopwatch ? static_cast<float>(stopwatch->ElapsedMilliseconds()) / 1000.0f : 0.0f;
    DebugPrint::Log("SceneLoadingHandler.LoadAsynchronously " + sceneToLoad + ": " +
                    Tools::ToLogText(seconds) + "s");

    // Report the new screen and its loading time to analytics.
    if (!CommandLineUtils::IsHeadlessMode())
    {
        if (const auto analytics = state.analytics)
        {
            analytics->LogScreenView(sceneToLoad, sceneToLoad,
                                     {Platform::Services::AnalyticsParameter("loading_time", seconds)});
        }
    }
}

} // namespace Vantrel::Core
