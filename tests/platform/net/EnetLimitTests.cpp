#include "RawPeer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/EnetDatagramCheck.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkRunner.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// Engine time per frame, not real time: Frame waits about 2 ms, so 60 frames are one engine second
// but can pass in a fraction of a real one.
constexpr float kFrame = 1.0f / 60.0f;

// A server runner on 127.0.0.1 over ENet, stepped by the test.
class EnetServerTest : public ::testing::Test
{
protected:
    void StartServer(EnetTransportOptions options = {})
    {
        _serverTransport = std::make_shared<EnetTransport>(std::move(options));
        GameObject& object = GameObject::Create("Server");
        _server = &object.AddComponent<NetworkRunner>();
        StartGameArgs args;
        args.Mode = GameMode::Server;
        args.SessionName = "room";
        args.Region = "eu";
        args.PlayerCount = 4;
        // Port 0 lets the system choose a free port, so no fixed number can clash with another
        // process. BoundPort reads the number once the server listens.
        args.Address = NetAddress{"127.0.0.1", 0};
        args.Transport = _serverTransport;
        auto start = _server->StartGame(args);
        // The start has to be complete when StartGame returns; no engine step is made to finish
        // it.
        ASSERT_TRUE(start.IsCompleted() && start.GetResult().Ok);
        _port = _serverTransport->BoundPort();
    }

    // One frame: the others pump, a moment passes for the datagrams, the engine steps.
    void Frame(const std::function<void()>& pump = {})
    {
        if (pump)
        {
            pump();
        }
        // With no descriptors, poll is just a 2 ms sleep. It comes between the pump and the step
        // so that what the pump sent can be there when the server reads.
        poll(nullptr, 0, 2);
        _engine.Step(kFrame);
    }

    // Region and session name have to match those in StartServer. Before StartServer has run, the
    // port is still 0.
    TransportEndpoint ServerEndpoint() const
    {
        return TransportEndpoint{"eu", "room", NetAddress{"127.0.0.1", _port}};
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine _engine;
    std::shared_ptr<EnetTransport> _serverTransport;
    // Not owned here: the runner is a component of the "Server" object.
    NetworkRunner* _server = nullptr;
    std::uint16_t _port = 0;
};

TEST_F(EnetServerTest, FortySilentConnectionsFromOneAddressLeaveRoomForARealClientFromAnother)
{
    StartServer();
    std::vector<std::unique_ptr<RawPeer>> silent;
    for (int i = 0; i < 40; ++i)
    {
        // Each peer gets its own transport, and none names a local address, so to the server all
        // forty come from the same one.
        silent.push_back(std::make_unique<RawPeer>(std::make_shared<EnetTransport>()));
        std::string error;
        // Ok says only that the attempt has begun. Whether the server took the connection shows
        // later in connected.
        ASSERT_EQ(silent.back()->Transport().Connect(ServerEndpoint(), error), ShutdownReason::Ok) << error;
    }
    const auto pumpSilent = [&]
    {
        for (auto& peer : silent)
        {
            peer->Pump();
        }
    };
    // Lets the silent peers take whatever the server will give them before the real client asks;
    // otherwise the client might simply win the race.
    for (int i = 0; i < 30; ++i)
    {
        Frame(pumpSilent);
    }

    GameObject& object = GameObject::Create("Client");
    NetworkRunner& client = object.AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.Mode = GameMode::Client;
    args.SessionName = "room";
    args.Region = "eu";
    args.Address = NetAddress{"127.0.0.1", _port};
    args.Transport =
        std::make_shared<EnetTransport>(EnetTransportOptions{WireProtocol::kMaxMessageBytes, 4, "127.0.0.2"});
    auto start = client.StartGame(args);
    int frames = 0;
    // The bound of 600 only ends a failed run. The real measure is the check for fewer than 60
    // frames, one engine second, below.
    for (; frames < 600 && !start.IsCompleted(); ++frames)
    {
        Frame(pumpSilent);
    }
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.GetResult().Ok) << start.GetResult().ErrorMessage;
    EXPECT_LT(frames, 60) << "joined at once, not once the silent connections were dropped";
    // Counted once, here, because it is also the number of drops that the loop further down waits
    // for.
    const auto admittedSilent =
        std::count_if(silent.begin(), silent.end(), [](const auto& p) { return p->connected; });
    EXPECT_LE(admittedSilent, 4) << "a few connections per address";
    // The silent peers were sent no Hello by this test, so even those with a connection are not
    // players.
    EXPECT_EQ(_server->ActivePlayers().size(), 1u);

    // Past the admission time the silent ones are dropped.
    for (int i = 0;
         i < 400 && _server->GetStatistics().DroppedConnections < static_cast<std::uint64_t>(admittedSilent);
         ++i)
    {
        Frame(pumpSilent);
    }
    // The loop stops as soon as the number is reached, so a higher count would mean that somebody
    // else was dropped along with them.
    EXPECT_EQ(_server->GetStatistics().DroppedConnections, static_cast<std::uint64_t>(admittedSilent));
    EXPECT_TRUE(client.IsRunning());
}

// A connection attempt that sends ENet's connect and then never answers: its handshake stays half open.
std::unique_ptr<EnetTransport> HalfOpenFrom(const std::string& local, const TransportEndpoint& server)
{
    // The caller has to keep the returned transport alive and not pump it: the unread answer is
    // what holds the handshake half open.
    auto transport =
        std::make_unique<EnetTransport>(EnetTransportOptions{WireProtocol::kMaxMessageBytes, 4, local});
    std::string error;
    // EXPECT and not ASSERT, since a fatal gtest assertion can only stand in a function that
    // returns void.
    EXPECT_EQ(transport->Connect(server, error), ShutdownReason::Ok) << error;
    // ENet only queues the connect command. As nothing services this transport later, the flush is
    // what puts it on the wire.
    transport->Flush();
    return transport;
}

struct HalfOpenCase
{
    // Becomes part of the test's name, where gtest takes only letters, digits and underscores.
    const char* name;
    EnetTransportOptions server;
    // The real client is started right away, or once the half-open attempts have been answered for a while.
    int framesBeforeTheClient;
};

class EnetHalfOpenTest : public EnetServerTest, public ::testing::WithParamInterface<HalfOpenCase>
{
};

TEST_P(EnetHalfOpenTest, SixteenHalfOpenConnectsFromFourAddressesLeaveRoomForARealClient)
{
    StartServer(GetParam().server);
    std::vector<std::unique_ptr<EnetTransport>> halfOpen;
    for (int address = 3; address <= 6; ++address)
    {
        for (int i = 0; i < 4; ++i)
        {
            halfOpen.push_back(HalfOpenFrom("127.0.0." + std::to_string(address), ServerEndpoint()));
        }
    }
    for (int i = 0; i < GetParam().framesBeforeTheClient; ++i)
    {
        // No pump is passed: only the server runs here, answering attempts that will not reply.
        Frame();
    }

    GameObject& object = GameObject::Create("Client");
    NetworkRunner& client = object.AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.Mode = GameMode::Client;
    args.SessionName = "room";
    args.Region = "eu";
    args.Address = NetAddress{"127.0.0.1", _port};
    args.Transport =
        std::make_shared<EnetTransport>(EnetTransportOptions{WireProtocol::kMaxMessageBytes, 4, "127.0.0.2"});
    auto start = client.StartGame(args);
    // ENet's own handshake wait would hold the slots for about 30 s; well within it the client is in.
    // Frames in real time, so the client's own connect time-out means seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!start.IsCompleted() && std::chrono::steady_clock::now() < until)
    {
        // With the 2 ms in Frame this makes about 18 ms of real time for 16.7 ms of engine time,
        // so the two clocks run nearly alike.
        poll(nullptr, 0, 16);
        Frame();
    }
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.GetResult().Ok) << start.GetResult().ErrorMessage;
    EXPECT_EQ(_server->ActivePlayers().size(), 1u);
}

// The last two options are the cap on half-open connections and the handshake time in
// milliseconds. Each case makes one of them tight and the other loose: a cap of 4 with 60000 ms,
// then a cap of 64 with 1000 ms. So each limit has to free the slots by itself.
INSTANTIATE_TEST_SUITE_P(
    Enet, EnetHalfOpenTest,
    ::testing::Values(
        // The cap lets the attempts beyond it go at once: the client joins among the free slots.
        HalfOpenCase{"CappedOverAllAddresses",
                     EnetTransportOptions{WireProtocol::kMaxMessageBytes, 4, {}, 4, 60000}, 10},
        // No cap to speak of, but a short handshake: the slots come free after it.
        HalfOpenCase{"ShortHandshake", EnetTransportOptions{WireProtocol::kMaxMessageBytes, 4, {}, 64, 1000},
                     10}),
    [](const auto& info) { return std::string(info.param.name); });

struct PacketCase
{
    const char* name;
    std::size_t bytes;
    bool keptAndRefusedByTheRunner; // delivered (an unreadable message, so the runner drops the sender)
};

class EnetPacketSizeTest : public EnetServerTest, public ::testing::WithParamInterface<PacketCase>
{
};

TEST_P(EnetPacketSizeTest, APacketPastTheLimitDropsItsSenderWithoutReachingTheRunner)
{
    const PacketCase& c = GetParam();
    StartServer(EnetTransportOptions{64 * 1024, 4, {}});
    // The sender's own limit is 64 MiB, far above the server's 64 KiB, so that even the 30 MiB
    // packet gets out and it is the server that refuses it.
    RawPeer sender(std::make_shared<EnetTransport>(EnetTransportOptions{64u << 20, 4, {}}));
    std::string error;
    ASSERT_EQ(sender.Transport().Connect(ServerEndpoint(), error), ShutdownReason::Ok);
    for (int i = 0; i < 300 && !sender.Saw(WireProtocol::MessageType::Welcome); ++i)
    {
        Frame(
            [&]
            {
                sender.Pump();
                // The Hello is repeated every 20 frames until anything at all has come back. The
                // loop counter i is captured by reference, which works because Frame calls the
                // lambda before it returns.
                if (sender.connected && sender.received.empty() && i % 20 == 0)
                {
                    sender.Send(TransportChannel::Reliable, WireProtocol::Encode(WireProtocol::Hello{
                                                                WireProtocol::kVersion, "room", "eu", {}}));
                }
            });
    }
    // The sender has to be a player first; otherwise the empty player list at the end would prove
    // nothing.
    ASSERT_EQ(_server->ActivePlayers().size(), 1u);

    std::vector<std::uint8_t> packet(c.bytes, 0xEE);
    sender.Send(TransportChannel::Reliable, packet);
    for (int i = 0; i < 600 && !sender.disconnected; ++i)
    {
        Frame([&] { sender.Pump(); });
    }
    EXPECT_TRUE(sender.disconnected);
    EXPECT_TRUE(_server->ActivePlayers().empty());
    // Both ways end in a disconnect, and this count tells them apart. 60 KiB (61440 bytes) is
    // under 65536, reaches the runner and is counted as malformed. 65537 bytes are stopped before
    // the runner, so its count stays 0.
    EXPECT_EQ(_server->GetStatistics().MalformedPackets, c.keptAndRefusedByTheRunner ? 1u : 0u);
    EXPECT_TRUE(_server->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Enet, EnetPacketSizeTest,
                         ::testing::Values(PacketCase{"UnderTheLimit", 60 * 1024, true},
                                           PacketCase{"JustPastTheLimit", 64 * 1024 + 1, false},
                                           PacketCase{"ThirtyMegabytes", 30u << 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the datagram check
// ------------------------------------------------------------------------------------------

std::vector<std::uint8_t> Datagram(std::uint16_t peer, bool sentTime, std::uint8_t command,
                                   std::uint32_t totalLength, std::uint16_t dataLength)
{
    std::vector<std::uint8_t> bytes;
    // An ENet datagram starts with the peer number, whose high bits carry flags. With the
    // sent-time flag the header has two more bytes, left at zero here, hence the 4 or 2 below.
    const std::uint16_t rawPeer = ENET_HOST_TO_NET_16(
        static_cast<std::uint16_t>(peer | (sentTime ? ENET_PROTOCOL_HEADER_FLAG_SENT_TIME : 0)));
    bytes.resize(sentTime ? 4 : 2);
    std::memcpy(bytes.data(), &rawPeer, 2);
    ENetProtocol protocol;
    // What is not set below stays zero, fragment number and offset among it, so a fragment built
    // here is the first of its packet.
    std::memset(&protocol, 0, sizeof protocol);
    protocol.header.command = static_cast<std::uint8_t>(command | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
    // ENet masks the flags off before it looks up the size, so the acknowledge flag does no harm.
    const std::size_t size = enet_protocol_command_size(protocol.header.command);
    // Both fragment commands share one layout, so sendFragment serves for either.
    if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
        command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT)
    {
        protocol.sendFragment.totalLength = ENET_HOST_TO_NET_32(totalLength);
        protocol.sendFragment.fragmentCount = ENET_HOST_TO_NET_32(totalLength / 1000 + 1);
        protocol.sendFragment.dataLength = ENET_HOST_TO_NET_16(dataLength);
    }
    else if (command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE)
    {
        protocol.sendReliable.dataLength = ENET_HOST_TO_NET_16(dataLength);
    }
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&protocol);
    // ENetProtocol is a union of all commands; only the first size bytes belong to this one. A
    // fragment for peer 3 with 900 bytes of data comes to 4 + 24 + 900 = 928 bytes.
    bytes.insert(bytes.end(), raw, raw + size);
    bytes.resize(bytes.size() + dataLength, 0xAB);
    return bytes;
}

struct DatagramCase
{
    const char* name;
    std::vector<std::uint8_t> datagram;
    // The peer number that the check should report, or nullopt where it should find no oversized
    // packet.
    std::optional<std::uint16_t> sender;
};

class EnetDatagramCheckTest : public ::testing::TestWithParam<DatagramCase>
{
};

TEST_P(EnetDatagramCheckTest, FindsTheSenderOfAnOversizedPacketFromItsFirstFragment)
{
    const DatagramCase& c = GetParam();
    // The limit is 65536 bytes. A fragment that announces 30 MiB is past it and names peer 3; one
    // that announces 60000 is within it and names nobody. A connection request bears ENet's
    // maximum peer number, which stands for no peer yet, so there is no sender to report whatever
    // length it announces.
    EXPECT_EQ(EnetDatagramCheck::OversizedSender(c.datagram, 64 * 1024, false), c.sender);
}

INSTANTIATE_TEST_SUITE_P(
    Enet, EnetDatagramCheckTest,
    ::testing::Values(
        DatagramCase{"ReliableFragmentOfAHugePacket",
                     Datagram(3, true, ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 30u << 20, 900), 3},
        DatagramCase{"UnreliableFragmentOfAHugePacket",
                     Datagram(7, false, ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT, 1u << 20, 900), 7},
        DatagramCase{"FragmentOfAPacketWithinTheLimit",
                     Datagram(3, true, ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 60000, 900), std::nullopt},
        DatagramCase{"ASmallReliablePacket", Datagram(2, true, ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 0, 100),
                     std::nullopt},
        DatagramCase{
            "AConnectionRequest",
            Datagram(ENET_PROTOCOL_MAXIMUM_PEER_ID, true, ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 30u << 20, 0),
            std::nullopt},
        DatagramCase{"CutInsideTheCommand",
                     []
                     {
                         auto d = Datagram(3, true, ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 30u << 20, 0);
                         // Without data the datagram is 4 + 24 = 28 bytes. Cutting 6 takes the
                         // fragment offset and the last two bytes of the total length, so the
                         // length can no longer be read.
                         d.resize(d.size() - 6);
                         return d;
                     }(),
                     std::nullopt},
        DatagramCase{"OneByte", std::vector<std::uint8_t>{0x01}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnetDatagramCheckTest, ASecondCommandAfterASoundOneIsReadToo)
{
    auto datagram = Datagram(5, true, ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 0, 40);
    const auto fragment = Datagram(5, true, ENET_PROTOCOL_COMMAND_SEND_FRAGMENT, 30u << 20, 100);
    // A datagram has one header, so the second one's four header bytes are skipped. The fragment
    // then starts at byte 4 + 6 + 40 = 50, found only by stepping over the first command together
    // with its data.
    datagram.insert(datagram.end(), fragment.begin() + 4, fragment.end());
    EXPECT_EQ(EnetDatagramCheck::OversizedSender(datagram, 64 * 1024, false),
              std::optional<std::uint16_t>(5));
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
