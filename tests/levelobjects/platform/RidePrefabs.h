#pragma once

// The data prefabs of the ride objects under content/prefabs/levelobjects/, loaded and registered with the
// running engine.

#include "levelobjects/platform/RideObjectClasses.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace Vantrel::Engine::Testing
{

// The data prefabs of the ride objects, loaded and registered with the running engine.
inline void LoadRidePrefabs()
{
    auto classes = std::make_shared<Platform::ComponentClassRegistry>();
    Platform::PhysicsComponentClasses::Register(*classes);
    Platform::RenderComponentClasses::Register(*classes);
    RideObjectClasses::RegisterComponentClasses(*classes);
    Platform::PrefabLoadOptions options;
    options.Classes = classes;
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    Platform::PrefabLibrary library(options);
    for (const char* name :
         {"ConveyorBelt", "OneWayPlatform", "JumpSpring", "MovingPlatform", "InteractionRail"})
    {
        const std::filesystem::path file = std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" /
                                           "levelobjects" / (std::string(name) + ".json");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        library.Add(std::string("levelobjects/") + name, file.string(), text.str());
    }
    library.LoadAndRegister();
}

} // namespace Vantrel::Engine::Testing
