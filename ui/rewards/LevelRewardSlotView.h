#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/rewards/LevelRewardSlotData.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI::Rewards
{

// The objects a level reward slot draws its record with, and the drawing both tracks' slots share: the
// required experience, the level, the amount (empty below 2), the icon and the three states (locked,
// claimable with its button and effects, claimed).
struct LevelRewardSlotView
{
    Platform::Ref<Platform::Text> textTargetExp;
    Platform::Ref<Platform::Text> textLevel;
    Platform::Ref<Platform::Text> textRewardAmount;
    Platform::Ref<Platform::Image> imageRewardIcon;
    Platform::Ref<Platform::GameObject> layerClaimed;
    Platform::Ref<Platform::GameObject> layerLocked;
    Platform::Ref<Platform::Button> btnGetReward;
    Platform::Ref<Platform::GameObject> claimableOverEffect;
    Platform::Ref<Platform::GameObject> claimableUnderEffect;
    std::string rewardAmountFormat = "X{0}";

    void Draw(const LevelRewardSlotData& record) const;

    // The amount text of a slot: empty for amounts below 2, else the format with "{0}" replaced.
    static std::string AmountText(const std::string& format, int32_t amount);
    // An experience written as a plain whole number.
    static std::string WholeNumber(float value);
};

} // namespace Vantrel::UI::Rewards
