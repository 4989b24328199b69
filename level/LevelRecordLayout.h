/*
 * Ties names in a level stream to C++ members at compile time, so that code knowing just a record
 * type R can reach its class name and its members. LevelRecordLayout<R>::Fields is a tuple of
 * LevelField entries, and an entry's pointer applied to a record gives the member to fill.
 * RecordIndex and EnumIndex turn a type into a number by letting LevelTypeIndex walk
 * LevelRecordTypes or LevelEnumTypes. It is all constants, with no state and no order of calls. A
 * new record type needs both a LevelRecordLayout specialization and a place in LevelRecordTypes.
 */
#pragma once

// The level files' record classes as the decoder binds them: each record's short class name and its members
// in stream order (name and the record's member they fill), and the lists of record and enum types whose
// positions number the known classes.

#include "level/LevelStreamEnum.h"
#include "level/UserLevelData.h"
#include "level/UserLevelMetaData.h"
#include "level/UserLevelSerializerAccess.h"

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Vantrel::Engine::UserLevelEditor
{

// The member's type M is part of the entry's own type, so code walking the fields can choose by M
// at compile time how a value is read. Entries for members of different types are therefore
// different types, which is why Fields is a tuple and not an array.
template <class R, class M> struct LevelField
{
    // Views the string literal handed to Field, which lives as long as the program; a view of a
    // temporary string would dangle.
    std::string_view Name;
    // Used as record.*Member. It refers to no particular object, so one constant table serves any
    // number of records.
    M R::*Member;
};

// Deduces R and M from the pointer. For an inherited member, R is the class that declares it, not
// the one written before the ::, so the entries of one record may differ in R. The compiler does
// not compare the name with the pointer: Field("X", &Grid::Y) would compile and fill the wrong
// member.
template <class R, class M> constexpr LevelField<R, M> Field(std::string_view name, M R::*member)
{
    return {name, member};
}

// Carries types as template arguments without creating values of them. The order of the arguments
// is the data, since LevelTypeIndex counts along it.
template <class... T> struct LevelTypeList
{
    // 40 for LevelRecordTypes and 13 for LevelEnumTypes, so valid positions run from 0 to Size -
    // 1.
    static constexpr std::size_t Size = sizeof...(T);
};

// The position of T in a type list.
template <class T, class List> struct LevelTypeIndex;
// Ends the walk when T heads the list. The specialization below matches such a list too, but this
// one is more specialized and wins, so a type listed twice gets the position of its first entry.
template <class T, class... Rest> struct LevelTypeIndex<T, LevelTypeList<T, Rest...>>
{
    static constexpr std::size_t Value = 0;
};
// Drops the head and looks for T in the rest. A type missing from the list ends at an empty
// LevelTypeList, for which LevelTypeIndex has no definition, so the mistake stops the build
// instead of giving a wrong number.
template <class T, class First, class... Rest> struct LevelTypeIndex<T, LevelTypeList<First, Rest...>>
{
    // For WireSave in LevelRecordTypes the walk passes Grid, TileSave and ChunkSave, then meets
    // WireSave at the head: 1 + 1 + 1 + 0 = 3.
    static constexpr std::size_t Value = 1 + LevelTypeIndex<T, LevelTypeList<Rest...>>::Value;
};

// Declared without a body on purpose of use: asking for the Class or Fields of a type that has no
// specialization below fails to compile.
template <class R> struct LevelRecordLayout;

using LevelRecordAccess = UserLevelSerializer::Access;

// The cell that the other records hold as a member. It has a layout of its own because a cell is a
// record with a class name, not a plain number.
template <> struct LevelRecordLayout<Grid>
{
    static constexpr std::string_view Class = "Grid";
    // A static constexpr member is implicitly inline, so the header can be included in many
    // sources without duplicate definitions. The same goes for the other layouts.
    static constexpr auto Fields = std::make_tuple(Field("X", &Grid::X), Field("Y", &Grid::Y));
};

// The cell stands between ID and TileType here, whereas the User...Save records below end with it;
// the order follows the stream and is not a matter of style.
template <> struct LevelRecordLayout<TileSave>
{
    static constexpr std::string_view Class = "TileSave";
    // The text "Grid" names the member, not the class; here the two happen to be spelled alike,
    // while ChunkGrid or TargetGrid below show that they need not be.
    static constexpr auto Fields = std::make_tuple(Field("ID", &TileSave::ID), Field("Grid", &TileSave::Grid),
                                                   Field("TileType", &TileSave::TileType));
};

// ChunkGrid counts chunks, not tiles, so its bound is LevelLimits::MaxChunk and not MaxCell. The
// tiles sit one list deeper than the level's other records, and MaxTiles counts them over all
// chunks together.
template <> struct LevelRecordLayout<ChunkSave>
{
    static constexpr std::string_view Class = "ChunkSave";
    static constexpr auto Fields =
        std::make_tuple(Field("ChunkGrid", &ChunkSave::ChunkGrid), Field("TileSaves", &ChunkSave::TileSaves));
};

// The names here are spelled as in LevelLimits::Ranges, for example "WireSave" with "ID" from 0 to
// 255. RangeOf compares text and returns nullptr when nothing matches, so a rename must be made in
// both places.
template <> struct LevelRecordLayout<WireSave>
{
    static constexpr std::string_view Class = "WireSave";
    static constexpr auto Fields =
        std::make_tuple(Field("ID", &WireSave::ID), Field("Grid", &WireSave::Grid));
};

// Begins with the same two members as WireSave and adds Direction, which has no entry in
// LevelLimits::Ranges.
template <> struct LevelRecordLayout<ClimbSave>
{
    static constexpr std::string_view Class = "ClimbSave";
    static constexpr auto Fields =
        std::make_tuple(Field("ID", &ClimbSave::ID), Field("Grid", &ClimbSave::Grid),
                        Field("Direction", &ClimbSave::Direction));
};

// Its ID may run to 100,000, against 255 for tiles, wires and climbs, so the ranges of the ID
// members are not interchangeable. Angle may be negative, down to -360.
template <> struct LevelRecordLayout<DecorationSave>
{
    static constexpr std::string_view Class = "DecorationSave";
    static constexpr auto Fields =
        std::make_tuple(Field("ID", &DecorationSave::ID), Field("Grid", &DecorationSave::Grid),
                        Field("Angle", &DecorationSave::Angle));
};

// Unlike the two connections below, it holds one cell and a mode, not a pair of cells.
template <> struct LevelRecordLayout<RailConnection>
{
    static constexpr std::string_view Class = "RailConnection";
    static constexpr auto Fields =
        std::make_tuple(Field("Grid", &RailConnection::Grid), Field("Mode", &RailConnection::Mode));
};

// Two cells, a start and an end. Swapping the two pointers would still compile and would turn the
// link round.
template <> struct LevelRecordLayout<PathBlockerConnection>
{
    static constexpr std::string_view Class = "PathBlockerConnection";
    static constexpr auto Fields = std::make_tuple(Field("StartGrid", &PathBlockerConnection::StartGrid),
                                                   Field("EndGrid", &PathBlockerConnection::EndGrid));
};

// Same shape as PathBlockerConnection but a type of its own, so the two keep separate class names
// and indexes, 7 and 8. The layout binds the cells as they come; refusing a teleport linked to
// itself or into a chain is the work of LevelLimitCheck.
template <> struct LevelRecordLayout<TeleportAreaConnection>
{
    static constexpr std::string_view Class = "TeleportAreaConnection";
    static constexpr auto Fields = std::make_tuple(Field("StartGrid", &TeleportAreaConnection::StartGrid),
                                                   Field("EndGrid", &TeleportAreaConnection::EndGrid));
};

// Starts with its sub-points, for which LevelLimits::MaxSubPoints allows 16 slots; Direction and
// the cell come after them.
template <> struct LevelRecordLayout<UserSpawnPointSave>
{
    static constexpr std::string_view Class = "UserSpawnPointSave";
    static constexpr auto Fields = std::make_tuple(Field("SubPoints", &UserSpawnPointSave::SubPoints),
                                                   Field("Direction", &UserSpawnPointSave::Direction),
                                                   Field("Grid", &UserSpawnPointSave::Grid));
};

template <> struct LevelRecordLayout<UserCheckPointSave>
{
    static constexpr std::string_view Class = "UserCheckPointSave";
    static constexpr auto Fields =
        std::make_tuple(Field("CheckPointSize", &UserCheckPointSave::CheckPointSize),
                        Field("Grid", &UserCheckPointSave::Grid));
};

// Two kinds come first, then the numbers. Cooldown, Delay and DelayRandomSize have a range of 0 to
// 60 seconds each, while Probability is a fraction from 0 to 1, not a percentage.
template <> struct LevelRecordLayout<UserBotTriggerSave>
{
    static constexpr std::string_view Class = "UserBotTriggerSave";
    static constexpr auto Fields = std::make_tuple(
        Field("BotTriggerType", &UserBotTriggerSave::BotTriggerType),
        Field("BotDifficultyType", &UserBotTriggerSave::BotDifficultyType),
        Field("Cooldown", &UserBotTriggerSave::Cooldown), Field("Delay", &UserBotTriggerSave::Delay),
        Field("DelayRandomSize", &UserBotTriggerSave::DelayRandomSize),
        Field("Probability", &UserBotTriggerSave::Probability), Field("Grid", &UserBotTriggerSave::Grid));
};

// One of eight records that hold nothing but a cell, so the class name alone tells them apart.
template <> struct LevelRecordLayout<UserGoalAreaSave>
{
    static constexpr std::string_view Class = "UserGoalAreaSave";
    // make_tuple with one argument still gives a tuple, so code that walks Fields needs no special
    // case for records of one member.
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserGoalAreaSave::Grid));
};

template <> struct LevelRecordLayout<UserInstantBoostSave>
{
    static constexpr std::string_view Class = "UserInstantBoostSave";
    static constexpr auto Fields = std::make_tuple(Field("Angle", &UserInstantBoostSave::Angle),
                                                   Field("Grid", &UserInstantBoostSave::Grid));
};

// Like UserInstantBoostSave with BoostType added between the angle and the cell.
template <> struct LevelRecordLayout<UserSmallBoostPadSave>
{
    static constexpr std::string_view Class = "UserSmallBoostPadSave";
    static constexpr auto Fields = std::make_tuple(Field("Angle", &UserSmallBoostPadSave::Angle),
                                                   Field("BoostType", &UserSmallBoostPadSave::BoostType),
                                                   Field("Grid", &UserSmallBoostPadSave::Grid));
};

template <> struct LevelRecordLayout<UserBoxObstacleSave>
{
    static constexpr std::string_view Class = "UserBoxObstacleSave";
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserBoxObstacleSave::Grid));
};

template <> struct LevelRecordLayout<UserItemBoxSave>
{
    static constexpr std::string_view Class = "UserItemBoxSave";
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserItemBoxSave::Grid));
};

template <> struct LevelRecordLayout<UserManaOrbSave>
{
    static constexpr std::string_view Class = "UserManaOrbSave";
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserManaOrbSave::Grid));
};

template <> struct LevelRecordLayout<UserLifeOrbSave>
{
    static constexpr std::string_view Class = "UserLifeOrbSave";
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserLifeOrbSave::Grid));
};

template <> struct LevelRecordLayout<UserDeathBlockSave>
{
    static constexpr std::string_view Class = "UserDeathBlockSave";
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserDeathBlockSave::Grid));
};

// Two separate lengths, each from 0 to 60 seconds by LevelLimits::Ranges, so zero is an allowed
// value for either.
template <> struct LevelRecordLayout<UserBlinkingBlockSave>
{
    static constexpr std::string_view Class = "UserBlinkingBlockSave";
    static constexpr auto Fields = std::make_tuple(Field("DurationOn", &UserBlinkingBlockSave::DurationOn),
                                                   Field("DurationOff", &UserBlinkingBlockSave::DurationOff),
                                                   Field("Grid", &UserBlinkingBlockSave::Grid));
};

// Duration and RespawnTime are bound by name to separate members; both share the limit of
// MaxSeconds, so exchanging them would pass the range check unnoticed.
template <> struct LevelRecordLayout<UserTouchDropBlockSave>
{
    static constexpr std::string_view Class = "UserTouchDropBlockSave";
    static constexpr auto Fields = std::make_tuple(Field("Duration", &UserTouchDropBlockSave::Duration),
                                                   Field("RespawnTime", &UserTouchDropBlockSave::RespawnTime),
                                                   Field("Grid", &UserTouchDropBlockSave::Grid));
};

template <> struct LevelRecordLayout<UserPushingBlockSave>
{
    static constexpr std::string_view Class = "UserPushingBlockSave";
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserPushingBlockSave::Grid));
};

// PitchLevel has a range of 0 to 127 in LevelLimits::Ranges.
template <> struct LevelRecordLayout<UserSoundBlockSave>
{
    static constexpr std::string_view Class = "UserSoundBlockSave";
    static constexpr auto Fields = std::make_tuple(Field("PitchLevel", &UserSoundBlockSave::PitchLevel),
                                                   Field("Grid", &UserSoundBlockSave::Grid));
};

// Duration is the firing period and has a lower bound of 0.5, not 0. With MaxShooters at 100, a
// level can thus ask for at most 100 / 0.5 = 200 shots a second.
template <> struct LevelRecordLayout<UserProjectileShooterSave>
{
    static constexpr std::string_view Class = "UserProjectileShooterSave";
    static constexpr auto Fields =
        std::make_tuple(Field("ProjectileID", &UserProjectileShooterSave::ProjectileID),
                        Field("Duration", &UserProjectileShooterSave::Duration),
                        Field("Angle", &UserProjectileShooterSave::Angle),
                        Field("SkillLevel", &UserProjectileShooterSave::SkillLevel),
                        Field("Grid", &UserProjectileShooterSave::Grid));
};

// PathInfos is a list in the middle of the record, with up to LevelLimits::MaxPathCells (64)
// cells, and the platform's own cell follows it.
template <> struct LevelRecordLayout<UserMovingPlatformSave>
{
    static constexpr std::string_view Class = "UserMovingPlatformSave";
    static constexpr auto Fields = std::make_tuple(
        Field("Length", &UserMovingPlatformSave::Length), Field("Speed", &UserMovingPlatformSave::Speed),
        Field("Duration", &UserMovingPlatformSave::Duration), Field("Mode", &UserMovingPlatformSave::Mode),
        Field("PathInfos", &UserMovingPlatformSave::PathInfos), Field("Grid", &UserMovingPlatformSave::Grid));
};

// Speed may be negative here, from -100 to 100, although Direction is stored as well; the moving
// platform's Speed starts at 0.
template <> struct LevelRecordLayout<UserConveyorBeltSave>
{
    static constexpr std::string_view Class = "UserConveyorBeltSave";
    static constexpr auto Fields = std::make_tuple(
        Field("Length", &UserConveyorBeltSave::Length), Field("Speed", &UserConveyorBeltSave::Speed),
        Field("Direction", &UserConveyorBeltSave::Direction), Field("Grid", &UserConveyorBeltSave::Grid));
};

// Velocity has a range of 0 to 100 and Length one of 0 to 63 cells.
template <> struct LevelRecordLayout<UserJumpSpringSave>
{
    static constexpr std::string_view Class = "UserJumpSpringSave";
    static constexpr auto Fields = std::make_tuple(Field("Length", &UserJumpSpringSave::Length),
                                                   Field("Velocity", &UserJumpSpringSave::Velocity),
                                                   Field("Grid", &UserJumpSpringSave::Grid));
};

template <> struct LevelRecordLayout<UserOneWayPlatformSave>
{
    static constexpr std::string_view Class = "UserOneWayPlatformSave";
    static constexpr auto Fields = std::make_tuple(Field("Length", &UserOneWayPlatformSave::Length),
                                                   Field("Grid", &UserOneWayPlatformSave::Grid));
};

// IsTriggerAction has no entry in LevelLimits::Ranges, so RangeOf gives nullptr for it, while
// TriggerID beside it must lie within 0 to 10,000.
template <> struct LevelRecordLayout<UserWindmillSave>
{
    static constexpr std::string_view Class = "UserWindmillSave";
    static constexpr auto Fields = std::make_tuple(
        Field("Angle", &UserWindmillSave::Angle),
        Field("ForceMultiplier", &UserWindmillSave::ForceMultiplier),
        Field("Width", &UserWindmillSave::Width), Field("DelayLaunch", &UserWindmillSave::DelayLaunch),
        Field("DelayLoop", &UserWindmillSave::DelayLoop),
        Field("IsTriggerAction", &UserWindmillSave::IsTriggerAction),
        Field("TriggerID", &UserWindmillSave::TriggerID), Field("Grid", &UserWindmillSave::Grid));
};

// TriggerID has the same range as the windmill's, so an id accepted in one record is also accepted
// in the other.
template <> struct LevelRecordLayout<UserTriggerAreaSave>
{
    static constexpr std::string_view Class = "UserTriggerAreaSave";
    static constexpr auto Fields = std::make_tuple(
        Field("TriggerID", &UserTriggerAreaSave::TriggerID), Field("Width", &UserTriggerAreaSave::Width),
        Field("Height", &UserTriggerAreaSave::Height), Field("Duration", &UserTriggerAreaSave::Duration),
        Field("Grid", &UserTriggerAreaSave::Grid));
};

// Holds two cells, and TargetGrid comes before the rail's own Grid; the order is easy to turn
// round by mistake.
template <> struct LevelRecordLayout<UserInteractionRailSave>
{
    static constexpr std::string_view Class = "UserInteractionRailSave";
    static constexpr auto Fields = std::make_tuple(Field("TargetGrid", &UserInteractionRailSave::TargetGrid),
                                                   Field("Grid", &UserInteractionRailSave::Grid));
};

// GroupID has the range 0 to 10,000, the same as in the pressure plate and the path blocker, so
// one group number fits all three records.
template <> struct LevelRecordLayout<UserSwitchSave>
{
    static constexpr std::string_view Class = "UserSwitchSave";
    static constexpr auto Fields =
        std::make_tuple(Field("GroupID", &UserSwitchSave::GroupID),
                        Field("Duration", &UserSwitchSave::Duration), Field("Grid", &UserSwitchSave::Grid));
};

// Has a group like the switch but no Duration.
template <> struct LevelRecordLayout<UserPressurePlateSave>
{
    static constexpr std::string_view Class = "UserPressurePlateSave";
    static constexpr auto Fields = std::make_tuple(Field("GroupID", &UserPressurePlateSave::GroupID),
                                                   Field("Grid", &UserPressurePlateSave::Grid));
};

// SignalType stands between the group and the cell and, like the other enum members, has no
// numeric range.
template <> struct LevelRecordLayout<UserPathBlockerSave>
{
    static constexpr std::string_view Class = "UserPathBlockerSave";
    static constexpr auto Fields = std::make_tuple(Field("GroupID", &UserPathBlockerSave::GroupID),
                                                   Field("SignalType", &UserPathBlockerSave::SignalType),
                                                   Field("Grid", &UserPathBlockerSave::Grid));
};

template <> struct LevelRecordLayout<UserTeleportAreaSave>
{
    static constexpr std::string_view Class = "UserTeleportAreaSave";
    static constexpr auto Fields = std::make_tuple(Field("Grid", &UserTeleportAreaSave::Grid));
};

// The size members carry the prefix Trigger, unlike the Width and Height of UserTriggerAreaSave.
// Names belong to their class, so an entry cannot be copied from one trigger record to the other
// unchanged.
template <> struct LevelRecordLayout<UserTutorialTriggerSave>
{
    static constexpr std::string_view Class = "UserTutorialTriggerSave";
    static constexpr auto Fields =
        std::make_tuple(Field("TriggerID", &UserTutorialTriggerSave::TriggerID),
                        Field("TriggerWidth", &UserTutorialTriggerSave::TriggerWidth),
                        Field("TriggerHeight", &UserTutorialTriggerSave::TriggerHeight),
                        Field("TriggerNumber", &UserTutorialTriggerSave::TriggerNumber),
                        Field("Grid", &UserTutorialTriggerSave::Grid));
};

// LineOfSightRotateSpeed and StartAngle may be negative, down to -360; the length and the three
// times start at 0. LevelLimits::Ranges lists these members in another order, which does no harm
// because RangeOf searches by name.
template <> struct LevelRecordLayout<UserLaserSave>
{
    static constexpr std::string_view Class = "UserLaserSave";
    static constexpr auto Fields = std::make_tuple(
        Field("StartTime", &UserLaserSave::StartTime), Field("LaserLength", &UserLaserSave::LaserLength),
        Field("LineOfSightRotateSpeed", &UserLaserSave::LineOfSightRotateSpeed),
        Field("StartAngle", &UserLaserSave::StartAngle), Field("IntervalTime", &UserLaserSave::IntervalTime),
        Field("IntervalStep", &UserLaserSave::IntervalStep), Field("Grid", &UserLaserSave::Grid));
};

// The root record: ten members describe the level as a whole, then come the lists of chunks,
// wires, climbs and decorations, 29 lists of interaction objects, and three lists of connections,
// 46 members in all. A member's place here is not its record's index: ChunkSaves is the eleventh
// member, while ChunkSave has index 2.
template <> struct LevelRecordLayout<UserLevelData>
{
    static constexpr std::string_view Class = "UserLevelData";
    // AuthorId and AuthorNickname get their pointers from LevelRecordAccess instead of naming the
    // member here. Access is checked where a pointer to member is formed, not where it is used, so
    // a pointer made there works in this table whatever the member's access. It must be a constant
    // expression, because Fields is constexpr.
    static constexpr auto Fields = std::make_tuple(
        Field("FlagData", &UserLevelData::FlagData), Field("Name", &UserLevelData::Name),
        Field("CreatorId", &UserLevelData::CreatorId), Field("CreatorTag", &UserLevelData::CreatorTag),
        Field("AuthorId", LevelRecordAccess::LevelAuthorId),
        Field("AuthorNickname", LevelRecordAccess::LevelAuthorNickname),
        Field("ThemeID", &UserLevelData::ThemeID), Field("ModeType", &UserLevelData::ModeType),
        Field("CameraMode", &UserLevelData::CameraMode), Field("DeadZoneOn", &UserLevelData::DeadZoneOn),
        Field("ChunkSaves", &UserLevelData::ChunkSaves), Field("WireSaves", &UserLevelData::WireSaves),
        Field("ClimbSaves", &UserLevelData::ClimbSaves),
        Field("DecorationSaves", &UserLevelData::DecorationSaves),
        Field("SpawnPointSaves", &UserLevelData::SpawnPointSaves),
        Field("CheckPointSaves", &UserLevelData::CheckPointSaves),
        Field("BotTriggerSaves", &UserLevelData::BotTriggerSaves),
        Field("GoalAreaSaves", &UserLevelData::GoalAreaSaves),
        Field("InstantBoostSaves", &UserLevelData::InstantBoostSaves),
        Field("SmallBoostPadSaves", &UserLevelData::SmallBoostPadSaves),
        Field("BoxObstacleSaves", &UserLevelData::BoxObstacleSaves),
        Field("ItemBoxSaves", &UserLevelData::ItemBoxSaves),
        Field("ManaOrbSaves", &UserLevelData::ManaOrbSaves),
        Field("LifeOrbSaves", &UserLevelData::LifeOrbSaves),
        Field("DeathBlockSaves", &UserLevelData::DeathBlockSaves),
        Field("BlinkingBlockSaves", &UserLevelData::BlinkingBlockSaves),
        Field("TouchDropBlockSaves", &UserLevelData::TouchDropBlockSaves),
        Field("PushingBlockSaves", &UserLevelData::PushingBlockSaves),
        Field("SoundBlockSaves", &UserLevelData::SoundBlockSaves),
        Field("ProjectileShooterSaves", &UserLevelData::ProjectileShooterSaves),
        Field("MovingPlatformSaves", &UserLevelData::MovingPlatformSaves),
        Field("ConveyorBeltSaves", &UserLevelData::ConveyorBeltSaves),
        Field("JumpSpringSaves", &UserLevelData::JumpSpringSaves),
        Field("OneWayPlatformSaves", &UserLevelData::OneWayPlatformSaves),
        Field("WindmillSaves", &UserLevelData::WindmillSaves),
        Field("TriggerAreaSaves", &UserLevelData::TriggerAreaSaves),
        Field("InteractionRailSaves", &UserLevelData::InteractionRailSaves),
        Field("SwitchSaves", &UserLevelData::SwitchSaves),
        Field("PressurePlateSaves", &UserLevelData::PressurePlateSaves),
        Field("PathBlockerSaves", &UserLevelData::PathBlockerSaves),
        Field("TeleportAreaSaves", &UserLevelData::TeleportAreaSaves),
        Field("TutorialTriggerSaves", &UserLevelData::TutorialTriggerSaves),
        Field("LaserSaves", &UserLevelData::LaserSaves),
        Field("RailConnections", &UserLevelData::RailConnections),
        Field("PathBlockerConnections", &UserLevelData::PathBlockerConnections),
        Field("TeleportAreaConnections", &UserLevelData::TeleportAreaConnections));
};

// Its nine members carry the same names in the same order as the first nine of UserLevelData,
// ending before DeadZoneOn. The class is still separate, so a change to one of these shared
// members has to be considered in both layouts.
template <> struct LevelRecordLayout<UserLevelMetaData>
{
    static constexpr std::string_view Class = "UserLevelMetaData";
    // Uses the Meta constants of LevelRecordAccess, since a pointer to a member of UserLevelData
    // cannot be applied to a UserLevelMetaData.
    static constexpr auto Fields = std::make_tuple(
        Field("FlagData", &UserLevelMetaData::FlagData), Field("Name", &UserLevelMetaData::Name),
        Field("CreatorId", &UserLevelMetaData::CreatorId),
        Field("CreatorTag", &UserLevelMetaData::CreatorTag),
        Field("AuthorId", LevelRecordAccess::MetaAuthorId),
        Field("AuthorNickname", LevelRecordAccess::MetaAuthorNickname),
        Field("ThemeID", &UserLevelMetaData::ThemeID), Field("ModeType", &UserLevelMetaData::ModeType),
        Field("CameraMode", &UserLevelMetaData::CameraMode));
};

using LevelRecordTypes =
    LevelTypeList<Grid, TileSave, ChunkSave, WireSave, ClimbSave, DecorationSave, RailConnection,
                  PathBlockerConnection, TeleportAreaConnection, UserSpawnPointSave, UserCheckPointSave,
                  UserBotTriggerSave, UserGoalAreaSave, UserInstantBoostSave, UserSmallBoostPadSave,
                  UserBoxObstacleSave, UserItemBoxSave, UserManaOrbSave, UserLifeOrbSave, UserDeathBlockSave,
                  UserBlinkingBlockSave, UserTouchDropBlockSave, UserPushingBlockSave, UserSoundBlockSave,
                  UserProjectileShooterSave, UserMovingPlatformSave, UserConveyorBeltSave, UserJumpSpringSave,
                  UserOneWayPlatformSave, UserWindmillSave, UserTriggerAreaSave, UserInteractionRailSave,
                  UserSwitchSave, UserPressurePlateSave, UserPathBlockerSave, UserTeleportAreaSave,
                  UserTutorialTriggerSave, UserLaserSave, UserLevelData, UserLevelMetaData>;

using LevelEnumTypes =
    LevelTypeList<UserLevelDataFlag, Data::ModeType, Core::CameraMode, TileBlockType, ClimbDirection,
                  RailObjectMode, SpawnPointDirection, BotTriggerType, BotDifficultyType,
                  ConveyorBeltDirection, MovingPlatformMode, SignalType, SmallBoostType>;

// Runs from 0 for Grid to 39 for UserLevelMetaData, which leaves negative values free to mean no
// record. The number is a position, so inserting a type into LevelRecordTypes shifts the index of
// each type after it.
template <class R> constexpr int RecordIndex = static_cast<int>(LevelTypeIndex<R, LevelRecordTypes>::Value);
// Counts from 0 in a list of its own, so the same number can stand for a record and an enum:
// Core::CameraMode and ChunkSave are both 2. Whoever keeps such an index must also know which list
// it came from.
template <class E> constexpr int EnumIndex = static_cast<int>(LevelTypeIndex<E, LevelEnumTypes>::Value);

} // namespace Vantrel::Engine::UserLevelEditor
