// Whatever the bytes, the reader either refuses them with an offset inside the stream or gives a closed
// document: the root is there, every reference resolves, every class value is of its member's type and every
// array holds the elements its lengths give. Checked on the fixtures and their damage, on streams that spend
// the limits and the value budget, and on ids far apart with references before their objects.

#include "HostileStreams.h"
#include "NrbfFixtures.h"

#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace Vantrel::Platform::Serial
{
namespace
{

// The refusal of a read of the bytes, or nothing when it passes.
template <class Read> std::optional<std::pair<std::string, std::size_t>> Refusal(Read read)
{
    try
    {
        read();
        return std::nullopt;
    }
    catch (const NrbfError& e)
    {
        return std::pair<std::string, std::size_t>(e.what(), e.Offset());
    }
}

void ExpectResolves(const NrbfDocument& doc, const NrbfValue& value, const std::string& where)
{
    if (value.IsReference())
    {
        EXPECT_TRUE(doc.Contains(value.AsReference()))
            << where << " refers to missing " << value.AsReference();
    }
}

// Every object of the document is whole and refers only to objects the document holds.
void ExpectClosed(const NrbfDocument& doc)
{
    EXPECT_NE(doc.Root(), nullptr) << "root " << doc.RootId();
    for (const NrbfObject& object : doc.Objects())
    {
        if (const ClassObject* instance = object.AsClass())
        {
            ASSERT_NE(instance->Class, nullptr) << object.Id;
            const auto& members = instance->Class->Members;
            ASSERT_EQ(instance->Values.size(), members.size()) << instance->Class->Name;
            for (std::size_t m = 0; m < members.size(); ++m)
            {
                const NrbfValue& value = instance->Values[m];
                const std::string where = instance->Class->Name + "." + members[m].Name;
                if (members[m].Type == BinaryType::Primitive)
                {
                    ASSERT_TRUE(value.IsPrimitive()) << where;
                    EXPECT_EQ(value.PrimitiveKind(), members[m].Primitive) << where;
                }
                ExpectResolves(doc, value, where);
            }
        }
        else if (const auto* array = std::get_if<ArrayObject>(&object.Value))
        {
            std::size_t count = 1;
            for (const std::int32_t length : array->Lengths)
            {
                count *= static_cast<std::size_t>(length);
            }
            ASSERT_EQ(array->Elements.size(), count) << "array " << object.Id;
            for (const NrbfValue& element : array->Elements)
            {
                if (array->ElementType == BinaryType::Primitive)
                {
                    ASSERT_TRUE(element.IsPrimitive()) << "array " << object.Id;
                    EXPECT_EQ(element.PrimitiveKind(), array->ElementPrimitive) << "array " << object.Id;
                }
                ExpectResolves(doc, element, "array " + std::to_string(object.Id));
            }
        }
    }
}

void ExpectRefusedOrClosed(const std::vector<std::uint8_t>& bytes, const std::string& name,
                           const NrbfLimits& limits = {})
{
    SCOPED_TRACE(name);
    std::optional<NrbfDocument> doc;
    const auto refused = Refusal([&] { doc = NrbfReader(limits).Read(bytes); });
    if (refused)
    {
        EXPECT_LE(refused->second, bytes.size()) << refused->first;
        EXPECT_NE(refused->first.find("at offset"), std::string::npos) << refused->first;
        return;
    }
    ExpectClosed(*doc);
}

TEST(NrbfReaderStreams, FixturesAndTheirDamageAreRefusedOrReadWhole)
{
    for (const auto& fixture : {Testing::ShapeFixture(), Testing::BagFixture()})
    {
        ExpectRefusedOrClosed(fixture, "fixture");
        for (std::size_t length = 0; length < fixture.size(); ++length)
        {
            ExpectRefusedOrClosed(std::vector<std::uint8_t>(fixture.begin(), fixture.begin() + length),
                                  "prefix of " + std::to_string(length));
        }
        for (std::size_t at = 0; at < fixture.size(); ++at)
        {
            for (const std::uint8_t flip : {0x01, 0x80, 0xFF})
            {
                auto damaged = fixture;
                damaged[at] ^= flip;
                ExpectRefusedOrClosed(damaged, "byte " + std::to_string(at) + " ^ " + std::to_string(flip));
            }
        }
        std::mt19937 random(5);
        for (int round = 0; round < 2000; ++round)
        {
            auto damaged = fixture;
            for (int e = 0; e < 2; ++e)
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            ExpectRefusedOrClosed(damaged, "damage round " + std::to_string(round));
        }
    }
}

TEST(NrbfReaderStreams, LimitsAndTheValueBudgetRefuseOrLeaveAWholeDocument)
{
    using Testing::HostileStreams;
    for (const std::size_t size : {std::size_t{64} << 10, std::size_t{4} << 20})
    {
        ExpectRefusedOrClosed(HostileStreams::BooleanMembers(size), "Boolean members");
        ExpectRefusedOrClosed(HostileStreams::TinyStrings(size), "empty strings");
        ExpectRefusedOrClosed(HostileStreams::ClassLayouts(size), "class layouts");
    }
    NrbfLimits tight;
    tight.MaxObjects = 3;
    tight.MaxDepth = 2;
    tight.MaxTotalElements = 2;
    tight.MaxMembers = 1;
    tight.MaxLibraries = 0;
    tight.ValueBudgetFixed = 10;
    for (const auto& fixture : {Testing::ShapeFixture(), Testing::BagFixture()})
    {
        ExpectRefusedOrClosed(fixture, "fixture under tight limits", tight);
        EXPECT_TRUE(Refusal([&] { (void)NrbfReader(tight).Read(fixture); }).has_value());
    }
}

TEST(NrbfReaderStreams, IdsFarApartAndReferencesBeforeTheirObjects)
{
    // A root array whose elements refer forward to strings under ids far beyond the dense range, one of them
    // never written; then the same with every id present.
    for (const bool complete : {false, true})
    {
        Testing::NrbfBytes b;
        b.Header(7).U8(16).I32(7).I32(4).Ref(2'000'000'000).Ref(-1'999'999'999).Ref(70000).Ref(2'000'000'000);
        b.String(2'000'000'000, "far").String(70000, "near");
        if (complete)
            b.String(-1'999'999'999, "negative");
        b.End();
        ExpectRefusedOrClosed(b.Bytes(), complete ? "all present" : "one missing");
        const auto refused = Refusal([&] { (void)NrbfReader().Read(b.Bytes()); });
        if (complete)
        {
            EXPECT_FALSE(refused.has_value()) << refused->first;
            continue;
        }
        ASSERT_TRUE(refused.has_value());
        EXPECT_NE(refused->first.find("reference to missing object id -1999999999"), std::string::npos)
            << refused->first;
        EXPECT_EQ(refused->second, 32u) << "the id of the second element";
    }
}

} // namespace
} // namespace Vantrel::Platform::Serial
