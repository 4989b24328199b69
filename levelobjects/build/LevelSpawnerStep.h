#pragma once

#include "platform/async/Task.h"

#include <memory>

namespace Vantrel::Engine::UserLevelEditor
{

class LevelSpawner;
class UserLevelData;

// One step of building a level with a LevelSpawner: the spawner's member that runs it, given the level
// record, and the label that names it.
struct LevelSpawnerStep
{
    using Member = Platform::Task<void> (LevelSpawner::*)(std::shared_ptr<UserLevelData>);

    Member Run = nullptr;
    const char* Label = "";
};

} // namespace Vantrel::Engine::UserLevelEditor
