// The tutorial's costs on the main thread, headless, with the content set's tables and texts:
// - opening the lobby dialog: the shipped dialog under a scene's screen manager, opened by its command beside
//   the shipped hub's play button (placement and first line). Target: under 2 ms.
// - attaching a highlight: the shipped mask lifting the hub's play button (its canvas, sorting, raycaster and
//   the scroll views around it), opened by its command. Target: under 2 ms.
// - an observer's re-check: the authored scenarios' observers active, one account synchronisation re-checking
//   every condition that listens to it, none changing. Target: under 50 us.

#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "tutorial/TutorialInvoker.h"
#include "tutorial/ui/HighlightMaskUI.h"
#include "tutorial/ui/HighlightUICommand.h"
#include "tutorial/ui/OutGameDialogCommand.h"
#include "tutorial/ui/OutGameDialogUI.h"
#include "ui/lobby/LobbyUI.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace
{

using namespace Vantrel;

struct TutorialLobbyScene : Bench::LobbyBenchScene
{
    TutorialLobbyScene()
        : LobbyBenchScene({Core::UILayerType::Top, Core::UILayerType::Bottom},
                          []
                          {
                              auto account = std::make_shared<Engine::UserData>();
                              account->SetTaskClaimable("tu_attendance", 1);
                              return account;
                          })
    {
        Load<UI::LobbyUI>("ui/lobby/LobbyUI", Core::UILayerType::Bottom);
        Load<UI::Tutorial::OutGameDialogUI>("ui/tutorial/OutGameDialogUI", Core::UILayerType::Top);
        Load<UI::Tutorial::HighlightMaskUI>("ui/tutorial/HighlightMaskUI", Core::UILayerType::Top);
        engine.Step(0.016f);
    }
};

void BM_OpenTutorialDialog(benchmark::State& state)
{
    TutorialLobbyScene scene;
    Engine::Tutorial::OutGameDialogCommand command;
    UI::Tutorial::OutGameDialogData& data = command.DialogData();
    data.targetLayer = Core::UILayerType::Bottom;
    data.uiPath = "LobbyUI/Play/PlayButton";
    data.direction = UI::Tutorial::DialogDirection::Left;
    data.dialogKeys = {"tutorial_matchmaking_1"};
    command.Init();
    if (data.GetUIElement() == nullptr)
    {
        state.SkipWithError("no play button to stand beside");
        return;
    }
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        command.Execute();
        const auto end = std::chrono::steady_clock::now();
        if (!scene.ui->IsOpenedUI<UI::Tutorial::OutGameDialogUI>())
        {
            state.SkipWithError("the dialog did not open");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        scene.ui->CloseUI<UI::Tutorial::OutGameDialogUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenTutorialDialog)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AttachHighlight(benchmark::State& state)
{
    TutorialLobbyScene scene;
    Engine::Tutorial::HighlightUICommand command;
    UI::Tutorial::HighlightUIData& data = command.HighlightData();
    data.targetLayer = Core::UILayerType::Bottom;
    data.uiPath = "LobbyUI/Play/PlayButton";
    data.highlightEndType = UI::Tutorial::HighlightEndType::DetachOnInteract;
    command.Init();
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        command.Execute();
        const auto end = std::chrono::steady_clock::now();
        auto* mask = scene.ui->GetUI<UI::Tutorial::HighlightMaskUI>();
        if (mask == nullptr || mask->AttachedCount() == 0)
        {
            state.SkipWithError(mask == nullptr ? "no highlight mask" : "the highlight did not attach");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        scene.ui->CloseUI<UI::Tutorial::HighlightMaskUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_AttachHighlight)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ObserverRecheck(benchmark::State& state)
{
    TutorialLobbyScene scene;
    Platform::GameObject& object = Platform::GameObject::Create("TutorialInvoker");
    auto& invoker = object.AddComponent<Engine::Tutorial::TutorialInvoker>();
    invoker.LoadScenarios(std::filesystem::path(VANTREL_CONTENT_DIR) / "tutorial" / "scenarios.json");
    invoker.ActivateObservers();
    auto synced = std::make_shared<Engine::UserData>(scene.accounts.UserData());
    for (auto _ : state)
    {
        Engine::UserDataSyncEvent::Trigger(synced);
    }
    if (invoker.IsPlayingTutorial())
    {
        state.SkipWithError("a re-check started a tutorial");
    }
}
BENCHMARK(BM_ObserverRecheck)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
