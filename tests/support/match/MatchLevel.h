#pragma once

// The match fixture's level: a level record built by the real level builder (LevelSpawner) with the theme of
// its record, once per process, in the test's scene. Its tiles, checkpoints, spawn points and bot triggers
// are plain scene objects and its colliders stand in the one physics world every peer of the process shares,
// so one build serves all peers. Its level objects take the state authority's session and register with the
// first manager of their kind in the scene.

#include "level/UserLevelData.h"
#include "levelobjects/build/LevelSpawner.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/match/MatchBuildServices.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Testing
{

struct MatchLevel
{
    // The level's tiles ("LevelPool").
    Platform::Transform* Floor = nullptr;
    // The first spawn point of the level, where the first round starts.
    Platform::Transform* StartingPoint = nullptr;
    // Every spawn point of the level, each with its child places.
    Platform::Transform* SpawnPointPool = nullptr;
    // The scene's own spawn point (moved to the first checkpoint by the build).
    Platform::Transform* DefaultSpawnPoint = nullptr;
    UserLevelEditor::LevelSpawner* Spawner = nullptr;
    std::shared_ptr<UserLevelEditor::UserLevelData> Data;

    // Builds the level with a new spawner on the services, stepping frames (`step` runs one frame and lets
    // the content workers run) until the build ends; throws what the build threw, or when it does not end.
    static MatchLevel Build(std::shared_ptr<UserLevelEditor::UserLevelData> data,
                            std::shared_ptr<MatchBuildServices> services,
                            Platform::Net::NetworkRunner* session, const std::function<void()>& step,
                            int maxFrames = 20000)
    {
        MatchLevel level;
        level.Data = data;
        Platform::GameObject& defaultPoint = Platform::GameObject::Create("DefaultSpawnPoint");
        level.DefaultSpawnPoint = &defaultPoint.transform();
        Platform::GameObject& holder = Platform::GameObject::Create("LevelSpawner");
        level.Spawner = &holder.AddComponent<UserLevelEditor::LevelSpawner>();
        level.Spawner->SetServices(std::move(services));
        level.Spawner->SetSession(session);
        level.Spawner->SetSceneObjects(level.DefaultSpawnPoint, nullptr, nullptr, nullptr);
        Platform::Task<void> build = level.Spawner->BuildLevel(data);
        for (int i = 0; i < maxFrames && !build.IsCompleted(); ++i)
        {
            step();
        }
        if (!build.IsCompleted())
        {
            throw std::runtime_error("the level build did not end");
        }
        build.GetResult();
        if (level.Spawner->LevelPool() != nullptr)
        {
            level.Floor = &level.Spawner->LevelPool()->transform();
        }
        level.StartingPoint = level.Spawner->StartingPoint();
        if (level.Spawner->SpawnPointPool() != nullptr)
        {
            level.SpawnPointPool = &level.Spawner->SpawnPointPool()->transform();
        }
        return level;
    }
};

} // namespace Vantrel::Engine::Testing
