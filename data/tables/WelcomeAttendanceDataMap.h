#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/WelcomeAttendanceData.h"

namespace Vantrel::Engine::Data
{

// Column map of WelcomeAttendanceData: binds every field to its spreadsheet column.
class WelcomeAttendanceDataMap : public BaseDataMap<WelcomeAttendanceData>
{
public:
    WelcomeAttendanceDataMap();
};

} // namespace Vantrel::Engine::Data
