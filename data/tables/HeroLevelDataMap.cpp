/*
 * Builds the column bindings for the per-level hero table. The constructor only records which
 * member belongs to which header; cell values are read later, row by row, through the bindings.
 * Headers here are the member names in lower case with underscores, for example
 * SkillRecoveryOnEnemyDead becomes "skill_recovery_on_enemy_dead", and a new field should follow
 * that pattern.
 */
#include "data/tables/HeroLevelDataMap.h"

namespace Vantrel::Engine::Data
{

HeroLevelDataMap::HeroLevelDataMap()
{
    // Level and ID together place a row in the nested store table, so both columns matter for
    // finding the record again.
    Map(&HeroLevelData::Level).Name("level");
    Map(&HeroLevelData::ID).Name("id");
    Map(&HeroLevelData::UpgradeCost).Name("upgrade_cost");
    Map(&HeroLevelData::UpgradeCardCost).Name("upgrade_card_cost");
    Map(&HeroLevelData::MaxHp).Name("max_hp");
    Map(&HeroLevelData::MaxSpeed).Name("max_speed");
    Map(&HeroLevelData::Endurance).Name("endurance");
    Map(&HeroLevelData::WireShootingSpeed).Name("wire_shooting_speed");
    Map(&HeroLevelData::WireStartMovingSpeed).Name("wire_start_moving_speed");
    Map(&HeroLevelData::WireMovingAccel).Name("wire_moving_accel");
    Map(&HeroLevelData::GroundMaxSpeed).Name("ground_max_speed");
    Map(&HeroLevelData::AirMaxSpeed).Name("air_max_speed");
    Map(&HeroLevelData::SlopeMaxSpeed).Name("slope_max_speed");
    Map(&HeroLevelData::GroundFriction).Name("ground_friction");
    Map(&HeroLevelData::AirFriction).Name("air_friction");
    Map(&HeroLevelData::SlopeFriction).Name("slope_friction");
    Map(&HeroLevelData::WallSlideFriction).Name("wall_slide_friction");
    Map(&HeroLevelData::WallClimbFriction).Name("wall_climb_friction");
    Map(&HeroLevelData::GravityRatio).Name("gravity_ratio");
    Map(&HeroLevelData::GroundAccel).Name("ground_accel");
    Map(&HeroLevelData::AirAccel).Name("air_accel");
    Map(&HeroLevelData::SlideBrake).Name("slide_brake");
    Map(&HeroLevelData::AirDeceleration).Name("air_deceleration");
    Map(&HeroLevelData::GroundDeceleration).Name("ground_deceleration");
    Map(&HeroLevelData::AirMaxSpeedLerpSpeed).Name("air_max_speed_lerp_speed");
    Map(&HeroLevelData::GroundMaxSpeedLerpSpeed).Name("ground_max_speed_lerp_speed");
    Map(&HeroLevelData::SlopeMaxSpeedLerpSpeed).Name("slope_max_speed_lerp_speed");
    Map(&HeroLevelData::SkillMaxGauge).Name("skill_max_gauge");
    Map(&HeroLevelData::SkillCost).Name("skill_cost");
    Map(&HeroLevelData::SkillInitialGauge).Name("skill_initial_gauge");
    Map(&HeroLevelData::SkillRecovery).Name("skill_recovery");
    Map(&HeroLevelData::SkillRecoveryOnEnemyDead).Name("skill_recovery_on_enemy_dead");
    Map(&HeroLevelData::ComboCooldown).Name("combo_cooldown");
    // One cell carries the whole list: "10 | 20" is split at "|" into two elements, and trimming
    // removes the spaces around them before they become floats 10 and 20.
    Map(&HeroLevelData::WireBoostAngle).Name("wire_boost_angle").Separators("|").TrimElements();
    // Needs Vector3Map because the target is a Platform::Vector3, unlike the angle lists on either
    // side, which are std::vector<float>.
    Vector3Map(&HeroLevelData::WireBoostSpeed).Name("wire_boost_speed");
    // Uses the same "|" format as wire_boost_angle; a comma would not separate elements here.
    Map(&HeroLevelData::WireAccelerationAngle).Name("wire_acceleration_angle").Separators("|").TrimElements();
    Map(&HeroLevelData::WireDecelerationSpeed).Name("wire_deceleration_speed");
    Map(&HeroLevelData::GroggyBuffId).Name("groggy_buff_id");
    Map(&HeroLevelData::GroggyDuration).Name("groggy_duration");
    Map(&HeroLevelData::RoomPerformance).Name("room_performance");
}

} // namespace Vantrel::Engine::Data
