/*
 * Binds the tile kind to column tile_type and its key to name_key.
 */
#include "data/tables/TileInfoDataMap.h"

namespace Vantrel::Engine::Data
{

TileInfoDataMap::TileInfoDataMap()
{
    Map(&TileInfoData::Type).Name("tile_type");
    Map(&TileInfoData::NameKey).Name("name_key");
}

} // namespace Vantrel::Engine::Data
