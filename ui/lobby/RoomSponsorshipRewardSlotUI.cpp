/*
 * Shows one reward tier: the performance it needs and one panel per reward. The two setters fill
 * the same slot list by position and may run in either order, but both belong before SetData,
 * which draws over that list.
 */
#include "ui/lobby/RoomSponsorshipRewardSlotUI.h"

namespace Vantrel::UI
{

void RoomSponsorshipRewardSlotUI::SetSubRewardPanels(std::vector<Platform::Ref<Platform::GameObject>> panels)
{
    // Taking the larger size keeps what the other setter stored. Three panels followed by two
    // icons leave three slots, the last without an icon.
    _subRewardSlots.resize(std::max(_subRewardSlots.size(), panels.size()));
    for (std::size_t i = 0; i < panels.size(); ++i)
    {
        _subRewardSlots[i].Transform = panels[i];
    }
}

void RoomSponsorshipRewardSlotUI::SetSubRewardIcons(std::vector<Platform::Ref<Platform::Image>> icons)
{
    _subRewardSlots.resize(std::max(_subRewardSlots.size(), icons.size()));
    for (std::size_t i = 0; i < icons.size(); ++i)
    {
        _subRewardSlots[i].ImageIcon = icons[i];
    }
}

void RoomSponsorshipRewardSlotUI::SetData(const Engine::Data::SponsorshipRewardData& tier,
                                          float performanceValue)
{
    // Switched off first, since the slot may have shown a tier with more rewards before.
    for (const RoomSponsorshipSubRewardSlot& slot : _subRewardSlots)
    {
        if (Platform::GameObject* panel = slot.Transform.Get())
        {
            panel->SetActive(false);
        }
    }
    if (Platform::Text* unlock = _textUnlockValue.Get())
    {
        unlock->SetText(std::to_string(tier.TargetPerformance));
    }
    // Bounded by both lists: five rewards over three slots show three panels.
    for (std::size_t i = 0; i < tier.RewardIds.size() && i < _subRewardSlots.size(); ++i)
    {
        if (Platform::GameObject* panel = _subRewardSlots[i].Transform.Get())
        {
            panel->SetActive(true);
        }
    }
    if (Platform::GameObject* panel = _panelDeactive.Get())
    {
        // A performance equal to the target counts as reached.
        panel->SetActive(performanceValue < static_cast<float>(tier.TargetPerformance));
    }
}

} // namespace Vantrel::UI
