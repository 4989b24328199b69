// Damaged and hostile level streams: the decoder refuses them exactly as the stream reader does (the same
// error kind, message and offset), or, where the reader accepts the bytes, gives the same records.

#include "LevelDecodeExpectations.h"
#include "LevelSamples.h"

#include "tests/platform/serial/HostileStreams.h"
#include "tests/platform/serial/NrbfBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace Vantrel::Engine::UserLevelEditor
{
namespace
{

using Testing::ExpectSameDecoding;
using Testing::LevelDecodeOutcome;
using Kind = LevelDecodeOutcome::Kind;
using Platform::Serial::Testing::HostileStreams;
using Platform::Serial::Testing::NrbfBytes;

// Serialized once, on the first call, and shared by the tests below; callers that damage the
// stream work on a copy, so one fault never leaks into the next.
const std::vector<std::uint8_t>& FullBytes()
{
    static const auto bytes = UserLevelSerializer::Serialize(Testing::FullLevel());
    return bytes;
}

// Gives the offset of the first match, so a pattern must be specific enough that its first
// occurrence is the record meant. A missing pattern fails the running test through EXPECT_NE
// without stopping it.
std::size_t Find(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& pattern)
{
    const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    EXPECT_NE(at, bytes.end());
    return static_cast<std::size_t>(at - bytes.begin());
}

std::size_t FindText(const std::vector<std::uint8_t>& bytes, const std::string& text)
{
    return Find(bytes, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Overwrites four bytes in place, lowest byte first, as the stream stores its integers: 4000, or
// 0x0FA0, becomes A0 0F 00 00. The stream keeps its length, so the records behind the changed
// field stay where they were. The cast to unsigned comes before the shift so that negative values
// split into plain bytes.
void PutI32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[at + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
}

// Make builds the stream when the test reaches the entry, not when the table is set up; Name
// labels the failure messages.
struct Fault
{
    const char* Name;
    std::function<std::vector<std::uint8_t>()> Make;
};

// Two sorts of entry: a copy of the full level with one place changed, which shows the refusal
// deep inside a real file, and short streams built record by record for shapes the serializer's
// own output does not offer.
const std::vector<Fault>& Faults()
{
    static const std::vector<Fault> faults = {
        {"missing object",
         []
         {
             auto b = FullBytes();
             // The pattern is a reference record (kind 9) to object 9, the first list. Adding 1
             // steps over the kind byte, so the record stays a reference and just its target
             // changes.
             PutI32(b, Find(b, {9, 9, 0, 0, 0}) + 1, 7340032);
             return b;
         }},
        {"reference to id 0",
         []
         {
             auto b = FullBytes();
             PutI32(b, Find(b, {9, 9, 0, 0, 0}) + 1, 0);
             return b;
         }},
        {"object id used twice",
         []
         {
             auto b = FullBytes();
             // The first list record takes the root's id.
             PutI32(b, Find(b, {4, 9, 0, 0, 0}) + 1, 1);
             return b;
         }},
        {"object id 0",
         []
         {
             auto b = FullBytes();
             // Same spot as in the entry above: kind byte 4, then the id of the first list record.
             PutI32(b, Find(b, {4, 9, 0, 0, 0}) + 1, 0);
             return b;
         }},
        {"unknown class metadata",
         []
         {
             NrbfBytes b;
             // A record of kind 1 borrows the layout of an earlier object. Here object 1 asks for
             // the layout of object 5, and no record has defined one.
             b.Header().U8(1).I32(1).I32(5).End();
             return b.Bytes();
         }},
        {"member count one short",
         []
         {
             auto b = FullBytes();
             b[FindText(b, "Vantrel.Engine.UserLevelEditor.UserLevelData") + 45] = 45;
             return b;
         }},
        {"member count one over",
         []
         {
             auto b = FullBytes();
             b[FindText(b, "Vantrel.Engine.UserLevelEditor.UserLevelData") + 45] = 47;
             return b;
         }},
        {"member count beyond the stream",
         []
         {
             auto b = FullBytes();
             PutI32(b, FindText(b, "Vantrel.Engine.UserLevelEditor.UserLevelData") + 45, 4000);
             return b;
         }},
        {"unknown library",
         []
         {
             auto b = FullBytes();
             const std::string name = "Vantrel.Engine.UserLevelEditor.UserLevelDataFlag";
             // The first occurrence of the enum's name is in the root's member type information,
             // where the library id follows the text directly. Id 77 is declared by no library
             // record.
             PutI32(b, FindText(b, name) + name.size(), 77);
             return b;
         }},
        {"data after the end",
         []
         {
             auto b = FullBytes();
             // 11 is the kind byte of the end record, so the surplus byte is itself a valid kind
             // and is wrong just because the stream has already ended.
             b.push_back(11);
             return b;
         }},
        {"root never comes",
         []
         {
             auto b = FullBytes();
             // The header is a kind byte followed by four integers: root id at offset 1, header id
             // at 5, major version at 9 and minor version at 13. This changes the root id; the
             // version entry below writes to offset 9.
             PutI32(b, 1, 99999);
             return b;
         }},
        {"version 2.0",
         []
         {
             auto b = FullBytes();
             PutI32(b, 9, 2);
             return b;
         }},
        {"record kinds that cannot be read",
         []
         {
             NrbfBytes b;
             // Kind 3 is a class record that names its members but gives no types for them.
             b.Header().U8(3).I32(1).Str("x").I32(0).End();
             return b.Bytes();
         }},
        {"null run outside an array",
         []
         {
             NrbfBytes b;
             // Class C has a single member m of object type, and its value is a null run of three
             // (kind 13, count 3). A run stands for several array slots, which one member cannot
             // take.
             b.Header().Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str("m").U8(2).I32(2).U8(13).U8(3).End();
             return b.Bytes();
         }},
        {"null run overrunning its array",
         []
         {
             NrbfBytes b;
             // The array has two slots and the run claims three, one more than is left.
             b.Header().U8(16).I32(1).I32(2).U8(13).U8(3).End();
             return b.Bytes();
         }},
        {"array longer than the limit",
         []
         {
             NrbfBytes b;
             b.Header().U8(16).I32(1).I32(2'000'000).End();
             return b.Bytes();
         }},
        {"primitive array beyond the stream",
         []
         {
             NrbfBytes b;
             // Promises 1000 Int32 values, 4000 bytes, and supplies one value of 4 bytes before
             // the end record.
             b.Header().U8(15).I32(1).I32(1000).U8(8).I32(1).End();
             return b.Bytes();
         }},
        {"records nested too deeply",
         []
         {
             NrbfBytes b;
             b.Header().U8(16).I32(1).I32(1);
             // Each array has one slot, filled by the next array, with ids 1 and then 2 to 71, so
             // 71 arrays are nested. The final null fills the innermost slot, which leaves depth
             // as the one thing wrong.
             for (int i = 0; i < 70; ++i)
             {
                 b.U8(16).I32(2 + i).I32(1);
             }
             b.Null().End();
             return b.Bytes();
         }},
        {"over the value budget: Boolean members", [] { return HostileStreams::BooleanMembers(4u << 20); }},
        {"over the value budget: empty strings", [] { return HostileStreams::TinyStrings(4u << 20); }},
        {"over the value budget: class layouts", [] { return HostileStreams::ClassLayouts(4u << 20); }},
    };
    return faults;
}

TEST(UserLevelDecoderRefusals, NamedFaultsAreRefusedAsTheStreamReaderRefusesThem)
{
    for (const Fault& fault : Faults())
    {
        const auto bytes = fault.Make();
        ExpectSameDecoding(bytes, fault.Name);
        // The comparison above also passes when both paths accept a stream, so the refusal itself
        // is checked separately.
        const auto decoded = LevelDecodeOutcome::Decoded(bytes, false);
        EXPECT_TRUE(decoded.Result == Kind::StreamError || decoded.Result == Kind::FormatError)
            << fault.Name << ": " << decoded.Describe();
    }
}

TEST(UserLevelDecoderRefusals, TruncatedStreamsFailAtTheSameOffset)
{
    const auto meta = UserLevelSerializer::Serialize(Testing::FullLevel().GetMetaData());
    for (const auto& [bytes, stride] :
         {std::pair{meta, std::size_t{1}}, std::pair{FullBytes(), std::size_t{5}}})
    {
        // Below 2048 bytes each length is tried; from there the full level moves on by five (2047,
        // 2048, 2053) to limit the run time, while the metadata keeps a stride of 1. Length 0
        // covers empty input, and the loop stops before the whole stream, which would decode.
        for (std::size_t length = 0; length < bytes.size(); length += length < 2048 ? 1 : stride)
        {
            const auto prefix = std::span(bytes).first(length);
            ExpectSameDecoding(prefix, "prefix of " + std::to_string(length) + " bytes");
            // A cut stream has to fail as a stream that ran out, not as a malformed one.
            EXPECT_EQ(LevelDecodeOutcome::Decoded(prefix, false).Result, Kind::StreamError) << length;
        }
    }
}

TEST(UserLevelDecoderRefusals, DamagedBytesGiveWhatTheStreamReaderGives)
{
    const auto& bytes = FullBytes();
    const std::uint8_t flips[] = {0x01, 0x80, 0xFF};
    // Every fifth byte, with a low bit, the high bit or all bits flipped in turn.
    for (std::size_t at = 0; at < bytes.size(); at += 5)
    {
        auto damaged = bytes;
        // Offsets 0, 5 and 10 take 0x01, 0x80 and 0xFF, and offset 15 starts again with 0x01. No
        // outcome is demanded, since a flip inside a text may still decode; the two paths just
        // have to agree.
        damaged[at] ^= flips[(at / 5) % 3];
        ExpectSameDecoding(damaged, "byte " + std::to_string(at) + " flipped");
    }
    // The fixed seed makes each run damage the same bytes, so the round number in a failure
    // message is enough to reproduce it.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round)
    {
        auto damaged = bytes;
        for (int e = 0; e < 3; ++e)
        {
            // The three positions may coincide, and a drawn value may equal the old byte, so a
            // round changes at most three bytes. The value is drawn before the position, as an
            // assignment evaluates its right side first.
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        }
        ExpectSameDecoding(damaged, "damage round " + std::to_string(round));
    }
}

} // namespace
} // namespace Vantrel::Engine::UserLevelEditor
