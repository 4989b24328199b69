/*
 * Fills the tuning fields from the game-play constants table through one reader, which logs an
 * absent key and moves on to the next.
 */
#include "hero/world/DeadZoneSettings.h"

#include "hero/world/GamePlayConstantReader.h"

namespace Vantrel::Engine
{

bool DeadZoneSettings::ReadGamePlayConstants()
{
    GamePlayConstantReader reader("DeadZoneController");
    reader.Read("dead_zone_start_time", StartTime);
    reader.Read("dead_zone_decrease_speed", DecreaseSpeed);
    reader.Read("dead_zone_minimum_width", MinimumWidth);
    reader.Read("dead_zone_minimum_height", MinimumHeight);
    reader.Read("dead_zone_last_phase_start_time", LastPhaseStartTime);
    reader.Read("dead_zone_last_phase_speed", LastPhaseSpeed);
    reader.Read("dead_zone_width_offset", WidthOffset);
    reader.Read("dead_zone_height_offset", HeightOffset);
    reader.Read("dead_zone_margin_width", MarginWidth);
    reader.Read("dead_zone_margin_height", MarginHeight);
    reader.Read("dead_zone_damage_hp_percent", DamageHpPercent);
    // Found constants are stored even when the result is false, so a failed read can leave a mix
    // of table values and earlier ones.
    return reader.MissingCount() == 0;
}

} // namespace Vantrel::Engine
