#pragma once

// The level objects of a match level on a peer other than the state authority. The level builder places a
// level object's copy and registers it with the manager of its kind in the copy's scene, and every peer of
// the process has its own copy of the level-object managers. So each such peer gets a scene of its own: its
// managers move there, and a level builder in that scene places the level's objects for the peer's session
// (the level's tiles and other plain objects are built once, in the test's scene).

#include "level/UserLevelData.h"
#include "levelobjects/build/LevelSpawner.h"
#include "match/core/session/spawn/ILevelSpawnPoints.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "tests/support/match/MatchBuildServices.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Testing
{

class PeerLevelObjects final
{
public:
    PeerLevelObjects() = delete;

    // Moves the peer's copy of the managers into a new scene named `sceneName` and places the level's objects
    // there for the peer; `step` runs one frame. The process's spawn points stay the test scene's builder's.
    // Throws what the build threw, or when the scene does not load or the build does not end.
    static UserLevelEditor::LevelSpawner&
    Build(const std::string& sceneName, std::shared_ptr<UserLevelEditor::UserLevelData> data,
          std::shared_ptr<MatchBuildServices> services, Platform::Net::NetworkRunner& peer,
          Platform::Net::NetworkObject& managers, const std::function<void()>& step, int maxFrames = 20000)
    {
        Platform::SceneManager::RegisterScene(sceneName, [](Platform::Scene) {});
        Platform::SceneManager::LoadScene(sceneName, Platform::LoadSceneMode::Additive);
        step();
        const Platform::Scene scene = Platform::SceneManager::GetSceneByName(sceneName);
        if (!scene.IsLoaded())
        {
            throw std::runtime_error("the scene " + sceneName + " did not load");
        }
        Platform::SceneManager::MoveGameObjectToScene(managers.transform().Root().gameObject(), scene);

        ILevelSpawnPoints* spawnPoints = ILevelSpawnPoints::Instance();
        Platform::GameObject& holder = Platform::GameObject::Create("LevelSpawner");
        Platform::SceneManager::MoveGameObjectToScene(holder, scene);
        auto& spawner = holder.AddComponent<UserLevelEditor::LevelSpawner>();
        ILevelSpawnPoints::SetInstance(spawnPoints);
        spawner.SetServices(std::move(services));
        spawner.SetSession(&peer);
        Platform::Task<void> theme = spawner.LoadThemeData(data);
        RunToEnd(theme, step, maxFrames);
        Platform::Task<void> objects = spawner.SpawnInteraction(data);
        RunToEnd(objects, step, maxFrames);
        return spawner;
    }

private:
    static void RunToEnd(Platform::Task<void>& task, const std::function<void()>& step, int maxFrames)
    {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i)
        {
            step();
        }
        if (!task.IsCompleted())
        {
            throw std::runtime_error("the level objects' build did not end");
        }
        task.GetResult();
    }
};

} // namespace Vantrel::Engine::Testing
