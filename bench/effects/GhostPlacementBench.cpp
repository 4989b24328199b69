// Placing an afterimage ghost of a runner model (a body, a head and two arms) with its pose bake, once the
// ghost has been used: the time of one placement and the heap allocations it makes (target: none).

#include "AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "ui/effects/MotionTrail.h"
#include "ui/effects/MotionTrailRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Vantrel;

namespace
{

void BM_GhostPlacementWithBake(benchmark::State& state)
{
    Platform::Engine engine;
    Platform::GameObject& model = Platform::GameObject::Create("Model");
    const auto part = [&](const char* name, Platform::PrimitiveType type, const Platform::Vector3& at)
    {
        Platform::GameObject& object = Platform::GameObject::Create(name, &model.transform());
        object.transform().SetLocalPosition(at);
        object.AddComponent<Platform::MeshRenderer>(type);
    };
    part("Body", Platform::PrimitiveType::Capsule, {0.0f, 1.0f, 0.0f});
    part("Head", Platform::PrimitiveType::Sphere, {0.0f, 2.2f, 0.0f});
    part("ArmL", Platform::PrimitiveType::Cube, {-0.6f, 1.2f, 0.0f});
    part("ArmR", Platform::PrimitiveType::Cube, {0.6f, 1.2f, 0.0f});

    Platform::GameObject& trailObject = Platform::GameObject::Create("Trail");
    trailObject.SetActive(false);
    Platform::GameObject& ghostTemplate = Platform::GameObject::Create("Ghost", &trailObject.transform());
    ghostTemplate.AddComponent<Platform::MeshFilter>();
    ghostTemplate.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(
        std::make_shared<Platform::Material>());
    ghostTemplate.AddComponent<Effects::MotionTrailRenderer>();
    ghostTemplate.SetActive(false);
    auto& trail = trailObject.AddComponent<Effects::MotionTrail>();
    trail.TargetSkinMesh = &model.transform();
    trail.ValueName = "_Fade";
    trail.ExportSpeedDelay = 1000.0f;
    trailObject.SetActive(true);
    Platform::GameObject& ghost = trailObject.transform().GetChild(1).gameObject();
    // Warm: the ghost's mesh, material copy and source list exist after its first placements.
    for (int i = 0; i < 3; ++i)
    {
        ghost.SetActive(false);
        trail.CreateTrailMotion(1);
    }
    const std::size_t before = Bench::AllocationCounter::Count();
    for (auto _ : state)
    {
        ghost.SetActive(false);
        benchmark::DoNotOptimize(trail.CreateTrailMotion(1));
        model.transform().SetPosition(model.transform().Position() + Platform::Vector3(0.01f, 0.0f, 0.0f));
    }
    state.counters["allocations_per_placement"] =
        static_cast<double>(Bench::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_GhostPlacementWithBake)->Unit(benchmark::kMicrosecond);

} // namespace
