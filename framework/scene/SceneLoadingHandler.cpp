#include "framework/scene/SceneLoadingHandler.h"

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

void SceneLoadingHandler::InitScene(const std::string& sceneToLoad,
                                    std::shared_ptr<ISceneHandler> sceneHandler)
{
    State().sceneToLoad = sceneToLoad;
    State().currentSceneHandler = std::move(sceneHandler);
}

void SceneLoadingHandler::LoadScene(const std::string& sceneToLoad,
                                    std::shared_ptr<ISceneHandler> sceneHandler)
{
    (void)sceneToLoad;
    (void)sceneHandler;
}

} // namespace Vantrel::Core
