/*
 * Binds room upgrade levels to their sheet columns; the names must match the sheet's headings,
 * while the asset side uses the names in VisitFields.
 */
#include "data/tables/RoomUpgradeDataMap.h"

namespace Vantrel::Engine::Data
{

RoomUpgradeDataMap::RoomUpgradeDataMap()
{
    Map(&RoomUpgradeData::Level).Name("level");
    Map(&RoomUpgradeData::RunnerSlotCount).Name("runner_slot_count");
    Map(&RoomUpgradeData::UpgradeCost).Name("upgrade_cost");
    Map(&RoomUpgradeData::ThumbnailPath).Name("thumbnail_path");
    Map(&RoomUpgradeData::RoomAssetPath).Name("room_asset_path");
}

} // namespace Vantrel::Engine::Data
