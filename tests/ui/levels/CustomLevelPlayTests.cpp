// The details screen's roads into a game: the single-player run and the game with bots on a real session, and
// the matched time attack on a scripted stream with its two time-outs on the virtual clock.
#include "tests/support/ui/LevelStoreFixture.h"

#include "app/startup/WorldPrefabs.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "level/UserLevelSerializer.h"
#include "platform/engine/AtomicFile.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/services/RecordingAnalytics.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "tests/level/LevelSamples.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/LevelSlotData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::LocalizationKey;
using Engine::Data::ModeType;
using Engine::UserLevelEditor::MapUtils;
using Engine::UserLevelEditor::UserLevelSerializer;
using UI::CustomLevelInfoUI;
using UI::LevelSlotData;

constexpr const char* kPlayNotice = "Top/AnnouncementUI/Panel/Message";
constexpr const char* kPlayRecordCall = "/frontend.Map/PostSingleModeRecord";
// Showing an own time-attack level asks for its record through this call, so it needs an answer
// even in tests that are about playing.
constexpr const char* kPlayGetMap = "/frontend.Map/GetMap";
constexpr const char* kPlayStream = "/frontend.Matchmake/TimeAttack";

// The room names the same creator and map as OwnLevel, so the reservation fits the level that was
// asked for.
frontend::MatchmakeResponse PlayReserved()
{
    frontend::MatchmakeResponse answer;
    answer.set_matchmakeid("ta-9");
    answer.set_mapcreatorid("me");
    answer.set_mapname("Rocky");
    return answer;
}

class CustomLevelPlayFixture : public LevelStoreFixture
{
protected:
    void SetUp() override
    {
        // Set before the lobby is entered, so no map request of a test can come too early for it.
        // The empty response gives the record fetch an end without a board.
        server.SetDefault(kPlayGetMap, CallScript().Answer(frontend::GetMapResponse{}));
        EnterLobby(false);
    }

    // Runs ahead of the base fixture's destructor, while the server and the screens still exist.
    // Closing the screen gives up its work, and the wait then lets the streams end.
    ~CustomLevelPlayFixture() override
    {
        // The instance is checked first so that the cleanup doesn't reach for a manager that is
        // already gone.
        if (Core::UIManager::HasInstance() && ScreenManager().IsOpenedUI<CustomLevelInfoUI>())
        {
            ScreenManager().CloseUI<CustomLevelInfoUI>();
        }
        // The stream ends with the screen's work before the fixture's calls are ended.
        StepUntilTrue(
            [&]
            {
                // Without any stream call the loop has nothing to find and the wait ends at once,
                // as in the single-player tests.
                for (const auto& call : server.Calls(kPlayStream))
                {
                    if (!call.Finished())
                    {
                        return false;
                    }
                }
                return true;
            });
        // The stream's end still has to travel back to the waiting client work, which these steps
        // let run out.
        Step(5);
    }

    // The player's own time-attack level named Rocky: the screen shows it with its record, so its work runs.
    std::shared_ptr<LevelSlotData> OwnLevel(ModeType mode = ModeType::TimeAttack)
    {
        auto level = std::make_shared<LevelSlotData>();
        level->CreatorId = "me";
        level->CreatorTag = "Tag#0001";
        level->MapName = "Rocky";
        level->Mode = mode;
        level->IsMyMap = true;
        return level;
    }

    // The returned reference is used to start the play directly, without a click on the screen.
    CustomLevelInfoUI& Show(const std::shared_ptr<LevelSlotData>& level)
    {
        CustomLevelInfoUI::Open(level, commons::TIMEATTACK);
        Step(2);
        CustomLevelInfoUI& screen = *ScreenManager().GetUI<CustomLevelInfoUI>();
        // The recorder is put in after opening, so Events covers what happens from here on and
        // nothing from the opening itself.
        screen.SetAnalytics(analytics);
        return screen;
    }

    bool NoticeShows(LocalizationKey key)
    {
        // The text is looked up only once the notice is open, thanks to the short-circuit. It is
        // compared with the localized string for the key, so the check holds in whichever language
        // is loaded.
        return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() &&
               Screens().Text(kPlayNotice) == Engine::Data::LocalizationManager::Instance().Get(key);
    }

    int Events(const std::string& name) const
    {
        int count = 0;
        for (const auto& entry : analytics->Entries())
        {
            count += entry.name == name ? 1 : 0;
        }
        return count;
    }

    // Shared with the screen, so the test can read the entries the screen writes.
    std::shared_ptr<Platform::Services::RecordingAnalytics> analytics =
        std::make_shared<Platform::Services::RecordingAnalytics>();
};

// ---- the matched time attack ----------------------------------------------------------------------------

TEST_F(CustomLevelPlayFixture, AMatchedTimeAttackWithoutARoomInFiveSecondsShowsItsErrorOnceAndEnds)
{
    // The server takes the request and then stays silent, so no room comes and the search limit
    // has to end the play.
    server.Enqueue(kPlayStream, CallScript().Read().WaitForCancel());
    CustomLevelInfoUI& screen = Show(OwnLevel());
    const Platform::Task<void> play = screen.PlayTimeAttack();
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPlayStream).empty(); }));
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    // Stops one second short of the limit, where no message may be shown yet.
    StepSeconds(CustomLevelInfoUI::kMatchTimeoutSeconds - 1.0f);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "still searching";

    // Two more seconds bring the total to one second past the limit.
    StepSeconds(2.0f);
    ASSERT_TRUE(Finish(play));
    EXPECT_TRUE(NoticeShows(LocalizationKey::ERROR_MSG_PLAY_TIMEATTACK));
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kPlayStream).at(0).Finished(); }))
        << "the search was given up";
    // Tells a search given up by the client from a stream the server ended by itself.
    EXPECT_TRUE(server.Calls(kPlayStream).at(0).Cancelled());
    const auto request = server.Calls(kPlayStream).at(0).Request<frontend::TimeAttackRequest>();
    EXPECT_EQ(request.mapcreatorid(), "me");
    EXPECT_EQ(request.mapname(), "Rocky");
    EXPECT_EQ(Events(CustomLevelInfoUI::kPlayTimeAttackEvent), 1);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    EXPECT_TRUE(Logged("PlayTimeAttack : me|Rocky"));
}

TEST_F(CustomLevelPlayFixture, ARoomAfterFourSecondsCancelsNothingAndASessionNeverReadyReturnsToTheLobby)
{
    // The server assigns the room only when the test lets it, four seconds of game time in.
    auto release = std::make_shared<std::atomic<bool>>(false);
    // The handler captures the flag's pointer by value, so the flag lives as long as the handler
    // does, even if the test body leaves early. It is atomic because the test sets it while the
    // handler is polling.
    server.Enqueue(kPlayStream, CallScript::Handle(
                                    [release](ScriptedCall& call)
                                    {
                                        frontend::TimeAttackRequest request;
                                        if (!call.Read(request))
                                        {
                                            return grpc::Status(grpc::StatusCode::CANCELLED, "no request");
                                        }
                                        // At most 6000 sleeps of 10 ms, about 60 seconds, so a
                                        // test that fails before the release can't hold the
                                        // handler forever. A Sleep that returns false means the
                                        // call is over.
                                        for (int i = 0; i < 6000 && !release->load(); ++i)
                                        {
                                            if (!call.Sleep(std::chrono::milliseconds(10)))
                                            {
                                                return grpc::Status(grpc::StatusCode::CANCELLED, "ended");
                                            }
                                        }
                                        call.Write(PlayReserved());
                                        // The stream is kept open after the reservation, so what
                                        // ends the play is the wait for the session and not a
                                        // closed stream.
                                        while (call.Sleep(std::chrono::milliseconds(10)))
                                        {
                                        }
                                        return grpc::Status(grpc::StatusCode::CANCELLED, "ended");
                                    }));
    CustomLevelInfoUI& screen = Show(OwnLevel());
    const Platform::Task<void> play = screen.PlayTimeAttack();
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kPlayStream).empty(); }));
    StepSeconds(4.0f);
    release->store(true);
    // The back key is locked once the room has arrived, which makes the lock the sign that the
    // second wait has begun.
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsEscapeLocked(); })) << "a room locks back";
    // Four seconds before the room and three after it make seven, past the five of the search, so
    // a search timer still running would show itself here.
    StepSeconds(3.0f);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "the search's limit no longer counts";
    EXPECT_FALSE(server.Calls(kPlayStream).at(0).Finished());

    // Taken before the time-out, so a higher number later means a new load and not the one that
    // entered the lobby.
    const int lobbyLoads = services->finished;
    // Three seconds of this wait are already used up, so limit - 3 + 1 more ends one second past
    // the limit.
    StepSeconds(CustomLevelInfoUI::kDedicatedTimeoutSeconds - 3.0f + 1.0f);
    ASSERT_TRUE(StepUntilTrue([&] { return NoticeShows(LocalizationKey::ERROR_MSG_JOIN_MATCH); }));
    // The two time-outs have different messages; this one must not be reported as a failed search.
    EXPECT_FALSE(NoticeShows(LocalizationKey::ERROR_MSG_PLAY_TIMEATTACK));
    ASSERT_TRUE(StepUntilTrue([&] { return services->finished > lobbyLoads; })) << "back to the lobby";
    EXPECT_EQ(sceneManager->SceneType(), Engine::SceneType::LOBBY);
    EXPECT_EQ(Events(CustomLevelInfoUI::kDedicatedTimeoutEvent), 1);
    EXPECT_TRUE(LoggedAt(Platform::LogType::Error, "TimeAttackInTask failed due to dedicated timeout"));
    EXPECT_FALSE(ScreenManager().IsEscapeLocked()) << "the back key is given back";
    EXPECT_TRUE(StepUntilTrue([&] { return play.IsCompleted(); }));
}

TEST_F(CustomLevelPlayFixture, ClosingTheScreenDuringAMatchedTimeAttackEndsItSilently)
{
    // The room is written straight away, so the play goes on to waiting for its session.
    server.Enqueue(kPlayStream, CallScript().Read().Write(PlayReserved()).WaitForCancel());
    CustomLevelInfoUI& screen = Show(OwnLevel());
    const Platform::Task<void> play = screen.PlayTimeAttack();
    // Waiting for the lock makes the close land in the session wait and not in the search.
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsEscapeLocked(); }));
    screen.OnClickClose();
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kPlayStream).at(0).Finished(); }));
    // Runs past the full session limit, so a timer that outlived the close would raise its message
    // and its event here.
    StepSeconds(CustomLevelInfoUI::kDedicatedTimeoutSeconds + 1.0f);
    ASSERT_TRUE(Finish(play));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "no message, no join wait";
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    EXPECT_EQ(Events(CustomLevelInfoUI::kDedicatedTimeoutEvent), 0);
}

// ---- the single-player roads on a real session ----------------------------------------------------------

class CustomLevelSessionTest : public CustomLevelPlayFixture
{
protected:
    // The launcher, the world templates and the loopback network are put in place before the base
    // SetUp enters the lobby, so the lobby already finds them.
    void SetUp() override
    {
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        // Register fills the table as well as giving the launcher its templates, so it must come
        // before the table is handed to the connection settings.
        launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(table, VANTREL_CONTENT_DIR));
        Engine::NetworkConnectionSettings::Instance().SetLoopback(Platform::Net::LoopbackNetwork::Create());
        // The settings get the table's address, not a copy, which is why the table is a member of
        // the fixture and not a local here.
        Engine::NetworkConnectionSettings::Instance().SetTemplates(&table);
        Step();
        SyncAccount();
        CustomLevelPlayFixture::SetUp();
    }

    // The level's files in local storage and in the cloud folder, as a save leaves them.
    void WriteLevel(const LevelSlotData& slot)
    {
        // A full sample level supplies the contents; the name, creator and mode are overwritten so
        // that the file agrees with the slot whose paths it is stored under.
        Engine::UserLevelEditor::UserLevelData level = Engine::UserLevelEditor::Testing::FullLevel();
        level.Name = slot.MapName;
        level.CreatorId = slot.CreatorId;
        level.ModeType = slot.Mode;
        const std::string local = MapUtils::MapLocalPath(slot.CreatorId, slot.MapName);
        Platform::AtomicFile::Write(local + ".km", UserLevelSerializer::Serialize(level));
        Platform::AtomicFile::Write(local + ".kmmeta", UserLevelSerializer::Serialize(level.GetMetaData()));
        const std::string remote = MapUtils::MapRemotePath(slot.CreatorId, slot.MapName);
        // Level and metadata are separate files with the same base path, so both have to be
        // uploaded.
        for (const char* extension : {"km", "kmmeta"})
        {
            Platform::Task<std::string> upload = MapUtils::UploadMap(local, remote, extension);
            ASSERT_TRUE(Finish(upload));
            // Finish shows just that the task ended; a failed upload is a faulted task and is
            // caught here.
            ASSERT_FALSE(upload.IsFaulted()) << extension;
        }
    }

    // Not owned: the component belongs to its GameObject.
    Engine::GameLauncher* launcher = nullptr;
    Platform::Net::NetworkPrefabTable table;
};

TEST_F(CustomLevelSessionTest, PlayReportsTheAttemptThenRacesTheLevelAgainstTheClock)
{
    server.SetDefault(kPlayRecordCall, CallScript().Answer(frontend::PostSingleModeRecordResponse{}));
    // Main is chosen on purpose, so that TimeAttack in the room below can come from the single run
    // alone.
    const std::shared_ptr<LevelSlotData> level = OwnLevel(ModeType::Main);
    // The files must be stored before the play, which loads the level into a real session.
    WriteLevel(*level);
    CustomLevelInfoUI& screen = Show(level);
    screen.OnClickPlay();
    // Taken after the click, because it is the click that starts the action.
    const Platform::Task<void> play = screen.ActionTask();
    ASSERT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::IN_GAME; }))
        << "the run starts";
    ASSERT_TRUE(Finish(play));
    EXPECT_FALSE(play.IsFaulted());
    // Reaching the game with exactly one report also rules out an attempt sent twice.
    ASSERT_EQ(server.Calls(kPlayRecordCall).size(), 1u) << "the attempt was reported first";
    ASSERT_NE(Engine::GameManager::Instance(), nullptr);
    const Engine::NetworkRoomInfo room = Engine::GameManager::Instance()->Room();
    EXPECT_EQ(room.MatchType, Engine::MatchType::TimeAttack);
    EXPECT_EQ(room.Mode, ModeType::TimeAttack)
        << "a single run is against the clock whatever the level's mode";
    EXPECT_EQ(room.MapName.ToString(), "Rocky");
    // The launcher runs the session in single mode even though the room counts as a time-attack
    // match.
    EXPECT_EQ(launcher->NetworkGameMode(), Platform::Net::GameMode::Single);
    EXPECT_EQ(Events(CustomLevelInfoUI::kPlaySingleEvent), 1);
}

TEST_F(CustomLevelSessionTest, TheHiddenBotsRoadPlaysTheLevelsOwnModeWithoutAnAttempt)
{
    const std::shared_ptr<LevelSlotData> level = OwnLevel(ModeType::Main);
    WriteLevel(*level);
    CustomLevelInfoUI& screen = Show(level);
    EXPECT_FALSE(Screens().Find("Center/CustomLevelInfoUI/Panel/SingleWithBotButton").ActiveSelf());
    // The button is hidden, so its handler is called directly instead of clicking by path.
    screen.OnClickSingleWithBot();
    const Platform::Task<void> play = screen.ActionTask();
    ASSERT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::IN_GAME; }));
    ASSERT_TRUE(Finish(play));
    // No script is set for this call, as the road with bots is expected not to make it.
    EXPECT_TRUE(server.Calls(kPlayRecordCall).empty());
    ASSERT_NE(Engine::GameManager::Instance(), nullptr);
    const Engine::NetworkRoomInfo room = Engine::GameManager::Instance()->Room();
    EXPECT_EQ(room.MatchType, Engine::MatchType::HostJoin);
    // The same Main level turned into TimeAttack on the single run; here its own mode is kept and
    // the match type is HostJoin.
    EXPECT_EQ(room.Mode, ModeType::Main);
    EXPECT_EQ(Events(CustomLevelInfoUI::kPlayWithBotsEvent), 1);
}

} // namespace
} // namespace Vantrel::Testing
