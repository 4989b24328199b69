// The level details screen in the lobby: what it shows and allows for each kind of level, the closed
// contents, the best record fetched from the level's map entry into the leaderboard popup, and a newer
// showing or a close giving up the running fetch.
#include "tests/support/ui/LevelStoreFixture.h"

#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "ui/AnnouncementUI.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/CustomLevelSlotUI.h"
#include "ui/levels/LevelSlotData.h"
#include "ui/levels/LobbyLeaderboardUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::ModeType;
using UI::CustomLevelInfoUI;
using UI::LevelSlotData;

// The full method path is the key on both sides of a test: scripts are attached to it with
// SetDefault and Enqueue, and Calls counts the requests that arrived under it. It has to equal the
// path the client calls, or the scripts stay unused and the counts stay at zero.
constexpr const char* kGetMapCall = "/frontend.Map/GetMap";
// The trailing slash is needed because InfoPart joins without a separator: "BestRecord/Time"
// becomes "Center/CustomLevelInfoUI/Panel/BestRecord/Time".
constexpr const char* kInfoPanel = "Center/CustomLevelInfoUI/Panel/";
constexpr const char* kInfoNotice = "Top/AnnouncementUI/Panel/Message";
const Engine::DateTime kInfoStepDate = Engine::DateTime{} + std::chrono::seconds(1'700'000'000);

std::string InfoPart(const std::string& part)
{
    return kInfoPanel + part;
}

// Builds levels and scripted map answers, opens the screen on them and reads the outcome back by
// object path. The usual order is script first, then Show, then FinishRecordFetch where a record
// is expected, because showing such a level starts the fetch.
class CustomLevelInfoFixture : public LevelStoreFixture
{
protected:
    void SetUp() override { EnterLobby(false); }

    // The steps are pointers to the date members, so a table row can say which stages a level has
    // passed without building the level itself.
    static std::shared_ptr<LevelSlotData> InfoLevel(const std::string& name, bool own, ModeType mode,
                                                    std::vector<Engine::DateTime LevelSlotData::*> steps = {},
                                                    const std::string& creator = "")
    {
        auto level = std::make_shared<LevelSlotData>();
        level->MapName = name;
        // An explicit creator wins over the ownership default but leaves IsMyMap alone, so
        // own=true with creator "u7" gives CreatorId "u7" on a level still marked as the player's.
        level->CreatorId = !creator.empty() ? creator : (own ? "me" : "u1");
        level->CreatorTag = "Maker#0042";
        level->IsMyMap = own;
        level->Mode = mode;
        // Listed stages all get the same date, since the cases differ in which stages are set and
        // not in when. Unlisted ones keep their default. The pointer is dereferenced first because
        // shared_ptr has no ->* operator.
        for (auto step : steps)
        {
            (*level).*step = kInfoStepDate;
        }
        return level;
    }

    // Rows enter the answer in the order given, with no sorting here, so the caller puts the best
    // score first, as 30.0 before 31.5.
    static CallScript BoardAnswer(const std::string& creator, const std::string& name,
                                  const std::vector<std::pair<std::string, float>>& rows)
    {
        frontend::GetMapResponse answer;
        // mutable_map creates the sub-message, so even without rows the answer carries a map that
        // is present, named and has an empty leaderboard.
        commons::MapEntry& map = *answer.mutable_map();
        map.set_creatorid(creator);
        map.set_mapname(name);
        for (const auto& [nickname, score] : rows)
        {
            commons::LeaderboardEntry& row = *map.add_leaderboard();
            row.set_userid("id-" + nickname);
            row.set_nickname(nickname);
            row.set_heroid("1");
            row.set_score(score);
        }
        return CallScript().Answer(answer);
    }

    // The two steps let the opening take effect before a test reads the screen. They don't wait
    // for the record, so its texts may be read only after FinishRecordFetch.
    void Show(const std::shared_ptr<LevelSlotData>& level)
    {
        CustomLevelInfoUI::Open(level, commons::TIMEATTACK);
        Step(2);
    }

    // The result of GetUI is dereferenced unchecked, so the screen must have been shown before. It
    // can still be reached after a close, which the newer-showing test uses to read the kept
    // board.
    CustomLevelInfoUI& Screen() { return *ScreenManager().GetUI<CustomLevelInfoUI>(); }
    // Answers for the button's own flag and not for its visibility. OfficialTimeAttack needs the
    // two apart: its leaderboard button is shown but can't be pressed.
    bool Usable(const std::string& part)
    {
        return Screens().Get<Platform::Button>(InfoPart(part)).Interactable();
    }
    // Asks for the state in the hierarchy, so a part under a switched-off parent counts as hidden
    // too.
    bool PartShown(const std::string& part) { return Screens().Find(InfoPart(part)).ActiveInHierarchy(); }

    void FinishRecordFetch()
    {
        // RecordTask is asked again at each check, so the wait follows the task of the latest
        // showing. Completion alone doesn't mean success; callers judge that by the texts. A
        // failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(StepUntilTrue([&] { return Screen().RecordTask().IsCompleted(); }));
        Step(2);
    }

    // Has to run before Show, so that the screen opens on the changed configuration.
    void CloseContents(const std::string& closed)
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        // Earlier rows with this key are removed first, which leaves the pushed one as the single
        // row for it. Rows are shared as const, so the row is replaced instead of edited.
        std::erase_if(tables->GameConfigData,
                      [](const auto& entry) { return entry->Key == CustomLevelInfoUI::kClosedContentsKey; });
        tables->GameConfigData.push_back(std::make_shared<const Engine::Data::GameConfigData>(
            Engine::Data::GameConfigData{CustomLevelInfoUI::kClosedContentsKey, closed}));
        // Until this call just the freshly loaded tables are changed; converting them hands the
        // new value to the shared data manager.
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
    }
};

// ---- what each kind of level shows --------------------------------------------------------------------

struct InfoKindCase
{
    std::string name;
    bool own;
    ModeType mode;
    std::vector<Engine::DateTime LevelSlotData::*> steps;
    // Expected visibility of both the play and the leaderboard button, which appear and vanish
    // together.
    bool play;
    bool leaderboardUsable;
    // Stands for two expectations: the record is shown, and exactly one map request reaches the
    // server. When false, no request may be made.
    bool record;
    // This and changeUsable are compared just for own levels; in the other rows they are false and
    // unread.
    bool submitUsable;
    bool changeUsable;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// InfoKindCase. Failures then show the case's name instead of raw bytes.
void PrintTo(const InfoKindCase& kind, std::ostream* out)
{
    *out << kind.name;
}

class CustomLevelInfoKindTest : public CustomLevelInfoFixture,
                                public ::testing::WithParamInterface<InfoKindCase>
{
};

TEST_P(CustomLevelInfoKindTest, TheButtonsAndTheRecordFollowTheLevelsKindAndStatus)
{
    const InfoKindCase& kind = GetParam();
    // A default script answers however many requests come, so a surplus fetch is not starved and
    // shows up in the count at the end. The answer names "u1" for own levels as well, whose
    // CreatorId is "me", and the record is expected all the same.
    server.SetDefault(kGetMapCall, BoardAnswer("u1", kind.name, {{"Best", 42.5f}}));
    Show(InfoLevel(kind.name, kind.own, kind.mode, kind.steps));
    ASSERT_TRUE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>());
    EXPECT_EQ(Screens().Text(InfoPart("MapName")), kind.name);

    EXPECT_TRUE(PartShown("HostButton"));
    EXPECT_TRUE(Usable("HostButton"));
    EXPECT_EQ(PartShown("PlayButton"), kind.play);
    EXPECT_EQ(PartShown("LeaderboardButton"), kind.play);
    EXPECT_EQ(Usable("LeaderboardButton"), kind.leaderboardUsable);
    EXPECT_EQ(PartShown("BestRecord"), kind.record);
    EXPECT_FALSE(PartShown("SingleWithBotButton"));
    EXPECT_EQ(PartShown("Status"), kind.own);
    // The four owner's buttons stand or fall with ownership. Whether they can be pressed is
    // checked below for own levels alone, as hidden buttons have no state worth comparing.
    for (const char* ownButton : {"CopyButton", "SubmitButton", "DeleteButton", "EditButton"})
    {
        EXPECT_EQ(PartShown(ownButton), kind.own) << ownButton;
    }
    if (kind.own)
    {
        EXPECT_TRUE(Usable("CopyButton"));
        EXPECT_EQ(Usable("SubmitButton"), kind.submitUsable);
        EXPECT_EQ(Usable("DeleteButton"), kind.changeUsable);
        EXPECT_EQ(Usable("EditButton"), kind.changeUsable);
    }
    if (kind.record)
    {
        FinishRecordFetch();
        // The screen puts two spaces in front of the nickname, and they are part of the expected
        // text.
        EXPECT_EQ(Screens().Text(InfoPart("BestRecord/Recorder")), "  Best");
        // The score is in seconds: 42.5 is written as 00 minutes, 42 seconds and 50 hundredths.
        EXPECT_EQ(Screens().Text(InfoPart("BestRecord/Time")), "00:42.50");
    }
    // Kinds without a record skip the wait above, so these steps give an unwanted request time to
    // go out before the calls are counted.
    Step(3);
    EXPECT_EQ(server.Calls(kGetMapCall).size(), kind.record ? 1U : 0U);
}

// The five flags after the stages are play, leaderboardUsable, record, submitUsable and
// changeUsable. Approval locks submitting, deleting and editing of an own level, while Main mode
// removes play and record but leaves those buttons usable. A foreign time attack that is neither
// published nor featured can be played but has no record and a dead leaderboard button.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CustomLevelInfoKindTest,
    ::testing::Values(
        InfoKindCase{
            "OwnApproved",
            true,
            ModeType::TimeAttack,
            {&LevelSlotData::CreatedDate, &LevelSlotData::SubmittedDate, &LevelSlotData::ApprovedDate},
            true,
            true,
            true,
            false,
            false},
        InfoKindCase{"OwnCreated",
                     true,
                     ModeType::TimeAttack,
                     {&LevelSlotData::CreatedDate},
                     true,
                     true,
                     true,
                     true,
                     true},
        InfoKindCase{
            "OwnMain", true, ModeType::Main, {&LevelSlotData::CreatedDate}, false, false, false, true, true},
        InfoKindCase{"CommunityPublished",
                     false,
                     ModeType::TimeAttack,
                     {&LevelSlotData::CreatedDate, &LevelSlotData::PublishedDate},
                     true,
                     true,
                     true,
                     false,
                     false},
        InfoKindCase{"CommunityFeatured",
                     false,
                     ModeType::TimeAttack,
                     {&LevelSlotData::CreatedDate, &LevelSlotData::FeaturedDate},
                     true,
                     true,
                     true,
                     false,
                     false},
        InfoKindCase{"OfficialTimeAttack",
                     false,
                     ModeType::TimeAttack,
                     {&LevelSlotData::CreatedDate},
                     true,
                     false,
                     false,
                     false,
                     false},
        InfoKindCase{"CommunityMain",
                     false,
                     ModeType::Main,
                     {&LevelSlotData::CreatedDate, &LevelSlotData::PublishedDate},
                     false,
                     false,
                     false,
                     false,
                     false}));

// ---- closed contents ------------------------------------------------------------------------------------

struct InfoClosedCase
{
    std::string name;
    // The raw configuration text, a comma-separated list whose pieces may be names or numbers.
    std::string closed;
    bool hostHidden;
    bool playHidden;
};

// Kept beside its struct for the same lookup reason as the PrintTo above.
void PrintTo(const InfoClosedCase& closed, std::ostream* out)
{
    *out << closed.name;
}

class CustomLevelInfoClosedTest : public CustomLevelInfoFixture,
                                  public ::testing::WithParamInterface<InfoClosedCase>
{
};

TEST_P(CustomLevelInfoClosedTest, HostingAndChallengesClosedHideTheirButtons)
{
    CloseContents(GetParam().closed);
    // This kind of level shows both buttons when nothing is closed, as the "Empty" case confirms,
    // so a missing button can be put down to the configuration.
    Show(InfoLevel("Official", false, ModeType::TimeAttack, {&LevelSlotData::CreatedDate}));
    EXPECT_EQ(PartShown("HostButton"), !GetParam().hostHidden);
    EXPECT_EQ(PartShown("PlayButton"), !GetParam().playHidden);
}

// The rows fix how the list is read. Names match by exact case, so "hostgame" closes nothing; the
// number 9 hides the host button alone; empty pieces between commas are skipped, so ",,Challenge,"
// still hides play; and "MapEditor" touches neither button.
INSTANTIATE_TEST_SUITE_P(Configurations, CustomLevelInfoClosedTest,
                         ::testing::Values(InfoClosedCase{"Empty", "", false, false},
                                           InfoClosedCase{"HostAndChallenge", "HostGame,Challenge", true,
                                                          true},
                                           InfoClosedCase{"MapEditorOnly", "MapEditor", false, false},
                                           InfoClosedCase{"LowerCase", "hostgame", false, false},
                                           InfoClosedCase{"NumberOfHost", "9", true, false},
                                           InfoClosedCase{"EmptyPieces", ",,Challenge,", false, true}));

// ---- the record and the leaderboard popup ---------------------------------------------------------------

TEST_F(CustomLevelInfoFixture, TheFetchedBoardOpensInThePopupAndAnEmptyOneKeepsThePlaceholders)
{
    server.Enqueue(kGetMapCall, BoardAnswer("u1", "Loop", {{"First", 30.0f}, {"Second", 31.5f}}));
    Show(InfoLevel("Loop", false, ModeType::TimeAttack,
                   {&LevelSlotData::CreatedDate, &LevelSlotData::PublishedDate}));
    FinishRecordFetch();
    // Pressed after the fetch has ended, so the popup has a board to show.
    Screens().Click(InfoPart("LeaderboardButton"));
    Step(2);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::LobbyLeaderboardUI>());
    EXPECT_EQ(Screens().Text("Center/LobbyLeaderboardUI/Panel/MapName"), "Loop");
    // Slots count from 1, so Slot2 holds the second row of the answer.
    EXPECT_EQ(Screens().Text("Center/LobbyLeaderboardUI/Panel/Scroll/Content/Slot2/Name"), "Second");
    // The popup is closed here so that the later IsOpenedUI check proves a second opening and not
    // a leftover.
    ASSERT_TRUE(ScreenManager().CloseUI<UI::LobbyLeaderboardUI>());
    Step(2);

    // The screen is shown again without being closed, so the texts of "Loop" must give way to the
    // placeholders.
    server.Enqueue(kGetMapCall, BoardAnswer("u1", "Empty", {}));
    Show(InfoLevel("Empty", false, ModeType::TimeAttack,
                   {&LevelSlotData::CreatedDate, &LevelSlotData::PublishedDate}));
    FinishRecordFetch();
    EXPECT_EQ(Screens().Text(InfoPart("BestRecord/Recorder")), CustomLevelInfoUI::kNoRecorderText);
    EXPECT_EQ(Screens().Text(InfoPart("BestRecord/Time")), CustomLevelInfoUI::kNoRecordTimeText);
    Screens().Click(InfoPart("LeaderboardButton"));
    Step(2);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<UI::LobbyLeaderboardUI>());
    // With no rows to compare, the map name is what proves that the popup got the new board and
    // not the one of "Loop".
    EXPECT_EQ(Screens().Text("Center/LobbyLeaderboardUI/Panel/MapName"), "Empty");
    // The slot object exists even for an empty board; it is just switched off.
    EXPECT_FALSE(Screens().Find("Center/LobbyLeaderboardUI/Panel/Scroll/Content/Slot1").ActiveSelf());
}

TEST_F(CustomLevelInfoFixture, ANewerShowingGivesUpTheEarlierFetchSilentlyAndClosingReportsIt)
{
    // Holds the request open until the client cancels it, so the first fetch is surely still
    // running when the second level is shown.
    server.Enqueue(kGetMapCall, CallScript().WaitForCancel().Fail(grpc::StatusCode::CANCELLED));
    server.Enqueue(kGetMapCall, BoardAnswer("u1", "Second", {{"Winner", 12.0f}}));
    Show(InfoLevel("First", false, ModeType::TimeAttack,
                   {&LevelSlotData::CreatedDate, &LevelSlotData::PublishedDate}));
    const Platform::Task<void>& first = Screen().RecordTask();
    ASSERT_FALSE(first.IsCompleted());
    // The held call is at the server, so the next call takes the next script.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kGetMapCall).size() == 1; }));
    Show(InfoLevel("Second", false, ModeType::TimeAttack,
                   {&LevelSlotData::CreatedDate, &LevelSlotData::PublishedDate}));
    FinishRecordFetch();
    // Extra steps give the cancelled fetch time to do harm, such as overwriting the winner or
    // raising a notice, before the checks below.
    Step(10);
    EXPECT_EQ(Screens().Text(InfoPart("BestRecord/Recorder")), "  Winner");
    ASSERT_TRUE(Screen().Leaderboard().has_value());
    EXPECT_EQ(Screen().Leaderboard()->MapName, "Second");
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>()) << "a superseded fetch reports nothing";

    server.Enqueue(kGetMapCall, CallScript().WaitForCancel().Fail(grpc::StatusCode::CANCELLED));
    Show(InfoLevel("Third", false, ModeType::TimeAttack,
                   {&LevelSlotData::CreatedDate, &LevelSlotData::PublishedDate}));
    // Three requests are those for First, Second and Third. Waiting for the last one makes the
    // close hit a fetch that has reached the server.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kGetMapCall).size() == 3; }));
    Screens().Click(InfoPart("CloseButton"));
    // The same cancelled answer was silent when a newer showing replaced the fetch, but a close
    // reports it as a failed load.
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::AnnouncementUI>(); }));
    EXPECT_EQ(Screens().Text(kInfoNotice), CustomLevelInfoUI::kLoadFailedText);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>());
    EXPECT_EQ(Screen().Leaderboard()->MapName, "Second") << "a failed fetch keeps the last board";
}

TEST_F(CustomLevelInfoFixture, PressingABrowserRowOpensTheScreenOnItsLevel)
{
    // The row is made straight from its prefab, so no browser has to be open or filled.
    Platform::GameObject* made = Platform::PrefabRegistry::Instantiate(
        UI::CustomLevelSlotUI::kSlotTemplateName, &ScreenManager().GetUILayer(Core::UILayerType::Center));
    ASSERT_NE(made, nullptr);
    auto* row = made->GetComponent<UI::CustomLevelSlotUI>();
    ASSERT_NE(row, nullptr);
    Step();
    // Main mode has no record, so opening this level needs no map script.
    row->ApplyData(InfoLevel("Row Level", false, ModeType::Main, {&LevelSlotData::CreatedDate}));
    Step();
    // Filling the row must not open anything; the press has to be the cause.
    ASSERT_FALSE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>());
    made->GetComponent<Platform::Button>()->OnClick().Invoke();
    Step(2);
    ASSERT_TRUE(ScreenManager().IsOpenedUI<CustomLevelInfoUI>());
    EXPECT_EQ(Screens().Text(InfoPart("MapName")), "Row Level");
    // The row's thumbnail work must be over before the row is destroyed below.
    ASSERT_TRUE(row->ThumbnailTask().IsCompleted() ||
                StepUntilTrue([&] { return row->ThumbnailTask().IsCompleted(); }));
    Platform::Object::Destroy(*made);
    Step();
}

} // namespace
} // namespace Vantrel::Testing
