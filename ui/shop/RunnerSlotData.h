#pragma once

#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// A row of the runners list: the runner, its place in the runner order and its portrait in the skin it wears.
struct RunnerSlotData final : Core::UI::ISlotUIData
{
    RunnerSlotData(std::int32_t runnerId, std::int32_t order, std::string portraitPath)
        : RunnerId(runnerId), Order(order), PortraitPath(std::move(portraitPath))
    {
    }

    std::int32_t RunnerId = 0;
    std::int32_t Order = 0;
    std::string PortraitPath;
};

} // namespace Vantrel::UI
