// The lobby hub as the lobby scene loads it from its screen list: entry visibility by the launcher's lobby
// state after each session event (with the closed contents of the game configuration applied after every
// event), the play button's rules outside a running session, the openers with their analytics, the join
// popup, the room panel and the account summary.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/WorldPrefabs.h"
#include "data/tables/AccountLevelData.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/HeroData.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/IGalleryController.h"
#include "match/core/ui/ITopFrameUI.h"
#include "match/core/ui/lobby/IMatchMakingScreen.h"
#include "platform/engine/math/Random.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/toolkit/EventSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/IClipboard.h"
#include "platform/ui/InputField.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/launcher/SessionLauncher.h"
#include "ui/lobby/AccountInfoUI.h"
#include "ui/lobby/JoinRoomPopupUI.h"
#include "ui/lobby/LobbyRoomCodeUI.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/shop/DeckUI.h"
#include "ui/shop/ShopUI.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::LobbySessionState;
using Engine::Data::ModeType;
using HubEvent = UI::LobbySessionEvent::E;

constexpr const char* kHubPlay = "Bottom/LobbyUI/Play/PlayButton";
constexpr const char* kHubRoomPanel = "Bottom/LobbyUI/RoomCode";
// The part of the room panel that holds the code and its copy button. It can be hidden while the
// panel itself is shown, as for a party.
constexpr const char* kHubRoomCode = "Bottom/LobbyUI/RoomCode/RoomInfo";
constexpr const char* kHubNotice = "Top/AnnouncementUI/Panel/Message";
constexpr const char* kJoinPopup = "Center/JoinRoomPopupUI";
constexpr const char* kJoinCode = "Center/JoinRoomPopupUI/Panel/RoomCode";
constexpr const char* kJoinEnter = "Center/JoinRoomPopupUI/Panel/EnterButton";
constexpr const char* kJoinCancel = "Center/JoinRoomPopupUI/Panel/CancelButton";

// The entries whose visibility the room rules change, by their place under the hub.
const std::vector<std::string> kRoomEntries = {
    "Bottom/LobbyUI/RightTabs/Join",       "Bottom/LobbyUI/LeftTabs/BattlePass",
    "Bottom/LobbyUI/RightTabs/KalyxWorld", "Bottom/LobbyUI/LeftTabs/Shop",
    "Bottom/LobbyUI/DailyPuzzle",          "Bottom/LobbyUI/BoxTicket",
    "Bottom/LobbyUI/LeftTabs/Social",      "Bottom/LobbyUI/LeftTabs/MyRoom",
};

// Every session event raised on the bus, in order.
class HubEventLog
{
public:
    // The callback captures this, so a log has to stay where it was created. It records only the
    // events raised after its construction, which is why the cases create it just before the step
    // they check.
    HubEventLog()
        : _subscription(Platform::EventSubscription<UI::LobbySessionEvent>::To(
              [this](const UI::LobbySessionEvent& e) { events.push_back(e.EventType); }))
    {
    }
    std::vector<HubEvent> events;

private:
    // Declared after the events, so it is built once the vector exists and destroyed before the
    // vector goes.
    Platform::EventSubscription<UI::LobbySessionEvent> _subscription;
};

// Counts the openings instead of starting a search, so a case can tell that pressing play led to
// matchmaking and how many times.
class CountingMatchmaking final : public UI::IMatchMakingScreen
{
public:
    void Open() override { ++opened; }
    void Close() override {}
    int opened = 0;
};

class RecordingTopBar final : public UI::ITopFrameUI
{
public:
    void Refresh() override {}
    void SetShown(bool shown) override { shows.push_back(shown); }
    // The full history and not just the last value: a transition has to leave false and then true
    // here, and a final true alone would not prove that the bar was hidden.
    std::vector<bool> shows;
};

// The gallery's hero as the hub sets it.
class RecordingGallery final : public UI::IGalleryController
{
public:
    // Already completed, so code that awaits the gallery goes on without waiting for a camera or a
    // model.
    Platform::Task<void> Init() override { return Platform::Task<void>::CompletedTask(); }
    void InitCamera() override {}
    void SetHero(int heroId, int skinId) override { shown.emplace_back(heroId, skinId); }
    void ResetGalleryControlData() override { ++resets; }
    // Pairs of hero id and skin id, one for each call, with repeats kept; cases clear it to count
    // the calls of a single update.
    std::vector<std::pair<int, int>> shown;
    int resets = 0;
};

class LobbyHub : public LobbyScreenFixture
{
protected:
    // The fakes are installed in the constructor, before any case enters the lobby, so the hub
    // finds them from its first frame on.
    LobbyHub()
    {
        UI::IMatchMakingScreen::SetInstance(&matchmaking);
        UI::ITopFrameUI::SetInstance(&topBar);
        UI::IGalleryController::SetInstance(&gallery);
    }
    // The fakes are members of this fixture, so the three instances are cleared before the members
    // are destroyed.
    ~LobbyHub() override
    {
        UI::IGalleryController::SetInstance(nullptr);
        UI::IMatchMakingScreen::SetInstance(nullptr);
        UI::ITopFrameUI::SetInstance(nullptr);
    }

    // The game configuration's closed contents ("" for none); the hub applies them after every event.
    static void CloseContents(const std::string& closed)
    {
        // The tables are loaded afresh on each call, so the closed contents of an earlier call do
        // not add up with the new ones.
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        // The shipped configuration may hold a row with this key; removing it leaves the case's
        // own row as the only one.
        std::erase_if(tables->GameConfigData,
                      [](const auto& row) { return row->Key == UI::LobbyUI::kClosedContentsKey; });
        // An empty string adds no row at all, which tests a missing key and not an empty value.
        if (!closed.empty())
        {
            tables->GameConfigData.push_back(std::make_shared<const Engine::Data::GameConfigData>(
                Engine::Data::GameConfigData{UI::LobbyUI::kClosedContentsKey, closed}));
        }
        // This changes the process-wide data only. The hub's entries follow at the next session
        // event, so a case has to trigger one afterwards.
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
    }

    // The lobby, with the process's launcher (no session) when asked for.
    void EnterHub(bool withLauncher)
    {
        // The launcher has to exist before the lobby's screens load. With false the fixture's
        // pointer stays null, so such cases must not use it.
        if (withLauncher)
        {
            launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
            Step();
        }
        SyncAccount();
        EnterLobby();
        // The cast gives null both for a missing hub and for another implementation. The assertion
        // leaves only this helper, not the case that called it.
        hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr) << "the lobby's screen list holds the hub";
        // Set after the lobby has been entered, so the recorded entries start here and the cases
        // can compare the list of names from its beginning.
        hub->SetAnalytics(analytics);
        // The hub opens over several frames; the cases would otherwise press entries and read
        // texts while it is still being filled.
        ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsCompleted(); }));
        // The daily puzzle panel's check of the load syncs the account: the cases change it once that is in.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        Step();
    }

    // Keeps the order of sending and the repeats but drops the parameters, so sequences can be
    // compared as plain lists.
    std::vector<std::string> AnalyticsNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : analytics->Entries())
        {
            names.push_back(entry.name);
        }
        return names;
    }

    // The account the hub reads, as held by the account manager.
    static Engine::UserData& HeldAccount()
    {
        // The live object, not a copy, so an edit here is what the hub reads next. It needs the
        // account synced by EnterHub, and it should be fetched again on each use, because a later
        // sync puts another object in its place.
        return *dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance())->HeldUserData();
    }

    CountingMatchmaking matchmaking;
    RecordingTopBar topBar;
    RecordingGallery gallery;
    std::shared_ptr<Platform::Services::RecordingAnalytics> analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
    // Null unless EnterHub was called with true.
    Engine::GameLauncher* launcher = nullptr;
    UI::LobbyUI* hub = nullptr;
};

// ---- visibility by lobby state ----------------------------------------------------------------------------

struct HubVisibilityCase
{
    const char* name;
    const char* closedContents;
    LobbySessionState state;
    ModeType mode;
    HubEvent event;
    // The room entries shown afterwards (the others of kRoomEntries hidden).
    std::vector<std::string> shown;
    bool roomPanel;
    // Compared only when the room panel is expected to be shown.
    bool roomCode;
    // Without a value the play button is not checked for the case.
    std::optional<bool> playable;
    // The event itself may change the lobby state and the mode: a failed lobby or a leaving puts
    // the state back to None.
    LobbySessionState stateAfter;
    ModeType modeAfter;
};

class LobbyHubVisibility : public LobbyHub, public ::testing::WithParamInterface<HubVisibilityCase>
{
};

// The order of the setup matters: contents, state and mode are all in place before the event,
// because the hub works out its entries when the event arrives and not when the launcher's fields
// change.
TEST_P(LobbyHubVisibility, TheEventSetsTheEntriesByTheLobbyStateAndTheClosedContentsWin)
{
    const HubVisibilityCase& c = GetParam();
    EnterHub(true);
    CloseContents(c.closedContents);
    launcher->SetLobbySessionState(c.state);
    launcher->SetLobbySessionModeType(c.mode);
    UI::LobbySessionEvent::Trigger(c.event);
    Step();

    // Goes through the full list, so an entry that is wrongly left visible fails just as one that
    // is missing.
    for (const std::string& entry : kRoomEntries)
    {
        const bool expected = std::find(c.shown.begin(), c.shown.end(), entry) != c.shown.end();
        EXPECT_EQ(Screens().Find(entry).ActiveSelf(), expected) << entry;
    }
    EXPECT_EQ(Screens().Find(kHubRoomPanel).ActiveSelf(), c.roomPanel);
    if (c.roomPanel)
    {
        EXPECT_EQ(Screens().Find(kHubRoomCode).ActiveSelf(), c.roomCode);
    }
    if (c.playable)
    {
        EXPECT_EQ(Screens().Get<Platform::Button>(kHubPlay).Interactable(), *c.playable);
    }
    EXPECT_EQ(launcher->LobbySessionState(), c.stateAfter);
    EXPECT_EQ(launcher->LobbySessionModeType(), c.modeAfter);
}

// These repeat the strings of kRoomEntries and are matched by value. A path listed as shown but
// absent from kRoomEntries would never be checked.
const std::string kJoin = "Bottom/LobbyUI/RightTabs/Join";
const std::string kBattlePass = "Bottom/LobbyUI/LeftTabs/BattlePass";
const std::string kWorld = "Bottom/LobbyUI/RightTabs/KalyxWorld";
const std::string kShop = "Bottom/LobbyUI/LeftTabs/Shop";
const std::string kPuzzle = "Bottom/LobbyUI/DailyPuzzle";
const std::string kBox = "Bottom/LobbyUI/BoxTicket";
const std::string kSocial = "Bottom/LobbyUI/LeftTabs/Social";
const std::string kMyRoom = "Bottom/LobbyUI/LeftTabs/MyRoom";

// A closed name wins over the state: after ExitRoom, "Shop, BattlePass" leaves all entries but
// those two, and the space after the comma does no harm. "Nonsense" matches nothing and changes
// nothing. For a party member the event decides about the panel: MakeGroupSucceeded shows it
// without a code, JoinGroupSucceeded hides it. The mode after a failed lobby is TimeAttack, while
// after leaving it is Main, even from Goal.
INSTANTIATE_TEST_SUITE_P(
    ByStateAndEvent, LobbyHubVisibility,
    ::testing::Values(HubVisibilityCase{"HostMadeARoom",
                                        "",
                                        LobbySessionState::HostInLobby,
                                        ModeType::Main,
                                        HubEvent::SuccessMakeLobby,
                                        {kSocial, kMyRoom},
                                        true,
                                        true,
                                        true,
                                        LobbySessionState::HostInLobby,
                                        ModeType::Main},
                      HubVisibilityCase{"ClientSeesTheRoom",
                                        "",
                                        LobbySessionState::ClientInLobby,
                                        ModeType::Main,
                                        HubEvent::UpdateRoomInfo,
                                        {kJoin, kBattlePass, kPuzzle, kSocial, kMyRoom},
                                        true,
                                        true,
                                        std::nullopt,
                                        LobbySessionState::ClientInLobby,
                                        ModeType::Main},
                      HubVisibilityCase{"PartyLeaderKeepsTheBoxAndHasNoCode",
                                        "",
                                        LobbySessionState::GroupLeaderInLobby,
                                        ModeType::Main,
                                        HubEvent::MakeGroupSucceeded,
                                        {kBox, kSocial, kMyRoom},
                                        true,
                                        false,
                                        true,
                                        LobbySessionState::GroupLeaderInLobby,
                                        ModeType::Main},
                      HubVisibilityCase{"PartyMemberWaits",
                                        "",
                                        LobbySessionState::GroupMemberInLobby,
                                        ModeType::Main,
                                        HubEvent::MakeGroupSucceeded,
                                        {kBox, kSocial, kMyRoom},
                                        true,
                                        false,
                                        false,
                                        LobbySessionState::GroupMemberInLobby,
                                        ModeType::Main},
                      HubVisibilityCase{"JoinedPartyHidesTheRoomEntries",
                                        "",
                                        LobbySessionState::GroupMemberInLobby,
                                        ModeType::Main,
                                        HubEvent::JoinGroupSucceeded,
                                        {kBox, kSocial, kMyRoom},
                                        false,
                                        false,
                                        false,
                                        LobbySessionState::GroupMemberInLobby,
                                        ModeType::Main},
                      HubVisibilityCase{"FailedLobbyLeavesTimeAttack",
                                        "",
                                        LobbySessionState::HostInLobby,
                                        ModeType::Main,
                                        HubEvent::MakeLobbyFailed,
                                        {kJoin, kBattlePass, kWorld, kShop, kPuzzle, kBox, kSocial, kMyRoom},
                                        false,
                                        false,
                                        true,
                                        LobbySessionState::None,
                                        ModeType::TimeAttack},
                      HubVisibilityCase{"LeavingResetsToMain",
                                        "",
                                        LobbySessionState::ClientInLobby,
                                        ModeType::Goal,
                                        HubEvent::ExitRoom,
                                        {kJoin, kBattlePass, kWorld, kShop, kPuzzle, kBox, kSocial, kMyRoom},
                                        false,
                                        false,
                                        true,
                                        LobbySessionState::None,
                                        ModeType::Main},
                      HubVisibilityCase{"ClosedContentsStayClosedAfterLeaving",
                                        "Shop, BattlePass",
                                        LobbySessionState::ClientInLobby,
                                        ModeType::Main,
                                        HubEvent::ExitRoom,
                                        {kJoin, kWorld, kPuzzle, kBox, kSocial, kMyRoom},
                                        false,
                                        false,
                                        true,
                                        LobbySessionState::None,
                                        ModeType::Main},
                      HubVisibilityCase{"ClosedContentsIgnoreOtherAndUnknownNames",
                                        "MyRoom,Social,Attendance,Nonsense",
                                        LobbySessionState::None,
                                        ModeType::Main,
                                        HubEvent::AlignPlayers,
                                        {kJoin, kBattlePass, kWorld, kShop, kPuzzle, kBox},
                                        false,
                                        false,
                                        true,
                                        LobbySessionState::None,
                                        ModeType::Main}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- play -------------------------------------------------------------------------------------------------

struct HubPlayCase
{
    const char* name;
    LobbySessionState state;
    ModeType mode;
    bool notice;
    bool playGame;
    // Also the expected number of "matchmake" analytics events, since each opening sends one.
    int matchmakingOpened;
};

class LobbyHubPlay : public LobbyHub, public ::testing::WithParamInterface<HubPlayCase>
{
};

// No session runs in these cases; only the launcher's state and mode are set. Starts on a real
// session are covered by LobbyHubHostPlay.
TEST_P(LobbyHubPlay, PlayFollowsTheLobbyStateAndTheModesCompanyRule)
{
    const HubPlayCase& c = GetParam();
    EnterHub(true);
    launcher->SetLobbySessionState(c.state);
    launcher->SetLobbySessionModeType(c.mode);
    HubEventLog log;
    // Called directly, so the rules of the press are tested whatever the button's interactable
    // state is.
    hub->OnClickPlay();
    Step(3);

    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), HubEvent::PlayGame), c.playGame ? 1 : 0);
    EXPECT_EQ(matchmaking.opened, c.matchmakingOpened);
    const std::vector<std::string> names = AnalyticsNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "matchmake"), c.matchmakingOpened);
    // The notice is expected exactly when a host has no company; a matchmaking press must not show
    // it.
    EXPECT_EQ(ScreenManager().IsOpenedUI<UI::AnnouncementUI>(), c.notice);
    if (c.notice)
    {
        EXPECT_EQ(Screens().Text(kHubNotice),
                  Engine::Data::LocalizationManager::Instance().Get(UI::LobbyUI::kPlayerCountErrorKey));
    }
    if (c.playGame)
    {
        // The match scene is on its way; back to a settled lobby for the fixture's end.
        StepSeconds(1.0f);
    }
}

// A host without another player gets the notice in each of these three modes and opens no
// matchmaking. With no lobby, or as the leader of a party, the same press in Main opens
// matchmaking once.
INSTANTIATE_TEST_SUITE_P(
    ByStateAndMode, LobbyHubPlay,
    ::testing::Values(
        HubPlayCase{"HostAloneInMain", LobbySessionState::HostInLobby, ModeType::Main, true, false, 0},
        HubPlayCase{"HostAloneInCrownChaser", LobbySessionState::HostInLobby, ModeType::CrownChaser, true,
                    false, 0},
        HubPlayCase{"HostAloneInFallingSky", LobbySessionState::HostInLobby, ModeType::FallingSky, true,
                    false, 0},
        HubPlayCase{"NoLobbyMatchmakes", LobbySessionState::None, ModeType::Main, false, false, 1},
        HubPlayCase{"PartyLeaderMatchmakes", LobbySessionState::GroupLeaderInLobby, ModeType::Main, false,
                    false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The steps build on each other: each map change starts from the mode and button state that the
// one before it left.
TEST_F(LobbyHub, PlayButtonLabelAndStateFollowTheHostsMapChange)
{
    EnterHub(true);
    launcher->SetLobbySessionState(LobbySessionState::HostInLobby);
    UI::LobbySessionEvent::Trigger(HubEvent::SuccessMakeLobby);
    Step();
    // In Main a lone host can still press the button; the missing company is reported by the
    // notice after the press.
    ASSERT_TRUE(Screens().Get<Platform::Button>(kHubPlay).Interactable());

    // Goal turns the button off for a lone host and gives it the waiting label. This is the
    // button's own rule: OnClickPlay called directly starts a lone host's Goal room, as GoalAlone
    // in LobbyHubHostPlay shows.
    UI::LobbySessionEvent::Trigger(HubEvent::HostMapChanged, ModeType::Goal);
    Step();
    EXPECT_EQ(launcher->LobbySessionModeType(), ModeType::Goal);
    EXPECT_FALSE(Screens().Get<Platform::Button>(kHubPlay).Interactable())
        << "one player is not more than one";
    EXPECT_EQ(Screens().Text("Bottom/LobbyUI/Play/PlayButton/Label"),
              Engine::Data::LocalizationManager::Instance().Get(
                  Engine::Data::LocalizationKey::LOBBYUI_PLAY_BUTTON_WAITING));

    // Going from Goal to a mode that needs no company has to enable the button again, not just
    // leave it as it was.
    UI::LobbySessionEvent::Trigger(HubEvent::HostMapChanged, ModeType::TimeAttack);
    Step();
    EXPECT_TRUE(Screens().Get<Platform::Button>(kHubPlay).Interactable()) << "the room panel is shown";

    // The same event arrives with Main while the player is a client. The mode keeps the TimeAttack
    // of the previous step, which shows that the event was ignored.
    launcher->SetLobbySessionState(LobbySessionState::ClientInLobby);
    UI::LobbySessionEvent::Trigger(HubEvent::HostMapChanged, ModeType::Main);
    Step();
    EXPECT_EQ(launcher->LobbySessionModeType(), ModeType::TimeAttack) << "only a host's map change counts";
}

// ---- play on a real session ------------------------------------------------------------------------------

// The hub over the launcher's own host session on the loopback: the world's records from the shipped
// session prefabs, as the running game spawns them.
class LobbyHubHosting : public LobbyHub
{
protected:
    ~LobbyHubHosting() override
    {
        // A case may stop before the launcher or the game manager exists, and then there is no
        // room to leave.
        if (launcher != nullptr && Engine::GameManager::Instance() != nullptr)
        {
            UI::LobbySessionEvent::Trigger(HubEvent::ExitRoom);
        }
        // The settings are process-wide and hold the address of this fixture's prefab table, so
        // they are reset before that member is destroyed.
        Engine::NetworkConnectionSettings::Instance().Reset();
    }

    // The guest's peer is shut down before the base tears the lobby down. The reference is empty
    // when no guest was made, or when its object is already gone, and then this part is skipped.
    void TearDown() override
    {
        if (Platform::Net::NetworkRunner* guest = _guest.Get(); guest != nullptr && guest->IsRunning())
        {
            Platform::Task<> shutdown = guest->Shutdown(true, Platform::Net::ShutdownReason::Ok);
            // The shutdown completes over several frames, so the frames have to be stepped here
            // for it to finish.
            StepUntilTrue([&] { return shutdown.IsCompleted(); });
            Step(2);
        }
        LobbyHub::TearDown();
    }

    // Everything the session start reads, namely world templates, network, prefab table and mode,
    // is set before MakeLobby is triggered.
    void Host(ModeType mode)
    {
        EnterHub(true);
        // Fills the prefab table and hands the launcher its world templates. The guest later
        // starts with the same table, so both peers agree on the prefabs they spawn.
        launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(_table, VANTREL_CONTENT_DIR));
        Engine::NetworkConnectionSettings::Instance().SetLoopback(_network);
        Engine::NetworkConnectionSettings::Instance().SetTemplates(&_table);
        launcher->SetLobbySessionModeType(mode);
        Engine::NetworkRoomInfo room;
        // JoinGuest uses the same name and region literally; a change here has to be made there
        // too, or the guest looks for another room.
        room.RoomName = "48213";
        room.Region = "eu";
        room.MapCreatorId = Engine::NetworkRoomInfo::OfficialCreatorId;
        room.MapName = "first-steps";
        room.Mode = mode;
        room.LobbySessionState = LobbySessionState::HostInLobby;
        // Created before the trigger, so that an outcome raised while the trigger is still running
        // is not missed.
        HubEventLog log;
        UI::LobbySessionEvent::Trigger(HubEvent::MakeLobby, room);
        // A failed start ends the wait as well; the assertion after it then tells the two outcomes
        // apart.
        ASSERT_TRUE(StepUntilTrue(
            [&]
            {
                return std::find(log.events.begin(), log.events.end(), HubEvent::SuccessMakeLobby) !=
                           log.events.end() ||
                       std::find(log.events.begin(), log.events.end(), HubEvent::MakeLobbyFailed) !=
                           log.events.end();
            }));
        ASSERT_NE(std::find(log.events.begin(), log.events.end(), HubEvent::SuccessMakeLobby),
                  log.events.end())
            << "the host's lobby session started";
        Step(2);
    }

    // Another player's peer in this process joins the host's room over the loopback; true once the host
    // counts two players.
    bool JoinGuest()
    {
        // A bare runner without a launcher or a lobby: enough to count as a player in the host's
        // room, but it follows no scene change.
        Platform::Net::NetworkRunner& guest =
            Platform::GameObject::Create("Guest").AddComponent<Platform::Net::NetworkRunner>();
        _guest = Platform::Ref<Platform::Net::NetworkRunner>(&guest);
        Platform::Net::StartGameArgs args;
        args.Mode = Platform::Net::GameMode::Client;
        args.SessionName = "48213";
        args.Region = "eu";
        args.Templates = &_table;
        // The transport has to come from the host's own loopback network, because peers on
        // separate networks do not meet.
        args.Transport = _network->CreateTransport();
        Platform::Task<Platform::Net::StartGameResult> started = guest.StartGame(std::move(args));
        // The order of the conditions matters: the result is read only once the task has
        // completed. The last wait is needed because the guest's start can be over before the host
        // counts its player.
        return StepUntilTrue([&] { return started.IsCompleted(); }) && started.GetResult().Ok &&
               StepUntilTrue([&] { return HostPlayers() == 2; });
    }

    // The players the host's session counts (with a guest's peer in this process, read in the host's scope).
    static std::size_t HostPlayers()
    {
        // Gives 0 when there is no session or no runner, so JoinGuest can call it on every step
        // without a check of its own.
        Engine::SessionLauncher* session = Engine::SessionLauncher::Instance();
        Platform::Net::NetworkRunner* host = session != nullptr ? session->Runner() : nullptr;
        if (host == nullptr)
        {
            return 0;
        }
        // PlayerManager's functions are static and answer for the current runner. With two runners
        // in one process, the scope makes the host's the current one until this function returns.
        const Platform::Net::RunnerScope scope(*host);
        return Engine::PlayerManager::TotalPlayers().size();
    }

    // Shared by both peers and referred to by address from the connection settings, so it has to
    // live until the fixture's destructor has reset them.
    Platform::Net::NetworkPrefabTable _table;
    std::shared_ptr<Platform::Net::LoopbackNetwork> _network = Platform::Net::LoopbackNetwork::Create();
    Platform::Ref<Platform::Net::NetworkRunner> _guest;
};

TEST_F(LobbyHubHosting, AHostAloneInAMainRoomGetsTheCompanyNoticeAndTheRoomShowsItsCode)
{
    Host(ModeType::Main);
    EXPECT_EQ(launcher->LobbySessionState(), LobbySessionState::HostInLobby);
    EXPECT_TRUE(Screens().Find(kHubRoomPanel).ActiveSelf());
    EXPECT_EQ(Screens().Text("Bottom/LobbyUI/RoomCode/RoomInfo/Code"), "48213");
    EXPECT_TRUE(Screens().Get<Platform::Button>(kHubPlay).Interactable());
    // Read without a runner scope, which is enough while the host's runner is the only one in the
    // process.
    EXPECT_EQ(Engine::PlayerManager::TotalPlayers().size(), 1u) << "the host is the room's one player";
    HubEventLog log;
    // Pressed through the button and not by OnClickPlay, so this also shows that an enabled button
    // leads to the notice.
    Screens().Click(kHubPlay);
    Step(2);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
    EXPECT_EQ(Screens().Text(kHubNotice),
              Engine::Data::LocalizationManager::Instance().Get(UI::LobbyUI::kPlayerCountErrorKey));
    EXPECT_TRUE(std::find(log.events.begin(), log.events.end(), HubEvent::PlayGame) == log.events.end());
}

struct HostPlayCase
{
    const char* name;
    ModeType mode;
    bool guest; // another player's peer has joined the room
    // True expects PlayGame and no notice, false the notice and no PlayGame.
    bool starts;
};

class LobbyHubHostPlay : public LobbyHubHosting, public ::testing::WithParamInterface<HostPlayCase>
{
};

TEST_P(LobbyHubHostPlay, TheHostStartsByTheModeAndThePlayersInTheRoom)
{
    const HostPlayCase& c = GetParam();
    Host(c.mode);
    if (c.guest)
    {
        ASSERT_TRUE(JoinGuest()) << "the guest's peer joins the host's room";
    }
    // Confirms the number of players first, so a wrong start below points at the play rule and not
    // at a guest who never arrived.
    ASSERT_EQ(HostPlayers(), c.guest ? 2u : 1u);
    HubEventLog log;
    {
        // The host's peer presses play (with the guest's peer in this process, in the host's scope).
        const Platform::Net::RunnerScope scope(*Engine::SessionLauncher::Instance()->Runner());
        // The scope covers the press alone and ends with this block, before any further frame is
        // stepped.
        hub->OnClickPlay();
    }
    // Read without a step in between, so PlayGame has to be raised during the press itself.
    const bool played =
        std::find(log.events.begin(), log.events.end(), HubEvent::PlayGame) != log.events.end();
    EXPECT_EQ(played, c.starts);
    EXPECT_EQ(ScreenManager().IsOpenedUI<UI::AnnouncementUI>(), !c.starts);
    EXPECT_EQ(matchmaking.opened, 0) << "a host never matchmakes";
    // (With a guest the match scene's load waits for the guest's peer, which loads no scenes here.)
    if (c.starts && !c.guest)
    {
        EXPECT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::IN_GAME; }))
            << "the match scene is loaded";
    }
}

// Main and CrownChaser fail with one player and start with two, while TimeAttack and Goal start
// with one. FallingSky is tested only alone, where it is refused.
INSTANTIATE_TEST_SUITE_P(
    ByModeAndPlayers, LobbyHubHostPlay,
    ::testing::Values(HostPlayCase{"MainAlone", ModeType::Main, false, false},
                      HostPlayCase{"CrownChaserAlone", ModeType::CrownChaser, false, false},
                      HostPlayCase{"FallingSkyAlone", ModeType::FallingSky, false, false},
                      HostPlayCase{"TimeAttackAlone", ModeType::TimeAttack, false, true},
                      HostPlayCase{"GoalAlone", ModeType::Goal, false, true},
                      HostPlayCase{"MainWithAGuest", ModeType::Main, true, true},
                      HostPlayCase{"CrownChaserWithAGuest", ModeType::CrownChaser, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- openers ----------------------------------------------------------------------------------------------

TEST_F(LobbyHub, EntriesOpenTheirScreensWithTheirAnalyticsAndAMissingScreenOpensNothing)
{
    EnterHub(false);
    Screens().Click("Bottom/LobbyUI/RightTabs/Join");
    Step(2);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::JoinRoomPopupUI>());
    // Closed again so that the next opener starts from the plain lobby.
    Screens().Click(kJoinCancel);
    Step(2);

    // The shop opens with the top bar hidden for the transition and shown again once it is up.
    Screens().Click("Bottom/LobbyUI/LeftTabs/Shop");
    Step(2);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::ShopUI>());
    // The record of the top bar is not cleared between the openers, so each later comparison
    // repeats the earlier pairs and adds its own.
    EXPECT_EQ(topBar.shows, (std::vector<bool>{false, true}));
    ScreenManager().CloseUI<UI::ShopUI>();
    Step(2);

    // The power-up deck opens the same way.
    Screens().Click("Bottom/LobbyUI/LeftTabs/PowerUps");
    Step(2);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::DeckUI>());
    EXPECT_EQ(topBar.shows, (std::vector<bool>{false, true, false, true}));
    ScreenManager().CloseUI<UI::DeckUI>();
    Step(2);

    // A class the scene does not hold logs and opens nothing, the bar stays as it is.
    hub->OpenUIWithTransition(Tools::ClassTypeReference(std::string("Vantrel::UI::NoSuchUI, Vantrel")));
    // The class is named by text and found at run time, so an unknown name compiles. It must also
    // leave no analytics entry, as the full list at the end of the case shows.
    Step(2);
    EXPECT_EQ(topBar.shows, (std::vector<bool>{false, true, false, true}));
    hub->OpenUIWithTransition<UI::Lobby::JoinRoomPopupUI>();
    Step(2);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::Lobby::JoinRoomPopupUI>());
    EXPECT_EQ(topBar.shows, (std::vector<bool>{false, true, false, true, false, true}));
    // The direct opener without a transition, called while the popup is already open. It still
    // adds one open event and a screen view, where the transition adds two open events before its
    // screen view.
    hub->OpenUI<UI::Lobby::JoinRoomPopupUI>();
    Step();

    // A transition opener sends its open event, then the direct opener's under the transition.
    EXPECT_EQ(AnalyticsNames(),
              (std::vector<std::string>{"open_join", "open_Vantrel_UI_ShopUI", "open_Vantrel_UI_ShopUI",
                                        "screen_view", "open_Vantrel_UI_DeckUI", "open_Vantrel_UI_DeckUI",
                                        "screen_view", "open_Vantrel_UI_Lobby_JoinRoomPopupUI",
                                        "open_Vantrel_UI_Lobby_JoinRoomPopupUI", "screen_view",
                                        "open_Vantrel_UI_Lobby_JoinRoomPopupUI", "screen_view"}));
}

// ---- join by code -----------------------------------------------------------------------------------------

struct JoinCodeCase
{
    const char* typed;
    bool enterable;
};

class LobbyJoinCode : public LobbyHub, public ::testing::WithParamInterface<JoinCodeCase>
{
};

// The button is read right after the text is set, with no step in between, so it has to follow the
// text change at once.
TEST_P(LobbyJoinCode, EnterNeedsFiveCharacters)
{
    EnterHub(false);
    ScreenManager().OpenUI<UI::Lobby::JoinRoomPopupUI>();
    Step(2);
    Screens().Get<Platform::InputField>(kJoinCode).SetText(GetParam().typed);
    EXPECT_EQ(Screens().Get<Platform::Button>(kJoinEnter).Interactable(), GetParam().enterable);
}

// Four characters leave the button off and five turn it on in either case. Six typed characters
// leave it on too, so the check is not for a length of exactly five as typed.
INSTANTIATE_TEST_SUITE_P(Codes, LobbyJoinCode,
                         ::testing::Values(JoinCodeCase{"", false}, JoinCodeCase{"ab1c", false},
                                           JoinCodeCase{"ab1cd", true}, JoinCodeCase{"AB1CDE", true}));

TEST_F(LobbyHub, JoinSendsTheUpperCaseCodeAndOnlyAClosingWithoutSuccessCancels)
{
    EnterHub(false);
    // Collected by a second subscription, because HubEventLog keeps only the event types and this
    // case needs the room sent with the join.
    std::vector<Engine::NetworkRoomInfo> joins;
    HubEventLog log;
    auto joinWatch = Platform::EventSubscription<UI::LobbySessionEvent>::To(
        [&](const UI::LobbySessionEvent& e)
        {
            if (e.EventType == HubEvent::JoinLobby)
            {
                joins.push_back(e.RoomInfo);
            }
        });
    ScreenManager().OpenUI<UI::Lobby::JoinRoomPopupUI>();
    Step(2);
    Screens().Get<Platform::InputField>(kJoinCode).SetText("ab1cd");
    Screens().Click(kJoinEnter);
    // JoinLobby has to be raised by the click itself, as no frame is stepped before this. The
    // assertion also guards the element access below.
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].RoomName.ToString(), "AB1CD");
    EXPECT_EQ(joins[0].LobbySessionState, LobbySessionState::ClientInLobby);
    EXPECT_EQ(joins[0].MatchType, Engine::MatchType::HostJoin);
    // With the button off after the first press, a second press cannot send another join while
    // this one is pending.
    EXPECT_FALSE(Screens().Get<Platform::Button>(kJoinEnter).Interactable());

    // The room is made: the popup closes without cancelling, and the hub shows the room.
    UI::LobbySessionEvent::Trigger(HubEvent::SuccessMakeLobby);
    Step(2);
    EXPECT_FALSE(Screens().Find(kJoinPopup).ActiveSelf());
    // Closing the popup normally raises CancelJoin, so the success has to be noted before the
    // popup closes; otherwise the join that just succeeded would be cancelled.
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), HubEvent::CancelJoin), 0);
    EXPECT_TRUE(Screens().Find(kHubRoomPanel).ActiveSelf());

    // A late success (the player hosts) reaches the hidden popup: nothing is cancelled.
    UI::LobbySessionEvent::Trigger(HubEvent::SuccessMakeLobby);
    Step();
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), HubEvent::CancelJoin), 0);

    // A failed join closes the popup as cancel does; a cancel closes it too.
    ScreenManager().OpenUI<UI::Lobby::JoinRoomPopupUI>();
    Step(2);
    // Reopening the popup has to forget the earlier success, or the failure here would close it
    // without a cancel.
    UI::LobbySessionEvent::Trigger(HubEvent::JoinFailed);
    Step();
    EXPECT_FALSE(Screens().Find(kJoinPopup).ActiveSelf());
    ScreenManager().OpenUI<UI::Lobby::JoinRoomPopupUI>();
    Step(2);
    Screens().Click(kJoinCancel);
    Step();
    // The log runs from the start of the case: none for the two successes, one for the failed join
    // and one for the cancel button.
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), HubEvent::CancelJoin), 2);
}

// ---- room panel -------------------------------------------------------------------------------------------

TEST_F(LobbyHub, RoomPanelCopiesTheCodeShowsTheModeAndLeavesTheRoom)
{
    EnterHub(true);
    // The room exists only as a state and an event, with no session behind it, so the case fills
    // in the code, map and mode by hand.
    launcher->SetLobbySessionState(LobbySessionState::HostInLobby);
    UI::LobbySessionEvent::Trigger(HubEvent::SuccessMakeLobby);
    Step();
    auto& panel = Screens().Get<UI::Lobby::LobbyRoomCodeUI>(kHubRoomPanel);
    panel.SetRoomCode("QX7PA");
    panel.SetMapName("Harbour");
    panel.SetMapMode(ModeType::Goal);
    Step();
    // The layers exclude each other: the one of the current mode is shown and the others are
    // hidden.
    EXPECT_TRUE(Screens().Find("Bottom/LobbyUI/RoomCode/ModeLayers/Goal").ActiveSelf());
    EXPECT_FALSE(Screens().Find("Bottom/LobbyUI/RoomCode/ModeLayers/Main").ActiveSelf());
    EXPECT_EQ(Screens().Text("Bottom/LobbyUI/RoomCode/MapType"),
              Engine::Data::LocalizationManager::Instance().Get("mode_goal"));
    // ModeType::All has no layer of its own, so the Goal layer has to go without another one
    // taking its place. The change shows without a step.
    panel.SetMapMode(ModeType::All);
    EXPECT_FALSE(Screens().Find("Bottom/LobbyUI/RoomCode/ModeLayers/Goal").ActiveSelf())
        << "a mode without a layer hides them all";

    Screens().Click("Bottom/LobbyUI/RoomCode/RoomInfo/CopyButton");
    EXPECT_EQ(Platform::IClipboard::Instance().GetText(), "QX7PA");

    // Created right before the press, so the exact comparison below proves that leaving raises one
    // ExitRoom and nothing else.
    HubEventLog log;
    Screens().Click("Bottom/LobbyUI/RoomCode/CancelButton");
    Step();
    EXPECT_EQ(log.events, (std::vector<HubEvent>{HubEvent::ExitRoom}));
    EXPECT_FALSE(Screens().Find(kHubRoomPanel).ActiveSelf());
    // The code is cleared along with the panel, so the next room does not open with the code of
    // the last one.
    EXPECT_EQ(Screens().Text("Bottom/LobbyUI/RoomCode/RoomInfo/Code"), "");
    EXPECT_EQ(launcher->LobbySessionState(), LobbySessionState::None);
}

// ---- account summary --------------------------------------------------------------------------------------

struct ExpBarCase
{
    float current;
    float required;
    const char* text;
    float fill;
};

class LobbyAccountExp : public LobbyHub, public ::testing::WithParamInterface<ExpBarCase>
{
};

// The section's values are passed straight to the bar, so the cases do not depend on the account's
// level or on the level table.
TEST_P(LobbyAccountExp, TheBarShowsTheSectionsExperience)
{
    EnterHub(false);
    auto& account = Screens().Get<UI::Lobby::AccountInfoUI>("Bottom/LobbyUI/AccountInfo");
    account.SetExpBar(GetParam().current, GetParam().required);
    EXPECT_EQ(Screens().Text("Bottom/LobbyUI/AccountInfo/Exp"), GetParam().text);
    EXPECT_FLOAT_EQ(Screens().Fill("Bottom/LobbyUI/AccountInfo/ExpBar"), GetParam().fill);
}

// 350 of 300 is beyond the section, so the text is MAX and the bar stays at 1. Exactly 300 of 300
// is full but keeps its numbers. A requirement of 0 is shown as 1, which gives 0/1 and an empty
// bar instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Sections, LobbyAccountExp,
                         ::testing::Values(ExpBarCase{350, 300, "MAX", 1.0f}, ExpBarCase{0, 0, "0/1", 0.0f},
                                           ExpBarCase{150, 300, "150/300", 0.5f},
                                           ExpBarCase{300, 300, "300/300", 1.0f}));

TEST_F(LobbyHub, AccountSummaryShowsLevelAndTagAndTheNameCopiesTheTag)
{
    EnterHub(false);
    // A copy: a later account sync replaces the manager's account object.
    const Engine::UserData account = Engine::IUserDataManager::Instance()->UserData();
    const std::string level = Screens().Text("Bottom/LobbyUI/AccountInfo/Level");
    // A level below ten needs a leading zero to reach two characters. std::stoi reads "07" as 7,
    // so the comparison with the account holds either way.
    EXPECT_GE(level.size(), 2u);
    EXPECT_EQ(std::stoi(level), account.AccountLevel());
    const std::string tag = account.RunnerTag();
    const auto hash = tag.find('#');
    // The colour mark is expected only when the tag has a part after '#'; a tag without one skips
    // the check.
    if (hash != std::string::npos)
    {
        EXPECT_NE(Screens().Text("Bottom/LobbyUI/AccountInfo/NameButton/Name").find("<color="),
                  std::string::npos);
    }

    Screens().Click("Bottom/LobbyUI/AccountInfo/NameButton");
    Step(2);
    // The clipboard gets the plain tag, without the colour marks that the name label may carry.
    EXPECT_EQ(Platform::IClipboard::Instance().GetText(), tag);
    EXPECT_EQ(Screens().Text(kHubNotice), "<color=green><b>" + tag + "</color></b>\ncopied to clipboard");
}

// ---- the hero
// -----------------------------------------------------------------------------------------------

TEST_F(LobbyHub, AMissingSelectedHeroIsDrawnAmongThePlayableOwnedOnesWithTheSeededSource)
{
    EnterHub(false);
    EXPECT_EQ(gallery.resets, 1) << "the open resets the gallery once its frame ends";
    // Guards the call to back() in the next line.
    ASSERT_FALSE(gallery.shown.empty());
    EXPECT_EQ(gallery.shown.back().first, HeldAccount().SelectedHeroId());

    std::vector<int> owned;
    for (const Engine::UserHero& hero : HeldAccount().Heroes)
    {
        owned.push_back(hero.HeroId);
    }
    // The range of the expected draw below is written out as 0 to 2, so the case holds only with
    // exactly two owned heroes.
    ASSERT_EQ(owned.size(), 2u) << "the sample account owns two runners";
    for (const std::int32_t seed : {3, 11, 40})
    {
        SCOPED_TRACE(seed);
        // The engine's generator and a separate one get the same seed, so the second predicts the
        // hub's pick. The hub has to make this draw first and over the same range, since any extra
        // draw before it would shift the result.
        Platform::Random::Of(engine).InitState(seed);
        Platform::Random expected(seed);
        // The upper bound is exclusive, so Range(0, 2) gives index 0 or 1. The index follows the
        // order of the account's heroes, so the hub has to keep that order too.
        const int pick = owned[static_cast<std::size_t>(expected.Range(0, 2))];
        // Id 0 is no hero, which makes UpdateHero choose one; it is set again for each seed
        // because the previous round stored its pick.
        HeldAccount().SetSelectedHeroId(0);
        gallery.shown.clear();
        hub->UpdateHero();
        EXPECT_EQ(HeldAccount().SelectedHeroId(), pick);
        // Two skins are involved: the account stores the hero's default skin from the table, while
        // the gallery is given the one the account manager reports as equipped.
        EXPECT_EQ(HeldAccount().SelectedSkinId(),
                  Engine::Data::DataManager::Instance().GetHero(pick)->DefaultSkin);
        ASSERT_EQ(gallery.shown.size(), 1u);
        EXPECT_EQ(
            gallery.shown[0],
            (std::pair<int, int>{pick, Engine::IUserDataManager::Instance()->GetHeroEquippedSkin(pick)}));
    }
}

TEST_F(LobbyHub, WithoutAPlayableOwnedHeroTheNoticeShowsAndTheGalleryKeepsItsHero)
{
    EnterHub(false);
    HeldAccount().SetSelectedHeroId(0);
    // With no hero selected and none owned there is nothing to draw from. UpdateHero must then
    // leave the selection at 0 and not call the gallery.
    HeldAccount().Heroes.clear();
    gallery.shown.clear();
    hub->UpdateHero();
    Step(2);
    EXPECT_TRUE(gallery.shown.empty());
    EXPECT_EQ(HeldAccount().SelectedHeroId(), 0);
    EXPECT_EQ(Screens().Text(kHubNotice), Engine::Data::LocalizationManager::Instance().Get(
                                              Engine::Data::LocalizationKey::SERVER_ANNOUNCEMENT));
}

// ---- the account-level alarm
// --------------------------------------------------------------------------------

TEST_F(LobbyHub, TheAccountAlarmShowsForAClaimableLevelRewardOnly)
{
    EnterHub(false);
    const Engine::Data::AccountLevelData* rewarded = nullptr;
    for (const auto& [level, row] : Engine::Data::DataManager::Instance().AccountLevelData())
    {
        // Takes the first row that has both a reward and a task id, because the alarm is driven
        // through the task's state in the account. Rows without data are skipped.
        if (row != nullptr && row->HasReward() && !row->TaskId.empty())
        {
            rewarded = row.get();
            break;
        }
    }
    ASSERT_NE(rewarded, nullptr) << "the content has an account level with a reward";
    auto& account = Screens().Get<UI::Lobby::AccountInfoUI>("Bottom/LobbyUI/AccountInfo");
    const struct
    {
        const char* name;
        // The task's stored value: 1 can be claimed, -1 has been claimed and 0 has not been
        // reached. The claimable case comes first, so the two after it also prove that a visible
        // alarm is hidden again.
        std::int32_t level;
        bool shown;
    } cases[] = {{"claimable", 1, true}, {"claimed", -1, false}, {"not reached", 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HeldAccount().SetTaskClaimable(rewarded->TaskId, c.level);
        // The edit above changes only the account object, so the summary has to be refreshed
        // before the alarm is read.
        account.RefreshAccountInfo();
        EXPECT_EQ(Screens().Find("Bottom/LobbyUI/AccountInfo/RewardButton/Alarm").ActiveSelf(), c.shown);
    }
}

} // namespace
} // namespace Vantrel::Testing
