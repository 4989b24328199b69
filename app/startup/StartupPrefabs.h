#pragma once

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/DataPrefab.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{
class ContentSystem;
}

namespace Vantrel::Engine
{

// The prefab descriptions shipped with the program (<content>/prefabs), loaded once at start-up before the
// first scene, with every component class the platform layers and the game register: afterwards
// Object::Instantiate(address), the content system and the networked template table find each of them.
// The layers and game folders register their own classes; this gathers them, with the lists that span
// folders: the match scene's race world (MatchSceneClasses) and the world spawn's records (WorldPrefabs).
class StartupPrefabs
{
public:
    StartupPrefabs() = delete;

    // Where the level objects' animator controllers are served: <content
    // root>/animators/levelobjects/<name>.json at "animators/levelobjects/<name>", the addresses the prefabs'
    // "controller" fields name.
    static constexpr const char* LevelObjectControllersFolder = "animators/levelobjects";
    static constexpr const char* LevelObjectControllersAddress = "animators/levelobjects/";
    // The screens' animator controllers, served the same way when the folder is there: <content
    // root>/animators/ui/<name>.json at "animators/ui/<name>".
    static constexpr const char* ScreenControllersFolder = "animators/ui";
    static constexpr const char* ScreenControllersAddress = "animators/ui/";

    // The folder under the content path.
    static std::filesystem::path Folder();
    // Serves the level objects' animator controllers of the content root by address, and the screens' when
    // the root has them; the addresses served. Throws std::invalid_argument naming the level objects' folder
    // when there is none.
    static std::vector<std::string> ServeAnimatorControllers(Platform::Content::ContentSystem& content,
                                                             const std::filesystem::path& contentRoot);
    // The component classes descriptions may name.
    static std::shared_ptr<Platform::ComponentClassRegistry> ComponentClasses();
    // Serves the animator controllers beside the folder (ServeAnimatorControllers; none, with a warning,
    // when there are none), then loads, checks and registers every description under the folder
    // (ContentPrefabs::LoadFolder) and loads the controllers, which stay loaded while the content system
    // lives, so that prefabs naming them are built at once too (networked templates); std::runtime_error
    // naming a controller that does not load. A missing folder loads nothing (with a warning). Throws
    // PrefabError, registering nothing, for a broken description; then reads the runners' animator controller
    // beside the folder when there is one (std::runtime_error for a broken one).
    static std::vector<std::shared_ptr<const Platform::DataPrefab>>
    Load(Platform::Content::ContentSystem& content, const std::filesystem::path& folder);
};

} // namespace Vantrel::Engine
