// The move into the in-game control course on the real single-player session: from the lobby it synchronises
// the account over gRPC, opens the session on the shipped official level "Tutorial" through the game
// launcher with the course's runner, skin and runner level and completes as the match scene has loaded; its
// failures end the course with the join error where the player is.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/WorldPrefabs.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/CharacterSkinData.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/players/Player.h"
#include "tutorial/ingame/MoveToTutorialMapCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vantrel::Testing
{
namespace
{

using namespace Engine::Tutorial::InGame;

// Base of the move's tests: a lobby with a synchronised account, and a launcher whose matches run
// over a loopback network. The launcher is made before the lobby is entered, so the move finds one
// already there.
class InGameCourseSession : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        Core::DebugPrint::Instance().Init(true, true);
        Core::DebugPrint::Instance().IsSaveFile = false;
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        // The templates are registered in the fixture's table, and the connection settings get
        // that table by address further down. It therefore has to stay in place while a match can
        // spawn from it.
        launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(table, VANTREL_CONTENT_DIR));
        Engine::NetworkConnectionSettings::Instance().SetLoopback(Platform::Net::LoopbackNetwork::Create());
        Engine::NetworkConnectionSettings::Instance().SetTemplates(&table);
        Step();
        SyncAccount();
        EnterLobby(false);
        // Lets the daily puzzle's own synchronisation finish, so it is not still under way when a
        // test begins its move.
        AwaitDailyPuzzleSync();
    }

    // A playable runner other than the account's, with its first skin.
    static TutorialAgentSpawnData CourseRunner(int level)
    {
        // Leaving out the account's hero is what gives the later comparison its force: a move that
        // ignored the override would not bring the runner chosen here. The skin has to belong to
        // the same hero, and a hero without one is passed over.
        const std::int32_t accountHero = FirstPlayableHeroId();
        for (const auto& [id, hero] : Engine::Data::DataManager::Instance().Heroes())
        {
            if (hero == nullptr || !hero->Playable || id == accountHero)
            {
                continue;
            }
            for (const auto& [skinId, skin] : Engine::Data::DataManager::Instance().SkinData())
            {
                if (skin != nullptr && skin->HeroId == id)
                {
                    return {id, skinId, level};
                }
            }
        }
        throw std::runtime_error("the content set has a single playable runner");
    }

    // Initialises the command and counts its completions. The counter is captured by reference, so
    // it has to live for as long as the command can still complete.
    template <class T> std::unique_ptr<T> Ready(std::unique_ptr<T> command, int& completions)
    {
        command->Init();
        command->OnCompleted().Subscribe([&completions] { ++completions; });
        return command;
    }

    // The course's move, done: the match scene of the tutorial map has loaded.
    void MoveToTheCourse(const TutorialAgentSpawnData& runner)
    {
        int done = 0;
        // The command is held by the fixture rather than by this helper, so it is still there
        // while the test looks at the match it opened.
        _move = Ready(std::make_unique<MoveToTutorialMapCommand>(), done);
        _move->SetOverrideData(runner);
        _move->Execute();
        ASSERT_TRUE(StepUntilTrue([&] { return done == 1; })) << "the move did not complete";
        ASSERT_EQ(sceneManager->SceneType(), Engine::SceneType::IN_GAME);
        // Once complete, the command must no longer listen for scene loads, or a later scene could
        // reach a finished move.
        EXPECT_FALSE(_move->IsSubscribed());
    }

    Engine::GameLauncher* launcher = nullptr;
    Platform::Net::NetworkPrefabTable table;
    std::unique_ptr<MoveToTutorialMapCommand> _move;
};

TEST_F(InGameCourseSession, TheMoveOpensTheTutorialMapWithTheCoursesRunnerAndCompletesAsItsSceneHasLoaded)
{
    const TutorialAgentSpawnData runner = CourseRunner(3);
    // The fixture has already synchronised the account once, so only a growing number of calls
    // shows that the move did it again.
    const std::size_t syncsBefore = server.Calls(kSyncCall).size();
    MoveToTheCourse(runner);
    EXPECT_GT(server.Calls(kSyncCall).size(), syncsBefore) << "the account was synchronised first";
    ASSERT_NE(Engine::GameManager::Instance(), nullptr);
    const Engine::NetworkRoomInfo room = Engine::GameManager::Instance()->Room();
    EXPECT_EQ(room.MapName.ToString(), "Tutorial");
    EXPECT_EQ(room.MapCreatorId.ToString(), "Vantrel");
    // The room's match type and the launcher's network mode are separate values: the course's room
    // is marked HostJoin while the launcher below runs it as Single.
    EXPECT_EQ(room.MatchType, Engine::MatchType::HostJoin);
    EXPECT_EQ(room.Mode, Engine::Data::ModeType::Main);
    EXPECT_EQ(launcher->NetworkGameMode(), Platform::Net::GameMode::Single);
    EXPECT_EQ(Engine::GameLauncher::Instance(), launcher) << "the existing launcher was used";

    // Compares hero, skin and level with the override on the spawned player, which shows that all
    // three values travelled through the launcher into the match.
    auto* player = dynamic_cast<Engine::Player*>(Core::VT::PlayerManager()->Local());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->HeroID(), runner.HeroId);
    EXPECT_EQ(player->SkinID(), runner.SkinId);
    EXPECT_EQ(player->HeroLevel(), runner.HeroLevel);
}

// One way for the move to fail. The two flags are independent and each case sets just one, so the
// failing step is known.
struct MoveFailure
{
    const char* name;
    bool syncFails;
    bool noLauncher;
};

class InGameCourseMoveFailure : public InGameCourseSession, public ::testing::WithParamInterface<MoveFailure>
{
};

TEST_P(InGameCourseMoveFailure, EndsTheCourseWithTheJoinErrorWhereThePlayerIs)
{
    const MoveFailure& c = GetParam();
    if (c.syncFails)
    {
        // Set after the fixture's own synchronisation has succeeded, so the player is properly in
        // the lobby and the move's call is the one that fails.
        server.SetDefault(kSyncCall, CallScript().Fail(grpc::StatusCode::UNAVAILABLE, "down"));
    }
    if (c.noLauncher)
    {
        // The object is stepped away before the move starts, and the check below confirms that no
        // launcher instance is left for the move to find.
        Platform::Object::Destroy(launcher->gameObject());
        Step(2);
        ASSERT_EQ(Engine::GameLauncher::Instance(), nullptr);
    }
    int done = 0;
    auto move = Ready(std::make_unique<MoveToTutorialMapCommand>(), done);
    move->SetOverrideData(CourseRunner(1));
    move->Execute();
    // The expected text is looked up by its key, so the test follows the content's wording instead
    // of repeating it.
    const std::string message =
        Engine::Data::LocalizationKeyExtension::Get(Engine::Data::LocalizationKey::ERROR_MSG_JOIN_MATCH);
    // The message is the sign that the failure has been handled; the state is read only after it
    // appears. A failed move must not count as completed, or the course would carry on without its
    // match.
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }))
        << "no message";
    EXPECT_EQ(Screens().Text("Top/AnnouncementUI/Panel/Message"), message);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(move->IsMoving());
    EXPECT_FALSE(move->IsSubscribed()) << "nothing waits for a scene any more";
    EXPECT_EQ(sceneManager->SceneType(), Engine::SceneType::LOBBY);
}

INSTANTIATE_TEST_SUITE_P(Cases, InGameCourseMoveFailure,
                         ::testing::Values(MoveFailure{"SyncFails", true, false},
                                           MoveFailure{"NoLauncher", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Testing
