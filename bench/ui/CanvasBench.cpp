/*
 * Times three costs of one 1,000-widget canvas: a full layout rebuild, a hit test and a draw-list
 * rebuild. Each benchmark builds its own ThousandWidgets before its timed loop, so creating the
 * objects and the first canvas update stay out of the measured time. The layout and hit-test loops
 * change their input on each pass, while the draw-list loop repeats the same update.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using namespace Vantrel::Platform;

// A canvas with 1,000 widgets: a vertical list of 200 rows, each row a horizontal layout of an icon, a name,
// a badge and a count (4 x 200 graphics + 200 rows).
struct ThousandWidgets
{
    // Members are initialised in declaration order, so the engine and the display exist before the
    // factory calls below create the canvas and the event system. Keep these two first.
    Engine engine;
    Display display{1920, 1080};
    Canvas& canvas = UIFactory::CreateCanvas();
    EventSystem& eventSystem = UIFactory::CreateEventSystem();
    RectTransform* list = nullptr;
    int widgets = 0;

    ThousandWidgets()
    {
        GameObject& listObject = UIFactory::CreateObject("List", &canvas.transform());
        list = &UIFactory::RectOf(listObject);
        // Both anchors are the same point, so the size delta is the list's own size: 600 wide,
        // with the height left to the ContentSizeFitter.
        list->SetAnchors({0, 1}, {0, 1});
        list->SetPivot({0, 1});
        list->SetSizeDelta({600, 0});
        VerticalLayoutGroup& column = listObject.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(2);
        column.SetChildForceExpandHeight(false);
        listObject.AddComponent<ContentSizeFitter>().SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int r = 0; r < 200; ++r)
        {
            GameObject& row = UIFactory::CreateObject("Row", &listObject.Transform());
            HorizontalLayoutGroup& line = row.AddComponent<HorizontalLayoutGroup>();
            line.SetSpacing(4);
            line.SetChildForceExpandWidth(false);
            row.AddComponent<LayoutElement>().SetPreferredHeight(24);
            // The row counts as one widget and its children as four, so 200 rows give 200 x 5 =
            // 1,000.
            ++widgets;
            Image& icon = UIFactory::CreateImage("Icon", row.Transform(), {24, 24});
            icon.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(24);
            Text& name = UIFactory::CreateText("Name", row.Transform(), "Runner name");
            name.gameObject().AddComponent<LayoutElement>().SetFlexibleWidth(1);
            Image& badge = UIFactory::CreateImage("Badge", row.Transform(), {16, 16});
            badge.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(16);
            UIFactory::CreateText("Count", row.Transform(), "<color=#FFCC00>x12</color>");
            widgets += 4;
        }
        // Settles the first layout here, so the first timed pass does not pay for it. BM_HitTest
        // also depends on this call, since its loop never updates the canvas.
        Canvas::ForceUpdateCanvases();
    }
};

void BM_FullLayoutRebuild(benchmark::State& state)
{
    ThousandWidgets ui;
    // Starts at the width the constructor set, so the first pass already changes it to 640 and the
    // second goes back to 600.
    float width = 600.0f;
    for (auto _ : state)
    {
        // A new width changes every row's layout, so each pass does all its work.
        width = width == 600.0f ? 640.0f : 600.0f;
        ui.list->SetSizeDelta({width, ui.list->SizeDelta().y});
        LayoutRebuilder::ForceRebuildLayoutImmediate(*ui.list);
        benchmark::DoNotOptimize(ui.list->Rect());
    }
    state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_FullLayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state)
{
    ThousandWidgets ui;
    PointerEventData pointer(&ui.eventSystem);
    std::vector<RaycastResult> hits;
    hits.reserve(16);
    float y = 1000.0f;
    for (auto _ : state)
    {
        // The first pass tests y = 993. The walk goes down in steps of 7 to 97, the first value
        // under 100, and the next pass starts again at 1000.
        y = y < 100.0f ? 1000.0f : y - 7.0f; // walk down the list
        pointer.SetPosition({20.0f, y});
        ui.eventSystem.RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// The per-frame canvas update that hit tests read: the draw list with screen geometry of every graphic.
void BM_DrawListRebuild(benchmark::State& state)
{
    ThousandWidgets ui;
    for (auto _ : state)
    {
        ui.canvas.UpdateCanvas(true);
        benchmark::DoNotOptimize(ui.canvas.Elements().data());
    }
    // Counted from the draw list itself, because ui.widgets also includes the 200 rows, which are
    // given no Image or Text.
    state.counters["graphics"] = static_cast<double>(ui.canvas.Elements().size());
}
BENCHMARK(BM_DrawListRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
