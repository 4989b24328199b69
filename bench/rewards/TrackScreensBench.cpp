// The reward tracks, headless, on the content set: the battle-pass window opened on the first season's full
// track, and the account level track with every account level, each from its open to the end of the first
// frame (target: under 8 ms each); either list scrolled end to end and back (target: under 0.5 ms a frame;
// the "allocs/frame" counter counts the heap allocations of a scrolled frame once every row has been bound).

#include "data/tables/DataManager.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/DateTime.h"
#include "match/core/backend/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/rewards/AccountLevelRewardUI.h"
#include "ui/rewards/AccountRewardListUI.h"
#include "ui/rewards/BattlePassPage.h"
#include "ui/rewards/BattlePassTrackPageUI.h"
#include "ui/rewards/BattlePassTrackScrollListUI.h"
#include "ui/rewards/BattlePassUI.h"

#include "AllocationCounter.h"
#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>

namespace
{

using namespace Vantrel;
using Clock = std::chrono::steady_clock;
using UI::Lobby::BattlePass::BattlePassUI;

// An account halfway through the first season's pass and the account levels, the season ending in a month.
std::shared_ptr<Engine::UserData> TrackAccount()
{
    auto account = Bench::LobbyBenchScene::PlayableAccount();
    account->SetUserId("me");
    Engine::BattlePass& pass = account->BattlePass;
    pass.SeasonId = "season_01";
    pass.Type = Engine::BattlePassType::VIP;
    pass.Level = 15;
    pass.PassPoints = 1450;
    // Both dates are set from the current time, so the season is still open whenever the benchmark
    // runs.
    const auto now = std::chrono::time_point_cast<Engine::DateTimeTicks>(std::chrono::system_clock::now());
    pass.SeasonEndDate = now + std::chrono::hours(24 * 30);
    pass.StockRefillTime = now + std::chrono::hours(1);
    int levels = 0;
    for (const auto& entry : Engine::Data::DataManager::Instance().AccountLevelData())
    {
        (void)entry;
        ++levels;
    }
    // Half the levels in the table, rounded down but at least 1: 25 levels give 12, and an empty
    // table gives 1.
    account->SetAccountLevel(std::max(1, levels / 2));
    return account;
}

// Hands TrackAccount itself to the base scene, so the account comes from that function and not
// from a finished object.
struct TrackScene : Bench::LobbyBenchScene
{
    TrackScene() : LobbyBenchScene({Core::UILayerType::Center}, TrackAccount) {}

    // Steps frames until `done` holds (at most 30); false when it never did.
    bool StepUntil(const std::function<bool()>& done)
    {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // last call below lets a condition met by the 30th step still count.
        for (int frame = 0; frame < 30 && !done(); ++frame)
        {
            engine.Step(0.016f);
        }
        return done();
    }
};

// Times one opening per iteration, from OpenUI to the end of the next frame. The list is passed as
// a function and looked up anew at each use, because it may be null until the screen has been
// opened and stepped.
template <class Screen, class List>
void OpenToFirstFrame(benchmark::State& state, TrackScene& scene, Screen& screen,
                      const std::function<List*()>& list)
{
    // The first opening loads the list's row template; the measured ones start from a loaded screen.
    if (scene.ui->template OpenUI<Screen>() == nullptr ||
        !scene.StepUntil([&] { return list() != nullptr && list()->FetchedDataCount() > 0; }))
    {
        state.SkipWithError("the screen did not fill its list");
        return;
    }
    (void)scene.ui->template CloseUI<Screen>();
    // Gives the close a frame of its own, so that it does not fall into the first timed opening.
    scene.engine.Step(0.016f);
    for (auto _ : state)
    {
        const auto start = Clock::now();
        if (scene.ui->template OpenUI<Screen>() == nullptr)
        {
            state.SkipWithError("the screen did not open");
            // SkipWithError does not leave the loop by itself, hence the break.
            break;
        }
        scene.engine.Step(0.016f);
        const auto end = Clock::now();
        // Checked after the clock has stopped: an opening that bound no rows would look fast
        // without having done the work.
        if (list()->FetchedDataCount() == 0)
        {
            state.SkipWithError("the first frame showed no rows");
            break;
        }
        // The time is given in seconds, whatever unit the report uses. The close and its frame
        // below stay outside it.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->template CloseUI<Screen>();
        scene.engine.Step(0.016f);
    }
    // Read while the screen is closed again, so the list has to outlive the closing.
    state.counters["rows"] = static_cast<double>(list()->FetchedDataCount());
    (void)screen;
}

// Scrolls a horizontal list from its first row to its last and back, a quarter of the view a frame.
void ScrollEndToEnd(benchmark::State& state, TrackScene& scene, Core::UI::VTScrollListUIBase& list)
{
    Platform::RectTransform* content = list.ScrollRect() != nullptr ? list.ScrollRect()->Content() : nullptr;
    Platform::RectTransform* view = list.ScrollRect() != nullptr ? list.ScrollRect()->Viewport() : nullptr;
    if (content == nullptr)
    {
        state.SkipWithError("the list has no content");
        return;
    }
    const float viewWidth = view != nullptr ? view->Rect().width : 1760.0f;
    // The farthest the content can be shifted, or 0 when it fits the view. A content 10,000 wide
    // in a view of 1,760 gives an end of 8,240 and a step of 440.
    const float end = std::max(0.0f, content->Rect().width - viewWidth);
    const float step = std::max(1.0f, viewWidth * 0.25f);
    // An unmeasured pass in jumps of a whole view, four steps at a time, so that first-time work
    // on the rows it shows falls before the allocations are counted.
    for (float x = 0.0f; x <= end; x += step * 4.0f)
    {
        // The content moves left as the scroll offset grows, hence the minus; its height is left
        // as it was.
        content->SetAnchoredPosition(Platform::Vector2(-x, content->AnchoredPosition().y));
        scene.engine.Step(0.016f);
    }
    float x = 0.0f;
    float direction = 1.0f;
    long frames = 0;
    long allocations = 0;
    for (auto _ : state)
    {
        x += direction * step;
        if (x > end || x < 0.0f)
        {
            // A step past either end is taken back and made the other way instead. With an end of
            // 8,240 and a step of 440, x goes from 7,920 to 8,360, turns, and lands on 7,480.
            direction = -direction;
            x += 2.0f * direction * step;
        }
        // The two readings enclose just the move and the frame, so the benchmark's own bookkeeping
        // is not counted.
        const std::size_t before = Bench::AllocationCounter::Count();
        content->SetAnchoredPosition(Platform::Vector2(-x, content->AnchoredPosition().y));
        scene.engine.Step(0.016f);
        allocations += static_cast<long>(Bench::AllocationCounter::Count() - before);
        ++frames;
    }
    // No frames means the loop never ran; the check avoids dividing by zero.
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["content_px"] = content->Rect().width;
}

// Gives null while the window has no track page, since dynamic_cast passes a null pointer through.
// The callers poll it for that reason.
UI::Lobby::BattlePass::BattlePassTrackScrollListUI* TrackList(BattlePassUI& window)
{
    auto* page = dynamic_cast<UI::Lobby::BattlePass::BattlePassTrackPageUI*>(
        window.Page(UI::Lobby::BattlePass::BattlePassPage::Track));
    return page != nullptr ? page->Scroll() : nullptr;
}

void BM_OpenBattlePassWindow(benchmark::State& state)
{
    TrackScene scene;
    auto& window = scene.Load<BattlePassUI>("ui/rewards/BattlePassUI", Core::UILayerType::Center);
    // Both types are spelled out because the list type cannot be deduced from a lambda, which is
    // not itself a std::function.
    OpenToFirstFrame<BattlePassUI, UI::Lobby::BattlePass::BattlePassTrackScrollListUI>(
        state, scene, window, [&] { return TrackList(window); });
}
// UseManualTime makes the report use the times handed to SetIterationTime; without it the closing
// and its frame would count too.
BENCHMARK(BM_OpenBattlePassWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OpenAccountLevelTrack(benchmark::State& state)
{
    TrackScene scene;
    auto& track = scene.Load<UI::Rewards::AccountLevelRewardUI>("ui/rewards/AccountLevelRewardUI",
                                                                Core::UILayerType::Center);
    // The screen holds its list directly, so the lookup needs no page and no cast.
    OpenToFirstFrame<UI::Rewards::AccountLevelRewardUI, UI::Rewards::AccountRewardListUI>(
        state, scene, track, [&] { return track.List(); });
}
BENCHMARK(BM_OpenAccountLevelTrack)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ScrollBattlePassTrack(benchmark::State& state)
{
    TrackScene scene;
    auto& window = scene.Load<BattlePassUI>("ui/rewards/BattlePassUI", Core::UILayerType::Center);
    // Opened once and left open for the whole run. The wait also guarantees that TrackList is not
    // null when it is dereferenced below.
    if (scene.ui->OpenUI<BattlePassUI>() == nullptr ||
        !scene.StepUntil(
            [&] { return TrackList(window) != nullptr && TrackList(window)->FetchedDataCount() > 0; }))
    {
        state.SkipWithError("the window did not fill its track");
        return;
    }
    ScrollEndToEnd(state, scene, *TrackList(window));
}
// No manual time here: an iteration is one scrolled frame, so the loop's own time is the time per
// frame.
BENCHMARK(BM_ScrollBattlePassTrack)->Unit(benchmark::kMicrosecond);

void BM_ScrollAccountLevelTrack(benchmark::State& state)
{
    TrackScene scene;
    auto& track = scene.Load<UI::Rewards::AccountLevelRewardUI>("ui/rewards/AccountLevelRewardUI",
                                                                Core::UILayerType::Center);
    // The null test comes first in the condition, so the row count is not asked of a list that
    // does not exist yet.
    if (scene.ui->OpenUI<UI::Rewards::AccountLevelRewardUI>() == nullptr ||
        !scene.StepUntil([&] { return track.List() != nullptr && track.List()->FetchedDataCount() > 0; }))
    {
        state.SkipWithError("the track did not fill its list");
        return;
    }
    ScrollEndToEnd(state, scene, *track.List());
}
BENCHMARK(BM_ScrollAccountLevelTrack)->Unit(benchmark::kMicrosecond);

} // namespace
