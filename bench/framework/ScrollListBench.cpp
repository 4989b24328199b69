/*
 * Times full engine frames while a list of 10,000 records scrolls steadily. A slot template is
 * registered, a scroll view with its content and list is built around it, and the records are
 * added before the loop starts. Each iteration moves the content rect and steps the engine, which
 * lets the scroll view notice the move. Two counters are averaged over the frames: reported moves
 * and heap allocations.
 */
#include "framework/ui/VTScrollListUIBase.h"
#include "framework/ui/VTScrollSlotUIBase.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Vantrel::Core::UI;
using namespace Vantrel::Platform;

namespace
{

struct Row : ISlotUIData
{
    explicit Row(int v) : value(v) {}
    int value;
};

class RowSlot : public VTScrollSlotUIBase<Row>
{
};

// Scrolls a vertical list of 10,000 records (two rows per line) by a quarter line per frame, running a full
// engine frame each time: the scroll view's late update reports the move and the list re-binds its rows.
// "allocs/frame" counts the heap allocations of a whole frame once warm.
void BM_ScrollTenThousandRecords(benchmark::State& state)
{
    Engine engine;
    PrefabRegistry::Register("bench/slot",
                             []() -> GameObject&
                             {
                                 GameObject& slot = GameObject::CreateWith<RectTransform>("Slot");
                                 slot.AddComponent<RowSlot>().SetPreferredSize(Vector2(140, 100));
                                 return slot;
                             });
    GameObject& root = GameObject::CreateWith<RectTransform>("ScrollView");
    // The root stays inactive until the list has its row count, start flag and template address,
    // so activation finds them all set.
    root.SetActive(false);
    dynamic_cast<RectTransform&>(root.Transform()).SetSizeDelta(Vector2(300, 1000));
    GameObject& content = GameObject::CreateWith<RectTransform>("Content", &root.Transform());
    auto& contentRect = dynamic_cast<RectTransform&>(content.Transform());
    contentRect.SetAnchors(Vector2(0, 1), Vector2(0, 1));
    contentRect.SetPivot(Vector2(0, 1));
    auto& scroll = root.AddComponent<ScrollRect>();
    scroll.SetContent(&contentRect);
    auto& list = root.AddComponent<VTScrollListUIBase>();
    list.SetRow(2);
    list.SetInitializeOnStart(false);
    list.SetTemplateContentReference("bench/slot");
    root.SetActive(true);
    list.LoadSlotUITemplate().Forget();
    std::vector<std::shared_ptr<ISlotUIData>> records;
    for (int i = 0; i < 10000; ++i)
    {
        records.push_back(std::make_shared<Row>(i));
    }
    list.AddData(records);

    const float pitch = 116.0f;
    // 10,000 records at two per line make 5,000 lines, so the limit is 4,988 * 116 = 578,608. At
    // 29 units a frame, y reaches it after 19,952 frames and the next frame jumps back to 0.
    const float end = (5000.0f - 12.0f) * pitch;
    float y = 0.0f;
    int rebinds = 0;
    // This counts the scroll view's change reports, so a "moves" value of 1 means that every
    // frame's move was noticed.
    scroll.OnValueChanged().AddListener([&](Vector2) { ++rebinds; });
    long frames = 0;
    long allocations = 0;
    for (auto _ : state)
    {
        y += pitch * 0.25f;
        if (y > end)
        {
            y = 0.0f;
        }
        // Read before the content moves, so allocations made by the move itself count as well as
        // those of the step.
        const std::size_t before = Vantrel::Bench::AllocationCounter::Count();
        contentRect.SetAnchoredPosition(Vector2(0, y));
        engine.Step(1.0f / 60.0f);
        allocations += static_cast<long>(Vantrel::Bench::AllocationCounter::Count() - before);
        ++frames;
    }
    state.counters["moves"] = static_cast<double>(rebinds) / static_cast<double>(frames);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_ScrollTenThousandRecords);

} // namespace
