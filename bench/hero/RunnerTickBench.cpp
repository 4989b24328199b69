/*
 * Times FixedUpdateNetwork on four spawned runner controllers that carry status effects. The
 * RunnerServer constructor does the whole setup in a fixed order: content and prefabs, the
 * managers reached through VT, the network runner, the spawns, one engine step, then the effects.
 * Tick walks the controller pointers kept from the spawns and does not step the engine, so the
 * rest of an engine frame stays out of the figure.
 */
#include "AllocationCounter.h"
#include "BenchContent.h"
#include "BenchServer.h"
#include "LastingStatusEffect.h"
#include "RunningPhase.h"

#include "data/tables/DataManager.h"
#include "framework/core/VT.h"
#include "hero/RunnerPrefabs.h"
#include "hero/VTHeroController.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/LayerMask.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace
{

using namespace Vantrel;
using Engine::VTHeroController;

constexpr int kRunners = 4;
constexpr int kEffectsPerRunner = 7;

// A server with 4 runners of the content set, each holding 7 lasting status effects, standing still.
class RunnerServer
{
public:
    RunnerServer()
    {
        _content = Bench::LoadGameContent();
        _templates.RegisterNetworkedPrefabs();

        // The managers are in place before the server starts and before a runner spawns, so code
        // that asks VT for them during either finds them.
        Core::VT::SetAgentManager(_agents);
        Core::VT::SetGamePhaseManager(_phase);
        Engine::StatsManager::Instance().Initialize();

        _runner = &Bench::StartBenchServer(_engine, _templates, _network->CreateTransport());
        const char* skins[kRunners] = {"Runner/Vuva_01", "Runner/Ruzavi_01", "Runner/Rivud_01",
                                       "Runner/Zozu_01"};
        const int heroes[kRunners] = {1, 2, 3, 4};
        for (int i = 0; i < kRunners; ++i)
        {
            Platform::Net::NetworkPrefabId id;
            _templates.TryGetId(skins[i], id);
            const int hero = heroes[i];
            // Index i gives player i, hero i + 1 and x = 3i, so the four stand at 0, 3, 6 and 9.
            // The callback captures hero by value and sets DataID on the runner being spawned.
            Platform::Net::NetworkObject* spawned =
                _runner->Spawn(*_templates.TryGetTemplate(id), Platform::Vector3(i * 3.0f, 0, 0),
                               Platform::Quaternion::Identity(), Platform::Net::PlayerRef::FromPlayerId(i),
                               [hero](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& runner)
                               { runner.GetComponent<VTHeroController>()->DataID = hero; });
            _runners.push_back(spawned->GetComponent<VTHeroController>());
        }
        // One frame runs between the spawns and the first use of the controllers below.
        _engine.Step(1.0f / 60.0f);
        // The id runs on across runners instead of restarting: the first runner gets 1 to 7, the
        // second 8 to 14, the last 22 to 28, so no two effects share one.
        int buffId = 1;
        for (VTHeroController* runner : _runners)
        {
            runner->SetControllable(true);
            for (int e = 0; e < kEffectsPerRunner; ++e, ++buffId)
            {
                Engine::ObjectActionData action;
                action.OwnerId = runner->Object()->Id();
                action.TargetId = runner->Object()->Id();
                action.BuffId = buffId;
                auto effect = std::make_unique<Bench::LastingStatusEffect>();
                effect->Init(*_runner, action.ToLocalData(*_runner));
                // Init has to come before this call, because the move hands the effect over to the
                // runner.
                runner->ApplyStatusEffect(action, std::move(effect));
            }
            // An effect that was refused or dropped would make the tick cheaper, so setup fails
            // here instead of timing a lighter load.
            if (runner->LiveStatusEffectCount() != kEffectsPerRunner)
            {
                throw std::runtime_error("a runner did not take its status effects");
            }
        }
    }

    // The agent and controller tick of every runner, as the runner's simulation tick makes it.
    void Tick()
    {
        for (VTHeroController* runner : _runners)
        {
            runner->FixedUpdateNetwork();
        }
    }

private:
    // Declared first, so it is built before the other members and destroyed after them.
    Platform::Engine _engine;
    std::unique_ptr<Engine::Testing::ShippedContent> _content;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network = Platform::Net::LoopbackNetwork::Create({}, 3);
    Platform::Net::NetworkPrefabTable _templates;
    std::shared_ptr<Engine::AgentManager> _agents = std::make_shared<Engine::AgentManager>();
    std::shared_ptr<Bench::RunningPhase> _phase = std::make_shared<Bench::RunningPhase>();
    Platform::Net::NetworkRunner* _runner = nullptr;
    std::vector<VTHeroController*> _runners;
};

// Target: under 40 us for the 4 runners; no allocation per tick once warm.
void BM_FourRunnersWithSevenStatusEffectsTick(benchmark::State& state)
{
    // Built before MeasureTicks is called, so loading and spawning are not part of the ticks.
    RunnerServer server;
    Bench::MeasureTicks(state, [&server] { server.Tick(); });
}
BENCHMARK(BM_FourRunnersWithSevenStatusEffectsTick)->Unit(benchmark::kMicrosecond);

} // namespace
