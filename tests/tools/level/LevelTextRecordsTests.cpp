/*
 * Checks that binary level files and their JSON text convert into each other without loss.
 * FullLevel fills a level with unusual values, and two tests send it through UserLevelSerializer
 * and LevelText and back, comparing bytes. The other two start from hand-written JSON: one checks
 * what left-out members turn into, the other that bad input throws a LevelTextError naming the
 * place of the fault. No test changes state that another one reads, so their order does not
 * matter.
 */
#include "level/UserLevelSerializer.h"
#include "level/UserLevelSerializerAccess.h"
#include "tools/level/LevelText.h"
#include "tools/level/LevelTextError.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vantrel::Tools
{
namespace
{

using namespace Engine::UserLevelEditor;
using Engine::UserLevelEditor::Grid;

// Makes a record with only its cell set; the rest stays as T's default constructor leaves it. In
// the assignment below, the left Grid is the record's member and the right one is the type.
template <class T> T At(int x, int y)
{
    T save;
    save.Grid = Grid(x, y);
    return save;
}

// A level holding every record of the file, each with values that differ from a new record's.
UserLevelData FullLevel()
{
    UserLevelData level;
    level.FlagData = static_cast<UserLevelDataFlag>(3); // a combination without a name
    level.Name = "";
    level.CreatorId = "Vantrel";
    level.CreatorTag = "";
    // Access::LevelAuthorId is a pointer to member, so this writes a field of the level itself.
    // The text shows it as AuthorId, which the first test looks for.
    level.*UserLevelSerializer::Access::LevelAuthorId = "old id";
    level.ThemeID = 4;
    level.ModeType = Engine::Data::ModeType::FallingSky;
    level.CameraMode = Core::CameraMode::Personal;
    level.DeadZoneOn = false;
    // Covers the places where something may be absent: a tile without a cell, and a chunk with
    // neither a cell nor a tile list. Each has to come back as absent, not as (0, 0) or an empty
    // list.
    level.ChunkSaves = std::vector<ChunkSave>{
        ChunkSave{Grid(0, 0), std::vector<TileSave>{{2, Grid(-3, 4), Engine::TileBlockType::RampRight},
                                                    {1, std::nullopt, Engine::TileBlockType::NONE}}},
        ChunkSave{std::nullopt, std::nullopt}};
    level.WireSaves = std::vector<WireSave>{{1, Grid(5, 6)}};
    level.ClimbSaves = std::vector<ClimbSave>{{1, Grid(7, 8), ClimbDirection::None}};
    level.DecorationSaves = std::vector<DecorationSave>{{9, Grid(1, 1), -12.5f}};
    UserSpawnPointSave spawn = At<UserSpawnPointSave>(0, 1);
    // The absent middle point has to keep its place: dropping it would move (-2, 3) from index 2
    // to index 1 and change the bytes.
    spawn.SubPoints = GridArray{Grid(1, 0), std::nullopt, Grid(-2, 3)};
    spawn.Direction = Engine::SpawnPointDirection::Left;
    level.SpawnPointSaves = std::vector{spawn};
    UserCheckPointSave check = At<UserCheckPointSave>(10, 1);
    check.CheckPointSize = 7;
    level.CheckPointSaves = std::vector{check};
    UserBotTriggerSave bot = At<UserBotTriggerSave>(11, 1);
    bot.BotTriggerType = Engine::BotTriggerType::Jump;
    bot.BotDifficultyType = Engine::BotDifficultyType::Hard;
    bot.Cooldown = 0.25f;
    bot.Delay = 0.1f;
    // JSON has no number for infinity. The text carries it as the string "Infinity" instead, and
    // the parser must turn that back into a float.
    bot.DelayRandomSize = std::numeric_limits<float>::infinity();
    bot.Probability = 0.3f;
    level.BotTriggerSaves = std::vector{bot};
    level.GoalAreaSaves = std::vector{At<UserGoalAreaSave>(99, 1)};
    UserInstantBoostSave instant = At<UserInstantBoostSave>(12, 1);
    instant.Angle = 45.0f;
    level.InstantBoostSaves = std::vector{instant};
    UserSmallBoostPadSave pad = At<UserSmallBoostPadSave>(13, 1);
    // Negative zero equals 0.0 under ==, so a comparison of floats cannot notice a lost sign. The
    // search for -0.0 in the text and the byte comparison can.
    pad.Angle = -0.0f;
    pad.BoostType = Engine::SmallBoostType::Fast;
    level.SmallBoostPadSaves = std::vector{pad};
    level.BoxObstacleSaves = std::vector{At<UserBoxObstacleSave>(14, 1)};
    level.ItemBoxSaves = std::vector{At<UserItemBoxSave>(15, 2), UserItemBoxSave{}};
    level.ManaOrbSaves = std::vector{At<UserManaOrbSave>(16, 2)};
    level.LifeOrbSaves = std::nullopt;
    level.DeathBlockSaves = std::vector{At<UserDeathBlockSave>(17, -1)};
    UserBlinkingBlockSave blinking = At<UserBlinkingBlockSave>(18, 3);
    blinking.DurationOn = 1.5f;
    blinking.DurationOff = 0.75f;
    level.BlinkingBlockSaves = std::vector{blinking};
    UserTouchDropBlockSave drop = At<UserTouchDropBlockSave>(19, 3);
    drop.Duration = 0.5f;
    drop.RespawnTime = 4.0f;
    level.TouchDropBlockSaves = std::vector{drop};
    level.PushingBlockSaves = std::vector{At<UserPushingBlockSave>(20, 1)};
    UserSoundBlockSave sound = At<UserSoundBlockSave>(21, 3);
    sound.PitchLevel = -5;
    level.SoundBlockSaves = std::vector{sound};
    UserProjectileShooterSave shooter = At<UserProjectileShooterSave>(22, 4);
    shooter.ProjectileID = 3;
    shooter.Duration = 2.5f;
    shooter.Angle = 180.0f;
    shooter.SkillLevel = 2;
    level.ProjectileShooterSaves = std::vector{shooter};
    UserMovingPlatformSave moving = At<UserMovingPlatformSave>(23, 4);
    moving.Length = 3;
    moving.Speed = 1.25f;
    moving.Duration = 0.5f;
    moving.Mode = Engine::MovingPlatformMode::Patrol;
    moving.PathInfos = std::vector<Grid>{Grid(23, 4), Grid(30, 4)};
    level.MovingPlatformSaves = std::vector{moving};
    UserConveyorBeltSave belt = At<UserConveyorBeltSave>(24, 0);
    belt.Length = 5;
    // Widened to double, 0.6f is about 0.60000002. The test looks for 0.6 in the text, so the
    // printer must write the short decimal that still gives this float.
    belt.Speed = 0.6f;
    belt.Direction = Engine::ConveyorBeltDirection::Right;
    level.ConveyorBeltSaves = std::vector{belt};
    UserJumpSpringSave spring = At<UserJumpSpringSave>(25, 1);
    spring.Length = 1;
    spring.Velocity = 30.0f;
    level.JumpSpringSaves = std::vector{spring};
    UserOneWayPlatformSave oneWay = At<UserOneWayPlatformSave>(26, 5);
    oneWay.Length = 4;
    level.OneWayPlatformSaves = std::vector{oneWay};
    UserWindmillSave windmill = At<UserWindmillSave>(27, 2);
    windmill.Angle = 90.0f;
    windmill.ForceMultiplier = 12.0f;
    windmill.Width = 3;
    windmill.DelayLaunch = 0.5f;
    windmill.DelayLoop = 2.0f;
    windmill.IsTriggerAction = true;
    windmill.TriggerID = 7;
    level.WindmillSaves = std::vector{windmill};
    UserTriggerAreaSave trigger = At<UserTriggerAreaSave>(28, 1);
    trigger.TriggerID = 7;
    trigger.Width = 2;
    trigger.Height = 3;
    trigger.Duration = 1.0f;
    level.TriggerAreaSaves = std::vector{trigger};
    UserInteractionRailSave rail = At<UserInteractionRailSave>(29, 3);
    rail.TargetGrid = Grid(35, 6);
    level.InteractionRailSaves = std::vector{rail};
    UserSwitchSave lever = At<UserSwitchSave>(30, 1);
    lever.GroupID = 2;
    lever.Duration = 5.0f;
    level.SwitchSaves = std::vector{lever};
    UserPressurePlateSave plate = At<UserPressurePlateSave>(31, 1);
    plate.GroupID = 3;
    level.PressurePlateSaves = std::vector{plate};
    UserPathBlockerSave blocker = At<UserPathBlockerSave>(32, 1);
    blocker.GroupID = 2;
    blocker.SignalType = Engine::SignalType::Negative;
    level.PathBlockerSaves = std::vector{blocker, At<UserPathBlockerSave>(32, 4)};
    level.TeleportAreaSaves = std::vector{At<UserTeleportAreaSave>(33, 1), At<UserTeleportAreaSave>(60, 1)};
    UserTutorialTriggerSave tutorial = At<UserTutorialTriggerSave>(34, 1);
    tutorial.TriggerID = 4;
    tutorial.TriggerWidth = 2;
    tutorial.TriggerHeight = 5;
    tutorial.TriggerNumber = 6;
    level.TutorialTriggerSaves = std::vector{tutorial};
    UserLaserSave laser = At<UserLaserSave>(36, 6);
    laser.StartTime = 0.5f;
    laser.LaserLength = 8.0f;
    laser.LineOfSightRotateSpeed = 30.0f;
    laser.StartAngle = 270.0f;
    laser.IntervalTime = 1.0f;
    laser.IntervalStep = 0.2f;
    level.LaserSaves = std::vector{laser};
    level.RailConnections = std::vector<RailConnection>{{Grid(29, 4), Engine::RailObjectMode::Reversed}};
    // The ends are cells, not list indices: (32, 1) and (32, 4) are where the two blockers above
    // stand.
    level.PathBlockerConnections = std::vector<PathBlockerConnection>{{Grid(32, 1), Grid(32, 4)}};
    level.TeleportAreaConnections = std::vector<TeleportAreaConnection>{{Grid(33, 1), std::nullopt}};
    return level;
}

// Goes from level to bytes to text and back. Comparing the bytes also finds differences that
// equality of levels can overlook, and printing the rebuilt file once more shows that the text is
// stable.
TEST(LevelTextRecords, EveryRecordOfALevelPrintsAndBuildsBackToTheSameBytes)
{
    const UserLevelData level = FullLevel();
    const std::vector<std::uint8_t> bytes = UserLevelSerializer::Serialize(level);
    const std::string text = LevelText::PrintFile(bytes);
    // Samples of the text whose exact form matters: the round trip alone would also pass if
    // printer and parser agreed on some other name or spelling.
    for (const char* member :
         {"\"AuthorId\": \"old id\"", "\"DecorationSaves\"", "\"PathInfos\": [",
          "\"TeleportAreaConnections\"", "\"IsTriggerAction\": true", "\"Mode\": \"Reversed\"",
          "\"DelayRandomSize\": \"Infinity\"", "\"FlagData\": 3", "\"LifeOrbSaves\": null", "\"Speed\": 0.6,",
          "\"Angle\": -0.0,"})
    {
        EXPECT_NE(text.find(member), std::string::npos) << member;
    }
    // Starts as true so that the check after Parse proves the parser wrote false for a text
    // printed from a level file alone.
    bool withMetaData = true;
    EXPECT_EQ(LevelText::Parse(text, withMetaData), level);
    EXPECT_FALSE(withMetaData);
    const LevelFiles files = LevelText::Build(text);
    EXPECT_EQ(files.Level, bytes);
    EXPECT_EQ(LevelText::PrintFile(files.Level), text);
}

// The text needs a metadata record only when the metadata disagrees with what the level itself
// yields. This test makes two fields disagree and expects both files back byte for byte.
TEST(LevelTextRecords, AMetadataFileThatDiffersFromItsLevelIsKeptInTheText)
{
    const UserLevelData level = FullLevel();
    UserLevelMetaData meta = level.GetMetaData();
    EXPECT_EQ(LevelText::Print(level, meta).find("\"MetaData\""), std::string::npos)
        << "the level's own metadata needs no record of its own";

    meta.Name = "Shown name";
    meta.*UserLevelSerializer::Access::MetaAuthorNickname = "old tag";
    const auto levelBytes = UserLevelSerializer::Serialize(level);
    const auto metaBytes = UserLevelSerializer::Serialize(meta);
    std::vector<std::string> warnings;
    const std::string text = LevelText::PrintFiles(levelBytes, metaBytes, warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_NE(text.find("\"Name\": \"Shown name\""), std::string::npos);
    const LevelFiles files = LevelText::Build(text);
    EXPECT_EQ(files.Level, levelBytes);
    ASSERT_TRUE(files.MetaData.has_value());
    EXPECT_EQ(*files.MetaData, metaBytes);
}

// A left-out member must behave as if the record had been newly made and only the named members
// set. That holds for the level, for a record in a list and for an empty record.
TEST(LevelTextRecords, MembersLeftOutKeepTheValuesOfANewRecord)
{
    bool withMetaData = false;
    const UserLevelData level = LevelText::Parse(R"({"WindmillSaves": [{"Grid": [1, 2]}],
        "SpawnPointSaves": [{}], "MovingPlatformSaves": [{"PathInfos": [[0, 0]]}]})",
                                                 withMetaData);
    // The expected record sets only Grid, as the text does, so comparing whole records checks the
    // other members against their defaults.
    UserWindmillSave windmill;
    windmill.Grid = Grid(1, 2);
    EXPECT_EQ(level.WindmillSaves, std::vector{windmill});
    ASSERT_EQ(level.SpawnPointSaves->size(), 1u);
    EXPECT_EQ((*level.SpawnPointSaves)[0], UserSpawnPointSave{});
    EXPECT_EQ((*level.MovingPlatformSaves)[0].PathInfos, std::vector<Grid>{Grid(0, 0)});
    EXPECT_TRUE(level.DeadZoneOn);
    // The list is not in the text, yet it must exist and be empty. A null list would fail here,
    // because an optional without a value never equals a vector.
    EXPECT_EQ(level.LaserSaves, std::vector<UserLaserSave>{});
}

// The message must lead to the fault by member names and zero-based indices. In the first case,
// PathInfos[1] of platform 1 is [3], a single number where a cell needs two.
TEST(LevelTextRecords, FaultsInNestedRecordsNameTheirPath)
{
    struct Case
    {
        const char* text;
        // A part of the message, not all of it; some cases leave out the path and check only the
        // reason.
        const char* named;
    };
    // Two cases sit at the limits of float: 1e60 is beyond its maximum of about 3.4e38, and
    // 16777217 is 2^24 + 1, which would round to 16777216. The parser must refuse such numbers,
    // not quietly change them.
    const Case cases[] = {
        {R"({"MovingPlatformSaves": [{}, {"PathInfos": [[1, 2], [3]]}]})",
         "MovingPlatformSaves[1].PathInfos[1]: expected a grid [x, y]"},
        {R"({"WindmillSaves": [{"IsTriggerAction": 1}]})",
         "WindmillSaves[0].IsTriggerAction: expected true or false"},
        {R"({"RailConnections": [{"Mode": "Backwards"}]})",
         "RailConnections[0].Mode: unknown rail mode \"Backwards\" (expected one of Normal, Reversed)"},
        {R"({"LaserSaves": [{"StartTime": "soon"}]})", "LaserSaves[0].StartTime: expected a number"},
        {R"({"LaserSaves": [{"StartTime": 1e60}]})", "a number too large for a level file"},
        {R"({"ClimbSaves": [{"Direction": 2}]})",
         "ClimbSaves[0].Direction: 2 is not one of the values -1 to 1"},
        {R"({"AuthorId": 5})", "AuthorId: expected a text or null"},
        {R"({"TeleportAreaConnections": [{"StartGrid": [1, 2], "End": [1, 2]}]})",
         "TeleportAreaConnections[0].End: unknown member"},
        {R"({"GoalAreaSaves": [[1, 2]]})", "GoalAreaSaves[0]: expected an object"},
        {R"({"MetaData": {"Name": "x"}})", "MetaData: a metadata record needs \"WithMetaData\": true"},
        {R"({"WithMetaData": true, "MetaData": {"DeadZoneOn": true}})",
         "MetaData.DeadZoneOn: unknown member"},
        {R"({"FlagData": "Secret"})", "FlagData: unknown level flag \"Secret\""},
        {R"({"JumpSpringSaves": [{"Velocity": 16777217}]})",
         "JumpSpringSaves[0].Velocity: 16777217 has no exact single-precision value"},
        {R"({"ItemBoxSaves": [{"Grid": [1, 2], "Grid": [3, 4]}]})", "the member \"Grid\" is given twice"},
    };
    for (const Case& c : cases)
    {
        try
        {
            LevelText::Build(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        }
        catch (const LevelTextError& e)
        {
            // Faults must arrive as LevelTextError; another type of exception would leave the loop
            // and fail the test before the remaining cases run.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace Vantrel::Tools
