#pragma once

#include "match/core/session/IGameSceneManager.h"

#include <string>

namespace Vantrel::Engine::Testing
{

// The scene manager of a process that stays in the match scene: it reports the in-game scene and keeps the
// last switch asked for (the game's result asks for the lobby) without leaving the match.
class InGameSceneStandIn final : public IGameSceneManager
{
public:
    Engine::SceneType SceneType() const override { return Engine::SceneType::IN_GAME; }
    bool IsGameScene() const override { return true; }
    void SetGameScene(Engine::SceneType sceneType, const std::string&) override
    {
        lastAsked = sceneType;
        ++switchesAsked;
    }

    Engine::SceneType lastAsked = Engine::SceneType::IN_GAME;
    int switchesAsked = 0;
};

} // namespace Vantrel::Engine::Testing
