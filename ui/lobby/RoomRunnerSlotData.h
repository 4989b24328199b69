#pragma once

#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI
{

// An owned runner as the room's runner list shows it.
class RoomRunnerSlotData final : public Core::UI::ISlotUIData
{
public:
    RoomRunnerSlotData(std::int32_t heroID, std::int32_t level, std::shared_ptr<Platform::Sprite> icon)
        : HeroID(heroID), Level(level), Icon(std::move(icon))
    {
    }

    std::int32_t HeroID = 0;
    std::int32_t Level = 0;
    std::shared_ptr<Platform::Sprite> Icon;
};

} // namespace Vantrel::UI
