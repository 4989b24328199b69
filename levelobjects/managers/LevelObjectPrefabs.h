#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class ComponentClassRegistry;
namespace Net
{
class NetworkObject;
class NetworkPrefabTable;
} // namespace Net
} // namespace Vantrel::Platform

namespace Vantrel::Engine::LevelObjects
{

class InteractionKindRegistry;

// The data prefabs of the level objects under <content>/prefabs/levelobjects/: the networked object of the
// match scene that carries the per-kind managers, and the level objects the themes' interaction entries
// name. Their component classes, and the kinds of level object the builder places from a level file.
class LevelObjectPrefabs
{
public:
    static constexpr const char* ManagersAddress = "levelobjects/LevelObjectManagers";

    LevelObjectPrefabs() = delete;

    static void RegisterComponentClasses(Platform::ComponentClassRegistry& registry);
    // The addresses of the level-object prefabs of this folder (the managers' included).
    static const std::vector<std::string>& Addresses();
    // Reads, checks and registers every prefab of Addresses() not registered yet, with the component classes
    // given (the start-up's: the prefabs name classes of every layer), their asset addresses checked against
    // the current content system (which must serve the animator controllers,
    // StartupPrefabs::ServeAnimatorControllers). Throws PrefabError for a broken one, and for one naming a
    // controller when no content system serves it.
    static void LoadPrefabs(const std::filesystem::path& contentRoot,
                            std::shared_ptr<const Platform::ComponentClassRegistry> classes);
    // The managers' prefab in the template table (loaded first, with the classes given, when the engine lacks
    // it); its template.
    static Platform::Net::NetworkObject&
    RegisterManagers(Platform::Net::NetworkPrefabTable& table, const std::filesystem::path& contentRoot,
                     std::shared_ptr<const Platform::ComponentClassRegistry> classes);
    // The pick-ups and box obstacles as kinds of the level builder, each registered with its manager.
    static void RegisterKinds(InteractionKindRegistry& kinds);
};

} // namespace Vantrel::Engine::LevelObjects
