/*
 * Measures the server's per-tick race work for four runners: ranking them along the checkpoints,
 * updating the dead zone and computing the shared camera target. The fixture spawns a world object
 * that holds the checkpoint manager and the dead zone, gives it checkpoints and a camera, then
 * adds the runners. The dead zone is switched on by an event, and a few engine steps let
 * everything settle before a final check. The measured tick calls the three parts directly,
 * without stepping the engine.
 */
#include "AllocationCounter.h"
#include "BenchContent.h"
#include "BenchServer.h"
#include "RunningPhase.h"

#include "framework/core/VT.h"
#include "hero/VTHeroController.h"
#include "hero/camera/VTCameraTarget.h"
#include "hero/world/CheckPoint.h"
#include "hero/world/CheckPointManager.h"
#include "hero/world/DeadZoneController.h"
#include "hero/world/DeadZoneEvent.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/Camera.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

using namespace Vantrel;
using Engine::VTHeroController;

// Also the number of agents the constructor expects to be registered before it accepts the setup.
constexpr int kRunners = 4;
constexpr int kCheckPoints = 30;

// A server with 4 runners of the content set on a chain of 30 checkpoints, the dead zone switched on and
// the follow camera's target over them.
class RaceServer
{
public:
    RaceServer()
    {
        _content = Bench::LoadGameContent();
        _templates.RegisterNetworkedPrefabs();
        Core::VT::SetAgentManager(_agents);
        Core::VT::SetGamePhaseManager(_phase);
        Engine::StatsManager::Instance().Initialize();

        Platform::GameObject& world = Platform::GameObject::Create("RaceWorld");
        // Inactive because this object is a template; the working manager and dead zone come from
        // the spawned copy below.
        world.SetActive(false);
        Platform::Net::NetworkObject& worldTemplate =
            world.AddComponent<Platform::Net::NetworkObject>("RaceWorld");
        world.AddComponent<Engine::CheckPointManager>();
        world.AddComponent<Engine::DeadZoneController>();
        _templates.Register(worldTemplate);

        _runner = &Bench::StartBenchServer(_engine, _templates, _network->CreateTransport());
        Platform::Net::NetworkObject* spawnedWorld = _runner->Spawn(worldTemplate);
        // Taken from the spawned object, not from the template, so that the networked instance is
        // the one measured.
        _checkPoints = spawnedWorld->GetComponent<Engine::CheckPointManager>();
        _deadZone = spawnedWorld->GetComponent<Engine::DeadZoneController>();
        std::vector<Platform::Transform*> points;
        for (int i = 0; i < kCheckPoints; ++i)
        {
            Platform::GameObject& point = Platform::GameObject::Create("Point");
            // The spacing equals the box width of 15, so neighbouring checkpoints meet without
            // overlap or gap. The last one, number 29, stands at x = 435.
            point.Transform().SetPosition({static_cast<float>(i) * 15.0f, 0, 0});
            point.AddComponent<Engine::CheckPoint>().SetColliderSize({15, 15, 15});
            points.push_back(&point.Transform());
        }
        // Handed over once the whole chain exists, in order of rising x, which is the order the
        // race follows.
        _checkPoints->SetCheckPoints(points);

        Platform::GameObject& cameraObject = Platform::GameObject::Create("Main Camera");
        Platform::Camera& camera = cameraObject.AddComponent<Platform::Camera>();
        cameraObject.Transform().SetPosition({4, 2, -20});
        _target = &Platform::GameObject::Create("CameraTarget").AddComponent<Engine::VTCameraTarget>();
        // The dead zone gets its camera and target before the event below switches it on, so its
        // first active tick already has both.
        _deadZone->SetCamera(&camera);
        _deadZone->SetCameraTarget(_target);

        const char* skins[kRunners] = {"Runner/Vuva_01", "Runner/Ruzavi_01", "Runner/Rivud_01",
                                       "Runner/Zozu_01"};
        for (int i = 0; i < kRunners; ++i)
        {
            Platform::Net::NetworkPrefabId id;
            _templates.TryGetId(skins[i], id);
            const int hero = i + 1;
            // The runners stand 3 units apart at x = 0, 3, 6 and 9, close together near the start
            // of the chain, so the ranking has distinct positions to compare.
            Platform::Net::NetworkObject* spawned =
                _runner->Spawn(*_templates.TryGetTemplate(id), Platform::Vector3(i * 3.0f, 0, 0),
                               Platform::Quaternion::Identity(), Platform::Net::PlayerRef::FromPlayerId(i),
                               [hero](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& runner)
                               { runner.GetComponent<VTHeroController>()->DataID = hero; });
            _runners.push_back(spawned->GetComponent<VTHeroController>());
        }
        // The event is raised after the world object has been spawned, since the dead zone has to
        // exist to receive it.
        Engine::DeadZoneEvent::Trigger(Engine::DeadZoneEvent::E::On);
        for (int i = 0; i < 5; ++i)
        {
            _engine.Step(1.0f / 60.0f);
        }
        // Without an active dead zone or with fewer than four agents, the tick would skip part of
        // its work and the timing would look too good, so the setup fails instead.
        if (!_deadZone->IsKillStepOn() || Engine::AgentManager::AllAgents().size() != kRunners)
        {
            throw std::runtime_error("the race world did not start");
        }
    }

    // The race world's part of a simulation tick on the state authority: the ranking, the dead zone (its
    // shrink and outside test) and the shared camera target.
    void Tick()
    {
        _checkPoints->UpdateRank();
        _deadZone->FixedUpdateNetwork();
        // The position is used nowhere else, so without this the compiler could discard the
        // calculation.
        benchmark::DoNotOptimize(_target->GetTargetPosition(Core::CameraMode::Share));
    }

private:
    // As the first member it outlives the others, so the managers, templates and content are
    // released while the engine still exists.
    Platform::Engine _engine;
    std::unique_ptr<Engine::Testing::ShippedContent> _content;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network = Platform::Net::LoopbackNetwork::Create({}, 3);
    Platform::Net::NetworkPrefabTable _templates;
    std::shared_ptr<Engine::AgentManager> _agents = std::make_shared<Engine::AgentManager>();
    std::shared_ptr<Bench::RunningPhase> _phase = std::make_shared<Bench::RunningPhase>();
    Platform::Net::NetworkRunner* _runner = nullptr;
    // Non-owning pointers into the spawned world and the camera target object, valid as long as
    // those objects live in the engine.
    Engine::CheckPointManager* _checkPoints = nullptr;
    Engine::DeadZoneController* _deadZone = nullptr;
    Engine::VTCameraTarget* _target = nullptr;
    std::vector<VTHeroController*> _runners;
};

// Target: under 20 us for the 4 runners.
void BM_RaceWorldTickForFourRunners(benchmark::State& state)
{
    RaceServer server;
    // One server serves the warm-up and all timed iterations, so the dead zone's state carries on
    // from tick to tick instead of starting afresh.
    Bench::MeasureTicks(state, [&server] { server.Tick(); });
}
BENCHMARK(BM_RaceWorldTickForFourRunners)->Unit(benchmark::kMicrosecond);

} // namespace
