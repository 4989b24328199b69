// Level and metadata streams assembled by hand, field by field, from the record layout of the level files;
// the serializer must decode them to the expected records and encode those records to exactly these bytes.

#include "tests/platform/serial/NrbfBytes.h"

#include "level/UserLevelSerializer.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Platform::Serial::Testing::NrbfBytes;

// Appears in the library record and again inside each list's class name, so a change here alters
// both.
const std::string Lib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string Ns = "Vantrel.Engine.UserLevelEditor.";

// The element's assembly is spelled out inside the name because the list's own class record (kind
// 4) carries no library id.
std::string ListOf(const std::string& element)
{
    return "System.Collections.Generic.List`1[[" + Ns + element + ", " + Lib + "]]";
}

// Runs parallel to ListMembers: index i gives the element class, the member name, list id 9 + i
// and array id 45 + i. Index 3, for instance, is DecorationSave in DecorationSaves, with list 12
// and array 48. Reordering one table without the other breaks the fixture.
const std::vector<std::string> ListElements = {"ChunkSave",
                                               "WireSave",
                                               "ClimbSave",
                                               "DecorationSave",
                                               "UserSpawnPointSave",
                                               "UserCheckPointSave",
                                               "UserBotTriggerSave",
                                               "UserGoalAreaSave",
                                               "UserInstantBoostSave",
                                               "UserSmallBoostPadSave",
                                               "UserBoxObstacleSave",
                                               "UserItemBoxSave",
                                               "UserManaOrbSave",
                                               "UserLifeOrbSave",
                                               "UserDeathBlockSave",
                                               "UserBlinkingBlockSave",
                                               "UserTouchDropBlockSave",
                                               "UserPushingBlockSave",
                                               "UserSoundBlockSave",
                                               "UserProjectileShooterSave",
                                               "UserMovingPlatformSave",
                                               "UserConveyorBeltSave",
                                               "UserJumpSpringSave",
                                               "UserOneWayPlatformSave",
                                               "UserWindmillSave",
                                               "UserTriggerAreaSave",
                                               "UserInteractionRailSave",
                                               "UserSwitchSave",
                                               "UserPressurePlateSave",
                                               "UserPathBlockerSave",
                                               "UserTeleportAreaSave",
                                               "UserTutorialTriggerSave",
                                               "UserLaserSave",
                                               "RailConnection",
                                               "PathBlockerConnection",
                                               "TeleportAreaConnection"};

// Kept as a table because the names do not follow from the element classes by one rule:
// UserSpawnPointSave belongs to SpawnPointSaves, but WireSave to WireSaves. The order is the
// member order of the root record.
const std::vector<std::string> ListMembers = {"ChunkSaves",
                                              "WireSaves",
                                              "ClimbSaves",
                                              "DecorationSaves",
                                              "SpawnPointSaves",
                                              "CheckPointSaves",
                                              "BotTriggerSaves",
                                              "GoalAreaSaves",
                                              "InstantBoostSaves",
                                              "SmallBoostPadSaves",
                                              "BoxObstacleSaves",
                                              "ItemBoxSaves",
                                              "ManaOrbSaves",
                                              "LifeOrbSaves",
                                              "DeathBlockSaves",
                                              "BlinkingBlockSaves",
                                              "TouchDropBlockSaves",
                                              "PushingBlockSaves",
                                              "SoundBlockSaves",
                                              "ProjectileShooterSaves",
                                              "MovingPlatformSaves",
                                              "ConveyorBeltSaves",
                                              "JumpSpringSaves",
                                              "OneWayPlatformSaves",
                                              "WindmillSaves",
                                              "TriggerAreaSaves",
                                              "InteractionRailSaves",
                                              "SwitchSaves",
                                              "PressurePlateSaves",
                                              "PathBlockerSaves",
                                              "TeleportAreaSaves",
                                              "TutorialTriggerSaves",
                                              "LaserSaves",
                                              "RailConnections",
                                              "PathBlockerConnections",
                                              "TeleportAreaConnections"};

// The enum names are needed twice, in the root's type information and in the enum's own record,
// and have to match there.
const std::string FlagEnum = "Vantrel.Engine.UserLevelEditor.UserLevelDataFlag";
const std::string ModeEnum = "Vantrel.Engine.ModeType";
const std::string CameraEnum = "Vantrel.Core.CameraMode";

// An enum's first record, written in place: one member value__ of Int32.
void EnumRecord(NrbfBytes& b, std::int32_t id, const std::string& name, std::int32_t value)
{
    // Type 0 marks a primitive and 8 says it is an Int32; the 2 before the value is the library
    // id. Callers pass negative ids for enums, whose records stand in place of the member and are
    // not the target of a reference.
    b.U8(5).I32(id).Str(name).I32(1).Str("value__").U8(0).U8(8).I32(2).I32(value);
}

// The class record of a root with the nine leading members (both file roots start with them).
void LeadingLayout(NrbfBytes& b, const std::string& rootClass, std::int32_t memberCount)
{
    // memberCount covers the whole class, so a caller that passes more than nine must write the
    // remaining names straight after this call, before any types.
    b.U8(5).I32(1).Str(Ns + rootClass).I32(memberCount);
    for (const char* name : {"FlagData", "Name", "CreatorId", "CreatorTag", "AuthorId", "AuthorNickname",
                             "ThemeID", "ModeType", "CameraMode"})
        b.Str(name);
}

void LeadingTypes(NrbfBytes& b)
{
    // One byte for each leading member, in name order: an enum is a class (4), the five texts are
    // strings (1), ThemeID is a primitive (0), and the last two are enums again.
    b.U8s({4, 1, 1, 1, 1, 1, 0, 4, 4});
}

void LeadingInfo(NrbfBytes& b)
{
    // Gives details for the members that need them: class name and library for the enums, the
    // primitive type 8 for ThemeID. Strings add nothing. It is separate from LeadingTypes because
    // the type bytes of all members come before the first detail.
    b.Str(FlagEnum).I32(2).U8(8).Str(ModeEnum).I32(2).Str(CameraEnum).I32(2);
}

// A level as the editor writes a new one with three texts; with a chunk of two tiles when asked.
std::vector<std::uint8_t> LevelFixture(bool withChunk)
{
    NrbfBytes b;
    b.Header(1, -1).Library(2, Lib);
    // 46 is the nine leading members, DeadZoneOn and the 36 lists.
    LeadingLayout(b, "UserLevelData", 46);
    b.Str("DeadZoneOn");
    for (const auto& member : ListMembers)
        b.Str(member);
    LeadingTypes(b);
    // Type bytes for the members after the leading nine: DeadZoneOn is a primitive, and each list
    // is a system class (3).
    b.U8(0);
    for (std::size_t i = 0; i < ListMembers.size(); ++i)
        b.U8(3);
    LeadingInfo(b);
    // The details follow in the same member order: 1 makes DeadZoneOn a Boolean, then each list
    // gives its class name without a library id.
    b.U8(1);
    for (const auto& element : ListElements)
        b.Str(ListOf(element));
    // The root's own library id closes its layout; from here on come values.
    b.I32(2);
    // Values.
    EnumRecord(b, -3, FlagEnum, 0);
    // The three texts take ids 4 to 6. The two absent author members are null records, which use
    // up no id, so the next enum is -7. The final 0 is ThemeID, written without a record of its
    // own.
    b.String(4, "Map").String(5, "creator").String(6, "tag").Null().Null().I32(0);
    EnumRecord(b, -7, ModeEnum, 0);
    EnumRecord(b, -8, CameraEnum, 0);
    b.U8(1);
    // References to ids 9 to 44 come before the objects they name; those records follow once the
    // root is complete.
    for (int i = 0; i < 36; ++i)
        b.Ref(9 + i);
    // The 36 lists, each of its own class.
    for (int i = 0; i < 36; ++i)
    {
        // Just the first list, ChunkSaves, ever has an item; the others stay empty in both
        // variants.
        const int size = withChunk && i == 0 ? 1 : 0;
        b.U8(4).I32(9 + i).Str(ListOf(ListElements[static_cast<std::size_t>(i)])).I32(3);
        b.Str("_items").Str("_size").Str("_version").U8s({4, 0, 0});
        b.Str(Ns + ListElements[static_cast<std::size_t>(i)] + "[]").I32(2).U8(8).U8(8);
        // The list's values: its item array, 45 to 80, then _size and _version. The two are equal
        // because a list filled by adding counts one version step for each item.
        b.Ref(45 + i).I32(size).I32(size);
    }
    // Their item arrays: one dimension, class elements; the chunk list has capacity 4.
    for (int i = 0; i < 36; ++i)
    {
        const bool chunk = withChunk && i == 0;
        // Kind 7 with shape 0 and rank 1 is a plain one-dimensional array. Its length is the
        // capacity, not the item count, so one chunk sits in an array of four.
        b.U8(7).I32(45 + i).U8(0).I32(1).I32(chunk ? 4 : 0).U8(4);
        b.Str(Ns + ListElements[static_cast<std::size_t>(i)]).I32(2);
        // One reference and a null run of three fill the four slots.
        if (chunk)
            b.Ref(81).U8(13).U8(3);
    }
    if (withChunk)
    {
        // Arrays end at id 80, so the chunk takes 81. ChunkGrid is a class and TileSaves a system
        // class, and their records, 82 and 83, follow the chunk.
        b.U8(5).I32(81).Str(Ns + "ChunkSave").I32(2).Str("ChunkGrid").Str("TileSaves").U8s({4, 3});
        b.Str(Ns + "Grid").I32(2).Str(ListOf("TileSave")).I32(2);
        b.Ref(82).Ref(83);
        // The first Grid writes its layout in full; the later ones refer back to it through id 82.
        // The values are X = 1 and Y = 0.
        b.U8(5).I32(82).Str(Ns + "Grid").I32(2).Str("X").Str("Y").U8s({0, 0}).U8(8).U8(8).I32(2);
        b.I32(1).I32(0);
        b.U8(4).I32(83).Str(ListOf("TileSave")).I32(3).Str("_items").Str("_size").Str("_version");
        b.U8s({4, 0, 0}).Str(Ns + "TileSave[]").I32(2).U8(8).U8(8);
        b.Ref(84).I32(2).I32(2);
        b.U8(7).I32(84).U8(0).I32(1).I32(4).U8(4).Str(Ns + "TileSave").I32(2);
        // Two tiles and a null run of two fill the capacity of four.
        b.Ref(85).Ref(86).U8(13).U8(2);
        b.U8(5).I32(85).Str(Ns + "TileSave").I32(3).Str("ID").Str("Grid").Str("TileType").U8s({0, 4, 4});
        b.U8(8).Str(Ns + "Grid").I32(2).Str("Vantrel.Engine.TileBlockType").I32(2).I32(2);
        // The first tile has ID 7, a reference to its cell and, in place, the enum record -88 with
        // value 0.
        b.I32(7).Ref(87);
        EnumRecord(b, -88, "Vantrel.Engine.TileBlockType", 0);
        // Kind 1 reuses a layout already written: tile 86 takes that of 85, and its enum -90 that
        // of -88. The values are ID 3, cell 89 and block type 2, which the expected level calls
        // RampRight.
        b.U8(1).I32(86).I32(85).I32(3).Ref(89).U8(1).I32(-90).I32(-88).I32(2);
        // The cells come after both tiles, in the order they were referred to: 87 is (-5, 12) and
        // 89 is (-4, 12), both with the layout of 82.
        b.U8(1).I32(87).I32(82).I32(-5).I32(12);
        b.U8(1).I32(89).I32(82).I32(-4).I32(12);
    }
    b.End();
    return b.Bytes();
}

UserLevelData ExpectedLevel(bool withChunk)
{
    // Sets just what LevelFixture writes apart from a new level's values; the rest, such as
    // DeadZoneOn being true and the author texts being absent, has to come from the defaults.
    UserLevelData level;
    level.Name = "Map";
    level.CreatorId = "creator";
    level.CreatorTag = "tag";
    if (withChunk)
    {
        level.ChunkSaves->push_back(ChunkSave{
            Grid(1, 0), std::vector<TileSave>{TileSave{7, Grid(-5, 12), TileBlockType::Block},
                                              TileSave{3, Grid(-4, 12), TileBlockType::RampRight}}});
    }
    return level;
}

std::vector<std::uint8_t> MetaFixture()
{
    NrbfBytes b;
    b.Header(1, -1).Library(2, Lib);
    // Nine members are exactly the leading ones, so types and details can follow with nothing in
    // between.
    LeadingLayout(b, "UserLevelMetaData", 9);
    LeadingTypes(b);
    LeadingInfo(b);
    b.I32(2);
    EnumRecord(b, -3, FlagEnum, 1);
    // CreatorTag is null here as well and takes no id, so the mode enum is -6, where the level
    // fixture with its third text has -7. The final 2 is ThemeID.
    b.String(4, "Hill").String(5, "Vantrel").Null().Null().Null().I32(2);
    EnumRecord(b, -6, ModeEnum, 1);
    EnumRecord(b, -7, CameraEnum, 1);
    b.End();
    return b.Bytes();
}

TEST(UserLevelFixture, NewLevelDecodesAndEncodesToTheHandWrittenBytes)
{
    for (bool withChunk : {false, true})
    {
        SCOPED_TRACE(withChunk ? "with a chunk of two tiles" : "new level");
        const auto bytes = LevelFixture(withChunk);
        std::vector<std::string> warnings;
        const auto level = UserLevelSerializer::DeserializeLevel(bytes, warnings);
        ASSERT_TRUE(level.has_value());
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(*level, ExpectedLevel(withChunk));
        // Encodes the expected level, not the decoded one, so a decoding mistake cannot hide an
        // encoding mistake.
        EXPECT_EQ(UserLevelSerializer::Serialize(ExpectedLevel(withChunk)), bytes);
    }
}

TEST(UserLevelFixture, MetaDataDecodesAndEncodesToTheHandWrittenBytes)
{
    const auto meta = UserLevelSerializer::DeserializeMetaData(MetaFixture());
    ASSERT_TRUE(meta.has_value());
    EXPECT_EQ(meta->FlagData, UserLevelDataFlag::Official);
    EXPECT_EQ(meta->Name, "Hill");
    EXPECT_EQ(meta->CreatorId, "Vantrel");
    EXPECT_FALSE(meta->CreatorTag.has_value());
    EXPECT_FALSE(meta->AuthorId().has_value());
    EXPECT_EQ(meta->ThemeID, 2);
    EXPECT_EQ(meta->ModeType, Data::ModeType::TimeAttack);
    EXPECT_EQ(meta->CameraMode, Core::CameraMode::Personal);
    EXPECT_TRUE(meta->IsOfficial());
    // This time the decoded record is encoded, which makes it a full round trip; the checks above
    // have already tied its fields to known values.
    EXPECT_EQ(UserLevelSerializer::Serialize(*meta), MetaFixture());
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
