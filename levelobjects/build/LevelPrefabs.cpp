/*
 * Ties the class names used in prefab descriptions to the components of level assets, checkpoints
 * included.
 */
#include "levelobjects/build/LevelPrefabs.h"

#include "hero/world/CheckPoint.h"
#include "levelobjects/build/Decoration.h"
#include "levelobjects/build/JumpArea.h"
#include "levelobjects/build/TileBlock.h"
#include "levelobjects/build/WireArea.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::UserLevelEditor
{

void LevelPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<LevelObject>("LevelObject");
    // Tile, wire and climb components also name LevelObject, the type that holds their footprint;
    // the strings must match those in the descriptions.
    registry.Register<TileBlock, LevelObject>("TileBlock");
    registry.Register<WireArea, LevelObject>("WireArea");
    registry.Register<JumpArea, LevelObject>("JumpArea");
    registry.Register<Decoration>("Decoration");
    registry.Register<CheckPoint>("CheckPoint");
}

} // namespace Vantrel::Engine::UserLevelEditor
