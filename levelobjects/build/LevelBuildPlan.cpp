/*
 * Holds the one table of build steps, each a LevelSpawner method with its progress text, and hands
 * out the whole list or single entries of it. Bind turns an entry into a callable that can outlive
 * the spawner.
 */
#include "levelobjects/build/LevelBuildPlan.h"

#include "levelobjects/build/LevelSpawner.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

constexpr LevelSpawnerStep ThemeStep{&LevelSpawner::LoadThemeData, "Loading Theme Data"};

// Positions in SpawnSteps, counted from 0: 1 is "Spawning Level" and 3 is "Spawning Interaction".
// Adding, removing or moving a step before them means changing these too.
constexpr std::size_t TilesIndex = 1;
constexpr std::size_t InteractionsIndex = 3;

constexpr std::array<LevelSpawnerStep, 7> SpawnSteps{{
    {&LevelSpawner::SpawnBackGround, "Spawning BackGround"},
    {&LevelSpawner::SpawnLevel, "Spawning Level"},
    {&LevelSpawner::SpawnCheckPoint, "Spawning CheckPoint"},
    {&LevelSpawner::SpawnInteraction, "Spawning Interaction"},
    {&LevelSpawner::SpawnDecoration, "Spawning Decoration"},
    {&LevelSpawner::SpawnSpawnPoint, "Spawning SpawnPoint"},
    {&LevelSpawner::SpawnBotTrigger, "Spawning BotTriggers"},
}};

} // namespace

const LevelSpawnerStep& LevelBuildPlan::Theme()
{
    return ThemeStep;
}

std::span<const LevelSpawnerStep> LevelBuildPlan::Spawns()
{
    return SpawnSteps;
}

const LevelSpawnerStep& LevelBuildPlan::Tiles()
{
    return SpawnSteps[TilesIndex];
}

const LevelSpawnerStep& LevelBuildPlan::Interactions()
{
    return SpawnSteps[InteractionsIndex];
}

LevelBuildPlan::BoundStep LevelBuildPlan::Bind(Platform::Ref<LevelSpawner> spawner,
                                               const LevelSpawnerStep& step)
{
    // Captures the method pointer, not the step, so the callable does not depend on the step's
    // lifetime. The spawner is looked up at each run.
    return [spawner = std::move(spawner), run = step.Run](std::shared_ptr<UserLevelData> level)
    {
        LevelSpawner* live = spawner.Get();
        return live != nullptr ? (live->*run)(std::move(level)) : Platform::Task<void>::CompletedTask();
    };
}

} // namespace Vantrel::Engine::UserLevelEditor
