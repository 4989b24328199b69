#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/GameMode.h"
#include "platform/net/NetConnectFailedReason.h"
#include "platform/net/NetworkId.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkPrefabId.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/ShutdownReason.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{

class ByteReader;
class ByteWriter;

// The messages runners exchange. Every transport packet holds one message: a type byte and its fields. On the
// reliable channel: the client's hello, the server's welcome or refusal, players joining and leaving, spawns,
// despawns, remote procedure calls, authority changes, the session flags and the shutdown notice. On the
// unreliable channel: the server's snapshots and the client's inputs.
//
// Decoding checks every count and length against the bytes present and the limits below and fails for a
// message with bytes left over; a failed decode means a malformed or hostile packet.
class WireProtocol
{
public:
    WireProtocol() = delete;

    static constexpr std::uint16_t kVersion = 4;
    static constexpr std::size_t kMaxNameBytes = 256;
    static constexpr std::size_t kMaxTokenBytes = 1024;
    static constexpr std::size_t kMaxPlayers = 1024;
    static constexpr std::size_t kMaxSpawnWords = 1u << 16;
    static constexpr std::size_t kMaxRpcPayload = 1u << 16;
    static constexpr std::size_t kMaxInputsPerPacket = 32;
    // The largest message the protocol sends: a spawn with the most words (each at most five bytes) and the
    // longest scene key. Transports refuse larger packets; snapshots stay within it.
    static constexpr std::size_t kMaxMessageBytes = 384 * 1024;
    static_assert(64 + kMaxNameBytes + 5 * kMaxSpawnWords <= kMaxMessageBytes);

    enum class MessageType : std::uint8_t
    {
        Hello = 1,
        Welcome = 2,
        Refused = 3,
        PlayerJoined = 4,
        PlayerLeft = 5,
        Spawn = 6,
        Despawn = 7,
        Rpc = 8,
        InputAuthority = 9,
        Shutdown = 10,
        PlayerObject = 11,
        SessionFlags = 12,
        Snapshot = 20,
        Input = 21,
    };

    struct Hello
    {
        std::uint16_t Version = kVersion;
        std::string SessionName;
        std::string Region;
        std::vector<std::uint8_t> Token;
    };
    struct Welcome
    {
        std::uint16_t Version = kVersion;
        PlayerRef LocalPlayer;
        std::uint16_t TickRate = 60;
        Tick ServerTick;
        GameMode ServerMode = GameMode::Server;
        PlayerRef HostPlayer; // the state authority's player; none for a dedicated server
        std::uint16_t MaxPlayers = 0;
        bool IsOpen = true;
        bool IsVisible = true;
        std::string SessionName;
        std::string Region;
        std::vector<PlayerRef> Players;
    };
    struct Refused
    {
        NetConnectFailedReason Reason = NetConnectFailedReason::ServerRefused;
        // The server's own words on why (at most kMaxNameBytes; may be empty).
        std::string Why;
    };
    struct PlayerEvent
    {
        PlayerRef Player;
    };
    struct Spawn
    {
        NetworkId Id;
        NetworkPrefabId Template;
        std::string SceneKey; // empty unless the object was placed in a scene
        PlayerRef InputAuthority;
        Tick SpawnTick;
        Tick StateTick; // the tick whose state the words hold
        Vector3 Position;
        Quaternion Rotation;
        std::vector<std::uint32_t> Words;
    };
    struct Despawn
    {
        NetworkId Id;
        // The object's state words as it left (empty when the object was destroyed): a peer applies them
        // and runs the change callbacks before the object's Despawned, so it leaves with the state the
        // state authority last gave it even when no snapshot carried that state.
        std::vector<std::uint32_t> Words;
    };
    struct RpcCall
    {
        NetworkId Id;
        std::uint16_t Behaviour = 0;
        std::uint16_t Rpc = 0;
        PlayerRef Source; // set by the server when it relays a call; ignored in calls from clients
        Tick CallTick;
        std::vector<std::uint8_t> Payload;
    };
    struct InputAuthorityChange
    {
        NetworkId Id;
        PlayerRef Player;
    };
    struct ShutdownNotice
    {
        ShutdownReason Reason = ShutdownReason::Ok;
    };
    struct PlayerObject
    {
        PlayerRef Player;
        NetworkId Id; // 0 clears it
    };
    struct SessionFlags
    {
        bool IsOpen = true;
        bool IsVisible = true;
    };
    // Followed by the snapshot body (SnapshotCodec).
    struct SnapshotHeader
    {
        Tick FrameTick;
        Tick Baseline;              // 0: the body is against nothing
        std::uint32_t EchoTime = 0; // the newest client send time the server has seen, in ms
        std::uint16_t HoldTime = 0; // ms between receiving that and sending this
        std::uint32_t SendTime = 0; // the server's clock in ms
        // How many ticks ahead of its need the client's newest input was when the server took the input of
        // the newest tick it simulated (negative: it was missing); 0 before the first one.
        std::int8_t InputSlack = 0;
    };
    struct InputPacket
    {
        Tick AckTick; // the newest snapshot the client rebuilt
        std::uint32_t SendTime = 0;
        std::uint32_t EchoTime = 0;
        std::uint16_t HoldTime = 0;
        Tick FirstTick; // Inputs[i] is the input of FirstTick + i
        std::vector<NetworkInput> Inputs;
    };

    static std::vector<std::uint8_t> Encode(const Hello& message);
    static std::vector<std::uint8_t> Encode(const Welcome& message);
    static std::vector<std::uint8_t> Encode(const Refused& message);
    static std::vector<std::uint8_t> Encode(MessageType type, const PlayerEvent& message);
    static std::vector<std::uint8_t> Encode(const Spawn& message);
    static std::vector<std::uint8_t> Encode(const Despawn& message);
    static std::vector<std::uint8_t> Encode(const RpcCall& message);
    static std::vector<std::uint8_t> Encode(const InputAuthorityChange& message);
    static std::vector<std::uint8_t> Encode(const ShutdownNotice& message);
    static std::vector<std::uint8_t> Encode(const PlayerObject& message);
    static std::vector<std::uint8_t> Encode(const SessionFlags& message);
    static std::vector<std::uint8_t> Encode(const InputPacket& message);
    static void WriteHeader(ByteWriter& writer, const SnapshotHeader& header);

    static bool ReadType(ByteReader& reader, MessageType& type);
    // Each reads the fields after the type byte; all but the snapshot header require the end of the bytes.
    static bool Decode(ByteReader& reader, Hello& message);
    static bool Decode(ByteReader& reader, Welcome& message);
    static bool Decode(ByteReader& reader, Refused& message);
    static bool Decode(ByteReader& reader, PlayerEvent& message);
    static bool Decode(ByteReader& reader, Spawn& message);
    static bool Decode(ByteReader& reader, Despawn& message);
    static bool Decode(ByteReader& reader, RpcCall& message);
    static bool Decode(ByteReader& reader, InputAuthorityChange& message);
    static bool Decode(ByteReader& reader, ShutdownNotice& message);
    static bool Decode(ByteReader& reader, PlayerObject& message);
    static bool Decode(ByteReader& reader, SessionFlags& message);
    static bool Decode(ByteReader& reader, InputPacket& message);
    static bool Decode(ByteReader& reader, SnapshotHeader& header);
};

} // namespace Vantrel::Platform::Net
