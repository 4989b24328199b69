/*
 * Runs agents on loopback peers against test doubles for the managers they call, and gives tests
 * ways to spawn an agent, find its copy on another peer and build buff requests for it. The
 * fixture loads the game tables and builds a template in its set-up; after that a test starts
 * peers, spawns on the state authority and waits for the copy to arrive. The doubles append the
 * calls of interest to public vectors, which tests compare afterwards. Status effects write to a
 * log they share with the registry that made them, so their entries remain readable after an
 * effect is destroyed.
 */
#pragma once

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "hero/IRunnerSwitchingOffer.h"
#include "hero/VTHeroStatsStorage.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/items/ItemSlotState.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/IHapticAndCameraShakeManager.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/skills/status/IStatusEffectRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/CharacterController.h"
#include "tests/session/support/SessionTestSupport.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

using Platform::Net::NetworkId;

// Returns null when the tables hold no row for the id, and callers here rely on that. The pointer
// is borrowed from the table's own smart pointer, so it is valid only while the table keeps that
// row.
inline const Data::BuffData* Buff(std::int32_t id)
{
    const auto* found = Data::DataManager::Instance().Buffs().Find(id);
    return found != nullptr ? found->get() : nullptr;
}

// What happened to the status effects made by the registry double, in order ("activate 1003", ...).
struct EffectLog
{
    std::vector<std::string> lines;
    // The full data of each Init call, in call order. Init adds nothing to the text lines, so a
    // test that cares about initialisation looks here.
    std::vector<ObjectActionLocalData> initialised;

    // Compares whole lines, so "activate 100" does not count an entry "activate 1003".
    int Count(const std::string& line) const
    {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// A status effect with the common base's rules: it blocks a buff when its own row's priority is at least the
// other's and its block types list the other's type, blocks damage when its row says so, and lets the runner
// move unless its row blocks input.
class FakeStatusEffect final : public StatusEffect::IStatusEffect
{
public:
    explicit FakeStatusEffect(std::shared_ptr<EffectLog> log) : _log(std::move(log)) {}

    // Until this runs there is no row, and the effect then blocks nothing and lets the runner
    // move. An id without a row leaves it in that same state, though its activation is still
    // logged under the id.
    void Init(Platform::Net::NetworkRunner&, const ObjectActionLocalData& localData) override
    {
        _data = localData;
        _row = Buff(localData.BuffId);
        _log->initialised.push_back(localData);
    }
    void Activate() override { _log->lines.push_back("activate " + std::to_string(_data.BuffId)); }
    void Deactivate() override { _log->lines.push_back("deactivate " + std::to_string(_data.BuffId)); }
    // Constant, so an effect never reports its own end, whatever duration its data carries. A test
    // that wants an effect gone has to cause its removal some other way.
    bool Expired() const override { return false; }
    bool ShouldMove() const override { return _row == nullptr || !_row->IsBlockInput; }
    // Both conditions must hold. With a row of priority 2 that lists the other buff's type, a buff
    // of priority 2 is blocked and one of priority 3 is not; a buff of priority 1 whose type is
    // not listed gets through as well.
    bool IsBlockStatusEffect(const Data::BuffData& buff) const override
    {
        return _row != nullptr && _row->Priority >= buff.Priority &&
               std::find(_row->BlockTypes.begin(), _row->BlockTypes.end(), buff.Type) !=
                   _row->BlockTypes.end();
    }
    bool IsBlockDamage() const override { return _row != nullptr && _row->IsBlockDamage; }
    // The id logged is that of the effect doing the blocking, not of the buff or damage it
    // stopped.
    void OnBlockStatusOrDamage() override
    {
        _log->lines.push_back("blocked by " + std::to_string(_data.BuffId));
    }
    void FixedUpdateNetwork() override {}
    const ObjectActionLocalData& Data() const override { return _data; }

private:
    std::shared_ptr<EffectLog> _log;
    ObjectActionLocalData _data;
    // Borrowed from the tables and looked up once in Init, so the rules below it need no further
    // lookup.
    const Data::BuffData* _row = nullptr;
};

// Makes FakeStatusEffects and records the visuals shown and hidden on each peer.
class FakeStatusEffectRegistry final : public StatusEffect::IStatusEffectRegistry
{
public:
    // Handed to each effect made here, which keeps the entries of several effects in one common
    // order.
    std::shared_ptr<EffectLog> log = std::make_shared<EffectLog>();
    std::vector<Data::BuffType> created;
    // Per peer: "show 1003", "hide 1003".
    std::map<const Platform::Net::NetworkRunner*, std::vector<std::string>> visuals;

    // The requested type is recorded but does not choose a class. What the effect blocks depends
    // on the row that Init looks up from the buff id.
    std::unique_ptr<StatusEffect::IStatusEffect> Create(Data::BuffType type) override
    {
        created.push_back(type);
        return std::make_unique<FakeStatusEffect>(log);
    }
    // Creates a real object, so the caller has something non-null to keep and pass back when the
    // buff is hidden.
    Platform::GameObject* ShowBuff(const NetworkActionData& data,
                                   Platform::Net::NetworkRunner& runner) override
    {
        visuals[&runner].push_back("show " + std::to_string(data.BuffId));
        return &Platform::GameObject::Create("visual " + std::to_string(data.BuffId));
    }
    // The suffix tells apart a hide that had a visual from one that had none: "hide 1003" against
    // "hide 1003 (none)".
    void HideBuff(const NetworkActionData& data, Platform::GameObject* shown,
                  Platform::Net::NetworkRunner& runner) override
    {
        visuals[&runner].push_back("hide " + std::to_string(data.BuffId) +
                                   (shown != nullptr ? "" : " (none)"));
    }
};

class FakeGamePlayData final : public IGamePlayDataManager
{
public:
    // Player and mission type in call order; the contents of the mission record are dropped.
    std::vector<std::pair<Platform::Net::PlayerRef, Data::MissionType>> records;
    void UpdateGamePlayData(Platform::Net::PlayerRef player, Data::MissionType missionType,
                            const MissionRecord&) override
    {
        records.emplace_back(player, missionType);
    }
};

class FakeHaptics final : public IHapticAndCameraShakeManager
{
public:
    std::vector<HapticTriggerEvent> played;
    void Execute(HapticTriggerEvent triggerEvent) override { played.push_back(triggerEvent); }
    int Count(HapticTriggerEvent e) const
    {
        return static_cast<int>(std::count(played.begin(), played.end(), e));
    }
};

// Answers as if no skill were ready or cooling down and no cooldown could be started. Gauge
// recovery is the one call that leaves a trace, as player and amount without the integer between
// them.
class FakeSkillManager final : public ISkillManager
{
public:
    std::vector<std::pair<Platform::Net::PlayerRef, float>> recovered;
    void Initialize() override {}
    void AddSkill(PlayerRef, int) override {}
    void ConnectTrigger(const std::string&, SkillTrigger*) override {}
    std::optional<Platform::Net::TickTimer> GetSkillCooldown(const std::string&, int) const override
    {
        return std::nullopt;
    }
    bool IsSkillReady(const std::string&, int) const override { return false; }
    void RecoveryGauge(PlayerRef playerRef, int, float amount) override
    {
        recovered.emplace_back(playerRef, amount);
    }
    void Remove(const std::string&) override {}
    void ResetCooldownParentSkillAll(const std::string&, int) override {}
    bool StartComboCooldown(const std::string&, const Data::SkillData&) override { return false; }
    bool StartCooldown(const std::string&, int) override { return false; }
    void StartLastSkillCooldown(const std::string&) override {}
};

// Stays in the running phase of round 1, because requests to change phase or round are ignored. A
// test steers it through lastRound alone; setting that makes the round both first and last, as in
// a match of one round.
class FakeRoundPhases final : public Core::IGamePhaseManager
{
public:
    bool lastRound = false;
    GamePhase CurrentPhase() const override { return GamePhase::Running; }
    int CurrentRound() const override { return 1; }
    void SetCurrentRound(int) override {}
    void ChangeState(GamePhase) override {}
    void ChangeState(GamePhase, float) override {}
    void ChangeState(GamePhase, const Platform::Net::TickTimer&) override {}
    void NextRound() override {}
    void ResetRounds() override {}
    bool IsFirstRound() const override { return true; }
    bool IsLastRound() const override { return lastRound; }
};

// A player whose runner-switching offer can be counted.
class SwitchingPlayer final : public FakePlayer, public IRunnerSwitchingOffer
{
public:
    using FakePlayer::FakePlayer;
    // One entry per call holding its argument, so the size gives the number of offers.
    std::vector<bool> offers;
    void RPC_ResetRunnerSwitching(bool decreaseResetCount) override { offers.push_back(decreaseResetCount); }
};

// The runner's part of the agent, as small as the tests need: stats made for the hero before the agent
// reads them, registration with the agent registry, full hit points at spawn, the item slot's ready
// transition and a count of hit feedbacks.
class TestAgent final : public Platform::Cloneable<TestAgent, VTNetworkObjectController>
{
public:
    // Plain members rather than networked ones: a value set on one peer's agent does not travel to
    // its copy.
    int hitEffects = 0;
    std::int32_t checkPoint = 0, totalCheckPoint = 0, rank = 0;
    bool controllable = true;

    TestAgent() = default;
    // Passes only the base on, so the members above take their default initialisers. A clone
    // therefore starts with hitEffects at 0 even if the source had counted 3.
    TestAgent(const TestAgent& other) : Cloneable(other) {}

    Platform::GameObject& AgentGameObject() const override { return gameObject(); }
    Platform::Transform& AgentTransform() const override { return transform(); }
    std::int32_t CheckPointIndex() const override { return checkPoint; }
    void SetCheckPointIndex(std::int32_t v) override { checkPoint = v; }
    std::int32_t TotalCheckPointIndex() const override { return totalCheckPoint; }
    void SetTotalCheckPointIndex(std::int32_t v) override { totalCheckPoint = v; }
    bool Controllable() const override { return controllable; }
    void SetControllable(bool v) override { controllable = v; }
    std::int32_t Rank() const override { return rank; }
    void SetRank(std::int32_t v) override { rank = v; }
    void RecoveryHp(float recoveryGauge) override { SetCurrentHp(CurrentHp() + recoveryGauge); }

    void UpdateData() override
    {
        // The hero id and level are read here, so both must be set on the object before this runs.
        StatsManager::Instance().MakeStats<VTHeroStatsStorage>(PlayerRef(), DataID.Get(), Object3D(),
                                                               Level.Get());
        VTNetworkObjectController::UpdateData();
    }
    void Spawned() override
    {
        VTNetworkObjectController::Spawned();
        AgentManager::Add(this);
        // The authority alone writes the starting hit points; other peers skip this. Without stats
        // the hit points are left as they are.
        if (HasStateAuthority() && Stats() != nullptr)
        {
            SetCurrentHp(Stats()->GetValue(Data::StatType::MaxHp));
        }
    }
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override
    {
        // Reverses the order of Spawned, so the registry no longer lists the agent by the time the
        // base class takes it down.
        AgentManager::Remove(this);
        VTNetworkObjectController::Despawned(runner, hasState);
    }
    void FixedUpdateNetwork() override
    {
        // Slot 0 is read below, so an agent without slots has to leave first.
        if (ItemSlots.Count() == 0)
        {
            return;
        }
        Item::NetworkedItemSlot slot = ItemSlots.Get(0);
        // Needs a cooling slot and a running timer that has expired. A timer set to none is not
        // running, so a cooling slot without a timer stays as it is.
        if (slot.State == Item::ItemSlotState::CoolDown && ItemCoolDownTimer.Get().IsRunning() &&
            ItemCoolDownTimer.Get().Expired(*Runner()))
        {
            // Clearing the timer along with the state change makes the transition happen once; on
            // the next tick neither of the first two conditions holds.
            ItemCoolDownTimer = Platform::Net::TickTimer::None();
            slot.State = Item::ItemSlotState::Activated;
            // The slot was changed as a local value, so the new state reaches ItemSlots through
            // this write.
            ItemSlots.Set(0, slot);
        }
    }
    Platform::Task<void> HitEffect() override
    {
        ++hitEffects;
        // Awaits nothing, but makes the function a coroutine and so produces the Task the
        // interface asks for.
        co_return;
    }
};

// Peers on the loopback with the content set's tables, the registry doubles, and runners spawned as the hero
// spawner spawns them (owner, hero and life state set before the spawn).
class AgentPeers : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        // These registries are shared by the whole process, so agents and stats from an earlier
        // test would otherwise still be there.
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
        auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        // The tables must be filled before the first spawn, since making an agent's stats and
        // looking up a buff row both depend on them.
        Data::DataManager::Instance().ConvertToData(*asset);
        Core::VT::SetGamePhaseManager(_phases);
        _template = &MakeTemplate<TestAgent>("Runner",
                                             [](Platform::GameObject& root)
                                             {
                                                 root.AddComponent<Platform::CharacterController>();
                                                 root.AddComponent<HeroMovementController>();
                                                 // The model is a child object, so VTObject and the
                                                 // orb timer are found below the root rather than on
                                                 // it.
                                                 Platform::GameObject& model =
                                                     Platform::GameObject::Create("Model");
                                                 model.transform().SetParent(&root.transform());
                                                 model.AddComponent<VTObject>();
                                                 model.AddComponent<OrbAcquireDelayTimer>();
                                             });
    }

    void TearDown() override
    {
        // The peers go down first, so agents that leave during shutdown still find the registries
        // as they were.
        LoopbackPeers::TearDown();
        AgentManager::Clear();
        StatsManager::Instance().Initialize();
    }

    // State authority: a runner of the hero for the player.
    TestAgent& SpawnRunner(NetworkRunner& authority, Platform::Net::PlayerRef owner, std::int32_t heroId = 1)
    {
        NetworkObject* object = authority.Spawn(*_template, Platform::Vector3(), std::nullopt, owner,
                                                [heroId](NetworkRunner&, NetworkObject& o)
                                                {
                                                    auto& agent = *o.GetComponent<TestAgent>();
                                                    // Set in the spawn callback because UpdateData makes
                                                    // the stats from this id.
                                                    agent.DataID = heroId;
                                                    agent.SetState(NetState::Active);
                                                });
        // A fatal ASSERT needs a function returning void, so this function, which returns a
        // reference, uses EXPECT.
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<TestAgent>();
    }

    // The copy of the runner on another peer, once it has arrived there.
    TestAgent& CopyOn(NetworkRunner& peer, const TestAgent& agent)
    {
        // Peers hold separate instances of the same runner, and the network id is what they have
        // in common.
        const NetworkId id = agent.NetworkId();
        EXPECT_GE(StepUntil([&] { return On<TestAgent>(peer, id) != nullptr; }), 0);
        return *On<TestAgent>(peer, id);
    }

    ObjectActionData ActionOn(const IAgent& target, std::int32_t buffId) const
    {
        ObjectActionData data;
        data.TargetId = target.NetworkId();
        data.BuffId = buffId;
        return data;
    }

    // Keeps the given order and any duplicates. An id without a row yields a null row next to an
    // action that still carries the id.
    std::vector<BuffApplication> Buffs(const IAgent& target, std::initializer_list<std::int32_t> ids) const
    {
        std::vector<BuffApplication> buffs;
        for (std::int32_t id : ids)
        {
            buffs.emplace_back(Buff(id), ActionOn(target, id));
        }
        return buffs;
    }

    // Each double is declared before the ScopedInstance that points to it. Members are destroyed
    // in reverse order, so the registration ends before its double does; keep the pairs in this
    // order.
    FakeStatusEffectRegistry _registry;
    ScopedInstance<StatusEffect::IStatusEffectRegistry> _registryInstance{&_registry};
    FakeModeManager _modes;
    ScopedInstance<IGameModeManager> _modesInstance{&_modes};
    FakeGamePlayData _records;
    ScopedInstance<IGamePlayDataManager> _recordsInstance{&_records};
    FakeHaptics _haptics;
    ScopedInstance<IHapticAndCameraShakeManager> _hapticsInstance{&_haptics};
    FakeSkillManager _skills;
    ScopedInstance<ISkillManager> _skillsInstance{&_skills};
    // Shared with Core::VT, while the fixture keeps its own handle so that a test can change
    // lastRound later.
    std::shared_ptr<FakeRoundPhases> _phases = std::make_shared<FakeRoundPhases>();
    NetworkObject* _template = nullptr;
};

} // namespace Vantrel::Engine::Testing
