// Joining another player's own lobby by its code through the join popup: that player's host session in this
// process on the loopback network, this player's game launcher joining it by the typed code.
#include "tests/support/ui/PartySessionFixture.h"

#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "session/launcher/GameLauncher.h"
#include "ui/lobby/JoinRoomPopupUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using JoinE = UI::LobbySessionEvent::E;

// These paths are plain strings looked up at run time, so the compiler does not notice when an
// object in the lobby scene is renamed or moved.
constexpr const char* kJoinSessionPopup = "Center/JoinRoomPopupUI";
constexpr const char* kJoinSessionCode = "Center/JoinRoomPopupUI/Panel/RoomCode";
constexpr const char* kJoinSessionEnter = "Center/JoinRoomPopupUI/Panel/EnterButton";
constexpr const char* kJoinSessionRoomPanel = "Bottom/LobbyUI/RoomCode";
constexpr const char* kJoinSessionRoomCode = "Bottom/LobbyUI/RoomCode/RoomInfo/Code";
constexpr const char* kJoinSessionPlay = "Bottom/LobbyUI/Play/PlayButton";
constexpr const char* kJoinSessionJoinEntry = "Bottom/LobbyUI/RightTabs/Join";

// Registered with the bus for exactly its own lifetime, so it has to be created before the action
// whose events a case wants to see.
class JoinEventLog final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    JoinEventLog() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~JoinEventLog() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override { seen.push_back(e.EventType); }
    // Searches the whole history, so an event counts however many others came after it.
    bool Saw(JoinE type) const { return std::find(seen.begin(), seen.end(), type) != seen.end(); }
    std::vector<JoinE> seen;
};

struct JoinByCodeCase
{
    const char* name;
    bool hosted; // the other player's lobby "AB1CD" runs
    // Goes into the input field unchanged; any change of case is left to the popup and the join
    // behind it.
    const char* typed;
    bool joins;
};

class JoinRoomSession : public PartySessionFixture, public ::testing::WithParamInterface<JoinByCodeCase>
{
protected:
    void SetUp() override
    {
        // The party session is set up between two lobby entries. The second entry loads the
        // screens again once the launcher exists, which gives the listener order described below.
        EnterLobby();
        SetUpPartySession(23);
        // As in the game, the launcher is older than the lobby's screens, which hear its events after their
        // own.
        EnterLobby(false);
        // The cases read the lobby state through the fixture's launcher, so it must still be the
        // process's instance after the second entry.
        ASSERT_EQ(Engine::GameLauncher::Instance(), launcher);
    }
    void TearDown() override { TearDownPartySession(); }
};

TEST_P(JoinRoomSession, TheTypedCodeJoinsTheHostsLobbyOrClosesThePopupAsFailed)
{
    const JoinByCodeCase& c = GetParam();
    // The host has to be running before the code is sent. Without it the same well-formed code
    // finds no room.
    if (c.hosted)
    {
        StartPartyHost("AB1CD", Engine::LobbySessionState::HostInLobby);
    }
    JoinEventLog log;
    ASSERT_NE(ScreenManager().OpenUI<UI::Lobby::JoinRoomPopupUI>(), nullptr);
    Step(2);
    Screens().Get<Platform::InputField>(kJoinSessionCode).SetText(c.typed);
    Screens().Click(kJoinSessionEnter);
    // Waiting for either outcome lets a wrong one end the wait at once and fail at the
    // expectations below, instead of running out the steps.
    ASSERT_TRUE(StepUntilTrue([&] { return log.Saw(JoinE::SuccessMakeLobby) || log.Saw(JoinE::JoinFailed); }))
        << "the join ends";
    Step(2);

    EXPECT_EQ(log.Saw(JoinE::SuccessMakeLobby), c.joins);
    EXPECT_FALSE(Screens().Find(kJoinSessionPopup).ActiveSelf()) << "the popup closes either way";
    // One-sided on purpose: when c.joins is false the whole condition is false, so a failed join
    // may raise CancelJoin.
    EXPECT_FALSE(log.Saw(JoinE::CancelJoin) && c.joins) << "a successful join cancels nothing";
    if (c.joins)
    {
        EXPECT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::ClientInLobby);
        // Stops the case here, since the next line dereferences the runner.
        ASSERT_NE(SessionRunner(), nullptr);
        EXPECT_TRUE(SessionRunner()->IsRunning());
        EXPECT_EQ(Screens().Text(kJoinSessionRoomCode), "AB1CD");
        EXPECT_FALSE(Screens().Get<Platform::Button>(kJoinSessionPlay).Interactable())
            << "a joined player waits for the host's start";
        EXPECT_GE(otherHost->ActivePlayers().size(), 2u) << "the host sees the joined player";
    }
    else
    {
        EXPECT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::None);
        // A failed join may leave no runner at all or one that has stopped; both pass.
        EXPECT_TRUE(SessionRunner() == nullptr || !SessionRunner()->IsRunning());
        EXPECT_TRUE(Screens().Shown(kJoinSessionJoinEntry)) << "the player may try another code";
        EXPECT_TRUE(Screens().Get<Platform::Button>(kJoinSessionPlay).Interactable());
        if (!c.hosted)
        {
            // (A lobby in this process would show its room on this player's hub too.)
            EXPECT_FALSE(Screens().Find(kJoinSessionRoomPanel).ActiveSelf()) << "no room is shown";
        }
    }
}

// With room AB1CD running, "ab1cd" joins it and "ZZ9ZZ" does not; "AB1CD" fails when nobody hosts.
// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(ByCode, JoinRoomSession,
                         ::testing::Values(JoinByCodeCase{"LowerCaseCodeOfTheRoom", true, "ab1cd", true},
                                           JoinByCodeCase{"CodeOfAnotherRoom", true, "ZZ9ZZ", false},
                                           JoinByCodeCase{"NoRoomAtAll", false, "AB1CD", false}),
                         [](const ::testing::TestParamInfo<JoinByCodeCase>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Testing
