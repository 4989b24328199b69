#pragma once

// The runner prefabs loaded from content/prefabs with every class they use, and the content set's data.

#include "app/startup/StartupPrefabs.h"
#include "hero/RunnerPrefabs.h"
#include "platform/anim/AnimComponentClasses.h"
#include "platform/audio/AudioComponentClasses.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponentClasses.h"
#include "platform/render/RenderComponentClasses.h"
#include "platform/ui/UIComponentClasses.h"
#include "session/game/SessionPrefabs.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Vantrel::Engine::Testing
{

// Every component class the shipped prefabs use.
inline std::shared_ptr<Platform::ComponentClassRegistry> RunnerComponentClasses()
{
    return StartupPrefabs::ComponentClasses();
}

inline Platform::PrefabLoadOptions RunnerPrefabOptions()
{
    Platform::PrefabLoadOptions options;
    options.Classes = RunnerComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    return options;
}

} // namespace Vantrel::Engine::Testing
