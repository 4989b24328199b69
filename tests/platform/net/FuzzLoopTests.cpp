/*
 * Feeds sound, mutated and random bytes to the packet decoders and checks that they get through
 * all of them. Seeds builds the sound packets, and the first test makes sure that they decode
 * before it mutates them. The generators start from fixed numbers, so a packet that breaks a
 * decoder comes again in the next run. Most of the check lies in reaching the end: a decoder that
 * reads out of bounds shows as a crash or a sanitizer report, not as a failed expectation.
 */
#include "fuzz/ByteMutation.h"
#include "fuzz/PacketFuzzEntry.h"

#include "platform/net/ByteWriter.h"
#include "platform/net/RpcArgCodec.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"
#include "platform/net/WireProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// Sound packets of every kind, the starting points of the mutations.
std::vector<std::vector<std::uint8_t>> Seeds()
{
    std::vector<std::vector<std::uint8_t>> seeds;
    seeds.push_back(
        WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, "room", "eu", {1, 2, 3}}));
    WireProtocol::Welcome welcome;
    welcome.LocalPlayer = PlayerRef::FromRaw(2);
    welcome.ServerTick = Tick(100);
    welcome.Players = {PlayerRef::FromRaw(1), PlayerRef::FromRaw(2)};
    welcome.SessionName = "room";
    seeds.push_back(WireProtocol::Encode(welcome));
    seeds.push_back(WireProtocol::Encode(WireProtocol::Refused{NetConnectFailedReason::ServerFull}));
    seeds.push_back(WireProtocol::Encode(WireProtocol::MessageType::PlayerJoined,
                                         WireProtocol::PlayerEvent{PlayerRef::FromRaw(3)}));
    WireProtocol::Spawn spawn;
    spawn.Id = NetworkId{5};
    spawn.Template = NetworkPrefabId{77};
    spawn.SceneKey = "Arena#2";
    spawn.Words = {1, 2, 3, 4, 0x80000000u};
    seeds.push_back(WireProtocol::Encode(spawn));
    seeds.push_back(WireProtocol::Encode(WireProtocol::Despawn{NetworkId{5}}));
    ByteWriter arguments;
    // The é takes two bytes in UTF-8, so this text has five characters but six bytes, and a reader
    // that mixes the two up would go wrong.
    RpcArgCodec<std::string>::Write(arguments, "héllo");
    RpcArgCodec<std::int32_t>::Write(arguments, -5);
    RpcArgCodec<bool>::Write(arguments, true);
    for (int i = 0; i < 24; ++i)
    {
        arguments.WriteU32(i == 3 ? 2u : 0u); // the sample record's 24 words, a name of two characters
    }
    RpcArgCodec<std::vector<std::int32_t>>::Write(arguments, {1, 2, 3});
    arguments.WriteU32(3);
    // The arguments go in twice: alone, so that mutations hit them directly, and below as the
    // payload of a call, inside its envelope.
    seeds.push_back(arguments.Bytes());
    WireProtocol::RpcCall call;
    call.Id = NetworkId{5};
    call.Rpc = 2;
    call.Payload = arguments.Bytes();
    seeds.push_back(WireProtocol::Encode(call));
    seeds.push_back(
        WireProtocol::Encode(WireProtocol::InputAuthorityChange{NetworkId{5}, PlayerRef::FromRaw(2)}));
    seeds.push_back(WireProtocol::Encode(WireProtocol::ShutdownNotice{static_cast<ShutdownReason>(101)}));
    seeds.push_back(WireProtocol::Encode(WireProtocol::PlayerObject{PlayerRef::FromRaw(1), NetworkId{5}}));
    seeds.push_back(WireProtocol::Encode(WireProtocol::SessionFlags{false, true}));
    WireProtocol::InputPacket input;
    input.AckTick = Tick(90);
    input.FirstTick = Tick(95);
    input.Inputs.resize(4);
    // Only one of the four inputs is set, so the packet holds both filled and empty ones.
    input.Inputs[2].Set(std::array<std::int32_t, 10>{});
    seeds.push_back(WireProtocol::Encode(input));
    // Snapshots against the fuzz entry's baseline and against nothing: narrow objects changed (their masks
    // alone), removed and new; then the wide ones with two words changed (listed) and forty (a mask).
    const StateFrame& baseline = Fuzzing::SnapshotBaseline();
    const auto snapshot = [&](const StateFrame& frame, bool delta)
    {
        ByteWriter writer;
        // The header and the encoder have to agree: a delta names tick 10 and is encoded against
        // the baseline, a full snapshot names tick 0 and gets none.
        WireProtocol::WriteHeader(writer,
                                  WireProtocol::SnapshotHeader{Tick(12), Tick(delta ? 10 : 0), 5, 1, 9});
        SnapshotCodec::Encode(frame, delta ? &baseline : nullptr, writer);
        return writer.Take();
    };
    StateFrame narrow;
    // Ids 1, 4, 7 and so on to 46 give 16 objects of one to seven words; id 4, for example, has 4
    // % 7 + 1 = 5.
    for (std::uint32_t id = 1; id <= 46; id += 3)
    {
        auto words = narrow.AppendZeroed(NetworkId{id}, id % 7 + 1);
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            words[i] = id * 31 + static_cast<std::uint32_t>(i) + (id % 2 == 0 ? 1u : 0u);
        }
    }
    for (bool delta : {true, false})
    {
        seeds.push_back(snapshot(narrow, delta));
    }
    StateFrame wide;
    for (const auto& entry : baseline.Entries())
    {
        // Starts as an exact copy of the baseline, so that only the words changed below differ in
        // the delta.
        auto words = wide.AppendZeroed(entry.Id, entry.Count);
        const auto old = baseline.WordsOf(entry);
        std::copy(old.begin(), old.end(), words.begin());
    }
    // Find's result is used unchecked: the baseline has to hold objects 100 and 103, with at least
    // 61 and 157 words.
    auto listed = wide.MutableWordsOf(*wide.Find(NetworkId{100}));
    listed[3] += 5;
    // The words are unsigned, so taking 300 from a smaller value wraps round instead of going
    // negative. Together with the + 5 it gives changes in both directions.
    listed[60] -= 300;
    auto masked = wide.MutableWordsOf(*wide.Find(NetworkId{103}));
    for (std::size_t i = 0; i < 40; ++i)
    {
        // Every fourth word from 0 to 156 changes, by 1 up to 40, so both the places and the
        // amounts vary.
        masked[i * 4] += static_cast<std::uint32_t>(i + 1);
    }
    seeds.push_back(snapshot(wide, true));
    return seeds;
}

TEST(PacketFuzzLoop, MutatedPacketsNeverBreakTheDecoders)
{
    const auto seeds = Seeds();
    // Every seed is sound.
    int soundMessages = 0;
    int soundSnapshots = 0;
    int soundArguments = 0;
    for (const auto& seed : seeds)
    {
        const auto outcome = Fuzzing::DecodePacket(seed.data(), seed.size());
        soundMessages += outcome.message ? 1 : 0;
        soundSnapshots += outcome.snapshot ? 1 : 0;
        soundArguments += outcome.arguments ? 1 : 0;
    }
    // The count of Encode seeds above: twelve messages. The three snapshots are the narrow one
    // with and without baseline and the wide one. A new seed has to be added to these numbers.
    EXPECT_EQ(soundMessages, 12);
    EXPECT_EQ(soundSnapshots, 3);
    // Only a lower bound, because other seeds may happen to read as arguments too.
    EXPECT_GE(soundArguments, 1);

    constexpr int kRuns = 100000;
    std::mt19937 random(20240611);
    int decoded = 0;
    int refused = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        // The plain remainder keeps the choice the same on every standard library; mt19937's
        // numbers are fixed by the standard, those of its distributions are not.
        const auto packet = Fuzzing::Mutate(seeds[random() % seeds.size()], random);
        const auto outcome = Fuzzing::DecodePacket(packet.data(), packet.size());
        (outcome.message || outcome.snapshot || outcome.arguments ? decoded : refused) += 1;
    }
    // Both kinds occur: the mutations reach past the first checks.
    EXPECT_GT(decoded, kRuns / 20);
    EXPECT_GT(refused, kRuns / 4);
}

TEST(PacketFuzzLoop, RandomBytesNeverBreakTheDecoders)
{
    std::mt19937 random(7);
    for (int run = 0; run < 20000; ++run)
    {
        // Lengths run from 0 to 95, so empty packets are tried as well; that is why the first byte
        // is set only after a check.
        std::vector<std::uint8_t> packet(random() % 96);
        for (auto& byte : packet)
        {
            byte = static_cast<std::uint8_t>(random());
        }
        if (!packet.empty())
        {
            packet[0] = static_cast<std::uint8_t>(1 + random() % 22); // mostly known types
        }
        (void)Fuzzing::DecodePacket(packet.data(), packet.size());
    }
    // There is no result to compare: coming this far is the whole test.
    SUCCEED();
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
