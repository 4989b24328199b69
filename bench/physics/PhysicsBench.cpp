/*
 * Times the physics layer on a large tile level: adding colliders, moving 32 controllers, casting
 * 1,000 rays and stepping the world. Each benchmark creates an Engine first, turns automatic
 * simulation off and then builds the level through static calls, so that order has to stay. Fixed
 * random seeds repeat the same runner positions and ray origins from run to run.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{

using namespace Vantrel::Platform;

constexpr int kTiles = 5000;
constexpr int kRowLength = 1000;
// Integer division: kTiles should stay a multiple of kRowLength. With 5,500 tiles this would still
// be 5, though the tiles would reach into a sixth row.
constexpr int kRows = kTiles / kRowLength;
constexpr float kRowSpacing = 6.0f;
constexpr int kControllers = 32;
constexpr float kTick = 1.0f / 60.0f;

// A side-view level of 5,000 unit tiles: five floors of 1,000 tiles, 6 units apart, under one root.
std::vector<GameObject*> MakeTileObjects()
{
    GameObject& root = GameObject::Create("LevelPool");
    std::vector<GameObject*> tiles;
    tiles.reserve(kTiles);
    const int ground = LayerMask::NameToLayer("Ground");
    for (int i = 0; i < kTiles; ++i)
    {
        GameObject& tile = GameObject::Create("Tile", &root.Transform());
        tile.SetLayer(ground);
        // Tile 2,345 lands at x = 345 in row 2, so at y = 12. The row is divided out as an integer
        // before the cast, or the floors would slope.
        tile.Transform().SetLocalPosition(
            {static_cast<float>(i % kRowLength), static_cast<float>(i / kRowLength) * kRowSpacing, 0.0f});
        tiles.push_back(&tile);
    }
    return tiles;
}

// Kept apart from the creation of the objects so that BM_AddLevelColliders can time the colliders
// alone.
void AddColliders(const std::vector<GameObject*>& tiles)
{
    for (GameObject* tile : tiles)
    {
        tile->AddComponent<BoxCollider>();
    }
}

// Parallel lists: speeds[i] is the signed speed along x, in units per second, of controllers[i].
// The controllers are not owned.
struct Runners
{
    std::vector<CharacterController*> controllers;
    std::vector<float> speeds;
};

// Spreads the runners over the five floors, alternately facing right and left, and returns them
// landed. Start positions lie between x = 10 and 990, inside the turning points that MoveAll uses.
Runners MakeRunners()
{
    Runners runners;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(10.0f, static_cast<float>(kRowLength) - 10.0f);
    for (int i = 0; i < kControllers; ++i)
    {
        GameObject& object = GameObject::Create("Runner");
        object.SetLayer(LayerMask::NameToLayer("Player"));
        const float row = static_cast<float>(i % kRows) * kRowSpacing;
        // Tile tops are 0.5 above the row's height, so a runner starts 0.1 above its floor: in row
        // 2 at 12.6 over 12.5. The first landing move of 0.2 already covers that gap.
        object.Transform().SetPosition({along(random), row + 0.6f, 0.0f});
        CharacterController& controller = object.AddComponent<CharacterController>();
        controller.SetCenter({0.0f, 1.0f, 0.0f});
        runners.controllers.push_back(&controller);
        runners.speeds.push_back(i % 2 == 0 ? 12.0f : -12.0f);
    }
    const int player = LayerMask::NameToLayer("Player");
    // Runners on one floor move in both directions and have to pass through each other.
    Physics::IgnoreLayerCollision(player, player);
    // Let them land.
    for (int i = 0; i < 30; ++i)
    {
        for (CharacterController* controller : runners.controllers)
        {
            controller->Move({0.0f, -0.2f, 0.0f});
        }
    }
    return runners;
}

// Moves the runners by one tick and turns them 5 units before the row's ends, so they can run for
// any number of iterations without leaving the floor.
void MoveAll(Runners& runners)
{
    for (std::size_t i = 0; i < runners.controllers.size(); ++i)
    {
        CharacterController& controller = *runners.controllers[i];
        const float x = controller.transform().Position().x;
        // The sign test keeps a runner that has turned but is still beyond the limit from turning
        // back.
        if ((x > kRowLength - 5.0f && runners.speeds[i] > 0.0f) || (x < 5.0f && runners.speeds[i] < 0.0f))
        {
            runners.speeds[i] = -runners.speeds[i];
        }
        // One tick is 12 / 60 = 0.2 units sideways and 30 / 3600, about 0.008, down, which holds
        // the runner against the floor.
        benchmark::DoNotOptimize(controller.Move({runners.speeds[i] * kTick, -30.0f * kTick * kTick, 0.0f}));
    }
}

// Adding the colliders of a built level, up to their entry into the Bullet world (the first synchronisation).
void BM_AddLevelColliders(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        // On the heap so that every iteration gets an empty world and the teardown can run while
        // timing is paused.
        auto engine = std::make_unique<Engine>();
        Physics::SetAutoSimulation(false);
        const std::vector<GameObject*> tiles = MakeTileObjects();
        state.ResumeTiming();
        AddColliders(tiles);
        Physics::SyncTransforms();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddLevelColliders)->Unit(benchmark::kMillisecond);

// The same with the creation of the tile objects.
void BM_BuildLevelObjectsAndColliders(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        Physics::SetAutoSimulation(false);
        state.ResumeTiming();
        AddColliders(MakeTileObjects());
        Physics::SyncTransforms();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLevelObjectsAndColliders)->Unit(benchmark::kMillisecond);

void BM_Move32Controllers(benchmark::State& state)
{
    Engine engine;
    Physics::SetAutoSimulation(false);
    AddColliders(MakeTileObjects());
    Runners runners = MakeRunners();
    for (auto _ : state)
    {
        // No step runs between iterations, so the time is that of the moves alone; divide it by 32
        // for one move.
        MoveAll(runners);
    }
    state.counters["moves/tick"] = kControllers;
}
BENCHMARK(BM_Move32Controllers)->Unit(benchmark::kMicrosecond);

void BM_1000Raycasts(benchmark::State& state)
{
    Engine engine;
    Physics::SetAutoSimulation(false);
    AddColliders(MakeTileObjects());
    // Enters the colliders into the world now, so that the first measured ray does not pay for it.
    Physics::SyncTransforms();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> along(0.0f, static_cast<float>(kRowLength));
    std::uniform_int_distribution<int> row(0, kRows - 1);
    std::vector<Vector3> origins;
    for (int i = 0; i < 1000; ++i)
    {
        // Origins are 1 above the tile tops, so a ray of 1.5 hits after 1 and cannot reach the
        // floor below. The last tile ends at x = 999.5; an origin beyond that misses.
        origins.push_back({along(random), static_cast<float>(row(random)) * kRowSpacing + 1.5f, 0.0f});
    }
    const int ground = LayerMask::GetMask({"Ground"});
    int hits = 0;
    for (auto _ : state)
    {
        RaycastHit hit;
        for (const Vector3& origin : origins)
        {
            // A slope probe: straight down, 1.5 long, on the ground layer.
            hits += Physics::Raycast(origin, Vector3::Down(), hit, 1.5f, ground) ? 1 : 0;
        }
    }
    // Uses the count, so the compiler cannot drop the casts as dead work.
    benchmark::DoNotOptimize(hits);
    state.counters["rays"] = 1000;
}
BENCHMARK(BM_1000Raycasts)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep(benchmark::State& state)
{
    Engine engine;
    Physics::SetAutoSimulation(false);
    AddColliders(MakeTileObjects());
    Runners runners = MakeRunners();
    for (auto _ : state)
    {
        // The runners have landed and get no more moves, so this is the cost of a step at rest.
        Physics::Simulate(kTick);
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_TickWithMovesAndStep(benchmark::State& state)
{
    Engine engine;
    Physics::SetAutoSimulation(false);
    AddColliders(MakeTileObjects());
    Runners runners = MakeRunners();
    for (auto _ : state)
    {
        // Moves come before the step, so each step has to take in 32 changed positions, unlike in
        // BM_PhysicsStep.
        MoveAll(runners);
        Physics::Simulate(kTick);
    }
}
BENCHMARK(BM_TickWithMovesAndStep)->Unit(benchmark::kMicrosecond);

} // namespace
