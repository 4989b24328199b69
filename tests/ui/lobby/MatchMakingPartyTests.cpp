// The matchmaking wait in a real party session: the game launcher and its session launcher on the loopback
// network (a leader's own party, or a member joined to another runner's party in this process), the backend
// calls over gRPC to the scripted server on 127.0.0.1. The leader's play opens the leader's wait and, through
// the game manager's matchmaking call, the members' waits on their own peers; a party's cancel goes through
// the game manager's cancel call to every peer, which closes the wait; an expired join wait puts the
// session's phase back to none before it ends the session and loads the lobby.
#include "tests/support/ui/PartySessionFixture.h"

#include "definition/matchmake.pb.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/ui/lobby/IMatchMakingScreen.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/services/RecordingAnalytics.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/SessionLauncher.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/MatchMakingUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::GroupRunnerManager;
using UI::Lobby::MatchMakingUI;

constexpr const char* kPartyWaitMatchmake = "/frontend.Matchmake/Matchmake";
constexpr const char* kPartyWaitCancel = "Center/MatchMakingUI/CancelButton";
constexpr const char* kPartyWaitPlay = "Bottom/LobbyUI/Play/PlayButton";

frontend::MatchmakeResponse PartyWaitReserved()
{
    frontend::MatchmakeResponse answer;
    answer.set_matchmakeid("mm-party");
    answer.set_mapcreatorid("Vantrel");
    answer.set_mapname("first-steps");
    return answer;
}

// A networked phase manager in the party's session; what the session and the scenes were like when the wait
// asked it for a phase.
class JoinWaitPhases final : public Platform::Cloneable<JoinWaitPhases, Platform::Net::NetworkBehaviour>,
                             public Core::IGamePhaseManager
{
public:
    struct Request
    {
        Engine::GamePhase phase;
        bool sessionRunning;
        bool gameManagerRegistered;
        int scenesSwitched;
    };

    JoinWaitPhases() = default;
    JoinWaitPhases(const JoinWaitPhases& other) : Cloneable(other) {}

    void Spawned() override { Core::VT::SetGamePhaseManager(static_cast<Core::IGamePhaseManager*>(this)); }
    Engine::GamePhase CurrentPhase() const override { return Engine::GamePhase::None; }
    int CurrentRound() const override { return 0; }
    void SetCurrentRound(int) override {}
    void ChangeState(Engine::GamePhase phase) override
    {
        if (requests)
        {
            requests->push_back({phase, Runner() != nullptr && Runner()->IsRunning(),
                                 Engine::IGameManager::Instance() != nullptr,
                                 scenesSwitched ? scenesSwitched() : -1});
        }
    }
    void ChangeState(Engine::GamePhase phase, float) override { ChangeState(phase); }
    void ChangeState(Engine::GamePhase phase, const Platform::Net::TickTimer&) override
    {
        ChangeState(phase);
    }
    void NextRound() override {}
    void ResetRounds() override {}
    bool IsFirstRound() const override { return true; }
    bool IsLastRound() const override { return true; }

    std::function<int()> scenesSwitched;
    // Kept by the test: the manager goes with the session it ends.
    std::shared_ptr<std::vector<Request>> requests;
};

class MatchWaitPartySession : public PartySessionFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        SetUpPartySession(13);
        server.SetDefault("/frontend.Group/RespondInvite",
                          CallScript().Answer(frontend::RespondInviteResponse{}));
        server.SetDefault("/frontend.Group/ListInvites",
                          CallScript().Answer(frontend::ListInvitesResponse{}));
        server.SetDefault("/frontend.Group/WaitForGroupMatchmake", CallScript().ReadAll());
        server.SetDefault(kPartyWaitMatchmake, CallScript().Read().WaitForCancel());
    }

    void TearDown() override
    {
        if (Core::UIManager::HasInstance() && ScreenManager().IsOpenedUI<MatchMakingUI>())
        {
            ScreenManager().CloseUI<MatchMakingUI>();
        }
        TearDownPartySession();
        StepUntilTrue(
            [&]
            {
                for (const auto& call : server.Calls(kPartyWaitMatchmake))
                {
                    if (!call.Finished())
                    {
                        return false;
                    }
                }
                return true;
            });
        Step(5);
    }

    std::shared_ptr<Platform::Services::RecordingAnalytics> analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
};

struct PartyCancelCase
{
    const char* name;
    bool leader;
};

class MatchWaitPartyCancel : public MatchWaitPartySession,
                             public ::testing::WithParamInterface<PartyCancelCase>
{
};

TEST_P(MatchWaitPartyCancel, ThePartysCancelGoesThroughTheGameManagersCallToAllPeersAndClosesTheWait)
{
    const PartyCancelCase& c = GetParam();
    GroupRunnerManager& party = GroupRunnerManager::Instance();
    if (c.leader)
    {
        Platform::Task<bool> invite = party.InviteGroup("Ann#1");
        ASSERT_TRUE(StepUntilTrue([&] { return invite.IsCompleted(); }));
        ASSERT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::GroupLeaderInLobby);
    }
    else
    {
        StartPartyHost("PARTYM");
        Platform::Task<void> accepted = party.RespondInviteGroup("PARTYM", true);
        ASSERT_TRUE(StepUntilTrue([&] { return accepted.IsCompleted(); }));
        ASSERT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::GroupMemberInLobby);
    }
    ASSERT_NE(Engine::GameManager::Instance(), nullptr) << "the party's session has its game manager";
    auto* wait = ScreenManager().GetUI<MatchMakingUI>();
    ASSERT_NE(wait, nullptr);
    ASSERT_EQ(UI::IMatchMakingScreen::Instance(), wait);
    wait->SetAnalytics(analytics);

    UI::IMatchMakingScreen::Instance()->Open();
    Step();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<MatchMakingUI>());
    if (c.leader)
    {
        ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPartyWaitMatchmake).empty(); }));
    }

    Screens().Click(kPartyWaitCancel);
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<MatchMakingUI>(); }))
        << "the cancel call reached this peer";
    ASSERT_FALSE(analytics->Entries().empty());
    EXPECT_EQ(analytics->Entries().front().name, "cancel_matchmake");
    if (c.leader)
    {
        ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kPartyWaitMatchmake).front().Finished(); }));
        EXPECT_TRUE(server.Calls(kPartyWaitMatchmake).front().Cancelled()) << "the leader's search ends";
    }
    else
    {
        EXPECT_TRUE(server.Calls(kPartyWaitMatchmake).empty()) << "a member never searched";
    }
}

INSTANTIATE_TEST_SUITE_P(ByRole, MatchWaitPartyCancel,
                         ::testing::Values(PartyCancelCase{"Leader", true}, PartyCancelCase{"Member", false}),
                         [](const ::testing::TestParamInfo<PartyCancelCase>& info)
                         { return std::string(info.param.name); });

// The leader presses play in its own party's lobby: its wait opens and searches, and the game manager of the
// party's session, whose state authority the leader is, takes the call for the members.
TEST_F(MatchWaitPartySession, TheLeadersPlayOpensItsWaitSearchesAndMakesThePartysCall)
{
    Platform::Task<bool> invite = GroupRunnerManager::Instance().InviteGroup("Ann#1");
    ASSERT_TRUE(StepUntilTrue([&] { return invite.IsCompleted(); }));
    ASSERT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::GroupLeaderInLobby);
    Engine::GameManager* game = Engine::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->HasStateAuthority()) << "the leader's peer holds the party's game manager";
    auto* wait = ScreenManager().GetUI<MatchMakingUI>();
    ASSERT_NE(wait, nullptr);
    wait->SetAnalytics(analytics);
    ASSERT_FALSE(ScreenManager().IsOpenedUI<MatchMakingUI>());

    Screens().Click(kPartyWaitPlay);
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<MatchMakingUI>(); }));
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPartyWaitMatchmake).empty(); }))
        << "the leader searches for the party";
    Step(5);
    EXPECT_EQ(server.Calls(kPartyWaitMatchmake).size(), 1u)
        << "the call's run on the leader's peer adds none";
    EXPECT_FALSE(LoggedAt(Platform::LogType::Error, "RPC_OnMatchMaking")) << "the party's call is made";
}

// The leader's call arrives on this member's peer over the network and opens the member's wait there; its run
// on the leader's own peer opens nothing on the member's screen, and the member does not search itself.
TEST_F(MatchWaitPartySession, TheLeadersMatchmakingCallOpensTheWaitOnTheMembersPeerOnly)
{
    StartPartyHost("PARTYM");
    Platform::Task<void> accepted = GroupRunnerManager::Instance().RespondInviteGroup("PARTYM", true);
    ASSERT_TRUE(StepUntilTrue([&] { return accepted.IsCompleted(); }));
    ASSERT_EQ(launcher->LobbySessionState(), Engine::LobbySessionState::GroupMemberInLobby);
    Engine::GameManager* leaderGame = nullptr;
    for (Platform::Net::NetworkObject* object : otherHost->SpawnedObjects())
    {
        if (auto* found = object->GetComponent<Engine::GameManager>())
        {
            leaderGame = found;
        }
    }
    ASSERT_NE(leaderGame, nullptr);
    ASSERT_TRUE(leaderGame->HasStateAuthority());
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            Engine::GameManager* own = Engine::GameManager::Instance();
            return own != nullptr && own != leaderGame;
        }))
        << "the member's peer holds its copy of the party's game manager";
    ASSERT_FALSE(ScreenManager().IsOpenedUI<MatchMakingUI>());

    leaderGame->RPC_OnMatchMaking();
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<MatchMakingUI>()) << "the call is still on its way to the member";
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<MatchMakingUI>(); }))
        << "the call reached the member's peer";
    Step(5);
    EXPECT_TRUE(server.Calls(kPartyWaitMatchmake).empty()) << "a member waits on the leader's search";
    EXPECT_FALSE(LoggedAt(Platform::LogType::Error, "RPC_OnMatchMaking"));
}

TEST_F(MatchWaitPartySession, AReservedRoomWithoutASessionInTimeEndsThePartysSessionAndLoadsTheLobby)
{
    server.SetDefault(kPartyWaitMatchmake, CallScript().Read().Write(PartyWaitReserved()).WaitForCancel());
    Platform::Task<bool> invite = GroupRunnerManager::Instance().InviteGroup("Ann#1");
    ASSERT_TRUE(StepUntilTrue([&] { return invite.IsCompleted(); }));
    Platform::Net::NetworkRunner* session = SessionRunner();
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->IsRunning());
    const Platform::Ref<Platform::Net::NetworkRunner> sessionRef(session);
    // A match phase running in the party's session, which the expiry puts back to none.
    Platform::GameObject& phaseTemplate = Platform::GameObject::Create("JoinWaitPhases");
    phaseTemplate.SetActive(false);
    Platform::Net::NetworkObject& phaseObject =
        phaseTemplate.AddComponent<Platform::Net::NetworkObject>("JoinWaitPhases");
    phaseTemplate.AddComponent<JoinWaitPhases>();
    templates.Register(phaseObject);
    ASSERT_NE(session->Spawn(phaseObject), nullptr);
    Step();
    auto* phases = dynamic_cast<JoinWaitPhases*>(Engine::MatchPhaseQuery::ValidPhaseManager());
    ASSERT_NE(phases, nullptr) << "the session's phase manager is in the locator";
    phases->scenesSwitched = [this] { return services->finished; };
    const auto requests = std::make_shared<std::vector<JoinWaitPhases::Request>>();
    phases->requests = requests;

    UI::IMatchMakingScreen::Instance()->Open();
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsEscapeLocked(); })) << "the room is reserved";
    const int switchesBefore = services->finished;
    const auto expired = [&]
    { return LoggedAt(Platform::LogType::Error, "MatchmakeInTask failed due to dedicated timeout"); };
    const int frames = static_cast<int>((MatchMakingUI::kJoinWaitSeconds + 1.0f) / kFrameSeconds);
    for (int frame = 0; frame < frames && !expired(); ++frame)
    {
        EXPECT_EQ(services->finished, switchesBefore) << "nothing happens before the wait ends";
        Step();
    }
    ASSERT_TRUE(expired());
    // The phase first, while the session and its game manager still stand and no scene has been asked for.
    ASSERT_EQ(requests->size(), 1u);
    EXPECT_EQ(requests->front().phase, Engine::GamePhase::None);
    EXPECT_TRUE(requests->front().sessionRunning);
    EXPECT_TRUE(requests->front().gameManagerRegistered);
    EXPECT_EQ(requests->front().scenesSwitched, switchesBefore);
    EXPECT_TRUE(sessionRef.Get() == nullptr || !sessionRef.Get()->IsRunning() ||
                sessionRef.Get()->IsShutdown())
        << "the party's session is ended as the wait expires";
    EXPECT_EQ(services->finished, switchesBefore) << "before the lobby is loaded again";
    ASSERT_TRUE(StepUntilTrue([&] { return services->finished > switchesBefore; }))
        << "the lobby is loaded again";
}

} // namespace
} // namespace Vantrel::Testing
