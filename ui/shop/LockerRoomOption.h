#pragma once

#include "ui/shop/LockerRoomTier.h"

namespace Vantrel::UI
{

// The locker room's list filter: the tiers shown.
struct LockerRoomOption
{
    LockerRoomTier Tier = LockerRoomTier::All;
};

} // namespace Vantrel::UI
