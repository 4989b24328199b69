/*
 * Checks the bytes NrbfWriter::Write produces from documents and the documents it refuses with
 * std::invalid_argument. Some results are compared with the shared fixtures or with exact byte
 * sequences, others are read back through NrbfReader. A document is built by adding objects, which
 * yields their ids, and then naming one of them as the root.
 */
#include "NrbfFixtures.h"

#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform::Serial
{
namespace
{

TEST(NrbfWriter, LaysOutAProducersGraphAsTheHandWrittenStream)
{
    EXPECT_EQ(NrbfWriter::Write(Testing::ShapeDocument()), Testing::ShapeFixture());
}

TEST(NrbfWriter, ReencodesReadStreamsByteForByte)
{
    for (const auto& bytes : {Testing::ShapeFixture(), Testing::BagFixture()})
    {
        // Equal bytes need the reader to keep what the writer depends on, such as the form of each
        // array and the order of the objects.
        const NrbfDocument doc = NrbfReader().Read(bytes);
        EXPECT_EQ(NrbfWriter::Write(doc), bytes);
    }
}

TEST(NrbfWriter, WritesNullRunsByLength)
{
    auto run = [](std::size_t nulls)
    {
        NrbfDocument doc;
        ArrayObject array;
        array.Form = RecordType::ArraySingleObject;
        array.Lengths = {static_cast<std::int32_t>(nulls)};
        // The added elements are default values, which count as nulls.
        array.Elements.resize(nulls);
        doc.SetRootId(doc.Add(array));
        auto bytes = NrbfWriter::Write(doc);
        // Cuts off the 17 header bytes, the array's type, id and length (1 + 4 + 4) and the end
        // byte, leaving the element records.
        return std::vector<std::uint8_t>(bytes.begin() + 26, bytes.end() - 1);
    };
    // One null has a record of its own without a count, up to 255 take a one-byte count, and 256
    // needs the four-byte form, lowest byte first.
    EXPECT_EQ(run(1), (std::vector<std::uint8_t>{10}));
    EXPECT_EQ(run(255), (std::vector<std::uint8_t>{13, 255}));
    EXPECT_EQ(run(256), (std::vector<std::uint8_t>{14, 0, 1, 0, 0}));
}

TEST(NrbfWriter, EncodesLongTextLengthsInSevenBitGroups)
{
    NrbfDocument doc;
    doc.SetRootId(doc.Add(StringObject{std::string(300, 'a')}));
    const auto bytes = NrbfWriter::Write(doc);
    ASSERT_GT(bytes.size(), 24u);
    // The length follows the header, the record type and the id, 17 + 1 + 4 = 22. The low seven
    // bits of 300 are 0x2C; the continuation bit makes that 0xAC, and 2 remains.
    EXPECT_EQ(bytes[22], 0xAC); // 300 = 0b10'0101100
    EXPECT_EQ(bytes[23], 0x02);
    EXPECT_EQ(NrbfReader().Read(bytes).FindString(1)->Text.size(), 300u);
}

TEST(NrbfWriter, WritesEachReferencedObjectOnceInQueueOrder)
{
    // root -> {a, b}; a -> b: b is met first as the root's second member, so it is numbered before a's
    // members.
    NrbfDocument doc;
    doc.AddLibrary(50, "L");
    auto node = std::make_shared<ClassDefinition>();
    node->Name = "N";
    node->Members = {MemberInfo::OfClass("A", "N", 50), MemberInfo::OfClass("B", "N", 50)};
    node->LibraryId = 50;
    const ObjectId b = doc.Add(ClassObject{node, {NrbfValue::Null(), NrbfValue::Null()}});
    const ObjectId a = doc.Add(ClassObject{node, {NrbfValue::Reference(b), NrbfValue::Null()}});
    doc.SetRootId(doc.Add(ClassObject{node, {NrbfValue::Reference(a), NrbfValue::Reference(b)}}));
    const NrbfDocument read = NrbfReader().Read(NrbfWriter::Write(doc));
    EXPECT_EQ(read.ObjectCount(), 3u);
    const ClassObject* root = read.FindClass(1);
    // Ids are given anew on writing: a becomes 3 and b becomes 4, although b was added to the
    // document first.
    EXPECT_EQ(root->Values[0].AsReference(), 3);
    EXPECT_EQ(root->Values[1].AsReference(), 4);
    EXPECT_EQ(read.FindClass(3)->Values[0].AsReference(), 4);
    EXPECT_EQ(read.Objects()[1].Id, 3) << "a is written first";
}

TEST(NrbfWriter, RefusesInconsistentDocuments)
{
    auto withRoot = [](NrbfObject::Content content)
    {
        NrbfDocument doc;
        doc.SetRootId(doc.Add(std::move(content)));
        return doc;
    };
    NrbfDocument noRoot;
    EXPECT_THROW(NrbfWriter::Write(noRoot), std::invalid_argument);

    auto def = std::make_shared<ClassDefinition>();
    def->Name = "C";
    def->LibraryId = 9; // never added
    def->Members = {MemberInfo::OfPrimitive("X", PrimitiveType::Int32)};
    EXPECT_THROW(
        NrbfWriter::Write(withRoot(ClassObject{def, {NrbfValue::Primitive(PrimitiveValue::Int32(1))}})),
        std::invalid_argument);

    // A system class needs no library, so the unknown library 9 no longer matters and the next
    // cases fail for their own reasons. They share this one definition, so the change holds for
    // all of them.
    def->IsSystemClass = true;
    EXPECT_THROW(NrbfWriter::Write(withRoot(ClassObject{def, {}})), std::invalid_argument) << "member count";
    EXPECT_THROW(
        NrbfWriter::Write(withRoot(ClassObject{def, {NrbfValue::Primitive(PrimitiveValue::Single(1))}})),
        std::invalid_argument)
        << "type mismatch";
    EXPECT_THROW(NrbfWriter::Write(withRoot(ClassObject{def, {NrbfValue::Reference(77)}})),
                 std::invalid_argument);

    ArrayObject array = ArrayObject::OfClass("C", 1, {NrbfValue::Null()});
    // The array holds one element while its length now claims two.
    array.Lengths = {2};
    EXPECT_THROW(NrbfWriter::Write(withRoot(array)), std::invalid_argument);
}

} // namespace
} // namespace Vantrel::Platform::Serial
