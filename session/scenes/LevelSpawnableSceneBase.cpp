#include "session/scenes/LevelSpawnableSceneBase.h"

#include "framework/sound/SoundManager.h"
#include "framework/sound/VTAudio.h"
#include "level/UserLevelData.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/Debug.h"

#include <array>
#include <utility>

namespace Vantrel::Engine
{

Platform::Routine LevelSpawnableSceneBase::RecordedRoutine(std::string step)
{
    Record(std::move(step));
    co_yield nullptr;
}

void LevelSpawnableSceneBase::Release()
{
    GameSceneBase::Release();
    ClearSteps();
}

Platform::Task<void> LevelSpawnableSceneBase::LoadUIObjects()
{
    Record("LoadUIObjects");
    return Platform::Task<void>::CompletedTask();
}

Platform::Routine LevelSpawnableSceneBase::PreLoad()
{
    return RecordedRoutine("PreLoad");
}

Platform::Task<void> LevelSpawnableSceneBase::LoadEffects()
{
    Record("LoadEffects");
    return Platform::Task<void>::CompletedTask();
}

Platform::Task<void> LevelSpawnableSceneBase::LoadItemEffects()
{
    Record("LoadItemEffects");
    return Platform::Task<void>::CompletedTask();
}

Platform::Task<void> LevelSpawnableSceneBase::LoadBuffEffects()
{
    Record("LoadBuffEffects");
    return Platform::Task<void>::CompletedTask();
}

Platform::Task<void> LevelSpawnableSceneBase::LoadSubScenes()
{
    Record("LoadSubScenes");
    return Platform::Task<void>::CompletedTask();
}

Platform::Task<void> LevelSpawnableSceneBase::SpawnLevel(LevelBuildStep themeTask,
                                                         std::vector<LevelBuildStep> spawnTasks)
{
    std::string step = "SpawnLevel:" + themeTask.Label;
    for (const LevelBuildStep& spawn : spawnTasks)
    {
        step += "," + spawn.Label;
    }
    Record(std::move(step));
    // The level record stays alive for the whole build, even when a new preload replaces it meanwhile.
    const std::shared_ptr<UserLevelEditor::UserLevelData> level = _preloadUserLevelData;
    if (!level)
    {
        Platform::Debug::LogError("Can't find preload level data");
        co_return;
    }
    if (themeTask.Step)
    {
        Platform::Task<void> theme = themeTask.Step(level);
        co_await theme;
    }
    std::vector<Platform::Task<void>> spawns;
    spawns.reserve(spawnTasks.size());
    for (const LevelBuildStep& spawn : spawnTasks)
    {
        if (spawn.Step)
        {
            spawns.push_back(spawn.Step(level));
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(spawns));
    co_await all;
}

std::int32_t LevelSpawnableSceneBase::GetItemLoadCount()
{
    Record("GetItemLoadCount");
    return 0;
}

std::int32_t LevelSpawnableSceneBase::GetSoundLoadCount()
{
    const std::array<Core::VTAudio::AudioType, 1> types{Core::VTAudio::AudioType::Sound};
    return Core::SoundManager::Instance().GetAudiosToLoadCount(types);
}

std::int32_t LevelSpawnableSceneBase::GetBuffLoadCount()
{
    Record("GetBuffLoadCount");
    return 0;
}

std::int32_t LevelSpawnableSceneBase::GetLevelAssetLoadCount()
{
    return _preloadUserLevelData ? _preloadUserLevelData->GetTotalAssetCount() : 0;
}

Platform::Routine LevelSpawnableSceneBase::SpawnLocalAgent()
{
    return RecordedRoutine("SpawnLocalAgent");
}

Platform::Routine LevelSpawnableSceneBase::RequestSpawnAgent()
{
    return RecordedRoutine("RequestSpawnAgent");
}

Platform::Routine LevelSpawnableSceneBase::SpawnBots()
{
    return RecordedRoutine("SpawnBots");
}

} // namespace Vantrel::Engine
