#pragma once

#include "platform/engine/Ref.h"
#include "ui/shop/LockerRoomFilterType.h"
#include "ui/shop/LockerRoomViewUIBase.h"

namespace Vantrel::UI
{

// Which view of the locker room shows a kind of filter.
struct LockerRoomFilterData
{
    LockerRoomFilterType LockerRoomFilter = LockerRoomFilterType::Skin;
    Platform::Ref<LockerRoomViewUIBase> lockerRoomView;
};

} // namespace Vantrel::UI
