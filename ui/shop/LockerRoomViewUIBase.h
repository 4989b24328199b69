#pragma once

#include "platform/engine/Behaviour.h"
#include "ui/shop/LockerRoomOption.h"

#include <cstdint>

namespace Vantrel::UI
{

// A view of the locker room's filter: shown and filled for a runner, a skin and the filter option, or
// closed. The filter opens one view at a time.
class LockerRoomViewUIBase : public Platform::Behaviour
{
public:
    virtual void OnOpen(std::int32_t runnerId, std::int32_t runnerSkinId, LockerRoomOption option)
    {
        (void)runnerId;
        (void)runnerSkinId;
        (void)option;
    }
    virtual void OnClose() {}
};

} // namespace Vantrel::UI
