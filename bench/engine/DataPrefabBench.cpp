/*
 * Compares three ways of making 1,000 copies of a 20-object tree: from a prefab described in JSON,
 * from a builder function in code, and by cloning a live object. Each benchmark prepares its
 * source once, then times only the loop that creates a batch and collects the roots. With the
 * timer paused it destroys the batch and steps the engine, so the next batch does not pile up on
 * the last. Part and Marker are the components that all three trees carry.
 */
#include "platform/engine/Cloneable.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Vantrel::Platform;

namespace
{

// A level-object-like behaviour: a few numbers, a colour and a reference to another object of the prefab.
class Part : public Cloneable<Part>
{
public:
    float speed = 0.0f;
    VANTREL_FIELD(Part, speed);
    Vector3 offset;
    VANTREL_FIELD(Part, offset);
    Color tint;
    VANTREL_FIELD(Part, tint);
    Ref<GameObject> link;
    VANTREL_FIELD(Part, link);
    // Unlike the fields above, this one is not declared with VANTREL_FIELD and has no entry in the
    // prefab text; only Awake changes it.
    int wakes = 0;

protected:
    void Awake() override { ++wakes; }
};

// A plain marker component with one field.
class Marker : public Cloneable<Marker, Component>
{
public:
    int id = 0;
    VANTREL_FIELD(Marker, id);
};

// A prefab of 20 objects (a root and 19 children in two levels), each with a Part and a Marker.
std::string TwentyObjectPrefab()
{
    // Builds the children as a comma-separated list, with no comma before the first. Child 3, for
    // example, is named Part3, sits at [3, 0, 0] and has a Marker with id 3.
    std::string children;
    for (int i = 0; i < 19; ++i)
    {
        const std::string name = "Part" + std::to_string(i);
        children +=
            (i == 0 ? "" : ",") + std::string(R"({"name": ")") + name + R"(", "position": [)" +
            std::to_string(i) +
            R"(, 0, 0], "components": [{"class": "Part", "fields": {"speed": 2.5, "offset": [0, 1, 0], "tint": [1, 0.5, 0], "link": {"object": ""}}}, {"class": "Marker", "fields": {"id": )" +
            std::to_string(i) + "}}]}";
    }
    return R"({"root": {"name": "Obstacle", "components": [{"class": "Part"}, {"class": "Marker"}], "children": [)" +
           children + "]}}";
}

void BM_InstantiateDataPrefab1000(benchmark::State& state)
{
    Engine engine;
    PrefabLoadOptions options;
    // The class names registered here are the ones the prefab text uses in its "class" entries, so
    // they must stay in step with TwentyObjectPrefab.
    auto classes = std::make_shared<ComponentClassRegistry>();
    classes->Register<Part>("Part");
    classes->Register<Marker>("Marker");
    options.Classes = classes;
    PrefabLibrary library(options);
    library.Add("level/Obstacle", "level/Obstacle.json", TwentyObjectPrefab());
    // Has to run before the timed loop, which instantiates by the address added above; loading is
    // therefore not part of the figure.
    library.LoadAndRegister();
    std::vector<GameObject*> roots;
    // Room for a whole batch is taken up front, and clear() keeps that capacity, so push_back
    // never reallocates inside the timed loop.
    roots.reserve(1000);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            roots.push_back(PrefabRegistry::Instantiate("level/Obstacle"));
        }
        state.PauseTiming();
        for (GameObject* root : roots)
        {
            Object::Destroy(root);
        }
        // The pointers are dropped before the step, as the objects they refer to have just been
        // passed to Destroy.
        roots.clear();
        engine.Step(0.016f);
        state.ResumeTiming();
    }
    // 1,000 roots of 20 objects each per iteration.
    state.counters["objects"] = 20000;
}
BENCHMARK(BM_InstantiateDataPrefab1000)->Unit(benchmark::kMillisecond);

// The same tree made by a builder in code, for comparison: the cost of the engine's objects themselves.
void BM_InstantiateCodeBuiltPrefab1000(benchmark::State& state)
{
    Engine engine;
    // The builder runs anew for every Instantiate, so the time covers each Create, AddComponent
    // and field assignment below.
    PrefabRegistry::Register("level/CodeObstacle",
                             []() -> GameObject&
                             {
                                 GameObject& root = GameObject::Create("Obstacle");
                                 root.AddComponent<Part>();
                                 root.AddComponent<Marker>();
                                 for (int i = 0; i < 19; ++i)
                                 {
                                     GameObject& child = GameObject::Create("Part", &root.Transform());
                                     child.Transform().SetLocalPosition({static_cast<float>(i), 0, 0});
                                     Part& part = child.AddComponent<Part>();
                                     part.speed = 2.5f;
                                     part.offset = {0, 1, 0};
                                     part.tint = {1, 0.5f, 0};
                                     // Each child refers back to the root of its own tree, so no
                                     // link crosses from one instance to another.
                                     part.link = &root;
                                     child.AddComponent<Marker>().id = i;
                                 }
                                 return root;
                             });
    std::vector<GameObject*> roots;
    roots.reserve(1000);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            roots.push_back(PrefabRegistry::Instantiate("level/CodeObstacle"));
        }
        state.PauseTiming();
        for (GameObject* root : roots)
        {
            Object::Destroy(root);
        }
        roots.clear();
        engine.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateCodeBuiltPrefab1000)->Unit(benchmark::kMillisecond);

// The same tree copied from a live original, for comparison.
void BM_CloneTwentyObjectTree1000(benchmark::State& state)
{
    Engine engine;
    GameObject& original = GameObject::Create("Obstacle");
    original.AddComponent<Part>();
    original.AddComponent<Marker>();
    for (int i = 0; i < 19; ++i)
    {
        GameObject& child = GameObject::Create("Part" + std::to_string(i), &original.Transform());
        // The children keep default field values and positions; the number of objects and
        // components is what matches the other two trees.
        child.AddComponent<Part>();
        child.AddComponent<Marker>();
    }
    // The original is switched off once its tree is complete, so each copy is explicitly activated
    // after cloning, and that activation is included in the measured time.
    original.SetActive(false);
    std::vector<GameObject*> roots;
    roots.reserve(1000);
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            GameObject& copy = Object::Instantiate(original);
            copy.SetActive(true);
            roots.push_back(&copy);
        }
        state.PauseTiming();
        for (GameObject* root : roots)
        {
            Object::Destroy(root);
        }
        roots.clear();
        engine.Step(0.016f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CloneTwentyObjectTree1000)->Unit(benchmark::kMillisecond);

} // namespace
