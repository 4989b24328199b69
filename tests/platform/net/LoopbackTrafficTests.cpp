/*
 * Checks the traffic counters of two loopback transports against what was sent, lost and
 * delivered. Open connects a client to a server over a link without loss, and Advance then drives
 * everything: it moves the clock, polls and flushes both sides and sorts the sizes of arrived
 * messages by channel. Nothing arrives between calls to Advance, so a test sends, flushes,
 * advances and only then reads the counters.
 */
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/LoopbackTransport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantrel::Platform::Net
{
namespace
{

// A server and one client on a loopback whose clock the test moves.
class LoopbackTrafficTest : public ::testing::Test
{
protected:
    void Open(LinkConditions link)
    {
        _network = LoopbackNetwork::Create(link, 7);
        // The network reads the fixture's _now through this lambda, so simulated time stands still
        // until Advance changes it and the results do not depend on how fast the test runs.
        _network->SetClock([this] { return _now; });
        _server = std::dynamic_pointer_cast<LoopbackTransport>(_network->CreateTransport());
        _client = std::dynamic_pointer_cast<LoopbackTransport>(_network->CreateTransport());
        ASSERT_TRUE(_server && _client);
        std::string error;
        ASSERT_EQ(_server->Listen({"eu", "room"}, 4, error), ShutdownReason::Ok) << error;
        ASSERT_EQ(_client->Connect({"eu", "room"}, error), ShutdownReason::Ok) << error;
        // One second is far longer than the link's delay of 0.01, so the server has seen the
        // connection by the end of this call. Zero in _toClient means it has not.
        Advance(1.0);
        ASSERT_NE(_toClient, 0u);
    }

    // Moves the clock and polls both sides; records the server's connection to the client and what arrived.
    void Advance(double seconds)
    {
        _now += seconds;
        // The server goes first, so whatever the client flushes here reaches the server in a later
        // call at the earliest. A message and its acknowledgement therefore need more than one
        // Advance.
        for (LoopbackTransport* side : {_server.get(), _client.get()})
        {
            std::vector<TransportEvent> events;
            side->Poll(events);
            side->Flush();
            for (TransportEvent& event : events)
            {
                if (side == _server.get() && event.Type == TransportEvent::Kind::Connected)
                {
                    _toClient = event.Connection;
                }
                if (side == _client.get() && event.Type == TransportEvent::Kind::Received)
                {
                    (event.Channel == TransportChannel::Reliable ? reliableArrived : unreliableArrived)
                        .push_back(event.Data.size());
                }
            }
        }
    }

    double _now = 0.0;
    std::shared_ptr<LoopbackNetwork> _network;
    std::shared_ptr<LoopbackTransport> _server;
    std::shared_ptr<LoopbackTransport> _client;
    ConnectionId _toClient = 0;
    std::vector<std::size_t> reliableArrived;
    std::vector<std::size_t> unreliableArrived;
};

TEST_F(LoopbackTrafficTest, EachSideCountsTheDatagramsItSentAndReceivedByChannel)
{
    Open({0.01, 0.0, 0.0});
    // A copy, not a reference: it has to keep the counts from before the sends while the transport
    // goes on counting.
    const TransportTraffic before = _client->Traffic();
    for (std::size_t size : {100u, 250u, 7u})
    {
        _server->Send(_toClient, TransportChannel::Unreliable, std::vector<std::uint8_t>(size, 1));
    }
    _server->Send(_toClient, TransportChannel::Reliable, std::vector<std::uint8_t>(40, 2));
    _server->Flush();
    for (int i = 0; i < 4; ++i)
    {
        Advance(0.5); // the last acknowledgement arrives too
    }
    ASSERT_EQ(unreliableArrived.size(), 3u);
    ASSERT_EQ(reliableArrived.size(), 1u);

    const TransportTraffic& server = _server->Traffic();
    const TransportTraffic& client = _client->Traffic();
    EXPECT_EQ(server.SentUnreliable.Datagrams, 3u);
    // 100 + 250 + 7 = 357, with no framing added.
    EXPECT_EQ(server.SentUnreliable.Bytes, 357u) << "unreliable datagrams go out as they are";
    EXPECT_EQ(client.ReceivedUnreliable.Datagrams - before.ReceivedUnreliable.Datagrams, 3u);
    EXPECT_EQ(client.ReceivedUnreliable.Bytes - before.ReceivedUnreliable.Bytes, 357u);
    EXPECT_EQ(client.SentUnreliable.Bytes, 0u);
    EXPECT_GT(server.SentReliable.Bytes, 40u) << "the reliable message travels with its framing";
    EXPECT_GT(client.SentReliable.Datagrams, 0u) << "the client acknowledges it";
    // Whole totals are compared here without a baseline, since both sides have counted from the
    // start of the connection.
    EXPECT_EQ(client.ReceivedReliable.Bytes, server.SentReliable.Bytes) << "nothing is lost on this link";
    EXPECT_EQ(server.ReceivedReliable.Bytes, client.SentReliable.Bytes);
    EXPECT_EQ(server.BytesSent(), server.SentReliable.Bytes + 357u);
    EXPECT_EQ(client.BytesReceived(), client.ReceivedReliable.Bytes + client.ReceivedUnreliable.Bytes);
}

TEST_F(LoopbackTrafficTest, LostDatagramsCountAsSentOnlyAndResendsCountEachTime)
{
    Open({0.01, 0.0, 0.0});
    // Loss starts only after Open, which needs a working link to connect. At 1.0 every datagram is
    // dropped.
    _network->SetConditions({0.01, 0.0, 1.0});
    _server->Send(_toClient, TransportChannel::Unreliable, std::vector<std::uint8_t>(64, 3));
    _server->Send(_toClient, TransportChannel::Reliable, std::vector<std::uint8_t>(64, 4));
    _server->Flush();
    for (int i = 0; i < 20; ++i)
    {
        Advance(0.25);
    }
    const std::uint64_t reliableSentWhileLost = _server->Traffic().SentReliable.Datagrams;
    // Exactly one send of 64 bytes: the unreliable channel does not repeat what was lost, unlike
    // the reliable one below.
    EXPECT_EQ(_server->Traffic().SentUnreliable.Bytes, 64u);
    EXPECT_GT(reliableSentWhileLost, 1u) << "the unacknowledged message is sent again";
    EXPECT_TRUE(unreliableArrived.empty());
    EXPECT_TRUE(reliableArrived.empty());
    EXPECT_EQ(_client->Traffic().ReceivedUnreliable.Bytes, 0u);

    _network->SetConditions({0.01, 0.0, 0.0});
    for (int i = 0; i < 20 && reliableArrived.empty(); ++i)
    {
        Advance(0.25);
    }
    ASSERT_EQ(reliableArrived.size(), 1u) << "a resend gets through once the link recovers";
    // Two more seconds let the acknowledgement reach the server and any late resend reach the
    // client. With datagrams still under way, the sum below would not add up.
    for (int i = 0; i < 8; ++i)
    {
        Advance(0.25);
    }
    // Every reliable datagram the server sent either was lost or arrived: the lost ones are the network's
    // count less the one unreliable datagram.
    const std::uint64_t lostReliable = _network->GetStatistics().Lost - 1;
    // With six reliable sends of which five were lost, Lost is 6, lostReliable is 5, and the one
    // that arrived brings the sum back to 6.
    EXPECT_EQ(_client->Traffic().ReceivedReliable.Datagrams + lostReliable,
              _server->Traffic().SentReliable.Datagrams);
    EXPECT_EQ(reliableArrived.size(), 1u) << "delivered once however often it was sent";
}

} // namespace
} // namespace Vantrel::Platform::Net
