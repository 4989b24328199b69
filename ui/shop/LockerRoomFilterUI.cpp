/*
 * Holds one filter state and shows the collection view that matches it. Bus events and direct
 * calls write the state, and each setter ends in UpdateFilterData, which closes the listed views
 * and opens the matching one with the current runner, skin and tiers. Views and kinds are paired
 * by position in two scene lists, so both must keep the same order.
 */
#include "ui/shop/LockerRoomFilterUI.h"

#include "platform/toolkit/EventBus.h"
#include "ui/shop/LockerRoomAccount.h"
#include "ui/shop/LockerRoomDetailUI.h"

#include <algorithm>
#include <cstddef>

namespace Vantrel::UI
{

void LockerRoomFilterUI::Awake()
{
    BuildFilterData();
    Platform::EventBus::Register<LockerRoomEvent>(*this);
    Platform::EventBus::Register<Engine::UserDataSyncEvent>(*this);
    _listening = true;
}

void LockerRoomFilterUI::OnDestroy()
{
    if (_listening)
    {
        Platform::EventBus::Unregister<LockerRoomEvent>(*this);
        Platform::EventBus::Unregister<Engine::UserDataSyncEvent>(*this);
        _listening = false;
    }
}

void LockerRoomFilterUI::BuildFilterData()
{
    _filterData.clear();
    // Pairing stops at the shorter list: three views with two kinds give two entries, and the
    // third view is then neither opened nor closed here.
    const std::size_t count = std::min(_filterViews.size(), _filterTypes.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        _filterData.push_back({_filterTypes[i], _filterViews[i]});
    }
}

void LockerRoomFilterUI::InitFilterData()
{
    _filterType = LockerRoomFilterType::Skin;
    _filterRunnerId = LockerRoomAccount::SelectedHeroId();
    _filterRunnerSkinId = 0;
    _filterOption = LockerRoomOption{LockerRoomTier::All};
    if (LockerRoomCosmeticUI* tiers = _lockerRoomCosmeticUI.Get())
    {
        tiers->SwitchAllOn();
    }
    UpdateFilterData();
}

void LockerRoomFilterUI::UpdateFilterData()
{
    // A filter set before its screen was first shown has not woken yet.
    if (_filterData.empty())
    {
        BuildFilterData();
    }
    if (_filterData.empty())
    {
        return;
    }
    // The matching view is closed too, so a repeated update restarts it with OnClose followed by
    // OnOpen.
    for (const LockerRoomFilterData& entry : _filterData)
    {
        if (LockerRoomViewUIBase* view = entry.lockerRoomView.Get())
        {
            view->OnClose();
        }
    }
    const auto shown = std::find_if(_filterData.begin(), _filterData.end(),
                                    [this](const LockerRoomFilterData& entry)
                                    { return entry.LockerRoomFilter == _filterType; });
    // A kind without an entry leaves the listed views closed; of two entries with the same kind,
    // the first is used.
    if (shown != _filterData.end())
    {
        if (LockerRoomViewUIBase* view = shown->lockerRoomView.Get())
        {
            view->OnOpen(_filterRunnerId, _filterRunnerSkinId, _filterOption);
        }
    }
}

void LockerRoomFilterUI::SetFilterData(LockerRoomFilterType filterType, std::int32_t runnerId,
                                       std::int32_t runnerSkinId, LockerRoomOption option)
{
    _filterType = filterType;
    _filterRunnerId = runnerId;
    _filterRunnerSkinId = runnerSkinId;
    _filterOption = option;
    UpdateFilterData();
}

void LockerRoomFilterUI::SetFilterOption(LockerRoomOption option)
{
    _filterOption = option;
    UpdateFilterData();
}

void LockerRoomFilterUI::DetailFilterData(LockerRoomFilterType filterType, std::int32_t runnerId,
                                          std::int32_t runnerSkinId, bool detailEnable)
{
    _filterType = filterType;
    _filterRunnerId = runnerId;
    _filterRunnerSkinId = runnerSkinId;
    if (detailEnable)
    {
        // The detail screen gets the tiers already held here, since the events leading to this
        // call carry none of their own.
        LockerRoomDetailUI::Open(_filterType, _filterRunnerId, _filterRunnerSkinId, _filterOption);
    }
    UpdateFilterData();
}

void LockerRoomFilterUI::OnEvent(const LockerRoomEvent& e)
{
    switch (e.EventType)
    {
    case LockerRoomEvent::E::ChangeRunner:
        DetailFilterData(e.FilterType, e.RunnerId, e.RunnerSkinId, false);
        return;
    case LockerRoomEvent::E::ChangeSkin:
        DetailFilterData(e.FilterType, e.RunnerId, e.RunnerSkinId, true);
        return;
    case LockerRoomEvent::E::ChangeOption:
        // Only the option is read: the event object is shared, and its runner and skin fields
        // still hold what an earlier Trigger wrote.
        SetFilterOption(e.LockerOption);
        return;
    case LockerRoomEvent::E::PurchasedSkin:
        return;
    }
}

void LockerRoomFilterUI::OnEvent(const Engine::UserDataSyncEvent& e)
{
    (void)e;
    // The filter itself is unchanged; reopening the view lets it draw from the new account data.
    UpdateFilterData();
}

} // namespace Vantrel::UI
