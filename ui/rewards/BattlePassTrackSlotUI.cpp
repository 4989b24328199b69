/*
 * Draws one track step into a row of reward cells and sizes those cells. ApplyData() stores the
 * record through the base and ShowTrack() reads it back, choosing between the single cell and the
 * cells per tier by the number of rewards. ApplyParentOption() handles only size and leaves
 * visibility alone.
 */
#include "ui/rewards/BattlePassTrackSlotUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::UI::Lobby::BattlePass
{

namespace
{

void ShowCell(BattlePassRewardSlotUI* cell, bool shown)
{
    if (cell != nullptr)
    {
        cell->gameObject().SetActive(shown);
    }
}

} // namespace

BattlePassRewardSlotUI* BattlePassTrackSlotUI::TierSlot(Engine::Data::BattlePassType tier) const
{
    const auto index = static_cast<std::size_t>(tier);
    // A tier beyond the configured cells gives null, which ShowTrack() skips.
    return index < _rewardSlotMap.size() ? _rewardSlotMap[index].Get() : nullptr;
}

void BattlePassTrackSlotUI::ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data)
{
    VTScrollSlotUIBase::ApplyData(data);
    ShowTrack();
}

void BattlePassTrackSlotUI::ShowTrack()
{
    const BattlePassTrackSlotData* step = SlotData().get();
    // With no record of the expected type the row is left as it was.
    if (step == nullptr)
    {
        return;
    }
    if (Platform::Text* text = _txtStep.Get())
    {
        text->SetText(step->StepString());
    }
    const auto& rewards = step->TierRewardMap();
    for (const Platform::Ref<BattlePassRewardSlotUI>& cell : _rewardSlotMap)
    {
        // All tier cells are hidden first, so one shown for an earlier record does not remain when
        // this step lacks its tier.
        ShowCell(cell.Get(), false);
    }
    ShowCell(_sigleRewardSlot.Get(), rewards.size() == 1);
    if (rewards.size() == 1)
    {
        if (BattlePassRewardSlotUI* single = _sigleRewardSlot.Get())
        {
            single->ShowReward(rewards.begin()->second);
        }
        return;
    }
    const auto vip = rewards.find(Engine::Data::BattlePassType::VIP);
    // A step without a VIP reward counts as unclaimed, which keeps its VVIP cell hidden.
    const bool vipClaimed = vip != rewards.end() && vip->second.IsClaimed;
    for (const auto& [tier, reward] : rewards)
    {
        BattlePassRewardSlotUI* cell = TierSlot(tier);
        if (cell == nullptr)
        {
            continue;
        }
        ShowCell(cell, tier != Engine::Data::BattlePassType::VVIP || vipClaimed);
        // The reward is filled in even when the cell is hidden.
        cell->ShowReward(reward);
    }
}

void BattlePassTrackSlotUI::ApplyParentOption(const Platform::Vector2& size,
                                              Core::UI::Orientation orientation, int row, int column,
                                              float contentSpace)
{
    VTScrollSlotUIBase::ApplyParentOption(size, orientation, row, column, contentSpace);
    // Besides fixed rows, this rejects a preferred height of zero, which is the divisor below.
    if (!_isFlexible || _preferredSize.y <= 0.0f)
    {
        return;
    }
    // Scales the cell height by the row's stretch: a cell height of 50 on a row preferred at 200
    // and actually 300 high becomes 50 * 300 / 200 = 75.
    const float height = _slotPrefferedSize.y * _actualSize.y / _preferredSize.y;
    for (const Platform::Ref<BattlePassRewardSlotUI>& ref : _rewardSlotMap)
    {
        BattlePassRewardSlotUI* cell = ref.Get();
        if (cell == nullptr)
        {
            continue;
        }
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(&cell->gameObject().Transform()))
        {
            rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, _slotPrefferedSize.x);
            rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
        }
    }
}

} // namespace Vantrel::UI::Lobby::BattlePass
