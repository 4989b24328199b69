// What the level details screen does beyond showing a level: the daily puzzle variant, the play and host
// rooms, and the changes to an own level (submit by status, delete from the backend, the local folder and the
// cloud, copy into a new level of the player, edit in the editor), from the screen and from a browser row.
#include "tests/support/ui/LevelStoreFixture.h"

#include "app/startup/WorldPrefabs.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/EnumTraits.h"
#include "level/LevelFileReader.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/toolkit/EventSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "tests/level/LevelSamples.h"
#include "ui/AnnouncementUI.h"
#include "ui/CommonDialogUI.h"
#include "ui/CommonLoadingUI.h"
#include "ui/levels/CopyLevelPopupUI.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/CustomLevelSlotUI.h"
#include "ui/levels/LevelActions.h"
#include "ui/levels/LevelNamePopupUIBase.h"
#include "ui/levels/LevelSlotData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

// Prefix for the parts of the details screen; the name of a part is appended to it.
constexpr const char* kActionsPanel = "Center/CustomLevelInfoUI/Panel/";
constexpr const char* kActionsNotice = "Top/AnnouncementUI/Panel/Message";
// The full gRPC method name, by which the test server looks up its scripts and recorded calls.
constexpr const char* kPostRecordCall = "/frontend.Map/PostSingleModeRecord";
constexpr const char* kActionsGetMap = "/frontend.Map/GetMap";
// Base for the publication dates. The step number is added to it, so step 4 is dated 1'650'000'004
// and a higher step is always the later one.
constexpr std::int64_t kActionsStepSeconds = 1'650'000'000;

// Looks the text up in the same table as the interface, so the checks do not depend on the wording
// or the language.
std::string ActionsText(LocalizationKey key)
{
    return Engine::Data::LocalizationManager::Instance().Get(key);
}

// Backs the cases with a store built from served lists, level files on disk and a cloud folder, so
// an action can be checked in each place it should change.
class CustomLevelActionsFixture : public LevelStoreFixture
{
protected:
    void SetUp() override { EnterLobby(false); }

    // An own time-attack entry whose publication steps up to the given one are taken.
    static commons::MapEntry Own(const std::string& name, const std::vector<int>& steps,
                                 const std::string& mode = "TimeAttack")
    {
        commons::MapEntry entry = Entry("me", name, mode);
        commons::MapPublishData& data = *entry.mutable_publishdata();
        for (int step : steps)
        {
            // The mutable accessor creates the date it returns, so it may run only for the chosen
            // step. Numbers other than 1 to 4 end up as the featured date.
            google::protobuf::Timestamp* date = step == 1   ? data.mutable_submitteddate()
                                                : step == 2 ? data.mutable_approveddate()
                                                : step == 3 ? data.mutable_rejecteddate()
                                                : step == 4 ? data.mutable_publisheddate()
                                                            : data.mutable_featureddate();
            date->set_seconds(kActionsStepSeconds + step);
        }
        return entry;
    }

    // The store built with the player's own levels; the record of the name.
    std::shared_ptr<LevelSlotData> Stored(const std::vector<commons::MapEntry>& mine, const std::string& name)
    {
        ServeLists({}, {}, mine);
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. A missing
        // record is caught by the null check in Show.
        EXPECT_NE(BuildStore(), nullptr);
        return UI::LevelDataContainer::GetMyLevelData(name);
    }

    // Can be called again while the screen is open, which then turns to the new level and mode.
    void Show(const std::shared_ptr<LevelSlotData>& level, commons::GameMode mode = commons::TIMEATTACK)
    {
        ASSERT_NE(level, nullptr);
        CustomLevelInfoUI::Open(level, mode);
        Step(2);
    }

    // Dereferences the screen without a check, so it must be open; after a delete or a host
    // request it no longer is.
    CustomLevelInfoUI& Screen() { return *ScreenManager().GetUI<CustomLevelInfoUI>(); }
    bool PartShown(const std::string& part) { return Screens().Find(kActionsPanel + part).ActiveSelf(); }
    bool Usable(const std::string& part)
    {
        return Screens().Get<Platform::Button>(kActionsPanel + part).Interactable();
    }

    bool FinishAction()
    {
        // The task is copied out first, since an action such as delete closes the screen while
        // this wait goes on. The result says that the action ended, not that it succeeded.
        const Platform::Task<void> action = Screen().ActionTask();
        return Finish(action);
    }

    // Waits for the announcement to carry this text. The open check comes first so that the
    // message is not looked up on a screen that is not there. An earlier notice still open with
    // the same text would also satisfy it.
    bool Noticed(LocalizationKey key)
    {
        return StepUntilTrue(
            [&]
            {
                return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() &&
                       Screens().Text(kActionsNotice) == ActionsText(key);
            });
    }

    // The level's three files in local storage, and uploaded to the cloud folder.
    void WriteLevelFiles(const std::string& creator, const std::string& name)
    {
        Engine::UserLevelEditor::UserLevelData level = Engine::UserLevelEditor::Testing::FullLevel();
        // Name and creator are set before either file is written, so the level file and the
        // metadata taken from it agree.
        level.Name = name;
        level.CreatorId = creator;
        const std::string local = MapUtils::MapLocalPath(creator, name);
        Platform::AtomicFile::Write(local + ".km", UserLevelSerializer::Serialize(level));
        Platform::AtomicFile::Write(local + ".kmmeta", UserLevelSerializer::Serialize(level.GetMetaData()));
        // Not a real picture; the cases check only that the file is present.
        Platform::AtomicFile::Write(local + ".png", std::string_view("picture bytes"));
        const std::string remote = MapUtils::MapRemotePath(creator, name);
        // The upload takes the extension without its dot, unlike the local file names above and
        // LocalFile below.
        for (const char* extension : {"km", "kmmeta", "png"})
        {
            Platform::Task<std::string> upload = MapUtils::UploadMap(local, remote, extension);
            ASSERT_TRUE(Finish(upload));
            // Ending and succeeding are checked apart, because a failed upload also ends its task.
            ASSERT_FALSE(upload.IsFaulted()) << extension;
        }
    }

    // The cloud folder's files of that name, whatever the folder above them.
    std::vector<std::string> CloudFiles(const std::string& creator, const std::string& name)
    {
        std::vector<std::string> found;
        for (const auto& file : std::filesystem::recursive_directory_iterator(bucket))
        {
            // The stem drops the extension, so "Alpha.km", "Alpha.kmmeta" and "Alpha.png" all
            // match "Alpha". Only the folder directly above the file has to be the creator's.
            if (file.is_regular_file() && file.path().stem() == name &&
                file.path().parent_path().filename() == creator)
            {
                found.push_back(file.path().extension().string());
            }
        }
        // Directory iteration has no fixed order; sorting lets callers compare with a literal
        // list.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Expects the extension with its leading dot, since it is appended to the path as it is.
    static bool LocalFile(const std::string& creator, const std::string& name, const char* extension)
    {
        return std::filesystem::exists(MapUtils::MapLocalPath(creator, name) + extension);
    }
};

// ---- the daily puzzle variant ---------------------------------------------------------------------------

TEST(CustomLevelDailyDate, TheDateLineHasNoLeadingZeros)
{
    // March and the 7th stay "3" and "7", not "03" and "07".
    EXPECT_EQ(CustomLevelInfoUI::DailyDateText(2024, 3, 7, "Daily"), "2024/3/7 Daily");
    // An empty label still leaves the blank after the date.
    EXPECT_EQ(CustomLevelInfoUI::DailyDateText(2025, 12, 31, ""), "2025/12/31 ");
}

// Shows one of the player's own levels as the daily puzzle and then in the usual way on the same
// screen. What the first pass hides must be hidden by the variant, since the second pass offers it
// for the very same level.
TEST_F(CustomLevelActionsFixture, TheDailyVariantShowsTheDayAndItsRewardAndOffersNoChanges)
{
    frontend::GetDailyPuzzleResponse daily;
    *daily.mutable_map() = Entry("u1", "Puzzle");
    commons::LeaderboardEntry& best = *daily.mutable_map()->add_leaderboard();
    best.set_userid("id-best");
    best.set_nickname("Solver");
    best.set_heroid("1");
    best.set_score(61.25f);
    // Decades ahead, so the puzzle does not count as expired while the test runs.
    daily.mutable_expiration()->set_seconds(4'000'000'000);
    // Served before the store is built, because the hub may ask for the puzzle on its own at any
    // step.
    server.SetDefault(kDailyPuzzleCall, CallScript().Answer(daily));
    const auto level = Stored({Own("Puzzle", {})}, "Puzzle");
    // The hub's own panel asks for the day's puzzle when the lobby opens; the screen's request comes on top.
    ASSERT_TRUE(StepUntilTrue([&] { return !server.Calls(kDailyPuzzleCall).empty(); }));
    // Taken once the hub's request has arrived, so that exactly one more can be put down to the
    // screen.
    const std::size_t hubAsked = server.Calls(kDailyPuzzleCall).size();
    Show(level, commons::DAILY_PUZZLE);
    // The flag brings up the check mark and the content type picks the reward icon: Gem shows
    // DailyGem and leaves DailyGold and DailyExp hidden.
    Screen().SetDailyUI(true, Engine::Data::ContentType::Gem);
    Step();

    EXPECT_FALSE(PartShown("HostButton"));
    EXPECT_TRUE(PartShown("PlayButton"));
    EXPECT_TRUE(PartShown("BestRecord"));
    EXPECT_TRUE(Usable("LeaderboardButton"));
    for (const char* hidden : {"CopyButton", "SubmitButton", "DeleteButton", "EditButton",
                               "SingleWithBotButton", "DailyGold", "DailyExp"})
    {
        EXPECT_FALSE(PartShown(hidden)) << hidden;
    }
    EXPECT_TRUE(PartShown("DailyCheck"));
    EXPECT_TRUE(PartShown("DailyGem"));
    // The expected line is made from today's local date. The C library counts years from 1900 and
    // months from 0, so March 2024 is held as 124 and 2.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(Screens().Text(kActionsPanel + std::string("DailyDate")),
              CustomLevelInfoUI::DailyDateText(
                  local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                  static_cast<unsigned>(local.tm_mday),
                  Engine::Data::LocalizationManager::Instance().Get(CustomLevelInfoUI::kDailyKey)));
    ASSERT_TRUE(StepUntilTrue([&] { return Screen().RecordTask().IsCompleted(); }));
    Step();
    // The two leading blanks belong to the text the screen shows. The name comes from the
    // leaderboard entry inside the daily answer.
    EXPECT_EQ(Screens().Text(kActionsPanel + std::string("BestRecord/Recorder")), "  Solver");
    EXPECT_EQ(server.Calls(kDailyPuzzleCall).size(), hubAsked + 1);
    // The daily answer already carries the record, so the level itself is not requested.
    EXPECT_TRUE(server.Calls(kActionsGetMap).empty());

    // The browser variant clears the day's marks and offers the own level's buttons again.
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    // The screen was not closed in between, so the day's texts and marks must be cleared by the
    // opening itself.
    Show(level, commons::TIMEATTACK);
    EXPECT_EQ(Screens().Text(kActionsPanel + std::string("DailyDate")), "");
    EXPECT_FALSE(PartShown("DailyCheck"));
    EXPECT_FALSE(PartShown("DailyGem"));
    EXPECT_TRUE(PartShown("HostButton"));
    EXPECT_TRUE(PartShown("CopyButton"));
}

// ---- playing and hosting --------------------------------------------------------------------------------

TEST(CustomLevelRooms, PlayRunsAgainstTheClockAndHostOpensARoomOfTheLevelsMode)
{
    LevelSlotData level;
    level.CreatorId = "u1";
    level.MapName = "Rocky";
    // Deliberately not TimeAttack, so the single room's mode below cannot simply be the level's
    // own.
    level.Mode = ModeType::Main;
    EXPECT_EQ(CustomLevelInfoUI::MapKey(level), "u1-Rocky");

    const Engine::NetworkRoomInfo single =
        CustomLevelInfoUI::SingleRoom(level, Engine::MatchType::DailyPuzzle);
    // Play sets time attack whatever the level's mode is; the host room further down keeps the
    // level's mode, here Main.
    EXPECT_EQ(single.Mode, ModeType::TimeAttack);
    EXPECT_EQ(single.MatchType, Engine::MatchType::DailyPuzzle);
    EXPECT_EQ(single.RoomName.ToString(), "");
    EXPECT_EQ(single.MapCreatorId.ToString(), "u1");
    EXPECT_EQ(single.MapName.ToString(), "Rocky");
    EXPECT_EQ(single.LobbySessionState, Engine::LobbySessionState::None);

    const Engine::NetworkRoomInfo host = CustomLevelInfoUI::HostRoom(level);
    EXPECT_EQ(host.Mode, ModeType::Main);
    EXPECT_EQ(host.MatchType, Engine::MatchType::HostJoin);
    EXPECT_EQ(host.LobbySessionState, Engine::LobbySessionState::HostInLobby);
    const std::string name = host.RoomName.ToString();
    // The room name is checked only by its form, five digits, and not by its value.
    ASSERT_EQ(name.size(), 5u);
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; }));
}

// The level is made by hand and does not belong to the player, so the case needs no store. The
// report of the attempt is refused, and the lobby must be left as it was.
TEST_F(CustomLevelActionsFixture, PlayReportsTheAttemptFirstAndAFailedReportOpensNoSession)
{
    auto analytics = std::make_shared<Platform::Services::RecordingAnalytics>();
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    // A refusal the channel does not try again.
    server.SetDefault(kPostRecordCall, CallScript().Fail(grpc::StatusCode::PERMISSION_DENIED, "refused"));
    auto level = std::make_shared<LevelSlotData>();
    level->CreatorId = "u1";
    level->MapName = "Rocky";
    level->Mode = ModeType::TimeAttack;
    Show(level);
    // After Show, because the screen must exist to receive it, and before the click that records
    // the event.
    Screen().SetAnalytics(analytics);
    Screens().Click(kActionsPanel + std::string("PlayButton"));
    ASSERT_TRUE(FinishAction());
    Step();

    ASSERT_EQ(server.Calls(kPostRecordCall).size(), 1u);
    const auto posted = server.Calls(kPostRecordCall)[0].Request<frontend::PostSingleModeRecordRequest>();
    EXPECT_EQ(posted.mapkey(), "u1-Rocky");
    // The report goes out before there is a result, hence a score of -1 and no hero.
    EXPECT_EQ(posted.score(), -1.0f);
    EXPECT_EQ(posted.heroid(), "");
    EXPECT_EQ(posted.matchtype(), "TimeAttack");
    ASSERT_FALSE(analytics->Entries().empty());
    // The analytics event is recorded even though the backend refuses the report.
    EXPECT_EQ(analytics->Entries()[0].name, CustomLevelInfoUI::kPlaySingleEvent);
    ASSERT_EQ(analytics->Entries()[0].parameters.size(), 1u);
    EXPECT_EQ(analytics->Entries()[0].parameters[0].name, CustomLevelInfoUI::kMapNameParameter);
    // The failure path also has to take the loading screen down, or it would stay over the lobby.
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    EXPECT_TRUE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>()) << "no session replaced the lobby";
}

TEST_F(CustomLevelActionsFixture, HostClosesTheScreensAndAsksForALobbyOnTheLevel)
{
    std::vector<UI::LobbySessionEvent> raised;
    // Declared after the vector it writes to, so it is destroyed first and the callback never
    // holds a dangling reference.
    auto subscription = Platform::EventSubscription<UI::LobbySessionEvent>::To(
        [&raised](const UI::LobbySessionEvent& event) { raised.push_back(event); });
    auto level = std::make_shared<LevelSlotData>();
    level->CreatorId = "u1";
    level->MapName = "Party";
    // Differs from the time attack mode that Show passes by default, which proves that the room
    // takes its mode from the level.
    level->Mode = ModeType::CrownChaser;
    Show(level);
    Screens().Click(kActionsPanel + std::string("HostButton"));
    Step(2);
    // The screen closes as part of the request, so Screen() must not be used from here on.
    EXPECT_FALSE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].EventType, UI::LobbySessionEvent::E::MakeLobby);
    EXPECT_EQ(raised[0].RoomInfo.MapName.ToString(), "Party");
    EXPECT_EQ(raised[0].RoomInfo.Mode, ModeType::CrownChaser);
    EXPECT_EQ(raised[0].RoomInfo.LobbySessionState, Engine::LobbySessionState::HostInLobby);
}

// ---- submit ---------------------------------------------------------------------------------------------

struct SubmitCase
{
    std::string name;
    // Publication steps already taken, in the numbering that Own uses.
    std::vector<int> steps;
    LocalizationKey message;
    // Whether a request reaches the backend; a refusal by status must stop before that.
    bool sent;
};

void PrintTo(const SubmitCase& submit, std::ostream* out)
{
    *out << submit.name;
}

// Joins the actions fixture with the parameter interface so the same helpers serve all the
// statuses.
class CustomLevelSubmitTest : public CustomLevelActionsFixture,
                              public ::testing::WithParamInterface<SubmitCase>
{
};

TEST_P(CustomLevelSubmitTest, SubmitIsRefusedByStatusOrSendsTheLevelToReview)
{
    const SubmitCase& submit = GetParam();
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    const auto level = Stored({Own("Alpha", submit.steps)}, "Alpha");
    Show(level);
    // The answer, and the own list built again, hold the level as submitted.
    server.SetDefault(kSubmitMap, Answer<frontend::SubmitMapResponse>({Own("Alpha", {1})}));
    server.SetDefault(kListMine, Answer<frontend::ListMyMapsResponse>({Own("Alpha", {1})}));
    // Calls the handler directly, because the button is not usable for a level already submitted
    // and the refusal would otherwise be out of reach.
    Screen().OnClickSubmit();
    ASSERT_TRUE(FinishAction());
    EXPECT_TRUE(Noticed(submit.message));
    EXPECT_EQ(server.Calls(kSubmitMap).size(), submit.sent ? 1u : 0u);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    if (submit.sent)
    {
        EXPECT_EQ(server.Calls(kSubmitMap)[0].Request<frontend::SubmitMapRequest>().mapname(), "Alpha");
        ASSERT_NE(Screen().ShownLevel(), nullptr);
        // The screen must have moved on to the new record. The one it was opened with still has
        // the old dates, and would leave the button usable.
        EXPECT_EQ(Screen().ShownLevel()->PublishStatus(), Engine::LevelPublishStatus::Submitted);
        EXPECT_FALSE(Usable("SubmitButton"));
    }
}

// A rejected level may be sent again just like a new one. A featured level is refused with the
// same notice as a published one, because featuring comes after publication.
INSTANTIATE_TEST_SUITE_P(
    Statuses, CustomLevelSubmitTest,
    ::testing::Values(SubmitCase{"Rejected", {1, 3}, LocalizationKey::SUCCESS_MSG_SUBMIT_MAP, true},
                      SubmitCase{"Created", {}, LocalizationKey::SUCCESS_MSG_SUBMIT_MAP, true},
                      SubmitCase{"Approved", {1, 2}, LocalizationKey::ERROR_MSG_ALREADY_APPROVED, false},
                      SubmitCase{"Submitted", {1}, LocalizationKey::ERROR_MSG_ALREADY_SUBMITTED, false},
                      SubmitCase{
                          "Featured", {1, 2, 4, 5}, LocalizationKey::ERROR_MSG_ALREADY_PUBLISHED, false}),
    [](const ::testing::TestParamInfo<SubmitCase>& info) { return info.param.name; });

// The status allows the submit, so here the failure comes from the backend. It must end in a
// notice with the loading screen gone, not in a fault that nobody sees.
TEST_F(CustomLevelActionsFixture, ASubmitTheBackendRefusesShowsTheSubmitError)
{
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    Show(Stored({Own("Alpha", {})}, "Alpha"));
    server.SetDefault(kSubmitMap, CallScript().Fail(grpc::StatusCode::INTERNAL, "no"));
    Screen().OnClickSubmit();
    ASSERT_TRUE(FinishAction());
    EXPECT_TRUE(Noticed(LocalizationKey::ERROR_MSG_SUBMIT_MAP));
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
}

// ---- delete ---------------------------------------------------------------------------------------------

TEST_F(CustomLevelActionsFixture, AConfirmedDeleteRemovesTheLevelEverywhereAndClosesTheScreen)
{
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    WriteLevelFiles("me", "Alpha");
    // Makes sure that the three files were there, so finding none at the end is the work of the
    // delete.
    ASSERT_EQ(CloudFiles("me", "Alpha"), (std::vector<std::string>{".km", ".kmmeta", ".png"}));
    // Other is there to show that the delete takes away one level and not the whole list.
    Show(Stored({Own("Alpha", {}), Own("Other", {})}, "Alpha"));
    // Both the delete's answer and the list fetched afterwards leave Alpha out, as the backend
    // would after a real delete.
    server.SetDefault(kDeleteMap, Answer<frontend::DeleteMapResponse>({Own("Other", {})}));
    server.SetDefault(kListMine, Answer<frontend::ListMyMapsResponse>({Own("Other", {})}));
    Screens().Click(kActionsPanel + std::string("DeleteButton"));
    Step(2);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CommonDialogUI>());
    EXPECT_TRUE(server.Calls(kDeleteMap).empty()) << "nothing is sent before the confirmation";
    // The dialog's confirmation is what starts the action, so its task is waited for only after
    // this click.
    Screens().Click("Top/CommonDialogUI/Panel/ConfirmButton");
    ASSERT_TRUE(FinishAction());
    EXPECT_TRUE(Noticed(LocalizationKey::SUCCESS_MSG_DELETE_MAP));
    ASSERT_EQ(server.Calls(kDeleteMap).size(), 1u);
    EXPECT_EQ(server.Calls(kDeleteMap)[0].Request<frontend::DeleteMapRequest>().mapname(), "Alpha");
    for (const char* extension : {".km", ".kmmeta", ".png"})
    {
        EXPECT_FALSE(LocalFile("me", "Alpha", extension)) << extension;
    }
    // Cloud and local copies are removed separately, so both are checked.
    EXPECT_TRUE(CloudFiles("me", "Alpha").empty());
    EXPECT_FALSE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>());
    EXPECT_FALSE(UI::LevelDataContainer::HasMyMap("Alpha"));
    EXPECT_TRUE(UI::LevelDataContainer::HasMyMap("Other"));
}

// Covers the two ways a delete stops: the backend refuses, after which nothing may be removed, and
// the level's status forbids it, after which nothing may be sent.
TEST_F(CustomLevelActionsFixture, ARefusedDeleteKeepsTheFilesAndAPublishedLevelIsNotSent)
{
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    WriteLevelFiles("me", "Alpha");
    // Steps 1, 2 and 4 make Shown a published level, while Alpha has none of them and may be
    // deleted.
    Show(Stored({Own("Alpha", {}), Own("Shown", {1, 2, 4})}, "Alpha"));
    server.SetDefault(kDeleteMap, CallScript().Fail(grpc::StatusCode::INTERNAL, "no"));
    // The task is let go because the notice is what marks the end of this attempt.
    Screen().DeleteMap().Forget();
    EXPECT_TRUE(Noticed(LocalizationKey::ERROR_MSG_DELETE_MAP));
    EXPECT_TRUE(LocalFile("me", "Alpha", ".km"));
    EXPECT_EQ(CloudFiles("me", "Alpha").size(), 3u);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>());
    // The second half starts with no notice open, so the next one seen must come from the second
    // attempt.
    ASSERT_TRUE(ScreenManager().CloseUI<UI::AnnouncementUI>());

    // Remembers how many requests have gone out so far, so the refusal below is proved by the
    // number not growing.
    const std::size_t sent = server.Calls(kDeleteMap).size();
    Show(UI::LevelDataContainer::GetMyLevelData("Shown"));
    Screen().DeleteMap().Forget();
    EXPECT_TRUE(Noticed(LocalizationKey::ERROR_MSG_ALREADY_PUBLISHED));
    EXPECT_EQ(server.Calls(kDeleteMap).size(), sent);
}

TEST_F(CustomLevelActionsFixture, ARowsDeleteBuildsTheOwnListAgainInEveryOutcome)
{
    // Makes a single row from its registered template, outside a browser, so the fetches counted
    // below cannot come from an open list.
    Platform::GameObject* made = Platform::PrefabRegistry::Instantiate(
        UI::CustomLevelSlotUI::kSlotTemplateName, &ScreenManager().GetUILayer(Core::UILayerType::Center));
    ASSERT_NE(made, nullptr);
    auto* row = made->GetComponent<UI::CustomLevelSlotUI>();
    Step();
    row->ApplyData(Stored({Own("Alpha", {})}, "Alpha"));
    Step();
    // Counted after Stored, whose build has already fetched the own list.
    const std::size_t listed = server.Calls(kListMine).size();
    server.SetDefault(kDeleteMap, CallScript().Fail(grpc::StatusCode::INTERNAL, "no"));
    Platform::Task<void> refused = row->DeleteMap();
    ASSERT_TRUE(Finish(refused));
    EXPECT_TRUE(Noticed(LocalizationKey::ERROR_MSG_DELETE_MAP));
    // The delete failed, yet the own list was fetched once more, so the row ends up with what the
    // backend really holds.
    EXPECT_EQ(server.Calls(kListMine).size(), listed + 1);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
    // No screen owns this row, so the case removes it itself; the step after it lets the removal
    // take effect.
    Platform::Object::Destroy(*made);
    Step();
}

// ---- copy -----------------------------------------------------------------------------------------------

TEST_F(CustomLevelActionsFixture, ACopyBecomesANewLevelOfThePlayerInBothStoresAndOnTheBackend)
{
    // The copy is filed under the player's account, so the account must be known before the action
    // starts.
    SyncAccount();
    // A copy: a later account sync replaces the manager's account object.
    const Engine::UserData account = Engine::IUserDataManager::Instance()->UserData();
    ASSERT_FALSE(account.UserId().empty());
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    WriteLevelFiles("me", "Alpha");
    Show(Stored({Own("Alpha", {})}, "Alpha"));
    // Set after Stored so that the rebuilt own list contains both the source and the copy.
    server.SetDefault(kSaveMap, Answer<frontend::SaveMapResponse>({Own("Alpha", {}), Own("Beta", {})}));
    server.SetDefault(kListMine, Answer<frontend::ListMyMapsResponse>({Own("Alpha", {}), Own("Beta", {})}));

    Screens().Click(kActionsPanel + std::string("CopyButton"));
    Step(2);
    auto* popup = ScreenManager().GetUI<UI::CopyLevelPopupUI>();
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::CopyLevelPopupUI>());
    // The trailing blank is intended: file, request and level all carry "Beta", so the name must
    // be trimmed on the way.
    Screens().Get<Platform::InputField>("Center/CopyLevelPopupUI/Panel/LevelName").SetText("Beta ");
    Step();
    Screens().Click("Center/CopyLevelPopupUI/Panel/ConfirmButton");
    // Two tasks follow each other: the popup's confirmation and then the screen's own action,
    // which does the copying.
    ASSERT_TRUE(Finish(popup->ConfirmTask()));
    ASSERT_TRUE(FinishAction());
    EXPECT_TRUE(Noticed(LocalizationKey::SUCCESS_MSG_COPY_MAP));

    std::vector<std::string> warnings;
    // Looked for under the account's id and not under "me", the source's creator.
    const auto copy = Engine::UserLevelEditor::LevelFileReader::Read(
        MapUtils::MapLocalPath(account.UserId(), "Beta") + ".km", warnings);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Name.value_or(""), "Beta");
    // Name, creator and tag are rewritten for the new owner, while the level's chunks must come
    // through unchanged.
    EXPECT_EQ(copy->CreatorId.value_or(""), account.UserId());
    EXPECT_EQ(copy->CreatorTag.value_or(""), account.RunnerTag());
    EXPECT_EQ(copy->ChunkSaves, Engine::UserLevelEditor::Testing::FullLevel().ChunkSaves);
    EXPECT_TRUE(LocalFile(account.UserId(), "Beta", ".kmmeta"));
    EXPECT_TRUE(LocalFile(account.UserId(), "Beta", ".png"));
    EXPECT_EQ(CloudFiles(account.UserId(), "Beta"), (std::vector<std::string>{".km", ".kmmeta", ".png"}));
    ASSERT_EQ(server.Calls(kSaveMap).size(), 1u);
    const auto saved = server.Calls(kSaveMap)[0].Request<frontend::SaveMapRequest>();
    EXPECT_EQ(saved.mapname(), "Beta");
    // The mode travels as the enum's name, taken here from the copied file so that the request and
    // the file must agree.
    EXPECT_EQ(saved.mapmode(), std::string(Engine::Data::EnumName(copy->ModeType)));
    // The source stays on show, as the rebuilt store holds it.
    ASSERT_NE(Screen().ShownLevel(), nullptr);
    EXPECT_EQ(Screen().ShownLevel()->MapName, "Alpha");
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::CommonLoadingUI>());
}

TEST_F(CustomLevelActionsFixture, ACopyUnderATakenNameWritesNothing)
{
    SyncAccount();
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    WriteLevelFiles("me", "Alpha");
    // Beta is known to the store but has no files, so the refusal has to rest on the store's names
    // and not on a file that is in the way.
    Show(Stored({Own("Alpha", {}), Own("Beta", {})}, "Alpha"));
    // Goes past the popup, so the name must be checked by the copy itself.
    Platform::Task<void> copy = Screen().CopyMap("Beta");
    ASSERT_TRUE(Finish(copy));
    // This notice is a fixed text without a localization key, which is why Noticed cannot be used.
    EXPECT_TRUE(StepUntilTrue(
        [&]
        {
            return ScreenManager().IsOpenedUI<UI::AnnouncementUI>() &&
                   Screens().Text(kActionsNotice) == UI::LevelNamePopupUIBase::kNameTakenText;
        }));
    EXPECT_TRUE(server.Calls(kSaveMap).empty());
    // A copy would be written under the player's account id, so that is the folder to look in.
    const std::string player = Engine::IUserDataManager::Instance()->UserData().UserId();
    EXPECT_FALSE(LocalFile(player, "Beta", ".km"));
}

// ---- edit -----------------------------------------------------------------------------------------------

class CustomLevelEditTest : public CustomLevelActionsFixture
{
protected:
    void SetUp() override
    {
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        // An existing level is opened in the editor once the session's game manager holds the room's level.
        launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(table, VANTREL_CONTENT_DIR));
        // Connects through memory within the process, so no real network is needed.
        Engine::NetworkConnectionSettings::Instance().SetLoopback(Platform::Net::LoopbackNetwork::Create());
        // The settings keep a pointer to the fixture's table, so the table must outlive the
        // session.
        Engine::NetworkConnectionSettings::Instance().SetTemplates(&table);
        Step();
        SyncAccount();
        EnterLobby(false);
    }

    // Not owned here; the component belongs to the game object created in SetUp.
    Engine::GameLauncher* launcher = nullptr;
    Platform::Net::NetworkPrefabTable table;
};

// Follows the edit in three stages: the level is noted in the player preferences, the launcher
// starts a single-player session, and the editor scene comes up with the level in its room.
TEST_F(CustomLevelEditTest, EditHandsTheLevelToTheEditorRoom)
{
    auto analytics = std::make_shared<Platform::Services::RecordingAnalytics>();
    server.SetDefault(kActionsGetMap, CallScript().Answer(frontend::GetMapResponse{}));
    WriteLevelFiles("me", "Alpha");
    Show(Stored({Own("Alpha", {})}, "Alpha"));
    Screen().SetAnalytics(analytics);
    Screens().Click(kActionsPanel + std::string("EditButton"));
    // Copied now, because the lobby's screens give way to the editor before this task is done
    // with.
    const Platform::Task<void> edit = Screen().ActionTask();
    ASSERT_TRUE(StepUntilTrue([&] { return Platform::PlayerPrefs::HasKey("CustomLevelName"); }));
    EXPECT_EQ(Platform::PlayerPrefs::GetString("CustomLevelName"), "Alpha");
    EXPECT_EQ(Platform::PlayerPrefs::GetString("CustomLevelCreatorId"), "me");
    EXPECT_EQ(Platform::PlayerPrefs::GetString("CustomLevelCreatorTag"), "Tag#0001");
    // This key must be absent, since it would mark the session as making a new level instead of
    // opening an existing one.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("IsCreateNewMap"));
    EXPECT_EQ(launcher->NetworkGameMode(), Platform::Net::GameMode::Single);
    ASSERT_EQ(analytics->Entries().size(), 1u);
    EXPECT_EQ(analytics->Entries()[0].name, UI::LevelActions::kEditEvent);
    ASSERT_TRUE(Finish(edit));
    EXPECT_FALSE(edit.IsFaulted());
    // The scene is waited for separately, as the end of the edit task does not by itself mean that
    // the editor is up.
    ASSERT_TRUE(StepUntilTrue([&] { return sceneManager->SceneType() == Engine::SceneType::LEVEL_EDITOR; }));
    // The editor's session holds the level to load.
    ASSERT_NE(Engine::GameManager::Instance(), nullptr);
    // The room carries name and creator, the pair that identifies the level to load.
    const Engine::NetworkRoomInfo room = Engine::GameManager::Instance()->Room();
    EXPECT_EQ(room.MapName.ToString(), "Alpha");
    EXPECT_EQ(room.MapCreatorId.ToString(), "me");
}

} // namespace
} // namespace Vantrel::Testing
