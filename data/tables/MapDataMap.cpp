/*
 * Connects MapData's four fields to their sheet columns; ModeType is read from the shorter "mode".
 */
#include "data/tables/MapDataMap.h"

namespace Vantrel::Engine::Data
{

MapDataMap::MapDataMap()
{
    Map(&MapData::ID).Name("id");
    Map(&MapData::ModeType).Name("mode");
    Map(&MapData::MapCreatorId).Name("map_creator_id");
    Map(&MapData::MapName).Name("map_name");
}

} // namespace Vantrel::Engine::Data
