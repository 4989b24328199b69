#pragma once

#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI
{

// A sponsorship as the sponsorship list shows it; one unlocked below the third stadium is available.
class RoomSponsorshipSlotData final : public Core::UI::ISlotUIData
{
public:
    static constexpr std::int32_t kAvailableBelowStadium = 3;

    std::int32_t ID = 0;
    std::string SponsorshipName;
    std::shared_ptr<Platform::Sprite> Sprite;
    std::int32_t Stadium = 0;
    bool IsActive = false;
};

} // namespace Vantrel::UI
