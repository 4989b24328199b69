/*
 * Forwards each static call to the prefab store of the engine that Engine::Require returns at that
 * moment, and keeps no state of its own.
 */
#include "platform/engine/PrefabRegistry.h"

#include "platform/engine/Engine.h"

namespace Vantrel::Platform
{

void PrefabRegistry::Register(std::string address, Builder builder)
{
    Engine::Require().Prefabs().Register(std::move(address), std::move(builder));
}

void PrefabRegistry::Register(std::shared_ptr<const DataPrefab> prefab)
{
    Engine::Require().Prefabs().Register(std::move(prefab));
}

// The lookup requires a current engine, as do the other calls here; PrefabLibrary therefore tests
// Engine::Current before it asks.
std::shared_ptr<const DataPrefab> PrefabRegistry::FindData(std::string_view address)
{
    return Engine::Require().Prefabs().FindData(address);
}

bool PrefabRegistry::Unregister(std::string_view address)
{
    return Engine::Require().Prefabs().Unregister(address);
}

bool PrefabRegistry::Contains(std::string_view address)
{
    return Engine::Require().Prefabs().Contains(address);
}

GameObject* PrefabRegistry::Instantiate(std::string_view address, Transform* parent, bool worldPositionStays)
{
    return Engine::Require().Prefabs().Instantiate(address, parent, worldPositionStays);
}

} // namespace Vantrel::Platform
