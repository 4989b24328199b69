/*
 * Times the simulation ticks of runners with and without a wire swing, in a world that has a
 * server but no clients. Each benchmark builds its own SwingWorld, whose constructor loads content
 * and prefabs, registers the network templates, starts the server and spawns the runners, in that
 * order. The timed loops then call the runners' network updates directly through Tick, without
 * stepping the engine, so transport and snapshots stay out of the measurement. When a swing has
 * ended, Tick calls Latch to write a fresh hooked state before the runner is updated. The two
 * counters SwingWorld keeps show how often that happened.
 */
#include "app/startup/StartupPrefabs.h"
#include "data/tables/GameDataAsset.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "hero/RunnerPrefabs.h"
#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/StartGameArgs.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "tests/support/content/ShippedContent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace
{

using namespace Vantrel;
using Engine::HeroMovementController;
using Engine::VTHeroController;
using Engine::Item::WireAbility;
using Engine::Item::WireAbilityData;
using Engine::Item::WireAbilityNetworkState;
using WireStates = Engine::Item::IWireAbility::WireState;

// Also the size of the skins list in SwingWorld: a larger value needs more skins there, or the
// added entries are null pointers.
constexpr int kRunners = 4;

// Stands in for a match's phase logic: code that asks for the phase is told Running, and requests
// to change the phase or round are ignored, so nothing can end the round during a measurement.
class RunningPhase final : public Core::IGamePhaseManager
{
public:
    Engine::GamePhase CurrentPhase() const override { return Engine::GamePhase::Running; }
    int CurrentRound() const override { return 0; }
    void SetCurrentRound(int) override {}
    void ChangeState(Engine::GamePhase) override {}
    void ChangeState(Engine::GamePhase, float) override {}
    void ChangeState(Engine::GamePhase, const Platform::Net::TickTimer&) override {}
    void NextRound() override {}
    void ResetRounds() override {}
    bool IsFirstRound() const override { return true; }
    bool IsLastRound() const override { return true; }
};

std::unique_ptr<Engine::Testing::ShippedContent> LoadGameContent()
{
    // Log messages are dropped, so printing them adds nothing to the measured time.
    Platform::Debug::SetSink([](Platform::LogType, std::string_view) {});
    std::ifstream file(VANTREL_GAME_DATA);
    std::stringstream text;
    text << file.rdbuf();
    Engine::Data::GameDataAsset::Parse(text.str())->ConvertToData();
    Platform::PrefabLoadOptions options;
    options.Classes = Engine::StartupPrefabs::ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        // An unknown layer name comes back negative and is turned into an empty optional, which
        // keeps layer 0 usable as a real result.
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    // The content root is the folder above the prefabs folder. The configured path must not end in
    // a slash, because parent_path would then strip only the slash: "x/prefabs/" gives
    // "x/prefabs", not "x".
    auto content = std::make_unique<Engine::Testing::ShippedContent>(
        std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
    options.AddressExists = content->AddressCheck();
    Platform::PrefabLibrary library(options);
    library.AddFolder(VANTREL_PREFABS_DIR);
    library.LoadAndRegister();
    Engine::RunnerPrefabs::LoadRunnerController(std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
    return content;
}

// A server with 4 runners of the content set, each hanging from a "WireArea" ceiling above a floor. A runner
// whose swing ends (at the maximum angle) is latched again at the start of the swing, so that every tick
// measured is a swinging tick. The runners take no input: their wires are let go only by the swing.
class SwingWorld
{
public:
    SwingWorld()
    {
        _content = LoadGameContent();
        _templates.RegisterNetworkedPrefabs();
        Core::VT::SetAgentManager(_agents);
        Core::VT::SetGamePhaseManager(_phase);
        Engine::StatsManager::Instance().Initialize();
        // Both boxes are one unit thick and centred on their objects, so the floor's top is at y =
        // 0 and the ceiling's underside at y = 40. The runners start between them at y = 30.
        const int ground = Platform::LayerMask::NameToLayer("Ground");
        Platform::GameObject& floor = Platform::GameObject::Create("Floor");
        floor.SetLayer(ground);
        floor.Transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<Platform::BoxCollider>().SetSize({2000.0f, 1.0f, 10.0f});
        Platform::GameObject& ceiling = Platform::GameObject::Create("Ceiling");
        ceiling.SetLayer(ground);
        ceiling.SetTag("WireArea");
        ceiling.Transform().SetPosition({0.0f, 40.5f, 0.0f});
        ceiling.AddComponent<Platform::BoxCollider>().SetSize({2000.0f, 1.0f, 10.0f});

        Platform::GameObject& object = Platform::GameObject::Create("Runner");
        _server = &object.AddComponent<Platform::Net::NetworkRunner>();
        Platform::Net::StartGameArgs args;
        args.Mode = Platform::Net::GameMode::Server;
        args.SessionName = "bench";
        args.Templates = &_templates;
        args.Transport = _network->CreateTransport();
        auto start = _server->StartGame(std::move(args));
        // Starting the server is asynchronous and advances with the engine's frames. It gets at
        // most 60 frames, one simulated second, and the check after the loop covers both a timeout
        // and a start that completed without a running server.
        for (int i = 0; i < 60 && !start.IsCompleted(); ++i)
        {
            _engine.Step(1.0f / 60.0f);
        }
        if (!_server->IsRunning())
        {
            throw std::runtime_error("the server did not start");
        }
        const char* skins[kRunners] = {"Runner/Vuva_01", "Runner/Ruzavi_01", "Runner/Rivud_01",
                                       "Runner/Zozu_01"};
        // Runners stand 40 units apart, at x = 0, 40, 80 and 120. Player ids count from 0 but hero
        // ids from 1, so runner 2 is player 2 with hero 3.
        for (int i = 0; i < kRunners; ++i)
        {
            Platform::Net::NetworkPrefabId id;
            _templates.TryGetId(skins[i], id);
            const int hero = i + 1;
            Platform::Net::NetworkObject* spawned = _server->Spawn(
                *_templates.TryGetTemplate(id), Platform::Vector3(static_cast<float>(i) * 40.0f, 30.0f, 0.0f),
                Platform::Quaternion::Euler({0.0f, 90.0f, 0.0f}), Platform::Net::PlayerRef::FromPlayerId(i),
                [hero](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& runner)
                { runner.GetComponent<VTHeroController>()->DataID = hero; });
            // Tick and Latch use the wire component without a null check, so a runner lacking it
            // has to stop the setup here.
            if (spawned == nullptr || spawned->GetComponent<WireAbility>() == nullptr)
            {
                throw std::runtime_error("a runner did not spawn with its wire");
            }
            _runners.push_back(spawned->GetComponent<VTHeroController>());
        }
        _engine.Step(1.0f / 60.0f);
        for (VTHeroController* runner : _runners)
        {
            runner->SetControllable(false);
        }
    }

    // The simulation ticks of `count` runners as the server runs them (or a client runs them again): the
    // runner's tick (effects, abilities with the wire's swing, the movement step) and the movement's own.
    void Tick(int count, bool swing)
    {
        // Takes the first `count` runners, so `count` must not exceed kRunners.
        for (int i = 0; i < count; ++i)
        {
            VTHeroController& runner = *_runners[static_cast<std::size_t>(i)];
            // Checked before the update, so a swing that ended in the previous tick is replaced
            // before this one runs.
            if (swing && runner.GetComponent<WireAbility>()->State() != WireStates::HookedWire)
            {
                Latch(runner);
            }
            runner.FixedUpdateNetwork();
            runner.NetworkCC()->FixedUpdateNetwork();
        }
        // Counts calls, not runners: a call that latches four runners adds 4 to latches but 1
        // here.
        ++swingTicks;
    }

    // Every runner back at its height, swinging from a hook ahead and above it at the shoot angle.
    void Latch(VTHeroController& runner)
    {
        WireAbility& wire = *runner.GetComponent<WireAbility>();
        WireAbilityNetworkState& state = *runner.GetComponent<WireAbilityNetworkState>();
        // Only the height is restored; x stays where the last swing left it. The position is set
        // before the hand is read, so that the hook is placed from the restored height.
        Platform::Vector3 at = runner.transform().Position();
        at.y = 30.0f;
        runner.transform().SetPosition(at);
        const float angle = wire.ShootAngle() * Platform::Mathf::Deg2Rad;
        const Platform::Vector3 hand = wire.HandPosition();
        WireAbilityData data;
        // The hook is computed, not found by a cast against the ceiling. At a shoot angle of 45
        // degrees it would lie about 4.24 units ahead of the hand and 4.24 above it.
        data.HookedPosition = hand + Platform::Vector3(std::cos(angle), std::sin(angle), 0.0f) * 6.0f;
        data.Position = Platform::Vector3(at.x, at.y, 0.0f);
        // Distance and angle run from the hook to the runner's position, not to its hand, so the
        // distance can differ from 6. A runner equally far behind and below the hook, such as
        // (-4.24, -4.24), gets an angle of -135 degrees.
        const Platform::Vector3 out = data.Position - data.HookedPosition;
        data.HookedDistance = out.Magnitude();
        data.TotalAngle = std::atan2(out.y, out.x) * Platform::Mathf::Rad2Deg;
        data.Speed = runner.NetworkCC()->WireStartMovingSpeed;
        data.StartTick = _server->Tick().Raw;
        state.NetworkedAbilityData = data;
        state.WireState = WireStates::HookedWire;
        // Set together with the hooked state, since Latch writes the swing's state directly
        // instead of shooting the wire.
        runner.NetworkCC()->IsForcedMovement = true;
        ++latches;
    }

    int latches = 0;
    int swingTicks = 0;

private:
    // Declared first, so it is built before the other members and destroyed after them.
    Platform::Engine _engine;
    std::unique_ptr<Engine::Testing::ShippedContent> _content;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network = Platform::Net::LoopbackNetwork::Create({}, 3);
    Platform::Net::NetworkPrefabTable _templates;
    std::shared_ptr<Engine::AgentManager> _agents = std::make_shared<Engine::AgentManager>();
    std::shared_ptr<RunningPhase> _phase = std::make_shared<RunningPhase>();
    // The server and the runners are components of game objects; these pointers do not own them.
    Platform::Net::NetworkRunner* _server = nullptr;
    std::vector<VTHeroController*> _runners;
};

// The platform's cost: 8 ticks of one runner in the air without a wire.
void BM_EightTicksOfOneRunnerWithoutWire(benchmark::State& state)
{
    // Built outside the timed loop. The library may call this function several times while it
    // picks an iteration count, and each call starts with a new world.
    SwingWorld world;
    for (auto _ : state)
    {
        for (int i = 0; i < 8; ++i)
        {
            world.Tick(1, false);
        }
    }
}
BENCHMARK(BM_EightTicksOfOneRunnerWithoutWire)->Unit(benchmark::kMicrosecond);

// Target: under 0.1 ms on top of the run without a wire, for the 8 ticks a correction runs again of a
// swinging runner.
void BM_EightTicksOfOneSwingingRunner(benchmark::State& state)
{
    SwingWorld world;
    for (auto _ : state)
    {
        for (int i = 0; i < 8; ++i)
        {
            world.Tick(1, true);
        }
    }
    // Latching happens inside the timed loop, so this ratio shows how much it weighs on the
    // result: 2 latches in 800 ticks give 0.0025. The max avoids a division by zero.
    state.counters["latches_per_tick"] =
        benchmark::Counter(static_cast<double>(world.latches) / std::max(world.swingTicks, 1));
}
BENCHMARK(BM_EightTicksOfOneSwingingRunner)->Unit(benchmark::kMicrosecond);

// The server's tick of 4 runners all swinging on wires.
void BM_FourSwingingRunnersServerTick(benchmark::State& state)
{
    SwingWorld world;
    for (auto _ : state)
    {
        world.Tick(kRunners, true);
    }
    // Latches of all four runners are divided by calls of Tick, so the ratio can reach 4 here,
    // where the single-runner benchmark stops at 1.
    state.counters["latches_per_tick"] =
        benchmark::Counter(static_cast<double>(world.latches) / std::max(world.swingTicks, 1));
}
BENCHMARK(BM_FourSwingingRunnersServerTick)->Unit(benchmark::kMicrosecond);

} // namespace
