#include "SkillsBenchWorld.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "platform/net/TickTimer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>

namespace
{

using namespace Vantrel;

constexpr int kRunners = 4;
constexpr int kEffectsPerRunner = 6;
constexpr std::int32_t kSlow = 1008, kShackle = 1022, kBlind = 1023, kStun = 1002, kSilence = 1021;

Engine::BuffApplication Application(Platform::Net::NetworkRunner& runner, const Engine::IAgent& target,
                                    std::int32_t buffId, float seconds)
{
    const auto* row = Engine::Data::DataManager::Instance().Buffs().Find(buffId);
    if (row == nullptr || !*row)
    {
        throw std::runtime_error("a buff row is missing");
    }
    Engine::ObjectActionData data;
    data.TargetId = target.NetworkId();
    data.BuffId = buffId;
    data.StartTick = runner.Tick();
    data.EndTick = Platform::Net::TickTimer::CreateFromSeconds(runner, seconds).TargetTick();
    return {row->get(), data};
}

// Target: under 0.15 ms per server tick. 4 runners on the official level "first-steps" (its tiles, level
// objects and spawn points in the physics world) with 3 status effects each and 24 live area effects, each
// touching every runner: the server's frame (its tick, physics and the effects' own ticks), every effect's
// contact with every runner, and the status effects' tick as the runner's controller makes it.
void BM_FourRunnersThreeStatusEffectsTwentyFourEffectsInContactTick(benchmark::State& state)
{
    Bench::SkillsBenchWorld world(Bench::SkillsBenchWorld::Ground::OfficialLevel);
    std::vector<Engine::VTNetworkObjectController*> runners;
    for (int i = 0; i < kRunners; ++i)
    {
        runners.push_back(&world.SpawnRunner(i));
    }
    world.Step();
    std::vector<Engine::VTNetworkEffect*> effects;
    for (Engine::VTNetworkObjectController* runner : runners)
    {
        runner->ApplyEffects({Application(world.Runner(), *runner, kSlow, 1.0e5f),
                              Application(world.Runner(), *runner, kShackle, 1.0e5f),
                              Application(world.Runner(), *runner, kBlind, 1.0e5f)});
        for (int e = 0; e < kEffectsPerRunner; ++e)
        {
            effects.push_back(&world.SpawnEffect(*runner, Bench::SkillsBenchWorld::kLastingEffect));
        }
    }
    std::vector<Platform::Collider*> bodies;
    for (Engine::VTNetworkObjectController* runner : runners)
    {
        bodies.push_back(runner->GetComponent<Platform::CharacterController>());
    }
    for (int i = 0; i < 30; ++i)
    {
        world.Step();
    }
    for (auto _ : state)
    {
        world.Step();
        for (Engine::VTNetworkEffect* effect : effects)
        {
            for (Platform::Collider* body : bodies)
            {
                effect->OnTriggerStay(*body);
            }
        }
        bool moves = true;
        for (Engine::VTNetworkObjectController* runner : runners)
        {
            for (std::int32_t buff : {kSlow, kShackle, kBlind})
            {
                if (Engine::StatusEffect::IStatusEffect* effect = runner->GetStatusEffect(buff))
                {
                    effect->FixedUpdateNetwork();
                    moves = moves && !effect->Expired() && effect->ShouldMove();
                }
            }
        }
        benchmark::DoNotOptimize(moves);
    }
    state.counters["level_objects"] = static_cast<double>(world.LevelObjects());
}
BENCHMARK(BM_FourRunnersThreeStatusEffectsTwentyFourEffectsInContactTick)->Unit(benchmark::kMicrosecond);

// Target: under 30 us for a spawn from the warm template with its before-spawn SetData, and its despawn.
void BM_EffectSpawnWithSetDataAndDespawn(benchmark::State& state)
{
    Bench::SkillsBenchWorld world;
    Engine::VTNetworkObjectController& owner = world.SpawnRunner(0);
    world.Step();
    for (int i = 0; i < 8; ++i)
    {
        Engine::VTNetworkEffect& warm = world.SpawnEffect(owner, Bench::SkillsBenchWorld::kLastingEffect);
        world.Runner().Despawn(*warm.Object());
    }
    world.Step();
    for (auto _ : state)
    {
        Engine::VTNetworkEffect& effect = world.SpawnEffect(owner, Bench::SkillsBenchWorld::kLastingEffect);
        world.Runner().Despawn(*effect.Object());
    }
}
BENCHMARK(BM_EffectSpawnWithSetDataAndDespawn)->Unit(benchmark::kMicrosecond);

// Target: under 5 us for ApplyEffects of three buffs (the removal of the three is timed with it). The first
// three carry stat changes (slow and shackle), which the player's stat storage applies and pushes into the
// runner; the second three carry none.
void ApplyThree(benchmark::State& state, std::array<std::int32_t, 3> ids)
{
    Bench::SkillsBenchWorld world;
    Engine::VTNetworkObjectController& runner = world.SpawnRunner(0);
    world.Step();
    std::vector<Engine::BuffApplication> buffs;
    for (std::int32_t id : ids)
    {
        buffs.push_back(Application(world.Runner(), runner, id, 100.0f));
    }
    for (auto _ : state)
    {
        runner.ApplyEffects(buffs);
        for (std::int32_t id : ids)
        {
            runner.RemoveStatusEffect(id);
        }
    }
}
void BM_ApplyThreeBuffsWithStats(benchmark::State& state)
{
    ApplyThree(state, {kSlow, kStun, kShackle});
}
BENCHMARK(BM_ApplyThreeBuffsWithStats)->Unit(benchmark::kMicrosecond);
void BM_ApplyThreeBuffsWithoutStats(benchmark::State& state)
{
    ApplyThree(state, {kStun, kBlind, kSilence});
}
BENCHMARK(BM_ApplyThreeBuffsWithoutStats)->Unit(benchmark::kMicrosecond);

} // namespace
