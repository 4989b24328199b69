#pragma once

// Loads level-object data prefabs of the content set by address (those not registered yet), with the
// start-up's component classes and layer names, their animator controllers checked against the current
// content system (ShippedContent or the match fixture's); without one, a prefab naming a controller is
// refused.

#include "app/startup/StartupPrefabs.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/physics/LayerMask.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

namespace Vantrel::Engine::Testing
{

inline void LoadLevelObjectPrefabs(std::initializer_list<const char*> addresses)
{
    Platform::PrefabLoadOptions options;
    options.Classes = StartupPrefabs::ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    if (Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current())
    {
        options.AddressExists = Platform::Content::ContentPrefabs::AddressCheck(*content);
    }
    Platform::PrefabLibrary library(options);
    bool any = false;
    for (const char* address : addresses)
    {
        if (Platform::PrefabRegistry::Contains(address))
        {
            continue;
        }
        const std::filesystem::path file =
            std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / (std::string(address) + ".json");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        library.Add(address, file.string(), text.str());
        any = true;
    }
    if (any)
    {
        library.LoadAndRegister();
    }
}

} // namespace Vantrel::Engine::Testing
