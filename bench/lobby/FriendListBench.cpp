#include "framework/ui/VTScrollListUIBase.h"
#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/lobby/GroupRunnerData.h"
#include "ui/lobby/GroupRunnerManager.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
long gBinds = 0;
} // namespace

using namespace Vantrel;
using Vantrel::UI::Lobby::GroupRunnerData;
using Vantrel::UI::Lobby::GroupRunnerManager;

namespace
{

constexpr int kFriends = 1000;

// A friend row as the list binds it: it keeps the row's data (and counts its bindings).
class FriendSlot : public Core::UI::VTScrollSlotUIBase<GroupRunnerData>
{
public:
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override
    {
        VTScrollSlotUIBase::ApplyData(data);
        ++gBinds;
    }
};

// A vertical friend list of the screen's size (ten rows in view) over a row template.
struct FriendList
{
    FriendList()
    {
        Platform::PrefabRegistry::Register(
            "bench/friend-slot",
            []() -> Platform::GameObject&
            {
                Platform::GameObject& slot =
                    Platform::GameObject::CreateWith<Platform::RectTransform>("Slot");
                slot.AddComponent<FriendSlot>().SetPreferredSize(Platform::Vector2(700, 100));
                return slot;
            });
        Platform::GameObject& root = Platform::GameObject::CreateWith<Platform::RectTransform>("FriendList");
        root.SetActive(false);
        dynamic_cast<Platform::RectTransform&>(root.Transform()).SetSizeDelta(Platform::Vector2(720, 1160));
        Platform::GameObject& content =
            Platform::GameObject::CreateWith<Platform::RectTransform>("Content", &root.Transform());
        contentRect = &dynamic_cast<Platform::RectTransform&>(content.Transform());
        contentRect->SetAnchors(Platform::Vector2(0, 1), Platform::Vector2(0, 1));
        contentRect->SetPivot(Platform::Vector2(0, 1));
        scroll = &root.AddComponent<Platform::ScrollRect>();
        scroll->SetContent(contentRect);
        list = &root.AddComponent<Core::UI::VTScrollListUIBase>();
        list->SetInitializeOnStart(false);
        list->SetTemplateContentReference("bench/friend-slot");
        root.SetActive(true);
        list->LoadSlotUITemplate().Forget();
    }

    Platform::RectTransform* contentRect = nullptr;
    Platform::ScrollRect* scroll = nullptr;
    Core::UI::VTScrollListUIBase* list = nullptr;
};

std::vector<std::string> FriendTags()
{
    std::vector<std::string> tags;
    for (int i = 0; i < kFriends; ++i)
    {
        tags.push_back("Runner" + std::to_string(i) + "#" + std::to_string(1000 + i));
    }
    return tags;
}

frontend::ListOnlineStatusesResponse Presence()
{
    frontend::ListOnlineStatusesResponse answer;
    for (int i = 0; i < kFriends; ++i)
    {
        frontend::OnlineStatus& status = *answer.add_statuses();
        status.set_status(static_cast<frontend::ClientNotificationType>(i % 4));
        status.set_roomid(i % 7 == 0 ? "PARTY" : "");
    }
    return answer;
}

// The friend refresh once its answers are in: 1,000 rows made from the tags and the presence answer, ordered,
// and handed to the list (emptied with a redraw, then filled). Target: under 3 ms.
void BM_FriendListRefresh(benchmark::State& state)
{
    Platform::Engine engine;
    FriendList view;
    engine.Step(1.0f / 60.0f);
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    party.InitGroup("PARTY");
    const std::vector<std::string> tags = FriendTags();
    const frontend::ListOnlineStatusesResponse answer = Presence();
    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> records;
    records.reserve(kFriends);
    for (auto _ : state)
    {
        party.FillRunnerData(tags, &answer);
        const auto rows = party.GetRunnerData();
        records.clear();
        records.insert(records.end(), rows->begin(), rows->end());
        view.list->ClearData(true);
        view.list->AddData(records);
        benchmark::DoNotOptimize(view.list->FetchedDataCount());
    }
    state.counters["rows"] = static_cast<double>(view.list->FetchedDataCount());
    party.Clear();
}
BENCHMARK(BM_FriendListRefresh)->Unit(benchmark::kMicrosecond);

// The filled friend list scrolled from its first row to its last and back, a quarter row a frame, each a
// whole engine frame (the list rebinds its rows as they move). Target: under 0.3 ms a frame, no allocation
// once warm.
void BM_FriendListScroll(benchmark::State& state)
{
    Platform::Engine engine;
    FriendList view;
    engine.Step(1.0f / 60.0f);
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    const frontend::ListOnlineStatusesResponse answer = Presence();
    party.FillRunnerData(FriendTags(), &answer);
    const auto rows = party.GetRunnerData();
    view.list->AddData(std::vector<std::shared_ptr<Core::UI::ISlotUIData>>(rows->begin(), rows->end()));
    engine.Step(1.0f / 60.0f);

    const float pitch = 116.0f;
    const float end = (static_cast<float>(kFriends) - 10.0f) * pitch;
    float y = 0.0f;
    float step = pitch * 0.25f;
    long frames = 0;
    long allocations = 0;
    gBinds = 0;
    for (auto _ : state)
    {
        y += step;
        if (y > end || y < 0.0f)
        {
            step = -step;
            y += 2 * step;
        }
        const std::size_t before = Vantrel::Bench::AllocationCounter::Count();
        view.contentRect->SetAnchoredPosition(Platform::Vector2(0, y));
        engine.Step(1.0f / 60.0f);
        allocations += static_cast<long>(Vantrel::Bench::AllocationCounter::Count() - before);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["binds/frame"] = static_cast<double>(gBinds) / static_cast<double>(frames);
    party.Clear();
}
BENCHMARK(BM_FriendListScroll)->Unit(benchmark::kMicrosecond);

} // namespace
