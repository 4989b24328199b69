#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/ProjectileShooterData.h"

namespace Vantrel::Engine::Data
{

// Column map of ProjectileShooterData: binds every field to its spreadsheet column.
class ProjectileShooterDataMap : public BaseDataMap<ProjectileShooterData>
{
public:
    ProjectileShooterDataMap();
};

} // namespace Vantrel::Engine::Data
