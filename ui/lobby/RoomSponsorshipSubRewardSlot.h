#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace Vantrel::UI
{

// One reward entry of a sponsorship's reward tier: its panel and its icon.
struct RoomSponsorshipSubRewardSlot
{
    Platform::Ref<Platform::GameObject> Transform;
    Platform::Ref<Platform::Image> ImageIcon;
};

} // namespace Vantrel::UI
