#pragma once

#include "framework/ui/ISlotUIData.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ToggleGroup.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI::Lobby
{

// One row of the region choice: the region key as the game configuration writes it, its place there (from 0)
// and the choice's toggle group, so that one row at a time is on.
class RegionData final : public Core::UI::ISlotUIData
{
public:
    RegionData(std::string regionKey, std::int32_t idx, Platform::ToggleGroup* toggleGroup)
        : RegionKey(std::move(regionKey)), Idx(idx), ToggleGroup(toggleGroup)
    {
    }

    std::string RegionKey;
    std::int32_t Idx = 0;
    Platform::Ref<Platform::ToggleGroup> ToggleGroup;
};

} // namespace Vantrel::UI::Lobby
