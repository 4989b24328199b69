// The items on a full level: the official level "meadow_dash" with its row of wire cells, built on a
// dedicated server with four clients over the loopback (50 ms each way, 5 % loss), in its running phase. Each
// client's runner hangs from a wire cell of the row (latched again whenever its swing ends, so every tick
// measured is a swinging tick; nobody steers), and four items' effects are in play through their prefabs: a
// homing missile, a rolling ball, a bomb fish and a sticky slime, each of another runner, spawned again when
// it ends.
//
//   BM_FullLevelServerTick                    the server's network step (its ticks, snapshots, transport)
//                                             and interpolation per frame (target under 0.2 ms), each peer
//                                             of this process in its own part of the physics world: the
//                                             server's moves, contacts and queries find its own copy of each
//                                             object, as on a dedicated server.
//   BM_FullLevelEightTicksOfOneRunnerWithoutWire   the platform's cost: 8 ticks of one runner's simulation
//                                             without a wire, as a correction runs them again.
//   BM_FullLevelEightTicksOfOneSwingingRunner  the same 8 ticks of a swinging runner (target under 0.1 ms on
//                                             top of the run without a wire).

#include "../match/PeerStepClock.h"

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/ItemData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/math/Mathf.h"
#include "skills/effect/VTNetworkEffect.h"
#include "skills/status/StatusEffectRegistry.h"
#include "tests/support/match/LoopbackMatch.h"
#include "tests/support/match/MatchLevelFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;
using Engine::VTHeroController;
using Engine::Item::WireAbility;
using Engine::Item::WireAbilityData;
using Engine::Item::WireAbilityNetworkState;
using Engine::Testing::LoopbackMatch;
using Platform::Net::NetworkObject;
using WireStates = Engine::Item::IWireAbility::WireState;

constexpr int kRunners = 4;
constexpr int kWarmUpFrames = 60;
constexpr float kRope = 6.0f;
constexpr float kBehind = 10.0f;
// Homing missile, rolling ball, bomb fish, sticky slime.
constexpr std::array<std::int32_t, kRunners> kItems = {20002, 20005, 20004, 20016};

// Effects that end in a second effect take it from the match's own templates.
class TemplatePool final : public Core::INetworkObjectPoolManager
{
public:
    explicit TemplatePool(Platform::Net::NetworkPrefabTable& templates) : _templates(templates) {}

    bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        Platform::Net::NetworkPrefabId id;
        NetworkObject* found = _templates.TryGetId(effectPath, id) ? _templates.TryGetTemplate(id) : nullptr;
        return found != nullptr ? &found->gameObject() : nullptr;
    }

private:
    Platform::Net::NetworkPrefabTable& _templates;
};

// The match described above, stepped frame by frame; `Keep` latches the runners again and spawns the ended
// effects again before a frame.
class WiredItemMatch
{
public:
    WiredItemMatch()
    {
        auto level = Engine::Testing::MatchLevelFile::Read(std::filesystem::path(VANTREL_BUILT_LEVELS) /
                                                           "meadow_dash.km");
        for (const auto& wire :
             level->WireSaves ? *level->WireSaves : std::vector<Engine::UserLevelEditor::WireSave>())
        {
            if (wire.Grid)
            {
                _cells.push_back(Platform::Vector3(static_cast<float>(wire.Grid->X),
                                                   static_cast<float>(wire.Grid->Y), 0.0f));
            }
        }
        if (_cells.size() < kRunners)
        {
            throw std::runtime_error("meadow_dash has no row of wire cells");
        }
        std::sort(_cells.begin(), _cells.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        Engine::StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
        // The items' and effects' rows.
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
        _match->onPeerStarted = [this](Platform::Net::NetworkRunner&) { _clock->PeerStarted(); };
        _match->Open(Platform::Net::GameMode::Server, kRunners, 0, level->ModeType);
        _match->BuildClientLevels(level);
        _match->BuildAuthorityLevel(Engine::Testing::MatchLevelFile::Read(
            std::filesystem::path(VANTREL_BUILT_LEVELS) / "meadow_dash.km"));
        _match->EnterLoading();
        _match->SpawnRunners();
        _match->StepUntilEntered(Engine::GamePhase::Running);
        _pool = std::make_shared<TemplatePool>(_match->Authority().Templates());
        Core::VT::SetNetworkObjectPoolManager(
            std::static_pointer_cast<Core::INetworkObjectPoolManager>(_pool));
        for (Engine::IAgent* agent : Engine::AgentManager::AllAgents())
        {
            _runners.push_back(dynamic_cast<VTHeroController*>(agent));
        }
        if (_runners.size() != kRunners)
        {
            throw std::runtime_error("not every client has its runner");
        }
        for (VTHeroController* runner : _runners)
        {
            runner->SetControllable(false);
        }
        _effects.resize(kRunners);
        Keep();
        _match->Step(kWarmUpFrames);
        latches = 0;
        effectSpawns = 0;
        runnerTicks = 0;
    }
    ~WiredItemMatch()
    {
        Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
        Engine::StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
    }
    WiredItemMatch(const WiredItemMatch&) = delete;
    WiredItemMatch& operator=(const WiredItemMatch&) = delete;

    void Keep()
    {
        for (std::size_t i = 0; i < _runners.size(); ++i)
        {
            if (_runners[i]->GetComponent<WireAbility>()->State() != WireStates::HookedWire)
            {
                Latch(i);
            }
            NetworkObject* effect = nullptr;
            if (!_effects[i].IsValid() || !_match->Authority().TryFindObject(_effects[i], effect))
            {
                SpawnItemEffect(i);
            }
        }
        runnerTicks += static_cast<int>(_runners.size());
    }

    // The simulation ticks of one runner as the server runs them (or a client runs them again): the runner's
    // tick (effects, abilities with the wire's swing, the movement step) and the movement's own.
    void TickRunner(std::size_t index, bool swing)
    {
        VTHeroController& runner = *_runners[index];
        if (swing && runner.GetComponent<WireAbility>()->State() != WireStates::HookedWire)
        {
            Latch(index);
        }
        runner.FixedUpdateNetwork();
        runner.NetworkCC()->FixedUpdateNetwork();
        ++runnerTicks;
    }

    // The runner off its wire, where it hangs.
    void LetGo(std::size_t index)
    {
        VTHeroController& runner = *_runners[index];
        runner.GetComponent<WireAbilityNetworkState>()->WireState = WireStates::Ready;
        runner.NetworkCC()->IsForcedMovement = false;
    }

    LoopbackMatch& Match() { return *_match; }
    Bench::PeerStepClock& Clock() { return *_clock; }
    int EffectsInPlay()
    {
        int alive = 0;
        for (const auto id : _effects)
        {
            NetworkObject* effect = nullptr;
            alive += id.IsValid() && _match->Authority().TryFindObject(id, effect) ? 1 : 0;
        }
        return alive;
    }

    int latches = 0;
    int effectSpawns = 0;
    int runnerTicks = 0;

private:
    // The runner hanging from its wire cell (spread along the row) at the shoot angle, its hook on the
    // cell's underside.
    void Latch(std::size_t index)
    {
        VTHeroController& runner = *_runners[index];
        WireAbility& wire = *runner.GetComponent<WireAbility>();
        WireAbilityNetworkState& state = *runner.GetComponent<WireAbilityNetworkState>();
        const Platform::Vector3 hook = _cells[index * (_cells.size() - 1) / (kRunners - 1)];
        const float angle = wire.ShootAngle() * Platform::Mathf::Deg2Rad;
        const Platform::Vector3 shot(std::cos(angle), std::sin(angle), 0.0f);
        const Platform::Vector3 handOffset = wire.HandPosition() - runner.transform().Position();
        const Platform::Vector3 at = hook - shot * kRope - handOffset;
        runner.transform().SetPosition(at);
        WireAbilityData data;
        data.HookedPosition = hook;
        data.Position = Platform::Vector3(at.x, at.y, 0.0f);
        const Platform::Vector3 out = data.Position - data.HookedPosition;
        data.HookedDistance = out.Magnitude();
        data.TotalAngle = std::atan2(out.y, out.x) * Platform::Mathf::Rad2Deg;
        data.Speed = runner.NetworkCC()->WireStartMovingSpeed;
        data.StartTick = _match->Authority().Tick().Raw;
        state.NetworkedAbilityData = data;
        state.WireState = WireStates::HookedWire;
        runner.NetworkCC()->IsForcedMovement = true;
        ++latches;
    }

    // The item's effect spawned on the server as its use spawns it: by the runner after `index`, kBehind
    // units behind runner `index`, at level 1, towards the runners.
    void SpawnItemEffect(std::size_t index)
    {
        const Engine::Data::DataManager& data = Engine::Data::DataManager::Instance();
        const std::int32_t itemId = kItems[index];
        const Engine::Data::ItemData& item = *data.Items().At(itemId);
        const int rowId = item.EffectIds.front();
        const Engine::Data::EffectData& row = *data.EffectData().At(rowId);
        const auto* skillRow = data.Skills().Find(item.SkillID);
        const Engine::Data::SkillData* skill = skillRow != nullptr ? skillRow->get() : nullptr;
        Platform::Net::NetworkPrefabId id;
        auto& templates = _match->Authority().Templates();
        if (!templates.TryGetId(row.EffectPath, id) || templates.TryGetTemplate(id) == nullptr)
        {
            throw std::runtime_error("no template at " + row.EffectPath);
        }
        VTHeroController& user = *_runners[(index + 1) % _runners.size()];
        const Platform::Vector3 at =
            _runners[index]->transform().Position() - Platform::Vector3(kBehind, 0.0f, 0.0f);
        NetworkObject* spawned = _match->Authority().Spawn(
            *templates.TryGetTemplate(id), at, Platform::Quaternion::Identity(), user.PlayerRef(),
            [&](Platform::Net::NetworkRunner&, NetworkObject& o)
            {
                auto* effect = o.GetComponent<Engine::VTNetworkEffect>();
                effect->SetData(nullptr, rowId, itemId, 1, skill, at);
                effect->SetDirectionFromAngle(0.0f);
            });
        if (spawned == nullptr)
        {
            throw std::runtime_error("the effect at " + row.EffectPath + " was not spawned");
        }
        _effects[index] = spawned->Id();
        ++effectSpawns;
    }

    Engine::StatusEffect::StatusEffectRegistry _kinds;
    std::unique_ptr<LoopbackMatch> _match = std::make_unique<LoopbackMatch>();
    std::unique_ptr<Bench::PeerStepClock> _clock =
        std::make_unique<Bench::PeerStepClock>(_match->GetEngine());
    std::shared_ptr<TemplatePool> _pool;
    std::vector<Platform::Vector3> _cells;
    std::vector<VTHeroController*> _runners;
    std::vector<Platform::Net::NetworkId> _effects;
};

void ReportMatch(WiredItemMatch& world, benchmark::State& state)
{
    const auto& problems = world.Match().Problems();
    state.counters["problems"] = static_cast<double>(problems.size());
    if (!problems.empty())
    {
        state.SetLabel("first problem: " + problems.front());
    }
    state.counters["latches_per_runner_tick"] =
        benchmark::Counter(static_cast<double>(world.latches) / std::max(world.runnerTicks, 1));
    state.counters["effect_spawns"] = world.effectSpawns;
    state.counters["effects_in_play"] = world.EffectsInPlay();
}

void BM_FullLevelServerTick(benchmark::State& state)
{
    WiredItemMatch world;
    const auto ticksBefore = world.Match().Authority().Tick().Raw;
    int frames = 0;
    double network = 0.0;
    double interpolation = 0.0;
    for (auto _ : state)
    {
        world.Keep();
        world.Clock().Reset();
        world.Match().Step();
        network += world.Clock().NetworkStep(0).count();
        interpolation += world.Clock().Interpolation(0).count();
        state.SetIterationTime(world.Clock().NetworkStep(0).count() + world.Clock().Interpolation(0).count());
        ++frames;
    }
    // The two parts of the time, in microseconds per frame.
    state.counters["network_step_us"] = 1e6 * network / std::max(frames, 1);
    state.counters["interpolation_us"] = 1e6 * interpolation / std::max(frames, 1);
    state.counters["ticks_per_frame"] =
        static_cast<double>(world.Match().Authority().Tick().Raw - ticksBefore) / std::max(frames, 1);
    ReportMatch(world, state);
}

BENCHMARK(BM_FullLevelServerTick)->Iterations(20 * 60)->UseManualTime()->Unit(benchmark::kMicrosecond);

void EightTicksOfOneRunner(benchmark::State& state, bool swing)
{
    WiredItemMatch world;
    world.Keep();
    world.latches = 0;
    world.runnerTicks = 0;
    if (!swing)
    {
        world.LetGo(0);
    }
    for (auto _ : state)
    {
        for (int i = 0; i < 8; ++i)
        {
            world.TickRunner(0, swing);
        }
    }
    ReportMatch(world, state);
}

void BM_FullLevelEightTicksOfOneRunnerWithoutWire(benchmark::State& state)
{
    EightTicksOfOneRunner(state, false);
}
BENCHMARK(BM_FullLevelEightTicksOfOneRunnerWithoutWire)->Unit(benchmark::kMicrosecond);

void BM_FullLevelEightTicksOfOneSwingingRunner(benchmark::State& state)
{
    EightTicksOfOneRunner(state, true);
}
BENCHMARK(BM_FullLevelEightTicksOfOneSwingingRunner)->Unit(benchmark::kMicrosecond);

} // namespace
