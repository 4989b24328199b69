// A frame of the lobby room, headless: the room's scene part as the lobby lists it, the first level's room
// and five placed runners wandering its floor, warmed for ten seconds of game time. Each timed frame also
// sends one runner (in turn) to a freshly sampled point, so every frame holds a path query besides the
// runners' own. Targets: under 0.2 ms a frame, and no heap allocation once warm (the "allocations" counter,
// per frame).

#include "match/core/backend/UserData.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "ui/shop/RoomController.h"
#include "ui/shop/RoomRunnerController.h"

#include "AllocationCounter.h"
#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace
{

using namespace Vantrel;

constexpr float kFrame = 0.016f;

struct RoomScene : Bench::LobbyBenchScene
{
    UI::RoomController* room = nullptr;
    std::vector<Platform::NavMeshAgent*> agents;

    // Runners 1 to 5, each owning its first skin.
    static std::shared_ptr<Engine::UserData> FiveRunners()
    {
        auto account = PlayableAccount();
        for (std::int32_t id = 1; id <= 5; ++id)
        {
            account->Heroes.emplace_back(id, 1, 1, 0.0f, std::vector<std::int32_t>{100 * id + 1},
                                         100 * id + 1);
        }
        return account;
    }

    RoomScene() : LobbyBenchScene({}, [] { return FiveRunners(); })
    {
        auto part = content.System().InstantiateAsync(Platform::Content::ContentKey("scenes/LobbyRoom"));
        part.WaitForCompletion();
        room = UI::RoomController::Instance();
        if (!part.Succeeded() || room == nullptr)
        {
            throw std::runtime_error("the room's scene part does not load");
        }
        const std::array<std::int32_t, 5> places{1, 2, 3, 4, 5};
        room->SetHeroIDs(places);
        for (int frame = 0; frame < 300 && room->IsLoading(); ++frame)
        {
            engine.Step(kFrame);
        }
        room->SetRoomVisibility(true);
        for (const auto& [hero, data] : room->RoomHeroes())
        {
            for (const auto& [skin, model] : data.HeroSkins)
            {
                if (model.Get() != nullptr && model->ActiveInHierarchy())
                {
                    agents.push_back(model->GetComponent<Platform::NavMeshAgent>());
                }
            }
        }
        if (agents.size() != 5)
        {
            throw std::runtime_error("the room does not show its five runners");
        }
        for (int frame = 0; frame < 625; ++frame)
        {
            engine.Step(kFrame);
        }
    }
};

void BM_RoomFrameWithFiveWanderingRunners(benchmark::State& state)
{
    RoomScene scene;
    std::size_t turn = 0;
    std::size_t allocations = 0;
    int walks = 0;
    for (auto _ : state)
    {
        const std::size_t before = Bench::AllocationCounter::Count();
        Platform::NavMeshAgent& agent = *scene.agents[turn++ % scene.agents.size()];
        const Platform::Vector3 at = agent.transform().Position();
        const float dx = static_cast<float>(turn % 7) - 3.0f;
        const float dz = static_cast<float>(turn % 5) - 2.0f;
        const std::optional<Platform::NavMeshHit> hit =
            Platform::NavMesh::SamplePosition(at + Platform::Vector3(dx, 0.0f, dz), 100.0f);
        if (hit && agent.SetDestination(hit->position))
        {
            ++walks;
        }
        scene.engine.Step(kFrame);
        allocations += Bench::AllocationCounter::Count() - before;
    }
    if (walks == 0)
    {
        state.SkipWithError("no path was found");
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoomFrameWithFiveWanderingRunners)->Unit(benchmark::kMicrosecond);

} // namespace
