#pragma once

#include "framework/scene/ISceneLoadingServices.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "hero/IInputManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/GameLobbyGround.h"
#include "session/scenes/GameSceneManager.h"
#include "tests/hero/agent/AgentTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The loading sequence's view of the session: the game manager exists and this peer serves the session, so
// the networked scenes do not wait for a runner of their own. Counts the switches that reached their end.
class SceneTestServices final : public Core::ISceneLoadingServices
{
public:
    bool HasGameManager() const override { return true; }
    bool IsSessionServer() const override { return true; }
    Platform::Task<void> PreUnloadLoadingScene() override
    {
        ++finished;
        return Platform::Task<void>::CompletedTask();
    }
    int finished = 0;
};

// The control layout: whether it was last shown or hidden, and every call.
class RecordingInput final : public IInputManager
{
public:
    bool IsAutoRunning() const override { return false; }
    void ShowInput() override { calls.push_back("show"); }
    void HideInput() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// Real peers on the loopback (runners spawned as the hero spawner spawns them, the content set's tables) and
// the game's scenes, registered as the program registers them, switched by the real loading sequence.
class ScenePeers : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        // The runner template outlives every scene, as the session's template table does.
        Platform::Object::DontDestroyOnLoad(_template->gameObject());
        IInputManager::SetInstance(&_input);
        // The game's scenes as the program registers them; the game lobby builds its ground, the other
        // scenes what a test adds to them.
        std::map<std::string, Platform::SceneManager::Builder> builders;
        for (const char* name : {"Lobby", "GameLobby", "LevelEditor", "TestRoom"})
        {
            builders[name] = [this, scene = std::string(name)](Platform::Scene built)
            {
                if (scene == "GameLobby")
                {
                    GameLobbyGround::SceneBuilder()(built);
                }
                if (const auto build = sceneContents.find(scene); build != sceneContents.end())
                {
                    build->second();
                }
            };
        }
        EngineScenes::Register(builders);
        Platform::SceneManager::LoadScene("TitleScene");
        Step();
        Platform::GameObject& scenes = Platform::GameObject::Create("GameSceneManager");
        Platform::Object::DontDestroyOnLoad(scenes);
        _sceneManager = &scenes.AddComponent<GameSceneManager>();
        // Not the process start: no start-up check runs.
        _sceneManager->SetStartSceneType(SceneType::LOBBY);
        // In place of the session's answers the scene manager installed as it woke.
        _services = std::make_shared<SceneTestServices>();
        Core::SceneLoadingHandler::SetServices(_services);
    }

    void TearDown() override
    {
        Core::SceneLoadingHandler::SetServices(nullptr);
        IInputManager::SetInstance(nullptr);
        AgentPeers::TearDown();
    }

    // Switches to the scene through the loading sequence and steps until the switch has ended; the number of
    // frames it took, -1 when it did not end.
    int Switch(const std::string& scene, std::shared_ptr<Core::ISceneHandler> handler, int maxFrames = 3000)
    {
        const int before = _services->finished;
        Core::SceneLoadingHandler::LoadScene(scene, std::move(handler));
        return StepUntil([&] { return _services->finished > before; }, maxFrames);
    }

    // A runner kept across scene switches, as a session's are.
    NetworkRunner& StartPersistentPeer(GameMode mode)
    {
        NetworkRunner& runner = StartPeer(mode);
        Platform::Object::DontDestroyOnLoad(runner.gameObject());
        return runner;
    }

    std::size_t CountLogged(const std::string& text) const
    {
        std::size_t count = 0;
        for (const std::string& line : *_logs)
        {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // What a scene's builder adds besides its own objects, by scene name.
    std::map<std::string, std::function<void()>> sceneContents;
    std::shared_ptr<SceneTestServices> _services;
    RecordingInput _input;
    GameSceneManager* _sceneManager = nullptr;
};

} // namespace Vantrel::Engine::Testing
