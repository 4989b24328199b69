// Opening the lobby hub, headless: the shipped hub under a scene's screen manager, with the content set's
// tables and texts and a stored account, opened through the screen manager and timed from its open hook to
// the end of the frame its open sequence finishes in (the hero, the account summary, the closed contents).
// Target: under 3 ms.

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "ui/lobby/LobbyUI.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace
{

using namespace Vantrel;

struct LobbyHubScene : Bench::LobbyBenchScene
{
    UI::LobbyUI* hub = nullptr;

    LobbyHubScene()
        : LobbyBenchScene({Core::UILayerType::Bottom},
                          []
                          {
                              auto account = PlayableAccount();
                              account->SetRunnerTag("Runner#AB12");
                              return account;
                          })
    {
        hub = &Load<UI::LobbyUI>("ui/lobby/LobbyUI", Core::UILayerType::Bottom);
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
