#pragma once

// A host and clients over the loopback with the content set's data, a content system that serves runner
// templates by address, a network object pool as the host's object provider and a hero spawner.

#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/ILevelSpawnPoints.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"
#include "session/assets/AssetManager.h"
#include "session/pools/NetworkObjectPool.h"
#include "session/spawn/VTHeroSpawner.h"
#include "tests/session/support/AuthorityScope.h"
#include "tests/session/support/SessionTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{

// Loads the content set's game data into the data manager; `edit` may change the document first.
inline void LoadContentSetData(const std::function<void(nlohmann::json&)>& edit = {})
{
    // The content set's game data as the build converted it.
    std::ifstream file(VANTREL_GAME_DATA);
    ASSERT_TRUE(file) << "the build writes content/data/gamedata.asset";
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json document = nlohmann::json::parse(text.str());
    if (edit)
    {
        edit(document);
    }
    auto asset = Data::GameDataAsset::Parse(document.dump());
    ASSERT_NE(asset, nullptr);
    asset->ConvertToData();
}

// Spawn points of a level by player id and rank; the calls are recorded.
class FakeLevelSpawnPoints final : public ILevelSpawnPoints
{
public:
    std::map<std::int32_t, Platform::Transform*> points;
    std::vector<std::pair<std::int32_t, std::uint8_t>> asked;

    Platform::Transform* GetPlayerSpawnPoint(std::int32_t playerId, std::uint8_t rank) override
    {
        asked.emplace_back(playerId, rank);
        const auto found = points.find(playerId);
        return found != points.end() ? found->second : nullptr;
    }
};

// The content system loads on worker threads, so the steps here poll a condition frame by frame.
class SpawnPeers : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        std::random_device random;
        _root = std::filesystem::temp_directory_path() /
                ("vantrel-spawn-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_root / "content/Android");
        _engine = std::make_unique<Platform::Engine>();
        Platform::Debug::SetSink(
            [this](Platform::LogType type, std::string_view message)
            {
                std::lock_guard lock(_logMutex);
                _logs.emplace_back(type, std::string(message));
            });
        PlayerManager::ResetPlayerManager();
        _scenes.scene = SceneType::IN_GAME;
        IGameSceneManager::SetInstance(&_scenes);
        ILevelSpawnPoints::SetInstance(&_level);
    }

    void TearDown() override
    {
        IGameSceneManager::SetInstance(nullptr);
        ILevelSpawnPoints::SetInstance(nullptr);
        _content.reset();
        _authorityScope.reset();
        _engine.reset();
        _runners.clear();
        PlayerManager::ResetPlayerManager();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    // Starts the content system over a catalog of the addresses (after the prefabs are registered).
    void StartContent(const std::vector<std::string>& addresses)
    {
        nlohmann::json catalog;
        catalog["locations"] = nlohmann::json::array();
        for (const std::string& address : addresses)
        {
            catalog["locations"].push_back({{"address", address}, {"provider", "prefab"}});
        }
        std::ofstream(_root / "content/Android/catalog_vantrel.json") << catalog.dump();
        StartContentSystem();
    }

    void StartContentSystem()
    {
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (_root / "content").string();
        settings.CacheFolder = (_root / "cache").string();
        settings.RetryDelaySeconds = 0.0f;
        _content = std::make_unique<Platform::Content::ContentSystem>(settings);
        // In the title scene the asset manager downloads nothing before it instantiates.
        Platform::SceneManager::RegisterScene(AssetManager::kTitleSceneName, [](Platform::Scene) {});
        Platform::SceneManager::LoadScene(AssetManager::kTitleSceneName);
        Step();
    }

    // A networked template at the address with the components `extend` adds; instances are counted.
    void RegisterRunnerBuilder(const std::string& address,
                               const std::function<void(Platform::GameObject&)>& extend = {})
    {
        Platform::PrefabRegistry::Register(address,
                                           [this, address, extend]() -> Platform::GameObject&
                                           {
                                               Platform::GameObject& object =
                                                   Platform::GameObject::Create(address);
                                               object.AddComponent<Platform::Net::NetworkObject>(address);
                                               if (extend)
                                               {
                                                   extend(object);
                                               }
                                               ++_loads[address];
                                               return object;
                                           });
        ASSERT_TRUE(_templates.RegisterAddress(address).IsValid());
    }

    Platform::Net::NetworkRunner& StartRunner(Platform::Net::GameMode mode, bool withPool)
    {
        if (!_network)
        {
            _network = Platform::Net::LoopbackNetwork::Create({}, 5);
        }
        Platform::GameObject& object = Platform::GameObject::Create("Runner");
        Platform::Net::NetworkRunner& runner = object.AddComponent<Platform::Net::NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = mode;
        args.SessionName = "race";
        args.Templates = &_templates;
        if (withPool)
        {
            Platform::GameObject& launcher = Platform::GameObject::Create("SessionLauncher");
            NetworkObjectPool& pool = launcher.AddComponent<NetworkObjectPool>();
            pool.SetTemplates(&_templates);
            args.ObjectProvider = &pool;
            _pools.push_back(&pool);
        }
        if (mode != Platform::Net::GameMode::Single)
        {
            args.Transport = _network->CreateTransport();
        }
        auto start = runner.StartGame(std::move(args));
        _runners.push_back(&runner);
        if (mode != Platform::Net::GameMode::Client && !_authorityScope)
        {
            _authorityScope.emplace(runner);
        }
        EXPECT_GE(StepUntil([&] { return start.IsCompleted(); }), 0);
        EXPECT_TRUE(runner.IsRunning());
        return runner;
    }

    // A record of no networked object that every peer knows: it joins each started peer's registry (the
    // process's before any peer runs).
    void RegisterOnEveryPeer(IPlayer& player)
    {
        if (_runners.empty())
        {
            PlayerManager::AddPlayer(&player);
        }
        for (Platform::Net::NetworkRunner* runner : _runners)
        {
            const Platform::Net::RunnerScope scope(*runner);
            PlayerManager::AddPlayer(&player);
        }
    }

    // The hero spawner, spawned by the host (its template registered on first use).
    VTHeroSpawner& SpawnSpawner(Platform::Net::NetworkRunner& host)
    {
        if (_spawnerTemplate == nullptr)
        {
            Platform::GameObject& object = Platform::GameObject::Create("HeroSpawner");
            object.SetActive(false);
            _spawnerTemplate = &object.AddComponent<Platform::Net::NetworkObject>("HeroSpawner");
            object.AddComponent<VTHeroSpawner>();
            _templates.Register(*_spawnerTemplate);
        }
        Platform::Net::NetworkObject* spawned = host.Spawn(*_spawnerTemplate);
        EXPECT_NE(spawned, nullptr);
        return *spawned->GetComponent<VTHeroSpawner>();
    }

    // The objects of the runner made from the address.
    static std::vector<Platform::Net::NetworkObject*> ObjectsOf(Platform::Net::NetworkRunner& runner,
                                                                const std::string& address)
    {
        std::vector<Platform::Net::NetworkObject*> found;
        for (Platform::Net::NetworkObject* object : runner.SpawnedObjects())
        {
            if (object->TemplateName() == address)
            {
                found.push_back(object);
            }
        }
        return found;
    }

    std::size_t RunnerCount(Platform::Net::NetworkRunner& runner) const
    {
        std::size_t count = 0;
        for (Platform::Net::NetworkObject* object : runner.SpawnedObjects())
        {
            count += object->TemplateName() != "HeroSpawner" ? 1u : 0u;
        }
        return count;
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            _engine->Step(kFrame);
        }
    }

    // Steps until the condition holds (the frames it took) or gives up (-1); content loads run on worker
    // threads, so a frame that finds the condition false yields the processor briefly.
    int StepUntil(const std::function<bool()>& condition, int maxFrames = 3000)
    {
        for (int i = 0; i <= maxFrames; ++i)
        {
            if (condition())
            {
                return i;
            }
            Step();
            std::this_thread::yield();
            if (i > 60)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return -1;
    }

    bool Logged(Platform::LogType type, const std::string& text)
    {
        std::lock_guard lock(_logMutex);
        for (const auto& [t, line] : _logs)
        {
            if (t == type && line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path _root;
    std::mutex _logMutex;
    std::vector<std::pair<Platform::LogType, std::string>> _logs;
    std::unique_ptr<Platform::Engine> _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network;
    Platform::Net::NetworkPrefabTable _templates;
    Platform::Net::NetworkObject* _spawnerTemplate = nullptr;
    std::vector<NetworkObjectPool*> _pools;
    // The runners started, and from the first state authority's start on the scope of its runner, in which
    // the test's own code reads the game's registries.
    std::vector<Platform::Net::NetworkRunner*> _runners;
    std::optional<AuthorityScope> _authorityScope;
    std::map<std::string, int> _loads;
    FakeSceneManager _scenes;
    FakeLevelSpawnPoints _level;
};

} // namespace Vantrel::Engine::Testing
