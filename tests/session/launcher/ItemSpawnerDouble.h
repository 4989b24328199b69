#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"

namespace Vantrel::Engine::Testing
{

// Stands in for the item object spawner, which the world only spawns and parents.
class ItemSpawnerDouble final : public Platform::Cloneable<ItemSpawnerDouble, Platform::Net::NetworkBehaviour>
{
public:
    ItemSpawnerDouble() = default;
    ItemSpawnerDouble(const ItemSpawnerDouble& other) : Cloneable(other) {}
};

} // namespace Vantrel::Engine::Testing
