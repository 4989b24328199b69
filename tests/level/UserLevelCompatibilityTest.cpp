// Files from other writers and older layouts: missing, extra and reordered members, spare list capacity,
// values out of range, and damaged streams.

#include "LevelDocumentEdits.h"
#include "LevelSamples.h"

#include "level/UserLevelFormatError.h"
#include "level/UserLevelSerializer.h"
#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using namespace Platform::Serial;
using namespace Testing;

// Writes the edited document to stream bytes and reads those bytes back, so a test sees what a
// file with that layout would give rather than what the document in memory holds. The tests build
// a level, turn it into a document, edit that and pass it here. Malformed objects surface as an
// exception, while elements the reader can drop are reported through warnings, so callers check
// both the optional and that list.
std::optional<UserLevelData> Read(const NrbfDocument& doc, std::vector<std::string>& warnings)
{
    return UserLevelSerializer::DeserializeLevel(NrbfWriter::Write(doc), warnings);
}

TEST(UserLevelCompatibility, MembersWrittenLaterReadAsZeroOrAbsent)
{
    NrbfDocument doc = UserLevelSerializer::ToDocument(Testing::FullLevel());
    for (const char* name : {"DeadZoneOn", "DecorationSaves", "PushingBlockSaves", "ThemeID", "Name"})
    {
        // The member leaves the layout as well as the values, so the stream has no trace of it.
        // That differs from a member that is present and null.
        RemoveMember(RootOf(doc), name);
    }
    std::vector<std::string> warnings;
    const auto level = Read(doc, warnings);
    ASSERT_TRUE(level.has_value());
    EXPECT_FALSE(level->DeadZoneOn) << "a missing member is not given its new-record value";
    EXPECT_FALSE(level->DecorationSaves.has_value());
    EXPECT_FALSE(level->PushingBlockSaves.has_value());
    EXPECT_EQ(level->ThemeID, 0);
    EXPECT_FALSE(level->Name.has_value());
    // Members that stay must still get their own values although the removals moved them to other
    // positions, which works only if the reader matches members by name.
    EXPECT_EQ(level->CreatorId, "creator-1");
    EXPECT_EQ(level->LaserSaves, Testing::FullLevel().LaserSaves);
    // Two lists are absent in this record, so the count has to cope with lists that hold no value
    // at all, not just with empty ones.
    EXPECT_NO_THROW(level->GetTotalAssetCount());
}

TEST(UserLevelCompatibility, MissingMembersOfElementRecordsReadAsZero)
{
    NrbfDocument doc = UserLevelSerializer::ToDocument(Testing::FullLevel());
    // Every windmill shares one layout: drop its TriggerID.
    for (const auto& object : std::vector<NrbfObject>(doc.Objects().begin(), doc.Objects().end()))
    {
        const ClassObject* instance = object.AsClass();
        if (instance && instance->Class->Name == "Vantrel.Engine.UserLevelEditor.UserWindmillSave")
        {
            // The loop walks a copy of the object list, so the edit goes through Find to reach the
            // instance inside doc. The copy only supplies the id and the class name.
            RemoveMember(std::get<ClassObject>(doc.Find(object.Id)->Value), "TriggerID");
        }
    }
    std::vector<std::string> warnings;
    const auto level = Read(doc, warnings);
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(level->WindmillSaves->size(), 1u);
    EXPECT_EQ(level->WindmillSaves->front().TriggerID, 0);
    // Width guards the neighbours: with TriggerID gone, the remaining values must still land in
    // their own fields.
    EXPECT_EQ(level->WindmillSaves->front().Width, 8);
}

TEST(UserLevelCompatibility, UnknownMembersAreSkippedAndOrderDoesNotMatter)
{
    NrbfDocument doc = UserLevelSerializer::ToDocument(Testing::FullLevel());
    EditLayout(RootOf(doc),
               [](ClassDefinition& def, std::vector<NrbfValue>& values)
               {
                   // Member descriptions and values are parallel vectors, matched by index. Both
                   // have to be reversed or extended together, otherwise a value would be written
                   // under another member's type.
                   std::reverse(def.Members.begin(), def.Members.end());
                   std::reverse(values.begin(), values.end());
                   // The value needs more than 32 bits, so the reader has to step over all eight
                   // bytes of a member it does not know. Skipping only four would misplace
                   // everything read after it.
                   def.Members.push_back(MemberInfo::OfPrimitive("FutureCounter", PrimitiveType::Int64));
                   values.push_back(NrbfValue::Primitive(PrimitiveValue::Int64(1234567890123)));
                   def.Members.push_back(MemberInfo::OfString("FutureText"));
                   values.push_back(NrbfValue::Null());
               });
    std::vector<std::string> warnings;
    const auto level = Read(doc, warnings);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(*level, Testing::FullLevel());
}

TEST(UserLevelCompatibility, OldLayoutKeepsAuthorNamesForTheUpgrade)
{
    NrbfDocument doc = UserLevelSerializer::ToDocument(UserLevelData{});
    ClassObject& root = RootOf(doc);
    const ObjectId id = doc.Add(StringObject{"old-author"});
    const ObjectId nick = doc.Add(StringObject{"Old Nick"});
    // The root holds references, not the texts themselves, so the two strings are added as objects
    // first and only their ids are stored in the member slots.
    root.Values[static_cast<std::size_t>(root.Class->MemberIndex("AuthorId"))] = NrbfValue::Reference(id);
    root.Values[static_cast<std::size_t>(root.Class->MemberIndex("AuthorNickname"))] =
        NrbfValue::Reference(nick);
    // The creator members are removed rather than set to null, which gives a layout that has only
    // the author names.
    RemoveMember(root, "CreatorId");
    RemoveMember(root, "CreatorTag");
    std::vector<std::string> warnings;
    auto level = Read(doc, warnings);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->AuthorId(), "old-author");
    // Reading alone does not upgrade the record: CreatorId stays absent until Init fills it from
    // the author id. The check must therefore come before the call to Init.
    EXPECT_FALSE(level->CreatorId.has_value());
    level->Init();
    EXPECT_EQ(level->CreatorId, "old-author");
    EXPECT_EQ(level->CreatorTag, "Old Nick");
    // An upgraded record writes the author names back unchanged.
    const auto again = UserLevelSerializer::DeserializeLevel(UserLevelSerializer::Serialize(*level));
    EXPECT_EQ(again->AuthorNickname(), "Old Nick");
}

TEST(UserLevelCompatibility, SpareCapacityIsIgnored)
{
    UserLevelData level;
    for (int i = 0; i < 3; ++i)
    {
        level.WireSaves->push_back(WireSave{i, Grid(i, 0)});
    }
    NrbfDocument doc = UserLevelSerializer::ToDocument(level);
    ArrayObject& items = ItemsOf(doc, "WireSaves");
    // Only the slots grow, from the three wires to 8; the list's own size is left alone and still
    // says 3. Elements and Lengths change together because the array states its length separately
    // from its contents.
    items.Elements.resize(8);
    items.Lengths = {8};
    std::vector<std::string> warnings;
    const auto read = Read(doc, warnings);
    ASSERT_TRUE(read.has_value());
    // Slots 3 to 7 lie beyond the list's size, so they must not turn into extra wires.
    EXPECT_EQ(read->WireSaves, level.WireSaves);
}

TEST(UserLevelCompatibility, BadElementsAreDroppedWithAWarning)
{
    UserLevelData level;
    level.WireSaves->push_back(WireSave{1, Grid(1, 0)});
    level.WireSaves->push_back(WireSave{2, Grid(2, 0)});
    ChunkSave chunk{Grid(0, 0), std::vector<TileSave>{TileSave{0, Grid(0, 0)}, TileSave{1, Grid(1, 0)}}};
    level.ChunkSaves->push_back(chunk);
    NrbfDocument doc = UserLevelSerializer::ToDocument(level);

    // The first wire slot becomes null; the second tile's shape becomes 99.
    ItemsOf(doc, "WireSaves").Elements[0] = NrbfValue::Null();
    for (const auto& object : std::vector<NrbfObject>(doc.Objects().begin(), doc.Objects().end()))
    {
        const ClassObject* instance = object.AsClass();
        if (instance && instance->Class->Name == "Vantrel.Engine.TileBlockType")
        {
            auto& value = std::get<ClassObject>(doc.Find(object.Id)->Value).Values[0];
            // Picks the first enum instance whose number is 0 and stops there, so exactly one
            // value becomes 99. Without the break, other tiles with the same shape could be
            // dropped too and the count of one surviving tile would fail.
            if (value.AsPrimitive().AsInt32() == 0)
            {
                value = NrbfValue::Primitive(PrimitiveValue::Int32(99));
                break;
            }
        }
    }
    std::vector<std::string> warnings;
    const auto read = Read(doc, warnings);
    ASSERT_TRUE(read.has_value());
    // The null slot is left out rather than read as a zeroed wire, so the wire with ID 2 moves to
    // the front.
    ASSERT_EQ(read->WireSaves->size(), 1u);
    EXPECT_EQ(read->WireSaves->front().ID, 2);
    ASSERT_EQ(read->ChunkSaves->front().TileSaves->size(), 1u);
    // One warning for each dropped element: the null wire and the tile with the unknown shape. The
    // lookup below searches for parts of the text, so neither the order of the warnings nor their
    // full wording matters.
    ASSERT_EQ(warnings.size(), 2u);
    auto warned = [&warnings](const std::string& text)
    {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&text](const std::string& w) { return w.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(warned("null element 0 of WireSaves"));
    EXPECT_TRUE(warned("TileType holds Vantrel.Engine.TileBlockType value 99"));
}

// Unlike a bad element, which costs only that element, these faults refuse the whole level. Each
// case leaves a stream the writer can still produce, so the refusal must come from the level
// binding as UserLevelFormatError and not from the stream reader as NrbfError.
TEST(UserLevelCompatibility, MalformedObjectsFailTheRead)
{
    struct Case
    {
        const char* Name;
        std::function<void(NrbfDocument&)> Damage;
    };
    const std::vector<Case> cases = {
        {"size beyond slots", [](NrbfDocument& doc)
         { ListOf(doc, "WireSaves").Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(50)); }},
        {"negative size", [](NrbfDocument& doc)
         { ListOf(doc, "WireSaves").Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(-1)); }},
        {"int member holds a float",
         [](NrbfDocument& doc)
         {
             ClassObject& root = RootOf(doc);
             EditLayout(root,
                        [](ClassDefinition& def, std::vector<NrbfValue>& values)
                        {
                            const auto i = static_cast<std::size_t>(def.MemberIndex("ThemeID"));
                            // The declared type and the stored value change together, so the
                            // stream itself stays consistent and only the clash with the expected
                            // int is left to find.
                            def.Members[i].Primitive = PrimitiveType::Single;
                            values[i] = NrbfValue::Primitive(PrimitiveValue::Single(1));
                        });
         }},
        {"list member refers to a text",
         [](NrbfDocument& doc)
         {
             ClassObject& root = RootOf(doc);
             root.Values[static_cast<std::size_t>(root.Class->MemberIndex("WireSaves"))] =
                 root.Values[static_cast<std::size_t>(root.Class->MemberIndex("Name"))];
         }},
        {"list of another element class",
         [](NrbfDocument& doc)
         {
             ClassObject& root = RootOf(doc);
             root.Values[static_cast<std::size_t>(root.Class->MemberIndex("WireSaves"))] =
                 root.Values[static_cast<std::size_t>(root.Class->MemberIndex("ClimbSaves"))];
         }},
        {"root enum out of range",
         [](NrbfDocument& doc)
         {
             // An enum member is a reference to an object whose first value is the number. The 9
             // is therefore written into that object, not into the root's slot. An unknown number
             // here fails the read, whereas in a tile it only drops the tile.
             const ObjectId mode = RootOf(doc).Member("ModeType")->AsReference();
             std::get<ClassObject>(doc.Find(mode)->Value).Values[0] =
                 NrbfValue::Primitive(PrimitiveValue::Int32(9));
         }},
    };
    UserLevelData level;
    // The case that points the wire list at a text borrows the reference held by Name, so Name
    // needs a value. With no text there would be no string object to refer to.
    level.Name = "n";
    level.WireSaves->push_back(WireSave{1, Grid(1, 0)});
    for (const auto& c : cases)
    {
        // Each case damages its own new document, so faults do not add up and a failure belongs to
        // the named case alone.
        NrbfDocument doc = UserLevelSerializer::ToDocument(level);
        c.Damage(doc);
        std::vector<std::string> warnings;
        EXPECT_THROW(Read(doc, warnings), UserLevelFormatError) << c.Name;
    }
}

TEST(UserLevelCompatibility, SharedReferencesCannotInflateTheLevel)
{
    // 2000 chunk slots referring to one chunk whose 2000 tile slots refer to one tile: a small stream that
    // would stand for four million tiles.
    UserLevelData level;
    level.ChunkSaves->push_back(ChunkSave{Grid(0, 0), std::vector<TileSave>{TileSave{}}});
    NrbfDocument doc = UserLevelSerializer::ToDocument(level);
    ArrayObject& chunks = ItemsOf(doc, "ChunkSaves");
    const ObjectId chunk = chunks.Elements[0].AsReference();
    chunks.Elements.assign(2000, NrbfValue::Reference(chunk));
    chunks.Lengths = {2000};
    // The size has to grow with the slots. Left at 1, the other 1999 references would count as
    // spare capacity and be ignored, and the test would no longer reach the limit.
    ListOf(doc, "ChunkSaves").Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(2000));
    const ClassObject* chunkObject = doc.FindClass(chunk);
    const ObjectId tileList = chunkObject->Member("TileSaves")->AsReference();
    auto& tileListObject = std::get<ClassObject>(doc.Find(tileList)->Value);
    // A list object keeps the reference to its slot array in value 0 and its size in value 1, so
    // reaching the tiles takes two lookups: from the chunk to its list, then from the list to the
    // array.
    auto& tiles = std::get<ArrayObject>(doc.Find(tileListObject.Values[0].AsReference())->Value);
    tiles.Elements.assign(2000, tiles.Elements[0]);
    tiles.Lengths = {2000};
    tileListObject.Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(2000));
    std::vector<std::string> warnings;
    // Expanded, the level would hold 2000 times 2000 tiles, although the document has one tile
    // object. The refusal has to rest on what is produced, since the stream is small.
    EXPECT_THROW(Read(doc, warnings), UserLevelFormatError);
}

// Reads damaged bytes: a clean reject (NrbfError or UserLevelFormatError) or a record; nothing else.
void ReadDamaged(const std::vector<std::uint8_t>& bytes, int& rejected)
{
    // Only the two expected exception types are caught. Anything else, such as a failed allocation
    // or an index error, leaves this function and fails the calling test.
    try
    {
        std::vector<std::string> warnings;
        (void)UserLevelSerializer::DeserializeLevel(bytes, warnings);
    }
    catch (const NrbfError& e)
    {
        // An offset equal to the size is valid: it marks a read that needed more bytes at the very
        // end.
        EXPECT_LE(e.Offset(), bytes.size());
        ++rejected;
    }
    catch (const UserLevelFormatError&)
    {
        ++rejected;
    }
}

// Offsets to damage: every one in the first 4 KiB (the root's layout and the first records), then every
// stride-th one, so that a level of every record kind is covered without reading it tens of thousands of
// times.
std::vector<std::size_t> DamageOffsets(std::size_t size, std::size_t stride)
{
    std::vector<std::size_t> offsets;
    // The step depends on the current offset. With size 5000 and stride 7 this gives 0 to 4095 one
    // by one, then 4096, 4103 and so on up to 4999. The size itself is never included, so prefixes
    // of these lengths are always shorter than the full stream.
    for (std::size_t at = 0; at < size; at += at < 4096 ? 1 : stride)
    {
        offsets.push_back(at);
    }
    return offsets;
}

TEST(UserLevelDamage, TruncatedLevelsAreRejectedWithAnOffset)
{
    const auto meta = UserLevelSerializer::Serialize(Testing::FullLevel().GetMetaData());
    const auto level = UserLevelSerializer::Serialize(Testing::FullLevel());
    // The metadata stream is cut at every length, the level at every seventh past the first 4 KiB.
    // A cut metadata stream must also fail with NrbfError, so truncation is noticed before the
    // kind of root matters.
    for (const auto& [bytes, stride] : {std::pair{meta, std::size_t{1}}, std::pair{level, std::size_t{7}}})
    {
        for (std::size_t length : DamageOffsets(bytes.size(), stride))
        {
            try
            {
                (void)UserLevelSerializer::DeserializeLevel(std::span(bytes).first(length));
                ADD_FAILURE() << "prefix of " << length << " bytes accepted";
            }
            catch (const NrbfError& e)
            {
                EXPECT_LE(e.Offset(), length);
            }
        }
    }
}

TEST(UserLevelDamage, FlippedLengthsCountsAndReferencesAreHandled)
{
    const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    int rejected = 0;
    // Every fourth byte, with a low bit, the high bit or all bits flipped in turn.
    const std::uint8_t flips[] = {0x01, 0x80, 0xFF};
    for (std::size_t at = 0; at < bytes.size(); at += 4)
    {
        auto damaged = bytes;
        // The position picks the mask: offset 0 gets 0x01, offset 4 gets 0x80, offset 8 gets 0xFF
        // and offset 12 starts again with 0x01.
        damaged[at] ^= flips[(at / 4) % 3];
        ReadDamaged(damaged, rejected);
    }
    // The fixed seed gives the same damaged streams on every run, so a failing round can be
    // repeated.
    std::mt19937 random(99);
    for (int round = 0; round < 1000; ++round)
    {
        auto damaged = bytes;
        for (int e = 0; e < 3; ++e)
        {
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        }
        ReadDamaged(damaged, rejected);
    }
    // Only some rejections are demanded, because a changed byte inside a text or a number can
    // still leave a readable level.
    EXPECT_GT(rejected, 0);
}

TEST(UserLevelDamage, NamedFaultsAreRejected)
{
    const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    // The root's first reference to a list: 9, then its member count, at known places.
    const std::vector<std::uint8_t> ref9 = {9, 9, 0, 0, 0};
    auto refAt = std::search(bytes.begin(), bytes.end(), ref9.begin(), ref9.end());
    ASSERT_NE(refAt, bytes.end());
    auto missing = bytes;
    // The id follows the record byte as four little-endian bytes. Clearing the lowest and setting
    // the third to 0x70 turns 9 into 0x00700000, which is 7340032, an id no object in this level
    // has.
    missing[static_cast<std::size_t>(refAt - bytes.begin()) + 1] = 0;
    missing[static_cast<std::size_t>(refAt - bytes.begin()) + 3] = 0x70; // id 7340032
    try
    {
        (void)UserLevelSerializer::DeserializeLevel(missing);
        ADD_FAILURE() << "reference to a missing object accepted";
    }
    catch (const NrbfError& e)
    {
        EXPECT_NE(std::string(e.what()).find("missing object id 7340032"), std::string::npos) << e.what();
        // The error must point at the id itself, one byte past the start of the reference record.
        EXPECT_EQ(e.Offset(), static_cast<std::size_t>(refAt - bytes.begin()) + 1);
    }

    // Member count of the root class: 46 -> 45 and 47.
    const std::string rootName = "Vantrel.Engine.UserLevelEditor.UserLevelData";
    auto nameAt = std::search(bytes.begin(), bytes.end(), rootName.begin(), rootName.end());
    const auto countAt = static_cast<std::size_t>(nameAt - bytes.begin()) + rootName.size();
    // The count is stored right after the class name, lowest byte first. Adding or removing a root
    // member changes it, and then this number and the two wrong counts below have to move with it.
    ASSERT_EQ(bytes[countAt], 46);
    for (std::uint8_t count : {45, 47})
    {
        auto wrong = bytes;
        wrong[countAt] = count;
        int rejected = 0;
        ReadDamaged(wrong, rejected);
        // Either error type counts as a rejection here. One member too few or too many makes the
        // reader take names for type bytes or the reverse.
        EXPECT_EQ(rejected, 1) << "member count " << int(count);
    }
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
