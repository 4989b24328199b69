/*
 * Builds the runner list from the hero table and marks one runner as chosen. The first fill waits
 * until the scroll list is ready and marks the account's selected hero; later ChangeRunner events
 * refill the list with the runner they carry. Each fill creates new rows, so the mark moves by
 * replacing the rows and not by editing them.
 */
#include "ui/shop/LockerRoomRunnerUI.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "platform/async/Waits.h"
#include "platform/toolkit/EventBus.h"
#include "ui/shop/LockerRoomAccount.h"
#include "ui/shop/LockerRoomData.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Vantrel::UI
{

void LockerRoomRunnerUI::Awake()
{
    Platform::EventBus::Register<LockerRoomEvent>(*this);
    _listening = true;
}

void LockerRoomRunnerUI::OnDestroy()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<LockerRoomEvent>(*this);
        _listening = false;
    }
}

Platform::Task<void> LockerRoomRunnerUI::InitRunnerData()
{
    // Read before the wait, so this fill marks the hero that was selected when the call began,
    // even if the selection changes in between.
    const std::int32_t selected = LockerRoomAccount::SelectedHeroId();
    Platform::Ref<Core::UI::VTScrollListUIBase> list = _runnerScroll;
    // The component can be destroyed while the coroutine is suspended, so the code after the wait
    // goes through this Ref and does not touch the raw object.
    Platform::Ref<LockerRoomRunnerUI> self(this);
    // A list that is gone ends the wait; the screen then has nothing to fill.
    Platform::Task<void> ready = Platform::WaitUntil(
        [list]
        {
            const Core::UI::VTScrollListUIBase* scroll = list.Get();
            return scroll == nullptr || scroll->IsScrollListReady();
        });
    co_await ready;
    if (LockerRoomRunnerUI* runners = self.Get())
    {
        runners->UpdateRunnerData(selected);
    }
}

void LockerRoomRunnerUI::UpdateRunnerData(std::int32_t runnerId)
{
    Core::UI::VTScrollListUIBase* list = _runnerScroll.Get();
    if (list == nullptr)
    {
        return;
    }
    std::vector<Engine::Data::RecordPtr<Engine::Data::HeroData>> heroes =
        Engine::Data::DataManager::Instance().AllHeroes();
    // Null records must go before the sort, because its comparison dereferences both sides.
    std::erase_if(heroes, [](const auto& hero) { return hero == nullptr || !hero->ShouldDisplay(); });
    // The sign of Order is ignored: 3, -1, 2 becomes -1, 2, 3. Heroes with equal magnitudes, such
    // as -2 and 2, keep the order in which AllHeroes returned them.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const auto& a, const auto& b) { return std::abs(a->Order) < std::abs(b->Order); });
    std::vector<std::shared_ptr<Core::UI::ISlotUIData>> rows;
    rows.reserve(heroes.size());
    for (const auto& hero : heroes)
    {
        rows.push_back(std::make_shared<LockerRoomData>(*hero, hero->ID == runnerId));
    }
    list->ClearData(true);
    list->AddData(rows);
}

void LockerRoomRunnerUI::OnEvent(const LockerRoomEvent& e)
{
    if (e.EventType == LockerRoomEvent::E::ChangeRunner)
    {
        UpdateRunnerData(e.RunnerId);
    }
}

} // namespace Vantrel::UI
