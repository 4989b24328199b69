// The party manager in the lobby, its calls over gRPC to the scripted server on 127.0.0.1: the friend list
// with presence, the search, the invite and request lists, and inviting or answering without a party
// session (the launcher's lobby state decides).
#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/session/OnlineSessionManager.h"
#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/Object.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/launcher/GameLauncher.h"
#include "ui/lobby/GroupRunner.h"
#include "ui/lobby/GroupRunnerManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Lobby::GroupRunnerData;
using UI::Lobby::GroupRunnerManager;
using UI::Lobby::GroupRunnerType;

// Tests the party manager by scripting the server's answers, running one of its tasks to the end
// and comparing its lists, the events it announced, the toasts it asked for and the calls
// received. GroupRunnerManagerTest starts from an entered lobby with the manager reset; the
// parameterised fixtures on top of it feed tables for ordering, merging and party commands.
// GroupRunnerInLobby instead scripts its answers before entering, so that the lobby's own runner
// loads them. The manager and the launcher are reached through static instances, so parties, waits
// and lobby states are put back after use.
constexpr const char* kPartyPresenceCall = "/frontend.Friend/ListOnlineStatuses";
constexpr const char* kPartySearchCall = "/frontend.Friend/SearchRunner";
constexpr const char* kPartyRequestsCall = "/frontend.Friend/ListFriendInvites";
constexpr const char* kPartyInviteCall = "/frontend.Group/Invite";
constexpr const char* kPartyRespondCall = "/frontend.Group/RespondInvite";
constexpr const char* kPartyLeaveCall = "/frontend.Group/LeaveGroup";
constexpr const char* kPartyWaitCall = "/frontend.Group/WaitForGroupMatchmake";
constexpr const char* kPartyPresenceStream = "/frontend.Session/SessionStream";
constexpr const char* kPartyOverlay = "Top/CommonLoadingUI";
constexpr const char* kPartyOwnTag = "Me#0001";

// The list refreshes the manager announces, in order.
class PartyListEvents final : public Platform::EventListener<UI::GroupRunnerEvent>
{
public:
    // Registering in the constructor means that, as a fixture member, the listener already hears
    // the events of the lobby's first load.
    PartyListEvents() { Platform::EventBus::Register<UI::GroupRunnerEvent>(*this); }
    // The bus was given a reference to this object, so it has to be taken off before the object
    // goes.
    ~PartyListEvents() override { Platform::EventBus::Unregister<UI::GroupRunnerEvent>(*this); }
    void OnEvent(const UI::GroupRunnerEvent& e) override { seen.push_back(e.EventType); }
    std::vector<UI::GroupRunnerEvent::E> seen;
};

// The same kind of listener for session events; the tests search it for the ExitRoom that leaving
// a party sends.
class PartySessionEvents final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    PartySessionEvents() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~PartySessionEvents() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override { seen.push_back(e.EventType); }
    std::vector<UI::LobbySessionEvent::E> seen;
};

// One request to open a toast, with the arguments the manager passed. The room is empty for a
// friend request.
struct PartyToast
{
    GroupRunnerType type;
    std::string tag;
    std::string room;
};

class GroupRunnerManagerTest : public LobbyScreenFixture
{
protected:
    // The order matters: entering the lobby loads the lists, the reset then empties them, and the
    // events of that load are dropped last, so a test that expects a single event sees its own.
    void SetUp() override
    {
        EnterLobby();
        Party().CancelGroup();
        Party().Clear();
        // The lobby's party runner has loaded the lists once; the case hears what comes after.
        listEvents.seen.clear();
        RecordToasts();
    }
    // Puts a recorder in place of the toast screen. The lambda holds this fixture's pointer, so
    // TearDown must take it out of the shared manager before the fixture goes.
    void RecordToasts()
    {
        Party().SetToastOpener(
            [this](GroupRunnerType type, const std::string& tag, const std::string& room) {
                toasts.push_back({type, tag, room});
            });
    }
    void TearDown() override
    {
        // The recorder goes first, so nothing in the rest of the teardown can write to toasts
        // through it.
        Party().SetToastOpener({});
        Party().CancelGroup();
        Party().Clear();
        LobbyScreenFixture::TearDown();
    }

    // A short name for the shared instance; what a test changes through it lasts beyond that test
    // unless it is reset.
    static GroupRunnerManager& Party() { return GroupRunnerManager::Instance(); }

    // The account's friends as the next syncs answer them.
    void AnswerFriends(const std::vector<std::string>& tags)
    {
        // Starts from the sample user state and replaces two things, the account's own tag and the
        // list of friends. The own tag has to be known for the search test, where the manager
        // leaves it out.
        frontend::SyncResponse synced;
        UserStateSamples::Shape shape;
        shape.runnerTag = kPartyOwnTag;
        *synced.mutable_userstate() = UserStateSamples::Accepted(shape);
        commons::UserData& profile = *synced.mutable_userstate()->mutable_userdata();
        // The sample comes with friends of its own, which would otherwise stand in front of the
        // given tags.
        profile.clear_friendrunnertags();
        for (const std::string& tag : tags)
        {
            profile.add_friendrunnertags(tag);
        }
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
    }

    // Steps until the task is completed and fails the test if it faulted. A task expected to fault
    // has to be waited for by hand. The ASSERTs return from this helper alone, so the caller goes
    // on after a failure.
    template <class T> void Finish(Platform::Task<T>& task)
    {
        ASSERT_TRUE(StepUntilTrue([&] { return task.IsCompleted(); }));
        ASSERT_FALSE(task.IsFaulted()) << "the task failed";
    }

    // No list and an empty list both come out as an empty vector; where the difference matters,
    // the tests check has_value() themselves.
    static std::vector<std::string> TagsOf(const std::optional<GroupRunnerManager::Rows>& rows)
    {
        std::vector<std::string> tags;
        // value_or returns a copy, which the range-for keeps alive for the length of the loop.
        for (const auto& row : rows.value_or(GroupRunnerManager::Rows{}))
        {
            tags.push_back(row->RunnerTag);
        }
        return tags;
    }

    // Whole seconds since the Unix epoch, so small numbers such as 100 and 200 are enough to
    // compare expiries.
    static google::protobuf::Timestamp At(std::int64_t seconds)
    {
        google::protobuf::Timestamp at;
        at.set_seconds(seconds);
        return at;
    }

    // A launcher in the given lobby state, without a session.
    Engine::GameLauncher& LauncherIn(Engine::LobbySessionState state)
    {
        // Reuses a launcher that is already there, as the state is read through the static
        // Instance(); a second one is not created beside it.
        Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
        if (launcher == nullptr)
        {
            launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
            // A new launcher gets one step before its state is set.
            Step();
        }
        launcher->SetLobbySessionState(state);
        return *launcher;
    }

    // The listeners are constructed with the fixture, so they are registered before SetUp enters
    // the lobby.
    PartyListEvents listEvents;
    PartySessionEvents sessionEvents;
    std::vector<PartyToast> toasts;
};

// ---- the friend list -------------------------------------------------------------------------------------

struct FriendOrderRow
{
    // Becomes part of the gtest name, which allows only letters, digits and underscores.
    const char* name;
    const char* party; // "": not in a party
    std::vector<std::string> tags;
    std::vector<frontend::ClientNotificationType> statuses; // one per tag
    std::vector<std::string> rooms;                         // one per tag
    std::vector<std::string> expected;
    // How many of the friends count as online. This is wider than the group sorted to the front,
    // which needs the status PING_ONLINE.
    int online;
};

class FriendOrder : public GroupRunnerManagerTest, public ::testing::WithParamInterface<FriendOrderRow>
{
};

// Sorting has three levels: PING_ONLINE before any other status, then a room equal to the party's
// name, then the account's order. Besides the order, the test checks the single presence call, the
// single event and the fields of each row.
TEST_P(FriendOrder, RowsComeOnlineFirstThenInThePlayersPartyRoomThenInTheAccountsOrder)
{
    const FriendOrderRow& row = GetParam();
    // An empty name means no party, and InitGroup then leaves the player outside one.
    Party().InitGroup(row.party);
    AnswerFriends(row.tags);
    frontend::ListOnlineStatusesResponse presence;
    for (std::size_t at = 0; at < row.tags.size(); ++at)
    {
        // One status for each tag in the account's order, repeated tags included, as the answer is
        // matched by position.
        frontend::OnlineStatus& status = *presence.add_statuses();
        status.set_runnertag(row.tags[at]);
        status.set_status(row.statuses[at]);
        status.set_roomid(row.rooms[at]);
    }
    server.SetDefault(kPartyPresenceCall, CallScript().Answer(presence));
    // The lobby's party runner asked once as the lobby opened.
    const std::size_t callsBefore = server.Calls(kPartyPresenceCall).size();

    Platform::Task<void> refresh = Party().AsyncRunnerData();
    Finish(refresh);

    const auto rows = Party().GetRunnerData();
    EXPECT_EQ(TagsOf(rows), row.expected);
    EXPECT_EQ(Party().GetRunnerCount(), static_cast<int>(row.expected.size()));
    EXPECT_EQ(Party().GetRunnerOnlineCount(), row.online);
    EXPECT_EQ(listEvents.seen, std::vector<UI::GroupRunnerEvent::E>{UI::GroupRunnerEvent::E::AsyncNormal});
    const auto calls = server.Calls(kPartyPresenceCall);
    // The difference shows that one refresh makes one presence call for the whole list and not one
    // per friend.
    ASSERT_EQ(calls.size(), callsBefore + 1);
    const auto asked = calls.back().Request<frontend::ListOnlineStatusesRequest>();
    EXPECT_EQ(std::vector<std::string>(asked.runnertags().begin(), asked.runnertags().end()), row.tags)
        << "every friend tag is asked for, duplicates included, in the account's order";
    // The sorted rows still carry their place in the account's list as RunnerId, and through it
    // the status and room. For a repeated tag, the first place counts.
    for (const auto& entry : rows.value_or(GroupRunnerManager::Rows{}))
    {
        // The row of a tag holds the status answered at the tag's first place.
        const auto first = std::find(row.tags.begin(), row.tags.end(), entry->RunnerTag) - row.tags.begin();
        EXPECT_EQ(entry->RunnerId, first) << entry->RunnerTag;
        EXPECT_EQ(entry->RunnerStatus, row.statuses[static_cast<std::size_t>(first)]) << entry->RunnerTag;
        EXPECT_EQ(entry->RunnerRoom, row.rooms[static_cast<std::size_t>(first)]) << entry->RunnerTag;
        EXPECT_EQ(entry->RunnerType, GroupRunnerType::Normal);
        EXPECT_TRUE(entry->RunnerEnable);
        EXPECT_FALSE(entry->RunnerSend);
    }
}

// InAParty traced: Eve and Cid are PING_ONLINE, and Eve's ROOM1 puts her first. Of the rest, Bob
// is in ROOM1 and leads, then Ann and Dee keep the account's order, although Dee is in game and
// Ann offline. Four count as online, everyone but Ann. In ARepeatedTagKeepsItsFirstPlace the third
// status is dropped: Ann stays in game, and she is counted once.
INSTANTIATE_TEST_SUITE_P(
    Presence, FriendOrder,
    ::testing::Values(
        FriendOrderRow{"InAParty",
                       "ROOM1",
                       {"Ann#1", "Bob#2", "Cid#3", "Dee#4", "Eve#5"},
                       {frontend::PING_OFFLINE, frontend::PING_IN_GROUP, frontend::PING_ONLINE,
                        frontend::PING_IN_GAME, frontend::PING_ONLINE},
                       {"", "ROOM1", "OTHER", "", "ROOM1"},
                       {"Eve#5", "Cid#3", "Bob#2", "Ann#1", "Dee#4"},
                       4},
        // Not in a party the party name is the empty text: rows without a room come first among equals.
        FriendOrderRow{
            "NotInAParty",
            "",
            {"Ann#1", "Bob#2", "Cid#3", "Dee#4"},
            {frontend::PING_OFFLINE, frontend::PING_OFFLINE, frontend::PING_ONLINE, frontend::PING_ONLINE},
            {"X", "", "Y", ""},
            {"Dee#4", "Cid#3", "Bob#2", "Ann#1"},
            2},
        FriendOrderRow{"ShopAndBusyAreOnlineForTheCountOnly",
                       "",
                       {"Ann#1", "Bob#2", "Cid#3"},
                       {frontend::PING_SHOP, frontend::PING_BUSY, frontend::PING_ONLINE},
                       {"A", "B", "C"},
                       {"Cid#3", "Ann#1", "Bob#2"},
                       3},
        FriendOrderRow{"ARepeatedTagKeepsItsFirstPlace",
                       "",
                       {"Ann#1", "Bob#2", "Ann#1"},
                       {frontend::PING_IN_GAME, frontend::PING_OFFLINE, frontend::PING_ONLINE},
                       {"R", "R", "R"},
                       {"Ann#1", "Bob#2"},
                       1}),
    [](const ::testing::TestParamInfo<FriendOrderRow>& info) { return std::string(info.param.name); });

// An account without friends is an edge case of the refresh: there is nobody to ask about, but the
// list must still be replaced and announced so that a view drops its old rows.
TEST_F(GroupRunnerManagerTest, WithoutFriendsTheRefreshAsksNoPresenceEmptiesTheListAndStillAnnouncesIt)
{
    server.SetDefault(kPartySearchCall, CallScript().Answer(
                                            []
                                            {
                                                frontend::SearchRunnerResponse found;
                                                found.add_runnertags("Zed#9");
                                                return found;
                                            }()));
    // The search fills the list with one row first, so the later count of 0 shows that the refresh
    // emptied it.
    Platform::Task<std::optional<GroupRunnerManager::Rows>> search = Party().SearchRunnerData("Zed");
    Finish(search);
    ASSERT_EQ(Party().GetRunnerCount(), 1);

    AnswerFriends({});
    // Counted before the refresh, because the lobby's own runner may have asked for presence
    // already.
    const std::size_t presenceBefore = server.Calls(kPartyPresenceCall).size();
    Platform::Task<void> refresh = Party().AsyncRunnerData();
    Finish(refresh);
    EXPECT_EQ(server.Calls(kPartyPresenceCall).size(), presenceBefore);
    EXPECT_EQ(Party().GetRunnerCount(), 0) << "the search rows went with the refresh";
    // With no rows the getter returns no list at all, unlike a search without matches, which
    // returns an empty one.
    EXPECT_FALSE(Party().GetRunnerData().has_value());
    EXPECT_EQ(listEvents.seen, std::vector<UI::GroupRunnerEvent::E>{UI::GroupRunnerEvent::E::AsyncNormal});
}

// Goes through a blank query, a query with matches and one without, after a friend refresh has
// given the search something to stand in for.
TEST_F(GroupRunnerManagerTest, ASearchSkipsTheOwnTagMarksFriendsAndStandsInForTheFriendsUntilTheirRefresh)
{
    AnswerFriends({"Ann#1"});
    frontend::ListOnlineStatusesResponse presence;
    // No tag is set: the status belongs to the account's first friend by its position.
    presence.add_statuses()->set_status(frontend::PING_ONLINE);
    server.SetDefault(kPartyPresenceCall, CallScript().Answer(presence));
    Platform::Task<void> friends = Party().AsyncRunnerData();
    Finish(friends);

    // Blanks alone are trimmed to an empty query, which returns the friends and makes no search
    // call.
    Platform::Task<std::optional<GroupRunnerManager::Rows>> empty = Party().SearchRunnerData("   ");
    Finish(empty);
    EXPECT_EQ(TagsOf(empty.GetResult()), std::vector<std::string>{"Ann#1"}) << "an empty query: the friends";
    EXPECT_TRUE(server.Calls(kPartySearchCall).empty());

    frontend::SearchRunnerResponse found;
    // Four answers give two rows. " Me#0001 " is the own tag once trimmed and is left out, Ann is
    // already a friend, and the second Nia is a repeat.
    for (const char* tag : {" Me#0001 ", "Ann#1", "Nia#7", "Nia#7"})
    {
        found.add_runnertags(tag);
    }
    server.SetDefault(kPartySearchCall, CallScript().Answer(found));
    Platform::Task<std::optional<GroupRunnerManager::Rows>> search = Party().SearchRunnerData("  ni ");
    Finish(search);
    ASSERT_EQ(server.Calls(kPartySearchCall).size(), 1u);
    // The server gets the trimmed query, "ni" from "  ni ", and the manager keeps the same text as
    // GroupSearch().
    EXPECT_EQ(server.Calls(kPartySearchCall)[0].Request<frontend::SearchRunnerRequest>().query(), "ni");
    EXPECT_EQ(Party().GroupSearch(), "ni");
    const auto rows = search.GetResult();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(TagsOf(rows), (std::vector<std::string>{"Ann#1", "Nia#7"}));
    EXPECT_TRUE((*rows)[0]->RunnerEnable) << "a friend";
    EXPECT_FALSE((*rows)[1]->RunnerEnable);
    // The id is the place in the server's answer and not in the rows: the own tag has 0, Ann 1 and
    // Nia 2, even though the own tag is skipped.
    EXPECT_EQ((*rows)[1]->RunnerId, 2);
    // A search answers with tags alone, so a stranger's row starts as offline.
    EXPECT_EQ((*rows)[1]->RunnerStatus, frontend::PING_OFFLINE);
    EXPECT_EQ((*rows)[1]->RunnerName, "Nia");
    EXPECT_EQ((*rows)[1]->RunnerCode, "#7");
    EXPECT_EQ(TagsOf(Party().GetRunnerData()), TagsOf(rows)) << "the search rows stand in for the friends";
    // The one event is from the friend refresh at the start of the test.
    EXPECT_TRUE(listEvents.seen.size() == 1u) << "a search announces nothing";

    server.SetDefault(kPartySearchCall, CallScript().Answer(frontend::SearchRunnerResponse{}));
    Platform::Task<std::optional<GroupRunnerManager::Rows>> nothing = Party().SearchRunnerData("zz");
    Finish(nothing);
    ASSERT_TRUE(nothing.GetResult().has_value()) << "no match is an empty list, not none";
    EXPECT_TRUE(nothing.GetResult()->empty());
}

// ---- invites and requests --------------------------------------------------------------------------------

struct InviteMergeRow
{
    // Part of the gtest name, so no spaces or punctuation.
    const char* name;
    std::vector<std::pair<std::string, std::int64_t>> invites; // tag, expiry in seconds
    std::vector<std::pair<std::string, std::int64_t>> newInvites;
    // The rows in the order they are shown, with the expiry each one kept.
    std::vector<std::pair<std::string, std::int64_t>> expected;
};

class InviteMerge : public GroupRunnerManagerTest, public ::testing::WithParamInterface<InviteMergeRow>
{
};

// Feeds the known and the new invites of one answer through the merge and reads back tag and
// expiry. The later expiry wins for a tag that stands in both lists.
TEST_P(InviteMerge, AnInviteListedTwiceKeepsTheLaterExpiry)
{
    const InviteMergeRow& row = GetParam();
    frontend::ListInvitesResponse listed;
    for (const auto& [tag, expiry] : row.invites)
    {
        commons::GroupInvite& invite = *listed.add_invites();
        invite.set_fromrunnertag(tag);
        invite.set_roomid("R-" + tag);
        *invite.mutable_expiration() = At(expiry);
    }
    for (const auto& [tag, expiry] : row.newInvites)
    {
        commons::GroupInvite& invite = *listed.add_newinvites();
        invite.set_fromrunnertag(tag);
        invite.set_roomid("N-" + tag);
        *invite.mutable_expiration() = At(expiry);
    }
    server.SetDefault(kPartyInvitesCall, CallScript().Answer(listed));
    Platform::Task<void> refresh = Party().AsyncInvitesData(false);
    Finish(refresh);

    std::vector<std::pair<std::string, std::int64_t>> shown;
    for (const auto& entry : Party().GetInvitesData().value_or(GroupRunnerManager::Rows{}))
    {
        ASSERT_TRUE(entry->RunnerTimeStamp.has_value());
        // The row holds a time point; it is turned back into whole seconds to compare with the
        // table.
        shown.emplace_back(entry->RunnerTag, std::chrono::duration_cast<std::chrono::seconds>(
                                                 entry->RunnerTimeStamp->time_since_epoch())
                                                 .count());
        // The same for every invite's row: it is shown as online, and it is not marked as a
        // friend.
        EXPECT_EQ(entry->RunnerType, GroupRunnerType::Invite);
        EXPECT_EQ(entry->RunnerStatus, frontend::PING_ONLINE);
        EXPECT_FALSE(entry->RunnerEnable);
    }
    EXPECT_EQ(shown, row.expected);
    // The new invites in these tables would be toasted by a refresh called with true.
    EXPECT_TRUE(toasts.empty()) << "not asked to toast";
    EXPECT_EQ(listEvents.seen, std::vector<UI::GroupRunnerEvent::E>{UI::GroupRunnerEvent::E::AsyncInvite});
}

// First case traced: Ann is known with 100 and comes again with 200, so her old row is removed and
// the new one appended, giving Bob 100, Ann 200, Cid 100. With 200 first and 100 second the new
// one is dropped, and equal expiries leave the first row where it is.
INSTANTIATE_TEST_SUITE_P(
    Expiries, InviteMerge,
    ::testing::Values(
        InviteMergeRow{"LaterNewOneReplacesAndMovesToTheEnd",
                       {{"Ann#1", 100}, {"Bob#2", 100}},
                       {{"Ann#1", 200}, {"Cid#3", 100}},
                       {{"Bob#2", 100}, {"Ann#1", 200}, {"Cid#3", 100}}},
        InviteMergeRow{"EarlierNewOneIsDropped", {{"Ann#1", 200}}, {{"Ann#1", 100}}, {{"Ann#1", 200}}},
        InviteMergeRow{"SameExpiryKeepsTheFirst", {{"Ann#1", 100}}, {{"Ann#1", 100}}, {{"Ann#1", 100}}},
        InviteMergeRow{"NoInvites", {}, {}, {}}),
    [](const ::testing::TestParamInfo<InviteMergeRow>& info) { return std::string(info.param.name); });

// Two things have to come together for a toast: the entry is among the new ones of the answer, and
// the refresh was called with true. The same answers are read quietly and then loudly, so the
// argument is the only difference.
TEST_F(GroupRunnerManagerTest, OnlyAFreshEntryOfARefreshAskedToToastIsToasted)
{
    frontend::ListInvitesResponse invites;
    commons::GroupInvite& invite = *invites.add_newinvites();
    invite.set_fromrunnertag("Ann#1");
    invite.set_roomid("ROOMA");
    *invite.mutable_expiration() = At(100);
    frontend::ListFriendInvitesResponse requests;
    // A known request beside two new ones: it has to be in the list but must not be the one
    // toasted, although it comes first.
    requests.add_invites()->set_fromrunnertag("Old#1");
    requests.add_newinvites()->set_fromrunnertag("Bob#2");
    requests.add_newinvites()->set_fromrunnertag("Cid#3");
    server.SetDefault(kPartyInvitesCall, CallScript().Answer(invites));
    server.SetDefault(kPartyRequestsCall, CallScript().Answer(requests));

    // The quiet round does not use up the new entries; the loud one below still finds them new,
    // because that comes from the answer.
    Platform::Task<void> quietInvites = Party().AsyncInvitesData(false);
    Finish(quietInvites);
    Platform::Task<void> quietRequests = Party().AsyncRequestsData(false);
    Finish(quietRequests);
    EXPECT_TRUE(toasts.empty());

    Platform::Task<void> loudInvites = Party().AsyncInvitesData(true);
    Finish(loudInvites);
    Platform::Task<void> loudRequests = Party().AsyncRequestsData(true);
    Finish(loudRequests);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].type, GroupRunnerType::Invite);
    EXPECT_EQ(toasts[0].tag, "Ann#1");
    EXPECT_EQ(toasts[0].room, "ROOMA");
    EXPECT_EQ(toasts[1].type, GroupRunnerType::Request);
    EXPECT_EQ(toasts[1].tag, "Bob#2") << "the first new request only";
    // A friend request leads to no room, so the opener gets an empty text.
    EXPECT_EQ(toasts[1].room, "");
    EXPECT_EQ(TagsOf(Party().GetRequestsData()), (std::vector<std::string>{"Old#1", "Bob#2", "Cid#3"}));
    EXPECT_EQ(Party().GetInviteCount(), 1);
    // Two refreshes of three requests still give 3 and not 6.
    EXPECT_EQ(Party().GetRequestCount(), 3) << "a refresh replaces its list";

    server.SetDefault(kPartyRequestsCall, CallScript().Answer(frontend::ListFriendInvitesResponse{}));
    // Drops the two toasts of the loud round, so the check below speaks for the empty answer
    // alone.
    toasts.clear();
    Platform::Task<void> none = Party().AsyncRequestsData(true);
    Finish(none);
    EXPECT_TRUE(toasts.empty()) << "nothing new, nothing toasted";
    EXPECT_FALSE(Party().GetRequestsData().has_value());
}

// A failure is not hidden from the caller: the task faults. The rows of the earlier refresh are
// gone by then, and as no event is sent, listeners are not told of it.
TEST_F(GroupRunnerManagerTest, AFailedListRefreshLeavesItsListEmptyAndAnnouncesNothing)
{
    frontend::ListInvitesResponse invites;
    invites.add_invites()->set_fromrunnertag("Ann#1");
    server.SetDefault(kPartyInvitesCall, CallScript().Answer(invites));
    Platform::Task<void> filled = Party().AsyncInvitesData(false);
    Finish(filled);
    ASSERT_EQ(Party().GetInviteCount(), 1);
    // The successful fill has announced itself; its event is dropped so that the list shows what
    // the failed refresh does.
    listEvents.seen.clear();

    server.SetDefault(kPartyInvitesCall, CallScript().Fail(grpc::StatusCode::INTERNAL, "down"));
    Platform::Task<void> failed = Party().AsyncInvitesData(true);
    // Waits by hand, as Finish would fail the test on the fault that is expected here.
    ASSERT_TRUE(StepUntilTrue([&] { return failed.IsCompleted(); }));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(Party().GetInviteCount(), 0);
    EXPECT_TRUE(listEvents.seen.empty());
    EXPECT_TRUE(toasts.empty());
}

// ---- inviting and answering -------------------------------------------------------------------------------

TEST_F(GroupRunnerManagerTest, InvitingWhileHostingALobbySendsNothingAndFails)
{
    Engine::GameLauncher& launcher = LauncherIn(Engine::LobbySessionState::HostInLobby);
    Platform::Task<bool> invite = Party().InviteGroup("Ann#1");
    Finish(invite);
    EXPECT_FALSE(invite.GetResult()) << "there is no party name to invite to";
    EXPECT_TRUE(server.Calls(kPartyInviteCall).empty());
    EXPECT_FALSE(Party().GroupEnable());
    // The refused invite must leave no trace: the launcher still hosts, no party was entered and
    // the loading overlay is closed.
    EXPECT_EQ(launcher.LobbySessionState(), Engine::LobbySessionState::HostInLobby);
    EXPECT_FALSE(Screens().Shown(kPartyOverlay));
    EXPECT_TRUE(TaggedLogged("GroupRunnerManager", "Init fail no party to invite to"));
    // The launcher is shared through Instance(), so its state is put back.
    launcher.SetLobbySessionState(Engine::LobbySessionState::None);
}

// A member waits on a long call for the party's match. An invite sent meanwhile must go out with
// the party's name and leave that call running.
TEST_F(GroupRunnerManagerTest, AMemberInvitingAFriendKeepsWaitingForThePartysMatch)
{
    LauncherIn(Engine::LobbySessionState::GroupMemberInLobby);
    Party().InitGroup("PARTY");
    // Leaves the call open without an answer, so the wait can end only by being cancelled.
    server.SetDefault(kPartyWaitCall, CallScript().ReadAll());
    Platform::Task<void> wait = Party().WaitForGroupMatchMake();
    // The invite comes after the wait has reached the server; otherwise the test could pass
    // without the two ever overlapping.
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPartyWaitCall).empty(); }));
    server.SetDefault(kPartyInviteCall, CallScript().Answer(frontend::InviteResponse{}));

    Platform::Task<bool> invite = Party().InviteGroup("Ann#1");
    Finish(invite);
    EXPECT_TRUE(invite.GetResult());
    const auto invites = server.Calls(kPartyInviteCall);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].Request<frontend::InviteRequest>().roomid(), "PARTY");
    EXPECT_EQ(invites[0].Request<frontend::InviteRequest>().runnertag(), "Ann#1");
    // Time for a cancel to show itself before the checks that there was none.
    StepFor(200ms);
    EXPECT_TRUE(Party().GroupWaiting());
    EXPECT_FALSE(wait.IsCompleted()) << "the wait for the party's match goes on";
    // Looks at the server's side as well, where a cancelled call would be seen even if the client
    // still said it was waiting.
    EXPECT_FALSE(server.Calls(kPartyWaitCall)[0].Cancelled());
    EXPECT_FALSE(Screens().Shown(kPartyOverlay));

    // Ends the open wait, so its task does not run on into the teardown.
    Party().CancelGroup();
    ASSERT_TRUE(StepUntilTrue([&] { return wait.IsCompleted(); }));
    EXPECT_FALSE(Party().GroupWaiting());
    Engine::GameLauncher::Instance()->SetLobbySessionState(Engine::LobbySessionState::None);
}

// Declining the invite to OTHER leaves PARTY, the party the player is in. This happens on the
// client, through GroupEnable(), the wait and the ExitRoom event, and no RespondInvite is sent.
TEST_F(GroupRunnerManagerTest, DecliningAnInviteInAPartyLeavesThePartyAndAnswersNothing)
{
    LauncherIn(Engine::LobbySessionState::GroupMemberInLobby);
    Party().InitGroup("PARTY");
    server.SetDefault(kPartyWaitCall, CallScript().ReadAll());
    Platform::Task<void> wait = Party().WaitForGroupMatchMake();
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPartyWaitCall).empty(); }));

    Platform::Task<void> declined = Party().RespondInviteGroup("OTHER", false);
    Finish(declined);
    EXPECT_FALSE(Party().GroupEnable());
    EXPECT_EQ(Party().GroupName(), "");
    // The flag is already down when the decline has finished; the task of the wait may need a few
    // more steps, which is why it is waited for separately.
    EXPECT_FALSE(Party().GroupWaiting()) << "leaving the party ends its wait";
    ASSERT_TRUE(StepUntilTrue([&] { return wait.IsCompleted(); }));
    EXPECT_NE(
        std::find(sessionEvents.seen.begin(), sessionEvents.seen.end(), UI::LobbySessionEvent::E::ExitRoom),
        sessionEvents.seen.end());
    // Gives a late answer time to arrive before the empty call list is taken as proof.
    StepFor(200ms);
    EXPECT_TRUE(server.Calls(kPartyRespondCall).empty()) << "a decline sends no answer";
    EXPECT_FALSE(Screens().Shown(kPartyOverlay));
    Engine::GameLauncher::Instance()->SetLobbySessionState(Engine::LobbySessionState::None);
}

// A host who accepts an invite is already in a lobby, so no party session is entered. The answer
// still goes to the server and the wait for the party's match still begins, which leaves
// GroupWaiting() true with GroupEnable() false.
TEST_F(GroupRunnerManagerTest, AcceptingAnInviteInsideAnotherLobbyEntersNoSessionButAnswersAndWaits)
{
    LauncherIn(Engine::LobbySessionState::HostInLobby);
    server.SetDefault(kPartyRespondCall, CallScript().Answer(frontend::RespondInviteResponse{}));
    server.SetDefault(kPartyInvitesCall, CallScript().Answer(frontend::ListInvitesResponse{}));
    // Keeps the wait open, so GroupWaiting() can be checked while it runs.
    server.SetDefault(kPartyWaitCall, CallScript().ReadAll());

    Platform::Task<void> accepted = Party().RespondInviteGroup("ROOMB", true);
    Finish(accepted);
    const auto answers = server.Calls(kPartyRespondCall);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Request<frontend::RespondInviteRequest>().roomid(), "ROOMB");
    EXPECT_TRUE(answers[0].Request<frontend::RespondInviteRequest>().accept());
    EXPECT_EQ(server.Calls(kPartyInvitesCall).size(), 1u) << "the invites are reloaded";
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPartyWaitCall).empty(); }))
        << "the wait for the party's match starts";
    EXPECT_TRUE(Party().GroupWaiting());
    EXPECT_FALSE(Party().GroupEnable()) << "no party session was entered";
    // There was no party before, so there is none to leave on the server.
    EXPECT_TRUE(server.Calls(kPartyLeaveCall).empty());

    // The wait ends on the client's side with its source.
    Party().CancelGroup();
    StepFor(300ms);
    Engine::GameLauncher::Instance()->SetLobbySessionState(Engine::LobbySessionState::None);
}

// ---- the lobby component ----------------------------------------------------------------------------------

// The lobby's own party runner, which the shipped lobby carries: it starts with the lobby, so the answers
// stand before the lobby is entered.
class GroupRunnerInLobby : public GroupRunnerManagerTest
{
protected:
    // Does not call the base SetUp, which would enter the lobby before the answers are scripted
    // and then drop the events of the first load. Those events are what the start test checks.
    void SetUp() override
    {
        AnswerFriends({"Ann#1"});
        frontend::ListOnlineStatusesResponse presence;
        presence.add_statuses()->set_status(frontend::PING_ONLINE);
        server.SetDefault(kPartyPresenceCall, CallScript().Answer(presence));
        server.SetDefault(kPartyInvitesCall, CallScript().Answer(frontend::ListInvitesResponse{}));
        server.SetDefault(kPartyRequestsCall, CallScript().Answer(frontend::ListFriendInvitesResponse{}));
        server.SetDefault(kPartyLeaveCall, CallScript().Answer(frontend::LeaveGroupResponse{}));
        // The presence stream stays open without an answer, as a live one would, until TearDown
        // disconnects it.
        server.SetDefault(kPartyPresenceStream, CallScript().ReadAll());
        // Entering waits for the runner's first load.
        EnterLobby();
        runner = Platform::Object::FindObjectOfType<UI::Lobby::GroupRunner>();
        ASSERT_NE(runner, nullptr) << "the lobby carries the party runner";
        ASSERT_TRUE(runner->FirstRefresh().IsCompleted());
        // Leaves any party but does not call Clear(): the lists loaded by the runner have to stay,
        // as the start test reads the online count from them.
        Party().CancelGroup();
        RecordToasts();
        LauncherIn(Engine::LobbySessionState::None);
    }
    // Takes things down in the order of their use: the runner first, since its going leaves the
    // party, then the presence stream, then the base fixture's reset.
    void TearDown() override
    {
        // Null when a test has destroyed the runner itself or when SetUp stopped before finding
        // it.
        if (runner != nullptr)
        {
            Platform::Object::Destroy(&runner->gameObject());
            Step(2);
        }
        Engine::OnlineSessionManager& presence = Engine::OnlineSessionManager::Instance();
        presence.DisConnectSessionStream();
        // Waits for the stream to wind down, so it does not run on into the next test.
        StepUntilTrue([&] { return !presence.SessionRunning(); });
        GroupRunnerManagerTest::TearDown();
    }

    // Tests compare this count before and after a step, so earlier leaves do not matter.
    std::size_t LeaveCalls() const { return server.Calls(kPartyLeaveCall).size(); }

    // Owned by its game object in the scene. A test that destroys the object must set this to
    // null, or TearDown would destroy it a second time.
    UI::Lobby::GroupRunner* runner = nullptr;
};

// Presence is asked for first, then invites, then requests, and the events follow in the same
// order, so a listener has the friends before the pending lists.
TEST_F(GroupRunnerInLobby, StartOpensThePresenceStreamAndLoadsFriendsThenInvitesThenRequests)
{
    EXPECT_FALSE(runner->FirstRefresh().IsFaulted());
    std::vector<std::string> order;
    for (const auto& call : server.Calls())
    {
        const std::string& path = call.Method();
        // Other calls made while entering are passed over; only the order of these three is
        // compared.
        if (path == kPartyPresenceCall || path == kPartyInvitesCall || path == kPartyRequestsCall)
        {
            order.push_back(path);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{kPartyPresenceCall, kPartyInvitesCall, kPartyRequestsCall}));
    EXPECT_EQ(listEvents.seen, (std::vector<UI::GroupRunnerEvent::E>{UI::GroupRunnerEvent::E::AsyncNormal,
                                                                     UI::GroupRunnerEvent::E::AsyncInvite,
                                                                     UI::GroupRunnerEvent::E::AsyncRequest}));
    EXPECT_EQ(Party().GetRunnerOnlineCount(), 1);
    // Waited for and not checked at once, as the stream may reach the server after the lists are
    // loaded.
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPartyPresenceStream).empty(); }))
        << "the presence stream is opened";
    EXPECT_TRUE(toasts.empty()) << "the first load toasts nothing";
}

struct PartyCommandRow
{
    // Part of the gtest name, so no spaces or punctuation.
    const char* name;
    const char* partyBefore; // "": not in a party
    UI::LobbySessionEvent::E command;
    const char* room;       // the command's room name
    const char* partyAfter; // "": not in a party
    std::size_t leaves;     // LeaveGroup calls
};

class PartyCommands : public GroupRunnerInLobby, public ::testing::WithParamInterface<PartyCommandRow>
{
};

// Sends a session event as the rest of the lobby would and lets the runner carry it into the
// manager. Each row gives the party before and after and the number of LeaveGroup calls in
// between.
TEST_P(PartyCommands, TheLobbySessionsPartyCommandsMoveThePartyState)
{
    const PartyCommandRow& row = GetParam();
    Party().InitGroup(row.partyBefore);
    // Taken after InitGroup, so the difference counts the command alone.
    const std::size_t leavesBefore = LeaveCalls();
    Engine::NetworkRoomInfo room;
    room.RoomName = row.room;
    UI::LobbySessionEvent::Trigger(row.command, room);
    // Long enough for a LeaveGroup call to arrive, and also for one that should not have been
    // sent.
    StepFor(300ms);
    // The table writes "no party" as an empty text, so the first character tells whether a party
    // is expected.
    EXPECT_EQ(Party().GroupEnable(), *row.partyAfter != '\0');
    EXPECT_EQ(Party().GroupName(), row.partyAfter);
    EXPECT_EQ(LeaveCalls() - leavesBefore, row.leaves);
    if (row.command == UI::LobbySessionEvent::E::MakeGroupFailed)
    {
        EXPECT_EQ(Engine::GameLauncher::Instance()->LobbySessionState(), Engine::LobbySessionState::None);
    }
}

// A party made or joined is entered by its room name, and an empty name is ignored. A failure or
// an exit leaves the party with one call, but an exit with no party sends none. A found match
// keeps the party, so P4 stays with 0 leaves.
INSTANTIATE_TEST_SUITE_P(
    Commands, PartyCommands,
    ::testing::Values(
        PartyCommandRow{"MadeIsEntered", "", UI::LobbySessionEvent::E::MakeGroupSucceeded, "ABCDE", "ABCDE",
                        0},
        PartyCommandRow{"JoinedIsEntered", "", UI::LobbySessionEvent::E::JoinGroupSucceeded, "FGHIJ", "FGHIJ",
                        0},
        PartyCommandRow{"MadeWithoutANameIsIgnored", "", UI::LobbySessionEvent::E::MakeGroupSucceeded, "", "",
                        0},
        PartyCommandRow{"FailedToMakeIsLeft", "P1", UI::LobbySessionEvent::E::MakeGroupFailed, "", "", 1},
        PartyCommandRow{"FailedToJoinIsLeft", "P2", UI::LobbySessionEvent::E::JoinGroupFailed, "", "", 1},
        PartyCommandRow{"ExitRoomLeaves", "P3", UI::LobbySessionEvent::E::ExitRoom, "", "", 1},
        PartyCommandRow{"ExitRoomOutsideAPartySendsNothing", "", UI::LobbySessionEvent::E::ExitRoom, "", "",
                        0},
        PartyCommandRow{"AMatchKeepsTheParty", "P4", UI::LobbySessionEvent::E::GameMatched, "", "P4", 0}),
    [](const ::testing::TestParamInfo<PartyCommandRow>& info) { return std::string(info.param.name); });

// Destroying the component counts as leaving: the server gets one LeaveGroup and the manager is
// out of the party, without an ExitRoom command having been sent by the test.
TEST_F(GroupRunnerInLobby, TheLobbyComponentGoingLeavesTheParty)
{
    Party().InitGroup("GONE1");
    const std::size_t leavesBefore = LeaveCalls();
    Platform::Object::Destroy(&runner->gameObject());
    // Tells TearDown that the runner is already gone.
    runner = nullptr;
    ASSERT_TRUE(StepUntilTrue([&] { return LeaveCalls() == leavesBefore + 1; }));
    EXPECT_FALSE(Party().GroupEnable());
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::MakeGroupSucceeded, Engine::NetworkRoomInfo{});
    EXPECT_FALSE(Party().GroupEnable()) << "a gone component follows no more commands";
}

} // namespace
} // namespace Vantrel::Testing
