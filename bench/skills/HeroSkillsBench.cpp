/*
 * Measures a server tick while four runners' skill effects are live in a built level and touch
 * every runner. Setup order matters: data tables and shared registries come first, then the
 * level's and the casters' templates, then the session, the level build and the runners. Each
 * iteration steps the engine once, lists the live effects and calls their trigger handler on every
 * runner's collider by hand. When too few effects remain, the timer is paused while the old ones
 * run out and a new round is cast. The services set up for the whole process are cleared at the
 * end.
 */
#include "BenchLevel.h"
#include "SkillsBenchWorld.h"

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/SkillData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "skills/heroes/PullingEffect.h"
#include "skills/heroes/RoduraActiveSkill.h"
#include "skills/heroes/RoduraFireEffect.h"
#include "skills/heroes/RuzaviActiveSkillEffect.h"
#include "skills/heroes/RuzaviGhostEffect.h"
#include "skills/heroes/RuzaviSkillRootEffect.h"
#include "skills/heroes/VovoActiveSkillEffect.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace
{

using namespace Vantrel;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;

// castAll indexes runners 0 to 3 directly, so this cannot go below 4 without changing the casts.
constexpr int kRunners = 4;

// Target: under 0.2 ms per server tick at the peak of every runner casting at once: 4 runners on a server,
// standing at the start of the official level "first-steps" built by the level builder (its tiles, level
// objects and spawn points in the physics world), Ruzavi's ring and her homing ghosts, Rodura's eruptions,
// the pulling hook and Vovo's sprint, each with the content set's rows and level values, every effect
// touching every runner each tick.
void BM_EveryRunnerCastingAtOnceServerTick(benchmark::State& state)
{
    // Locals are destroyed in reverse order, so the engine, declared first, outlives the level,
    // the template table and the registry below.
    Platform::Engine engine;
    // Log lines are dropped so that printing does not become part of the measured time.
    Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    auto network = Platform::Net::LoopbackNetwork::Create({}, 3);
    Platform::Net::NetworkPrefabTable templates;
    Engine::StatusEffect::StatusEffectRegistry kinds;
    Engine::Data::DataManager& store = Engine::Data::DataManager::Instance();
    store.ConvertToData(*Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA));
    store.ConvertToData(*Engine::Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA));
    Engine::StatusEffect::IStatusEffectRegistry::SetInstance(&kinds);
    Engine::StatsManager::Instance().Initialize();
    Engine::AgentManager::Clear();
    // The level's networked objects join the table first; the casters' own templates below come after.
    Bench::BenchLevel level(VANTREL_CONTENT_DIR, templates);

    // Builds one template and registers it in the session's table. The object is switched off
    // before any component is added and is not switched on again here, so the template itself
    // takes no part in the scene. The adder supplies what differs between kinds, and the flag
    // picks a sphere or a box as the trigger collider. All calls have to come before StartGame,
    // which is handed the table.
    auto make = [&](const char* name, auto adder, bool sphere) -> NetworkObject&
    {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        object.SetActive(false);
        NetworkObject& net = object.AddComponent<NetworkObject>(name);
        adder(object);
        if (sphere)
        {
            object.AddComponent<Platform::SphereCollider>().SetIsTrigger(true);
        }
        else
        {
            object.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
        }
        templates.Register(net);
        return net;
    };
    // Besides the box trigger from make, a runner carries a CharacterController, and that is the
    // collider the effects are given later. Its children form a chain: Runner, then Model, then
    // Root.
    NetworkObject& runnerTemplate = make(
        "Runner",
        [](Platform::GameObject& o)
        {
            o.AddComponent<Platform::CharacterController>();
            o.AddComponent<Engine::HeroMovementController>();
            o.AddComponent<Bench::BenchAgent>();
            Platform::GameObject& model = Platform::GameObject::Create("Model");
            model.transform().SetParent(&o.transform());
            model.AddComponent<Engine::VTObject>();
            model.AddComponent<Engine::OrbAcquireDelayTimer>();
            Platform::GameObject& root = Platform::GameObject::Create("Root");
            root.transform().SetParent(&model.transform());
        },
        false);
    NetworkObject& ring = make(
        "Effect/RuzaviActiveSkillEffect",
        [](Platform::GameObject& o) { o.AddComponent<Engine::RuzaviActiveSkillEffect>(); }, true);
    NetworkObject& root = make(
        "Effect/RuzaviSkillRootEffect",
        [](Platform::GameObject& o) { o.AddComponent<Engine::RuzaviSkillRootEffect>(); }, false);
    NetworkObject& ghost = make(
        "Effect/RuzaviGhostEffect",
        [](Platform::GameObject& o) { o.AddComponent<Engine::RuzaviGhostEffect>(); }, true);
    NetworkObject& caster = make(
        "Effect/RoduraActiveSkill",
        [](Platform::GameObject& o) { o.AddComponent<Engine::RoduraActiveSkill>(); }, false);
    NetworkObject& fire = make(
        "Effect/RoduraFireEffect",
        [](Platform::GameObject& o) { o.AddComponent<Engine::RoduraFireEffect>(); }, true);
    NetworkObject& hook = make(
        "Effect/PullingEffect", [](Platform::GameObject& o) { o.AddComponent<Engine::PullingEffect>(); },
        true);
    NetworkObject& sprint = make(
        "Effect/VovoActiveSkillEffect",
        [](Platform::GameObject& o) { o.AddComponent<Engine::VovoActiveSkillEffect>(); }, true);

    // The session's pool hands out the templates the casters spawn from.
    struct Pool final : Core::INetworkObjectPoolManager
    {
        // Only the effects that other effects spawn need an entry, looked up by path; the casters
        // are spawned directly from their templates. An unknown path gives null.
        std::map<std::string, Platform::GameObject*> byPath;
        bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
        Platform::GameObject* Get(const std::string& path) override
        {
            const auto found = byPath.find(path);
            return found != byPath.end() ? found->second : nullptr;
        }
    };
    auto pool = std::make_shared<Pool>();
    pool->byPath["Effect/RuzaviGhostEffect"] = &ghost.gameObject();
    pool->byPath["Effect/RoduraFireEffect"] = &fire.gameObject();
    Core::VT::SetNetworkObjectPoolManager(std::static_pointer_cast<Core::INetworkObjectPoolManager>(pool));

    Platform::GameObject& host = Platform::GameObject::Create("Server");
    NetworkRunner& server = host.AddComponent<NetworkRunner>();
    Platform::Net::StartGameArgs args;
    args.Mode = Platform::Net::GameMode::Server;
    args.SessionName = "bench";
    args.Templates = &templates;
    args.Transport = network->CreateTransport();
    auto start = server.StartGame(std::move(args));
    // Starting is asynchronous and advances only with engine steps. It gets up to 60 of them, one
    // simulated second, and the running check below catches both a failed start and one that took
    // too long.
    for (int i = 0; i < 60 && !start.IsCompleted(); ++i)
    {
        engine.Step(1.0f / 60.0f);
    }
    if (!server.IsRunning())
    {
        throw std::runtime_error("the server did not start");
    }
    // Built before any runner is spawned, so the runners can be placed at the level's own starting
    // point.
    level.Build(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km", server, engine);
    const Platform::Vector3 startingPoint = level.StartingPoint().Position();
    std::vector<Engine::VTNetworkObjectController*> runners;
    for (int i = 0; i < kRunners; ++i)
    {
        // The runners stand in a row one unit apart: runner 0 at the starting point, runner 3
        // three units along x. Player ids run from 0 to 3 and data ids from 1 to 4.
        NetworkObject* object =
            server.Spawn(runnerTemplate, startingPoint + Platform::Vector3(i * 1.0f, 0.0f, 0.0f),
                         std::nullopt, Platform::Net::PlayerRef::FromPlayerId(i),
                         [i](NetworkRunner&, NetworkObject& o)
                         {
                             auto& agent = *o.GetComponent<Bench::BenchAgent>();
                             agent.DataID = 1 + i;
                             agent.SetState(Engine::NetState::Active);
                         });
        runners.push_back(object->GetComponent<Bench::BenchAgent>());
        runners.back()->transform().SetEulerAngles(Platform::Vector3(0.0f, 90.0f, 0.0f));
    }
    auto skill = [](int id)
    {
        // The lookup gives a pointer to a record pointer, so a missing id and an empty record both
        // have to be tested; either gives null.
        const auto* row = Engine::Data::DataManager::Instance().Skills().Find(id);
        return row != nullptr && *row ? row->get() : nullptr;
    };
    // Spawns one effect object for a caster and fills in every effect component on it. The
    // effect's row and the skill's id are separate because they can differ: the root effect uses
    // row 202 with skill 201.
    auto cast = [&](NetworkObject& kind, int row, int skillId, Engine::VTNetworkObjectController& by)
    {
        const Platform::Transform* at = &by.transform();
        const Engine::Data::SkillData* data = skill(skillId);
        // No position or rotation is passed; the effect gets the caster's transform through
        // SetData instead. The lambda captures by copy, so it does not depend on this call's
        // locals.
        server.Spawn(kind, std::nullopt, std::nullopt, by.PlayerRef(),
                     [=](NetworkRunner&, NetworkObject& o)
                     {
                         for (Engine::VTNetworkEffect* effect :
                              o.gameObject().GetComponents<Engine::VTNetworkEffect>())
                         {
                             effect->SetData(at, row, 0, 1, data, std::nullopt);
                         }
                     });
    };
    // Five casts from four runners, as runner 0 casts both the ring and the root effect.
    auto castAll = [&]
    {
        cast(ring, 201, 201, *runners[0]);
        cast(root, 202, 201, *runners[0]);
        cast(caster, 701, 701, *runners[1]);
        cast(hook, 801, 801, *runners[2]);
        cast(sprint, 501, 501, *runners[3]);
    };
    // Collected afresh on each call, because a step can spawn or remove effects and an older list
    // could hold pointers to objects that are gone. An object counts once, however many effect
    // components it has.
    auto effects = [&]
    {
        std::vector<Engine::VTNetworkEffect*> live;
        for (NetworkObject* object : server.SpawnedObjects())
        {
            if (auto* effect = object->GetComponent<Engine::VTNetworkEffect>())
            {
                live.push_back(effect);
            }
        }
        return live;
    };
    std::vector<Platform::Collider*> bodies;
    for (Engine::VTNetworkObjectController* runner : runners)
    {
        bodies.push_back(runner->GetComponent<Platform::CharacterController>());
    }
    // The peak: every caster's follow-ups (ghosts, eruptions) live beside the casters.
    auto peak = [&]
    {
        // Fifty steps, about 0.83 simulated seconds, give the casters time to spawn their
        // follow-ups before measuring goes on.
        castAll();
        for (int i = 0; i < 50; ++i)
        {
            engine.Step(1.0f / 60.0f);
        }
    };
    peak();
    std::size_t most = 0;
    for (auto _ : state)
    {
        engine.Step(1.0f / 60.0f);
        std::vector<Engine::VTNetworkEffect*> live = effects();
        // One round of casts spawns five effect objects itself, so six or more live means at least
        // one follow-up is among them. At five or fewer the peak has passed and is set up again.
        if (live.size() < 6)
        {
            state.PauseTiming();
            // Lets the old effects end first, so rounds do not pile up and raise the load from one
            // refill to the next. The wait stops after 200 steps, about 3.3 simulated seconds,
            // even if some are still live.
            for (int i = 0; i < 200 && !effects().empty(); ++i)
            {
                engine.Step(1.0f / 60.0f);
            }
            peak();
            // The earlier list is out of date after these steps, so it is replaced before the loop
            // below uses it.
            live = effects();
            state.ResumeTiming();
        }
        most = std::max(most, live.size());
        for (Engine::VTNetworkEffect* effect : live)
        {
            for (Platform::Collider* body : bodies)
            {
                // Tested again for each body, since handling one touch may switch the effect off.
                // With six active effects and four runners this makes up to 24 calls a tick.
                if (effect->gameObject().ActiveInHierarchy())
                {
                    effect->OnTriggerStay(*body);
                }
            }
        }
    }
    // The highest number of live effects seen in any iteration, not an average.
    state.counters["effects"] = static_cast<double>(most);
    state.counters["level_objects"] = static_cast<double>(level.BuiltObjects());
    // These services are reached through static setters and would outlast this function, while the
    // registry is a local and the pool points at templates made here, so both are detached before
    // returning.
    Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
    Engine::StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
    Engine::AgentManager::Clear();
}
// Reported in microseconds, so the 0.2 ms target reads as 200. The time covers the engine step,
// the listing of effects and the trigger calls, but not the refills.
BENCHMARK(BM_EveryRunnerCastingAtOnceServerTick)->Unit(benchmark::kMicrosecond);

} // namespace
