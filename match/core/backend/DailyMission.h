#pragma once

#include "data/tables/MissionType.h"
#include "match/core/backend/DateTime.h"
#include "match/core/modes/MissionRecord.h"

#include <string>

namespace Vantrel::Engine
{

// A daily or battle-pass mission slot: the mission's task, when it runs out, what it measures and how far it
// has come. The empty record (no task id) is an empty slot.
struct DailyMission
{
    std::string TaskId;
    DateTime Expiration = MinDateTime();
    Data::MissionType Type = Data::MissionType::None;
    MissionRecord Record;
};

} // namespace Vantrel::Engine
