// The friends screen and the party screen as the lobby scene loads them from its screen list, filled from the
// party manager's refreshes over gRPC to the scripted server on 127.0.0.1.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "platform/engine/Transform.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/lobby/GroupRunnerInviteSlotUI.h"
#include "ui/lobby/GroupRunnerMainSlotUI.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerPartySlotUI.h"
#include "ui/lobby/GroupRunnerPartyUI.h"
#include "ui/lobby/GroupRunnerRequestSlotUI.h"
#include "ui/lobby/GroupRunnerScrollListUI.h"
#include "ui/lobby/GroupRunnerUI.h"
#include "ui/lobby/LobbyUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Lobby::GroupRunnerManager;

// Full gRPC method paths in the form /package.Service/Method. The scripted server uses them as
// keys both for the answer to give and for the calls it has received, so a path has to match the
// client's call to the letter.
constexpr const char* kScreensPresenceCall = "/frontend.Friend/ListOnlineStatuses";
constexpr const char* kScreensRequestsCall = "/frontend.Friend/ListFriendInvites";
constexpr const char* kScreensInvitesCall = "/frontend.Group/ListInvites";
constexpr const char* kScreensSearchCall = "/frontend.Friend/SearchRunner";
// The account's own tag in the synced user state. It differs from the friend tags the tests use,
// so the player cannot be taken for one of the rows.
constexpr const char* kScreensOwnTag = "Me#0001";

// Object paths in the lobby scene, resolved by name at run time. Renaming or moving an object in
// the scene breaks the lookup when a test runs, not when it compiles.
constexpr const char* kFriends = "Center/GroupRunnerUI";
constexpr const char* kFriendsMainToggle = "Center/GroupRunnerUI/Panel/Tabs/MainToggle";
constexpr const char* kFriendsInviteToggle = "Center/GroupRunnerUI/Panel/Tabs/InviteToggle";
constexpr const char* kFriendsRequestToggle = "Center/GroupRunnerUI/Panel/Tabs/RequestToggle";
constexpr const char* kFriendsMainCount = "Center/GroupRunnerUI/Panel/Tabs/MainToggle/Count";
constexpr const char* kFriendsInviteCount = "Center/GroupRunnerUI/Panel/Tabs/InviteToggle/Count";
constexpr const char* kFriendsRequestCount = "Center/GroupRunnerUI/Panel/Tabs/RequestToggle/Count";
constexpr const char* kFriendsMainTab = "Center/GroupRunnerUI/Panel/MainTab";
constexpr const char* kFriendsInviteTab = "Center/GroupRunnerUI/Panel/InviteTab";
constexpr const char* kFriendsRequestTab = "Center/GroupRunnerUI/Panel/RequestTab";
constexpr const char* kFriendsMainList = "Center/GroupRunnerUI/Panel/MainTab/List";
constexpr const char* kFriendsInviteList = "Center/GroupRunnerUI/Panel/InviteTab/List";
constexpr const char* kFriendsRequestList = "Center/GroupRunnerUI/Panel/RequestTab/List";
constexpr const char* kFriendsSearch = "Center/GroupRunnerUI/Panel/MainTab/Search";
constexpr const char* kFriendsSearchButton = "Center/GroupRunnerUI/Panel/MainTab/SearchButton";
constexpr const char* kFriendsClose = "Center/GroupRunnerUI/Panel/CloseButton";
constexpr const char* kHubFriends = "Bottom/LobbyUI/LeftTabs/Friends";
constexpr const char* kHubParty = "Bottom/LobbyUI/RightTabs/Party";
constexpr const char* kParty = "Center/GroupRunnerPartyUI";
constexpr const char* kPartyList = "Center/GroupRunnerPartyUI/Panel/List";
constexpr const char* kPartyAdd = "Center/GroupRunnerPartyUI/Panel/AddButton";

// One friend feeds two server answers: the tag goes into both the synced profile and the presence
// list, while status and room go into the presence list alone.
struct ScreensFriend
{
    // Name and code joined by '#'. The party row shows "Ann#1" as "Ann" and "#1".
    std::string tag;
    frontend::ClientNotificationType status = frontend::PING_OFFLINE;
    // Sent as the presence's room id, empty when the friend is in no party. Together with
    // PING_IN_GROUP it separates the player's own party from another one.
    std::string room;
};

// The party manager is reached through a static Instance(), so its state outlives a test. The
// fixture empties it on both sides of a test and leaves the server answering with empty lists.
class GroupRunnerScreensTest : public LobbyScreenFixture
{
protected:
    // The order matters: entering the lobby already loads lists into the manager, so the party and
    // rows are cleared after it. The empty answers then stand until a test replaces the ones it
    // cares about.
    void SetUp() override
    {
        EnterLobby();
        Party().CancelGroup();
        Party().Clear();
        AnswerInvites({});
        AnswerRequests({});
        AnswerFriends({});
    }
    // The manager is cleared before the base fixture takes the lobby down, so no party or row is
    // carried into the next test.
    void TearDown() override
    {
        Party().CancelGroup();
        Party().Clear();
        LobbyScreenFixture::TearDown();
    }

    static GroupRunnerManager& Party() { return GroupRunnerManager::Instance(); }

    // The account's friends and their presence as the next refreshes answer them; the presence after `delay`.
    void AnswerFriends(const std::vector<ScreensFriend>& friends, std::chrono::milliseconds delay = 0ms)
    {
        // The friend list comes from the sync answer and the status from the presence answer, so a
        // friend needs an entry in both to show with its presence.
        frontend::SyncResponse synced;
        UserStateSamples::Shape shape;
        shape.runnerTag = kScreensOwnTag;
        *synced.mutable_userstate() = UserStateSamples::Accepted(shape);
        commons::UserData& profile = *synced.mutable_userstate()->mutable_userdata();
        // Emptied first so that the profile holds exactly the tags passed in, whatever the sample
        // state came with.
        profile.clear_friendrunnertags();
        frontend::ListOnlineStatusesResponse presence;
        for (const ScreensFriend& entry : friends)
        {
            profile.add_friendrunnertags(entry.tag);
            frontend::OnlineStatus& status = *presence.add_statuses();
            status.set_runnertag(entry.tag);
            status.set_status(entry.status);
            status.set_roomid(entry.room);
        }
        // Set as defaults, these answers serve later refreshes too, until another call of this
        // helper replaces them.
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        // Only the presence is held back; the sync answers at once. That leaves a refresh half
        // done for long enough to observe a waiting screen.
        server.SetDefault(kScreensPresenceCall, CallScript().Delay(delay).Answer(presence));
    }
    void AnswerInvites(const std::vector<std::string>& tags)
    {
        frontend::ListInvitesResponse invites;
        for (const std::string& tag : tags)
        {
            commons::GroupInvite& invite = *invites.add_newinvites();
            invite.set_fromrunnertag(tag);
            // The room is "R" plus the first three characters of the tag: "Dee#4" gives "RDee" and
            // "Gus#8" gives "RGus". Neither equals a party the player is in.
            invite.set_roomid("R" + tag.substr(0, 3));
        }
        server.SetDefault(kScreensInvitesCall, CallScript().Answer(invites));
    }
    void AnswerRequests(const std::vector<std::string>& tags)
    {
        frontend::ListFriendInvitesResponse requests;
        for (const std::string& tag : tags)
        {
            // A friend request carries a tag and no room. The answer keeps the order of the tags,
            // which the request tab is expected to show unchanged.
            requests.add_newinvites()->set_fromrunnertag(tag);
        }
        server.SetDefault(kScreensRequestsCall, CallScript().Answer(requests));
    }

    // Found by its scene path, not among the opened screens, so it can still be asked for its
    // state after it has closed.
    UI::Lobby::GroupRunnerUI& Friends() { return Screens().Get<UI::Lobby::GroupRunnerUI>(kFriends); }
    UI::Lobby::GroupRunnerPartyUI& PartyScreen()
    {
        return Screens().Get<UI::Lobby::GroupRunnerPartyUI>(kParty);
    }

    // Opens the friends screen and waits until its open has its three refreshes.
    void OpenFriends()
    {
        // ASSERT macros return from the function they stand in, so this helper has to be void, and
        // a failure here ends the helper but not the test that called it.
        ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerUI>(), nullptr)
            << "the lobby lists the screen";
        // The open finishes over several frames as the answers arrive, so frames are stepped until
        // the screen stops waiting. The further step gives it a frame to show the result before a
        // test reads it.
        ASSERT_TRUE(StepUntilTrue([&] { return !Friends().IsWaiting(); }));
        Step();
    }

    // The tags of the rows a list shows, in order.
    template <class Row> std::vector<std::string> ShownTags(const char* listPath)
    {
        std::vector<std::string> tags;
        for (Core::UI::ISlotUI* slot :
             Screens().Get<UI::Lobby::GroupRunnerScrollListUI>(listPath).SlotComponents())
        {
            // The list keeps its row objects for reuse, so some may be inactive or without data.
            // Those are skipped, as is a slot of another row type, for which the cast gives null.
            auto* row = dynamic_cast<Row*>(slot);
            if (row != nullptr && row->gameObject().ActiveInHierarchy() && row->SlotData() != nullptr)
            {
                tags.push_back(row->SlotData()->RunnerTag);
            }
        }
        return tags;
    }
    // Returns the first shown row with the tag. Rows are recycled, so the reference is good for
    // reading right away; after a scroll or a refresh the same object may show another friend.
    template <class Row> Row& RowOf(const char* listPath, const std::string& tag)
    {
        for (Core::UI::ISlotUI* slot :
             Screens().Get<UI::Lobby::GroupRunnerScrollListUI>(listPath).SlotComponents())
        {
            auto* row = dynamic_cast<Row*>(slot);
            if (row != nullptr && row->gameObject().ActiveInHierarchy() && row->SlotData() != nullptr &&
                row->SlotData()->RunnerTag == tag)
            {
                return *row;
            }
        }
        // Thrown because an ASSERT cannot be used in a function that returns a reference. The test
        // framework reports the exception as a failure of the running test.
        throw std::runtime_error("no shown row for " + tag);
    }
    // The rows as the manager orders them, which lets a test compare the screen with the manager
    // without fixing a sort order of its own.
    static std::vector<std::string> ManagerTags()
    {
        std::vector<std::string> tags;
        // value_or gives the rows by value and the loop keeps that copy alive until it ends.
        // Missing data reads as no rows.
        for (const auto& row : Party().GetRunnerData().value_or(GroupRunnerManager::Rows{}))
        {
            tags.push_back(row->RunnerTag);
        }
        return tags;
    }

    // A part of a shown row, by its name in the row prefab.
    static Platform::GameObject& PartOf(Platform::Component& row, const char* part)
    {
        // The tests also ask for parts they expect to be hidden, so this relies on Find returning
        // inactive children as well.
        Platform::Transform* found = row.transform().Find(part);
        if (found == nullptr)
        {
            throw std::runtime_error(std::string("the row has no ") + part);
        }
        return found->gameObject();
    }
    // A hidden part gives false but a missing one throws, so a button renamed in the prefab cannot
    // pass as merely hidden. A part also counts as hidden when its row or another parent is
    // inactive.
    static bool PartShown(Platform::Component& row, const char* part)
    {
        return PartOf(row, part).ActiveInHierarchy();
    }
    // The raw label text with its colour markup, so an expected status has to include the
    // <color=...> tags.
    static std::string PartText(Platform::Component& row, const char* part)
    {
        return PartOf(row, part).GetComponent<Platform::Text>()->GetText();
    }

    // The test framework builds a new fixture object for each test, so the record starts empty. It
    // receives events from the screen a test hands it to through SetAnalytics.
    std::shared_ptr<Platform::Services::RecordingAnalytics> screensAnalytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
};

// ---- the friends screen ----------------------------------------------------------------------------------

TEST_F(GroupRunnerScreensTest, TheHubsFriendsAndPartyEntriesOpenTheScreensByClassWithTheirEvents)
{
    auto* hub = ScreenManager().GetUI<UI::LobbyUI>();
    ASSERT_NE(hub, nullptr);
    // Set before the first click, so that both entries of the hub are recorded.
    hub->SetAnalytics(screensAnalytics);
    Screens().Click(kHubFriends);
    ASSERT_TRUE(StepUntilTrue([&] { return !Friends().IsWaiting(); }));
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GroupRunnerUI>());
    EXPECT_TRUE(Screens().Shown(kFriends));
    // Closed before the next click so that the party entry is pressed from the hub with no friends
    // screen over it.
    Friends().OnClickClose();
    Step();
    Screens().Click(kHubParty);
    ASSERT_TRUE(StepUntilTrue([&] { return !PartyScreen().IsWaiting(); }));
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GroupRunnerPartyUI>());
    EXPECT_TRUE(Screens().Shown(kParty));
    std::vector<std::string> names;
    for (const auto& entry : screensAnalytics->Entries())
    {
        names.push_back(entry.name);
    }
    // Compared as a whole list: this fixes the order and also shows that opening, waiting and
    // closing added no further event to the hub's record.
    EXPECT_EQ(names, (std::vector<std::string>{"open_friends", "open_party"}));
}

TEST_F(GroupRunnerScreensTest, WithoutFriendsInvitesOrRequestsTheTabsCountZeroAndListNothing)
{
    // SetUp's empty answers are still in place, so the three refreshes succeed with nothing in
    // them.
    OpenFriends();
    EXPECT_TRUE(Screens().Shown(kFriends));
    // An empty list is written as "0", not as a blank label.
    EXPECT_EQ(Screens().Text(kFriendsMainCount), "0");
    EXPECT_EQ(Screens().Text(kFriendsInviteCount), "0");
    EXPECT_EQ(Screens().Text(kFriendsRequestCount), "0");
    EXPECT_TRUE(ShownTags<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList).empty());
    // The friends tab is the one showing after an open, with the other two hidden.
    EXPECT_TRUE(Screens().Shown(kFriendsMainTab));
    EXPECT_FALSE(Screens().Shown(kFriendsInviteTab));
    EXPECT_FALSE(Screens().Shown(kFriendsRequestTab));
}

TEST_F(GroupRunnerScreensTest, TheOpenWaitsForAllThreeRefreshesThenTheTabsShowThem)
{
    // One friend online, one offline and one in game, so that the number of rows and the number
    // counted as online come out different.
    AnswerFriends({{"Ann#1", frontend::PING_ONLINE, ""},
                   {"Bo#2", frontend::PING_OFFLINE, ""},
                   {"Cy#3", frontend::PING_IN_GAME, ""}},
                  400ms);
    AnswerInvites({"Dee#4"});
    AnswerRequests({"Eve#5", "Fay#6"});
    // The lobby's party runner loaded the lists once as the lobby opened.
    const std::size_t invitesBefore = server.Calls(kScreensInvitesCall).size();
    // Counts are taken before the open and compared as differences, because the server has already
    // received calls while the lobby was loading.
    const std::size_t requestsBefore = server.Calls(kScreensRequestsCall).size();
    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerUI>(), nullptr);
    Step();
    // The invites and requests have no delay, so what still holds the open after this frame is the
    // 400 ms on the presence. A screen that waited for the quick two alone would fail here.
    EXPECT_TRUE(Friends().IsWaiting()) << "the presence answer is not in yet";
    ASSERT_TRUE(StepUntilTrue([&] { return !Friends().IsWaiting(); }));
    Step();

    // Ann is online and Cy in game, which makes 2. Bo is offline and so is listed but not counted.
    EXPECT_EQ(Screens().Text(kFriendsMainCount), "2") << "friends online";
    EXPECT_EQ(Screens().Text(kFriendsInviteCount), "1");
    EXPECT_EQ(Screens().Text(kFriendsRequestCount), "2");
    EXPECT_EQ(ShownTags<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList), ManagerTags())
        << "the friend rows in the manager's order";
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_EQ(ManagerTags().size(), 3u);
    // Exactly one more call for each list: the open neither skips a refresh nor sends it twice.
    EXPECT_EQ(server.Calls(kScreensInvitesCall).size(), invitesBefore + 1);
    EXPECT_EQ(server.Calls(kScreensRequestsCall).size(), requestsBefore + 1);

    // The other tabs show their rows when their toggles go on, one tab at a time.
    Screens().Click(kFriendsRequestToggle);
    Step();
    EXPECT_TRUE(Screens().Shown(kFriendsRequestTab));
    EXPECT_FALSE(Screens().Shown(kFriendsMainTab));
    // Switching the request toggle on switches the friends toggle off; the test does not touch
    // that one itself.
    EXPECT_FALSE(Screens().Get<Platform::Toggle>(kFriendsMainToggle).IsOn());
    EXPECT_EQ(ShownTags<UI::Lobby::GroupRunnerRequestSlotUI>(kFriendsRequestList),
              (std::vector<std::string>{"Eve#5", "Fay#6"}));
    Screens().Click(kFriendsInviteToggle);
    Step();
    EXPECT_TRUE(Screens().Shown(kFriendsInviteTab));
    EXPECT_FALSE(Screens().Shown(kFriendsRequestTab));
    EXPECT_EQ(ShownTags<UI::Lobby::GroupRunnerInviteSlotUI>(kFriendsInviteList),
              std::vector<std::string>{"Dee#4"});
}

TEST_F(GroupRunnerScreensTest, AHiddenTabFollowsItsRefreshAndShowsTheRowsWhenItsToggleGoesOn)
{
    OpenFriends();
    // The rest of the test means something only if the invite tab is hidden when its data arrives.
    ASSERT_FALSE(Screens().Shown(kFriendsInviteTab));
    AnswerInvites({"Dee#4", "Gus#8"});
    // Started on the manager directly and not through the screen, so the new count below must have
    // reached the screen from the manager's refresh.
    Platform::Task<void> refresh = Party().AsyncInvitesData(false);
    ASSERT_TRUE(StepUntilTrue([&] { return refresh.IsCompleted(); }));
    Step();
    EXPECT_EQ(Screens().Text(kFriendsInviteCount), "2") << "counted while its tab is hidden";
    // The invite refresh changes its own count and leaves the one beside it alone.
    EXPECT_EQ(Screens().Text(kFriendsRequestCount), "0");
    Screens().Click(kFriendsInviteToggle);
    Step();
    EXPECT_EQ(ShownTags<UI::Lobby::GroupRunnerInviteSlotUI>(kFriendsInviteList),
              (std::vector<std::string>{"Dee#4", "Gus#8"}));
    auto& invite = RowOf<UI::Lobby::GroupRunnerInviteSlotUI>(kFriendsInviteList, "Gus#8");
    // Gus's invite names the room "RGus", so the row reads as in a party, in the enable colour.
    EXPECT_EQ(PartText(invite, "Status"), "<color=#7CFC00>IN PARTY</color>");
}

// More friends than the list shows: the wheel over the list moves its recycled rows down to the last friend
// and back up to the first, with the same few rows.
TEST_F(GroupRunnerScreensTest, TheFriendListScrollsToItsLastFriendOnTheSameRows)
{
    std::vector<ScreensFriend> friends;
    for (int i = 0; i < 40; ++i)
    {
        // Gives Pal0#1000 up to Pal39#1039: unique tags, so a friend found in the list can be no
        // other.
        friends.push_back(
            {"Pal" + std::to_string(i) + "#" + std::to_string(1000 + i), frontend::PING_ONLINE, ""});
    }
    AnswerFriends(friends);
    OpenFriends();
    // Taken from the manager because sorted text would put Pal10 ahead of Pal2; the test needs to
    // know just the first and last friend in whatever order the manager uses.
    const std::vector<std::string> order = ManagerTags();
    ASSERT_EQ(order.size(), 40u);
    auto& list = Screens().Get<UI::Lobby::GroupRunnerScrollListUI>(kFriendsMainList);
    const std::size_t rows = list.SlotComponents().size();
    // With 40 row objects the checks below would prove nothing about reuse, so fewer rows than
    // friends is a precondition.
    ASSERT_LT(rows, 40u) << "the rows are recycled";
    std::vector<std::string> shown = ShownTags<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), order.front());

    for (int i = 0; i < 20; ++i)
    {
        // Negative wheel steps move the list down. Twenty times -10 is a total of -200, and the
        // last friend must still be in view afterwards, so the list has to stop at its end.
        Screens().Scroll(kFriendsMainList, -10);
    }
    Step();
    shown = ShownTags<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList);
    EXPECT_NE(std::find(shown.begin(), shown.end(), order.back()), shown.end()) << "the list reached its end";
    // The first friend has gone from view, which shows that the list really moved and did not
    // simply hold everybody.
    EXPECT_EQ(std::find(shown.begin(), shown.end(), order.front()), shown.end());
    // The same number of row objects as before the scroll: rows were given new data, not created.
    EXPECT_EQ(list.SlotComponents().size(), rows);

    for (int i = 0; i < 20; ++i)
    {
        // The same distance back, and the list has to stop at its start in the same way.
        Screens().Scroll(kFriendsMainList, 10);
    }
    Step();
    shown = ShownTags<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), order.front()) << "and back to its start";
}

TEST_F(GroupRunnerScreensTest, ClosingTheScreenEndsItsOpenBeforeTheRefreshesAreIn)
{
    // The long delay leaves room for the close to happen while the presence is still on its way.
    AnswerFriends({{"Ann#1", frontend::PING_ONLINE, ""}}, 600ms);
    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerUI>(), nullptr);
    Step();
    // Without this check, an open that had already finished would make the assertions after the
    // close pass for the wrong reason.
    ASSERT_TRUE(Friends().IsWaiting());
    Screens().Click(kFriendsClose);
    // Checked with no frame stepped after the click, so the close itself has to end the wait and
    // may not leave it to a later update.
    EXPECT_FALSE(Friends().IsWaiting()) << "the close ends the open at once";
    EXPECT_FALSE(Screens().Shown(kFriends));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::GroupRunnerUI>());
    // The refresh still lands in the manager and the hidden tab follows it.
    ASSERT_TRUE(StepUntilTrue([&] { return Party().GetRunnerCount() == 1; }));
    Step();
    // The label takes the new count although its screen is closed: Ann is online, so it reads 1.
    EXPECT_EQ(Screens().Get<Platform::Text>(kFriendsMainCount).GetText(), "1");
}

TEST_F(GroupRunnerScreensTest, ASearchFillsTheFriendsTabAndLeavesItsCount)
{
    AnswerFriends({{"Ann#1", frontend::PING_ONLINE, ""}});
    OpenFriends();
    frontend::SearchRunnerResponse found;
    // One stranger and one friend. The scripted answer does not look at the query, so Ann#1 comes
    // back for "ni" as well.
    found.add_runnertags("Nia#7");
    found.add_runnertags("Ann#1");
    server.SetDefault(kScreensSearchCall, CallScript().Answer(found));
    Screens().Get<Platform::InputField>(kFriendsSearch).SetText("ni");
    Screens().Click(kFriendsSearchButton);
    // First the request has to reach the server, then its answer has to reach the list. Before the
    // search the list held Ann alone, so a second row marks the arrival of the result.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kScreensSearchCall).size() == 1u; }));
    ASSERT_TRUE(StepUntilTrue(
        [&] { return ShownTags<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList).size() == 2u; }));
    EXPECT_EQ(server.Calls(kScreensSearchCall)[0].Request<frontend::SearchRunnerRequest>().query(), "ni");
    // Two rows are shown but the count stays at 1, since it counts friends online and not the rows
    // in the tab.
    EXPECT_EQ(Screens().Text(kFriendsMainCount), "1") << "a search leaves the count";
    UI::Lobby::GroupRunnerMainSlotUI& stranger =
        RowOf<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList, "Nia#7");
    // A stranger's row shows the tag and offers a friend request. A friend's row is the reverse:
    // it hides the tag and offers removal.
    EXPECT_TRUE(PartShown(stranger, "Tag"));
    EXPECT_TRUE(PartShown(stranger, "RequestButton"));
    EXPECT_FALSE(PartShown(stranger, "RemoveButton"));
    // The query stays in the input for as long as its results are shown.
    EXPECT_EQ(Screens().Get<Platform::InputField>(kFriendsSearch).GetText(), "ni");

    // The next friend refresh puts the friends back and empties the input.
    Platform::Task<void> refresh = Party().AsyncRunnerData();
    // The refresh runs on the manager alone, so the screen must drop the search result by
    // following it.
    ASSERT_TRUE(StepUntilTrue([&] { return refresh.IsCompleted(); }));
    Step();
    EXPECT_EQ(ShownTags<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList),
              std::vector<std::string>{"Ann#1"});
    EXPECT_EQ(Screens().Get<Platform::InputField>(kFriendsSearch).GetText(), "");
}

// ---- rows in the screens: status labels and buttons by presence and party -------------------------------

struct ScreensRowCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    frontend::ClientNotificationType status;
    const char* room; // the player's party is "PARTY1"
    const char* friendStatus;
    // Whether the invite button shows. The un-invite button is expected to be its opposite, so one
    // of the two is visible in each case.
    bool friendInvite;
    // Equal to friendStatus except for a friend in another party, where the friends screen uses
    // the enable colour and the party screen the disable colour.
    const char* partyStatus;
};

// Adds the case parameter to the screens fixture, so each case runs with its own SetUp and a
// cleared manager.
class ScreensRowTable : public GroupRunnerScreensTest, public ::testing::WithParamInterface<ScreensRowCase>
{
};

TEST_P(ScreensRowTable, FriendAndPartyRowsShowPresenceAndTheInviteByPartyAndPresence)
{
    const ScreensRowCase& row = GetParam();
    // Has to follow SetUp, which cancels the party, and precede the open, because the rows compare
    // a friend's room with this name. Room "PARTY1" gives THIS PARTY and "PARTY2" gives IN PARTY.
    Party().InitGroup("PARTY1");
    AnswerFriends({{"Ann#1", row.status, row.room}});
    OpenFriends();

    auto& friendRow = RowOf<UI::Lobby::GroupRunnerMainSlotUI>(kFriendsMainList, "Ann#1");
    EXPECT_EQ(PartText(friendRow, "Status"), row.friendStatus);
    EXPECT_TRUE(PartShown(friendRow, "Name"));
    EXPECT_FALSE(PartShown(friendRow, "Tag"));
    EXPECT_TRUE(PartShown(friendRow, "RemoveButton"));
    EXPECT_EQ(PartShown(friendRow, "InviteButton"), row.friendInvite);
    // Offline friends and friends already in this party are the cases without an invite button,
    // and there the un-invite button takes its place.
    EXPECT_EQ(PartShown(friendRow, "UnInviteButton"), !row.friendInvite);
    EXPECT_FALSE(PartShown(friendRow, "SendButton"));

    // The server's answers stay the same, so the party screen is filled from the same friend and
    // differs just in how it shows him.
    Friends().OnClickClose();
    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerPartyUI>(), nullptr);
    ASSERT_TRUE(StepUntilTrue([&] { return !PartyScreen().IsWaiting(); }));
    Step();
    auto& partyRow = RowOf<UI::Lobby::GroupRunnerPartySlotUI>(kPartyList, "Ann#1");
    EXPECT_EQ(PartText(partyRow, "Status"), row.partyStatus);
    EXPECT_EQ(PartText(partyRow, "Name"), "Ann");
    // The '#' stays with the code and is not dropped at the split.
    EXPECT_EQ(PartText(partyRow, "Code"), "#1");
}

// Enable colour #7CFC00, disable colour #9A9A9A (the row prefabs' colours).
INSTANTIATE_TEST_SUITE_P(
    Presence, ScreensRowTable,
    ::testing::Values(ScreensRowCase{"Offline", frontend::PING_OFFLINE, "", "<color=#9A9A9A>OFFLINE</color>",
                                     false, "<color=#9A9A9A>OFFLINE</color>"},
                      ScreensRowCase{"Online", frontend::PING_ONLINE, "", "<color=#7CFC00>ONLINE</color>",
                                     true, "<color=#7CFC00>ONLINE</color>"},
                      ScreensRowCase{"ThisParty", frontend::PING_IN_GROUP, "PARTY1",
                                     "<color=#7CFC00>THIS PARTY</color>", false,
                                     "<color=#7CFC00>THIS PARTY</color>"},
                      ScreensRowCase{"OtherParty", frontend::PING_IN_GROUP, "PARTY2",
                                     "<color=#7CFC00>IN PARTY</color>", true,
                                     "<color=#9A9A9A>IN PARTY</color>"},
                      ScreensRowCase{"InGame", frontend::PING_IN_GAME, "", "<color=#7CFC00>IN GAME</color>",
                                     true, "<color=#7CFC00>IN GAME</color>"},
                      ScreensRowCase{"Shop", frontend::PING_SHOP, "", "<color=#7CFC00>SHOP</color>", true,
                                     "<color=#7CFC00>SHOP</color>"}),
    [](const ::testing::TestParamInfo<ScreensRowCase>& info) { return std::string(info.param.name); });

// ---- the party screen ------------------------------------------------------------------------------------

TEST_F(GroupRunnerScreensTest, ThePartyScreenFillsOnceTheFriendsAreInAndItsCloseEndsTheWait)
{
    AnswerFriends({{"Ann#1", frontend::PING_ONLINE, ""}, {"Bo#2", frontend::PING_OFFLINE, ""}}, 400ms);
    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerPartyUI>(), nullptr);
    Step();
    EXPECT_TRUE(PartyScreen().IsWaiting());
    // SetUp cleared the manager, so there are no earlier rows to show while the refresh is out.
    EXPECT_TRUE(ShownTags<UI::Lobby::GroupRunnerPartySlotUI>(kPartyList).empty());
    ASSERT_TRUE(StepUntilTrue([&] { return !PartyScreen().IsWaiting(); }));
    Step();
    EXPECT_EQ(ShownTags<UI::Lobby::GroupRunnerPartySlotUI>(kPartyList),
              (std::vector<std::string>{"Ann#1", "Bo#2"}));

    // Closed while its refresh is out: the open ends at once.
    ASSERT_TRUE(ScreenManager().CloseUI<UI::Lobby::GroupRunnerPartyUI>());
    // Read after the first open has finished and before the second begins, so exactly one further
    // call belongs to the second open.
    const std::size_t asked = server.Calls(kScreensPresenceCall).size();
    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerPartyUI>(), nullptr);
    Step();
    ASSERT_TRUE(PartyScreen().IsWaiting());
    ASSERT_TRUE(ScreenManager().CloseUI<UI::Lobby::GroupRunnerPartyUI>());
    EXPECT_FALSE(PartyScreen().IsWaiting());
    // The refresh it started still finishes.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kScreensPresenceCall).size() == asked + 1; }));
    // Longer than the 400 ms delay, so the late answer arrives inside this test and not during
    // teardown or in the next one.
    StepSeconds(0.8f);
}

TEST_F(GroupRunnerScreensTest, TheAddButtonLeadsToTheFriendsTabAndAnotherScreenClosesThePartyScreen)
{
    AnswerInvites({"Dee#4"});
    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerPartyUI>(), nullptr);
    // Set once and still in use for the second open below, since the scene's screen object is
    // reused.
    PartyScreen().SetAnalytics(screensAnalytics);
    ASSERT_TRUE(StepUntilTrue([&] { return !PartyScreen().IsWaiting(); }));
    // The friends screen was left on its invites tab.
    OpenFriends();
    Screens().Click(kFriendsInviteToggle);
    Step();
    ASSERT_TRUE(Screens().Shown(kFriendsInviteTab));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::GroupRunnerPartyUI>())
        << "a screen opening over the party screen closes it";
    Friends().OnClickClose();
    Step();

    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::GroupRunnerPartyUI>(), nullptr);
    // Waits for the open to finish, so the add button is pressed on a filled screen.
    ASSERT_TRUE(StepUntilTrue([&] { return !PartyScreen().IsWaiting(); }));
    Screens().Click(kPartyAdd);
    // The click has to open the friends screen, and it is that screen's refreshes which are
    // awaited here.
    ASSERT_TRUE(StepUntilTrue([&] { return !Friends().IsWaiting(); }));
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::Lobby::GroupRunnerPartyUI>());
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::GroupRunnerUI>());
    // The friends screen was left on its invites, so the friends tab showing now is due to the add
    // button.
    EXPECT_TRUE(Screens().Get<Platform::Toggle>(kFriendsMainToggle).IsOn());
    EXPECT_TRUE(Screens().Shown(kFriendsMainTab));
    EXPECT_FALSE(Screens().Shown(kFriendsInviteTab));
    // One entry in total: opening the party screen twice and closing it added nothing to its
    // record.
    ASSERT_EQ(screensAnalytics->Entries().size(), 1u);
    EXPECT_EQ(screensAnalytics->Entries()[0].name, "group_runner_party_add_friend");
}

} // namespace
} // namespace Vantrel::Testing
