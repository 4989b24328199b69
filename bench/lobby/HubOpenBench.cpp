// Opening the lobby hub, headless: the shipped hub under a scene's screen manager, with the content set's
// tables and texts and a stored account, opened through the screen manager and timed from its open hook to
// the end of the frame its open sequence finishes in (the hero, the account summary, the closed contents).
// Target: under 3 ms.

#include "app/startup/StartupPrefabs.h"
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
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
#include "ui/lobby/LobbyUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace
{

using namespace Vantrel;

struct LobbyHubScene
{
    Platform::Engine engine;
    Platform::Display display{1920, 1080};
    Platform::EventSystem& eventSystem = Platform::UIFactory::CreateEventSystem();
    Engine::Testing::ShippedContent content{VANTREL_CONTENT_DIR};
    Engine::UserDataManager accounts;
    Core::UIManager* ui = nullptr;
    UI::LobbyUI* hub = nullptr;

    LobbyHubScene()
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
        auto texts = Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Engine::Data::LocalizationManager::Instance().ConvertToData(*texts);
        auto account = std::make_shared<Engine::UserData>();
        for (const auto& [id, hero] : Engine::Data::DataManager::Instance().Heroes())
        {
            if (hero != nullptr && hero->Playable)
            {
                account->SetSelectedHeroId(id);
                break;
            }
        }
        account->SetRunnerTag("Runner#AB12");
        accounts.SetUserData(account);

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

        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("ui/lobby/LobbyUI");
        if (object == nullptr || (hub = object->GetComponent<UI::LobbyUI>()) == nullptr)
        {
            throw std::runtime_error("no lobby hub prefab");
        }
        hub->OnLoad(Core::UILayerType::Bottom, *object);
        ui->AddUI(*object);
        engine.Step(0.016f);
    }

    // Opens the hub and steps frames until its open sequence has finished; false when it did not.
    bool Open()
    {
        // The open sequence always waits for the end of a frame: a finished one here is the last open's.
        if (ui->OpenUI<UI::LobbyUI>() == nullptr || hub->OpenTask().IsCompleted())
        {
            return false;
        }
        for (int frame = 0; frame < 10 && !hub->OpenTask().IsCompleted(); ++frame)
        {
            engine.Step(0.016f);
        }
        return hub->OpenTask().IsCompleted();
    }
};

void BM_OpenLobbyHub(benchmark::State& state)
{
    LobbyHubScene scene;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const bool opened = scene.Open();
        const auto end = std::chrono::steady_clock::now();
        if (!opened)
        {
            state.SkipWithError("the hub's open did not finish");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Closed again before the next opening.
        (void)scene.ui->CloseUI<UI::LobbyUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenLobbyHub)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
