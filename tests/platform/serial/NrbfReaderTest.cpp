/*
 * Runs NrbfReader over small byte streams and checks the documents it builds and the streams it
 * refuses. Apart from two shared fixtures, the streams are put together field by field with
 * NrbfBytes, so a test decides which ids, counts and record types the reader meets. A decoded
 * value that points at another object holds just its id, so the checks go from a member or element
 * through AsReference to a second lookup in the document. A table of broken streams feeds one
 * parameterized test, and the tests after it cover depth, unusual ids, loops and limits.
 */
#include "NrbfFixtures.h"

#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vantrel::Platform::Serial
{
namespace
{

using Testing::NrbfBytes;

TEST(NrbfReader, DecodesHandWrittenShape)
{
    const NrbfDocument doc = NrbfReader().Read(Testing::ShapeFixture());
    EXPECT_EQ(doc.RootId(), 1);
    EXPECT_EQ(doc.HeaderId(), -1);
    ASSERT_NE(doc.FindLibrary(2), nullptr);
    EXPECT_EQ(*doc.FindLibrary(2), "DemoLib");

    const ClassObject* shape = doc.FindClass(1);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Class->Name, "Demo.Shape");
    EXPECT_EQ(shape->Class->LibraryId, 2);
    ASSERT_EQ(shape->Class->Members.size(), 5u);
    // An array of a library's class is declared as BinaryType::Class too; that it is an array
    // shows in the brackets of its type name.
    EXPECT_EQ(shape->Class->Members[2].Type, BinaryType::Class);
    EXPECT_EQ(shape->Class->Members[2].TypeName, "Demo.Point[]");

    const StringObject* name = doc.FindString(shape->Member("Name")->AsReference());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Text, "tri");

    // A value-type member is not stored flat in its owner: the member holds a reference to an
    // object with a negative id, and the number sits in that object's value__ member.
    const NrbfValue* kindRef = shape->Member("Kind");
    ASSERT_TRUE(kindRef->IsReference());
    EXPECT_EQ(kindRef->AsReference(), -4);
    const ClassObject* kind = doc.FindClass(-4);
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(kind->Class->IsValueType);
    EXPECT_EQ(kind->Member("value__")->AsPrimitive().AsInt32(), 2);

    EXPECT_EQ(shape->Member("Size")->AsPrimitive().AsSingle(), 1.5f);
    EXPECT_EQ(shape->Member("Extra")->AsPrimitive().AsInt32(), 7);
    // An unknown member name gives a null pointer, not an exception, so a lookup by name has to be
    // tested before use.
    EXPECT_EQ(shape->Member("Missing"), nullptr);

    const ArrayObject* points = doc.FindArray(5);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->Elements.size(), 4u);
    EXPECT_EQ(points->ElementTypeName, "Demo.Point");
    // Nulls keep their places in Elements, so indexes match the array: the points stand at 0 and 3
    // with two nulls between them.
    EXPECT_TRUE(points->Elements[1].IsNull());
    EXPECT_TRUE(points->Elements[2].IsNull());

    const ClassObject* p1 = doc.FindClass(points->Elements[0].AsReference());
    const ClassObject* p2 = doc.FindClass(points->Elements[3].AsReference());
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    // This compares the layout pointers, so a second copy with equal content would fail here.
    EXPECT_EQ(p1->Class, p2->Class) << "ClassWithId shares the first record's layout";
    EXPECT_EQ(p1->Member("Label")->AsReference(), 3) << "second use of the text refers back to it";
    EXPECT_EQ(p2->Member("X")->AsPrimitive().AsInt32(), -1);
    EXPECT_TRUE(p2->Member("Label")->IsNull());
}

TEST(NrbfReader, DecodesSystemClassListWithSpareCapacity)
{
    const NrbfDocument doc = NrbfReader().Read(Testing::BagFixture());
    const ClassObject* list = doc.FindClass(3);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Class->IsSystemClass);
    // Spare capacity stays in the document: _size is 1 while _items has four elements. Code that
    // reads the list has to stop at _size.
    EXPECT_EQ(list->Member("_size")->AsPrimitive().AsInt32(), 1);
    const ArrayObject* items = doc.FindArray(list->Member("_items")->AsReference());
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Elements.size(), 4u);
    EXPECT_TRUE(items->Elements[3].IsNull());
    EXPECT_EQ(doc.FindString(6)->Text, "p");
}

TEST(NrbfReader, DecodesSingleArraysAndRectangularArrays)
{
    NrbfBytes b;
    b.Header(1);
    // object[] { 5 (typed), "a", null x 300 }
    b.U8(16).I32(1).I32(302).U8(8).U8(8).I32(5).String(2, "a").U8(14).I32(300);
    // the string array and primitive array are written before the end but not reached by the root
    b.U8(17).I32(3).I32(2).String(4, "x").Ref(2);
    // Record 15 gives its element type once (11, Single), so the three values follow bare, without
    // a record byte before each.
    b.U8(15).I32(5).I32(3).U8(11).F32(1).F32(2).F32(3);
    // int[2,3] with lower bounds 1,0
    b.U8(7).I32(6).U8(5).I32(2).I32(2).I32(3).I32(1).I32(0).U8(0).U8(8);
    // The 2 x 3 lengths call for exactly six values, stored flat, so Elements[5] is the last one.
    // The lower bounds 1 and 0 are kept beside the lengths and do not shift that index.
    for (int i = 0; i < 6; ++i)
        b.I32(i);
    b.End();
    const NrbfDocument doc = NrbfReader().Read(b.Bytes());
    const ArrayObject* objects = doc.FindArray(1);
    // The typed value, the string and the run of 300 nulls add up to the declared length, 1 + 1 +
    // 300 = 302.
    ASSERT_EQ(objects->Elements.size(), 302u);
    EXPECT_EQ(objects->Elements[0].AsPrimitive().AsInt32(), 5);
    EXPECT_TRUE(objects->Elements[301].IsNull());
    EXPECT_EQ(doc.FindArray(3)->Elements[1].AsReference(), 2);
    EXPECT_EQ(doc.FindArray(5)->Elements[2].AsPrimitive().AsSingle(), 3.0f);
    const ArrayObject* grid = doc.FindArray(6);
    EXPECT_EQ(grid->Lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid->LowerBounds, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(grid->Elements[5].AsPrimitive().AsInt32(), 5);
}

TEST(NrbfReader, ReadsEveryPrimitiveKind)
{
    NrbfBytes b;
    b.Header(1);
    // An object array has no element type of its own, so each of the six values is led by an 8 and
    // the number of its kind.
    b.U8(16).I32(1).I32(6);
    b.U8(8).U8(1).U8(1);                               // Boolean
    b.U8(8).U8(3).U8s({0xE2, 0x82, 0xAC});             // Char (euro sign)
    b.U8(8).U8(5).Str("-1.25");                        // Decimal
    b.U8(8).U8(6).U8s({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}); // Double 1.0
    b.U8(8).U8(9).U8s({1, 0, 0, 0, 0, 0, 0, 0x80});    // Int64
    b.U8(8).U8(7).U8s({0xFF, 0xFF});                   // Int16 -1
    b.End();
    const NrbfDocument doc = NrbfReader().Read(b.Bytes());
    const ArrayObject* array = doc.FindArray(1);
    ASSERT_NE(array, nullptr);
    EXPECT_TRUE(array->Elements[0].AsPrimitive().AsBoolean());
    // Char and Decimal values are kept as text; the three bytes of the Char are one character in
    // UTF-8.
    EXPECT_EQ(array->Elements[1].AsPrimitive().Text, "\xE2\x82\xAC");
    EXPECT_EQ(array->Elements[2].AsPrimitive().Text, "-1.25");
    EXPECT_EQ(array->Elements[3].AsPrimitive().AsDouble(), 1.0);
    // Bytes are little-endian: the leading 1 is the lowest byte and the closing 0x80 the highest,
    // so a wrong order or a lost end would show.
    EXPECT_EQ(array->Elements[4].AsPrimitive().AsInt64(), static_cast<std::int64_t>(0x8000000000000001ull));
    // Bits holds the raw 16 bits without sign extension, so -1 reads as 0xFFFF.
    EXPECT_EQ(array->Elements[5].AsPrimitive().Bits, 0xFFFFu);
}

// One broken stream together with the refusal it must bring.
struct Malformed
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    // Appends the whole stream, header included, to an empty NrbfBytes.
    std::function<void(NrbfBytes&)> Build;
    // Zero-based position of the field to blame, which is often inside a record rather than at its
    // start.
    std::size_t Offset;
    // Matched as a part of the message, so the words around it are free to change.
    const char* Message;
};

class NrbfReaderRejects : public testing::TestWithParam<Malformed>
{
};

TEST_P(NrbfReaderRejects, WithOffset)
{
    NrbfBytes b;
    GetParam().Build(b);
    try
    {
        NrbfReader().Read(b.Bytes());
        // FAIL leaves the test without raising an NrbfError, so the handler below sees nothing but
        // refusals by the reader.
        FAIL() << "accepted";
    }
    catch (const NrbfError& e)
    {
        EXPECT_EQ(e.Offset(), GetParam().Offset) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().Message), std::string::npos) << e.what();
        // The position in the text has to be the one Offset() returns, so a log line and a handler
        // name the same byte.
        EXPECT_NE(std::string(e.what()).find("at offset " + std::to_string(e.Offset())), std::string::npos);
    }
}

// A one-member class "C" in library 2 whose member "M" is of type Object: the value record starts at
// offset 42.
void ObjectHolder(NrbfBytes& b)
{
    // The header takes 17 bytes, the library record 1 + 4 + 2 = 7 and the class record 18, which
    // makes 42. The closing 2 is the class's library id; M's value is left for the caller to
    // write.
    b.Header(1).Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("M").U8(2).I32(2);
}

// Offsets follow from field widths: after the 17 header bytes a record begins at 17, its id at 18
// and the field after the id at 22. In DuplicateId the first string fills 17 to 23, so the second
// starts at 24 and its id at 25 is blamed. HugeNullRun is refused at the array length, 22, before
// its null run matters. RectangularOverflow stops at 31, the second length, because 0x10000 *
// 0x10000 is already 2^32 without the third.
INSTANTIATE_TEST_SUITE_P(
    Streams, NrbfReaderRejects,
    testing::Values(
        Malformed{"Empty", [](NrbfBytes&) {}, 0, "stream ends inside the header"},
        Malformed{"NoHeader", [](NrbfBytes& b) { b.U8(11); }, 0, "does not begin with a header"},
        Malformed{"Version", [](NrbfBytes& b) { b.U8(0).I32(1).I32(-1).I32(2).I32(0).End(); }, 9, "version"},
        Malformed{"RootZero", [](NrbfBytes& b) { b.Header(0).End(); }, 1, "root id 0"},
        Malformed{"UnknownRecord", [](NrbfBytes& b) { b.Header().U8(0x63); }, 17, "record type 99"},
        Malformed{"NoEnd", [](NrbfBytes& b) { b.Header().String(1, "x"); }, 24, "stream ends inside"},
        Malformed{"Trailing", [](NrbfBytes& b) { b.Header().String(1, "x").End().U8(0); }, 25,
                  "after the end"},
        Malformed{"RootNeverComes", [](NrbfBytes& b) { b.Header(7).String(1, "x").End(); }, 1, "never comes"},
        Malformed{"MissingReference",
                  [](NrbfBytes& b)
                  {
                      // References may come before their objects, so a missing 9 is certain only
                      // when the stream has ended; the offset still points back at the id, one
                      // byte after the record type at 42.
                      ObjectHolder(b);
                      b.Ref(9).End();
                  },
                  43, "missing object id 9"},
        Malformed{"UnknownMetadata", [](NrbfBytes& b) { b.Header().U8(1).I32(1).I32(5).End(); }, 22,
                  "unknown class metadata id 5"},
        Malformed{"DuplicateId", [](NrbfBytes& b) { b.Header().String(1, "a").String(1, "b").End(); }, 25,
                  "used twice"},
        Malformed{"UnknownLibrary",
                  [](NrbfBytes& b) { b.Header().U8(5).I32(1).Str("C").I32(0).I32(3).End(); }, 28,
                  "unknown library id 3"},
        Malformed{"NegativeMemberCount",
                  [](NrbfBytes& b) { b.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(-1); }, 31,
                  "member count"},
        Malformed{"MemberCountBeyondStream",
                  [](NrbfBytes& b) { b.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(4000).Str("a"); },
                  31, "exceeds the stream"},
        Malformed{"BadBinaryType",
                  [](NrbfBytes& b)
                  { b.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("M").U8(9); },
                  37, "binary type 9"},
        Malformed{"BadPrimitiveType",
                  [](NrbfBytes& b)
                  { b.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("M").U8(0).U8(18); },
                  38, "primitive type 18"},
        Malformed{"LongLength",
                  [](NrbfBytes& b) {
                      // Lengths are written in groups of seven bits, lowest first. Four full
                      // groups give 28 bits, and 0x7F in the fifth takes the value past 32 bits.
                      b.Header().U8(6).I32(1).U8s({0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
                  },
                  22, "invalid length"},
        Malformed{"StringBeyondStream", [](NrbfBytes& b) { b.Header().U8(6).I32(1).U8(50).U8('a'); }, 23,
                  "stream ends inside a string"},
        Malformed{"NullRunInMember",
                  [](NrbfBytes& b)
                  {
                      // A run of two nulls can fill array elements but not one member, so the
                      // record at 42 is blamed, not its count at 43.
                      ObjectHolder(b);
                      b.U8(13).U8(2).End();
                  },
                  42, "outside an array"},
        Malformed{"NullRunOverrun", [](NrbfBytes& b) { b.Header().U8(16).I32(1).I32(2).U8(13).U8(3).End(); },
                  26, "overruns"},
        Malformed{"HugeNullRun",
                  [](NrbfBytes& b) { b.Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End(); },
                  22, "exceed the limit"},
        Malformed{"PrimitiveArrayBeyondStream",
                  [](NrbfBytes& b) { b.Header().U8(15).I32(1).I32(1000).U8(8).I32(1).End(); }, 22,
                  "exceeds the stream"},
        Malformed{"RectangularOverflow",
                  [](NrbfBytes& b)
                  { b.Header().U8(7).I32(1).U8(2).I32(3).I32(0x10000).I32(0x10000).I32(0x10000); },
                  31, "exceed the limit"},
        Malformed{"SingleWithRankTwo", [](NrbfBytes& b) { b.Header().U8(7).I32(1).U8(0).I32(2); }, 23,
                  "invalid array rank 2"},
        Malformed{"UntypedClass",
                  [](NrbfBytes& b)
                  {
                      // Record 3 names its members but gives no types for them. D has no members
                      // at all and is still refused, by the record type alone.
                      ObjectHolder(b);
                      b.U8(3).I32(2).Str("D").I32(0).I32(2).End();
                  },
                  42, "without member types"},
        Malformed{"EndAsValue",
                  [](NrbfBytes& b)
                  {
                      // The end record arrives while M still waits for its value, so it is judged
                      // as a value and not as the end.
                      ObjectHolder(b);
                      b.End();
                  },
                  42, "record type 11 as a value"},
        Malformed{"NullAtTopLevel", [](NrbfBytes& b) { b.Header().Null().End(); }, 17, "between objects"},
        Malformed{"ReferenceToZero",
                  [](NrbfBytes& b)
                  {
                      // Id 0 is refused as an id in itself, with a different message from an id
                      // that is merely missing.
                      ObjectHolder(b);
                      b.Ref(0).End();
                  },
                  43, "object id 0"}),
    [](const testing::TestParamInfo<Malformed>& info) { return info.param.Name; });

TEST(NrbfReader, RefusesRecordsNestedBeyondTheDepthLimit)
{
    NrbfBytes b;
    ObjectHolder(b);
    // Record 1 borrows the layout of object 1, so each object becomes the member M of the one
    // before it. The ids run from -10 to -109 without a repeat, which leaves depth as the reason
    // for a refusal.
    for (int i = 0; i < 100; ++i)
    {
        b.U8(1).I32(-(i + 10)).I32(1); // each value is another "C" in place
    }
    // The null fills M of the innermost object; without it the end record would stand where a
    // value is due.
    b.Null().End();
    EXPECT_THROW(NrbfReader().Read(b.Bytes()), NrbfError);
    NrbfLimits limits;
    // The same bytes pass once the limit exceeds the nesting, which ties the refusal above to
    // MaxDepth.
    limits.MaxDepth = 200;
    EXPECT_NO_THROW(NrbfReader(limits).Read(b.Bytes()));
}

TEST(NrbfReader, ResolvesIdsWhateverTheirNumbers)
{
    NrbfBytes b;
    b.Header(7'000'000).Library(2'000'000'000, "L");
    // Both members are of type String: A carries the string itself under an id one above the Int32
    // minimum, and B refers back to it.
    b.U8(5).I32(7'000'000).Str("C").I32(2).Str("A").Str("B").U8s({1, 1}).I32(2'000'000'000);
    b.String(-2'147'483'647, "far").Ref(-2'147'483'647);
    b.End();
    const NrbfDocument doc = NrbfReader().Read(b.Bytes());
    const ClassObject* root = doc.FindClass(7'000'000);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(doc.FindString(root->Member("B")->AsReference())->Text, "far");
    EXPECT_EQ(doc.Root(), doc.Find(7'000'000));
}

TEST(NrbfReader, KeepsLibraryIdsApartFromObjectIds)
{
    NrbfBytes b;
    // The number 2 names the string, the library, the class's library and M's target, so a table
    // shared by libraries and objects would clash here.
    b.Header().String(2, "x").Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("M").U8(1).I32(2).Ref(2).End();
    const NrbfDocument doc = NrbfReader().Read(b.Bytes());
    EXPECT_EQ(*doc.FindLibrary(2), "L");
    EXPECT_EQ(doc.FindString(2)->Text, "x");
}

TEST(NrbfReader, KeepsReferenceLoopsWithoutFollowingThem)
{
    NrbfBytes b;
    ObjectHolder(b);
    b.Ref(1).End(); // the root's member refers to the root
    const NrbfDocument doc = NrbfReader().Read(b.Bytes());
    // A reference stays an id after reading, so the loop is still there: code that walks a
    // document has to remember what it has visited.
    EXPECT_EQ(doc.FindClass(1)->Member("M")->AsReference(), 1);
}

TEST(NrbfReader, AppliesObjectAndStreamLimits)
{
    NrbfBytes b;
    b.Header().String(1, "a").String(2, "b").String(3, "c").End();
    NrbfLimits limits;
    limits.MaxObjects = 2;
    EXPECT_THROW(NrbfReader(limits).Read(b.Bytes()), NrbfError);
    // Going back to the defaults before each case leaves one limit narrowed at a time.
    limits = {};
    // One byte less than the stream is the largest limit that must still refuse it.
    limits.MaxStreamBytes = b.Size() - 1;
    EXPECT_THROW(NrbfReader(limits).Read(b.Bytes()), NrbfError);
    limits = {};
    limits.MaxStringBytes = 0;
    EXPECT_THROW(NrbfReader(limits).Read(b.Bytes()), NrbfError);
}

} // namespace
} // namespace Vantrel::Platform::Serial
