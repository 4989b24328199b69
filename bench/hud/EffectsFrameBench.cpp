// The match's effect layer on a HUD made from the level scene's list (the screen manager's three layers, a
// main camera), without a match: the frame cost of the world texts, orb flights and overlays.
//
//   BM_EffectsFrame   one frame with four world texts shown (slow motion, so each follows the world), an
//                     orb icon flying and two overlays placed (the tutorial's two grid highlights, from their
//                     shipped prefab), less the same frame with none shown, over alternating pairs of frames
//                     (target under 0.1 ms); also the heap allocations the shown effects add to a frame once
//                     warm (target none). A text or flight that ends is shown again between frames.

#include "AllocationCounter.h"

#include "app/startup/StartupPrefabs.h"
#include "levelobjects/pickups/OrbAcquireEffectUIEvent.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "ui/hud/HighlightGridEffectUI.h"
#include "ui/hud/OrbAcquireEffectUI.h"
#include "ui/hud/OrbAcquireEffectUIHandler.h"
#include "ui/hud/WorldEffectTextUI.h"
#include "ui/hud/WorldEffectTextUIHandler.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{

namespace Engine = Vantrel::Engine;
namespace Platform = Vantrel::Platform;
namespace UI = Vantrel::UI;
using Seconds = std::chrono::duration<double>;
using OrbKind = Engine::LevelObjects::OrbAcquireEffectUIEvent::E;

constexpr float kFrame = 1.0f / 60.0f;

// Builds the effect handlers and overlays without a match and switches them between shown and
// hidden. The constructor leaves the overlays hidden; KeepShown fills up whatever is missing,
// HideAll clears it, and Frame advances the engine by one step. Callers alternate these to compare
// frames with and without effects.
class EffectsStage
{
public:
    EffectsStage()
    {
        // The content path is set before the prefabs are loaded, and the prefabs before the
        // registry is asked to instantiate by key.
        Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
        _prefabs = Engine::StartupPrefabs::Load(*_content, Engine::StartupPrefabs::Folder());
        Platform::GameObject& eye = Platform::GameObject::Create("Main Camera");
        eye.SetTag(Platform::Camera::kMainCameraTag);
        _camera = &eye.AddComponent<Platform::Camera>();
        eye.transform().SetPosition(Platform::Vector3(0.0f, 4.0f, -25.0f));
        const Engine::SceneHandlerContents contents =
            Engine::EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "Level");
        for (const Engine::UIObjectAssetData& record : contents.UIObjects)
        {
            const std::string key = record.Reference.RuntimeKey();
            // Only keys containing one of these three substrings are made; the rest of the level's
            // UI list is skipped to keep it out of the frame cost.
            if (key.find("WorldEffectTextUI") == std::string::npos &&
                key.find("OrbAcquire") == std::string::npos &&
                key.find("EffectUIHandlers") == std::string::npos)
            {
                continue;
            }
            Platform::GameObject* made = Platform::PrefabRegistry::Instantiate(key);
            if (made == nullptr)
            {
                throw std::runtime_error("no prefab " + key);
            }
            Engine::LevelSpawnableSceneBase::PlaceUIObject(record, *made);
            // The orb handler is looked up on the same object that carries the text handler.
            // Objects without a text handler leave both pointers as they are.
            if (auto* texts = made->GetComponent<UI::WorldEffectTextUIHandler>())
            {
                _texts = texts;
                _orbs = made->GetComponent<UI::OrbAcquireEffectUIHandler>();
            }
        }
        if (_texts == nullptr || _orbs == nullptr)
        {
            throw std::runtime_error("the level scene's list has no effect handlers");
        }
        for (int i = 0; i < 2; ++i)
        {
            Platform::GameObject* grid = Platform::PrefabRegistry::Instantiate(
                "ui/hud/HighlightGridEffectUI", &_screens.Layer(Vantrel::Core::UILayerType::Center));
            if (grid == nullptr || grid->GetComponent<UI::HighlightGridEffectUI>() == nullptr)
            {
                throw std::runtime_error("no grid highlight prefab");
            }
            // Starts inactive, which is the state KeepShown tests for before it places a
            // highlight.
            grid->SetActive(false);
            _overlays.push_back(grid->GetComponent<UI::HighlightGridEffectUI>());
        }
        // 30 steps of 1/60 s let the new objects run for half a second before use.
        for (int i = 0; i < 30; ++i)
        {
            _engine.Step(kFrame);
        }
    }
    // The pool manager is a shared instance that outlives the stage. A destructor body runs before
    // the members are destroyed, so the pools are emptied while the engine still exists.
    ~EffectsStage() { Engine::PoolManager::Instance().Clear(); }

    // Shows what has ended: four texts and one orb flight.
    void KeepShown()
    {
        Engine::PoolManager& pools = Engine::PoolManager::Instance();
        const auto* texts = pools.GetActiveObjects(UI::WorldEffectTextUI::PoolName);
        // Counts up from the number already active, so only the shortfall is shown: with three
        // active, i starts at 3 and one text appears at x = 3. A null list counts as zero and
        // gives all four.
        for (std::size_t i = texts != nullptr ? texts->size() : 0; i < 4; ++i)
        {
            _texts->Show(Platform::Vector3(static_cast<float>(i), 2.0f, 0.0f), "-12",
                         Platform::Color(1, 0, 0, 1), 1.0f);
        }
        const auto* orbs =
            pools.GetActiveObjects(UI::OrbAcquireEffectUI::PoolName(OrbKind::SkillGaugeRecovered));
        // A null list and an empty one both mean that no orb is flying.
        if (orbs == nullptr || orbs->empty())
        {
            _orbs->ShowEffectUIEachType(OrbKind::SkillGaugeRecovered, Platform::Vector3(3.0f, 1.0f, 0.0f),
                                        0.5f);
        }
        for (std::size_t i = 0; i < _overlays.size(); ++i)
        {
            if (!_overlays[i]->gameObject().ActiveSelf())
            {
                _overlays[i]->HighlightAtPosition(
                    Platform::Vector2Int(4, 2), Platform::Vector3(static_cast<float>(i) * 2.0f, 0.5f, 0.0f));
            }
        }
    }
    void HideAll()
    {
        _texts->HideAll();
        Engine::PoolManager& pools = Engine::PoolManager::Instance();
        if (const auto* orbs =
                pools.GetActiveObjects(UI::OrbAcquireEffectUI::PoolName(OrbKind::SkillGaugeRecovered)))
        {
            // Iterates over a copy, so the loop stays valid even if deactivating an icon changes
            // the pool's active list.
            const std::vector<Platform::GameObject*> flying = *orbs;
            for (Platform::GameObject* icon : flying)
            {
                icon->SetActive(false);
            }
        }
        for (UI::HighlightGridEffectUI* overlay : _overlays)
        {
            overlay->gameObject().SetActive(false);
        }
    }
    void Frame() { _engine.Step(kFrame); }

private:
    // First member, so it exists before the content system and screens are built and goes after
    // them.
    Platform::Engine _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content =
        std::make_unique<Platform::Content::ContentSystem>();
    std::vector<std::shared_ptr<const Platform::DataPrefab>> _prefabs;
    Vantrel::Testing::ScreenManagerRoot _screens;
    Platform::Camera* _camera = nullptr;
    // These pointers do not own their targets; they are set in the constructor, which throws if
    // either handler is missing.
    UI::WorldEffectTextUIHandler* _texts = nullptr;
    UI::OrbAcquireEffectUIHandler* _orbs = nullptr;
    std::vector<UI::HighlightGridEffectUI*> _overlays;
};

void BM_EffectsFrame(benchmark::State& state)
{
    EffectsStage stage;
    // The time scale is global, so it is put back to 1 after the loop.
    Platform::Time::SetTimeScale(0.9f);
    Seconds with{};
    Seconds without{};
    double allocationsWith = 0.0;
    double allocationsWithout = 0.0;
    int pairs = 0;
    // Adds one frame's time and allocations to the given totals. The counter is read outside the
    // clock readings, so reading it is not timed.
    auto timed = [&](Seconds& total, double& allocations)
    {
        const std::size_t before = Vantrel::Bench::AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        stage.Frame();
        total += std::chrono::steady_clock::now() - start;
        allocations += static_cast<double>(Vantrel::Bench::AllocationCounter::Count() - before);
    };
    // 60 untimed frames with the effects shown, so first-use allocations fall before the
    // measurement.
    for (int i = 0; i < 60; ++i)
    {
        stage.KeepShown();
        stage.Frame();
    }
    for (auto _ : state)
    {
        // Runs outside the timed lambda, so showing effects does not count in the counters, though
        // it does count in the benchmark's own iteration time.
        stage.KeepShown();
        timed(with, allocationsWith);
        state.PauseTiming();
        // Both frames of a pair run back to back, so slow drift in the machine's speed affects
        // both sides about equally.
        stage.HideAll();
        state.ResumeTiming();
        timed(without, allocationsWithout);
        ++pairs;
    }
    Platform::Time::SetTimeScale(1.0f);
    if (pairs > 0)
    {
        // Totals are in seconds: 0.30 s with and 0.27 s without over 600 pairs gives 0.03 * 1e6 /
        // 600 = 50 us per frame.
        state.counters["effects_us"] = (with - without).count() * 1e6 / pairs;
        state.counters["frame_with_effects_us"] = with.count() * 1e6 / pairs;
        state.counters["effects_allocations_per_frame"] = (allocationsWith - allocationsWithout) / pairs;
    }
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
