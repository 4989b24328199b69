// The runners screen opened, headless: the shipped runners screen (with its upgrade popup) under a scene's
// screen manager, for an account that owns every playable runner in its skins, so the list shows every
// runner's card with its level and progress. One iteration opens the screen (the focused runner's details,
// the zigzag list built and drawn), runs its first frame and closes it again.
// Target: under 6 ms of client CPU for an open and its first frame.

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "ui/shop/RunnerUpgradeUI.h"
#include "ui/shop/RunnersUI.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{

using namespace Vantrel;
using Clock = std::chrono::steady_clock;

std::shared_ptr<Engine::UserData> EveryRunnerAccount()
{
    auto account = Bench::LobbyBenchScene::PlayableAccount();
    const Engine::Data::DataManager& tables = Engine::Data::DataManager::Instance();
    for (const auto& hero : tables.AllHeroes())
    {
        if (hero == nullptr || !hero->Playable)
        {
            continue;
        }
        std::vector<std::int32_t> skins;
        if (const auto* list = tables.CharacterSkinData().Find(hero->ID); list != nullptr && *list != nullptr)
        {
            for (const auto& skin : **list)
            {
                skins.push_back(skin->ID);
            }
        }
        const std::int32_t worn = skins.empty() ? 0 : skins.front();
        account->Heroes.emplace_back(hero->ID, 3, 1, 0.0f, skins, worn);
    }
    return account;
}

int ShownRunners()
{
    int count = 0;
    for (const auto& hero : Engine::Data::DataManager::Instance().AllHeroes())
    {
        count += hero != nullptr && hero->ShouldDisplay() ? 1 : 0;
    }
    return count;
}

void BM_OpenRunners(benchmark::State& state)
{
    Bench::LobbyBenchScene scene({Core::UILayerType::Center, Core::UILayerType::Top}, EveryRunnerAccount);
    UI::RunnersUI& screen = scene.Load<UI::RunnersUI>("ui/shop/RunnersUI", Core::UILayerType::Center);
    (void)scene.Load<UI::RunnerUpgradeUI>("ui/shop/RunnerUpgradeUI", Core::UILayerType::Top);
    scene.engine.Step(0.016f);
    Platform::Transform* listObject = screen.gameObject().transform().Find("Lists/RunnersList");
    auto* list = listObject != nullptr ? listObject->gameObject().GetComponent<Core::UI::VTScrollListUIBase>()
                                       : nullptr;
    if (list == nullptr)
    {
        state.SkipWithError("the runners screen has no list");
        return;
    }
    // The list makes its rows on the screen's first showing.
    (void)scene.ui->OpenUI<UI::RunnersUI>();
    for (int i = 0; i < 3; ++i)
    {
        scene.engine.Step(0.016f);
    }
    (void)scene.ui->CloseUI<UI::RunnersUI>();
    scene.engine.Step(0.016f);
    const int runners = ShownRunners();
    for (auto _ : state)
    {
        const auto start = Clock::now();
        UI::RunnersUI* opened = scene.ui->OpenUI<UI::RunnersUI>();
        scene.engine.Step(0.016f);
        const auto end = Clock::now();
        if (opened == nullptr || list->FetchedDataCount() != runners)
        {
            state.SkipWithError("the runners screen did not open with every runner");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->CloseUI<UI::RunnersUI>();
        scene.engine.Step(0.016f);
    }
    state.counters["runners"] = runners;
}
BENCHMARK(BM_OpenRunners)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
