/*
 * Ties the editor's record of a kind to its level-file record through compile-time tables of
 * member pointers. KindTraits is specialised per editor record, and generic code picks the
 * specialisation by the record type it holds, then walks Fields with std::apply; CopyByTable in
 * InteractionLevelPlacement.cpp does so for SetData and GetData. The primary template has no
 * definition, so a record type without a specialisation fails to compile there instead of being
 * skipped. A record member left out of Fields compiles, but falls back to its default on such a
 * copy. The cell is not listed, since CopyByTable copies Grid itself.
 */
#pragma once

#include "editor/kinds/AnyLevelSave.h"
#include "level/UserLevelData.h"

#include <tuple>

namespace Vantrel::Engine::UserLevelEditor
{

// One value of a kind, declared once: its name, the member of the editor's record and the member of the level
// file's record of the same name. The level load, the snapshot, SetData and GetData all walk these lists.
template <class EditorRecord, class EditorValue, class FileRecord, class FileValue> struct KindField
{
    // Points at text the field does not own; the tables below pass string literals, which live as
    // long as the program.
    const char* Name;
    // A pointer to member, not to a value: it is applied to a record, as in copy.*(field.Editor),
    // so one table serves all records of the type.
    EditorValue EditorRecord::*Editor;
    // Has a value type of its own, so the file may store a value in another type than the editor's
    // record does.
    FileValue FileRecord::*File;
    // Whether the level load and the save copy the value (an editor-only value keeps the editor's default).
    bool InFile = true;
};

// Lets the compiler deduce the four types from the two member pointers, so the tables need not
// spell them out. It is constexpr because the Fields tuples are compile-time constants.
template <class EditorRecord, class EditorValue, class FileRecord, class FileValue>
constexpr KindField<EditorRecord, EditorValue, FileRecord, FileValue>
Field(const char* name, EditorValue EditorRecord::*editor, FileValue FileRecord::*file, bool inFile = true)
{
    // Aggregate initialisation follows declaration order, so the members of KindField and these
    // arguments must stay in the same order.
    return {name, editor, file, inFile};
}

// The placeable kinds: per editor record its file record, the level's list of them, whether a level without
// that list is refused, and its values.
template <class EditorRecord> struct KindTraits;

// SubPoints has to be listed for the markers to work: SetData copies by this table first and then
// counts the distinct points of the copy, which decides between the spawn point's small and large
// footprint.
template <> struct KindTraits<SpawnPointLevelSave>
{
    using File = UserSpawnPointSave;
    static constexpr const char* ListName = "SpawnPointSaves";
    static constexpr auto List = &UserLevelData::SpawnPointSaves;
    // Set here and for the death block, moving platform and projectile shooter; the other kinds
    // may be absent from a level.
    static constexpr bool Required = true;
    // A tuple rather than an array, because fields with different value types are different types.
    static constexpr auto Fields =
        std::make_tuple(Field("SubPoints", &SpawnPointLevelSave::SubPoints, &UserSpawnPointSave::SubPoints),
                        Field("Direction", &SpawnPointLevelSave::Direction, &UserSpawnPointSave::Direction));
};

// CheckPointSize does not feed the footprint: GetSize answers with the template's size for this
// kind, whatever value is stored here.
template <> struct KindTraits<CheckPointLevelSave>
{
    using File = UserCheckPointSave;
    static constexpr const char* ListName = "CheckPointSaves";
    static constexpr auto List = &UserLevelData::CheckPointSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("CheckPointSize", &CheckPointLevelSave::CheckPointSize, &UserCheckPointSave::CheckPointSize));
};

// The placement finds the rotatable value by the member name Angle, so renaming that member in the
// record would make Angle() return nothing and AngleValue() return null without a compile error.
// One press of rotate takes 0 to 315 here, as the template turns by 45 degrees.
template <> struct KindTraits<InstantBoostLevelSave>
{
    using File = UserInstantBoostSave;
    static constexpr const char* ListName = "InstantBoostSaves";
    static constexpr auto List = &UserLevelData::InstantBoostSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields =
        std::make_tuple(Field("Angle", &InstantBoostLevelSave::Angle, &UserInstantBoostSave::Angle));
};

// No values of its own: the empty tuple makes the field walk do nothing, and a copy carries the
// cell alone.
template <> struct KindTraits<BoxObstacleLevelSave>
{
    using File = UserBoxObstacleSave;
    static constexpr const char* ListName = "BoxObstacleSaves";
    static constexpr auto List = &UserLevelData::BoxObstacleSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple();
};

// A value later given to the item box record has to be listed here as well, or SetData and GetData
// would reset it to its default.
template <> struct KindTraits<ItemBoxLevelSave>
{
    using File = UserItemBoxSave;
    static constexpr const char* ListName = "ItemBoxSaves";
    static constexpr auto List = &UserLevelData::ItemBoxSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple();
};

// Required and Fields are independent: the death block has no values to copy, yet its list must be
// present in a level.
template <> struct KindTraits<DeathBlockLevelSave>
{
    using File = UserDeathBlockSave;
    static constexpr const char* ListName = "DeathBlockSaves";
    static constexpr auto List = &UserLevelData::DeathBlockSaves;
    static constexpr bool Required = true;
    static constexpr auto Fields = std::make_tuple();
};

// Both values are plain data to the placement, which copies them without limits and keeps the
// block at its template footprint.
template <> struct KindTraits<TouchDropBlockLevelSave>
{
    using File = UserTouchDropBlockSave;
    static constexpr const char* ListName = "TouchDropBlockSaves";
    static constexpr auto List = &UserLevelData::TouchDropBlockSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("Duration", &TouchDropBlockLevelSave::Duration, &UserTouchDropBlockSave::Duration),
        Field("RespawnTime", &TouchDropBlockLevelSave::RespawnTime, &UserTouchDropBlockSave::RespawnTime));
};

// The switch and pressure plate tables also have a GroupID, but each row is bound to its own pair
// of records, so a change of type in one does not carry over to the others.
template <> struct KindTraits<PathBlockerLevelSave>
{
    using File = UserPathBlockerSave;
    static constexpr const char* ListName = "PathBlockerSaves";
    static constexpr auto List = &UserLevelData::PathBlockerSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("GroupID", &PathBlockerLevelSave::GroupID, &UserPathBlockerSave::GroupID),
        Field("SignalType", &PathBlockerLevelSave::SignalType, &UserPathBlockerSave::SignalType));
};

// Duration is stored in the file for this kind, unlike the value of the same name on the moving
// platform.
template <> struct KindTraits<SwitchLevelSave>
{
    using File = UserSwitchSave;
    static constexpr const char* ListName = "SwitchSaves";
    static constexpr auto List = &UserLevelData::SwitchSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields =
        std::make_tuple(Field("GroupID", &SwitchLevelSave::GroupID, &UserSwitchSave::GroupID),
                        Field("Duration", &SwitchLevelSave::Duration, &UserSwitchSave::Duration));
};

// Length doubles as the footprint: the placement centres that many cells on the object's own cell,
// so length 3 at x 7 covers 6 to 8.
template <> struct KindTraits<MovingPlatformLevelSave>
{
    using File = UserMovingPlatformSave;
    static constexpr const char* ListName = "MovingPlatformSaves";
    static constexpr auto List = &UserLevelData::MovingPlatformSaves;
    static constexpr bool Required = true;
    // Duration is the one field marked as not in the file. SetData and GetData still copy it,
    // because they do not look at InFile, so it survives editing but not a save and reload.
    static constexpr auto Fields = std::make_tuple(
        Field("Length", &MovingPlatformLevelSave::Length, &UserMovingPlatformSave::Length),
        Field("Speed", &MovingPlatformLevelSave::Speed, &UserMovingPlatformSave::Speed),
        Field("Duration", &MovingPlatformLevelSave::Duration, &UserMovingPlatformSave::Duration, false),
        Field("Mode", &MovingPlatformLevelSave::Mode, &UserMovingPlatformSave::Mode),
        Field("PathInfos", &MovingPlatformLevelSave::PathInfos, &UserMovingPlatformSave::PathInfos));
};

// SkillLevel is the one value SetData adjusts after the copy: a record with 0 comes back from
// GetData with 1. Angle is found by its name and turns in steps of 45 degrees.
template <> struct KindTraits<ProjectileShooterLevelSave>
{
    using File = UserProjectileShooterSave;
    static constexpr const char* ListName = "ProjectileShooterSaves";
    static constexpr auto List = &UserLevelData::ProjectileShooterSaves;
    static constexpr bool Required = true;
    static constexpr auto Fields = std::make_tuple(
        Field("ProjectileID", &ProjectileShooterLevelSave::ProjectileID,
              &UserProjectileShooterSave::ProjectileID),
        Field("Duration", &ProjectileShooterLevelSave::Duration, &UserProjectileShooterSave::Duration),
        Field("Angle", &ProjectileShooterLevelSave::Angle, &UserProjectileShooterSave::Angle),
        Field("SkillLevel", &ProjectileShooterLevelSave::SkillLevel, &UserProjectileShooterSave::SkillLevel));
};

// The area's size is not stored: its 2x2 footprint comes from the template, so all goal areas have
// the same size.
template <> struct KindTraits<GoalAreaLevelSave>
{
    using File = UserGoalAreaSave;
    static constexpr const char* ListName = "GoalAreaSaves";
    static constexpr auto List = &UserLevelData::GoalAreaSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple();
};

// Like the goal area, it takes its footprint from the template, here one cell wide and two high.
template <> struct KindTraits<TeleportAreaLevelSave>
{
    using File = UserTeleportAreaSave;
    static constexpr const char* ListName = "TeleportAreaSaves";
    static constexpr auto List = &UserLevelData::TeleportAreaSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple();
};

// Angle turns in steps of 90 degrees, so four presses of rotate lead from 0 through 270, 180 and
// 90 back to 0. BoostType is not affected by rotation.
template <> struct KindTraits<SmallBoostPadLevelSave>
{
    using File = UserSmallBoostPadSave;
    static constexpr const char* ListName = "SmallBoostPadSaves";
    static constexpr auto List = &UserLevelData::SmallBoostPadSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("Angle", &SmallBoostPadLevelSave::Angle, &UserSmallBoostPadSave::Angle),
        Field("BoostType", &SmallBoostPadLevelSave::BoostType, &UserSmallBoostPadSave::BoostType));
};

// The on and off times are separate fields, so either can change without the other, and the
// placement sets no limit on them.
template <> struct KindTraits<BlinkingBlockLevelSave>
{
    using File = UserBlinkingBlockSave;
    static constexpr const char* ListName = "BlinkingBlockSaves";
    static constexpr auto List = &UserLevelData::BlinkingBlockSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("DurationOn", &BlinkingBlockLevelSave::DurationOn, &UserBlinkingBlockSave::DurationOn),
        Field("DurationOff", &BlinkingBlockLevelSave::DurationOff, &UserBlinkingBlockSave::DurationOff));
};

// Width is not the footprint here: AreaSize reads a width from the two trigger areas alone, so a
// windmill with Width 4 still occupies the template's 1x1.
template <> struct KindTraits<WindmillLevelSave>
{
    using File = UserWindmillSave;
    static constexpr const char* ListName = "WindmillSaves";
    static constexpr auto List = &UserLevelData::WindmillSaves;
    static constexpr bool Required = false;
    // IsTriggerAction and TriggerID are copied independently: an ID is kept even while the flag is
    // false.
    static constexpr auto Fields = std::make_tuple(
        Field("Angle", &WindmillLevelSave::Angle, &UserWindmillSave::Angle),
        Field("ForceMultiplier", &WindmillLevelSave::ForceMultiplier, &UserWindmillSave::ForceMultiplier),
        Field("Width", &WindmillLevelSave::Width, &UserWindmillSave::Width),
        Field("DelayLaunch", &WindmillLevelSave::DelayLaunch, &UserWindmillSave::DelayLaunch),
        Field("DelayLoop", &WindmillLevelSave::DelayLoop, &UserWindmillSave::DelayLoop),
        Field("IsTriggerAction", &WindmillLevelSave::IsTriggerAction, &UserWindmillSave::IsTriggerAction),
        Field("TriggerID", &WindmillLevelSave::TriggerID, &UserWindmillSave::TriggerID));
};

// Width and Height are the footprint itself: 4 by 2 at (3, 1) covers x 3 to 6 and y 1 to 2.
// Leaving either out of the table would shrink or grow the area to its default on the next
// SetData.
template <> struct KindTraits<TriggerAreaLevelSave>
{
    using File = UserTriggerAreaSave;
    static constexpr const char* ListName = "TriggerAreaSaves";
    static constexpr auto List = &UserLevelData::TriggerAreaSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields =
        std::make_tuple(Field("TriggerID", &TriggerAreaLevelSave::TriggerID, &UserTriggerAreaSave::TriggerID),
                        Field("Width", &TriggerAreaLevelSave::Width, &UserTriggerAreaSave::Width),
                        Field("Height", &TriggerAreaLevelSave::Height, &UserTriggerAreaSave::Height),
                        Field("Duration", &TriggerAreaLevelSave::Duration, &UserTriggerAreaSave::Duration));
};

// Direction is an enum value and not an angle, so rotate finds nothing to turn on a belt. Length
// sets the width of the footprint, 3 cells for a new record.
template <> struct KindTraits<ConveyorBeltLevelSave>
{
    using File = UserConveyorBeltSave;
    static constexpr const char* ListName = "ConveyorBeltSaves";
    static constexpr auto List = &UserLevelData::ConveyorBeltSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("Length", &ConveyorBeltLevelSave::Length, &UserConveyorBeltSave::Length),
        Field("Speed", &ConveyorBeltLevelSave::Speed, &UserConveyorBeltSave::Speed),
        Field("Direction", &ConveyorBeltLevelSave::Direction, &UserConveyorBeltSave::Direction));
};

// Length sets the footprint as it does for the belt; Velocity is carried along without touching
// it.
template <> struct KindTraits<JumpSpringLevelSave>
{
    using File = UserJumpSpringSave;
    static constexpr const char* ListName = "JumpSpringSaves";
    static constexpr auto List = &UserLevelData::JumpSpringSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields =
        std::make_tuple(Field("Length", &JumpSpringLevelSave::Length, &UserJumpSpringSave::Length),
                        Field("Velocity", &JumpSpringLevelSave::Velocity, &UserJumpSpringSave::Velocity));
};

// TargetGrid is a second cell beside Grid, and neither is derived from the other: giving the
// record a new Grid leaves TargetGrid where it was. The list is named after the record,
// InteractionRail, while the enum value is Rail.
template <> struct KindTraits<InteractionRailLevelSave>
{
    using File = UserInteractionRailSave;
    static constexpr const char* ListName = "InteractionRailSaves";
    static constexpr auto List = &UserLevelData::InteractionRailSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("TargetGrid", &InteractionRailLevelSave::TargetGrid, &UserInteractionRailSave::TargetGrid));
};

// The placement passes these values through unchanged; limits on the times or the probability are
// not applied by SetData.
template <> struct KindTraits<BotTriggerLevelSave>
{
    using File = UserBotTriggerSave;
    static constexpr const char* ListName = "BotTriggerSaves";
    static constexpr auto List = &UserLevelData::BotTriggerSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("BotTriggerType", &BotTriggerLevelSave::BotTriggerType, &UserBotTriggerSave::BotTriggerType),
        Field("BotDifficultyType", &BotTriggerLevelSave::BotDifficultyType,
              &UserBotTriggerSave::BotDifficultyType),
        Field("Cooldown", &BotTriggerLevelSave::Cooldown, &UserBotTriggerSave::Cooldown),
        Field("Delay", &BotTriggerLevelSave::Delay, &UserBotTriggerSave::Delay),
        Field("DelayRandomSize", &BotTriggerLevelSave::DelayRandomSize, &UserBotTriggerSave::DelayRandomSize),
        Field("Probability", &BotTriggerLevelSave::Probability, &UserBotTriggerSave::Probability));
};

// A single field still needs make_tuple, since std::apply expects a tuple.
template <> struct KindTraits<PressurePlateLevelSave>
{
    using File = UserPressurePlateSave;
    static constexpr const char* ListName = "PressurePlateSaves";
    static constexpr auto List = &UserLevelData::PressurePlateSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields =
        std::make_tuple(Field("GroupID", &PressurePlateLevelSave::GroupID, &UserPressurePlateSave::GroupID));
};

// Fields must exist even when empty, because CopyByTable is instantiated for all alternatives of
// the variant and names it in each.
template <> struct KindTraits<PushingBlockLevelSave>
{
    using File = UserPushingBlockSave;
    static constexpr const char* ListName = "PushingBlockSaves";
    static constexpr auto List = &UserLevelData::PushingBlockSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple();
};

// A drag can create several sound blocks, but each placement holds its own record and so its own
// PitchLevel.
template <> struct KindTraits<SoundBlockLevelSave>
{
    using File = UserSoundBlockSave;
    static constexpr const char* ListName = "SoundBlockSaves";
    static constexpr auto List = &UserLevelData::SoundBlockSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("PitchLevel", &SoundBlockLevelSave::PitchLevel, &UserSoundBlockSave::PitchLevel));
};

// Length is the whole set of values here. The kind is also named in IsLengthKind, and both are
// needed: the field carries the number, the switch makes the footprint use it.
template <> struct KindTraits<OneWayPlatformLevelSave>
{
    using File = UserOneWayPlatformSave;
    static constexpr const char* ListName = "OneWayPlatformSaves";
    static constexpr auto List = &UserLevelData::OneWayPlatformSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields =
        std::make_tuple(Field("Length", &OneWayPlatformLevelSave::Length, &UserOneWayPlatformSave::Length));
};

// An orb is fully described by its kind and cell, so two mana orb records differ by their cell
// alone once copied through this table.
template <> struct KindTraits<ManaOrbLevelSave>
{
    using File = UserManaOrbSave;
    static constexpr const char* ListName = "ManaOrbSaves";
    static constexpr auto List = &UserLevelData::ManaOrbSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple();
};

// Same shape as the mana orb, but the specialisation is chosen by record type, so it needs its own
// list pointer and name.
template <> struct KindTraits<LifeOrbLevelSave>
{
    using File = UserLifeOrbSave;
    static constexpr const char* ListName = "LifeOrbSaves";
    static constexpr auto List = &UserLevelData::LifeOrbSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple();
};

// The size members are called TriggerWidth and TriggerHeight, not Width and Height as on the
// trigger area, which is why AreaSize has a separate branch for this kind. A rename has to be made
// there too.
template <> struct KindTraits<TutorialTriggerLevelSave>
{
    using File = UserTutorialTriggerSave;
    static constexpr const char* ListName = "TutorialTriggerSaves";
    static constexpr auto List = &UserLevelData::TutorialTriggerSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields = std::make_tuple(
        Field("TriggerID", &TutorialTriggerLevelSave::TriggerID, &UserTutorialTriggerSave::TriggerID),
        Field("TriggerWidth", &TutorialTriggerLevelSave::TriggerWidth,
              &UserTutorialTriggerSave::TriggerWidth),
        Field("TriggerHeight", &TutorialTriggerLevelSave::TriggerHeight,
              &UserTutorialTriggerSave::TriggerHeight),
        Field("TriggerNumber", &TutorialTriggerLevelSave::TriggerNumber,
              &UserTutorialTriggerSave::TriggerNumber));
};

// LaserLength and StartAngle do not act as Length and Angle: the laser is not among the length
// kinds, so its footprint stays 1x1, and its template has no rotation. Both are ordinary values
// that SetData and GetData copy as they are.
template <> struct KindTraits<LaserLevelSave>
{
    using File = UserLaserSave;
    static constexpr const char* ListName = "LaserSaves";
    static constexpr auto List = &UserLevelData::LaserSaves;
    static constexpr bool Required = false;
    static constexpr auto Fields =
        std::make_tuple(Field("StartTime", &LaserLevelSave::StartTime, &UserLaserSave::StartTime),
                        Field("LaserLength", &LaserLevelSave::LaserLength, &UserLaserSave::LaserLength),
                        Field("LineOfSightRotateSpeed", &LaserLevelSave::LineOfSightRotateSpeed,
                              &UserLaserSave::LineOfSightRotateSpeed),
                        Field("StartAngle", &LaserLevelSave::StartAngle, &UserLaserSave::StartAngle),
                        Field("IntervalTime", &LaserLevelSave::IntervalTime, &UserLaserSave::IntervalTime),
                        Field("IntervalStep", &LaserLevelSave::IntervalStep, &UserLaserSave::IntervalStep));
};

} // namespace Vantrel::Engine::UserLevelEditor
