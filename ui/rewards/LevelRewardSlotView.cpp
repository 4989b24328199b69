/*
 * Draws one slot record onto whichever of the view's objects are present. Draw sets the texts and
 * icon first and then the locked, claimable and claimed states, using AmountText and WholeNumber
 * to form the strings.
 */
#include "ui/rewards/LevelRewardSlotView.h"

#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"

#include <cmath>

namespace Vantrel::UI::Rewards
{

namespace
{

void ShowObject(Platform::GameObject* object, bool shown)
{
    if (object != nullptr)
    {
        object->SetActive(shown);
    }
}

} // namespace

std::string LevelRewardSlotView::AmountText(const std::string& format, int32_t amount)
{
    // With the default format, 1 gives an empty text and 5 gives "X5"; 0, the amount of an unknown
    // reward, is hidden as well.
    if (amount < 2)
    {
        return "";
    }
    return Tools::CompositeFormat::Format(format, amount);
}

std::string LevelRewardSlotView::WholeNumber(float value)
{
    // Truncation drops the fraction without rounding, so 1500.7 reads "1500". NaN, infinities and
    // values too large for long long end up as "0".
    const double whole = std::trunc(static_cast<double>(value));
    if (!std::isfinite(whole) || std::fabs(whole) >= 9.0e18)
    {
        return "0";
    }
    return std::to_string(static_cast<long long>(whole));
}

void LevelRewardSlotView::Draw(const LevelRewardSlotData& record) const
{
    if (Platform::Text* text = textTargetExp.Get())
    {
        text->SetText(WholeNumber(record.TargetRequiredExp));
    }
    if (Platform::Text* text = textLevel.Get())
    {
        text->SetText(record.TargetName);
    }
    if (Platform::Text* text = textRewardAmount.Get())
    {
        text->SetText(AmountText(rewardAmountFormat, record.TargetAmount));
    }
    if (Platform::Image* icon = imageRewardIcon.Get())
    {
        const Core::AtlasManager* atlases = Core::AtlasManager::Current();
        // Without an atlas manager the sprite is set to null, so an icon from a previous record
        // does not linger.
        icon->SetSprite(atlases != nullptr ? atlases->GetSprite(record.IconPath) : nullptr);
    }
    // Both the shown and the hidden states are written on every draw, so a view reused for another
    // record carries nothing over.
    ShowObject(layerClaimed.Get(), record.IsRewarded);
    ShowObject(layerLocked.Get(), record.IsLocked());
    if (Platform::Button* button = btnGetReward.Get())
    {
        button->SetInteractable(record.IsRewardGettable);
    }
    ShowObject(claimableOverEffect.Get(), record.IsRewardGettable);
    ShowObject(claimableUnderEffect.Get(), record.IsRewardGettable);
}

} // namespace Vantrel::UI::Rewards
