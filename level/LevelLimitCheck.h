#pragma once

#include "level/UserLevelData.h"

namespace Vantrel::Engine::UserLevelEditor
{

// Holds a level read from outside against LevelLimits before anything of it is built: every float finite,
// every number within its range, every cell within the map, every total within the level's budget, and no
// teleport linked to itself or into a chain. Throws LevelLimitError naming the first fault found.
class LevelLimitCheck
{
public:
    LevelLimitCheck() = delete;

    static void Check(const UserLevelData& level);
};

} // namespace Vantrel::Engine::UserLevelEditor
