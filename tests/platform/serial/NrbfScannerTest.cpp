// The scanner checks a stream exactly as the reader does: the same streams pass, the same faults are refused
// with the same message and offset, and the index places every object the reader's document holds.

#include "HostileStreams.h"
#include "NrbfFixtures.h"

#include "platform/serial/NrbfElementCursor.h"
#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfScanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace Vantrel::Platform::Serial
{
namespace
{

// The refusal of a pass over the bytes, or nothing when it passes.
template <class Pass> std::optional<std::pair<std::string, std::size_t>> Refusal(Pass pass)
{
    // Only an NrbfError counts as a refusal. Any other exception passes through and fails the
    // running test.
    try
    {
        pass();
        return std::nullopt;
    }
    catch (const NrbfError& e)
    {
        return std::pair<std::string, std::size_t>(e.what(), e.Offset());
    }
}

// Where both pass, every object of the document is in the index, of the same kind, class and text, and the
// index's values are the document's values.
void ExpectSameObjects(const NrbfDocument& doc, const NrbfIndex& index)
{
    EXPECT_EQ(index.RootId(), doc.RootId());
    for (const NrbfObject& object : doc.Objects())
    {
        const NrbfIndexEntry* entry = index.Find(object.Id);
        // A failed ASSERT leaves this helper but not its caller, so the remaining streams of a
        // test are still compared.
        ASSERT_NE(entry, nullptr) << "object " << object.Id;
        if (const ClassObject* instance = object.AsClass())
        {
            ASSERT_TRUE(entry->IsClass()) << object.Id;
            const ClassDefinition& def = index.ClassOf(*entry);
            EXPECT_EQ(def.Name, instance->Class->Name);
            EXPECT_EQ(def.Members, instance->Class->Members);
            // The index keeps positions instead of decoded values, so members are read by walking
            // the bytes from Begin in declaration order. The walk needs the layout, because a
            // member's type decides how its value is read.
            std::size_t pos = entry->Begin;
            for (std::size_t m = 0; m < def.Members.size(); ++m)
            {
                const NrbfValueView value = index.PeekMember(pos, def.Members[m]);
                const NrbfValue& expected = instance->Values[m];
                EXPECT_EQ(value.Kind, expected.GetKind()) << def.Name << "." << def.Members[m].Name;
                if (expected.IsReference())
                {
                    EXPECT_EQ(value.Id, expected.AsReference());
                }
                if (expected.IsPrimitive())
                {
                    EXPECT_EQ(value.Type, expected.PrimitiveKind());
                }
                // Moves pos on to the next member. It has to follow the peek, with the same
                // member, or the later members would be read from the wrong place.
                index.SkipMember(pos, def.Members[m]);
            }
            // The walk must stop exactly at the recorded end; a member skipped by too much or too
            // little shows here even if the values looked right.
            EXPECT_EQ(pos, index.EndOf(*entry));
        }
        else if (const auto* text = std::get_if<StringObject>(&object.Value))
        {
            ASSERT_EQ(entry->Kind, NrbfIndexEntry::String);
            EXPECT_EQ(index.Text(*entry), text->Text);
        }
        else
        {
            // Class and text are ruled out by now, and std::get throws if the object is not an
            // array.
            const auto& array = std::get<ArrayObject>(object.Value);
            ASSERT_EQ(entry->Kind, NrbfIndexEntry::Array);
            const NrbfArrayView view = index.Array(*entry);
            // The counts must agree before the loop, which calls Next once for each element of the
            // document.
            ASSERT_EQ(view.Count, array.Elements.size());
            NrbfElementCursor elements(index, view);
            for (const NrbfValue& element : array.Elements)
            {
                // The document holds one value per null, so a run of nulls stored as one record
                // must come out of the cursor once for each null it covers.
                const NrbfValueView value = elements.Next();
                EXPECT_EQ(value.Kind, element.GetKind());
                if (element.IsReference())
                {
                    EXPECT_EQ(value.Id, element.AsReference());
                }
            }
        }
    }
}

// Runs both passes over the same bytes with the same limits. The name only labels a failure, so
// that a damaged stream can be found again.
void ExpectSameAsReader(const std::vector<std::uint8_t>& bytes, const std::string& name,
                        const NrbfLimits& limits = {})
{
    std::optional<NrbfDocument> doc;
    std::optional<NrbfIndex> index;
    // The assignment happens after Read returns, so doc stays empty when the read is refused;
    // index behaves the same way.
    const auto read = Refusal([&] { doc = NrbfReader(limits).Read(bytes); });
    const auto scanned = Refusal([&] { index = NrbfScanner(limits).Scan(bytes); });
    // Two empty results are equal, and two refusals are equal only if both message and offset
    // match. One pass refusing what the other accepts therefore fails here.
    EXPECT_EQ(scanned, read) << name << ": scanner " << (scanned ? scanned->first : "passes") << ", reader "
                             << (read ? read->first : "passes");
    if (doc && index)
    {
        ExpectSameObjects(*doc, *index);
    }
}

TEST(NrbfScanner, FixturesAndTheirDamageGiveWhatTheReaderGives)
{
    for (const auto& fixture : {Testing::ShapeFixture(), Testing::BagFixture()})
    {
        ExpectSameAsReader(fixture, "fixture");
        // Length 0 is the empty stream, and the full length is left out because the whole fixture
        // was compared above.
        for (std::size_t length = 0; length < fixture.size(); ++length)
        {
            ExpectSameAsReader(std::vector<std::uint8_t>(fixture.begin(), fixture.begin() + length),
                               "prefix of " + std::to_string(length));
        }
        for (std::size_t at = 0; at < fixture.size(); ++at)
        {
            // These flip the lowest bit, the highest bit and all eight bits of one byte, so 0x05
            // becomes 0x04, 0x85 and 0xFA.
            for (const std::uint8_t flip : {0x01, 0x80, 0xFF})
            {
                auto damaged = fixture;
                damaged[at] ^= flip;
                ExpectSameAsReader(damaged, "byte " + std::to_string(at) + " ^ " + std::to_string(flip));
            }
        }
        // The fixed seed gives the same damage on each run and for each fixture anew, so a failing
        // round number can be repeated.
        std::mt19937 random(5);
        for (int round = 0; round < 2000; ++round)
        {
            auto damaged = fixture;
            // Both writes may hit the same byte or put back the value it had, so a round can
            // change fewer than two bytes; the comparison holds for those as well.
            for (int e = 0; e < 2; ++e)
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            ExpectSameAsReader(damaged, "damage round " + std::to_string(round));
        }
    }
}

TEST(NrbfScanner, LimitsAndTheValueBudgetRefuseWhereTheReaderRefuses)
{
    using Testing::HostileStreams;
    // The sizes are 65,536 and 4,194,304, so each kind of stream is compared at a small and a
    // large scale.
    for (const std::size_t size : {std::size_t{64} << 10, std::size_t{4} << 20})
    {
        ExpectSameAsReader(HostileStreams::BooleanMembers(size), "Boolean members");
        ExpectSameAsReader(HostileStreams::TinyStrings(size), "empty strings");
        ExpectSameAsReader(HostileStreams::ClassLayouts(size), "class layouts");
    }
    // With several limits low at once, a stream can exceed more than one of them. The first one
    // met decides message and offset, so the comparison also pins the order in which the scanner
    // checks them.
    NrbfLimits tight;
    tight.MaxObjects = 3;
    tight.MaxDepth = 2;
    tight.MaxTotalElements = 2;
    tight.MaxMembers = 1;
    tight.MaxLibraries = 0;
    tight.ValueBudgetFixed = 10;
    for (const auto& fixture : {Testing::ShapeFixture(), Testing::BagFixture()})
    {
        ExpectSameAsReader(fixture, "fixture under tight limits", tight);
    }
}

TEST(NrbfScanner, IdsFarApartAndReferencesBeforeTheirObjects)
{
    // A root array whose elements refer forward to strings under ids far beyond the dense range, one of them
    // never written; then the same with every id present.
    for (const bool complete : {false, true})
    {
        Testing::NrbfBytes b;
        // The header takes 17 bytes and the array's type, id and length 9, so the references begin
        // at 26, five bytes each. The id of the second one is at 32, which is where both passes
        // must place the refusal when -1999999999 is absent.
        b.Header(7).U8(16).I32(7).I32(4).Ref(2'000'000'000).Ref(-1'999'999'999).Ref(70000).Ref(2'000'000'000);
        b.String(2'000'000'000, "far").String(70000, "near");
        if (complete)
            b.String(-1'999'999'999, "negative");
        b.End();
        ExpectSameAsReader(b.Bytes(), complete ? "all present" : "one missing");
    }
}

} // namespace
} // namespace Vantrel::Platform::Serial
