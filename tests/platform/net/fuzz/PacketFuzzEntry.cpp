/*
 * Feeds one byte string to each packet decoder in turn and aborts if a decoder reports success but
 * hands back a value outside its limits. Rejecting the input is a normal result and shows only as
 * false in the outcome. DecodePacket drives the helpers, and each of them starts again from the
 * first byte with its own reader, so one decoder's result cannot influence the next. The only
 * state kept between calls is the constant baseline frame that snapshots are decoded against.
 */
#include "PacketFuzzEntry.h"

#include "platform/net/ByteReader.h"
#include "platform/net/NetworkString.h"
#include "platform/net/ReliableChannel.h"
#include "platform/net/RpcArgCodec.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"
#include "platform/net/WireProtocol.h"
#include "platform/net/WordCodec.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Vantrel::Platform::Net::Fuzzing
{
namespace
{

// Only the two ends of the range have names. The values 1 to 3 are valid too, and the checks below
// repeat the bounds 0 and 4 as numbers, so they must change along with this enum.
enum class SampleState : std::int32_t
{
    First = 0,
    Last = 4,
};
VANTREL_NET_ENUM(SampleState, First, Last)

struct SampleRecord
{
    std::int32_t Id = 0;
    bool Flag = false;
    float Value = 0.0f;
    NetworkString<16> Name;
    std::array<std::int32_t, 3> Slots{};
    SampleState State = SampleState::First;
};
VANTREL_NET_STRUCT(SampleRecord, Id, Flag, Value, Name, Slots, State)

void Require(bool condition)
{
    // Unlike assert, this stays active when NDEBUG is defined, and the abort is what libFuzzer
    // reports as a crash.
    if (!condition)
    {
        std::abort();
    }
}

void CheckFrame(const StateFrame& frame)
{
    const auto& entries = frame.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        Require(entries[i].Id.IsValid());
        // Strictly ascending ids also rule out duplicates: 1, 4, 4 fails at the third entry
        // because 4 < 4 is false.
        Require(i == 0 || entries[i - 1].Id < entries[i].Id);
        Require(entries[i].Count <= SnapshotCodec::kMaxObjectWords);
        // The offset is widened first, so the sum is formed in std::size_t before it is compared
        // with the frame's word count.
        Require(static_cast<std::size_t>(entries[i].Offset) + entries[i].Count <= frame.WordCount());
    }
}

// Serves the messages for which success alone is reported. Those with sizes or ids to check are
// decoded in their own cases below.
template <class Message> bool Decode(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    Message message;
    return WireProtocol::Decode(reader, message);
}

bool DecodeMessage(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    WireProtocol::MessageType type{};
    if (!WireProtocol::ReadType(reader, type))
    {
        return false;
    }
    // The type has been read, so there is a first byte to skip. The cases decode from here with a
    // fresh reader.
    const auto rest = bytes.subspan(1);
    using Type = WireProtocol::MessageType;
    switch (type)
    {
    case Type::Hello:
    {
        ByteReader r(rest);
        WireProtocol::Hello m;
        if (!WireProtocol::Decode(r, m))
        {
            return false;
        }
        Require(m.SessionName.size() <= WireProtocol::kMaxNameBytes &&
                m.Token.size() <= WireProtocol::kMaxTokenBytes);
        return true;
    }
    case Type::Welcome:
    {
        ByteReader r(rest);
        WireProtocol::Welcome m;
        if (!WireProtocol::Decode(r, m))
        {
            return false;
        }
        Require(m.Players.size() <= WireProtocol::kMaxPlayers && !m.LocalPlayer.IsNone() && m.TickRate > 0);
        return true;
    }
    case Type::Refused:
        return Decode<WireProtocol::Refused>(rest);
    case Type::PlayerJoined:
    case Type::PlayerLeft:
        return Decode<WireProtocol::PlayerEvent>(rest);
    case Type::Spawn:
    {
        ByteReader r(rest);
        WireProtocol::Spawn m;
        if (!WireProtocol::Decode(r, m))
        {
            return false;
        }
        Require(m.Words.size() <= WireProtocol::kMaxSpawnWords && m.Id.IsValid());
        return true;
    }
    case Type::Despawn:
        return Decode<WireProtocol::Despawn>(rest);
    case Type::Rpc:
    {
        ByteReader r(rest);
        WireProtocol::RpcCall m;
        if (!WireProtocol::Decode(r, m))
        {
            return false;
        }
        Require(m.Payload.size() <= WireProtocol::kMaxRpcPayload);
        return true;
    }
    case Type::InputAuthority:
        return Decode<WireProtocol::InputAuthorityChange>(rest);
    case Type::Shutdown:
        return Decode<WireProtocol::ShutdownNotice>(rest);
    case Type::PlayerObject:
        return Decode<WireProtocol::PlayerObject>(rest);
    case Type::SessionFlags:
        return Decode<WireProtocol::SessionFlags>(rest);
    case Type::Input:
    {
        ByteReader r(rest);
        WireProtocol::InputPacket m;
        if (!WireProtocol::Decode(r, m))
        {
            return false;
        }
        Require(m.Inputs.size() <= WireProtocol::kMaxInputsPerPacket);
        for (const NetworkInput& input : m.Inputs)
        {
            Require(input.Size() <= NetworkInput::kCapacity);
        }
        return true;
    }
    case Type::Snapshot:
        return false; // below
    }
    // Reached for a type value that matches no case. The switch has no default, which lets
    // compilers warn when an enumerator is added without a case.
    return false;
}

bool DecodeSnapshot(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    WireProtocol::MessageType type{};
    WireProtocol::SnapshotHeader header;
    if (!WireProtocol::ReadType(reader, type) || type != WireProtocol::MessageType::Snapshot ||
        !WireProtocol::Decode(reader, header))
    {
        return false;
    }
    Require(header.Baseline.Raw < header.FrameTick.Raw);
    const std::size_t bodyAt = reader.Position();
    bool any = false;
    // The same body is tried against the fixed baseline and against none, whatever baseline the
    // header names, so both decoding paths see the input. Each pass needs a new reader because the
    // first one consumes the body. The cast gives both list elements the same type, without which
    // the loop's list could not be deduced.
    for (const StateFrame* baseline : {&SnapshotBaseline(), static_cast<const StateFrame*>(nullptr)})
    {
        ByteReader body(bytes.subspan(bodyAt));
        StateFrame out;
        if (SnapshotCodec::Decode(body, baseline, out))
        {
            CheckFrame(out);
            any = true;
        }
    }
    return any;
}

template <class... Args> bool DecodeArguments(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    std::tuple<Args...> arguments;
    // The fold reads the arguments from left to right and stops at the first that fails. The bytes
    // must also be used up exactly, so a valid argument list with one extra byte is rejected.
    const bool ok = std::apply(
        [&](auto&... each) { return (RpcArgCodec<std::decay_t<decltype(each)>>::Read(reader, each) && ...); },
        arguments);
    if (!ok || !reader.AtEnd())
    {
        return false;
    }
    std::apply(
        [](const auto&... each)
        {
            // Only types with a limit of their own have a branch. For the others, such as bool or
            // double, the check compiles to nothing.
            const auto check = [](const auto& value)
            {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>)
                {
                    Require(value.size() <= kMaxTextBytes && Utf8::IsValid(value));
                }
                else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>)
                {
                    Require(value.size() <= kMaxArrayLength);
                }
                else if constexpr (std::is_same_v<T, SampleRecord>)
                {
                    Require(value.Name.Length() <= 16);
                    Require(static_cast<std::int32_t>(value.State) >= 0 &&
                            static_cast<std::int32_t>(value.State) <= 4);
                }
            };
            (check(each), ...);
        },
        arguments);
    return true;
}

void DecodeWords(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kWords = WordCodec<SampleRecord>::kWords;
    // Too few bytes for one record end the check here. Bytes beyond the record are ignored.
    if (bytes.size() < kWords * 4)
    {
        return;
    }
    std::array<std::uint32_t, kWords> words{};
    ByteReader reader(bytes);
    reader.ReadWords(words);
    const SampleRecord record = WordCodec<SampleRecord>::Read(words.data());
    // Required even of words that Validate would reject, since Read has already turned them into a
    // record. The range of State is required only once validation has passed.
    Require(record.Name.Length() <= 16);
    if (WordCodec<SampleRecord>::Validate(words.data()))
    {
        Require(static_cast<std::int32_t>(record.State) >= 0 && static_cast<std::int32_t>(record.State) <= 4);
        std::array<std::uint32_t, kWords> again{};
        WordCodec<SampleRecord>::Write(record, again.data());
        Require(again == words); // valid words are exactly what a writer makes
    }
}

} // namespace

const StateFrame& SnapshotBaseline()
{
    static const StateFrame frame = []
    {
        StateFrame f;
        f.FrameTick = Tick(10);
        const auto add = [&](std::uint32_t id, std::size_t count)
        {
            auto words = f.AppendZeroed(NetworkId{id}, count);
            for (std::size_t i = 0; i < words.size(); ++i)
            {
                words[i] = id * 31 + static_cast<std::uint32_t>(i);
            }
        };
        // Ids are added in ascending order, the order CheckFrame demands of decoded frames. For
        // example, id 40 gets 40 % 7 + 1 = 6 words, which run from 1240 to 1245.
        for (std::uint32_t id = 1; id <= 40; id += 3)
        {
            add(id, id % 7 + 1);
        }
        add(100, 64);
        add(103, 199);
        return f;
    }();
    return frame;
}

DecodeOutcome DecodePacket(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    DecodeOutcome outcome;
    outcome.message = DecodeMessage(bytes);
    outcome.snapshot = DecodeSnapshot(bytes);
    // The second argument list is tried only when the first one fails, so the flag does not tell
    // which of them matched.
    outcome.arguments = DecodeArguments<std::string, std::int32_t, bool, SampleRecord,
                                        std::vector<std::int32_t>, SampleState>(bytes) ||
                        DecodeArguments<std::optional<std::vector<std::string>>, PlayerRef, double>(bytes);
    DecodeWords(bytes);
    // A new channel for every packet keeps the result dependent on this input alone. One datagram
    // into an empty channel may complete one message at most.
    ReliableChannel channel;
    std::vector<std::vector<std::uint8_t>> delivered;
    channel.OnDatagram(
        bytes, 0.0, [](std::vector<std::uint8_t>) {}, delivered);
    Require(delivered.size() <= 1);
    return outcome;
}

} // namespace Vantrel::Platform::Net::Fuzzing
