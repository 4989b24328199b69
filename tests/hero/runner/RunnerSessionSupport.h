/*
 * Provides the fixture and the doubles for tests that run whole sessions with real runner prefabs.
 * RunnerSession loads data and prefabs on top of SpawnPeers, then installs its agent manager,
 * phase and effect registry in global slots that the game code reads, and empties those slots
 * again in TearDown. A test starts its peers, adds a player, has the spawner place a hero at that
 * player's spawn point, steps the session and then looks the runners up per peer. The phase and
 * the effects are doubles so that a test decides when they change or end.
 */
#pragma once

// Runners spawned by the hero spawner from the shipped prefabs over the loopback, with the content set's
// data, the agent registry, the stat registry and status-effect doubles.

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "hero/VTHeroController.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/effects/ObjectActionLocalData.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "match/core/skills/status/IStatusEffectRegistry.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkTransform.h"
#include "tests/hero/runner/RunnerTestSupport.h"
#include "tests/session/spawn/SpawnTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// A status effect that lasts until its end tick; it may hold the runner still.
class TickStatusEffect final : public StatusEffect::IStatusEffect
{
public:
    explicit TickStatusEffect(bool holdsStill) : _holdsStill(holdsStill) {}

    // Keeps a copy of the data but only a pointer to the network runner, which must therefore
    // outlive the effect.
    void Init(Platform::Net::NetworkRunner& runner, const ObjectActionLocalData& localData) override
    {
        _runner = &runner;
        _data = localData;
    }
    void Activate() override { _active = true; }
    void Deactivate() override { _active = false; }
    // Without a runner the effect does not expire. After Init it ends on the end tick itself: with
    // an end tick of 600 it still holds at 599 and is over at 600.
    bool Expired() const override { return _runner != nullptr && _runner->Tick().Raw >= _data.EndTick.Raw; }
    bool ShouldMove() const override { return !_holdsStill; }
    // The double blocks neither other effects nor damage, so what a test applies is not swallowed
    // by an effect already there.
    bool IsBlockStatusEffect(const Data::BuffData&) const override { return false; }
    bool IsBlockDamage() const override { return false; }
    void OnBlockStatusOrDamage() override {}
    // Counts the network updates the effect has received and leaves its lifetime alone, which
    // depends on the runner's tick.
    void FixedUpdateNetwork() override { ++ticks; }
    const ObjectActionLocalData& Data() const override { return _data; }

    int ticks = 0;

private:
    Platform::Net::NetworkRunner* _runner = nullptr;
    ObjectActionLocalData _data;
    bool _holdsStill = false;
    bool _active = false;
};

// Makes tick-bound effects; stuns hold the runner still.
class TickStatusEffectRegistry final : public StatusEffect::IStatusEffectRegistry
{
public:
    std::unique_ptr<StatusEffect::IStatusEffect> Create(Data::BuffType type) override
    {
        // Only the stun type gives an effect whose ShouldMove is false; other types still run
        // until their end tick but let the runner move.
        return std::make_unique<TickStatusEffect>(type == Data::BuffType::Stun);
    }
    Platform::GameObject* ShowBuff(const NetworkActionData&, Platform::Net::NetworkRunner&) override
    {
        // No visual is made for a buff, so HideBuff has nothing to give back.
        return nullptr;
    }
    void HideBuff(const NetworkActionData&, Platform::GameObject*, Platform::Net::NetworkRunner&) override {}
};

// The phase every peer reads.
class FixedPhase final : public Core::IGamePhaseManager
{
public:
    // Public, so a test can switch the phase directly between steps. It starts as Running so that
    // a session is in the race from its first tick.
    GamePhase phase = GamePhase::Running;

    GamePhase CurrentPhase() const override { return phase; }
    // The round stays at 0 whatever is set, and the race counts as both first and last round
    // below.
    int CurrentRound() const override { return 0; }
    void SetCurrentRound(int) override {}
    void ChangeState(GamePhase value) override { phase = value; }
    // The delay is ignored, as is the timer in the next overload: the new phase is readable as
    // soon as the call returns.
    void ChangeState(GamePhase value, float) override { phase = value; }
    void ChangeState(GamePhase value, const Platform::Net::TickTimer&) override { phase = value; }
    void NextRound() override {}
    void ResetRounds() override {}
    bool IsFirstRound() const override { return true; }
    bool IsLastRound() const override { return true; }
};

class RunnerSession : public SpawnPeers
{
protected:
    // The base class goes first. The content has to be started before the calls that dereference
    // it, and the network templates are registered after the folder is loaded so that they include
    // its prefabs.
    void SetUp() override
    {
        SpawnPeers::SetUp();
        LoadContentSetData();
        StartContent({});
        Platform::Content::ContentPrefabs::Options options;
        options.Classes = RunnerComponentClasses();
        options.LayerByName = RunnerPrefabOptions().LayerByName;
        StartupPrefabs::ServeAnimatorControllers(*_content,
                                                 std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
        Platform::Content::ContentPrefabs::LoadFolder(*_content, VANTREL_PREFABS_DIR, options);
        RunnerPrefabs::LoadRunnerController(std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
        _templates.RegisterNetworkedPrefabs();
        // The agent list is static and would otherwise carry runners over from an earlier test;
        // TearDown clears it again for the same reason.
        AgentManager::Clear();
        Core::VT::SetAgentManager(_agents);
        Core::VT::SetGamePhaseManager(_phaseManager);
        StatsManager::Instance().Initialize();
        StatusEffect::IStatusEffectRegistry::SetInstance(&_effects);
    }

    // The agent and phase managers stay installed until the base class has taken the session down,
    // so runners can still reach them while they shut down.
    void TearDown() override
    {
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
        SpawnPeers::TearDown();
        RunnerPrefabs::SetRunnerController(nullptr);
        // The cast gives the null a definite pointer type, which settles the overload.
        Core::VT::SetAgentManager(static_cast<Core::IAgentManager*>(nullptr));
        Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(nullptr));
        AgentManager::Clear();
    }

    // A player of the peer's own reference, registered on every peer.
    FakePlayer& AddPlayer(Platform::Net::PlayerRef ref, std::int32_t hero, std::int32_t skin,
                          std::int32_t level)
    {
        // Each player is allocated on its own, so the returned reference and the registrations
        // stay valid when the vector grows.
        _players.push_back(std::make_unique<FakePlayer>(ref, "runner" + std::to_string(ref.PlayerId())));
        FakePlayer& player = *_players.back();
        player.hero = hero;
        player.skin = skin;
        player.heroLevel = level;
        RegisterOnEveryPeer(player);
        return player;
    }

    // Where the runner of the player spawns.
    Platform::Transform& SpawnPointFor(Platform::Net::PlayerRef ref)
    {
        Platform::GameObject& point = Platform::GameObject::Create("SpawnPoint");
        // Points lie 3 units apart along x, so player 2 starts at x = 6 and runners do not spawn
        // inside one another.
        point.Transform().SetPosition({static_cast<float>(ref.PlayerId()) * 3.0f, 0, 0});
        point.Transform().SetEulerAngles({0, 90, 0}); // facing the race's way (+x)
        return point.Transform();
    }

    // Lists the runners that exist on this peer right now; spawned objects without a hero
    // controller, such as a spawner, are passed over.
    static std::vector<VTHeroController*> Runners(Platform::Net::NetworkRunner& peer)
    {
        std::vector<VTHeroController*> found;
        for (Platform::Net::NetworkObject* object : peer.SpawnedObjects())
        {
            if (auto* runner = object->GetComponent<VTHeroController>())
            {
                found.push_back(runner);
            }
        }
        return found;
    }

    // Finds a player's runner by input authority, which names the same player on each peer. Gives
    // null while the peer has no such runner yet, so callers can poll with it.
    static VTHeroController* RunnerOf(Platform::Net::NetworkRunner& peer, Platform::Net::PlayerRef player)
    {
        for (VTHeroController* runner : Runners(peer))
        {
            if (runner->Object()->InputAuthority() == player)
            {
                return runner;
            }
        }
        return nullptr;
    }

    // Asks for the exact number, so a duplicate runner fails just as a missing one does.
    bool EveryPeerHas(const std::vector<Platform::Net::NetworkRunner*>& peers, std::size_t count) const
    {
        for (Platform::Net::NetworkRunner* peer : peers)
        {
            if (Runners(*peer).size() != count)
            {
                return false;
            }
        }
        return true;
    }

    // The locator holds plain registries weakly: the fixture owns them.
    std::shared_ptr<AgentManager> _agents = std::make_shared<AgentManager>();
    // Must stay above _phase, which binds to this object when the members are initialised in
    // order.
    std::shared_ptr<FixedPhase> _phaseManager = std::make_shared<FixedPhase>();
    FixedPhase& _phase = *_phaseManager;
    // Installed by address, which is why TearDown resets the instance before the fixture goes
    // away.
    TickStatusEffectRegistry _effects;
    std::vector<std::unique_ptr<FakePlayer>> _players;
};

} // namespace Vantrel::Engine::Testing
