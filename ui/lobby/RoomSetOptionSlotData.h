#pragma once

#include "data/tables/DataTypes.h"
#include "data/tables/RoomSetOptionData.h"
#include "framework/ui/ISlotUIData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// A runner set as the room's lists show it, over one row of the set table (whose member and rate arrays it
// shares): entry k of PerformanceRates is the bonus rate for k + 2 placed members.
class RoomSetOptionSlotData final : public Core::UI::ISlotUIData
{
public:
    explicit RoomSetOptionSlotData(Engine::Data::RecordPtr<Engine::Data::RoomSetOptionData> row)
        : SetOptionID(row->ID), SetOptionName(row->SetOptionName()), _row(std::move(row))
    {
    }

    const std::vector<std::int32_t>& HeroIDs() const { return _row->HeroIds; }
    const std::vector<float>& PerformanceRates() const { return _row->PerformanceRates; }

    std::int32_t SetOptionID = 0;
    std::string SetOptionName;

private:
    Engine::Data::RecordPtr<Engine::Data::RoomSetOptionData> _row;
};

} // namespace Vantrel::UI
