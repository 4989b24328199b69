/*
 * Holds one presence stream open across several connection keep-alive intervals and then checks
 * that a disconnect cancels it on the server. Two clocks are in play: keep-alive runs on real
 * time, while the presence pings follow the frame clock. The shortened channel settings have to be
 * in place before Connect.
 */
#include "PresenceFixture.h"

#include "backend/endpoints/StageTable.h"
#include "backend/grpc/ChannelSettings.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Vantrel::Testing::ScriptedServer;

TEST_F(PresenceFixture, AStreamHeldOverManyKeepAliveIntervalsStaysOpenAndGoesWhenDisconnected)
{
    // A server that takes the connection's keep-alive pings every second, and the client pointed at it.
    ScriptedServer pinged(std::chrono::milliseconds(500));
    pinged.SetDefault(kSessionPath, HeldOpen());
    StageInfo record;
    record.Region = "mal";
    record.FrontendAddr = pinged.Url();
    record.FrontendCert = kCertKey;
    record.StorageUrl = "vantrel-test-app";
    StageTable stages;
    stages.Add(Stage::Prod, record);
    endpoints = std::make_unique<VTServiceEndpointFactory>(std::move(stages), "http://127.0.0.1:1");
    MakeClient();
    ASSERT_TRUE(StepUntilTrue([&] { return auth->UserInitialized(); }));
    SignIn();
    const ChannelSettings previous = ChannelSettings::Current();
    ChannelSettings settings = previous;
    settings.PingInterval = std::chrono::seconds(1);
    settings.PingTimeout = std::chrono::milliseconds(1000);
    ChannelSettings::Init(settings);

    Connect();
    ASSERT_TRUE(Pump([&] { return pinged.Calls(kSessionPath).size() == 1 && client->PingWaiting(); }));
    // The short interval is needed just while the connection is made, so the earlier process-wide
    // settings go back once the stream is open.
    ChannelSettings::Init(previous);
    // Five keep-alive intervals and more, with the presence's own pings going out meanwhile.
    for (int second = 0; second < 6; ++second)
    {
        // Advance runs 640 frames at once to make a presence ping due; PumpFor then lets one real
        // second pass for the keep-alive.
        Advance(kPingSeconds);
        PumpFor(std::chrono::milliseconds(1000));
    }
    const auto calls = pinged.Calls(kSessionPath);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].Finished());
    EXPECT_GE(calls[0].RequestCount(), 5u);
    EXPECT_TRUE(manager->SessionRunning());

    // The disconnect can't be left to the fixture's destructor, because the local server is
    // destroyed before that runs.
    manager->DisConnectSessionStream();
    ASSERT_TRUE(Pump([&] { return !manager->SessionRunning(); }));
    ASSERT_TRUE(pinged.WaitUntil([](const auto& seen) { return seen.size() == 1 && seen[0].Finished(); }));
    EXPECT_TRUE(pinged.Calls(kSessionPath)[0].Cancelled());
}

} // namespace
} // namespace Vantrel::Engine::Testing
