/*
 * Runs TeamManager over a simulated network of one host and two clients: the host changes the
 * teams, its state words replicate, and each copy must then give the same answers. The fixture
 * spawns the manager on the host and waits until the clients hold a copy too. Tests that read the
 * copies change teams through HostTeams, call Converge, and only then compare. The last test swaps
 * in a fake scene manager and launcher and counts the lobby events that a new team raises on the
 * peers.
 */
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/teams/TeamManager.h"
#include "tests/session/support/SessionTestSupport.h"

#include <algorithm>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::NetworkId;

// Listens for as long as it lives. The bus is static and the three peers share one process, so a
// single listener hears the events of them all.
class AlignEvents final : public Platform::EventListener<UI::LobbySessionEvent>
{
public:
    AlignEvents() { Platform::EventBus::Register<UI::LobbySessionEvent>(*this); }
    ~AlignEvents() override { Platform::EventBus::Unregister<UI::LobbySessionEvent>(*this); }
    void OnEvent(const UI::LobbySessionEvent& e) override
    {
        // Other lobby session events arrive here too and must not raise the count.
        aligned += e.EventType == UI::LobbySessionEvent::E::AlignPlayers ? 1 : 0;
    }
    int aligned = 0;
};

// A host and two clients over a link with 50 ms delay and 5 % loss, with the team manager spawned by the
// host.
class TeamManagerTest : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        UseNetwork({0.05, 0.0, 0.05}, 21);
        _template = &MakeTemplate<TeamManager>("TeamManager");
        _host = &StartPeer(GameMode::Host);
        Step();
        _clients.push_back(&JoinClient());
        _clients.push_back(&JoinClient());
        NetworkObject* object = _host->Spawn(*_template);
        ASSERT_NE(object, nullptr);
        _id = object->Id();
        // The predicate ignores its argument because AllPeers already answers false for a peer
        // without a copy; this waits for the object to exist everywhere, not for equal state.
        ASSERT_GE(StepUntil([&] { return AllPeers([](TeamManager*) { return true; }); }), 0);
    }

    // Dereferences the lookup unchecked, so it may be called only once SetUp has spawned the
    // manager.
    TeamManager& HostTeams() { return *On<TeamManager>(*_host, _id); }

    // Stops at the first peer that has no copy or fails the test, so the test function never
    // receives null.
    bool AllPeers(const std::function<bool(TeamManager*)>& test)
    {
        for (NetworkRunner* runner : Peers())
        {
            TeamManager* teams = On<TeamManager>(*runner, _id);
            if (teams == nullptr || !test(teams))
            {
                return false;
            }
        }
        return true;
    }

    std::vector<NetworkRunner*> Peers() const
    {
        std::vector<NetworkRunner*> all{_host};
        all.insert(all.end(), _clients.begin(), _clients.end());
        return all;
    }

    // Steps until every peer's copy holds the host's words.
    void Converge()
    {
        const TeamManager& origin = HostTeams();
        // A failed ASSERT returns from this function only; the calling test carries on and its
        // later checks may then fail as well.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return AllPeers(
                              [&](TeamManager* t) {
                                  // Takes the word count from the peer's copy and relies on the
                                  // host's being the same. The host is among the peers as well and
                                  // matches itself at once.
                                  return std::equal(t->StateWords(), t->StateWords() + t->StateWordCount(),
                                                    origin.StateWords());
                              });
                      }),
                  0);
    }

    NetworkObject* _template = nullptr;
    NetworkRunner* _host = nullptr;
    std::vector<NetworkRunner*> _clients;
    // The object has the same id on each peer, which is how a peer's own copy is found.
    NetworkId _id;
};

TEST_F(TeamManagerTest, OrderNumbersAndFriendlinessAgreeOnEveryPeer)
{
    const PlayerRef p0 = _host->LocalPlayer();
    const PlayerRef p1 = _clients[0]->LocalPlayer();
    const PlayerRef p2 = _clients[1]->LocalPlayer();
    // No peer stands behind ids 7 and 9: a team is given to a player reference, connected or not.
    const PlayerRef late = PlayerRef::FromPlayerId(7);
    const PlayerRef never = PlayerRef::FromPlayerId(9);
    TeamManager& teams = HostTeams();
    EXPECT_EQ(Core::VT::TeamManager() != nullptr, true) << "the spawned manager registers in the locator";
    // The order of these calls decides the numbers: p0 takes 0 and p1 takes 1, then p0 leaves and
    // p2 takes 2. Were the number the count of present teams, p2 would get 1 and clash with p1.
    // The second team for p0 uses up no number, so late gets 3.
    EXPECT_TRUE(teams.NewTeam(p0));
    EXPECT_TRUE(teams.NewTeam(p1));
    EXPECT_FALSE(teams.NewTeam(p1)) << "a second team for the same player";
    EXPECT_TRUE(teams.LeaveTeam(p0));
    EXPECT_FALSE(teams.LeaveTeam(p0)) << "no membership left to remove";
    EXPECT_TRUE(teams.NewTeam(p2));
    EXPECT_TRUE(teams.NewTeam(p0)) << "a leaver may get a new team";
    EXPECT_TRUE(teams.NewTeam(late));
    const NetworkId projectile{77};
    // The answer is not checked, because this call returns false even when it records the
    // membership.
    teams.TempJoinTeam(projectile, p2);
    Converge();

    struct Case
    {
        const char* name;
        std::function<bool(TeamManager&)> holds;
    };
    // Each check runs on the host and on both clients. In IsFriendly the middle argument can
    // decide alone: p0 and p2 are on different teams, yet the call is true with the projectile,
    // which is a temporary member of p2's team, and false against p1. The none reference is a
    // special case: it has a team but the order -1, the same number as a player who never had one.
    const std::vector<Case> cases = {
        {"first player gets 0 and keeps it after leaving",
         [&](TeamManager& t) { return t.GetTeamOrder(p0) == 0; }},
        {"second player keeps 1", [&](TeamManager& t) { return t.GetTeamOrder(p1) == 1; }},
        {"a newcomer after a leaver gets the next number",
         [&](TeamManager& t) { return t.GetTeamOrder(p2) == 2; }},
        {"then 3", [&](TeamManager& t) { return t.GetTeamOrder(late) == 3; }},
        {"never given a team: -1", [&](TeamManager& t) { return t.GetTeamOrder(never) == -1; }},
        {"the none reference's own team has no number", [&](TeamManager& t)
         { return t.GetTeamOrder(PlayerRef::None()) == -1 && t.MemberOf(PlayerRef::None()); }},
        {"anyone with a team is friendly to itself", [&](TeamManager& t)
         { return t.IsFriendly(p1, NetworkId{}, p1) && t.IsFriendly(p0, NetworkId{}, p0); }},
        {"two players are not friendly", [&](TeamManager& t) { return !t.IsFriendly(p0, NetworkId{}, p1); }},
        {"no team, not even with itself",
         [&](TeamManager& t) { return !t.IsFriendly(never, NetworkId{}, never); }},
        {"a temporary member of p2's team is friendly to p2", [&](TeamManager& t)
         { return t.IsFriendly(p0, projectile, p2) && !t.IsFriendly(p0, projectile, p1); }},
        {"the temporary membership is seen as such",
         [&](TeamManager& t) { return t.IsTemporaryMemberOf(projectile, p2) && !t.IsMemberOf(p0, p2); }},
    };
    for (NetworkRunner* runner : Peers())
    {
        TeamManager& copy = *On<TeamManager>(*runner, _id);
        for (const Case& c : cases)
        {
            // EXPECT rather than ASSERT, so one failing case does not hide the rest or the other
            // peers.
            EXPECT_TRUE(c.holds(copy)) << c.name << " on " << (runner == _host ? "host" : "client");
        }
    }
}

TEST_F(TeamManagerTest, JoiningAndTemporaryMemberships)
{
    // These references need not match connected players, and nothing here waits for replication:
    // the checks read the host's copy alone.
    const PlayerRef a = PlayerRef::FromPlayerId(0);
    const PlayerRef b = PlayerRef::FromPlayerId(1);
    const PlayerRef c = PlayerRef::FromPlayerId(2);
    TeamManager& teams = HostTeams();
    teams.NewTeam(a);
    EXPECT_FALSE(teams.JoinTeam(a, b)) << "a already belongs to a team";
    EXPECT_FALSE(teams.JoinTeam(c, b)) << "b has no team";
    teams.NewTeam(b);
    // The first refusal had two possible causes, a's own team and b's missing one. With b now
    // leading a team, only a's membership is left to refuse it.
    EXPECT_FALSE(teams.JoinTeam(a, b));
    EXPECT_TRUE(teams.JoinTeam(c, b));
    EXPECT_TRUE(teams.IsMemberOf(c, b));
    EXPECT_FALSE(teams.TempJoinTeam(NetworkId{5}, a)) << "answers false even when it records";
    EXPECT_TRUE(teams.IsTemporaryMemberOf(NetworkId{5}, a));
    // Player 8 has no team, so nothing new is recorded, but the call still ends the membership
    // that id 5 had in a's team. A failed temporary join is therefore not free of effect.
    EXPECT_FALSE(teams.TempJoinTeam(NetworkId{5}, PlayerRef::FromPlayerId(8)));
    EXPECT_FALSE(teams.IsTemporaryMemberOf(NetworkId{5}, a)) << "the old temporary membership was dropped";
    teams.TempJoinTeam(NetworkId{6}, a);
    EXPECT_TRUE(teams.TempLeaveTeam(NetworkId{6}));
    EXPECT_FALSE(teams.TempLeaveTeam(NetworkId{6}));
    teams.LeaveTeam(b);
    EXPECT_FALSE(teams.MemberOf(c).has_value()) << "the leader of c's membership leads no team any more";
}

TEST_F(TeamManagerTest, TheLobbyIsToldToAlignOnlyInALobbySession)
{
    FakeSceneManager scenes;
    FakeGameLauncher launcher;
    ScopedInstance<IGameSceneManager> sceneInstance(&scenes);
    ScopedInstance<IGameLauncher> launcherInstance(&launcher);
    struct Case
    {
        SceneType scene;
        LobbySessionState state;
        bool aligned;
    };
    const std::vector<Case> cases = {
        {SceneType::LOBBY, LobbySessionState::HostInLobby, true},
        {SceneType::LOBBY, LobbySessionState::GroupMemberInLobby, true},
        {SceneType::LOBBY, LobbySessionState::None, false},
        {SceneType::IN_GAME, LobbySessionState::HostInLobby, false},
        {SceneType::GAME_LOBBY, LobbySessionState::ClientInLobby, false},
    };
    // Gives each case a player without a team, 0 to 4. A second team for the same player is
    // refused, so a reused id could leave an expected event unsent.
    std::int32_t next = 0;
    for (const Case& c : cases)
    {
        scenes.scene = c.scene;
        launcher.state = c.state;
        // Made anew for each case, so the count starts at 0 and earlier events do not leak in.
        AlignEvents events;
        HostTeams().NewTeam(PlayerRef::FromPlayerId(next++));
        Converge();
        // Equal words do not yet prove that each peer has reacted to them; the extra steps leave
        // time for the events, and for an unwanted one to show up where 0 is expected.
        Step(3);
        EXPECT_EQ(events.aligned, c.aligned ? 3 : 0)
            << static_cast<int>(c.scene) << "/" << static_cast<int>(c.state)
            << ": once on each of the three peers";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
