#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// Ties the runners screen, its list rows, the skin rows and the upgrade popup together: which runner is in
// focus, which one the account plays with, which skin was equipped, which runner rose a level.
struct RunnerUIEvent : Platform::BusEvent<RunnerUIEvent>
{
    enum class E : std::int32_t
    {
        FocusRunner = 0,
        ChangeSkin = 1,
        SelectSkin = 2,
        UpgradeRunner = 3,
        SelectRunner = 4,
        RefreshRunnerSlot = 5,
    };

    E EventType{};
    std::int32_t RunnerId = 0;
    std::int32_t SkinId = 0;

    static void Trigger(E eventType, std::int32_t heroId, std::int32_t skinId)
    {
        RunnerUIEvent& e = Instance();
        e.EventType = eventType;
        e.RunnerId = heroId;
        e.SkinId = skinId;
        Raise();
    }
};

} // namespace Vantrel::UI
