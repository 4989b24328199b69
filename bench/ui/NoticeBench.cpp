// Opening the common notice, headless: from AnnouncementUI::Open to the notice's laid-out frame (the
// screen manager's opening, the text written, the canvases' layout pass), with the shipped prefab under a
// scene's screen manager. Target: under 0.5 ms.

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
#include "ui/AnnouncementUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace
{

using namespace Vantrel;

struct NoticeScene
{
    Platform::Engine engine;
    Platform::Display display{1920, 1080};
    Platform::EventSystem& eventSystem = Platform::UIFactory::CreateEventSystem();
    Engine::Testing::ShippedContent content{VANTREL_CONTENT_DIR};

    NoticeScene()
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
        Platform::GameObject& root = Platform::GameObject::Create("UIRoot");
        root.SetActive(false);
        auto& ui = root.AddComponent<Core::UIManager>();
        ui.SetUILayer(Core::UILayerType::Top,
                      Platform::GameObject::Create("Top", &root.transform()).transform());
        root.SetActive(true);
        Platform::GameObject* notice = Platform::PrefabRegistry::Instantiate("ui/AnnouncementUI");
        if (notice == nullptr)
        {
            throw std::runtime_error("no notice prefab");
        }
        Core::IBaseUI* screen = notice->GetComponent<Core::IBaseUI>();
        screen->OnLoad(Core::UILayerType::Top, *notice);
        ui.AddUI(*notice);
        engine.Step(0.016f);
    }
};

void BM_OpenNotice(benchmark::State& state)
{
    NoticeScene scene;
    int opening = 0;
    for (auto _ : state)
    {
        const std::string message = "The server did not answer (" + std::to_string(++opening) + ")";
        const auto start = std::chrono::steady_clock::now();
        UI::AnnouncementUI::Open(message).Forget();
        Platform::Canvas::ForceUpdateCanvases();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Closed again, and a frame on, so that the openings' waits end as they would.
        Core::UIManager::Instance().CloseUI<UI::AnnouncementUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenNotice)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
