#pragma once

#include "platform/engine/PrefabStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

class GameObject;
class Transform;

// Prefabs of the current engine by content address. A builder creates a fresh object tree and returns its
// root; Instantiate names the root like the builder did with "(Clone)" appended (as every engine copy is
// named), places it under `parent` and then wakes the whole tree (Awake, OnEnable), so that the builder can
// wire its components before any of them wakes.
class PrefabRegistry
{
public:
    using Builder = PrefabStore::Builder;

    PrefabRegistry() = delete;

    static void Register(std::string address, Builder builder);
    // A prefab loaded from its description (PrefabLibrary), under its address.
    static void Register(std::shared_ptr<const DataPrefab> prefab);
    static std::shared_ptr<const DataPrefab> FindData(std::string_view address);
    static bool Unregister(std::string_view address);
    static bool Contains(std::string_view address);
    // Null (and an error log) when nothing is registered under the address, or when an asset its components
    // take (DataPrefab::Assets) is not loaded: ContentSystem::InstantiateAsync loads those first.
    static GameObject* Instantiate(std::string_view address, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
};

} // namespace Vantrel::Platform
