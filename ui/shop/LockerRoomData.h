#pragma once

#include "data/tables/HeroData.h"
#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <string>

namespace Vantrel::UI
{

// One row of the locker room's runner or skin list.
class LockerRoomData final : public Core::UI::ISlotUIData
{
public:
    // A runner row: the hero's id, default skin and portrait.
    LockerRoomData(const Engine::Data::HeroData& hero, bool runnerSelect)
        : RunnerSelect(runnerSelect), RunnerId(hero.ID), RunnerSkinId(hero.DefaultSkin),
          RunnerPath(hero.SelectSlot_PortraitPath)
    {
    }
    // A skin row, without a portrait.
    LockerRoomData(bool runnerSelect, std::int32_t runnerId, std::int32_t runnerSkinId)
        : RunnerSelect(runnerSelect), RunnerId(runnerId), RunnerSkinId(runnerSkinId)
    {
    }

    bool RunnerSelect = false;
    std::int32_t RunnerId = 0;
    std::int32_t RunnerSkinId = 0;
    // The sprite name of the runner's portrait; empty on skin rows.
    std::string RunnerPath;
};

} // namespace Vantrel::UI
