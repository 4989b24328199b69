#pragma once

#include "BenchLevel.h"
#include "hero/VTHeroStatsStorage.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "skills/effect/VTNetworkEffect.h"
#include "skills/status/StatusEffectRegistry.h"

#include <memory>
#include <vector>

namespace Vantrel::Bench
{

// A runner with the agent's own networked state and status effects; the race bookkeeping as plain values.
class BenchAgent final : public Platform::Cloneable<BenchAgent, Engine::VTNetworkObjectController>
{
public:
    BenchAgent() = default;
    BenchAgent(const BenchAgent& other) : Cloneable(other) {}
    Platform::GameObject& AgentGameObject() const override { return gameObject(); }
    Platform::Transform& AgentTransform() const override { return transform(); }
    std::int32_t CheckPointIndex() const override { return 0; }
    void SetCheckPointIndex(std::int32_t) override {}
    std::int32_t TotalCheckPointIndex() const override { return 0; }
    void SetTotalCheckPointIndex(std::int32_t) override {}
    bool Controllable() const override { return _controllable; }
    void SetControllable(bool v) override { _controllable = v; }
    std::int32_t Rank() const override { return 0; }
    void SetRank(std::int32_t) override {}
    void RecoveryHp(float amount) override { SetCurrentHp(CurrentHp() + amount); }
    void UpdateData() override
    {
        Engine::StatsManager::Instance().MakeStats<Engine::VTHeroStatsStorage>(PlayerRef(), DataID.Get(),
                                                                               Object3D(), Level.Get());
        VTNetworkObjectController::UpdateData();
    }
    void Spawned() override
    {
        VTNetworkObjectController::Spawned();
        Engine::AgentManager::Add(this);
    }
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override
    {
        Engine::AgentManager::Remove(this);
        VTNetworkObjectController::Despawned(runner, hasState);
    }

private:
    bool _controllable = true;
};

// An always-active effect that accepts every contact, as the area kinds do.
class BenchEffect final : public Platform::Cloneable<BenchEffect, Engine::VTNetworkEffect>
{
public:
    BenchEffect() = default;
    BenchEffect(const BenchEffect& other) : Cloneable(other) {}
    bool IsActivated() const override { return true; }
};

// A server with the content set's tables, the real status-effect kinds and templates for runners and
// effects; with a level, the official level "first-steps" built under the runners as a match builds it.
class SkillsBenchWorld
{
public:
    // An area effect row that outlives any benchmark run.
    static constexpr int kLastingEffect = 99001;

    enum class Ground
    {
        None,
        OfficialLevel,
    };

    explicit SkillsBenchWorld(Ground ground = Ground::None);
    ~SkillsBenchWorld();

    Engine::VTNetworkObjectController& SpawnRunner(int index);
    Engine::VTNetworkEffect& SpawnEffect(Engine::VTNetworkObjectController& owner, int effectDataId);
    void Step() { _engine.Step(1.0f / 60.0f); }
    Platform::Net::NetworkRunner& Runner() { return *_runner; }
    Platform::Net::NetworkObject& EffectTemplate() { return *_effectTemplate; }
    // Built tiles, level objects and spawn points; 0 without a level.
    std::size_t LevelObjects() const { return _level != nullptr ? _level->BuiltObjects() : 0; }

private:
    Platform::Engine _engine;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network = Platform::Net::LoopbackNetwork::Create({}, 3);
    Platform::Net::NetworkPrefabTable _templates;
    Engine::StatusEffect::StatusEffectRegistry _kinds;
    std::unique_ptr<BenchLevel> _level;
    Platform::Vector3 _start;
    Platform::Net::NetworkRunner* _runner = nullptr;
    Platform::Net::NetworkObject* _runnerTemplate = nullptr;
    Platform::Net::NetworkObject* _effectTemplate = nullptr;
};

} // namespace Vantrel::Bench
