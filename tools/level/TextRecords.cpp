/*
 * Converts level records to and from JSON through one table of fields per record type, so printing
 * and reading share the same names. The macros below build these tables from member pointers.
 * PrintRecord and ReadRecord walk a table, and each field calls PrintValue or ReadValue, which
 * handle lists themselves, going back to the record functions for elements that are records, and
 * leave single values to TextValue. While reading, the path grows by a member name or list index
 * at each step, so that an error can say where it is.
 */
#include "tools/level/TextRecords.h"

#include "level/UserLevelSerializerAccess.h"
#include "tools/level/TextValue.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace Vantrel::Tools
{
namespace
{

using namespace Engine::UserLevelEditor;

// One member of R with its type erased, so that members of different types fit in one vector. Name
// does not own its characters; the tables below give it string literals, which last as long as the
// program.
template <class R> struct TextField
{
    std::string_view Name;
    std::function<TextJson(const R&)> Print;
    std::function<void(const TextJson&, const std::string&, R&)> Read;
};

// The members of each record, in file order; specialised below for every record of the level files.
template <class R> struct TextRecord;

// True sends a member through the list branch of PrintValue and ReadValue; false hands it whole to
// TextValue.
template <class T> struct IsSaveList : std::false_type
{
};
template <class T> struct IsSaveList<SaveList<T>> : std::true_type
{
    using Element = T;
};
// A spawn point's sub-points are an array of cells that may be empty, a single value of the text.
template <> struct IsSaveList<std::optional<GridArray>> : std::false_type
{
};

// Fields() sets the order of the text, because TextJson keeps members as inserted. Every field is
// written, even one that prints as null.
template <class R> TextJson PrintRecord(const R& record)
{
    TextJson object = TextJson::object();
    for (const TextField<R>& field : TextRecord<R>::Fields())
    {
        object[std::string(field.Name)] = field.Print(record);
    }
    return object;
}

// Checks the member names before reading a value, then goes through the fields in table order, so
// the order in the text does not matter. Names in extra pass the check but are not read here;
// nested records are read without extras, so such a name is accepted at the outermost record only.
template <class R>
R ReadRecord(const TextJson& value, const std::string& path, const std::vector<std::string_view>& extra = {})
{
    std::vector<std::string_view> names = extra;
    for (const TextField<R>& field : TextRecord<R>::Fields())
    {
        names.push_back(field.Name);
    }
    TextValue::RequireMembers(value, path, names);
    R record{};
    for (const TextField<R>& field : TextRecord<R>::Fields())
    {
        // A member left out keeps the value from R{}: a TileSave text with only ID leaves Grid and
        // TileType alone. One written as null is found and does reach Read.
        const auto member = value.find(std::string(field.Name));
        if (member != value.end())
        {
            field.Read(*member, TextValue::Join(path, field.Name), record);
        }
    }
    return record;
}

// An absent list becomes null and an empty one [], so that the two stay apart when read back. Grid
// is singled out because a cell is a value without a field table; any other element type needs a
// TextRecord.
template <class V> TextJson PrintValue(const V& value)
{
    if constexpr (IsSaveList<V>::value)
    {
        using T = typename IsSaveList<V>::Element;
        if (!value)
            return nullptr;
        TextJson list = TextJson::array();
        for (const T& element : *value)
        {
            if constexpr (std::is_same_v<T, Grid>)
                list.push_back(TextValue::Print(element));
            else
                list.push_back(PrintRecord(element));
        }
        return list;
    }
    else
    {
        return TextValue::Print(value);
    }
}

// Mirrors the branches of PrintValue, so a change to how one treats a type belongs in the other
// too. For a list, null clears it and [] gives one that is present but empty.
template <class V> void ReadValue(const TextJson& value, const std::string& path, V& out)
{
    if constexpr (IsSaveList<V>::value)
    {
        using T = typename IsSaveList<V>::Element;
        if (value.is_null())
        {
            out = std::nullopt;
            return;
        }
        // Other JSON values have a size too, 1 for a number and the member count for an object, so
        // the kind is checked before the loop relies on size().
        if (!value.is_array())
        {
            TextValue::Fail(path, "expected a list or null");
        }
        // The elements are gathered locally and moved into out after the last one, so an exception
        // on the way leaves out as it was.
        std::vector<T> list;
        list.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            if constexpr (std::is_same_v<T, Grid>)
                TextValue::Read(value[i], TextValue::At(path, i), list.emplace_back());
            else
                list.push_back(ReadRecord<T>(value[i], TextValue::At(path, i)));
        }
        out = std::move(list);
    }
    else
    {
        TextValue::Read(value, path, out);
    }
}

// A member of record R, declared in R or in one of its bases B.
template <class R, class B, class V> TextField<R> Member(std::string_view name, V B::*member)
{
    // The caller names R, while B and V are deduced from the pointer. For an inherited member,
    // &R::NAME is a pointer into the base that declares it, so B is that base and not R, and the
    // casts below reach that part of the record. Both lambdas copy the pointer, so they stay
    // usable after this call returns.
    static_assert(std::is_base_of_v<B, R>);
    return {name, [member](const R& record) { return PrintValue(static_cast<const B&>(record).*member); },
            [member](const TextJson& value, const std::string& path, R& record)
            { ReadValue(value, path, static_cast<B&>(record).*member); }};
}

// #NAME makes the C++ member name the key in the text, so renaming a member changes the format,
// and texts with the old key are refused.
#define VANTREL_MEMBER(R, NAME) Member<R>(#NAME, &R::NAME)
#define VANTREL_RECORD(R, ...)                                                                               \
    template <> struct TextRecord<R>                                                                         \
    {                                                                                                        \
        static const std::vector<TextField<R>>& Fields()                                                     \
        {                                                                                                    \
            static const std::vector<TextField<R>> fields{__VA_ARGS__};                                      \
            return fields;                                                                                   \
        }                                                                                                    \
    };
// An interaction record: its own members, then the inherited cell.
#define VANTREL_INTERACTION(R, ...) VANTREL_RECORD(R, __VA_ARGS__ __VA_OPT__(, ) VANTREL_MEMBER(R, Grid))

// Element records stand before the records that list them, as TileSave before ChunkSave, since a
// specialisation has to be declared before anything instantiates it. Each table is a local static,
// built on the first call of its Fields() and shared afterwards. A new member needs an entry here,
// or the text neither prints nor accepts it. An interaction that names no members of its own, such
// as UserGoalAreaSave, still gets Grid.
VANTREL_RECORD(TileSave, VANTREL_MEMBER(TileSave, ID), VANTREL_MEMBER(TileSave, Grid),
               VANTREL_MEMBER(TileSave, TileType))
VANTREL_RECORD(ChunkSave, VANTREL_MEMBER(ChunkSave, ChunkGrid), VANTREL_MEMBER(ChunkSave, TileSaves))
VANTREL_RECORD(WireSave, VANTREL_MEMBER(WireSave, ID), VANTREL_MEMBER(WireSave, Grid))
VANTREL_RECORD(ClimbSave, VANTREL_MEMBER(ClimbSave, ID), VANTREL_MEMBER(ClimbSave, Grid),
               VANTREL_MEMBER(ClimbSave, Direction))
VANTREL_RECORD(DecorationSave, VANTREL_MEMBER(DecorationSave, ID), VANTREL_MEMBER(DecorationSave, Grid),
               VANTREL_MEMBER(DecorationSave, Angle))
VANTREL_RECORD(RailConnection, VANTREL_MEMBER(RailConnection, Grid), VANTREL_MEMBER(RailConnection, Mode))
VANTREL_RECORD(PathBlockerConnection, VANTREL_MEMBER(PathBlockerConnection, StartGrid),
               VANTREL_MEMBER(PathBlockerConnection, EndGrid))
VANTREL_RECORD(TeleportAreaConnection, VANTREL_MEMBER(TeleportAreaConnection, StartGrid),
               VANTREL_MEMBER(TeleportAreaConnection, EndGrid))

VANTREL_INTERACTION(UserSpawnPointSave, VANTREL_MEMBER(UserSpawnPointSave, SubPoints),
                    VANTREL_MEMBER(UserSpawnPointSave, Direction))
VANTREL_INTERACTION(UserCheckPointSave, VANTREL_MEMBER(UserCheckPointSave, CheckPointSize))
VANTREL_INTERACTION(UserBotTriggerSave, VANTREL_MEMBER(UserBotTriggerSave, BotTriggerType),
                    VANTREL_MEMBER(UserBotTriggerSave, BotDifficultyType),
                    VANTREL_MEMBER(UserBotTriggerSave, Cooldown), VANTREL_MEMBER(UserBotTriggerSave, Delay),
                    VANTREL_MEMBER(UserBotTriggerSave, DelayRandomSize),
                    VANTREL_MEMBER(UserBotTriggerSave, Probability))
VANTREL_INTERACTION(UserGoalAreaSave)
VANTREL_INTERACTION(UserInstantBoostSave, VANTREL_MEMBER(UserInstantBoostSave, Angle))
VANTREL_INTERACTION(UserSmallBoostPadSave, VANTREL_MEMBER(UserSmallBoostPadSave, Angle),
                    VANTREL_MEMBER(UserSmallBoostPadSave, BoostType))
VANTREL_INTERACTION(UserBoxObstacleSave)
VANTREL_INTERACTION(UserItemBoxSave)
VANTREL_INTERACTION(UserManaOrbSave)
VANTREL_INTERACTION(UserLifeOrbSave)
VANTREL_INTERACTION(UserDeathBlockSave)
VANTREL_INTERACTION(UserBlinkingBlockSave, VANTREL_MEMBER(UserBlinkingBlockSave, DurationOn),
                    VANTREL_MEMBER(UserBlinkingBlockSave, DurationOff))
VANTREL_INTERACTION(UserTouchDropBlockSave, VANTREL_MEMBER(UserTouchDropBlockSave, Duration),
                    VANTREL_MEMBER(UserTouchDropBlockSave, RespawnTime))
VANTREL_INTERACTION(UserPushingBlockSave)
VANTREL_INTERACTION(UserSoundBlockSave, VANTREL_MEMBER(UserSoundBlockSave, PitchLevel))
VANTREL_INTERACTION(UserProjectileShooterSave, VANTREL_MEMBER(UserProjectileShooterSave, ProjectileID),
                    VANTREL_MEMBER(UserProjectileShooterSave, Duration),
                    VANTREL_MEMBER(UserProjectileShooterSave, Angle),
                    VANTREL_MEMBER(UserProjectileShooterSave, SkillLevel))
VANTREL_INTERACTION(UserMovingPlatformSave, VANTREL_MEMBER(UserMovingPlatformSave, Length),
                    VANTREL_MEMBER(UserMovingPlatformSave, Speed),
                    VANTREL_MEMBER(UserMovingPlatformSave, Duration),
                    VANTREL_MEMBER(UserMovingPlatformSave, Mode),
                    VANTREL_MEMBER(UserMovingPlatformSave, PathInfos))
VANTREL_INTERACTION(UserConveyorBeltSave, VANTREL_MEMBER(UserConveyorBeltSave, Length),
                    VANTREL_MEMBER(UserConveyorBeltSave, Speed),
                    VANTREL_MEMBER(UserConveyorBeltSave, Direction))
VANTREL_INTERACTION(UserJumpSpringSave, VANTREL_MEMBER(UserJumpSpringSave, Length),
                    VANTREL_MEMBER(UserJumpSpringSave, Velocity))
VANTREL_INTERACTION(UserOneWayPlatformSave, VANTREL_MEMBER(UserOneWayPlatformSave, Length))
VANTREL_INTERACTION(UserWindmillSave, VANTREL_MEMBER(UserWindmillSave, Angle),
                    VANTREL_MEMBER(UserWindmillSave, ForceMultiplier),
                    VANTREL_MEMBER(UserWindmillSave, Width), VANTREL_MEMBER(UserWindmillSave, DelayLaunch),
                    VANTREL_MEMBER(UserWindmillSave, DelayLoop),
                    VANTREL_MEMBER(UserWindmillSave, IsTriggerAction),
                    VANTREL_MEMBER(UserWindmillSave, TriggerID))
VANTREL_INTERACTION(UserTriggerAreaSave, VANTREL_MEMBER(UserTriggerAreaSave, TriggerID),
                    VANTREL_MEMBER(UserTriggerAreaSave, Width), VANTREL_MEMBER(UserTriggerAreaSave, Height),
                    VANTREL_MEMBER(UserTriggerAreaSave, Duration))
VANTREL_INTERACTION(UserInteractionRailSave, VANTREL_MEMBER(UserInteractionRailSave, TargetGrid))
VANTREL_INTERACTION(UserSwitchSave, VANTREL_MEMBER(UserSwitchSave, GroupID),
                    VANTREL_MEMBER(UserSwitchSave, Duration))
VANTREL_INTERACTION(UserPressurePlateSave, VANTREL_MEMBER(UserPressurePlateSave, GroupID))
VANTREL_INTERACTION(UserPathBlockerSave, VANTREL_MEMBER(UserPathBlockerSave, GroupID),
                    VANTREL_MEMBER(UserPathBlockerSave, SignalType))
VANTREL_INTERACTION(UserTeleportAreaSave)
VANTREL_INTERACTION(UserTutorialTriggerSave, VANTREL_MEMBER(UserTutorialTriggerSave, TriggerID),
                    VANTREL_MEMBER(UserTutorialTriggerSave, TriggerWidth),
                    VANTREL_MEMBER(UserTutorialTriggerSave, TriggerHeight),
                    VANTREL_MEMBER(UserTutorialTriggerSave, TriggerNumber))
VANTREL_INTERACTION(UserLaserSave, VANTREL_MEMBER(UserLaserSave, StartTime),
                    VANTREL_MEMBER(UserLaserSave, LaserLength),
                    VANTREL_MEMBER(UserLaserSave, LineOfSightRotateSpeed),
                    VANTREL_MEMBER(UserLaserSave, StartAngle), VANTREL_MEMBER(UserLaserSave, IntervalTime),
                    VANTREL_MEMBER(UserLaserSave, IntervalStep))

using Access = UserLevelSerializer::Access;

// The nine members that both level records start with, kept in one place so that the two agree on
// names and order. The author fields come in as member pointers, because each record has its own
// pair in Access, and their keys are therefore written out as strings.
#define VANTREL_HEAD(R, AUTHOR_ID, AUTHOR_NICKNAME)                                                          \
    VANTREL_MEMBER(R, FlagData), VANTREL_MEMBER(R, Name), VANTREL_MEMBER(R, CreatorId),                      \
        VANTREL_MEMBER(R, CreatorTag), Member<R>("AuthorId", AUTHOR_ID),                                     \
        Member<R>("AuthorNickname", AUTHOR_NICKNAME), VANTREL_MEMBER(R, ThemeID),                            \
        VANTREL_MEMBER(R, ModeType), VANTREL_MEMBER(R, CameraMode)

// The metadata record is this head and nothing more, so a level member such as ChunkSaves is an
// unknown name inside it.
VANTREL_RECORD(UserLevelMetaData,
               VANTREL_HEAD(UserLevelMetaData, Access::MetaAuthorId, Access::MetaAuthorNickname))

#define VANTREL_LEVEL(NAME) VANTREL_MEMBER(UserLevelData, NAME)
VANTREL_RECORD(UserLevelData, VANTREL_HEAD(UserLevelData, Access::LevelAuthorId, Access::LevelAuthorNickname),
               VANTREL_LEVEL(DeadZoneOn), VANTREL_LEVEL(ChunkSaves), VANTREL_LEVEL(WireSaves),
               VANTREL_LEVEL(ClimbSaves), VANTREL_LEVEL(DecorationSaves), VANTREL_LEVEL(SpawnPointSaves),
               VANTREL_LEVEL(CheckPointSaves), VANTREL_LEVEL(BotTriggerSaves), VANTREL_LEVEL(GoalAreaSaves),
               VANTREL_LEVEL(InstantBoostSaves), VANTREL_LEVEL(SmallBoostPadSaves),
               VANTREL_LEVEL(BoxObstacleSaves), VANTREL_LEVEL(ItemBoxSaves), VANTREL_LEVEL(ManaOrbSaves),
               VANTREL_LEVEL(LifeOrbSaves), VANTREL_LEVEL(DeathBlockSaves), VANTREL_LEVEL(BlinkingBlockSaves),
               VANTREL_LEVEL(TouchDropBlockSaves), VANTREL_LEVEL(PushingBlockSaves),
               VANTREL_LEVEL(SoundBlockSaves), VANTREL_LEVEL(ProjectileShooterSaves),
               VANTREL_LEVEL(MovingPlatformSaves), VANTREL_LEVEL(ConveyorBeltSaves),
               VANTREL_LEVEL(JumpSpringSaves), VANTREL_LEVEL(OneWayPlatformSaves),
               VANTREL_LEVEL(WindmillSaves), VANTREL_LEVEL(TriggerAreaSaves),
               VANTREL_LEVEL(InteractionRailSaves), VANTREL_LEVEL(SwitchSaves),
               VANTREL_LEVEL(PressurePlateSaves), VANTREL_LEVEL(PathBlockerSaves),
               VANTREL_LEVEL(TeleportAreaSaves), VANTREL_LEVEL(TutorialTriggerSaves),
               VANTREL_LEVEL(LaserSaves), VANTREL_LEVEL(RailConnections),
               VANTREL_LEVEL(PathBlockerConnections), VANTREL_LEVEL(TeleportAreaConnections))

#undef VANTREL_LEVEL
#undef VANTREL_HEAD
#undef VANTREL_INTERACTION
#undef VANTREL_RECORD
#undef VANTREL_MEMBER

} // namespace

// The result holds the record's members alone. "WithMetaData" and "MetaData" are not among them,
// so a caller that wants these in the root object adds them itself.
TextJson TextRecords::Print(const UserLevelData& level)
{
    return PrintRecord(level);
}

TextJson TextRecords::Print(const UserLevelMetaData& meta)
{
    return PrintRecord(meta);
}

// In a level text the record's members share the root object with members that are not part of the
// record; extra names those, so that the check does not refuse them.
UserLevelData TextRecords::ReadLevel(const TextJson& text, const std::string& path,
                                     const std::vector<std::string_view>& extra)
{
    return ReadRecord<UserLevelData>(text, path, extra);
}

UserLevelMetaData TextRecords::ReadMetaData(const TextJson& text, const std::string& path)
{
    return ReadRecord<UserLevelMetaData>(text, path);
}

} // namespace Vantrel::Tools
