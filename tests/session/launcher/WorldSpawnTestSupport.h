#pragma once

// The game launcher with its own world spawn over the loopback: the session's real world managers (game
// manager, match managers with the phase manager, team manager, hero spawner), a stand-in item object
// spawner, and the real `Player` and `Bot` records. Bots are generated from the content set's tables with a
// seeded draw.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "hero/bots/Bot.h"
#include "modes/MatchPrefabs.h"
#include "modes/bots/BotDataGenerator.h"
#include "platform/engine/math/Random.h"
#include "session/spawn/VTHeroSpawner.h"
#include "session/teams/TeamManager.h"
#include "tests/session/launcher/GameLauncherTestSupport.h"
#include "tests/session/launcher/ItemSpawnerDouble.h"
#include "tests/session/players/player/PlainAgent.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

class WorldSpawnPeers : public GameLauncherPeers
{
protected:
    void ConfigureLauncher(GameLauncher& launcher) override
    {
        static const std::shared_ptr<const Data::GameDataAsset> asset =
            Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Data::DataManager::Instance().ConvertToData(*asset);
        _generator = std::make_unique<BotDataGenerator>(Data::DataManager::Instance(), &_random);
        _worldTemplates.GameManager = _world->gameTemplate;
        _worldTemplates.GamePhaseManager =
            &MatchPrefabs::RegisterMatchManagers(_templates, VANTREL_CONTENT_DIR);
        _worldTemplates.TeamManager = _world->teamTemplate;
        _worldTemplates.ItemObjectSpawner = &MakeTemplate<ItemSpawnerDouble>("ItemObjectSpawner");
        _worldTemplates.HeroSpawner = &MakeTemplate<VTHeroSpawner>("HeroSpawner");
        _worldTemplates.Player = _world->playerTemplate;
        _worldTemplates.Bot = &MakeTemplate<Bot>("Bot");
        _runnerStub = &MakeTemplate<RunnerStub>("RunnerStub");
        launcher.SetWorldSpawn(nullptr);
        launcher.SetWorldTemplates(_worldTemplates);
        launcher.SetBotGenerator(_generator.get());
    }

    // The runner's own copy of a component of the session (several peers share the process).
    template <class T> static T* Own(NetworkRunner& runner)
    {
        for (NetworkObject* object : runner.SpawnedObjects())
        {
            if (T* component = object != nullptr ? object->GetComponent<T>() : nullptr)
            {
                return component;
            }
        }
        return nullptr;
    }
    template <class T> static std::vector<T*> AllOwn(NetworkRunner& runner)
    {
        std::vector<T*> found;
        for (NetworkObject* object : runner.SpawnedObjects())
        {
            if (T* component = object != nullptr ? object->GetComponent<T>() : nullptr)
            {
                found.push_back(component);
            }
        }
        return found;
    }

    // The objects under the launcher, in the order they were put there.
    std::vector<std::string> UnderLauncher() const
    {
        std::vector<std::string> names;
        for (Platform::Transform* child : _launcher->SessionObjectsRoot()->Children())
        {
            if (!child->gameObject().IsDestroyRequested())
            {
                names.push_back(child->gameObject().Name());
            }
        }
        return names;
    }

    // The bot records under the launcher in their order, as player ids.
    std::vector<std::int32_t> BotIdsUnderLauncher() const
    {
        std::vector<std::int32_t> ids;
        for (Platform::Transform* child : _launcher->SessionObjectsRoot()->Children())
        {
            if (auto* bot = child->gameObject().GetComponent<Bot>();
                bot != nullptr && !child->gameObject().IsDestroyRequested())
            {
                ids.push_back(bot->PlayerRef().PlayerId());
            }
        }
        return ids;
    }

    static std::vector<std::string> Uids(const GameManager& gm)
    {
        std::vector<std::string> uids;
        for (const auto& [key, info] : gm.AllPlayerInfo.Entries())
        {
            uids.push_back(std::to_string(key) + ":" + info.Uid.ToString());
        }
        return uids;
    }

    // A client of the launcher's session (in the session's region); joined when `wait` is set.
    NetworkRunner& StartRoomClient(const std::string& session, const std::string& region, bool wait = true)
    {
        Platform::GameObject& object = Platform::GameObject::Create("Client");
        NetworkRunner& runner = object.AddComponent<NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = GameMode::Client;
        args.SessionName = session;
        args.Region = region;
        args.Templates = &_templates;
        args.Transport = _network->CreateTransport();
        Platform::Task<Platform::Net::StartGameResult> start = runner.StartGame(std::move(args));
        _starts.push_back(start);
        if (wait)
        {
            EXPECT_GE(StepUntil([&] { return start.IsCompleted(); }), 0);
            EXPECT_TRUE(runner.IsRunning());
        }
        return runner;
    }

    // A stand-in runner of the player on the server, in the agent registry for the test's length.
    PlainAgent& AddAgent(NetworkRunner& server, PlayerRef player)
    {
        NetworkObject* object = server.Spawn(*_runnerStub, std::nullopt, std::nullopt, player);
        _agents.push_back(std::make_unique<PlainAgent>(*object));
        _registered.push_back(std::make_unique<RegisteredAgent>(*_agents.back()));
        return *_agents.back();
    }

    void TearDown() override
    {
        _registered.clear();
        _agents.clear();
        GameLauncherPeers::TearDown();
    }

    WorldTemplates _worldTemplates;
    Platform::Random _random{77};
    std::unique_ptr<BotDataGenerator> _generator;
    NetworkObject* _runnerStub = nullptr;
    std::vector<std::unique_ptr<PlainAgent>> _agents;
    std::vector<std::unique_ptr<RegisteredAgent>> _registered;
};

} // namespace Vantrel::Engine::Testing
