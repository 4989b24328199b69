#include "definition/friend.grpc.pb.h"
#include "definition/session.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

namespace Vantrel::Testing::LocalServices
{
namespace
{

// The server's threads take the pings: every wait on them ends by this bound.
constexpr double kPresenceSeconds = 30.0;

class LocalServicesPresence : public ::testing::Test
{
protected:
    frontend::OnlineStatus StatusOf(const std::string& tag)
    {
        auto stub = frontend::Friend::NewStub(_services.Channel());
        frontend::ListOnlineStatusesRequest request;
        request.add_runnertags(tag);
        request.add_runnertags("NOSUCHTAG");
        frontend::ListOnlineStatusesResponse answer;
        EXPECT_TRUE(
            stub->ListOnlineStatuses(LocalServicesHarness::As(_watcher).get(), request, &answer).ok());
        EXPECT_EQ(answer.statuses_size(), 2);
        EXPECT_EQ(answer.statuses(1).status(), frontend::PING_OFFLINE);
        return answer.statuses_size() > 0 ? answer.statuses(0) : frontend::OnlineStatus();
    }

    bool WaitForStatus(const std::string& tag, frontend::ClientNotificationType status)
    {
        return WaitFor([&] { return StatusOf(tag).status() == status; }, kPresenceSeconds);
    }

    LocalServicesHarness _services;
    const std::string _player = GuestUserId(91);
    const std::string _watcher = GuestUserId(92);
};

TEST_F(LocalServicesPresence, APlayerIsOnlineWithItsLastPingWhileItsStreamIsOpen)
{
    const auto tag = _services.SignIn(_player).userdata().runnertag();
    _services.SignIn(_watcher);
    EXPECT_EQ(StatusOf(tag).status(), frontend::PING_OFFLINE);

    auto stub = frontend::Session::NewStub(_services.Channel());
    auto context = LocalServicesHarness::As(_player);
    auto stream = stub->SessionStream(context.get());
    frontend::SessionRequest ping;
    ping.set_type(frontend::PING_ONLINE);
    ASSERT_TRUE(stream->Write(ping));
    EXPECT_TRUE(WaitForStatus(tag, frontend::PING_ONLINE));
    ping.set_type(frontend::PING_IN_GROUP);
    ping.set_roomid("room-7");
    ASSERT_TRUE(stream->Write(ping));
    ASSERT_TRUE(WaitForStatus(tag, frontend::PING_IN_GROUP));
    EXPECT_EQ(StatusOf(tag).roomid(), "room-7");

    stream->WritesDone();
    EXPECT_TRUE(stream->Finish().ok());
    EXPECT_EQ(StatusOf(tag).status(), frontend::PING_OFFLINE);
}

TEST_F(LocalServicesPresence, AStreamWithoutAGuestTokenIsRefused)
{
    auto stub = frontend::Session::NewStub(_services.Channel());
    grpc::ClientContext context;
    auto stream = stub->SessionStream(&context);
    stream->WritesDone();
    EXPECT_EQ(stream->Finish().error_code(), grpc::StatusCode::UNAUTHENTICATED);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
