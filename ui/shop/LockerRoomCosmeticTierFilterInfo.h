#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"
#include "ui/shop/LockerRoomTier.h"

namespace Vantrel::UI
{

// One tier toggle of the locker room's tier filter.
struct LockerRoomCosmeticTierFilterInfo
{
    LockerRoomTier TierFilter = LockerRoomTier::All;
    Platform::Ref<Platform::Toggle> Toggle;
};

} // namespace Vantrel::UI
