/*
 * Binds destruction rows to their sheet columns.
 */
#include "data/tables/SkillDestructionDataMap.h"

namespace Vantrel::Engine::Data
{

SkillDestructionDataMap::SkillDestructionDataMap()
{
    Map(&SkillDestructionData::OwnType).Name("own_type");
    // The column is called destroyed_types, while the field is DestroyTypes.
    Map(&SkillDestructionData::DestroyTypes).Name("destroyed_types").Separators(",").TrimElements();
}

} // namespace Vantrel::Engine::Data
