// The rank leaderboard and the settings screen, headless, on the shipped prefabs with the content set's
// tables and texts and a stored account:
// - a 1,000-entry answer ordered (ties, unranked rows, the player's own row) and handed to the list: under 2
// ms;
// - the filled list scrolled end to end, a quarter row a frame: under 0.5 ms a frame, no allocation once
// warm;
// - the settings screen's open, from its open hook to the end of the frame its open finishes in: under 2 ms.

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/lobby/RankLeaderboardSlotListUI.h"
#include "ui/lobby/RankLeaderboardUI.h"
#include "ui/lobby/SettingUI.h"

#include "AllocationCounter.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;

constexpr int kRankEntries = 1000;

struct SettingsScreensScene : Bench::LobbyBenchScene
{
    SettingsScreensScene()
        : LobbyBenchScene({Core::UILayerType::Center},
                          []
                          {
                              auto account = PlayableAccount();
                              account->SetUserId("me");
                              account->SetRunnerTag("Runner#AB12");
                              account->SetRanked(true);
                              return account;
                          })
    {
    }

    template <class T> T& Load(const char* prefab)
    {
        T& screen = LobbyBenchScene::Load<T>(prefab, Core::UILayerType::Center);
        engine.Step(0.016f);
        return screen;
    }

    // The rank list of the opened leaderboard screen, its rows made.
    UI::Lobby::RankLeaderboardSlotListUI& RankList()
    {
        auto& screen = Load<UI::RankLeaderboardUI>("ui/lobby/RankLeaderboardUI");
        screen.gameObject().SetActive(true);
        engine.Step(0.016f);
        auto* list = screen.gameObject().GetComponentInChildren<UI::Lobby::RankLeaderboardSlotListUI>();
        if (list == nullptr || list->ScrollList() == nullptr)
        {
            throw std::runtime_error("no rank list");
        }
        return *list;
    }
};

// A global answer: MMRs falling in pairs of ties, every tenth row unranked, tags of mixed case.
std::vector<commons::MmrLeaderboardEntry> RankAnswer()
{
    std::vector<commons::MmrLeaderboardEntry> entries;
    entries.reserve(kRankEntries);
    for (int i = 0; i < kRankEntries; ++i)
    {
        commons::MmrLeaderboardEntry& entry = entries.emplace_back();
        entry.set_userid("user-" + std::to_string(i));
        entry.set_runnertag((i % 3 == 0 ? "Runner" : "runner") + std::to_string(i) + "#" +
                            std::to_string(1000 + i));
        entry.set_mmr(5000.0f - static_cast<float>(i / 2) * 3.0f);
        entry.set_ranked(i % 10 != 9);
        entry.set_selectedheroid("1");
        entry.set_selectedskinid("101");
    }
    return entries;
}

void BM_RankLeaderboardOrderAndFill(benchmark::State& state)
{
    SettingsScreensScene scene;
    UI::Lobby::RankLeaderboardSlotListUI& list = scene.RankList();
    const std::vector<commons::MmrLeaderboardEntry> answer = RankAnswer();
    for (auto _ : state)
    {
        const UI::RankLeaderboardUI::Rows rows = UI::RankLeaderboardUI::SortLeaderboardEntries(1200, answer);
        list.Refresh(rows);
        benchmark::DoNotOptimize(list.ScrollList()->FetchedDataCount());
    }
    state.counters["rows"] = static_cast<double>(list.ScrollList()->FetchedDataCount());
}
BENCHMARK(BM_RankLeaderboardOrderAndFill)->Unit(benchmark::kMicrosecond);

void BM_RankLeaderboardScroll(benchmark::State& state)
{
    SettingsScreensScene scene;
    UI::Lobby::RankLeaderboardSlotListUI& list = scene.RankList();
    list.Refresh(UI::RankLeaderboardUI::SortLeaderboardEntries(1200, RankAnswer()));
    scene.engine.Step(0.016f);
    Platform::RectTransform* content = list.ScrollList()->ScrollRect()->Content();
    // A row and the prefab's spacing; about seven rows stand in view.
    const float pitch = list.ScrollList()->ContentActualSize().y + 8.0f;
    const float end = (static_cast<float>(kRankEntries) - 7.0f) * pitch;
    const float step = pitch * 0.25f;
    float y = 0.0f;
    float direction = 1.0f;
    long frames = 0;
    long allocations = 0;
    // One pass end to end and back first, so every row has been bound once.
    for (float warm = 0.0f; warm < end; warm += step * 40.0f)
    {
        content->SetAnchoredPosition(Platform::Vector2(0, warm));
        scene.engine.Step(0.016f);
    }
    for (auto _ : state)
    {
        y += direction * step;
        if (y > end || y < 0.0f)
        {
            direction = -direction;
            y += 2.0f * direction * step;
        }
        const std::size_t before = Vantrel::Bench::AllocationCounter::Count();
        content->SetAnchoredPosition(Platform::Vector2(0, y));
        scene.engine.Step(0.016f);
        allocations += static_cast<long>(Vantrel::Bench::AllocationCounter::Count() - before);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_RankLeaderboardScroll)->Unit(benchmark::kMicrosecond);

void BM_OpenSettings(benchmark::State& state)
{
    SettingsScreensScene scene;
    auto& settings = scene.Load<UI::SettingUI>("ui/lobby/SettingUI");
    for (auto _ : state)
    {
        const int before = settings.RefreshCount();
        const auto start = std::chrono::steady_clock::now();
        if (scene.ui->OpenUI<UI::SettingUI>() == nullptr)
        {
            state.SkipWithError("the settings screen did not open");
            break;
        }
        for (int frame = 0; frame < 10 && settings.RefreshCount() == before; ++frame)
        {
            scene.engine.Step(0.016f);
        }
        const auto end = std::chrono::steady_clock::now();
        if (settings.RefreshCount() == before)
        {
            state.SkipWithError("the settings screen's open did not finish");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->CloseUI<UI::SettingUI>();
        scene.engine.Step(0.016f);
    }
}
BENCHMARK(BM_OpenSettings)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
