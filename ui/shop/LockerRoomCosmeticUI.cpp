/*
 * Keeps a row of tier toggles and turns their combined state into one option event. Awake pairs
 * toggles with tiers and subscribes; each change then gathers the tiers of all toggles that are on
 * and sends them. Switching off the last one turns every toggle back on, so the filter is not left
 * empty by a click.
 */
#include "ui/shop/LockerRoomCosmeticUI.h"

#include "ui/shop/LockerRoomEvent.h"

#include <algorithm>
#include <cstddef>

namespace Vantrel::UI
{

void LockerRoomCosmeticUI::BuildTierFilterInfos()
{
    // Pairs by index up to the shorter list: with 5 toggles and 4 filters, the fifth toggle gets
    // no pair and no listener.
    const std::size_t count = std::min(_tierToggles.size(), _tierFilters.size());
    _cosmeticTierFilterInfos.clear();
    for (std::size_t i = 0; i < count; ++i)
    {
        _cosmeticTierFilterInfos.push_back({_tierFilters[i], _tierToggles[i]});
    }
}

void LockerRoomCosmeticUI::Awake()
{
    BuildTierFilterInfos();
    _listeners.clear();
    for (const LockerRoomCosmeticTierFilterInfo& info : _cosmeticTierFilterInfos)
    {
        Platform::Toggle* toggle = info.Toggle.Get();
        // A null toggle still takes an entry, so that index i means the same toggle in both lists
        // when OnDestroy removes the listeners.
        _listeners.push_back(toggle != nullptr
                                 ? toggle->OnValueChanged().AddListener([this](bool on) { OnClickTier(on); })
                                 : Platform::UIEvent<bool>::ListenerId{});
    }
}

void LockerRoomCosmeticUI::OnDestroy()
{
    for (std::size_t i = 0; i < _cosmeticTierFilterInfos.size() && i < _listeners.size(); ++i)
    {
        if (Platform::Toggle* toggle = _cosmeticTierFilterInfos[i].Toggle.Get())
        {
            toggle->OnValueChanged().RemoveListener(_listeners[i]);
        }
    }
    _listeners.clear();
}

LockerRoomTier LockerRoomCosmeticUI::SelectedTiers() const
{
    LockerRoomTier tiers = LockerRoomTier::None;
    for (const LockerRoomCosmeticTierFilterInfo& info : _cosmeticTierFilterInfos)
    {
        if (const Platform::Toggle* toggle = info.Toggle.Get(); toggle != nullptr && toggle->IsOn())
        {
            tiers = tiers | info.TierFilter;
        }
    }
    return tiers;
}

void LockerRoomCosmeticUI::OnClickTier(bool isOn)
{
    const LockerRoomTier tiers = SelectedTiers();
    if (!isOn && tiers == LockerRoomTier::None)
    {
        // Each switch runs this again; the last one sends every tier.
        for (const LockerRoomCosmeticTierFilterInfo& info : _cosmeticTierFilterInfos)
        {
            if (Platform::Toggle* toggle = info.Toggle.Get())
            {
                toggle->SetIsOn(true);
            }
        }
        return;
    }
    LockerRoomEvent::Trigger(LockerRoomEvent::E::ChangeOption, LockerRoomOption{tiers});
}

void LockerRoomCosmeticUI::SwitchAllOn()
{
    // Covers a call made before Awake has built the pairs; Awake later clears and rebuilds them,
    // so none are doubled.
    if (_cosmeticTierFilterInfos.empty())
    {
        BuildTierFilterInfos();
    }
    for (const LockerRoomCosmeticTierFilterInfo& info : _cosmeticTierFilterInfos)
    {
        if (Platform::Toggle* toggle = info.Toggle.Get())
        {
            // No listener runs, so no ChangeOption event goes out from here.
            toggle->SetIsOnWithoutNotify(true);
        }
    }
}

} // namespace Vantrel::UI
