/*
 * Checks the templates that the session's world managers are spawned from. They are registered
 * from content descriptions, spawned on a host and looked up by network id on both host and
 * client, which shows that each peer can build them.
 */
#include "session/teams/TeamManager.h"
#include "tests/session/game/GameTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using SessionPrefabsTest = LoopbackPeers;

TEST_F(SessionPrefabsTest, TheWorldManagersAreNetworkedDataPrefabsBuiltOnEveryPeer)
{
    NetworkObject& game = SessionPrefabs::RegisterGameManager(_templates, VANTREL_CONTENT_DIR);
    NetworkObject& teams = SessionPrefabs::RegisterTeamManager(_templates, VANTREL_CONTENT_DIR);
    // A second registration with the same table must return the existing object, so callers may
    // repeat it without creating a rival template.
    EXPECT_EQ(&SessionPrefabs::RegisterGameManager(_templates, VANTREL_CONTENT_DIR), &game)
        << "registered once";
    EXPECT_EQ(game.TemplateName(), SessionPrefabs::GameManagerAddress);
    EXPECT_EQ(teams.TemplateName(), SessionPrefabs::TeamManagerAddress);
    EXPECT_FALSE(game.gameObject().ActiveSelf()) << "the template stands dormant";

    UseNetwork({0.05, 0.0, 0.05});
    NetworkRunner& host = StartPeer(GameMode::Host);
    Step();
    NetworkRunner& client = JoinClient();
    NetworkObject* spawnedGame = host.Spawn(game);
    NetworkObject* spawnedTeams = host.Spawn(teams);
    ASSERT_NE(spawnedGame, nullptr);
    ASSERT_NE(spawnedTeams, nullptr);
    // Waits for the object that was spawned last; the checks below then expect the game manager
    // and its barrier on the client as well.
    ASSERT_GE(StepUntil([&] { return On<TeamManager>(client, spawnedTeams->Id()) != nullptr; }), 0);
    for (NetworkRunner* runner : {&host, &client})
    {
        EXPECT_NE(On<GameManager>(*runner, spawnedGame->Id()), nullptr);
        EXPECT_NE(On<SyncedLoadingManager>(*runner, spawnedGame->Id()), nullptr)
            << "the loading barrier sits on the game manager's object";
        EXPECT_NE(On<TeamManager>(*runner, spawnedTeams->Id()), nullptr);
    }
    EXPECT_NE(Core::VT::TeamManager(), nullptr);
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_NE(SyncedLoadingManager::Instance(), nullptr);
}

// Nothing has been registered in this test's table yet, so the call has to read the description
// and cannot answer with an earlier template.
TEST_F(SessionPrefabsTest, AMissingDescriptionIsReported)
{
    EXPECT_THROW(SessionPrefabs::RegisterGameManager(_templates, "/nonexistent/content"), std::runtime_error);
}

} // namespace
} // namespace Vantrel::Engine::Testing
