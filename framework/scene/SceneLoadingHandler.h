#pragma once

#include "framework/scene/ILoadingGameInfoUI.h"
#include "framework/scene/ISceneHandler.h"
#include "framework/scene/ISceneLoadingServices.h"
#include "platform/async/Routine.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
}

namespace Vantrel::Platform
{
class Image;
class Text;
class Sprite;
} // namespace Vantrel::Platform

namespace Vantrel::Core
{

// Drives every scene change: the old scene is dropped for "EmptyScene", "LoadingScene" is added on top and
// shows a progress text and bar, the next scene loads behind it and its handler gets its turns (preload,
// counted load, switch, init); the networked scenes then wait for the local runner and every peer. One
// instance lives in the loading scene (a new one each time it loads); the statics survive every scene change.
// Main thread only.
class SceneLoadingHandler : public Platform::Behaviour
{
public:
    static constexpr const char* kEmptyScene = "EmptyScene";
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kLevelScene = "Level";
    static constexpr const char* kStopwatchKey = "SceneLoadingHandler.LoadAsynchronously";

    using ProgressBar = std::function<void(float value)>;

    // ---- statics
    // Starts a switch to the named scene with its handler (which may be null).
    static void LoadScene(const std::string& sceneToLoad, std::shared_ptr<ISceneHandler> sceneHandler);
    // Start-up only: names the running scene and makes its handler the current one, without loading.
    static void InitScene(const std::string& sceneToLoad, std::shared_ptr<ISceneHandler> sceneHandler);
    // Raised once per completed switch; it always has a subscriber that does nothing.
    static Platform::Event<>& OnEverySceneLoaded();
    // The networked scenes: {"GameLobby", "Level", "LevelEditor"}.
    static std::set<std::string>& GameManagerScenes();
    static const std::string& SceneToLoad();
    static const std::shared_ptr<ISceneHandler>& CurrentSceneHandler();
    static const std::shared_ptr<ISceneHandler>& NextSceneHandler();

    // What the sequence needs of the other layers (a default that answers "none of them exists" until the
    // session layer installs its own).
    static ISceneLoadingServices& Services();
    static void SetServices(std::shared_ptr<ISceneLoadingServices> services);
    // Where the two screen views of every switch go (none: they are not sent). The headless server build
    // never sends them.
    static void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics);

    // ---- the loading scene's set-up (before it wakes)
    void SetBackground(Platform::Image* loadingBg, std::shared_ptr<Platform::Sprite> spriteLoadingKr,
                       std::shared_ptr<Platform::Sprite> spriteLoadingKwm);
    // The general loading panel, its text, its fill image and its progress bar.
    void SetLoadingUI(Platform::GameObject* loadingUI, Platform::Text* loadingTxt,
                      Platform::Image* progressBarImg, ProgressBar progressBar);
    // The match panel (its component implements ILoadingGameInfoUI), its text, fill image and progress bar.
    void SetLoadingGameInfoUI(ILoadingGameInfoUI* loadingGameInfoUI, Platform::Text* loadingGameInfoTxt,
                              Platform::Image* progressBarImg, ProgressBar progressBar);

    // The loading scene's audio listener: on while the old scene is dropped, off once the next one has
    // loaded.
    void SetAudioListener(Platform::Behaviour* audioListener)
    {
        _loadingSceneaAudioListener = Platform::Ref<Platform::Behaviour>(audioListener);
    }

    // Writes the text and the fraction into the match panel's text and bars when the target scene is "Level",
    // into the general ones otherwise.
    void SetProgress(const std::string& text, float percentage);
    // SetProgress("", 0) and a load count of 0.
    void Initialization();

    std::int32_t TotalLoadCount() const { return _totalLoadCount; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Routine LoadAsynchronously();
    Platform::Routine WaitForLocalRunner(std::shared_ptr<ISceneLoadingServices> services);
    Platform::GameObject* LoadingGameInfoObject() const;

    Platform::Scene _currentScene;
    Platform::Ref<Platform::Image> _loadingBg;
    std::shared_ptr<Platform::Sprite> _spriteLoadingKr;
    std::shared_ptr<Platform::Sprite> _spriteLoadingKwm;
    Platform::Ref<Platform::Text> _loadingTxt;
    Platform::Ref<Platform::Image> _loadingProgressBarImg;
    ProgressBar _loadingProgressBar;
    Platform::Ref<Platform::GameObject> _loadingUI;
    Platform::Ref<Platform::Text> _loadingGameInfoTxt;
    Platform::Ref<Platform::Image> _loadingGameInfoProgressBarImg;
    ProgressBar _loadingGameInfoProgressBar;
    Platform::Ref<ILoadingGameInfoUI> _loadingGameInfoUI;
    Platform::Ref<Platform::Behaviour> _loadingSceneaAudioListener;
    std::int32_t _totalLoadCount = 0;
};

} // namespace Vantrel::Core
