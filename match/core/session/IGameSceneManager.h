#pragma once

#include "match/core/session/SceneType.h"

#include <string>

namespace Vantrel::Engine
{

// What the session code needs of the persistent scene manager. The scene manager registers itself as the
// process's one instance.
class IGameSceneManager
{
public:
    virtual ~IGameSceneManager() = default;

    virtual Engine::SceneType SceneType() const = 0;
    // The current scene is one of the networked level scenes.
    virtual bool IsGameScene() const = 0;
    // Switches to the scene of the type (sceneToLoad empty: the type's own scene).
    virtual void SetGameScene(Engine::SceneType sceneType, const std::string& sceneToLoad) = 0;

    static IGameSceneManager* Instance() { return Slot(); }
    static void SetInstance(IGameSceneManager* manager) { Slot() = manager; }

private:
    static IGameSceneManager*& Slot()
    {
        static IGameSceneManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
