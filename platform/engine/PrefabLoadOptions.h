#pragma once

#include "platform/engine/AssetKind.h"
#include "platform/engine/ComponentClassRegistry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Vantrel::Platform
{

// What the prefab loader needs from the layers above it.
struct PrefabLoadOptions
{
    // The component classes descriptions may name (required).
    std::shared_ptr<const ComponentClassRegistry> Classes;
    // Whether content of a kind exists at an address: sprites, clips and data rows, and prefabs other than
    // those the loader itself knows. None: only prefabs the loader knows can be referenced.
    std::function<bool(AssetKind, std::string_view)> AddressExists;
    // The layer of a layer name ("Player"); none: layers are given as numbers only.
    std::function<std::optional<int>(std::string_view)> LayerByName;
};

} // namespace Vantrel::Platform
