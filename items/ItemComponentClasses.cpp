/*
 * Enters two item components in the registry it is handed, each under a string that equals its
 * class name.
 */
#include "items/ItemComponentClasses.h"

#include "items/ItemManager.h"
#include "items/ItemObjectSpawner.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::Item
{

void ItemComponentClasses::Register(Platform::ComponentClassRegistry& registry)
{
    // The string is the lookup key, so it must stay as it is even if the class is renamed.
    registry.Register<ItemManager>("ItemManager");
    registry.Register<ItemObjectSpawner>("ItemObjectSpawner");
}

} // namespace Vantrel::Engine::Item
