// Opening the title screen, headless: the shipped title instantiated under a scene's screen manager, loaded
// and registered as the title scene does, through its first frame (its creation, its start and the
// canvases' layout pass). Target: under 2 ms.

#include "app/startup/StartupPrefabs.h"
#include "framework/ui/UIManager.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/content/ShippedContent.h"
#include "ui/title/TitleUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace
{

using namespace Vantrel;

struct TitleScreenScene
{
    Platform::Engine engine;
    Platform::Display display{1920, 1080};
    Platform::EventSystem& eventSystem = Platform::UIFactory::CreateEventSystem();
    Engine::Testing::ShippedContent content{VANTREL_CONTENT_DIR};
    Core::UIManager* ui = nullptr;

    TitleScreenScene()
    {
        Platform::Content::ContentPrefabs::Options options;
        options.Classes = Engine::StartupPrefabs::ComponentClasses();
        options.LayerByName = [](std::string_view name) -> std::optional<int>
        {
            const int layer = Platform::LayerMask::NameToLayer(name);
            return layer < 0 ? std::nullopt : std::optional<int>(layer);
        };
        Platform::Content::ContentPrefabs::LoadFolder(
            content.System(), std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs", options);
        Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("UIRoot");
        canvas.gameObject().SetActive(false);
        ui = &canvas.gameObject().AddComponent<Core::UIManager>();
        ui->SetUILayer(Core::UILayerType::Bottom,
                       Platform::UIFactory::CreateObject("Bottom", &canvas.transform()).transform());
        canvas.gameObject().SetActive(true);
        engine.Step(0.016f);
    }

    Platform::GameObject& Open()
    {
        Platform::GameObject* title = Platform::PrefabRegistry::Instantiate("ui/title/TitleUI");
        if (title == nullptr)
        {
            throw std::runtime_error("no title prefab");
        }
        Core::IBaseUI* screen = title->GetComponent<Core::IBaseUI>();
        screen->OnLoad(Core::UILayerType::Bottom, *title);
        ui->AddUI(*title);
        engine.Step(0.016f);
        Platform::Canvas::ForceUpdateCanvases();
        return *title;
    }
};

void BM_OpenTitle(benchmark::State& state)
{
    TitleScreenScene scene;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        Platform::GameObject& title = scene.Open();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Gone again before the next opening, as when the scene leaves.
        scene.ui->ClearUI();
        Platform::Object::Destroy(title);
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenTitle)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
