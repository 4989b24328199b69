// Files laid out by other writers and older versions, and objects that do not make a record: the decoder
// gives what the document binding gives (records, warnings or the refusal).

#include "LevelDecodeExpectations.h"
#include "LevelDocumentEdits.h"
#include "LevelSamples.h"

#include "platform/serial/NrbfWriter.h"
#include "tests/platform/serial/NrbfBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using namespace Platform::Serial;
using namespace Testing;

using Kind = LevelDecodeOutcome::Kind;

// Pairs one change to a document with the outcome it should lead to. The test applies Apply to a
// new document of the full level, writes it to bytes, compares the decoder with the document
// binding and then checks the outcome against Expected. Apply gets the document by reference, so
// it may edit parts of it or replace it altogether.
struct Edit
{
    const char* Name;
    Kind Expected;
    std::function<void(NrbfDocument&)> Apply;
};

// The member must be in the object's layout, since its index is used as it comes. The value is
// taken by copy, which lets a caller pass what another member of the same object holds.
void SetMember(ClassObject& object, const std::string& name, NrbfValue value)
{
    object.Values[static_cast<std::size_t>(object.Class->MemberIndex(name))] = std::move(value);
}

// Every class instance of the document with the given short class name.
std::vector<ClassObject*> InstancesOf(NrbfDocument& doc, const std::string& name)
{
    std::vector<ClassObject*> found;
    for (const auto& object : doc.Objects())
    {
        const ClassObject* instance = object.AsClass();
        if (instance && instance->Class->Name == UserLevelSerializer::ClassName(name))
        {
            // The search runs over the read-only object list, and Find then gives the editable
            // instance. The pointers refer to objects owned by doc, in the order of its object
            // list.
            found.push_back(&std::get<ClassObject>(doc.Find(object.Id)->Value));
        }
    }
    return found;
}

const std::vector<Edit>& Edits()
{
    // Built once and shared. The changes capture nothing and work only on the document they are
    // given, so they can be applied in any order.
    static const std::vector<Edit> edits = {
        {"as written", Kind::Record, [](NrbfDocument&) {}},
        {"root members reversed, with members the records do not have", Kind::Record,
         [](NrbfDocument& doc)
         {
             EditLayout(RootOf(doc),
                        [](ClassDefinition& def, std::vector<NrbfValue>& values)
                        {
                            std::reverse(def.Members.begin(), def.Members.end());
                            std::reverse(values.begin(), values.end());
                            def.Members.push_back(
                                MemberInfo::OfPrimitive("FutureCounter", PrimitiveType::Int64));
                            values.push_back(NrbfValue::Primitive(PrimitiveValue::Int64(1234567890123)));
                            def.Members.push_back(MemberInfo::OfString("FutureText"));
                            values.push_back(NrbfValue::Null());
                            // A double at the very front moves every known member one place on and
                            // puts eight unknown bytes before the first of them, so nothing can be
                            // read by position.
                            def.Members.insert(def.Members.begin(),
                                               MemberInfo::OfPrimitive("Ratio", PrimitiveType::Double));
                            values.insert(values.begin(), NrbfValue::Primitive(PrimitiveValue::Double(0.5)));
                        });
         }},
        {"members written later are missing", Kind::Record,
         [](NrbfDocument& doc)
         {
             for (const char* name :
                  {"DeadZoneOn", "DecorationSaves", "PushingBlockSaves", "ThemeID", "Name"})
             {
                 RemoveMember(RootOf(doc), name);
             }
             for (ClassObject* windmill : InstancesOf(doc, "UserWindmillSave"))
             {
                 RemoveMember(*windmill, "TriggerID");
             }
         }},
        {"element members reordered", Kind::Record,
         [](NrbfDocument& doc)
         {
             for (ClassObject* laser : InstancesOf(doc, "UserLaserSave"))
             {
                 EditLayout(*laser,
                            [](ClassDefinition& def, std::vector<NrbfValue>& values)
                            {
                                // Layout and values turn by the same three places, so each value
                                // keeps its own description: members 0 1 2 3 4 become 3 4 0 1 2.
                                std::rotate(def.Members.begin(), def.Members.begin() + 3, def.Members.end());
                                std::rotate(values.begin(), values.begin() + 3, values.end());
                            });
             }
         }},
        {"spare list capacity", Kind::Record,
         [](NrbfDocument& doc)
         {
             ArrayObject& items = ItemsOf(doc, "ClimbSaves");
             // The list's size is not changed, so the added slots are spare. A tail this long can
             // exceed the 255 nulls that a one-byte run count can state, while the nine-slot list
             // below leaves only a short tail.
             items.Elements.resize(300);
             items.Lengths = {300};
             ArrayObject& boxes = ItemsOf(doc, "ItemBoxSaves");
             boxes.Elements.resize(9);
             boxes.Lengths = {9};
         }},
        {"shared texts", Kind::Record,
         [](NrbfDocument& doc)
         {
             // This copies a reference, not the characters, so three members end up naming one
             // string object and each must still read as the full text.
             const NrbfValue name = *RootOf(doc).Member("Name");
             SetMember(RootOf(doc), "CreatorId", name);
             SetMember(RootOf(doc), "CreatorTag", name);
         }},
        {"shared records", Kind::Record,
         [](NrbfDocument& doc)
         {
             ArrayObject& climbs = ItemsOf(doc, "ClimbSaves");
             // Two slots now name the same record, which must read as two equal elements. Sharing
             // as such is allowed; only the amount it expands to is limited, as the test with 2000
             // slots shows.
             climbs.Elements[1] = climbs.Elements[0];
             ArrayObject& paths = ItemsOf(doc, "PathBlockerSaves");
             paths.Elements[1] = paths.Elements[0];
         }},
        {"null members and a null list", Kind::Record,
         [](NrbfDocument& doc)
         {
             SetMember(RootOf(doc), "CreatorTag", NrbfValue::Null());
             SetMember(RootOf(doc), "WireSaves", NrbfValue::Null());
             for (ClassObject* tile : InstancesOf(doc, "TileSave"))
             {
                 // A null grid does not cost the tile or the level: the expected outcome is still
                 // a record, just as for the null text and the null list.
                 SetMember(*tile, "Grid", NrbfValue::Null());
             }
         }},
        {"null elements and an element enum out of range", Kind::Record,
         [](NrbfDocument& doc)
         {
             ItemsOf(doc, "ItemBoxSaves").Elements[0] = NrbfValue::Null();
             for (const auto& object : doc.Objects())
             {
                 const ClassObject* instance = object.AsClass();
                 if (instance && instance->Class->Name == "Vantrel.Engine.TileBlockType")
                 {
                     // One enum instance is enough, so the loop stops after the first. The bad
                     // number sits inside a list element, so the level still reads, unlike the
                     // root enum in the next entry.
                     std::get<ClassObject>(doc.Find(object.Id)->Value).Values[0] =
                         NrbfValue::Primitive(PrimitiveValue::Int32(99));
                     break;
                 }
             }
         }},
        {"root enum out of range", Kind::FormatError,
         [](NrbfDocument& doc)
         {
             const ObjectId mode = RootOf(doc).Member("ModeType")->AsReference();
             std::get<ClassObject>(doc.Find(mode)->Value).Values[0] =
                 NrbfValue::Primitive(PrimitiveValue::Int32(9));
         }},
        {"list size beyond its slots", Kind::FormatError,
         [](NrbfDocument& doc)
         { ListOf(doc, "WireSaves").Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(50)); }},
        {"negative list size", Kind::FormatError,
         [](NrbfDocument& doc)
         { ListOf(doc, "WireSaves").Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(-1)); }},
        {"int member holds a float", Kind::FormatError,
         [](NrbfDocument& doc)
         {
             EditLayout(RootOf(doc),
                        [](ClassDefinition& def, std::vector<NrbfValue>& values)
                        {
                            const auto i = static_cast<std::size_t>(def.MemberIndex("ThemeID"));
                            // Changing the value alone would contradict the declared type. With
                            // both changed, the stream is well formed and only the expected int is
                            // missing.
                            def.Members[i].Primitive = PrimitiveType::Single;
                            values[i] = NrbfValue::Primitive(PrimitiveValue::Single(1));
                        });
         }},
        {"text member holds an int", Kind::FormatError,
         [](NrbfDocument& doc)
         {
             EditLayout(RootOf(doc),
                        [](ClassDefinition& def, std::vector<NrbfValue>& values)
                        {
                            const auto i = static_cast<std::size_t>(def.MemberIndex("Name"));
                            // The whole description is replaced, because a text member has to
                            // become a primitive one; setting just the primitive type would leave
                            // it declared as a text.
                            def.Members[i] = MemberInfo::OfPrimitive("Name", PrimitiveType::Int32);
                            values[i] = NrbfValue::Primitive(PrimitiveValue::Int32(7));
                        });
         }},
        {"list member refers to a text", Kind::FormatError,
         [](NrbfDocument& doc) { SetMember(RootOf(doc), "WireSaves", *RootOf(doc).Member("Name")); }},
        {"list of another element class", Kind::FormatError,
         [](NrbfDocument& doc) { SetMember(RootOf(doc), "WireSaves", *RootOf(doc).Member("ClimbSaves")); }},
        {"grid member refers to a tile", Kind::FormatError,
         [](NrbfDocument& doc)
         {
             ClassObject* first = InstancesOf(doc, "UserItemBoxSave").front();
             // The reference leads to an existing wire record, so it resolves without trouble and
             // the fault is purely its class.
             SetMember(*first, "Grid", ItemsOf(doc, "WireSaves").Elements[0]);
         }},
        {"enum member refers to another enum", Kind::FormatError,
         [](NrbfDocument& doc) { SetMember(RootOf(doc), "ModeType", *RootOf(doc).Member("CameraMode")); }},
        {"list without its size", Kind::FormatError,
         [](NrbfDocument& doc) { RemoveMember(ListOf(doc, "WireSaves"), "_size"); }},
        {"a metadata root", Kind::NoRecord,
         [](NrbfDocument& doc)
         { doc = UserLevelSerializer::ToDocument(Testing::FullLevel().GetMetaData()); }},
    };
    return edits;
}

TEST(UserLevelDecoderLayouts, OtherWritersAndDamagedObjectsGiveWhatTheDocumentGives)
{
    for (const auto& edit : Edits())
    {
        NrbfDocument doc = UserLevelSerializer::ToDocument(Testing::FullLevel());
        edit.Apply(doc);
        const auto bytes = NrbfWriter::Write(doc);
        ExpectSameDecoding(bytes, edit.Name);
        // Agreement between the two readers is not enough, since both could be wrong in the same
        // way. The expected kind settles which answer is right. The false asks for a level; the
        // metadata test below passes true.
        const auto decoded = LevelDecodeOutcome::Decoded(bytes, false);
        EXPECT_EQ(decoded.Result, edit.Expected) << edit.Name << ": " << decoded.Describe();
    }
}

TEST(UserLevelDecoderLayouts, SharedReferencesCannotInflateTheLevel)
{
    // 2000 chunk slots referring to one chunk whose 2000 tile slots refer to one tile.
    UserLevelData level;
    level.ChunkSaves->push_back(ChunkSave{Grid(0, 0), std::vector<TileSave>{TileSave{}}});
    NrbfDocument doc = UserLevelSerializer::ToDocument(level);
    ArrayObject& chunks = ItemsOf(doc, "ChunkSaves");
    const ObjectId chunk = chunks.Elements[0].AsReference();
    chunks.Elements.assign(2000, NrbfValue::Reference(chunk));
    chunks.Lengths = {2000};
    // The size must match the new slots, or the added references would be spare capacity and the
    // level would stay small.
    ListOf(doc, "ChunkSaves").Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(2000));
    // From the chunk the path goes to its TileSaves list, whose value 0 refers to the slot array
    // and whose value 1 is the size. Both have to be enlarged.
    auto& tileList =
        std::get<ClassObject>(doc.Find(doc.FindClass(chunk)->Member("TileSaves")->AsReference())->Value);
    auto& tiles = std::get<ArrayObject>(doc.Find(tileList.Values[0].AsReference())->Value);
    tiles.Elements.assign(2000, tiles.Elements[0]);
    tiles.Lengths = {2000};
    tileList.Values[1] = NrbfValue::Primitive(PrimitiveValue::Int32(2000));
    const auto bytes = NrbfWriter::Write(doc);
    // Both readers must refuse the four million tiles this would expand to, and in the same way,
    // so the decoder has to apply its limit to repeated references too.
    ExpectSameDecoding(bytes, "shared chunks and tiles");
    EXPECT_EQ(LevelDecodeOutcome::Decoded(bytes, false).Result, LevelDecodeOutcome::Kind::FormatError);
}

// A metadata file as another writer may lay it out: a library record between values, texts met first as
// references and written later at the top level, a text shared by two members, an enum's class record written
// in place with its value typed as an object holding a typed primitive, and a layout naming a later library.
TEST(UserLevelDecoderLayouts, RecordsTheLevelWriterNeverMakesReadAsTheDocumentReadsThem)
{
    const std::string lib = UserLevelSerializer::LibraryName;
    const std::string ns = "Vantrel.Engine.UserLevelEditor.";
    Platform::Serial::Testing::NrbfBytes b;
    b.Header(1).Library(2, lib);
    // Starts the root with object id 1, the id given in the header, and announces five members.
    // The names, the type codes and the values further down must all follow this same order.
    b.U8(5).I32(1).Str(ns + "UserLevelMetaData").I32(5);
    b.Str("ThemeID").Str("Name").Str("CreatorId").Str("FlagData").Str("ModeType");
    // One code per member: 0 is a primitive, 1 a text and 4 a class. The next line adds details
    // only where a code needs them: 8 (Int32) for ThemeID, then a class name and library id for
    // each enum, and nothing for the two texts.
    b.U8s({0, 1, 1, 4, 4});
    b.U8(8).Str(ns + "UserLevelDataFlag").I32(2).Str("Vantrel.Engine.ModeType").I32(2);
    b.I32(2); // the layout's library
    b.I32(2); // ThemeID
    // Name and CreatorId both refer to object 10, which has not been written yet. The reader has
    // to keep the references open until the text arrives after the root.
    b.Ref(10);
    b.Ref(10);
    // This record stands between two member values but is not one itself. Counting it as FlagData
    // would shift the remaining values.
    b.Library(3, "Another, Version=1.0.0.0");
    // The flag's inner value is declared with code 2, a plain object, so its type is not in the
    // layout. The value on the next line therefore brings its own: a typed primitive record,
    // Int32, holding 1.
    b.U8(5).I32(-4).Str(ns + "UserLevelDataFlag").I32(1).Str("value__").U8(2).I32(2);
    b.U8(8).U8(8).I32(1);
    // Here the inner value is declared as an Int32, so it follows without a record of its own. Of
    // the two closing threes, the first is the library id, which differs from the 2 in the root's
    // layout, and the second is the mode's number.
    b.U8(5).I32(-5).Str("Vantrel.Engine.ModeType").I32(1).Str("value__").U8(0).U8(8).I32(3).I32(3);
    // Only now, after the last member of the root, does object 10 appear and complete both
    // references.
    b.String(10, "shared name");
    b.End();
    ExpectSameDecoding(b.Bytes(), "hand-written metadata");
    // The fixed values below are needed besides the comparison, since they show that flag 1, mode
    // 3 and the late text reached the right members.
    const auto decoded = LevelDecodeOutcome::Decoded(b.Bytes(), true);
    ASSERT_TRUE(decoded.Meta.has_value()) << decoded.Describe();
    EXPECT_EQ(decoded.Meta->Name, "shared name");
    EXPECT_EQ(decoded.Meta->CreatorId, "shared name");
    EXPECT_EQ(decoded.Meta->FlagData, UserLevelDataFlag::Official);
    EXPECT_EQ(decoded.Meta->ModeType, Data::ModeType::CrownChaser);
    EXPECT_EQ(decoded.Meta->ThemeID, 2);
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
