#pragma once

// The data prefabs of the ride objects under content/prefabs/levelobjects/, loaded and registered with the
// running engine.

#include "tests/levelobjects/support/LevelObjectPrefabLoad.h"

namespace Vantrel::Engine::Testing
{

// The data prefabs of the ride objects, loaded and registered with the running engine.
inline void LoadRidePrefabs()
{
    LoadLevelObjectPrefabs({"levelobjects/ConveyorBelt", "levelobjects/OneWayPlatform",
                            "levelobjects/JumpSpring", "levelobjects/MovingPlatform",
                            "levelobjects/InteractionRail"});
}

} // namespace Vantrel::Engine::Testing
