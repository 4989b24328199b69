/*
 * Checks the level and metadata records as values: what a new one holds, whether they survive
 * serialization, and what their small operations return. Most tests start from a default record or
 * from the shared full level, send it through UserLevelSerializer and compare the result with the
 * source by equality. Where bytes are compared too, the read record is written again, so a member
 * lost in either direction shows. The asset count and the helper operations are checked directly
 * on records, with no stream involved.
 */
#include "LevelSamples.h"

#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

TEST(UserLevelRecords, NewLevelReadsBackAsANewRecord)
{
    const auto level = UserLevelSerializer::DeserializeLevel(UserLevelSerializer::Serialize(UserLevelData{}));
    ASSERT_TRUE(level.has_value());
    EXPECT_TRUE(level->DeadZoneOn);
    EXPECT_EQ(level->FlagData, UserLevelDataFlag::None);
    EXPECT_FALSE(level->AuthorId().has_value());
    EXPECT_FALSE(level->AuthorNickname().has_value());
    ASSERT_TRUE(level->ChunkSaves.has_value());
    EXPECT_TRUE(level->ChunkSaves->empty());
    ASSERT_TRUE(level->LaserSaves.has_value());
    EXPECT_TRUE(level->LaserSaves->empty());
    // The checks above name the member at fault when a default changes; this one covers the
    // members they do not mention.
    EXPECT_EQ(*level, UserLevelData{});
}

TEST(UserLevelRecords, NewInteractionRecordsHoldTheirStartingValues)
{
    EXPECT_EQ(UserSpawnPointSave{}.SubPoints, GridArray(4));
    EXPECT_EQ(UserCheckPointSave{}.CheckPointSize, 15);
    EXPECT_EQ(UserConveyorBeltSave{}.Speed, 0.4f);
    EXPECT_EQ(UserWindmillSave{}.Width, 6);
    EXPECT_EQ(UserSoundBlockSave{}.PitchLevel, 28);
    EXPECT_FALSE(UserGoalAreaSave{}.Grid.has_value());
    EXPECT_EQ(UserLaserSave::Type, InteractionType::Laser);
    // Pins the numbers as well as the names: Laser is the last kind at 32 and MAX stands one past
    // it, so a kind inserted before Laser fails here.
    EXPECT_EQ(static_cast<int>(UserLaserSave::Type), 32);
    EXPECT_EQ(static_cast<int>(InteractionType::MAX), 33);
}

TEST(UserLevelRecords, EveryMemberAndInteractionKindRoundTripsToIdenticalBytes)
{
    const UserLevelData level = Testing::FullLevel();
    const auto bytes = UserLevelSerializer::Serialize(level);
    std::vector<std::string> warnings;
    const auto read = UserLevelSerializer::DeserializeLevel(bytes, warnings);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(*read, level);
    // Equal records could still be laid out differently, for example with other ids or another
    // record order; comparing bytes rules that out.
    EXPECT_EQ(UserLevelSerializer::Serialize(*read), bytes);
    // Through the generic codec as well: the object graph read from the file writes the same bytes.
    EXPECT_EQ(Platform::Serial::NrbfWriter::Write(Platform::Serial::NrbfReader().Read(bytes)), bytes);
}

TEST(UserLevelRecords, MetaDataCopiesTheLevelsLeadingMembers)
{
    const UserLevelData level = Testing::FullLevel();
    const UserLevelMetaData meta = level.GetMetaData();
    EXPECT_EQ(meta.FlagData, level.FlagData);
    EXPECT_EQ(meta.Name, level.Name);
    EXPECT_EQ(meta.CreatorId, level.CreatorId);
    EXPECT_EQ(meta.CreatorTag, level.CreatorTag);
    EXPECT_EQ(meta.ThemeID, level.ThemeID);
    EXPECT_EQ(meta.ModeType, level.ModeType);
    EXPECT_EQ(meta.CameraMode, level.CameraMode);
    // The copy also has to survive its own stream, whose root class differs from the level's.
    const auto read = UserLevelSerializer::DeserializeMetaData(UserLevelSerializer::Serialize(meta));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, meta);
    EXPECT_FALSE(read->AuthorId().has_value());
}

// A well-formed stream with the wrong root gives an empty optional, not an exception, in both
// directions.
TEST(UserLevelRecords, ARootOfTheOtherKindHoldsNoRecord)
{
    const auto levelBytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    const auto metaBytes = UserLevelSerializer::Serialize(Testing::FullLevel().GetMetaData());
    EXPECT_FALSE(UserLevelSerializer::DeserializeMetaData(levelBytes).has_value());
    EXPECT_FALSE(UserLevelSerializer::DeserializeLevel(metaBytes).has_value());
}

TEST(UserLevelRecords, TotalAssetCount)
{
    UserLevelData level;
    // A level with no content still counts 1, which is part of each total below.
    EXPECT_EQ(level.GetTotalAssetCount(), 1);

    for (int id : {2, 2, 5})
    {
        UserProjectileShooterSave shooter;
        shooter.ProjectileID = id;
        level.ProjectileShooterSaves->push_back(shooter);
    }
    // Shooters count by distinct ProjectileID, five for each: ids 2, 2 and 5 give 2 x 5 = 10, plus
    // 1 for the list not being empty and the base 1, so 12.
    EXPECT_EQ(level.GetTotalAssetCount(), 12);

    UserLevelData tiles;
    tiles.ChunkSaves->push_back(ChunkSave{Grid(0, 0), std::vector<TileSave>{TileSave{0, Grid(0, 0)}}});
    tiles.ChunkSaves->push_back(
        ChunkSave{Grid(1, 0), std::vector<TileSave>{TileSave{0, Grid(25, 0)}, TileSave{3, Grid(26, 0)}}});
    // Tile ids are distinct across chunks, not within each: 0, 0 and 3 make two, and the base 1
    // brings the total to 3.
    EXPECT_EQ(tiles.GetTotalAssetCount(), 3);

    // Lists added later may be absent; the rest are required.
    tiles.DecorationSaves.reset();
    tiles.PushingBlockSaves.reset();
    tiles.TutorialTriggerSaves.reset();
    EXPECT_EQ(tiles.GetTotalAssetCount(), 3);
    // An absent list differs from an empty one here: SwitchSaves was empty and harmless before,
    // but without a value the count throws.
    tiles.SwitchSaves.reset();
    EXPECT_THROW(tiles.GetTotalAssetCount(), std::invalid_argument);

    // The full level: 3 tile ids, 1 wire, 2 climb, 1, 1 decoration, 25 non-empty lists, 5 x 1 projectile.
    EXPECT_EQ(Testing::FullLevel().GetTotalAssetCount(), 3 + 1 + 2 + 1 + 1 + 25 + 5);
}

TEST(UserLevelRecords, SmallOperations)
{
    UserBotTriggerSave bot;
    bot.BotTriggerType = BotTriggerType::Jump;
    // The tag is a fixed prefix followed by the name of the trigger type.
    EXPECT_EQ(bot.GetTagName(), "BotTriggerJump");
    bot.BotTriggerType = BotTriggerType::Left;
    EXPECT_EQ(bot.GetTagName(), "BotTriggerLeft");

    UserLevelMetaData meta;
    meta.CreatorId = "Vantrel";
    EXPECT_TRUE(meta.IsOfficial());
    // The creator id is compared with case, and an absent one counts as not official.
    meta.CreatorId = "vantrel";
    EXPECT_FALSE(meta.IsOfficial());
    meta.CreatorId.reset();
    EXPECT_FALSE(meta.IsOfficial());

    // The copy initialization compiles just as long as Grid converts to Vector2Int implicitly; the
    // negative Y shows that the sign is kept.
    Platform::Vector2Int cell = Grid(3, -4);
    EXPECT_EQ(cell, Platform::Vector2Int(3, -4));
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
