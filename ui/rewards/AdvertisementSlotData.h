#pragma once

#include "data/tables/AdvertisementData.h"
#include "framework/ui/ISlotUIData.h"

namespace Vantrel::UI::Lobby
{

// One row of the ads page: the rewarded-ad task of the row and whether its video may be played now.
class AdvertisementSlotData final : public Core::UI::ISlotUIData
{
public:
    AdvertisementSlotData(Engine::Data::AdvertisementData advertisementData, bool available)
        : AdvertisementData(std::move(advertisementData)), Available(available)
    {
    }

    Engine::Data::AdvertisementData AdvertisementData;
    bool Available = false;
};

} // namespace Vantrel::UI::Lobby
