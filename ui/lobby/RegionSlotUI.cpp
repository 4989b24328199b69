/*
 * Fills a region row and passes its toggle's changes on. ApplyData puts the row's data in place,
 * and a press comes back through the listener added in Awake to OnClickRegion, which records the
 * choice and raises the event RegionsUI listens for. The chosen index is one static shared by the
 * rows, so a recycled row can tell whether its new data is the chosen one.
 */
#include "ui/lobby/RegionSlotUI.h"

#include "data/localization/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/lobby/RegionSelectEvent.h"

namespace Vantrel::UI::Lobby
{

void RegionSlotUI::Awake()
{
    _hashIsToggle = Platform::Animator::StringToHash(kIsToggle);
    if (Platform::Toggle* toggle = _toggleSlot.Get())
    {
        _toggleListener = toggle->OnValueChanged().AddListener([this](bool isOn) { OnClickRegion(isOn); });
    }
}

void RegionSlotUI::OnEnable()
{
    if (Platform::RectTransform* rect = RectTransform())
    {
        rect->SetAnchorMin(Platform::Vector2(0.5f, 1.0f));
        rect->SetAnchorMax(Platform::Vector2(0.5f, 1.0f));
        rect->SetPivot(Platform::Vector2(0.5f, 1.0f));
    }
}

void RegionSlotUI::OnDestroy()
{
    if (Platform::Toggle* toggle = _toggleSlot.Get())
    {
        toggle->OnValueChanged().RemoveListener(_toggleListener);
    }
}

void RegionSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    const RegionData* region = SlotData().get();
    if (region == nullptr)
    {
        return;
    }
    Platform::Toggle* toggle = _toggleSlot.Get();
    if (toggle != nullptr)
    {
        toggle->SetGroup(region->ToggleGroup.Get());
    }
    if (Platform::Text* name = _txtRegionName.Get())
    {
        name->SetText(Engine::Data::LocalizationManager::Instance().Get("region_" + region->RegionKey));
    }
    // A first fill leaves the toggle's state alone. Later fills compare places: with 2 chosen, a
    // row refilled for place 5 goes off and one refilled for place 2 goes on. The silent setter
    // bypasses OnClickRegion, so no event is raised and the animator has to be set here.
    if (_filled && toggle != nullptr)
    {
        const bool chosen = SelectedIdx() == region->Idx;
        toggle->SetIsOnWithoutNotify(chosen);
        ShowToggle(chosen);
    }
    _filled = true;
}

void RegionSlotUI::OnClickRegion(bool isOn)
{
    const RegionData* region = SlotData().get();
    if (isOn && region != nullptr)
    {
        SelectedIdx() = region->Idx;
        RegionSelectEvent::Trigger(RegionSelectEvent::E::SelectRegion, region->RegionKey);
    }
    ShowToggle(isOn);
}

void RegionSlotUI::ShowToggle(bool isOn)
{
    if (Platform::Animator* animator = _animator.Get())
    {
        animator->SetBool(_hashIsToggle, isOn);
    }
}

} // namespace Vantrel::UI::Lobby
