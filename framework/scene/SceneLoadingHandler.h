#pragma once

#include "framework/scene/ILoadingGameInfoUI.h"
#include "framework/scene/ISceneHandler.h"
#include "framework/scene/ISceneLoadingServices.h"
#include "platform/async/Routine.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

#include <memory>
#include <set>
#include <string>

namespace Vantrel::Core
{

// Drives every scene change: the old scene is dropped for "EmptyScene", "LoadingScene" is added on top and
// shows a progress text and bar, the next scene loads behind it and its handler gets its turns (preload,
// counted load, switch, init); the networked scenes then wait for the local runner and every peer. One
// instance lives in the loading scene; the statics survive every scene change. Main thread only.
class SceneLoadingHandler : public Platform::Behaviour
{
public:
    static constexpr const char* kEmptyScene = "EmptyScene";
    static constexpr const char* kLoadingScene = "LoadingScene";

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
};

} // namespace Vantrel::Core
