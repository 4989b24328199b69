/*
 * Translates the static scene calls into calls on the current engine's SceneSystem, unwrapping
 * Scene values to integer handles on the way in and wrapping handles on the way out. Scenes,
 * queued operations and events belong to that system.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneSystem.h"

namespace Vantrel::Platform
{

namespace
{
// Fetched anew on each call, so nothing here holds on to an engine that has been replaced.
SceneSystem& Scenes()
{
    return Engine::Require().Scenes();
}
} // namespace

void SceneManager::RegisterScene(std::string name, Builder builder)
{
    Scenes().Register(std::move(name), std::move(builder));
}

bool SceneManager::IsSceneRegistered(std::string_view name)
{
    return Scenes().IsRegistered(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    return Scenes().LoadAsync(name, mode, false);
}

// Differs from LoadSceneAsync only in the last argument, and still returns an operation instead of
// finishing the load before it returns.
std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    return Scenes().LoadAsync(name, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene)
{
    return Scenes().UnloadAsync(scene.Handle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name)
{
    return Scenes().UnloadAsync(Scenes().FindByName(name));
}

Scene SceneManager::GetActiveScene()
{
    return Scene(Scenes().Active());
}

bool SceneManager::SetActiveScene(Scene scene)
{
    return Scenes().SetActive(scene.Handle());
}

Scene SceneManager::GetSceneByName(std::string_view name)
{
    return Scene(Scenes().FindByName(name));
}

int SceneManager::SceneCount()
{
    return static_cast<int>(Scenes().Scenes().size());
}

// An index out of range gives a default Scene with handle 0: with two scenes, 0 and 1 are accepted
// while -1 and 2 are not. Indices refer to the list at the time of the call.
Scene SceneManager::GetSceneAt(int index)
{
    const auto scenes = Scenes().Scenes();
    if (index < 0 || static_cast<std::size_t>(index) >= scenes.size())
    {
        return Scene();
    }
    return Scene(scenes[static_cast<std::size_t>(index)]);
}

Scene SceneManager::PersistentScene()
{
    return Scene(Scenes().PersistentScene());
}

void SceneManager::MoveGameObjectToScene(GameObject& root, Scene scene)
{
    Scenes().MoveToScene(root, scene.Handle());
}

// Returns a reference to the system's own event, so handlers are attached to the engine that is
// current at the time of the call.
Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded()
{
    return Scenes().Loaded();
}
Event<Scene>& SceneManager::SceneUnloaded()
{
    return Scenes().Unloaded();
}
Event<Scene, Scene>& SceneManager::ActiveSceneChanged()
{
    return Scenes().ActiveChanged();
}

} // namespace Vantrel::Platform
