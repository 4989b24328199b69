// A rogue peer of a dedicated server, a real process talking ENet on 127.0.0.1.
//
//   rogue_peer <port> <session> <mode> <uid> <seconds>
//
//   silent   says hello under <uid> (empty: no user id) and then nothing more, keeping the link up for
//            <seconds>;
//   vanish   says hello under <uid>, waits for the server's answer and ends without a goodbye;
//   mute     connects and never says hello, for <seconds>.
//
// It prints "CONNECTED", then "WELCOME <raw player ref>" or "REFUSED <the server's words>" as the server
// answers, and "DROPPED" when the server ends the link. Exit code 0 unless the connect itself fails.

#include "platform/net/ByteReader.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/WireProtocol.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace Vantrel::Platform::Net;

namespace
{

struct Seen
{
    bool connected = false;
    ConnectionId connection = 0;
    bool answered = false;
    bool dropped = false;
};

void Pump(EnetTransport& transport, Seen& seen)
{
    std::vector<TransportEvent> events;
    transport.Poll(events);
    for (const TransportEvent& event : events)
    {
        switch (event.Type)
        {
        case TransportEvent::Kind::Connected:
            seen.connected = true;
            seen.connection = event.Connection;
            std::printf("CONNECTED\n");
            break;
        case TransportEvent::Kind::Disconnected:
            seen.dropped = true;
            std::printf("DROPPED\n");
            break;
        case TransportEvent::Kind::Received:
        {
            if (event.Data.empty())
            {
                break;
            }
            ByteReader reader(std::span<const std::uint8_t>(event.Data).subspan(1));
            const auto type = static_cast<WireProtocol::MessageType>(event.Data[0]);
            if (WireProtocol::Welcome welcome;
                type == WireProtocol::MessageType::Welcome && WireProtocol::Decode(reader, welcome))
            {
                seen.answered = true;
                std::printf("WELCOME %d\n", welcome.LocalPlayer.RawValue());
            }
            else if (WireProtocol::Refused refused;
                     type == WireProtocol::MessageType::Refused && WireProtocol::Decode(reader, refused))
            {
                seen.answered = true;
                std::printf("REFUSED %s\n", refused.Why.c_str());
            }
            break;
        }
        }
    }
    transport.Flush();
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6)
    {
        std::fprintf(stderr, "usage: rogue_peer <port> <session> silent|vanish|mute <uid> <seconds>\n");
        return 2;
    }
    const auto port = static_cast<std::uint16_t>(std::atoi(argv[1]));
    const std::string session = argv[2];
    const std::string mode = argv[3];
    const std::string uid = argv[4];
    const double seconds = std::atof(argv[5]);

    EnetTransport transport;
    std::string error;
    if (transport.Connect(TransportEndpoint{"", session, NetAddress{"127.0.0.1", port}}, error) !=
        ShutdownReason::Ok)
    {
        std::fprintf(stderr, "rogue_peer: %s\n", error.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    Seen seen;
    bool helloSent = false;
    while (Clock::now() < end && !seen.dropped)
    {
        Pump(transport, seen);
        if (seen.connected && !helloSent && mode != "mute")
        {
            WireProtocol::Hello hello{WireProtocol::kVersion, session, "",
                                      std::vector<std::uint8_t>(uid.begin(), uid.end())};
            transport.Send(seen.connection, TransportChannel::Reliable, WireProtocol::Encode(hello));
            transport.Flush();
            helloSent = true;
        }
        if (mode == "vanish" && seen.answered)
        {
            // Gone without a goodbye: the process ends with its link open.
            std::fflush(stdout);
            std::_Exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fflush(stdout);
    std::_Exit(0);
}
