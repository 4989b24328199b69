#pragma once

#include "ui/rewards/LevelRewardSlotData.h"

namespace Vantrel::UI::Rewards
{

// A slot of a runner's mastery track.
class MasteryRewardSlotData : public LevelRewardSlotData
{
};

} // namespace Vantrel::UI::Rewards
