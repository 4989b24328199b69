#pragma once

// Fakes of the services the session code reaches through interfaces, and a fixture of real peers in one
// process over the in-memory loopback.

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/Networked.h"
#include "session/pools/NetworkObjectPool.h"
#include "tests/session/support/AuthorityScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Testing
{

using Platform::Net::GameMode;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// Registers a fake as the process's instance of a service for the fake's lifetime.
template <class I> class ScopedInstance
{
public:
    explicit ScopedInstance(I* instance) { I::SetInstance(instance); }
    ~ScopedInstance() { I::SetInstance(nullptr); }
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;
};

class FakeSceneManager final : public IGameSceneManager
{
public:
    Engine::SceneType scene = Engine::SceneType::IN_GAME;
    std::vector<std::pair<Engine::SceneType, std::string>> switches;

    Engine::SceneType SceneType() const override { return scene; }
    bool IsGameScene() const override
    {
        return scene == Engine::SceneType::GAME_LOBBY || scene == Engine::SceneType::IN_GAME ||
               scene == Engine::SceneType::LEVEL_EDITOR || scene == Engine::SceneType::TEST_ROOM;
    }
    void SetGameScene(Engine::SceneType sceneType, const std::string& sceneToLoad) override
    {
        switches.emplace_back(sceneType, sceneToLoad);
    }
};

class FakeGameLauncher final : public IGameLauncher
{
public:
    Engine::LobbySessionState state = Engine::LobbySessionState::None;
    Platform::Transform* root = nullptr;

    std::vector<BotData> addedBots;

    Engine::LobbySessionState LobbySessionState() const override { return state; }
    Platform::Transform* SessionObjectsRoot() override { return root; }
    bool AddBot(Platform::Net::NetworkRunner&, const BotData& bot) override
    {
        addedBots.push_back(bot);
        return true;
    }
};

class FakeModeManager final : public IGameModeManager
{
public:
    Data::ModeType mode = Data::ModeType::Main;
    std::vector<Platform::Net::PlayerRef> deaths;
    Data::ModeType Mode() const override { return mode; }
    void OnPlayerDead(Platform::Net::PlayerRef player) override { deaths.push_back(player); }
    void ProcessHeroSpawn(Platform::Net::PlayerRef) override {}
};

// A networked phase manager whose phase the state authority sets.
class FakePhaseManager final : public Platform::Cloneable<FakePhaseManager, Platform::Net::NetworkBehaviour>,
                               public Core::IGamePhaseManager
{
public:
    Platform::Net::Networked<GamePhase> Phase{this, "Phase"};
    std::vector<GamePhase> requested;

    FakePhaseManager() = default;
    FakePhaseManager(const FakePhaseManager& other) : Cloneable(other) {}

    void Spawned() override { Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(this)); }
    GamePhase CurrentPhase() const override { return HasState() ? Phase.Get() : GamePhase::None; }
    int CurrentRound() const override { return 0; }
    void SetCurrentRound(int) override {}
    void ChangeState(GamePhase phase) override
    {
        requested.push_back(phase);
        if (HasStateAuthority())
        {
            Phase = phase;
        }
    }
    void ChangeState(GamePhase phase, float) override { ChangeState(phase); }
    void ChangeState(GamePhase phase, const Platform::Net::TickTimer&) override { ChangeState(phase); }
    void NextRound() override {}
    void ResetRounds() override {}
    bool IsFirstRound() const override { return true; }
    bool IsLastRound() const override { return true; }
};

// A participant with plain values; NetObject may be set to a real object.
class FakePlayer : public IPlayer
{
public:
    explicit FakePlayer(Platform::Net::PlayerRef ref, std::string name = "p")
        : ref(ref), name(std::move(name))
    {
    }

    Platform::Net::PlayerRef ref;
    std::string name;
    NetworkObject* object = nullptr;
    std::int32_t hero = 0, heroLevel = 0, skin = 0, mastery = 0, deathTime = 0;
    float masteryExp = 0, mmr = 0, score = 0;
    bool ranked = false, ready = false, roundWin = false, bot = false, valid = true;
    std::uint8_t winCount = 0, lastRank = 0, life = 2;
    double aliveTime = 0;
    Platform::Vector3 lastPosition;
    std::shared_ptr<PlayerPlayData> playData;

    NetworkObject* NetObject() const override { return object; }
    Platform::Net::PlayerRef PlayerRef() const override { return ref; }
    std::int32_t HeroID() const override { return hero; }
    void SetHeroID(std::int32_t v) override { hero = v; }
    std::int32_t HeroLevel() const override { return heroLevel; }
    void SetHeroLevel(std::int32_t v) override { heroLevel = v; }
    std::int32_t SkinID() const override { return skin; }
    void SetSkinID(std::int32_t v) override { skin = v; }
    std::int32_t MasteryLevel() const override { return mastery; }
    void SetMasteryLevel(std::int32_t v) override { mastery = v; }
    float MasteryExp() const override { return masteryExp; }
    void SetMasteryExp(float v) override { masteryExp = v; }
    std::vector<DeckItemNetworkStruct> DeckItems() const override { return {}; }
    std::string PlayerName() const override { return name; }
    void SetPlayerName(const std::string& v) override { name = v; }
    float Mmr() const override { return mmr; }
    void SetMmr(float v) override { mmr = v; }
    bool Ranked() const override { return ranked; }
    void SetRanked(bool v) override { ranked = v; }
    std::uint8_t WinCount() const override { return winCount; }
    void SetWinCount(std::uint8_t v) override { winCount = v; }
    std::uint8_t LastRank() const override { return lastRank; }
    void SetLastRank(std::uint8_t v) override { lastRank = v; }
    std::uint8_t Life() const override { return life; }
    void SetLife(std::uint8_t v) override { life = v; }
    float Score() const override { return score; }
    void SetScore(float v) override { score = v; }
    double Rtt() const override { return 0.0; }
    Platform::Vector3 LastPosition() const override { return lastPosition; }
    void SetLastPosition(const Platform::Vector3& v) override { lastPosition = v; }
    bool Ready() const override { return ready; }
    void SetReady(bool v) override { ready = v; }
    bool RoundWin() const override { return roundWin; }
    void SetRoundWin(bool v) override { roundWin = v; }
    std::int32_t DeathTime() const override { return deathTime; }
    void SetDeathTime(std::int32_t v) override { deathTime = v; }
    double AliveTime() const override { return aliveTime; }
    void SetAliveTime(double v) override { aliveTime = v; }
    std::shared_ptr<PlayerPlayData> PlayData() const override { return playData; }
    void SetPlayData(std::shared_ptr<PlayerPlayData> v) override { playData = std::move(v); }
    void ResetReady() override { ready = false; }
    bool IsBot() const override { return bot; }
    bool IsValid() const override { return valid; }
};

// Peers of one session in this process over the loopback, stepped at 60 frames per second.
class LoopbackPeers : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        _engine = std::make_unique<Platform::Engine>();
        _errors = std::make_shared<std::vector<std::string>>();
        _logs = std::make_shared<std::vector<std::string>>();
        auto errors = _errors;
        auto logs = _logs;
        Platform::Debug::SetSink(
            [errors, logs](Platform::LogType type, std::string_view message)
            {
                logs->emplace_back(message);
                if (type != Platform::LogType::Log)
                {
                    errors->emplace_back(message);
                }
            });
        PlayerManager::ResetPlayerManager();
    }

    void TearDown() override
    {
        _authorityScope.reset();
        _engine.reset();
        PlayerManager::ResetPlayerManager();
    }

    void UseNetwork(Platform::Net::LinkConditions conditions, std::uint32_t seed = 5)
    {
        _network = Platform::Net::LoopbackNetwork::Create(conditions, seed);
    }

    // A template object named `name` carrying T (and what `extend` adds), registered in the test's table.
    template <class T>
    NetworkObject& MakeTemplate(const std::string& name,
                                const std::function<void(Platform::GameObject&)>& extend = {})
    {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        object.SetActive(false);
        NetworkObject& network = object.AddComponent<NetworkObject>(name);
        object.AddComponent<T>();
        if (extend)
        {
            extend(object);
        }
        _templates.Register(network);
        return network;
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            _engine->Step(kFrame);
        }
    }

    int StepUntil(const std::function<bool()>& condition, int maxFrames = 900)
    {
        for (int i = 0; i <= maxFrames; ++i)
        {
            if (condition())
            {
                return i;
            }
            Step();
        }
        return -1;
    }

    // A runner started in the mode on the test's loopback (its start task kept in _starts). From the first
    // state authority started on, the test's own code runs in its scope: the game's registries it reads
    // are that peer's (each runner opens its own scope around what it drives).
    NetworkRunner& StartPeer(GameMode mode, const std::string& session = "room")
    {
        if (!_network)
        {
            UseNetwork({});
        }
        Platform::GameObject& object = Platform::GameObject::Create("Runner");
        NetworkRunner& runner = object.AddComponent<NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = mode;
        args.SessionName = session;
        args.Region = peerRegion;
        args.Templates = &_templates;
        args.ObjectProvider = _poolInstances ? &NewObjectPool() : _objectProvider;
        if (mode != GameMode::Single)
        {
            args.Transport = _network->CreateTransport();
        }
        _starts.push_back(runner.StartGame(std::move(args)));
        if (mode != GameMode::Client && !_authorityScope)
        {
            _authorityScope.emplace(runner);
        }
        return runner;
    }

    // A session object pool on an object of its own, taking the test's templates.
    NetworkObjectPool& NewObjectPool()
    {
        NetworkObjectPool& pool = Platform::GameObject::Create("Pools").AddComponent<NetworkObjectPool>();
        pool.SetTemplates(&_templates);
        return pool;
    }

    // The region the peers started from here take their session in (none by default).
    std::string peerRegion;

    // A client that has joined the session (steps until it has).
    NetworkRunner& JoinClient(const std::string& session = "room")
    {
        NetworkRunner& runner = StartPeer(GameMode::Client, session);
        Platform::Task<Platform::Net::StartGameResult> start = _starts.back();
        EXPECT_GE(StepUntil([&] { return start.IsCompleted(); }), 0);
        EXPECT_TRUE(runner.IsRunning());
        return runner;
    }

    // The copy of a spawned object on a runner, or null.
    template <class T> static T* On(NetworkRunner& runner, Platform::Net::NetworkId id)
    {
        NetworkObject* object = nullptr;
        return runner.TryFindObject(id, object) ? object->GetComponent<T>() : nullptr;
    }

    bool Logged(const std::string& text) const
    {
        for (const std::string& line : *_logs)
        {
            if (line.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Platform::Engine> _engine;
    std::shared_ptr<std::vector<std::string>> _errors;
    std::shared_ptr<std::vector<std::string>> _logs;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network;
    Platform::Net::NetworkPrefabTable _templates;
    // Makes and takes back the instances of every peer started from now on (the runner's own when null).
    Platform::Net::INetworkObjectProvider* _objectProvider = nullptr;
    // Set by a fixture's constructor: each peer takes its instances from a session object pool of its own,
    // as the session's runner does in a match, so that a despawned instance is kept, inactive, for the next
    // spawn of its template on that peer instead of being destroyed.
    bool _poolInstances = false;
    std::vector<Platform::Task<Platform::Net::StartGameResult>> _starts;
    std::optional<AuthorityScope> _authorityScope;
};

} // namespace Vantrel::Engine::Testing
