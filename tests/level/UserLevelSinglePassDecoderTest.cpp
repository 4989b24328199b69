// The one-pass reading of level files: the files our writer makes are taken in one pass and give the records
// the two passes give; files it does not take are left, with nothing given, to the two passes.

#include "LevelDecodeOutcome.h"
#include "LevelDocumentEdits.h"
#include "LevelSamples.h"

#include "level/UserLevelSerializer.h"
#include "level/UserLevelSinglePassDecoder.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Testing::LevelDecodeOutcome;

// Adds chunks of 500 tiles each to the full level, so that many records of one kind follow each
// other in the file. The values cycle: tile 499 gets ID 499 % 7 = 2, cell (24, 19) and type 499 %
// 5 = 4. A chunk fills 25 columns and 20 rows.
UserLevelData SinglePassTiledLevel(int chunks)
{
    UserLevelData level = Testing::FullLevel();
    for (int c = 0; c < chunks; ++c)
    {
        // The tile list starts present and empty, because the loop below appends through it.
        ChunkSave chunk{Grid(c, 0), std::vector<TileSave>{}};
        for (int t = 0; t < 500; ++t)
        {
            chunk.TileSaves->push_back(
                TileSave{t % 7, Grid(t % 25, t / 25), static_cast<TileBlockType>(t % 5)});
        }
        // Appending needs the full level to hold a chunk list already. The tiled chunks therefore
        // come last, which tileOf in the run test counts on.
        level.ChunkSaves->push_back(std::move(chunk));
    }
    return level;
}

TEST(UserLevelSinglePassDecoder, TakesTheWritersFilesAndGivesTheTwoPassRecords)
{
    const UserLevelSinglePassDecoder decoder;
    // An empty record, a record with the lists filled, and 2000 tiles in four added chunks: the
    // shortest file, the most varied one and long runs.
    for (const auto& level : {UserLevelData{}, Testing::FullLevel(), SinglePassTiledLevel(4)})
    {
        const auto bytes = UserLevelSerializer::Serialize(level);
        const auto taken = decoder.DecodeLevel(bytes);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(*taken, level);
        // The same bytes go through the two passes alone, so the records are compared with each
        // other and not just with the input.
        EXPECT_EQ(LevelDecodeOutcome::Decoded(bytes, false, UserLevelDecoder::Path::TwoPassesOnly).Level,
                  taken);
    }
    const auto meta = Testing::FullLevel().GetMetaData();
    const auto taken = decoder.DecodeMetaData(UserLevelSerializer::Serialize(meta));
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, meta);
}

// Whatever the bytes, the one pass takes a file only when the two passes read it without a warning, and then
// gives their record.
void ExpectTakenOnlyAsTheTwoPassesRead(std::span<const std::uint8_t> bytes, const std::string& name)
{
    // The optional is the whole answer of the one pass: it carries no reason for a refusal, so an
    // empty one claims nothing about the bytes.
    const auto taken = UserLevelSinglePassDecoder().DecodeLevel(bytes);
    if (!taken)
    {
        // A refusal passes here, so a caller that needs files to be taken must check that itself.
        return;
    }
    const auto twoPasses = LevelDecodeOutcome::Decoded(bytes, false, UserLevelDecoder::Path::TwoPassesOnly);
    EXPECT_EQ(twoPasses.Result, LevelDecodeOutcome::Kind::Record) << name;
    EXPECT_TRUE(twoPasses.Warnings.empty()) << name;
    EXPECT_EQ(twoPasses.Level, taken) << name;
}

// Damages the file in two ways: cut at each length, where the one pass must refuse, and with one
// bit changed per byte, where it may take the file if the two passes agree.
TEST(UserLevelSinglePassDecoder, DamagedFilesAreTakenOnlyAsTheTwoPassesReadThem)
{
    const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    std::size_t taken = 0;
    // Runs from no bytes to one byte short. The full length is left out, since the whole file is
    // taken.
    for (std::size_t length = 0; length < bytes.size(); ++length)
    {
        EXPECT_FALSE(UserLevelSinglePassDecoder().DecodeLevel(std::span(bytes).first(length)).has_value())
            << "the first " << length << " bytes";
    }
    for (std::size_t at = 0; at < bytes.size(); ++at)
    {
        auto damaged = bytes;
        // Flips the lowest bit, so 4 becomes 5 and 5 becomes 4. Each round starts from a fresh
        // copy, which keeps the damage to a single byte.
        damaged[at] ^= 0x01;
        ExpectTakenOnlyAsTheTwoPassesRead(damaged, "byte " + std::to_string(at) + " changed");
        // Counted because the helper accepts refusals: a decoder that refused each damaged file
        // would otherwise pass the loop unnoticed.
        taken += UserLevelSinglePassDecoder().DecodeLevel(damaged).has_value() ? 1 : 0;
    }
    // Values changed within their range still read in one pass.
    EXPECT_GT(taken, 0u);
}

// For each limit the one pass gives nothing, the two passes throw, and the default decoder must
// throw with the same message. A caller thus sees the same refusal whether or not the one pass was
// tried first.
TEST(UserLevelSinglePassDecoder, LimitsTheStreamReaderAppliesLeaveTheFileToTheTwoPasses)
{
    const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    struct Case
    {
        const char* Name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*Tighten)(Platform::Serial::NrbfLimits&);
    };
    const Case cases[] = {
        {"stream bytes", [](Platform::Serial::NrbfLimits& l) { l.MaxStreamBytes = 1000; }},
        {"objects", [](Platform::Serial::NrbfLimits& l) { l.MaxObjects = 50; }},
        {"array elements", [](Platform::Serial::NrbfLimits& l) { l.MaxTotalElements = 20; }},
        {"string bytes", [](Platform::Serial::NrbfLimits& l) { l.MaxStringBytes = 30; }},
        {"libraries", [](Platform::Serial::NrbfLimits& l) { l.MaxLibraries = 0; }},
        {"members", [](Platform::Serial::NrbfLimits& l) { l.MaxMembers = 3; }},
        {"depth", [](Platform::Serial::NrbfLimits& l) { l.MaxDepth = 1; }},
        {"value budget",
         [](Platform::Serial::NrbfLimits& l)
         {
             l.ValueBudgetFixed = 100;
             l.ValueBudgetPer16Bytes = 1;
         }},
    };
    for (const Case& c : cases)
    {
        // Default limits for each case, so that just one of them is tight and the refusal can be
        // put down to it.
        Platform::Serial::NrbfLimits limits;
        c.Tighten(limits);
        EXPECT_FALSE(UserLevelSinglePassDecoder(limits).DecodeLevel(bytes).has_value()) << c.Name;
        std::vector<std::string> warnings;
        // Stays empty unless the two passes throw, and then holds the message the default decoder
        // has to repeat.
        std::string twoPasses;
        try
        {
            (void)UserLevelDecoder(limits, UserLevelDecoder::Path::TwoPassesOnly)
                .DecodeLevel(bytes, warnings);
        }
        catch (const Platform::Serial::NrbfError& e)
        {
            twoPasses = e.what();
        }
        // If the two passes read the file, the limit is not tight enough for this sample and the
        // case shows nothing. A longer or shorter full level may call for new numbers in the
        // table.
        EXPECT_FALSE(twoPasses.empty()) << c.Name << ": the two passes read the file";
        try
        {
            (void)UserLevelDecoder(limits).DecodeLevel(bytes, warnings);
            // Reached only when the call above did not throw.
            ADD_FAILURE() << c.Name << ": the decoder read the file";
        }
        catch (const Platform::Serial::NrbfError& e)
        {
            EXPECT_EQ(std::string(e.what()), twoPasses) << c.Name;
        }
    }
}

// Builds two valid streams our writer would not make from a level: one with a null in the wire
// list, one where two members refer to the same list. Both must be refused by the one pass and
// still give the outcome of the generic reading.
TEST(UserLevelSinglePassDecoder, FilesThatGiveWarningsOrShareObjectsAreLeftToTheTwoPasses)
{
    const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    auto nullElement = Platform::Serial::NrbfReader().Read(bytes);
    Testing::ItemsOf(nullElement, "WireSaves").Elements[0] = Platform::Serial::NrbfValue::Null();
    auto sharedList = Platform::Serial::NrbfReader().Read(bytes);
    auto& root = Testing::RootOf(sharedList);
    // Copies the reference, not the list, so ClimbSaves and WireSaves now name one object in the
    // stream.
    root.Values[static_cast<std::size_t>(root.Class->MemberIndex("ClimbSaves"))] = *root.Member("WireSaves");
    for (const auto* doc : {&nullElement, &sharedList})
    {
        const auto written = Platform::Serial::NrbfWriter::Write(*doc);
        EXPECT_FALSE(UserLevelSinglePassDecoder().DecodeLevel(written).has_value());
        EXPECT_TRUE(LevelDecodeOutcome::Decoded(written, false) ==
                    LevelDecodeOutcome::Generic(written, false));
    }
    std::vector<std::string> warnings;
    const auto written = Platform::Serial::NrbfWriter::Write(nullElement);
    ASSERT_TRUE(UserLevelDecoder().DecodeLevel(written, warnings).has_value());
    // The null element costs one warning and not the record, so a one-pass reading without a
    // warning would have lost it.
    EXPECT_EQ(warnings.size(), 1u);
}

// Records of one kind usually repeat one byte shape and follow each other; those that break the run (a null
// cell, a layout of their own, a member dropped) read as the two passes read them, and so do the records
// after them.
TEST(UserLevelSinglePassDecoder, RecordsThatBreakTheirKindsRunReadAsTheTwoPassesReadThem)
{
    using Platform::Serial::NrbfValue;
    const auto bytes = UserLevelSerializer::Serialize(SinglePassTiledLevel(2));
    // A tile of one of the two tiled chunks, which come after the full level's own.
    auto tileOf = [](Testing::NrbfDocument& doc, std::size_t chunk, std::size_t tile) -> Testing::ClassObject&
    {
        // Collects the references of the chunk list and skips nulls. The last two belong to the
        // tiled chunks: chunk 0 is the last but one, chunk 1 the last.
        const auto& chunks = Testing::ItemsOf(doc, "ChunkSaves").Elements;
        std::vector<Testing::ObjectId> ids;
        for (const auto& element : chunks)
        {
            if (element.IsReference())
            {
                ids.push_back(element.AsReference());
            }
        }
        const auto chunkId = ids[ids.size() - 2 + chunk];
        // The way to a tile goes from the chunk to its list object, from there to the list's
        // _items array, and by the element's reference to the tile itself.
        const auto listId = doc.FindClass(chunkId)->Member("TileSaves")->AsReference();
        const auto itemsId = doc.FindClass(listId)->Member("_items")->AsReference();
        const auto& items = std::get<Testing::ArrayObject>(doc.Find(itemsId)->Value);
        // Returns a reference into the document, so an edit through it changes what is written
        // afterwards.
        return std::get<Testing::ClassObject>(doc.Find(items.Elements.at(tile).AsReference())->Value);
    };
    auto setMember = [](Testing::ClassObject& object, const std::string& name, NrbfValue value)
    { object.Values[static_cast<std::size_t>(object.Class->MemberIndex(name))] = std::move(value); };
    struct Case
    {
        const char* Name;
        // The helpers are passed in as arguments because a function pointer cannot carry captures.
        void (*Edit)(Testing::NrbfDocument&, decltype(tileOf)&, decltype(setMember)&);
    };
    // The nulls sit inside the first run (tile 1), at its end (499) and at the start of the next
    // chunk (0), so a run is broken in the middle and at both edges.
    const Case cases[] = {
        {"null cells amid the run",
         [](auto& doc, auto& tile, auto& set)
         {
             set(tile(doc, 0, 1), "Grid", NrbfValue::Null());
             set(tile(doc, 0, 499), "Grid", NrbfValue::Null());
             set(tile(doc, 1, 0), "Grid", NrbfValue::Null());
         }},
        {"a tile with a layout of its own",
         [](auto& doc, auto& tile, auto&) { Testing::RemoveMember(tile(doc, 0, 7), "ID"); }},
        {"tiles whose layouts drop the type",
         [](auto& doc, auto& tile, auto&)
         {
             Testing::RemoveMember(tile(doc, 0, 2), "TileType");
             Testing::RemoveMember(tile(doc, 1, 300), "TileType");
         }},
    };
    for (const Case& c : cases)
    {
        // Read anew for each case, so the edits of one case do not reach the next.
        auto doc = Platform::Serial::NrbfReader().Read(bytes);
        c.Edit(doc, tileOf, setMember);
        const auto written = Platform::Serial::NrbfWriter::Write(doc);
        EXPECT_TRUE(LevelDecodeOutcome::Decoded(written, false) ==
                    LevelDecodeOutcome::Generic(written, false))
            << c.Name;
        ExpectTakenOnlyAsTheTwoPassesRead(written, c.Name);
        // The helper above accepts a refusal, so this line demands that the one pass copes with
        // the broken run itself.
        EXPECT_TRUE(UserLevelSinglePassDecoder().DecodeLevel(written).has_value()) << c.Name;
    }
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
