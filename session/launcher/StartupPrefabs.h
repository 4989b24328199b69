#pragma once

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/DataPrefab.h"

#include <filesystem>
#include <memory>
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
class StartupPrefabs
{
public:
    StartupPrefabs() = delete;

    // The folder under the content path.
    static std::filesystem::path Folder();
    // The component classes descriptions may name.
    static std::shared_ptr<Platform::ComponentClassRegistry> ComponentClasses();
    // Loads, checks and registers every description under the folder (ContentPrefabs::LoadFolder); a
    // missing folder loads nothing (with a warning). Throws PrefabError, registering nothing, for a broken
    // description; then reads the runners' animator controller beside the folder when there is one
    // (std::runtime_error for a broken one).
    static std::vector<std::shared_ptr<const Platform::DataPrefab>>
    Load(Platform::Content::ContentSystem& content, const std::filesystem::path& folder);
};

} // namespace Vantrel::Engine
