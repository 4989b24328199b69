// A server that admits a client but never sends its match's room: the real client gives up once the
// launcher's wait for the room has passed, with one line naming the cause and exit status 3. The server is
// a bare network runner of this process on 127.0.0.1, which welcomes the client and then sends snapshots of
// nothing.

#include "tests/support/process/NetworkRace.h"
#include "tests/support/process/OutputLines.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkRunner.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace
{

using namespace Vantrel::Testing::Net;
using Vantrel::Testing::WaitFor;
namespace Net = Vantrel::Platform::Net;

TEST_F(NetworkRace, AServerThatSendsNoRoomEndsTheJoinAfterTheRoomWaitWithItsLineAndStatusThree)
{
    Vantrel::Platform::Engine engine;
    Net::NetworkRunner& runner =
        Vantrel::Platform::GameObject::Create("SilentServer").AddComponent<Net::NetworkRunner>();
    Net::StartGameArgs args;
    args.Mode = Net::GameMode::Server;
    args.SessionName = "net-race";
    args.Address = Net::NetAddress{"127.0.0.1", _port};
    auto start = runner.StartGame(args);
    const auto step = [&engine]
    {
        ::poll(nullptr, 0, 5);
        engine.Step(1.0f / 60.0f);
    };
    ASSERT_TRUE(WaitFor(
        [&]
        {
            step();
            return start.IsCompleted();
        },
        RaceSeconds));
    ASSERT_TRUE(start.GetResult().Ok) << start.GetResult().ErrorMessage;

    Program& alice = Client("alice");
    std::size_t admitted = 0;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            step();
            admitted = std::max(admitted, runner.ActivePlayers().size());
            return !alice.Running();
        },
        RaceSeconds))
        << alice.Shown();
    EXPECT_EQ(alice.Process().ExitCode(), 3) << alice.Shown();
    EXPECT_TRUE(HasLine(alice.Err(), "The race did not start: the server at 127.0.0.1:" +
                                         std::to_string(_port) + " sent no room within 60 seconds"))
        << alice.Shown();
    EXPECT_EQ(alice.Out().find("phase"), std::string::npos) << alice.Shown();
    EXPECT_EQ(admitted, 1u) << "the server welcomed the client";
}

} // namespace
