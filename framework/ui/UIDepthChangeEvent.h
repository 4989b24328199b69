#pragma once

#include "framework/ui/TypeUIInfo.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Engine
{

// The top screen and the number of open screens, sent on the event bus whenever a screen is opened, closed
// by class, or all are closed.
struct UIDepthChangeEvent : Platform::BusEvent<UIDepthChangeEvent>
{
    // The top entry of the open stack, or null when it is empty.
    std::shared_ptr<Core::TypeUIInfo> CurrentUI;
    std::int32_t CurrentUIDepth = 0;

    static void Trigger(std::shared_ptr<Core::TypeUIInfo> currentUI, std::int32_t currentUIDepth)
    {
        UIDepthChangeEvent& e = Instance();
        e.CurrentUI = std::move(currentUI);
        e.CurrentUIDepth = currentUIDepth;
        Raise();
    }
};

} // namespace Vantrel::Engine
