/*
 * Tests the codecs and the channel below the runner in isolation, with seeded generators so that a
 * failing case repeats. Random frames are evolved step by step and passed through SnapshotCodec,
 * both against a baseline and without one. Sample messages go through WireProtocol whole and cut
 * short at each length. Two ReliableChannel objects then talk over a simulated link whose clock,
 * losses and delays the test controls.
 */
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/ReliableChannel.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"
#include "platform/net/WireProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// Compares ids and words in entry order, so two frames holding the same objects in a different
// order count as different. Ticks are not compared. The four-iterator std::equal also returns
// false when the word counts differ, so no separate length check is needed.
bool SameFrame(const StateFrame& a, const StateFrame& b)
{
    if (a.Entries().size() != b.Entries().size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.Entries().size(); ++i)
    {
        const auto& x = a.Entries()[i];
        const auto& y = b.Entries()[i];
        const auto wx = a.WordsOf(x);
        const auto wy = b.WordsOf(y);
        if (x.Id != y.Id || !std::equal(wx.begin(), wx.end(), wy.begin(), wy.end()))
        {
            return false;
        }
    }
    return true;
}

// Ids strictly ascend because each gap is at least 1, so 200 objects have ids of at most 600. A
// width of 0 is possible, which puts objects without any words into the test.
StateFrame RandomFrame(std::mt19937& random, std::uint32_t objects)
{
    StateFrame frame;
    std::uniform_int_distribution<std::uint32_t> gap(1, 3);
    std::uniform_int_distribution<std::uint32_t> width(0, 20);
    std::uint32_t id = 0;
    for (std::uint32_t i = 0; i < objects; ++i)
    {
        id += gap(random);
        auto words = frame.AppendZeroed(NetworkId{id}, width(random));
        for (auto& w : words)
        {
            w = random();
        }
    }
    return frame;
}

// The next frame of a session: some objects gone, some new, a tenth of the words changed by small amounts.
StateFrame Evolve(const StateFrame& base, std::mt19937& random)
{
    StateFrame next;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uint32_t last = 0;
    for (const auto& entry : base.Entries())
    {
        // Recorded before the object may be skipped, so the ids added below lie past every id of
        // the base even when its last object is dropped. That keeps the ids ascending and unique.
        last = entry.Id.Raw;
        if (chance(random) < 0.1)
        {
            continue;
        }
        auto words = next.AppendZeroed(entry.Id, entry.Count);
        const auto old = base.WordsOf(entry);
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            // The change is -3 to 3, computed in unsigned arithmetic: an old word of 1 with a
            // remainder of 0 wraps to 0xFFFFFFFE. A remainder of 3 leaves the word as it was.
            words[i] = chance(random) < 0.1 ? old[i] + static_cast<std::uint32_t>(random() % 7) - 3u : old[i];
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        last += 1 + random() % 3;
        // Only the first of the five words gets a value; the other four keep the zeros from
        // AppendZeroed.
        auto words = next.AppendZeroed(NetworkId{last}, 5);
        words[0] = random();
    }
    return next;
}

// Encodes each evolved frame twice, as a delta and in full, and decodes each with the same
// baseline argument it was encoded with.
TEST(SnapshotCodecTest, RebuildsTheFrameAgainstABaselineOrNothing)
{
    std::mt19937 random(3);
    StateFrame base = RandomFrame(random, 200);
    for (int round = 0; round < 20; ++round)
    {
        const StateFrame next = Evolve(base, random);
        ByteWriter delta;
        SnapshotCodec::Encode(next, &base, delta);
        ByteWriter full;
        SnapshotCodec::Encode(next, nullptr, full);
        EXPECT_LT(delta.Size() * 3, full.Size()) << "a delta against the baseline is much smaller";

        StateFrame fromDelta;
        ByteReader reader(delta.Bytes());
        ASSERT_TRUE(SnapshotCodec::Decode(reader, &base, fromDelta));
        EXPECT_TRUE(SameFrame(fromDelta, next));
        StateFrame fromFull;
        ByteReader fullReader(full.Bytes());
        ASSERT_TRUE(SnapshotCodec::Decode(fullReader, nullptr, fromFull));
        EXPECT_TRUE(SameFrame(fromFull, next));
        // The next round then starts from a frame that itself came from a delta. A round drops
        // about a tenth of the objects and adds three, so the 200 objects shrink to roughly 50
        // after 20 rounds.
        base = next;
    }
    ByteWriter nothingChanged;
    // Encoding a frame against itself leaves nothing to remove and nothing to change, so what
    // remains is one byte for each count.
    SnapshotCodec::Encode(base, &base, nothingChanged);
    EXPECT_EQ(nothingChanged.Size(), 2u) << "two zero counts";
}

// One sound delta is damaged in several ways, and Decode has to return false for each. The content
// of out after a refusal is not checked.
TEST(SnapshotCodecTest, RefusesSnapshotsThatDoNotFitTheBaseline)
{
    std::mt19937 random(5);
    const StateFrame base = RandomFrame(random, 20);
    const StateFrame next = Evolve(base, random);
    ByteWriter delta;
    SnapshotCodec::Encode(next, &base, delta);
    const auto& bytes = delta.Bytes();

    // Runs from an empty input up to one byte short of the whole; the full length is left out
    // because it would decode.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    {
        ByteReader reader(std::span<const std::uint8_t>(bytes.data(), cut));
        StateFrame out;
        EXPECT_FALSE(SnapshotCodec::Decode(reader, &base, out)) << "cut at " << cut;
    }
    {
        // A copy, since bytes refers to the writer's own buffer, which the following cases still
        // need unchanged.
        auto extended = bytes;
        extended.push_back(0);
        ByteReader reader(extended);
        StateFrame out;
        EXPECT_FALSE(SnapshotCodec::Decode(reader, &base, out)) << "bytes left over";
    }
    {
        ByteReader reader(bytes);
        StateFrame out;
        EXPECT_FALSE(SnapshotCodec::Decode(reader, nullptr, out)) << "a delta read without its baseline";
    }
    {
        // Removing an object the baseline does not have.
        ByteWriter writer;
        // One removal, of id 999999, followed by zero objects. The base has 20 objects with gaps
        // of at most 3, so its ids end at 60 or below and the removal cannot match.
        writer.WriteVarU32(1);
        writer.WriteVarU32(999999);
        writer.WriteVarU32(0);
        ByteReader reader(writer.Bytes());
        StateFrame out;
        EXPECT_FALSE(SnapshotCodec::Decode(reader, &base, out));
    }
    {
        // A huge object count with no bytes behind it.
        ByteWriter writer;
        writer.WriteVarU32(0);
        // The count claims 4294967280 objects while the input ends right after it, so the decoder
        // must fail on the missing bytes instead of trusting the count.
        writer.WriteVarU32(0xFFFFFFF0u);
        ByteReader reader(writer.Bytes());
        StateFrame out;
        EXPECT_FALSE(SnapshotCodec::Decode(reader, &base, out));
    }
}

// Builds one sample of each message type with edge values such as a word with all bits set, cuts
// each encoding at every length, then decodes three of them whole and compares fields.
TEST(WireProtocolTest, MessagesRoundTripAndEveryTruncationFails)
{
    WireProtocol::Welcome welcome;
    welcome.LocalPlayer = PlayerRef::FromRaw(2);
    welcome.ServerTick = Tick(123);
    welcome.ServerMode = GameMode::Host;
    welcome.HostPlayer = PlayerRef::FromRaw(1);
    welcome.MaxPlayers = 4;
    welcome.SessionName = "room";
    welcome.Region = "eu";
    welcome.Players = {PlayerRef::FromRaw(1), PlayerRef::FromRaw(2)};
    WireProtocol::Spawn spawn;
    spawn.Id = NetworkId{7};
    spawn.Template = NetworkPrefabId{42};
    spawn.InputAuthority = PlayerRef::FromRaw(2);
    spawn.Position = Vector3(1, 2, 3);
    spawn.Words = {1, 2, 0xFFFFFFFFu};
    WireProtocol::RpcCall call;
    call.Id = NetworkId{7};
    call.Behaviour = 1;
    call.Rpc = 3;
    call.Payload = {9, 8, 7};
    WireProtocol::InputPacket input;
    input.AckTick = Tick(5);
    input.FirstTick = Tick(10);
    input.Inputs.resize(3);
    // Only the middle of the three inputs is set, so the round trip can show both that a value
    // survives and that an unset input stays unset.
    input.Inputs[1].Set(std::int32_t{77});

    // The order matters: the whole-message checks further down pick Welcome, the first Despawn and
    // the input packet by the indices 1, 4 and 6.
    const std::vector<std::vector<std::uint8_t>> messages = {
        WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, "room", "eu", {1, 2}}),
        WireProtocol::Encode(welcome),
        WireProtocol::Encode(spawn),
        WireProtocol::Encode(call),
        WireProtocol::Encode(WireProtocol::Despawn{NetworkId{7}, {3, 0x80000000u, 0}}),
        WireProtocol::Encode(WireProtocol::Despawn{NetworkId{8}, {}}),
        WireProtocol::Encode(input),
        WireProtocol::Encode(WireProtocol::ShutdownNotice{static_cast<ShutdownReason>(101)}),
    };
    for (const auto& bytes : messages)
    {
        for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        {
            ByteReader reader(std::span<const std::uint8_t>(bytes.data(), cut));
            WireProtocol::MessageType type{};
            // With a cut of 0 there is no type to read and ok is already false. Each case tests ok
            // before it decodes, so a failed type read cannot turn into a success whatever type
            // holds.
            bool ok = WireProtocol::ReadType(reader, type);
            switch (type)
            {
            case WireProtocol::MessageType::Hello:
            {
                WireProtocol::Hello m;
                ok = ok && WireProtocol::Decode(reader, m);
                break;
            }
            case WireProtocol::MessageType::Welcome:
            {
                WireProtocol::Welcome m;
                ok = ok && WireProtocol::Decode(reader, m);
                break;
            }
            case WireProtocol::MessageType::Spawn:
            {
                WireProtocol::Spawn m;
                ok = ok && WireProtocol::Decode(reader, m);
                break;
            }
            case WireProtocol::MessageType::Rpc:
            {
                WireProtocol::RpcCall m;
                ok = ok && WireProtocol::Decode(reader, m);
                break;
            }
            case WireProtocol::MessageType::Despawn:
            {
                WireProtocol::Despawn m;
                ok = ok && WireProtocol::Decode(reader, m);
                break;
            }
            case WireProtocol::MessageType::Input:
            {
                WireProtocol::InputPacket m;
                ok = ok && WireProtocol::Decode(reader, m);
                break;
            }
            case WireProtocol::MessageType::Shutdown:
            {
                WireProtocol::ShutdownNotice m;
                ok = ok && WireProtocol::Decode(reader, m);
                break;
            }
            default:
                break;
            }
            // Uses the first byte of the uncut message, so the text is valid even when the cut is
            // 0.
            EXPECT_FALSE(ok) << "type " << static_cast<int>(bytes[0]) << " cut at " << cut;
        }
    }

    ByteReader welcomeReader(messages[1]);
    WireProtocol::MessageType type{};
    ASSERT_TRUE(WireProtocol::ReadType(welcomeReader, type));
    WireProtocol::Welcome decoded;
    ASSERT_TRUE(WireProtocol::Decode(welcomeReader, decoded));
    EXPECT_EQ(decoded.LocalPlayer, welcome.LocalPlayer);
    EXPECT_EQ(decoded.ServerTick.Raw, 123);
    EXPECT_EQ(decoded.Players, welcome.Players);

    ByteReader despawnReader(messages[4]);
    ASSERT_TRUE(WireProtocol::ReadType(despawnReader, type));
    WireProtocol::Despawn decodedDespawn;
    ASSERT_TRUE(WireProtocol::Decode(despawnReader, decodedDespawn));
    EXPECT_EQ(decodedDespawn.Id.Raw, 7u);
    EXPECT_EQ(decodedDespawn.Words, (std::vector<std::uint32_t>{3, 0x80000000u, 0}));

    ByteReader inputReader(messages[6]);
    ASSERT_TRUE(WireProtocol::ReadType(inputReader, type));
    WireProtocol::InputPacket decodedInput;
    ASSERT_TRUE(WireProtocol::Decode(inputReader, decodedInput));
    std::int32_t carried = 0;
    // Typed access has to give back the value stored before encoding, here 77, while input 0 must
    // still report that it was never set.
    EXPECT_TRUE(decodedInput.Inputs[1].TryGet(carried));
    EXPECT_EQ(carried, 77);
    EXPECT_FALSE(decodedInput.Inputs[0].IsSet());
}

// Both sides queue all 300 messages up front, then simulated time runs until neither has anything
// unacknowledged. Since datagrams are lost, delayed unevenly and doubled, arriving complete and in
// order is the work of the channel alone.
TEST(ReliableChannelTest, DeliversEveryMessageOnceInOrderOverALossyReorderingLink)
{
    // A datagram on the link: the time at which it arrives, the index of the receiving side, and
    // its content.
    struct InFlight
    {
        double at;
        int to;
        std::vector<std::uint8_t> bytes;
    };
    std::mt19937 random(9);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::vector<InFlight> flight;
    double now = 0.0;
    const auto link = [&](int to)
    {
        // The destination is captured by value because the parameter is gone once link returns;
        // the clock, the generator and the flight list are shared by reference.
        return [&, to](std::vector<std::uint8_t> bytes)
        {
            if (chance(random) < 0.3)
            {
                return; // lost
            }
            // The delay is between 0.02 and 0.08 s, so with steps of 1/60 s a later datagram can
            // overtake an earlier one. The bytes are copied here because the duplicate below may
            // still need them.
            flight.push_back(InFlight{now + 0.02 + chance(random) * 0.06, to, bytes});
            if (chance(random) < 0.05)
            {
                flight.push_back(InFlight{now + 0.05, to, std::move(bytes)}); // duplicated
            }
        };
    };
    ReliableChannel sides[2];
    std::vector<std::vector<std::uint8_t>> received[2];
    for (int i = 0; i < 300; ++i)
    {
        // The first two bytes hold the message number, low byte first: 299 becomes 43 and 1, as
        // 299 is 256 + 43. The third byte names the sending side.
        const std::vector<std::uint8_t> a{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0};
        const std::vector<std::uint8_t> b{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 1};
        sides[0].Send(a);
        sides[1].Send(b);
    }
    // The step limit stands for 50 s of simulated time. It ends the loop if the channels never
    // settle, and the size checks afterwards then fail.
    for (int step = 0; step < 3000 && (sides[0].HasUnacknowledged() || sides[1].HasUnacknowledged()); ++step)
    {
        now += 1.0 / 60.0;
        sides[0].Update(now, link(1));
        sides[1].Update(now, link(0));
        // Arrived datagrams leave the flight list before any is delivered, because OnDatagram can
        // send answers through link, and a push into flight during a walk over it would invalidate
        // the iterators.
        std::vector<InFlight> due;
        std::erase_if(flight,
                      [&](InFlight& f)
                      {
                          if (f.at > now)
                          {
                              return false;
                          }
                          due.push_back(std::move(f));
                          return true;
                      });
        for (InFlight& f : due)
        {
            // Answers go to the other side: a datagram delivered to side 1 is answered over
            // link(0).
            ASSERT_TRUE(sides[f.to].OnDatagram(f.bytes, now, link(1 - f.to), received[f.to]));
        }
    }
    for (int side = 0; side < 2; ++side)
    {
        ASSERT_EQ(received[side].size(), 300u);
        for (int i = 0; i < 300; ++i)
        {
            EXPECT_EQ(received[side][i][0], static_cast<std::uint8_t>(i));
            EXPECT_EQ(received[side][i][1], static_cast<std::uint8_t>(i >> 8));
            // Side 1 must hold only messages marked 0 and side 0 only messages marked 1, so a
            // channel handing back its own messages would be noticed.
            EXPECT_EQ(received[side][i][2], side == 1 ? 0 : 1);
        }
    }
    // With three in ten datagrams lost, a run without any retransmission would mean that the link
    // was not lossy at all.
    EXPECT_GT(sides[0].Retransmissions(), 0u);
    std::vector<std::vector<std::uint8_t>> ignored;
    const std::uint8_t junk[] = {0x55, 1, 2};
    EXPECT_FALSE(sides[0].OnDatagram(junk, now, link(1), ignored));
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
