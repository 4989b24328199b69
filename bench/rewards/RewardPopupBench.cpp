// A claim's rewards shown, headless: a claim answer of three boxes of ten entries each and twenty other
// rewards, read into records (each box merged and sorted, the others from the content table) and presented
// in the shipped common reward popup under a scene's screen manager, tapped through to its last reward with
// the reveal animation's effect event fired at once on each.
// Target: under 5 ms of client CPU for the whole, no single tap over 1 ms (the "max_tap_us" counter). Both
// are measured in the thread's CPU time, so a loaded machine's waits for a core do not count.

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/RewardSlotData.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;

// The calling thread's CPU time.
struct ThreadCpuClock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadCpuClock, duration>;
    static time_point now()
    {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};
using Clock = ThreadCpuClock;

struct RewardPopupScene : Bench::LobbyBenchScene
{
    UI::CommonRewardPopupUI* popup = nullptr;

    RewardPopupScene()
        : LobbyBenchScene({Core::UILayerType::Top}, [] { return std::make_shared<Engine::UserData>(); })
    {
        popup = &Load<UI::CommonRewardPopupUI>("ui/rewards/CommonRewardPopupUI", Core::UILayerType::Top);
        engine.Step(0.016f);
    }
};

// The answer: three boxes of ten entries (gold, gems, material and power-ups, some repeated) and twenty other
// rewards of every kind the content table holds.
struct ClaimAnswer
{
    std::vector<std::vector<frontend::RewardClaimEntry>> boxes;
    std::vector<std::pair<Engine::Data::RecordPtr<Engine::Data::ContentDetailData>, int>> others;

    ClaimAnswer()
    {
        const std::vector<int> ids{9001, 9002, 9008, 20001, 20002, 20003, 20007, 9001, 20010, 9002};
        for (int box = 0; box < 3; ++box)
        {
            std::vector<frontend::RewardClaimEntry> entries;
            for (std::size_t i = 0; i < ids.size(); ++i)
            {
                frontend::RewardClaimEntry entry;
                entry.set_contentid(std::to_string(ids[(i + box) % ids.size()]));
                entry.set_amount(static_cast<int>(i) + 1);
                entries.push_back(entry);
            }
            boxes.push_back(entries);
        }
        for (const auto& [id, row] : Engine::Data::DataManager::Instance().ContentData())
        {
            if (others.size() == 20)
            {
                break;
            }
            if (row != nullptr && row->ContentType != Engine::Data::ContentType::LootBox)
            {
                others.emplace_back(row, 3);
            }
        }
    }
};

void BM_ClaimAnswerToLastReward(benchmark::State& state)
{
    RewardPopupScene scene;
    const ClaimAnswer answer;
    double maxTap = 0.0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        std::vector<UI::Rewards::LootBoxReward> boxes;
        for (const auto& entries : answer.boxes)
        {
            boxes.emplace_back(Engine::Data::LootBoxTier::Epic, entries);
        }
        std::vector<UI::Rewards::RewardSlotData> rewards;
        for (const auto& [row, amount] : answer.others)
        {
            rewards.emplace_back(*row, amount);
        }
        UI::CommonRewardPopupUI::Open(rewards);
        while (!scene.popup->IsLastReward())
        {
            const auto tapStart = Clock::now();
            scene.popup->OnClickNext();
            // The reveal animation's event, fired at once.
            scene.popup->PlaySingleRewardEffect();
            maxTap =
                std::max(maxTap, std::chrono::duration<double, std::micro>(Clock::now() - tapStart).count());
        }
        const auto end = Clock::now();
        benchmark::DoNotOptimize(boxes.data());
        if (scene.popup->ShownCount() != rewards.size())
        {
            state.SkipWithError("the popup did not reach its last reward");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->CloseUI<UI::CommonRewardPopupUI>();
        scene.engine.Step(0.016f);
    }
    state.counters["max_tap_us"] = maxTap;
}
BENCHMARK(BM_ClaimAnswerToLastReward)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
