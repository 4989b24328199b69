/*
 * Measures runner movement on a level made of thousands of separate box colliders. The fixture
 * builds the tiled floors, starts a server and spawns four runners, one per floor. One benchmark
 * times a bare movement step of all four, the other a batch of eight complete ticks of a single
 * runner. Both advance the same step counter, which decides the running direction, and both warm
 * up with 120 steps before timing.
 */
#include "BenchContent.h"
#include "BenchServer.h"
#include "RunningPhase.h"

#include "framework/core/VT.h"
#include "hero/RunnerPrefabs.h"
#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"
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
using Engine::HeroMovementController;
using Engine::VTHeroController;

constexpr int kTiles = 5000;
constexpr int kRowLength = 1000;
// Vertical distance between floors, used for the tiles and for the runners' spawn heights, so the
// two must stay in agreement.
constexpr float kRowSpacing = 6.0f;
constexpr int kRunners = 4;
// Steps before the runners turn round, so that they stay on their floors.
constexpr int kTurnSteps = 600;

// A server with a side-view level of 5,000 unit tiles on the layer "Ground" (five floors of 1,000 tiles)
// and 4 runners of the content set, one on each of the lower floors, running.
class MovementWorld
{
public:
    MovementWorld()
    {
        _content = Bench::LoadGameContent();
        _templates.RegisterNetworkedPrefabs();

        // The managers are installed before any runner spawns, so the runners find them from their
        // first tick.
        Core::VT::SetAgentManager(_agents);
        Core::VT::SetGamePhaseManager(_phase);
        Engine::StatsManager::Instance().Initialize();

        Platform::GameObject& level = Platform::GameObject::Create("Level");
        const int ground = Platform::LayerMask::NameToLayer("Ground");
        for (int i = 0; i < kTiles; ++i)
        {
            Platform::GameObject& tile = Platform::GameObject::Create("Tile", &level.Transform());
            tile.SetLayer(ground);
            // The remainder gives the column and the quotient the floor. Tile 2,345 lands at x =
            // 345 and y = 2 * 6 = 12.
            tile.Transform().SetLocalPosition(
                {static_cast<float>(i % kRowLength), static_cast<float>(i / kRowLength) * kRowSpacing, 0.0f});
            tile.AddComponent<Platform::BoxCollider>();
        }

        _runner = &Bench::StartBenchServer(_engine, _templates, _network->CreateTransport());
        // The array has one prefab per runner and is indexed together with the hero number, so
        // skin 0 goes with hero 1 and skin 3 with hero 4.
        const char* skins[kRunners] = {"Runner/Vuva_01", "Runner/Ruzavi_01", "Runner/Rivud_01",
                                       "Runner/Zozu_01"};
        for (int i = 0; i < kRunners; ++i)
        {
            Platform::Net::NetworkPrefabId id;
            _templates.TryGetId(skins[i], id);
            const int hero = i + 1;
            // Runners start halfway along their floor, leaving room to run both ways. Runner 2
            // spawns at y = 2 * 6 + 0.5 = 12.5, half a unit above the origin of its tiles.
            Platform::Net::NetworkObject* spawned = _runner->Spawn(
                *_templates.TryGetTemplate(id),
                Platform::Vector3(500.0f, static_cast<float>(i) * kRowSpacing + 0.5f, 0),
                Platform::Quaternion::Euler({0.0f, 90.0f, 0.0f}), Platform::Net::PlayerRef::FromPlayerId(i),
                [hero](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& runner)
                { runner.GetComponent<VTHeroController>()->DataID = hero; });
            // MoveAll and RunTicks dereference the movement controller without a test, so its
            // presence is settled here once.
            if (spawned == nullptr || spawned->GetComponent<VTHeroController>()->NetworkCC() == nullptr)
            {
                throw std::runtime_error("a runner did not spawn with its movement");
            }
            _runners.push_back(spawned->GetComponent<VTHeroController>());
        }
        _engine.Step(1.0f / 60.0f);
        for (VTHeroController* runner : _runners)
        {
            // Control is handed over after one engine step, when the spawned runners have had a
            // frame to start.
            runner->SetControllable(true);
        }
    }

    // One movement step of every runner, steering along its floor.
    void MoveAll()
    {
        // Integer division splits the steps into blocks of 600: steps 0 to 599 run right, 600 to
        // 1,199 left, and 1,200 turns right again. The counter rises once per call, not per
        // runner, so all four turn together.
        const float x = (_steps++ / kTurnSteps) % 2 == 0 ? 1.0f : -1.0f;
        for (VTHeroController* runner : _runners)
        {
            HeroMovementController& movement = *runner->NetworkCC();
            movement.InputDirection = Platform::Vector2(x, 0.0f);
            movement.Move();
        }
    }

    // The simulation ticks of one runner as a re-run makes them: the runner's tick (input, effects, the
    // movement step) and the movement's own tick.
    void RunTicks(int ticks)
    {
        // The first runner alone is simulated; the other three stay in the world as part of the
        // scene.
        VTHeroController& runner = *_runners.front();
        HeroMovementController& movement = *runner.NetworkCC();
        for (int i = 0; i < ticks; ++i)
        {
            const float x = (_steps++ / kTurnSteps) % 2 == 0 ? 1.0f : -1.0f;
            // Set before the runner's tick, because the movement step made inside that tick steers
            // by it.
            movement.InputDirection = Platform::Vector2(x, 0.0f);
            runner.FixedUpdateNetwork();
            movement.FixedUpdateNetwork();
        }
    }

private:
    Platform::Engine _engine;
    std::unique_ptr<Engine::Testing::ShippedContent> _content;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network = Platform::Net::LoopbackNetwork::Create({}, 3);
    Platform::Net::NetworkPrefabTable _templates;
    std::shared_ptr<Engine::AgentManager> _agents = std::make_shared<Engine::AgentManager>();
    std::shared_ptr<Bench::RunningPhase> _phase = std::make_shared<Bench::RunningPhase>();
    Platform::Net::NetworkRunner* _runner = nullptr;
    std::vector<VTHeroController*> _runners;
    // Carried on from the warm-up into the timed loop, so the direction pattern continues without
    // a jump.
    int _steps = 0;
};

// Target: under 0.1 ms for the 4 runners' steps.
void BM_FourRunnersMoveAmongFiveThousandTiles(benchmark::State& state)
{
    MovementWorld world;
    for (int i = 0; i < 120; ++i)
    {
        world.MoveAll();
    }
    for (auto _ : state)
    {
        world.MoveAll();
    }
}
BENCHMARK(BM_FourRunnersMoveAmongFiveThousandTiles)->Unit(benchmark::kMicrosecond);

// Target: under 0.3 ms for the 8 ticks a correction runs again for a real runner.
void BM_EightTicksOfOneRunnerRunAgain(benchmark::State& state)
{
    MovementWorld world;
    // After these 120 ticks, 480 remain before the first turn, which is 60 iterations of eight
    // ticks.
    world.RunTicks(120);
    for (auto _ : state)
    {
        // One iteration covers all eight ticks, so the reported time is for the batch and not for
        // a single tick.
        world.RunTicks(8);
    }
}
BENCHMARK(BM_EightTicksOfOneRunnerRunAgain)->Unit(benchmark::kMicrosecond);

} // namespace
