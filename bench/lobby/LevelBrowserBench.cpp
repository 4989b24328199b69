// The level browser with 1,000 levels, on its shipped prefabs: a tab switch (filter, sort, refill; target
// under 2 ms), the list scrolled end to end (target under 0.5 ms a frame, no allocation once warm), and the
// details screen opened on a level to the end of its first frame (target under 5 ms).

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/CustomLevelListUI.h"
#include "ui/levels/CustomLevelUI.h"
#include "ui/levels/LevelSlotData.h"

#include "AllocationCounter.h"
#include "LobbyBenchScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;
using UI::CustomLevelUI;
using UI::LevelSlotData;

// The scroll range and the tab contents follow from this count, and the shares below are worked
// out for 1,000.
constexpr int kLevels = 1000;

// 1,000 levels: a tenth featured, half published, a tenth official, a twentieth the player's own, each with
// its picture already loaded (the rows show it without a download).
std::vector<std::shared_ptr<LevelSlotData>> BrowserLevels()
{
    // One texture and one sprite serve all the levels, so picture memory does not grow with the
    // count.
    auto texture = std::make_shared<Platform::Texture2D>(455, 256);
    const std::shared_ptr<Platform::Sprite> picture =
        Platform::Sprite::Create(texture, Platform::Rect(0, 0, 455, 256), Platform::Vector2(0.5f, 0.5f));
    std::vector<std::shared_ptr<LevelSlotData>> levels;
    levels.reserve(kLevels);
    const Engine::DateTime base = Engine::DateTime{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};
    for (int i = 0; i < kLevels; ++i)
    {
        auto level = std::make_shared<LevelSlotData>();
        level->IsMyMap = i % 20 == 0;
        // The official test comes first, but the two cases cannot meet: i % 10 == 1 is odd and i %
        // 20 == 0 is even. The id "me" must equal the user id the scene's account is given.
        level->CreatorId = i % 10 == 1      ? LevelSlotData::kOfficialCreatorId
                           : level->IsMyMap ? "me"
                                            : "creator-" + std::to_string(i % 97);
        level->CreatorTag = "Runner#" + std::to_string(1000 + i);
        level->MapName = "Community level number " + std::to_string(i);
        level->Mode = static_cast<Engine::Data::ModeType>(i % 5);
        level->Thumbnail = picture;
        // One minute apart, so no two levels share a creation date and sorting by it has a single
        // right order.
        level->CreatedDate = base + std::chrono::minutes(i);
        // The 500 even levels and the 100 official ones, which are odd, get a date: 600 in all.
        // The hours wrap at 300, so levels 2 and 302 tie.
        if (i % 2 == 0 || i % 10 == 1)
        {
            level->PublishedDate = base + std::chrono::hours(i % 300);
        }
        // A multiple of ten is even, so a featured level also has a published date. These 100
        // levels share 17 dates, since level 170 wraps round to the date of level 0.
        if (i % 10 == 0)
        {
            level->FeaturedDate = base + std::chrono::hours(i % 170);
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

// Builds the browser, fills its list with the 1,000 levels and leaves it on the New tab, so the
// benchmarks start from the same state.
struct BrowserScene : Bench::LobbyBenchScene
{
    BrowserScene()
        : LobbyBenchScene({Core::UILayerType::Center, Core::UILayerType::Top},
                          []
                          {
                              auto account = PlayableAccount();
                              account->SetUserId("me");
                              return account;
                          }),
          browser(Load<CustomLevelUI>("ui/levels/CustomLevelUI", Core::UILayerType::Center))
    {
        // The screen object is switched on directly instead of being opened through the screen
        // manager, and gets a frame before its list is looked up.
        browser.gameObject().SetActive(true);
        engine.Step(0.016f);
        list = browser.gameObject().GetComponentInChildren<UI::CustomLevelListUI>();
        if (list == nullptr)
        {
            throw std::runtime_error("the browser has no list");
        }
        // The data goes in before the tab is chosen, so the selection that follows works on the
        // full store.
        list->SetData(BrowserLevels());
        browser.SetTab(CustomLevelUI::Tab::New);
        engine.Step(0.016f);
    }

    CustomLevelUI& browser;
    UI::CustomLevelListUI* list = nullptr;
};

// The timed part is the SetTab call and the count read after it. No frame is stepped in the loop,
// so layout and drawing done by a later frame are not in the figure.
void BM_LevelBrowserTabSwitch(benchmark::State& state)
{
    BrowserScene scene;
    // The scene starts on New and this order starts with Featured, so no iteration, the first and
    // the wrap-around included, selects the tab that is already shown.
    const CustomLevelUI::Tab tabs[] = {CustomLevelUI::Tab::Featured, CustomLevelUI::Tab::New,
                                       CustomLevelUI::Tab::Official, CustomLevelUI::Tab::MyLevels};
    std::size_t next = 0;
    for (auto _ : state)
    {
        scene.browser.SetTab(tabs[next]);
        next = (next + 1) % std::size(tabs);
        benchmark::DoNotOptimize(scene.list->FetchedDataCount());
    }
    // The loop can stop on any of the four tabs, so New is chosen again to make the counter mean
    // the same thing in every run.
    scene.browser.SetTab(CustomLevelUI::Tab::New);
    state.counters["new tab rows"] = static_cast<double>(scene.list->FetchedDataCount());
}
BENCHMARK(BM_LevelBrowserTabSwitch)->Unit(benchmark::kMicrosecond);

void BM_LevelBrowserScroll(benchmark::State& state)
{
    BrowserScene scene;
    // The whole store in one list: three rows a line.
    scene.browser.SetTab(CustomLevelUI::Tab::New);
    // Set after SetTab so that this filter and sort key are the last ones given to the list. The
    // filter accepts everything, which makes the list as long as it can be.
    scene.list->SetListCondition([](const LevelSlotData&) { return true; },
                                 [](const LevelSlotData& level) { return level.CreatedDate; });
    scene.engine.Step(0.016f);
    Platform::RectTransform* content = scene.list->ScrollRect()->Content();
    // Distance from one line to the next: the slot's height plus a gap of 16.
    const float pitch = scene.list->ContentActualSize().y + 16.0f;
    // Rounds up so that a part-filled last line counts: 1,000 rows give 1002 / 3 = 334 lines.
    const float lines = static_cast<float>((scene.list->FetchedDataCount() + 2) / 3);
    // Three lines stay in view at the bottom, so 334 lines leave 331 pitches of travel.
    const float end = (lines - 3.0f) * pitch;
    // A quarter line a frame. The warm-up moves eight of these, two lines at a time, which is less
    // than the three in view, so no line is jumped over.
    const float step = pitch * 0.25f;
    // One pass end to end first, so every row has been bound once.
    for (float warm = 0.0f; warm < end; warm += step * 8.0f)
    {
        content->SetAnchoredPosition(Platform::Vector2(0, warm));
        scene.engine.Step(0.016f);
    }
    float y = 0.0f;
    float direction = 1.0f;
    long frames = 0;
    long allocations = 0;
    for (auto _ : state)
    {
        y += direction * step;
        // Turns round at either end. The step that overshot is undone and one is taken the other
        // way: 331.25 pitches becomes 330.75, and -0.25 becomes 0.25.
        if (y > end || y < 0.0f)
        {
            direction = -direction;
            y += 2.0f * direction * step;
        }
        // The count is taken right around the move and the frame, so allocations made elsewhere in
        // the run stay out of it.
        const std::size_t before = Bench::AllocationCounter::Count();
        content->SetAnchoredPosition(Platform::Vector2(0, y));
        scene.engine.Step(0.016f);
        allocations += static_cast<long>(Bench::AllocationCounter::Count() - before);
        ++frames;
    }
    state.counters["rows"] = static_cast<double>(scene.list->FetchedDataCount());
    // An average over the timed frames, so a single allocation in a long run shows as a small
    // fraction, not as zero.
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_LevelBrowserScroll)->Unit(benchmark::kMicrosecond);

// Times showing one level's details and the frame after it. The closing and its frame fall outside
// the clock readings.
void BM_LevelDetailsOpen(benchmark::State& state)
{
    BrowserScene scene;
    auto& details =
        scene.Load<UI::CustomLevelInfoUI>("ui/levels/CustomLevelInfoUI", Core::UILayerType::Center);
    scene.engine.Step(0.016f);
    // A published community main race: no record to fetch, the picture already loaded.
    const std::shared_ptr<LevelSlotData> level = scene.list->AllLevelSlotList().at(2);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        details.ShowLevelInfo(level, commons::MAIN);
        scene.engine.Step(0.016f);
        const auto end = std::chrono::steady_clock::now();
        // A screen that did not open would give a very short time, so this is tested before the
        // time is recorded. SkipWithError does not leave the loop by itself, hence the break.
        if (!scene.ui->IsOpenedUI<UI::CustomLevelInfoUI>())
        {
            state.SkipWithError("the details screen did not open");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        (void)scene.ui->CloseUI<UI::CustomLevelInfoUI>();
        // Lets the close run through a frame before the next opening is timed.
        scene.engine.Step(0.016f);
    }
}
// Manual time makes the report use the value passed to SetIterationTime. It is shown in
// microseconds, so the 5 ms target reads as 5,000.
BENCHMARK(BM_LevelDetailsOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
