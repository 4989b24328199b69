/*
 * Turns message structs into packet bytes and back. An Encode overload starts the packet through
 * Begin, writes the fields in a fixed order and hands over the buffer; on the other side ReadType
 * takes the type byte and the caller picks the Decode overload that fits. Each Encode and Decode
 * pair must keep the same field order and widths, since nothing in the bytes names a field.
 * Decoders mostly drop the results of single reads and give their verdict at the end, so a
 * message's fields count only when Decode returned true.
 */
#include "platform/net/WireProtocol.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/WordCodec.h"

#include <bit>

namespace Vantrel::Platform::Net
{
namespace
{

using Type = WireProtocol::MessageType;

// Writes the type byte that ReadType later takes off; the Decode overloads start after it.
ByteWriter Begin(Type type)
{
    ByteWriter writer(32);
    writer.WriteU8(static_cast<std::uint8_t>(type));
    return writer;
}

void WritePlayer(ByteWriter& writer, PlayerRef player)
{
    writer.WriteVarI32(player.RawValue());
}

// A negative raw value is refused. On failure the player becomes none, so callers that drop the
// result can still catch it with an IsNone check.
bool ReadPlayer(ByteReader& reader, PlayerRef& player)
{
    std::int32_t raw = 0;
    if (!reader.ReadVarI32(raw) || raw < 0)
    {
        player = PlayerRef::None();
        return reader.Fail();
    }
    player = PlayerRef::FromRaw(raw);
    return true;
}

void WriteTick(ByteWriter& writer, Tick tick)
{
    writer.WriteVarU32(static_cast<std::uint32_t>(tick.Raw));
}

// The upper bound keeps the cast back to a signed tick from going negative: 0x7FFFFFFF is the last
// tick accepted, 0x80000000 fails.
bool ReadTick(ByteReader& reader, Tick& tick)
{
    std::uint32_t raw = 0;
    if (!reader.ReadVarU32(raw) || raw > 0x7FFFFFFFu)
    {
        tick = Tick();
        return reader.Fail();
    }
    tick = Tick(static_cast<std::int32_t>(raw));
    return true;
}

// The bit pattern travels as a 32-bit integer, so ReadFloat restores the very same value with no
// rounding.
void WriteFloat(ByteWriter& writer, float value)
{
    writer.WriteU32(std::bit_cast<std::uint32_t>(value));
}

bool ReadFloat(ByteReader& reader, float& value)
{
    std::uint32_t bits = 0;
    const bool ok = reader.ReadU32(bits);
    value = std::bit_cast<float>(bits);
    return ok;
}

// Accepts just 0 and 1, the two values the encoders write for a flag; any other byte fails the
// message.
bool ReadBool(ByteReader& reader, bool& value)
{
    std::uint8_t byte = 0;
    if (!reader.ReadU8(byte) || byte > 1)
    {
        value = false;
        return reader.Fail();
    }
    value = byte == 1;
    return true;
}

// The length is held against `max` before the span is taken, and `out` is filled only once the
// span was read. The bytes are copied, so the message does not depend on the packet buffer
// afterwards. A failure leaves `out` empty.
bool ReadBytes(ByteReader& reader, std::vector<std::uint8_t>& out, std::size_t max)
{
    std::uint32_t length = 0;
    std::span<const std::uint8_t> bytes;
    if (!reader.ReadVarU32(length) || length > max || !reader.ReadSpan(length, bytes))
    {
        out.clear();
        return reader.Fail();
    }
    out.assign(bytes.begin(), bytes.end());
    return true;
}

void WriteBytes(ByteWriter& writer, const std::vector<std::uint8_t>& bytes)
{
    writer.WriteVarU32(static_cast<std::uint32_t>(bytes.size()));
    writer.WriteBytes(bytes);
}

// Closes a decoder: leftover bytes mean that sender and receiver disagree about the layout, so
// they fail the message.
bool End(ByteReader& reader)
{
    return reader.AtEnd() || reader.Fail();
}

} // namespace

// ---- encoding
// -----------------------------------------------------------------------------------------------

std::vector<std::uint8_t> WireProtocol::Encode(const Hello& message)
{
    ByteWriter writer = Begin(Type::Hello);
    writer.WriteU16(message.Version);
    writer.WriteString(message.SessionName);
    writer.WriteString(message.Region);
    WriteBytes(writer, message.Token);
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const Welcome& message)
{
    ByteWriter writer = Begin(Type::Welcome);
    writer.WriteU16(message.Version);
    WritePlayer(writer, message.LocalPlayer);
    writer.WriteU16(message.TickRate);
    WriteTick(writer, message.ServerTick);
    writer.WriteU8(static_cast<std::uint8_t>(message.ServerMode));
    WritePlayer(writer, message.HostPlayer);
    writer.WriteU16(message.MaxPlayers);
    writer.WriteU8(message.IsOpen ? 1 : 0);
    writer.WriteU8(message.IsVisible ? 1 : 0);
    writer.WriteString(message.SessionName);
    writer.WriteString(message.Region);
    // The count goes ahead of the list so that Decode can size it; more than kMaxPlayers entries
    // would be refused there.
    writer.WriteVarU32(static_cast<std::uint32_t>(message.Players.size()));
    for (PlayerRef player : message.Players)
    {
        WritePlayer(writer, player);
    }
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const Refused& message)
{
    ByteWriter writer = Begin(Type::Refused);
    writer.WriteU8(static_cast<std::uint8_t>(message.Reason));
    // Decode reads the words with the same limit, so a longer text would fail the whole refusal,
    // reason included. A text of 300 bytes is cut to its first 256.
    writer.WriteString(message.Why.size() <= kMaxNameBytes
                           ? std::string_view(message.Why)
                           : std::string_view(message.Why).substr(0, kMaxNameBytes));
    return writer.Take();
}

// Joining and leaving share one body, so the caller passes the type, and the receiver can tell the
// two apart only by what ReadType returned.
std::vector<std::uint8_t> WireProtocol::Encode(MessageType type, const PlayerEvent& message)
{
    ByteWriter writer = Begin(type);
    WritePlayer(writer, message.Player);
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const Spawn& message)
{
    ByteWriter writer = Begin(Type::Spawn);
    writer.WriteVarU32(message.Id.Raw);
    writer.WriteU32(message.Template.Raw);
    writer.WriteString(message.SceneKey);
    WritePlayer(writer, message.InputAuthority);
    WriteTick(writer, message.SpawnTick);
    WriteTick(writer, message.StateTick);
    WriteFloat(writer, message.Position.x);
    WriteFloat(writer, message.Position.y);
    WriteFloat(writer, message.Position.z);
    WriteFloat(writer, message.Rotation.x);
    WriteFloat(writer, message.Rotation.y);
    WriteFloat(writer, message.Rotation.z);
    WriteFloat(writer, message.Rotation.w);
    // Words are written in variable length, so small values take fewer bytes. With the most words,
    // 5 * 65536 = 327680 bytes are needed, which leaves room for the other fields below
    // kMaxMessageBytes.
    writer.WriteVarU32(static_cast<std::uint32_t>(message.Words.size()));
    for (std::uint32_t word : message.Words)
    {
        writer.WriteVarU32(word);
    }
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const Despawn& message)
{
    ByteWriter writer = Begin(Type::Despawn);
    writer.WriteVarU32(message.Id.Raw);
    // An object without state words still writes its count of 0, because Decode requires a count.
    writer.WriteVarU32(static_cast<std::uint32_t>(message.Words.size()));
    for (std::uint32_t word : message.Words)
    {
        writer.WriteVarU32(word);
    }
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const RpcCall& message)
{
    ByteWriter writer = Begin(Type::Rpc);
    writer.WriteVarU32(message.Id.Raw);
    writer.WriteVarU32(message.Behaviour);
    writer.WriteVarU32(message.Rpc);
    WritePlayer(writer, message.Source);
    WriteTick(writer, message.CallTick);
    WriteBytes(writer, message.Payload);
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const InputAuthorityChange& message)
{
    ByteWriter writer = Begin(Type::InputAuthority);
    writer.WriteVarU32(message.Id.Raw);
    WritePlayer(writer, message.Player);
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const ShutdownNotice& message)
{
    ByteWriter writer = Begin(Type::Shutdown);
    writer.WriteI32(static_cast<std::int32_t>(message.Reason));
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const PlayerObject& message)
{
    ByteWriter writer = Begin(Type::PlayerObject);
    WritePlayer(writer, message.Player);
    writer.WriteVarU32(message.Id.Raw);
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const SessionFlags& message)
{
    ByteWriter writer = Begin(Type::SessionFlags);
    writer.WriteU8(message.IsOpen ? 1 : 0);
    writer.WriteU8(message.IsVisible ? 1 : 0);
    return writer.Take();
}

std::vector<std::uint8_t> WireProtocol::Encode(const InputPacket& message)
{
    ByteWriter writer = Begin(Type::Input);
    WriteTick(writer, message.AckTick);
    writer.WriteU32(message.SendTime);
    writer.WriteU32(message.EchoTime);
    writer.WriteU16(message.HoldTime);
    WriteTick(writer, message.FirstTick);
    // One byte holds the count, as Decode accepts at most kMaxInputsPerPacket. The inputs carry no
    // ticks of their own; their position after FirstTick gives the tick, so the list must have no
    // gaps.
    writer.WriteU8(static_cast<std::uint8_t>(message.Inputs.size()));
    for (const NetworkInput& input : message.Inputs)
    {
        writer.WriteU8(static_cast<std::uint8_t>(input.Size()));
        writer.WriteBytes(input.Bytes());
    }
    return writer.Take();
}

// Writes into the caller's writer and does not take the buffer, because the snapshot body is
// appended behind the header. It therefore writes the type byte itself instead of calling Begin.
void WireProtocol::WriteHeader(ByteWriter& writer, const SnapshotHeader& header)
{
    writer.WriteU8(static_cast<std::uint8_t>(Type::Snapshot));
    WriteTick(writer, header.FrameTick);
    WriteTick(writer, header.Baseline);
    writer.WriteU32(header.EchoTime);
    writer.WriteU16(header.HoldTime);
    writer.WriteU32(header.SendTime);
    // The signed slack travels as its two's complement byte: -3 is sent as 253, and Decode casts
    // it back to -3.
    writer.WriteU8(static_cast<std::uint8_t>(header.InputSlack));
}

// ---- decoding
// -----------------------------------------------------------------------------------------------

bool WireProtocol::ReadType(ByteReader& reader, MessageType& type)
{
    std::uint8_t byte = 0;
    if (!reader.ReadU8(byte))
    {
        return false;
    }
    // The cases list the accepted types, so a byte in a gap of the numbering, such as 13, fails. A
    // new MessageType must be added here too, or its packets are refused.
    switch (static_cast<Type>(byte))
    {
    case Type::Hello:
    case Type::Welcome:
    case Type::Refused:
    case Type::PlayerJoined:
    case Type::PlayerLeft:
    case Type::Spawn:
    case Type::Despawn:
    case Type::Rpc:
    case Type::InputAuthority:
    case Type::Shutdown:
    case Type::PlayerObject:
    case Type::SessionFlags:
    case Type::Snapshot:
    case Type::Input:
        type = static_cast<Type>(byte);
        return true;
    }
    return reader.Fail();
}

// The version is read but not compared, so a hello of another version with this layout still
// decodes and the caller can decide on it.
bool WireProtocol::Decode(ByteReader& reader, Hello& message)
{
    reader.ReadU16(message.Version);
    reader.ReadString(message.SessionName, kMaxNameBytes);
    reader.ReadString(message.Region, kMaxNameBytes);
    ReadBytes(reader, message.Token, kMaxTokenBytes);
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, Welcome& message)
{
    reader.ReadU16(message.Version);
    ReadPlayer(reader, message.LocalPlayer);
    reader.ReadU16(message.TickRate);
    ReadTick(reader, message.ServerTick);
    std::uint8_t mode = 0;
    reader.ReadU8(mode);
    // The sender of a welcome runs the session, so modes other than Server and Host are refused
    // before the cast.
    if (mode != static_cast<std::uint8_t>(GameMode::Server) &&
        mode != static_cast<std::uint8_t>(GameMode::Host))
    {
        return reader.Fail();
    }
    message.ServerMode = static_cast<GameMode>(mode);
    ReadPlayer(reader, message.HostPlayer);
    reader.ReadU16(message.MaxPlayers);
    ReadBool(reader, message.IsOpen);
    ReadBool(reader, message.IsVisible);
    reader.ReadString(message.SessionName, kMaxNameBytes);
    reader.ReadString(message.Region, kMaxNameBytes);
    std::uint32_t count = 0;
    // The count is checked before the resize, so at most kMaxPlayers entries are allocated. A tick
    // rate of 0 or a welcome that assigns no player is refused as well.
    if (!reader.ReadVarU32(count) || count > kMaxPlayers || message.TickRate == 0 ||
        message.LocalPlayer.IsNone())
    {
        return reader.Fail();
    }
    message.Players.resize(count);
    for (PlayerRef& player : message.Players)
    {
        ReadPlayer(reader, player);
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, Refused& message)
{
    std::uint8_t reason = 0;
    reader.ReadU8(reason);
    // Checked before the cast, so Reason receives a value from 1 to 5 or is left alone.
    if (reason < 1 || reason > 5)
    {
        return reader.Fail();
    }
    message.Reason = static_cast<NetConnectFailedReason>(reason);
    // The reason leads, so that a client of another protocol version still reads it; the words follow.
    if (!reader.AtEnd())
    {
        // The words are optional: when the packet ends after the reason, Why keeps what the
        // caller's struct held.
        reader.ReadString(message.Why, kMaxNameBytes);
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, PlayerEvent& message)
{
    ReadPlayer(reader, message.Player);
    // Catches both a player sent as none and one that ReadPlayer could not read.
    if (message.Player.IsNone())
    {
        return reader.Fail();
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, Spawn& message)
{
    reader.ReadVarU32(message.Id.Raw);
    reader.ReadU32(message.Template.Raw);
    reader.ReadString(message.SceneKey, kMaxNameBytes);
    ReadPlayer(reader, message.InputAuthority);
    ReadTick(reader, message.SpawnTick);
    ReadTick(reader, message.StateTick);
    ReadFloat(reader, message.Position.x);
    ReadFloat(reader, message.Position.y);
    ReadFloat(reader, message.Position.z);
    ReadFloat(reader, message.Rotation.x);
    ReadFloat(reader, message.Rotation.y);
    ReadFloat(reader, message.Rotation.z);
    ReadFloat(reader, message.Rotation.w);
    std::uint32_t count = 0;
    // A word takes at least one byte, so a count above the bytes left cannot be met: 1000 words
    // with 200 bytes left fail before the resize allocates anything. The object must also be
    // identifiable, by a scene key or, when that is empty, by a valid template.
    if (!reader.ReadVarU32(count) || count > kMaxSpawnWords || count > reader.Remaining() ||
        !message.Id.IsValid() || (message.SceneKey.empty() && !message.Template.IsValid()))
    {
        return reader.Fail();
    }
    message.Words.resize(count);
    for (std::uint32_t& word : message.Words)
    {
        reader.ReadVarU32(word);
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, Despawn& message)
{
    reader.ReadVarU32(message.Id.Raw);
    if (!message.Id.IsValid())
    {
        return reader.Fail();
    }
    std::uint32_t count = 0;
    // The same bound as for a spawn, tested before the resize; a count of 0 passes and leaves
    // Words empty.
    if (!reader.ReadVarU32(count) || count > kMaxSpawnWords || count > reader.Remaining())
    {
        return reader.Fail();
    }
    message.Words.resize(count);
    for (std::uint32_t& word : message.Words)
    {
        reader.ReadVarU32(word);
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, RpcCall& message)
{
    // Both indices are read into 32 bits and range-checked before they are narrowed. Cast
    // directly, 65537 would turn into 1 and address a different call.
    std::uint32_t behaviour = 0;
    std::uint32_t rpc = 0;
    reader.ReadVarU32(message.Id.Raw);
    reader.ReadVarU32(behaviour);
    reader.ReadVarU32(rpc);
    ReadPlayer(reader, message.Source);
    ReadTick(reader, message.CallTick);
    ReadBytes(reader, message.Payload, kMaxRpcPayload);
    if (behaviour > 0xFFFF || rpc > 0xFFFF || !message.Id.IsValid())
    {
        return reader.Fail();
    }
    message.Behaviour = static_cast<std::uint16_t>(behaviour);
    message.Rpc = static_cast<std::uint16_t>(rpc);
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, InputAuthorityChange& message)
{
    reader.ReadVarU32(message.Id.Raw);
    ReadPlayer(reader, message.Player);
    // Just the object id has to be valid; a change to no player passes.
    if (!message.Id.IsValid())
    {
        return reader.Fail();
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, ShutdownNotice& message)
{
    std::int32_t reason = 0;
    reader.ReadI32(reason);
    message.Reason = static_cast<ShutdownReason>(reason);
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, PlayerObject& message)
{
    ReadPlayer(reader, message.Player);
    reader.ReadVarU32(message.Id.Raw);
    // The reverse of an authority change: the player is required, while the id goes unchecked
    // because 0 is a legal value that clears the object.
    if (message.Player.IsNone())
    {
        return reader.Fail();
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, SessionFlags& message)
{
    ReadBool(reader, message.IsOpen);
    ReadBool(reader, message.IsVisible);
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, InputPacket& message)
{
    ReadTick(reader, message.AckTick);
    reader.ReadU32(message.SendTime);
    reader.ReadU32(message.EchoTime);
    reader.ReadU16(message.HoldTime);
    ReadTick(reader, message.FirstTick);
    std::uint8_t count = 0;
    if (!reader.ReadU8(count) || count > kMaxInputsPerPacket)
    {
        return reader.Fail();
    }
    message.Inputs.resize(count);
    for (NetworkInput& input : message.Inputs)
    {
        std::uint8_t size = 0;
        std::span<const std::uint8_t> bytes;
        // The size is held against the input's capacity before its bytes are taken and handed to
        // SetBytes. A size of 0 is accepted, so an empty input keeps its place and the later ones
        // keep their ticks.
        if (!reader.ReadU8(size) || size > NetworkInput::kCapacity || !reader.ReadSpan(size, bytes))
        {
            return reader.Fail();
        }
        input.SetBytes(bytes);
    }
    // Keeps FirstTick + i from overflowing for each input. With 3 inputs the highest first tick
    // accepted is 0x7FFFFFFC. Subtracting from the limit avoids an overflow in the test itself.
    if (count > 0 && message.FirstTick.Raw > 0x7FFFFFFF - count)
    {
        return reader.Fail();
    }
    return End(reader);
}

bool WireProtocol::Decode(ByteReader& reader, SnapshotHeader& header)
{
    ReadTick(reader, header.FrameTick);
    ReadTick(reader, header.Baseline);
    reader.ReadU32(header.EchoTime);
    reader.ReadU16(header.HoldTime);
    reader.ReadU32(header.SendTime);
    std::uint8_t slack = 0;
    reader.ReadU8(slack);
    header.InputSlack = static_cast<std::int8_t>(slack);
    // A frame needs a real tick, and its baseline must be older: frame 40 against 38 passes,
    // against 40 it fails. Baseline 0 passes for any frame that has a tick. ReadTick yields 0 on
    // failure, so an unreadable frame tick ends here too.
    if (header.FrameTick.Raw == 0 || header.Baseline.Raw >= header.FrameTick.Raw)
    {
        return reader.Fail();
    }
    // Asks for the reader's state instead of calling End, since the snapshot body still follows in
    // the same reader.
    return reader.Ok();
}

} // namespace Vantrel::Platform::Net
