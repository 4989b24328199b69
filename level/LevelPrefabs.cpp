/*
 * Registers the level's component classes with the registry it is handed, each under its own name
 * as text; LevelObject goes in first, and the three classes that name it as their second type
 * argument follow it.
 */
#include "level/LevelPrefabs.h"

#include "hero/world/CheckPoint.h"
#include "level/Decoration.h"
#include "level/JumpArea.h"
#include "level/TileBlock.h"
#include "level/WireArea.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine::UserLevelEditor
{

void LevelPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<LevelObject>("LevelObject");
    registry.Register<TileBlock, LevelObject>("TileBlock");
    registry.Register<WireArea, LevelObject>("WireArea");
    registry.Register<JumpArea, LevelObject>("JumpArea");
    registry.Register<Decoration>("Decoration");
    registry.Register<CheckPoint>("CheckPoint");
}

} // namespace Vantrel::Engine::UserLevelEditor
