// The party's message strip, its invite and request toast and the lobby's counter badges, as the lobby
// scene loads them from its screen list, with the answers over gRPC to the scripted server on 127.0.0.1.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "framework/tools/CompositeFormat.h"
#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/Object.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "session/launcher/GameLauncher.h"
#include "ui/lobby/GroupRunnerAlarmUI.h"
#include "ui/lobby/GroupRunnerAlertUI.h"
#include "ui/lobby/GroupRunnerInviteSlotUI.h"
#include "ui/lobby/GroupRunnerMainSlotUI.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerPartySlotUI.h"
#include "ui/lobby/GroupRunnerRequestSlotUI.h"
#include "ui/lobby/GroupRunnerToastUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using namespace std::chrono_literals;
using UI::Lobby::GroupRunnerManager;
using UI::Lobby::GroupRunnerType;

// Checks the widgets around the party from two sides: what they show and what reaches the scripted
// server. PartyAlertsTest enters the lobby and resets the shared GroupRunnerManager before and
// after a test. The toast and badge tests refresh that manager from scripted answers, while the
// rows are built by hand with MakePartyRow and MakeFriendRow and tapped by calling their click
// methods. Those methods return tasks, so a test steps the scene until the task is completed and
// then compares texts, active flags, server calls and analytics names. An answer has to be
// scripted before the refresh or click that needs it.
constexpr const char* kAlertStrip = "Top/GroupRunnerAlertUI";
constexpr const char* kAlertMessage = "Top/GroupRunnerAlertUI/Strip/Message";
constexpr const char* kToast = "Top/GroupRunnerToastUI";
constexpr const char* kToastRunner = "Top/GroupRunnerToastUI/Panel/Runner";
constexpr const char* kToastLabel = "Top/GroupRunnerToastUI/Panel/Label";
constexpr const char* kToastConfirm = "Top/GroupRunnerToastUI/Panel/ConfirmButton";
constexpr const char* kToastCancel = "Top/GroupRunnerToastUI/Panel/CancelButton";
constexpr const char* kToastRequestsCall = "/frontend.Friend/ListFriendInvites";
constexpr const char* kToastInvitesCall = "/frontend.Group/ListInvites";
constexpr const char* kToastRespondFriendCall = "/frontend.Friend/RespondFriendInvite";
constexpr const char* kToastRespondInviteCall = "/frontend.Group/RespondInvite";
constexpr const char* kPartyRowInviteCall = "/frontend.Group/Invite";

// Listens on the event bus for its own lifetime and notes the kinds of session event in arrival
// order. The bus is handed a reference to this object, so the destructor must unregister it.
// Events sent before it was constructed are not in seen.
class ToastSessionEvents final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    ToastSessionEvents() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~ToastSessionEvents() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override { seen.push_back(e.EventType); }
    std::vector<UI::LobbySessionEvent::E> seen;
};

// GroupRunnerManager is one shared instance, so a party or list left by one test would be met by
// the next. That is why both SetUp and TearDown leave the party and empty the lists.
class PartyAlertsTest : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        // The lobby is entered first because its own party runner loads the lists as it opens;
        // clearing before that would leave the loaded rows in the manager.
        EnterLobby();
        GroupRunnerManager::Instance().CancelGroup();
        GroupRunnerManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The party is left while the lobby still stands, before the base fixture takes it down.
        GroupRunnerManager::Instance().CancelGroup();
        GroupRunnerManager::Instance().Clear();
        LobbyScreenFixture::TearDown();
    }

    // Throws instead of using ASSERT, because the gtest ASSERT macros return without a value and
    // so do not compile in a function that returns a reference. The toast is found while it is
    // closed too, which lets a test set its analytics before it first shows.
    UI::Lobby::GroupRunnerToastUI& Toast()
    {
        auto* toast = ScreenManager().GetUI<UI::Lobby::GroupRunnerToastUI>();
        if (toast == nullptr)
        {
            throw std::runtime_error("the lobby has no toast");
        }
        return *toast;
    }

    // A new friend request from the tag, toasted by the refresh the presence stream asks for.
    void ToastRequestFrom(const std::string& tag)
    {
        // The tag goes into the new invites of the answer, not into the known ones, since a toast
        // is opened for a new entry. The answer stays the default for later refreshes until a test
        // replaces it.
        frontend::ListFriendInvitesResponse requests;
        requests.add_newinvites()->set_fromrunnertag(tag);
        server.SetDefault(kToastRequestsCall, CallScript().Answer(requests));
        // The argument true asks for the toast; with false the same answer would just fill the
        // list.
        Platform::Task<void> refresh = GroupRunnerManager::Instance().AsyncRequestsData(true);
        ASSERT_TRUE(StepUntilTrue([&] { return refresh.IsCompleted(); }));
        // One more step after the refresh, so the toast has had a frame before the test looks at
        // it. A failed ASSERT above returns from this helper alone, and the calling test runs on.
        Step();
    }

    // The invite's counterpart of ToastRequestFrom. An invite also carries the room it leads to,
    // which a friend request does not have.
    void ToastInviteFrom(const std::string& tag, const std::string& room)
    {
        frontend::ListInvitesResponse invites;
        commons::GroupInvite& invite = *invites.add_newinvites();
        invite.set_fromrunnertag(tag);
        invite.set_roomid(room);
        server.SetDefault(kToastInvitesCall, CallScript().Answer(invites));
        Platform::Task<void> refresh = GroupRunnerManager::Instance().AsyncInvitesData(true);
        ASSERT_TRUE(StepUntilTrue([&] { return refresh.IsCompleted(); }));
        Step();
    }

    // Returns the names in the order they were recorded, so comparing with a list checks the order
    // and the absence of further entries as well. gtest builds a new fixture for every test, so
    // the recorder starts empty.
    std::vector<std::string> AnalyticsNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : toastAnalytics->Entries())
        {
            names.push_back(entry.name);
        }
        return names;
    }

    // A launcher in the lobby state, without a session.
    void LauncherForRows(Engine::LobbySessionState state)
    {
        // An existing launcher is reused. A new one gets a step before it is used, since the state
        // is set through Instance() and not through the component just added.
        if (Engine::GameLauncher::Instance() == nullptr)
        {
            Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
            Step();
        }
        Engine::GameLauncher::Instance()->SetLobbySessionState(state);
    }

    // Shared between the fixture and the toast or rows it is given to by SetAnalytics; the
    // fixture's own reference keeps the entries readable after a row is gone.
    std::shared_ptr<Platform::Services::RecordingAnalytics> toastAnalytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
};

TEST_F(PartyAlertsTest, QueuedAlertsShowOneSecondEachInOrderThenTheStripCloses)
{
    auto* strip = ScreenManager().OpenUI<UI::Lobby::GroupRunnerAlertUI>();
    ASSERT_NE(strip, nullptr) << "the lobby's screen list holds the strip";
    strip->SetAlert("first");
    strip->SetAlert("second");
    strip->SetAlert("third");
    Step();
    EXPECT_TRUE(Screens().Shown(kAlertStrip));
    EXPECT_EQ(Screens().Text(kAlertMessage), "first");
    StepSeconds(0.9f);
    EXPECT_EQ(Screens().Text(kAlertMessage), "first");
    StepSeconds(0.2f);
    EXPECT_EQ(Screens().Text(kAlertMessage), "second");
    // Queued while "second" is showing, so it has to line up behind "third" and not replace it.
    strip->SetAlert("late");
    StepSeconds(1.0f);
    EXPECT_EQ(Screens().Text(kAlertMessage), "third");
    StepSeconds(1.0f);
    EXPECT_EQ(Screens().Text(kAlertMessage), "late") << "a message queued during the run joins it";
    EXPECT_TRUE(Screens().Shown(kAlertStrip));
    StepSeconds(1.1f);
    EXPECT_FALSE(Screens().Shown(kAlertStrip));
    // Closing has to leave the strip idle with an empty queue, or the next run would begin with an
    // old message.
    EXPECT_FALSE(strip->AlertEnable());
    EXPECT_EQ(strip->QueuedMessages(), 0u);

    // The strip is reopened, but the pointer from the first opening is used again: closing the
    // screen keeps the object, and its message run has to be able to start anew.
    ScreenManager().OpenUI<UI::Lobby::GroupRunnerAlertUI>();
    strip->SetAlert("again");
    Step();
    EXPECT_EQ(Screens().Text(kAlertMessage), "again") << "a new run starts after the last";
    StepSeconds(1.1f);
    EXPECT_FALSE(Screens().Shown(kAlertStrip));
}

// The tag is written as markup to show that a player's name reaches the label as plain text: the
// text keeps its brackets and rich text is off.
TEST_F(PartyAlertsTest, AToastLeftAloneClosesAfterItsStayTimeAndSendsNothing)
{
    ToastRequestFrom("<b>Ann</b>#77");
    ASSERT_TRUE(Screens().Shown(kToast));
    EXPECT_EQ(Screens().Text(kToastRunner), "<b>Ann</b>#77");
    EXPECT_FALSE(Screens().Get<Platform::Text>(kToastRunner).SupportRichText()) << "a tag adds no markup";
    EXPECT_EQ(Screens().Text(kToastLabel), Engine::Data::LocalizationManager::Instance().Get(
                                               UI::Lobby::GroupRunnerToastUI::kRequestMessageKey));
    // The stay time is read from the toast itself, so the test follows a changed setting. The
    // toast is checked 0.2 s before the end and 0.2 s after it, which needs a stay longer than 0.2
    // s.
    const float stay = Toast().MaintainTime();
    StepSeconds(stay - 0.2f);
    EXPECT_TRUE(Screens().Shown(kToast));
    StepSeconds(0.4f);
    EXPECT_FALSE(Screens().Shown(kToast));
    // Running out of time is neither a yes nor a no, so neither answer call may have been made.
    EXPECT_TRUE(server.Calls(kToastRespondFriendCall).empty());
    EXPECT_TRUE(server.Calls(kToastRespondInviteCall).empty());
}

// Two toasts overlap the time of the first one's timer. With a stay of 4 s, say, the first opens
// at 0 and is closed at 2, where the second opens. At 4.3 the first timer would have fired, while
// the second toast is just 2.3 s old and must still show; at 6.3 its own time is over.
TEST_F(PartyAlertsTest, AToastClosedEarlyIsNotClosedAgainByItsOldTimer)
{
    ToastRequestFrom("Ann#1");
    const float stay = Toast().MaintainTime();
    StepSeconds(stay / 2);
    ScreenManager().CloseUI<UI::Lobby::GroupRunnerToastUI>();
    Step();
    ToastInviteFrom("Bob#2", "ROOMB");
    ASSERT_TRUE(Screens().Shown(kToast));
    // The label tells the toasts apart: it must now hold the invite's message and not the one of
    // the request closed before.
    EXPECT_EQ(Screens().Text(kToastLabel), Engine::Data::LocalizationManager::Instance().Get(
                                               UI::Lobby::GroupRunnerToastUI::kInviteMessageKey));
    // The 0.3 s carries the clock past the first toast's end. The second must still have time left
    // there, so the stay has to be longer than 0.6 s.
    StepSeconds(stay / 2 + 0.3f);
    EXPECT_TRUE(Screens().Shown(kToast)) << "the first toast's timer was stopped with its close";
    StepSeconds(stay / 2);
    EXPECT_FALSE(Screens().Shown(kToast));
}

// Runs both answers through the same toast object, first a confirmed request and then a cancelled
// invite, so the analytics list at the end covers the two in order.
TEST_F(PartyAlertsTest, ConfirmingARequestAcceptsItAndCancellingAnInviteInAPartyLeavesIt)
{
    Toast().SetAnalytics(toastAnalytics);
    frontend::RespondFriendInviteResponse answered;
    *answered.mutable_userstate() = UserStateSamples::Accepted();
    server.SetDefault(kToastRespondFriendCall, CallScript().Answer(answered));
    // Presence is scripted too, so a friend refresh that follows the accepted request gets an
    // answer.
    server.SetDefault("/frontend.Friend/ListOnlineStatuses",
                      CallScript().Answer(frontend::ListOnlineStatusesResponse{}));
    ToastRequestFrom("Ann#1");
    Screens().Click(kToastConfirm);
    // Checked right after the click without a step: the toast closes at once and does not wait for
    // the server's answer.
    EXPECT_FALSE(Screens().Shown(kToast)) << "a request's toast closes first";
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kToastRespondFriendCall).empty(); }));
    const auto accepted =
        server.Calls(kToastRespondFriendCall)[0].Request<frontend::RespondFriendInviteRequest>();
    EXPECT_EQ(accepted.runnertag(), "Ann#1");
    EXPECT_TRUE(accepted.accept());
    // Gives the rest of the accept time to finish, so it does not run into the party part below.
    StepFor(300ms);

    // Starts listening only here, so an ExitRoom found in it comes from the part with the party
    // and not from the request before.
    ToastSessionEvents events;
    // Puts the player in a party on the client alone; without one the decline would have no party
    // to leave.
    GroupRunnerManager::Instance().InitGroup("PARTY");
    ToastInviteFrom("Bob#2", "ROOMB");
    ASSERT_TRUE(Screens().Shown(kToast));
    Screens().Click(kToastCancel);
    StepFor(300ms);
    EXPECT_FALSE(Screens().Shown(kToast));
    EXPECT_FALSE(GroupRunnerManager::Instance().GroupEnable()) << "declining left the party";
    EXPECT_NE(std::find(events.seen.begin(), events.seen.end(), UI::LobbySessionEvent::E::ExitRoom),
              events.seen.end());
    EXPECT_TRUE(server.Calls(kToastRespondInviteCall).empty()) << "a decline sends no answer";
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"group_runner_party_accept_friend",
                                                          "group_runner_party_reject_invite"}));
}

// Follows one badge object through a friend refresh, a request refresh and an invite refresh, then
// through being disabled and enabled. The texts change when the manager announces a refreshed
// list.
TEST_F(PartyAlertsTest, TheBadgesCountFriendsOnlineAndPendingInvitesAndRequestsWhileEnabled)
{
    Platform::GameObject& badges = Platform::GameObject::Create("Badges");
    // The texts sit on objects of their own and not under the badge, so switching the badge off
    // below stops its updates without hiding the texts.
    Platform::Text& online = Platform::GameObject::Create("Online").AddComponent<Platform::Text>();
    Platform::Text& pending = Platform::GameObject::Create("Pending").AddComponent<Platform::Text>();
    auto& alarm = badges.AddComponent<UI::Lobby::GroupRunnerAlarmUI>();
    alarm.SetTexts(&online, &pending);
    Step();

    frontend::SyncResponse synced;
    *synced.mutable_userstate() = UserStateSamples::Accepted(); // two friends
    server.SetDefault(kSyncCall, CallScript().Answer(synced));
    frontend::ListOnlineStatusesResponse presence;
    // The statuses carry no tag: they belong to the friends by position. The first friend is in
    // game and the second offline, which gives a count of 1.
    presence.add_statuses()->set_status(frontend::PING_IN_GAME);
    presence.add_statuses()->set_status(frontend::PING_OFFLINE);
    server.SetDefault("/frontend.Friend/ListOnlineStatuses", CallScript().Answer(presence));
    Platform::Task<void> friends = GroupRunnerManager::Instance().AsyncRunnerData();
    ASSERT_TRUE(StepUntilTrue([&] { return friends.IsCompleted(); }));
    EXPECT_EQ(online.GetText(), "1") << "in game counts as online";
    // A friend refresh leaves the pending text alone, so it is still empty and not "0".
    EXPECT_EQ(pending.GetText(), "");

    frontend::ListFriendInvitesResponse requests;
    // A known request and a new one both count as pending: 1 + 1 = 2. The toast is not asked for,
    // since the badge follows the list and not the toast.
    requests.add_invites()->set_fromrunnertag("Ann#1");
    requests.add_newinvites()->set_fromrunnertag("Bob#2");
    server.SetDefault(kToastRequestsCall, CallScript().Answer(requests));
    // The empty invite list is scripted for the second refresh, where the sum must stay 0 + 2 = 2
    // and not become the count of the list refreshed last.
    server.SetDefault(kToastInvitesCall, CallScript().Answer(frontend::ListInvitesResponse{}));
    Platform::Task<void> quietRequests = GroupRunnerManager::Instance().AsyncRequestsData(false);
    ASSERT_TRUE(StepUntilTrue([&] { return quietRequests.IsCompleted(); }));
    EXPECT_EQ(pending.GetText(), "2");
    Platform::Task<void> noInvites = GroupRunnerManager::Instance().AsyncInvitesData(false);
    ASSERT_TRUE(StepUntilTrue([&] { return noInvites.IsCompleted(); }));
    EXPECT_EQ(pending.GetText(), "2") << "invites and requests together";

    // The request list really becomes empty while the badge is off, so the "2" that stays is the
    // old text and not a fresh count.
    badges.SetActive(false);
    server.SetDefault(kToastRequestsCall, CallScript().Answer(frontend::ListFriendInvitesResponse{}));
    Platform::Task<void> emptied = GroupRunnerManager::Instance().AsyncRequestsData(false);
    ASSERT_TRUE(StepUntilTrue([&] { return emptied.IsCompleted(); }));
    EXPECT_EQ(pending.GetText(), "2") << "a disabled badge does not follow";
    badges.SetActive(true);
    Platform::Task<void> again = GroupRunnerManager::Instance().AsyncRequestsData(false);
    ASSERT_TRUE(StepUntilTrue([&] { return again.IsCompleted(); }));
    EXPECT_EQ(pending.GetText(), "0") << "zero is shown as 0";
}

// ---- the party screen's row ------------------------------------------------------------------------------

struct PartyRowWidgets
{
    // Plain pointers to components that their game objects own. They are good until the row's
    // object is destroyed, and nothing here frees them.
    Platform::Text* name;
    Platform::Text* code;
    Platform::Text* status;
    Platform::Button* invite;
    UI::Lobby::GroupRunnerPartySlotUI* row;
};

// Builds a row as a scene would hold it, with its widgets as child objects. The resend time is a
// parameter so that a test can choose a wait it is able to step through.
PartyRowWidgets MakePartyRow(float resendSeconds)
{
    Platform::GameObject& object = Platform::GameObject::CreateWith<Platform::RectTransform>("PartyRow");
    // The object stays inactive until the widgets and the resend time are set, so the row is never
    // active with half of its parts.
    object.SetActive(false);
    PartyRowWidgets widgets{};
    widgets.name = &Platform::GameObject::Create("Name", &object.Transform()).AddComponent<Platform::Text>();
    widgets.code = &Platform::GameObject::Create("Code", &object.Transform()).AddComponent<Platform::Text>();
    widgets.status =
        &Platform::GameObject::Create("Status", &object.Transform()).AddComponent<Platform::Text>();
    widgets.invite =
        &Platform::GameObject::Create("Invite", &object.Transform()).AddComponent<Platform::Button>();
    widgets.row = &object.AddComponent<UI::Lobby::GroupRunnerPartySlotUI>();
    widgets.row->SetWidgets(widgets.name, widgets.code, widgets.status, widgets.invite);
    widgets.row->SetResendTime(resendSeconds);
    object.SetActive(true);
    return widgets;
}

// Makes the data of a friend's row: RunnerEnable marks a friend, and the room is compared with the
// player's party name. The name and the code are split from the tag at the '#', so "Ann#1" gives
// "Ann" and "#1".
std::shared_ptr<UI::Lobby::GroupRunnerData>
PartyFriend(const char* tag, frontend::ClientNotificationType status, const char* room)
{
    auto data = std::make_shared<UI::Lobby::GroupRunnerData>(GroupRunnerType::Normal, 0, tag);
    data->RunnerEnable = true;
    data->RunnerStatus = status;
    data->RunnerRoom = room;
    return data;
}

// Resend time 10 s: an invite at 0 is sent, one at 3 s is held back with a message saying 7, and
// one at about 10.5 s is sent again. The server's call count, 1 and then 2, tells a held tap from
// a sent one.
TEST_F(PartyAlertsTest, APartyRowWaitsOutItsResendTimeOnTheRealTimeClockAndSaysHowLong)
{
    GroupRunnerManager::Instance().InitGroup("PARTY");
    server.SetDefault(kPartyRowInviteCall, CallScript().Answer(frontend::InviteResponse{}));
    PartyRowWidgets widgets = MakePartyRow(10.0f);
    widgets.row->ApplyData(PartyFriend("<i>Ann</i>#12", frontend::PING_ONLINE, "OTHER"));
    EXPECT_EQ(widgets.name->GetText(), "<i>Ann</i>");
    EXPECT_FALSE(widgets.name->SupportRichText());
    EXPECT_EQ(widgets.code->GetText(), "#12");
    // The match starts at the '>' that ends the opening colour tag, so the word is checked whole
    // without fixing its colour.
    EXPECT_NE(widgets.status->GetText().find(">ONLINE</color>"), std::string::npos);
    const auto invites = [&] { return server.Calls(kPartyRowInviteCall).size(); };

    Platform::Task<void> first = widgets.row->OnClickInvite();
    ASSERT_TRUE(StepUntilTrue([&] { return first.IsCompleted(); }));
    ASSERT_EQ(invites(), 1u);
    // RunnerSend stays set for the resend time; it marks the friend as invited.
    EXPECT_TRUE(widgets.row->Data()->RunnerSend);

    StepSeconds(3.0f);
    Platform::Task<void> early = widgets.row->OnClickInvite();
    ASSERT_TRUE(StepUntilTrue([&] { return early.IsCompleted(); }));
    // Despite its name, ElapsedTime() gives the seconds still to wait: 10 - 3 = 7.
    EXPECT_EQ(widgets.row->ElapsedTime(), 7)
        << "ten seconds less the three gone since the invite, toward zero";
    EXPECT_EQ(invites(), 1u) << "nothing is sent within the resend time";
    ASSERT_TRUE(Screens().Shown(kAlertStrip));
    // The expected text is put together from the same localised pattern with the name and the
    // seconds, so the test holds in any language.
    const std::string message = Tools::CompositeFormat::Format(
        Engine::Data::LocalizationManager::Instance().Get(UI::Lobby::GroupRunnerPartySlotUI::kTimeMessageKey),
        std::string("<i>Ann</i>"), widgets.row->ElapsedTime());
    EXPECT_EQ(Screens().Text(kAlertMessage), message);

    auto* strip = ScreenManager().GetUI<UI::Lobby::GroupRunnerAlertUI>();
    ASSERT_NE(strip, nullptr);
    // Completed without a step in between: a tap within the wait has nothing to send. The message
    // on show is no longer in the queue, so 0 queued means that this tap added none.
    Platform::Task<void> sameSecond = widgets.row->OnClickInvite();
    ASSERT_TRUE(sameSecond.IsCompleted());
    EXPECT_EQ(strip->QueuedMessages(), 0u) << "the same whole second says nothing new";
    EXPECT_EQ(invites(), 1u);

    // 3 + 7.5 = 10.5 s after the invite, just past the resend time of 10.
    StepSeconds(7.5f);
    EXPECT_FALSE(widgets.row->Data()->RunnerSend) << "the resend time is over";
    Platform::Task<void> again = widgets.row->OnClickInvite();
    ASSERT_TRUE(StepUntilTrue([&] { return again.IsCompleted(); }));
    EXPECT_EQ(invites(), 2u);
    // The row goes with its resend wait running: the wait ends with it.
    Platform::Object::Destroy(&widgets.row->gameObject());
    // Steps on after the destruction, so a wait that outlived its row would run here and be
    // noticed within this test.
    Step(3);
}

// Either reason alone must hold an invite back. The second case's room is the name given to
// InitGroup, which is what makes that friend a member of this party.
TEST_F(PartyAlertsTest, APartyRowInvitesNoFriendOfflineOrInThePlayersParty)
{
    GroupRunnerManager::Instance().InitGroup("PARTY");
    server.SetDefault(kPartyRowInviteCall, CallScript().Answer(frontend::InviteResponse{}));
    struct Case
    {
        const char* what;
        frontend::ClientNotificationType status;
        const char* room;
        const char* label;
    };
    const Case cases[] = {
        {"offline", frontend::PING_OFFLINE, "", ">OFFLINE</color>"},
        {"in this party", frontend::PING_IN_GROUP, "PARTY", ">THIS PARTY</color>"},
    };
    for (const Case& c : cases)
    {
        // A new row for each case, so no resend wait or data from the case before can explain why
        // nothing was sent.
        PartyRowWidgets widgets = MakePartyRow(10.0f);
        widgets.row->ApplyData(PartyFriend("Bob#2", c.status, c.room));
        EXPECT_NE(widgets.status->GetText().find(c.label), std::string::npos) << c.what;
        Platform::Task<void> tapped = widgets.row->OnClickInvite();
        // Time for a call to reach the server; without it an empty call list would prove little.
        StepFor(200ms);
        EXPECT_TRUE(tapped.IsCompleted()) << c.what;
        EXPECT_TRUE(server.Calls(kPartyRowInviteCall).empty()) << c.what;
        EXPECT_FALSE(widgets.row->Data()->RunnerSend) << c.what;
    }
}

// ---- the friends tab's row -------------------------------------------------------------------------------

struct FriendRowWidgets
{
    UI::Lobby::GroupRunnerMainSlotUI::Widgets parts;
    UI::Lobby::GroupRunnerMainSlotUI* row = nullptr;

    // Which of name, status, tag, request, invite, uninvite, remove and send marker are shown, as 0/1 digits.
    std::string Shown() const
    {
        // "11001010", for example, reads name, status, invite and remove shown, the other four
        // hidden.
        std::string shown;
        // The order of this array is the order of the digits in the case table; changing one
        // without the other shifts the expected strings.
        const Platform::Component* all[] = {parts.name,   parts.status,   parts.tag,    parts.request,
                                            parts.invite, parts.unInvite, parts.remove, parts.send};
        for (const Platform::Component* part : all)
        {
            // ActiveSelf reads the part's own flag, so the result does not depend on whether the
            // row itself is active.
            shown += part->gameObject().ActiveSelf() ? '1' : '0';
        }
        return shown;
    }
};

// Built inactive like the party row, and for the same reason: the row gets its widgets before it
// is first active.
FriendRowWidgets MakeFriendRow()
{
    Platform::GameObject& object = Platform::GameObject::CreateWith<Platform::RectTransform>("FriendRow");
    object.SetActive(false);
    const auto text = [&](const char* name)
    { return &Platform::GameObject::Create(name, &object.Transform()).AddComponent<Platform::Text>(); };
    const auto button = [&](const char* name)
    { return &Platform::GameObject::Create(name, &object.Transform()).AddComponent<Platform::Button>(); };
    FriendRowWidgets widgets;
    widgets.parts.name = text("Name");
    widgets.parts.status = text("Status");
    widgets.parts.tag = text("Tag");
    widgets.parts.request = button("Request");
    widgets.parts.invite = button("Invite");
    widgets.parts.unInvite = button("UnInvite");
    widgets.parts.remove = button("Remove");
    widgets.parts.send = button("Send");
    widgets.row = &object.AddComponent<UI::Lobby::GroupRunnerMainSlotUI>();
    widgets.row->SetWidgets(widgets.parts);
    object.SetActive(true);
    return widgets;
}

// The table covers the choices a row makes. A friend has the name, status and remove parts, while
// a stranger has the tag. A friend who can be invited adds invite, one offline or in this party
// adds uninvite, and a set send flag puts the marker in place of the invite or request button.
TEST_F(PartyAlertsTest, FriendRowsShowTheirButtonsByFriendshipPresenceAndParty)
{
    struct Case
    {
        const char* what;
        bool isFriend;
        bool sent;
        frontend::ClientNotificationType status;
        const char* room;
        const char* shown; // name, status, tag, request, invite, uninvite, remove, send
    };
    const Case cases[] = {
        {"online friend", true, false, frontend::PING_ONLINE, "OTHER", "11001010"},
        {"friend in game", true, false, frontend::PING_IN_GAME, "", "11001010"},
        {"offline friend", true, false, frontend::PING_OFFLINE, "", "11000110"},
        {"friend in this party", true, false, frontend::PING_IN_GROUP, "PARTY", "11000110"},
        {"friend in another party", true, false, frontend::PING_IN_GROUP, "OTHER", "11001010"},
        {"invited friend", true, true, frontend::PING_ONLINE, "", "11000011"},
        {"search result", false, false, frontend::PING_OFFLINE, "", "00110000"},
        {"requested search result", false, true, frontend::PING_OFFLINE, "", "00100001"},
    };
    GroupRunnerManager::Instance().InitGroup("PARTY");
    // One row serves the whole table, so each case also checks that ApplyData hides what the case
    // before had shown.
    FriendRowWidgets widgets = MakeFriendRow();
    for (const Case& c : cases)
    {
        auto data = PartyFriend("Ann#1", c.status, c.room);
        // PartyFriend makes a friend with nothing sent; the case's flags must be set before
        // ApplyData, which turns them into visible parts.
        data->RunnerEnable = c.isFriend;
        data->RunnerSend = c.sent;
        widgets.row->ApplyData(data);
        EXPECT_EQ(widgets.Shown(), c.shown) << c.what;
    }
    // The first case's row as typed: the name line holds the name and the code in their colours.
    widgets.row->ApplyData(PartyFriend("Ann#1", frontend::PING_ONLINE, ""));
    // Without its colour markup the line has a space between the name and the code, which the tag
    // "Ann#1" does not have.
    EXPECT_EQ(Platform::RichText::Strip(widgets.parts.name->GetText()), "Ann #1");
    EXPECT_EQ(widgets.parts.tag->GetText(), widgets.parts.name->GetText());
}

// The two buttons treat failure differently. A failed invite clears RunnerSend and brings the
// invite button back, digits "11001010"; a failed friend request keeps its marker, "00100001".
TEST_F(PartyAlertsTest, AFailedInviteTakesTheSendMarkerBackAndARequestKeepsItEvenWhenItFailed)
{
    // Hosting a lobby leaves no party name to invite to, so the invite fails on the client's side.
    LauncherForRows(Engine::LobbySessionState::HostInLobby);
    FriendRowWidgets widgets = MakeFriendRow();
    widgets.row->SetAnalytics(toastAnalytics);
    widgets.row->ApplyData(PartyFriend("Ann#1", frontend::PING_ONLINE, ""));
    Platform::Task<void> invite = widgets.row->OnClickInvite();
    ASSERT_TRUE(StepUntilTrue([&] { return invite.IsCompleted(); }));
    EXPECT_FALSE(widgets.row->Data()->RunnerSend) << "hosting a lobby: no party to invite to";
    EXPECT_EQ(widgets.Shown(), "11001010");

    server.SetDefault("/frontend.Friend/FriendInvite", CallScript().Fail(grpc::StatusCode::NOT_FOUND, "no"));
    auto stranger = PartyFriend("Zed#9", frontend::PING_OFFLINE, "");
    // Makes the row a search result, since the request button is meant for someone who is not a
    // friend yet.
    stranger->RunnerEnable = false;
    widgets.row->ApplyData(stranger);
    Platform::Task<void> request = widgets.row->OnClickRequest();
    ASSERT_TRUE(StepUntilTrue([&] { return request.IsCompleted(); }));
    EXPECT_EQ(server.Calls("/frontend.Friend/FriendInvite").size(), 1u);
    EXPECT_EQ(widgets.Shown(), "00100001");
    // Both taps are recorded although neither call succeeded: analytics counts the tap and not its
    // outcome.
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"group_runner_party_send_invite",
                                                          "group_runner_party_request_friend"}));
    // The launcher is reached through a static Instance(), so the hosting state is put back for
    // whatever runs next.
    Engine::GameLauncher::Instance()->SetLobbySessionState(Engine::LobbySessionState::None);
}

// ---- the invite and request rows
// ----------------------------------------------------------------------------

TEST_F(PartyAlertsTest, AnsweredInviteAndRequestRowsHideAndMakeTheirCalls)
{
    Platform::GameObject& requestObject =
        Platform::GameObject::CreateWith<Platform::RectTransform>("RequestRow");
    requestObject.SetActive(false);
    Platform::Text& requestName =
        Platform::GameObject::Create("Name", &requestObject.Transform()).AddComponent<Platform::Text>();
    auto& requestRow = requestObject.AddComponent<UI::Lobby::GroupRunnerRequestSlotUI>();
    // The buttons are left null, as the test calls the click methods directly; the row has to work
    // without them.
    requestRow.SetWidgets(&requestName, nullptr, nullptr);
    requestRow.SetAnalytics(toastAnalytics);
    requestObject.SetActive(true);
    // The name holds a closing colour tag, which could end the row's own colour early. After
    // stripping the markup it must still be there as typed, and the server must get the tag
    // unchanged.
    auto request = std::make_shared<UI::Lobby::GroupRunnerData>(GroupRunnerType::Request, 0, "Cid</color>#3");
    requestRow.ApplyData(request);
    EXPECT_EQ(Platform::RichText::Strip(requestName.GetText()), "Cid</color> #3");

    frontend::RespondFriendInviteResponse answered;
    *answered.mutable_userstate() = UserStateSamples::Accepted();
    server.SetDefault(kToastRespondFriendCall, CallScript().Answer(answered));
    // Answers for the list and presence calls that may follow an accepted request.
    server.SetDefault(kToastRequestsCall, CallScript().Answer(frontend::ListFriendInvitesResponse{}));
    server.SetDefault("/frontend.Friend/ListOnlineStatuses",
                      CallScript().Answer(frontend::ListOnlineStatusesResponse{}));
    Platform::Task<void> accepted = requestRow.OnClickConfirm();
    ASSERT_TRUE(StepUntilTrue([&] { return accepted.IsCompleted(); }));
    ASSERT_EQ(server.Calls(kToastRespondFriendCall).size(), 1u);
    EXPECT_EQ(
        server.Calls(kToastRespondFriendCall)[0].Request<frontend::RespondFriendInviteRequest>().runnertag(),
        "Cid</color>#3");
    // The row hides itself once answered, so the same request cannot be tapped twice.
    EXPECT_FALSE(requestObject.ActiveSelf());

    Platform::GameObject& inviteObject =
        Platform::GameObject::CreateWith<Platform::RectTransform>("InviteRow");
    inviteObject.SetActive(false);
    Platform::Text& inviteName =
        Platform::GameObject::Create("Name", &inviteObject.Transform()).AddComponent<Platform::Text>();
    Platform::Text& inviteStatus =
        Platform::GameObject::Create("Status", &inviteObject.Transform()).AddComponent<Platform::Text>();
    auto& inviteRow = inviteObject.AddComponent<UI::Lobby::GroupRunnerInviteSlotUI>();
    inviteRow.SetWidgets(&inviteName, &inviteStatus, nullptr, nullptr);
    inviteRow.SetAnalytics(toastAnalytics);
    inviteObject.SetActive(true);
    auto invite = std::make_shared<UI::Lobby::GroupRunnerData>(GroupRunnerType::Invite, 0, "Dee#4");
    // The status is ONLINE, yet the label expected below is IN PARTY: an invite's row describes
    // the party behind it.
    invite->RunnerStatus = frontend::PING_ONLINE;
    invite->RunnerRoom = "ROOMD";
    inviteRow.ApplyData(invite);
    EXPECT_NE(inviteStatus.GetText().find(">IN PARTY</color>"), std::string::npos);

    // Entered just before the decline, so that there is a party to leave and GroupEnable() turning
    // false can be put down to the decline.
    GroupRunnerManager::Instance().InitGroup("PARTY");
    Platform::Task<void> declined = inviteRow.OnClickCancel();
    ASSERT_TRUE(StepUntilTrue([&] { return declined.IsCompleted(); }));
    EXPECT_FALSE(inviteObject.ActiveSelf());
    EXPECT_FALSE(GroupRunnerManager::Instance().GroupEnable()) << "declining left the party";
    StepFor(200ms);
    EXPECT_TRUE(server.Calls(kToastRespondInviteCall).empty());
    // The one recorder went to both rows, so their entries stand in the order of the taps.
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"group_runner_party_accept_friend",
                                                          "group_runner_party_reject_invite"}));
}

} // namespace
} // namespace Vantrel::Testing
