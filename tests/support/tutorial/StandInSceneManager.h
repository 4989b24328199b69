#pragma once

// The scene manager as the tutorial observers read it: the scene type the test sets; switching records only.

#include "match/core/session/IGameSceneManager.h"

#include <string>
#include <vector>

namespace Vantrel::Testing
{

class StandInSceneManager final : public Engine::IGameSceneManager
{
public:
    StandInSceneManager() { SetInstance(this); }
    ~StandInSceneManager() override
    {
        if (Instance() == this)
        {
            SetInstance(nullptr);
        }
    }
    StandInSceneManager(const StandInSceneManager&) = delete;
    StandInSceneManager& operator=(const StandInSceneManager&) = delete;

    Engine::SceneType SceneType() const override { return current; }
    bool IsGameScene() const override { return current == Engine::SceneType::IN_GAME; }
    void SetGameScene(Engine::SceneType sceneType, const std::string&) override
    {
        switches.push_back(sceneType);
    }

    Engine::SceneType current = Engine::SceneType::NONE;
    std::vector<Engine::SceneType> switches;
};

} // namespace Vantrel::Testing
