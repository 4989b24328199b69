/*
 * Checks how players see each other through the local services: the online status others can ask
 * for, and the notifications pushed down an open session stream. A player's pings set the status,
 * which the tests look up by runner tag through the friend service. The services take pings on
 * their own threads, so a test polls for the expected status before it relies on it. Notification
 * tests open a stream for the receiver, wait until it counts as online, and then make friend or
 * group calls as the other player.
 */
#include "definition/friend.grpc.pb.h"
#include "definition/group.grpc.pb.h"
#include "definition/session.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tests/support/process/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Vantrel::Testing::LocalServices
{
namespace
{

// The server's threads take the pings: every wait on them ends by this bound.
constexpr double kPresenceSeconds = 30.0;

// The status questions are asked as _watcher, whom the tests sign in before the first one. _player
// is the one whose presence or requests are being watched.
class LocalServicesPresence : public ::testing::Test
{
protected:
    frontend::OnlineStatus StatusOf(const std::string& tag)
    {
        auto stub = frontend::Friend::NewStub(_services.Channel());
        frontend::ListOnlineStatusesRequest request;
        request.add_runnertags(tag);
        // An unknown tag goes along with each question. It must come back as an entry of its own,
        // offline and in second place, which shows that answers keep the order of the request.
        request.add_runnertags("NOSUCHTAG");
        frontend::ListOnlineStatusesResponse answer;
        EXPECT_TRUE(
            stub->ListOnlineStatuses(LocalServicesHarness::As(_watcher).get(), request, &answer).ok());
        EXPECT_EQ(answer.statuses_size(), 2);
        EXPECT_EQ(answer.statuses(1).status(), frontend::PING_OFFLINE);
        // A default status stands in when the list is empty, so a failed call leads to a failed
        // comparison in the caller.
        return answer.statuses_size() > 0 ? answer.statuses(0) : frontend::OnlineStatus();
    }

    bool WaitForStatus(const std::string& tag, frontend::ClientNotificationType status)
    {
        // Asks again until the status matches or 30 s have passed. Each round is a full StatusOf
        // call, so its expectations are checked every time.
        return WaitFor([&] { return StatusOf(tag).status() == status; }, kPresenceSeconds);
    }

    LocalServicesHarness _services;
    const std::string _player = GuestUserId(91);
    const std::string _watcher = GuestUserId(92);
};

TEST_F(LocalServicesPresence, APlayerIsOnlineWithItsLastPingWhileItsStreamIsOpen)
{
    // Sign-in hands out the runner tag, the name under which other players ask for this one.
    const auto tag = _services.SignIn(_player).userdata().runnertag();
    _services.SignIn(_watcher);
    // Signing in is not enough to be online: that takes an open stream with a ping.
    EXPECT_EQ(StatusOf(tag).status(), frontend::PING_OFFLINE);

    auto stub = frontend::Session::NewStub(_services.Channel());
    auto context = LocalServicesHarness::As(_player);
    auto stream = stub->SessionStream(context.get());
    frontend::SessionRequest ping;
    ping.set_type(frontend::PING_ONLINE);
    ASSERT_TRUE(stream->Write(ping));
    EXPECT_TRUE(WaitForStatus(tag, frontend::PING_ONLINE));
    // The same message is sent again with a new type and a room, so the later ping has to replace
    // the earlier one.
    ping.set_type(frontend::PING_IN_GROUP);
    ping.set_roomid("room-7");
    ASSERT_TRUE(stream->Write(ping));
    ASSERT_TRUE(WaitForStatus(tag, frontend::PING_IN_GROUP));
    // The poll compares the type alone. Since type and room came in one ping, the room can be read
    // as soon as the type has changed.
    EXPECT_EQ(StatusOf(tag).roomid(), "room-7");

    stream->WritesDone();
    EXPECT_TRUE(stream->Finish().ok());
    // Asked once, without polling: the player must already be offline when Finish returns.
    EXPECT_EQ(StatusOf(tag).status(), frontend::PING_OFFLINE);
}

TEST_F(LocalServicesPresence, AStreamWithoutAGuestTokenIsRefused)
{
    auto stub = frontend::Session::NewStub(_services.Channel());
    // A bare context, not one from the harness's As, so the call names no guest.
    grpc::ClientContext context;
    auto stream = stub->SessionStream(&context);
    stream->WritesDone();
    EXPECT_EQ(stream->Finish().error_code(), grpc::StatusCode::UNAUTHENTICATED);
}

// A player's open presence stream, read notification by notification; every read ends by the bound.
class PresenceStream
{
public:
    // Opens the stream and sends the first online ping, without waiting for the services to take
    // it; tests poll the status for that. The 30 s deadline runs from here and covers the whole
    // stream, not each read by itself.
    PresenceStream(LocalServicesHarness& services, const std::string& userId)
        : _stub(frontend::Session::NewStub(services.Channel())), _context(LocalServicesHarness::As(userId))
    {
        _context->set_deadline(std::chrono::system_clock::now() +
                               std::chrono::seconds(static_cast<int>(kPresenceSeconds)));
        _stream = _stub->SessionStream(_context.get());
        frontend::SessionRequest ping;
        ping.set_type(frontend::PING_ONLINE);
        _stream->Write(ping);
    }
    // Cancels the call, because the services would otherwise keep the stream open for more pings.
    // The local streams in a test go before the fixture's services do.
    ~PresenceStream() { _context->TryCancel(); }

    // A failed write marks the test as failed but returns only from this method, so the caller
    // carries on.
    void Ping(frontend::ClientNotificationType type, const std::string& roomId = {})
    {
        frontend::SessionRequest ping;
        ping.set_type(type);
        ping.set_roomid(roomId);
        ASSERT_TRUE(_stream->Write(ping));
    }
    // The next notification of the type, skipping others; a default one when none came in time.
    frontend::SessionResponse Next(frontend::ServerNotificationType type)
    {
        frontend::SessionResponse notification;
        // Read blocks until a notification arrives or the stream ends, at the latest by the
        // deadline. Notifications of other types are consumed on the way and cannot be asked for
        // later, so tests must call Next in the order of sending.
        while (_stream->Read(&notification))
        {
            if (notification.type() == type)
            {
                return notification;
            }
        }
        // ADD_FAILURE is used because a fatal ASSERT cannot stand in a function that returns a
        // value.
        ADD_FAILURE() << "no notification of type " << frontend::ServerNotificationType_Name(type);
        return {};
    }
    // The next notification, whatever its type.
    frontend::SessionResponse First()
    {
        frontend::SessionResponse notification;
        EXPECT_TRUE(_stream->Read(&notification)) << "no notification came";
        return notification;
    }

private:
    // The stream is declared last, so it is destroyed first, while the context and stub it was
    // made from still exist.
    std::unique_ptr<frontend::Session::Stub> _stub;
    std::unique_ptr<grpc::ClientContext> _context;
    std::unique_ptr<grpc::ClientReaderWriter<frontend::SessionRequest, frontend::SessionResponse>> _stream;
};

// What the other player's screens refresh on: a friend request and its answer, a friend's presence, a party
// invitation and a kick each reach the player concerned on its presence stream.
TEST_F(LocalServicesPresence, FriendAndPartyChangesReachTheOtherPlayersStream)
{
    const auto playerTag = _services.SignIn(_player).userdata().runnertag();
    const auto watcherTag = _services.SignIn(_watcher).userdata().runnertag();
    PresenceStream player(_services, _player);
    PresenceStream watcher(_services, _watcher);
    // Both must be online before the first request: the notifications go to open streams, and a
    // ping just written may not have been taken yet.
    ASSERT_TRUE(WaitForStatus(playerTag, frontend::PING_ONLINE));
    ASSERT_TRUE(WaitForStatus(watcherTag, frontend::PING_ONLINE));

    auto friends = frontend::Friend::NewStub(_services.Channel());
    frontend::FriendInviteRequest invite;
    invite.set_runnertag(watcherTag);
    frontend::FriendInviteResponse invited;
    ASSERT_TRUE(friends->FriendInvite(LocalServicesHarness::As(_player).get(), invite, &invited).ok());
    // A notification carries the tag of the player who acted, here the one who sent the request.
    EXPECT_EQ(watcher.Next(frontend::SERVER_NOTIFICATION_FRIEND).runnertag(), playerTag);

    frontend::RespondFriendInviteRequest accept;
    accept.set_runnertag(playerTag);
    accept.set_accept(true);
    frontend::RespondFriendInviteResponse accepted;
    ASSERT_TRUE(
        friends->RespondFriendInvite(LocalServicesHarness::As(_watcher).get(), accept, &accepted).ok());
    // This read also takes the acceptance's notification off the stream, so that the next read of
    // the same type finds the presence change.
    EXPECT_EQ(player.Next(frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE).runnertag(), watcherTag);

    // Friends now: the watcher's presence changing reaches the player.
    watcher.Ping(frontend::PING_SHOP);
    const frontend::SessionResponse status = player.Next(frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE);
    EXPECT_EQ(status.runnertag(), watcherTag);
    // The status travels as text, the name of the enum value, and not as its number.
    EXPECT_EQ(status.status(), "PING_SHOP");

    auto groups = frontend::Group::NewStub(_services.Channel());
    frontend::CreateGroupRequest create;
    // The creator chooses the room id, and the invitation and its answer have to name the same
    // one.
    create.set_roomid("room-party");
    frontend::CreateGroupResponse created;
    ASSERT_TRUE(groups->CreateGroup(LocalServicesHarness::As(_player).get(), create, &created).ok());
    frontend::InviteRequest partyInvite;
    partyInvite.set_roomid("room-party");
    partyInvite.set_runnertag(watcherTag);
    frontend::InviteResponse partyInvited;
    ASSERT_TRUE(groups->Invite(LocalServicesHarness::As(_player).get(), partyInvite, &partyInvited).ok());
    const auto groupNotice = watcher.Next(frontend::SERVER_NOTIFICATION_GROUP);
    EXPECT_EQ(groupNotice.runnertag(), playerTag);
    EXPECT_EQ(groupNotice.roomid(), "room-party");

    frontend::RespondInviteRequest join;
    join.set_roomid("room-party");
    // The watcher joins first, so that there is a member for the kick below to remove.
    join.set_accept(true);
    frontend::RespondInviteResponse joined;
    ASSERT_TRUE(groups->RespondInvite(LocalServicesHarness::As(_watcher).get(), join, &joined).ok());
    frontend::KickRequest kick;
    kick.set_runnertag(watcherTag);
    frontend::KickResponse kicked;
    ASSERT_TRUE(groups->Kick(LocalServicesHarness::As(_player).get(), kick, &kicked).ok());
    // The player who is kicked gets the notice, with the tag of the one who did it.
    EXPECT_EQ(watcher.Next(frontend::SERVER_NOTIFICATION_GROUP_KICK).runnertag(), playerTag);
}

// A refused call notifies nobody.
TEST_F(LocalServicesPresence, ARefusedRequestSendsNoNotification)
{
    _services.SignIn(_player);
    const auto watcherTag = _services.SignIn(_watcher).userdata().runnertag();
    PresenceStream watcher(_services, _watcher);
    // Waits until the watcher's stream counts as open, so that a missing notice cannot be put down
    // to a missing stream.
    ASSERT_TRUE(WaitForStatus(watcherTag, frontend::PING_ONLINE));

    auto groups = frontend::Group::NewStub(_services.Channel());
    frontend::InviteRequest partyInvite;
    // No group was created under this id, which is why the invitation is refused.
    partyInvite.set_roomid("room-of-nobody");
    partyInvite.set_runnertag(watcherTag);
    frontend::InviteResponse partyInvited;
    EXPECT_FALSE(groups->Invite(LocalServicesHarness::As(_player).get(), partyInvite, &partyInvited).ok());
    // A later notification is the first the watcher reads.
    auto friends = frontend::Friend::NewStub(_services.Channel());
    frontend::FriendInviteRequest invite;
    invite.set_runnertag(watcherTag);
    frontend::FriendInviteResponse invited;
    ASSERT_TRUE(friends->FriendInvite(LocalServicesHarness::As(_player).get(), invite, &invited).ok());
    EXPECT_EQ(watcher.Next(frontend::SERVER_NOTIFICATION_FRIEND).type(),
              frontend::SERVER_NOTIFICATION_FRIEND);
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
