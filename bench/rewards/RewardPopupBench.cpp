// A claim's rewards shown, headless: a claim answer of three boxes of ten entries each and twenty other
// rewards, read into records (each box merged and sorted, the others from the content table) and presented
// under a scene's screen manager, tapped through to the common reward popup's last reward with the
// animations' events fired at once. BM_ClaimAnswerToLastReward shows the other rewards in the shipped popup
// only; BM_ClaimAnswerThroughTheBoxesToLastReward opens the three boxes on the shipped loot-box screen first
// (its model made beforehand, as after a first opening) and chains the popup to its close, as a claim does.
// Target: under 5 ms of client CPU for the whole, no single tap over 1 ms (the "max_tap_us" counter). Both
// are measured in the thread's CPU time, so a loaded machine's waits for a core do not count.

#include "data/tables/ContentDetailData.h"
#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "ui/rewards/LootBoxCamController.h"
#include "ui/rewards/LootBoxReward.h"
#include "ui/rewards/LootBoxRewardUI.h"
#include "ui/rewards/LootBoxSequenceEvent.h"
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
    UI::Rewards::LootBoxRewardUI* boxes = nullptr;

    RewardPopupScene()
        : LobbyBenchScene({Core::UILayerType::Center, Core::UILayerType::Top},
                          [] { return std::make_shared<Engine::UserData>(); })
    {
        popup = &Load<UI::CommonRewardPopupUI>("ui/rewards/CommonRewardPopupUI", Core::UILayerType::Top);
        boxes = &Load<UI::Rewards::LootBoxRewardUI>("ui/rewards/LootBoxRewardUI", Core::UILayerType::Center);
        engine.Step(0.016f);
    }

    // One opening run to its end on the frame loop, so the box model stands made for the measured ones.
    bool MakeTheBoxModel()
    {
        UI::Rewards::LootBoxRewardUI::Open(
            {UI::Rewards::LootBoxReward(Engine::Data::LootBoxTier::Common, {})}, {});
        for (int frame = 0; frame < 600 && UI::Rewards::LootBoxCamController::Current() != nullptr &&
                            UI::Rewards::LootBoxCamController::Current()->Model() == nullptr;
             ++frame)
        {
            engine.Step(0.016f);
        }
        const bool made = UI::Rewards::LootBoxCamController::Current() != nullptr &&
                          UI::Rewards::LootBoxCamController::Current()->Model() != nullptr;
        boxes->Close();
        engine.Step(0.016f);
        return made;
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

void BM_ClaimAnswerThroughTheBoxesToLastReward(benchmark::State& state)
{
    using UI::Rewards::LootBoxSequenceEvent;
    using Seq = LootBoxSequenceEvent::E;
    RewardPopupScene scene;
    if (!scene.MakeTheBoxModel())
    {
        state.SkipWithError("the box model was not made");
        return;
    }
    const ClaimAnswer answer;
    UI::Rewards::LootBoxRewardUI& screen = *scene.boxes;
    double maxTap = 0.0;
    // A tap, then the events its animations would send once they end.
    auto tap = [&](auto&& then)
    {
        const auto tapStart = Clock::now();
        screen.ProgressToNextSequence();
        then();
        maxTap = std::max(maxTap, std::chrono::duration<double, std::micro>(Clock::now() - tapStart).count());
    };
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
        UI::Rewards::LootBoxRewardUI::Open(std::move(boxes),
                                           [&rewards] { UI::CommonRewardPopupUI::Open(rewards); });
        // The box comes in: its appear state ends.
        LootBoxSequenceEvent::Trigger(LootBoxSequenceEvent::AnimState::Finish);
        while (screen.CurrentSequence() != Seq::ShowAllRewards &&
               screen.CurrentSequence() != Seq::UICloseFromSingleReward)
        {
            tap(
                [&]
                {
                    switch (screen.CurrentSequence())
                    {
                    case Seq::ShowFirstReward:
                    case Seq::ShowNextReward:
                        screen.PlaySingleRewardEffect();
                        break;
                    case Seq::BoxDisappear:
                        // The box leaves and the next one comes in.
                        LootBoxSequenceEvent::Trigger(LootBoxSequenceEvent::AnimState::Finish);
                        LootBoxSequenceEvent::Trigger(LootBoxSequenceEvent::AnimState::Finish);
                        break;
                    default:
                        break;
                    }
                });
        }
        // The list of everything won; a tap closes it and the close state's end closes the screen, which
        // opens the popup.
        tap([&] { screen.Close(); });
        while (!scene.popup->IsLastReward())
        {
            const auto tapStart = Clock::now();
            scene.popup->OnClickNext();
            scene.popup->PlaySingleRewardEffect();
            maxTap =
                std::max(maxTap, std::chrono::duration<double, std::micro>(Clock::now() - tapStart).count());
        }
        const auto end = Clock::now();
        if (scene.popup->ShownCount() != rewards.size() ||
            scene.ui->IsOpenedUI<UI::Rewards::LootBoxRewardUI>())
        {
            state.SkipWithError("the boxes and the popup did not reach their last reward");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->CloseUI<UI::CommonRewardPopupUI>();
        scene.engine.Step(0.016f);
    }
    state.counters["max_tap_us"] = maxTap;
}
BENCHMARK(BM_ClaimAnswerThroughTheBoxesToLastReward)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
