/*
 * Measures what three bots cost a server per tick: building their input and reacting to trigger
 * volumes. The fixture loads the content, installs the managers, starts a server, and spawns a bot
 * record and a runner for each bot. A single engine step then lets the controllers find their
 * records. The measured tick calls the controllers directly without stepping the engine, so
 * networking and physics stay out of the timing.
 */
#include "AllocationCounter.h"
#include "BenchContent.h"
#include "BenchServer.h"
#include "RunningPhase.h"

#include "data/tables/DataManager.h"
#include "framework/core/VT.h"
#include "hero/RunnerPrefabs.h"
#include "hero/VTHeroController.h"
#include "hero/bots/Bot.h"
#include "hero/bots/BotController.h"
#include "match/core/levelobjects/model/BotTriggerData.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"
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
using Engine::BotController;

constexpr int kBots = 3;

// A server with 3 bots' runners of the content set. Each tick every bot builds its input and stays in two
// trigger volumes: a turn volume resting after it fired, and a jump volume without rest whose probability
// drops every try (so the whole rule chain runs, draws included, and no delayed action piles up).
class BotServer
{
public:
    BotServer()
    {
        // Content comes first because the template table is filled from the registered prefabs on
        // the next line.
        _content = Bench::LoadGameContent();
        _templates.RegisterNetworkedPrefabs();
        Platform::GameObject& botTemplate = Platform::GameObject::Create("Bot");
        // The template is kept inactive, as it serves as the source for spawning and is not a bot
        // itself.
        botTemplate.SetActive(false);
        Platform::Net::NetworkObject& botObject =
            botTemplate.AddComponent<Platform::Net::NetworkObject>("Bench/Bot");
        botTemplate.AddComponent<Engine::Bot>();
        _templates.Register(botObject);

        // The player registry is shared by the whole process, so it is emptied before this
        // server's own manager is installed.
        Engine::PlayerManager::ResetPlayerManager();
        Core::VT::SetPlayerManager(_players);
        Core::VT::SetAgentManager(_agents);
        Core::VT::SetGamePhaseManager(_phase);
        Engine::StatsManager::Instance().Initialize();

        _runner = &Bench::StartBenchServer(_engine, _templates, _network->CreateTransport());
        // With probability 1 the first try fires, and the cooldown of 1,000 then keeps the volume
        // resting. The jump volume has neither cooldown nor probability, so it is tried on every
        // tick.
        _turn = &Volume("BotTriggerLeft", 1000.0f, 1.0f);
        _jump = &Volume("BotTriggerJump", 0.0f, 0.0f);
        Platform::Net::NetworkPrefabId id;
        _templates.TryGetId("Runner/Vuva_01", id);
        for (int i = 0; i < kBots; ++i)
        {
            // The bot record and the runner below carry the same player reference, 1 to 3, which
            // is what links the two. The record is spawned first, so it exists when the runner's
            // controller looks for it.
            const auto ref = Platform::Net::PlayerRef::FromPlayerId(i + 1);
            _runner->Spawn(botObject, std::nullopt, std::nullopt, Platform::Net::PlayerRef::None(),
                           [ref](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& bot)
                           {
                               Engine::Bot& record = *bot.GetComponent<Engine::Bot>();
                               record.SetPlayerRef(ref);
                               record.SetHeroID(1);
                               record.Accuracy = 0.5f;
                               record.ButtonSkipChance = 0.0f;
                           });
            Platform::Net::NetworkObject* spawned =
                _runner->Spawn(*_templates.TryGetTemplate(id), Platform::Vector3(i * 3.0f, 0, 0),
                               Platform::Quaternion::Identity(), ref,
                               [](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& runner)
                               { runner.GetComponent<Engine::VTHeroController>()->DataID = 1; });
            auto* hero = spawned->GetComponent<Engine::VTHeroController>();
            hero->SetControllable(true);
            BotController* controller = spawned->GetComponent<BotController>();
            // Fixed seeds 1, 2 and 3 give each bot its own sequence of draws and make runs
            // repeatable.
            controller->SetRandom(std::make_shared<Platform::Random>(i + 1));
            _controllers.push_back(controller);
        }
        _engine.Step(1.0f / 60.0f);
        for (BotController* controller : _controllers)
        {
            // A controller that is still disabled after the step has not found its bot, and timing
            // it would measure idle work.
            if (!controller->Enabled())
            {
                throw std::runtime_error("a bot's controller did not take its bot");
            }
        }
    }

    // The input and trigger work of every bot in one tick.
    void Tick()
    {
        for (BotController* controller : _controllers)
        {
            Engine::GameplayInput input;
            // A refusal stops the benchmark instead of letting a cheap early return be timed as a
            // bot's full input.
            if (!controller->OnInput(input))
            {
                throw std::runtime_error("a bot may not act");
            }
            // Nothing reads the input afterwards, so this keeps the compiler from dropping the
            // work that built it.
            benchmark::DoNotOptimize(input);
            controller->OnTriggerStay(*_turn);
            controller->OnTriggerStay(*_jump);
        }
    }

    // The bots never despawn here, so the process-wide player registry would keep them after their engine is
    // gone; the other benchmarks of this program look players up in it.
    ~BotServer() { Engine::PlayerManager::ResetPlayerManager(); }
    BotServer(const BotServer&) = delete;
    BotServer& operator=(const BotServer&) = delete;

private:
    // Builds a trigger box whose tag names the action and whose hint holds the rest time and the
    // chance. The box needs no position, because Tick hands it to the controllers directly instead
    // of relying on overlaps.
    Platform::Collider& Volume(const char* tag, float cooldown, float probability)
    {
        Platform::GameObject& volume = Platform::GameObject::Create(tag);
        volume.SetTag(tag);
        auto& box = volume.AddComponent<Platform::BoxCollider>();
        box.SetIsTrigger(true);
        auto& hint = volume.AddComponent<Engine::BotTriggerData>();
        hint.Cooldown = cooldown;
        hint.Probability = probability;
        return box;
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // objects created in the constructor need a living engine.
    Platform::Engine _engine;
    std::unique_ptr<Engine::Testing::ShippedContent> _content;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network = Platform::Net::LoopbackNetwork::Create({}, 3);
    Platform::Net::NetworkPrefabTable _templates;
    std::shared_ptr<Engine::PlayerManager> _players = std::make_shared<Engine::PlayerManager>();
    std::shared_ptr<Engine::AgentManager> _agents = std::make_shared<Engine::AgentManager>();
    std::shared_ptr<Bench::RunningPhase> _phase = std::make_shared<Bench::RunningPhase>();
    // The raw pointers from here on do not own anything; they refer to objects that belong to the
    // engine's scene and stay null or empty until the constructor fills them.
    Platform::Net::NetworkRunner* _runner = nullptr;
    std::vector<BotController*> _controllers;
    Platform::Collider* _turn = nullptr;
    Platform::Collider* _jump = nullptr;
};

// Target: under 10 us for the 3 bots; no allocation per tick once warm.
void BM_ThreeBotsInputAndTriggers(benchmark::State& state)
{
    BotServer server;
    Bench::MeasureTicks(state, [&server] { server.Tick(); });
}
BENCHMARK(BM_ThreeBotsInputAndTriggers)->Unit(benchmark::kMicrosecond);

} // namespace
