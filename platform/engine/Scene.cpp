/*
 * Answers each question about a scene by passing the stored handle to the current engine's
 * SceneSystem, so a Scene caches nothing and its answers follow the system's state.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneSystem.h"

namespace Vantrel::Platform
{

namespace
{
// Null when there is no current engine; the callers then answer false, an empty string, an empty
// list or 0.
const SceneSystem* Scenes()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? &engine->Scenes() : nullptr;
}
} // namespace

bool Scene::IsValid() const
{
    return Scenes() != nullptr && Scenes()->Exists(_handle);
}
bool Scene::IsLoaded() const
{
    return Scenes() != nullptr && Scenes()->IsLoaded(_handle);
}
std::string Scene::Name() const
{
    return Scenes() != nullptr ? Scenes()->Name(_handle) : std::string();
}
bool Scene::IsPersistent() const
{
    return Scenes() != nullptr && Scenes()->IsPersistent(_handle);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    return Scenes() != nullptr ? Scenes()->Roots(_handle) : std::vector<GameObject*>();
}

std::size_t Scene::RootCount() const
{
    return Scenes() != nullptr ? Scenes()->RootCount(_handle) : 0;
}

} // namespace Vantrel::Platform
