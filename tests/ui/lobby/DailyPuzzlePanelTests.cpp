// The hub's daily puzzle panel as the lobby scene loads it: the puzzle fetched over the scripted server when
// the hub opens, its picture through the level download cache from the (local) cloud bucket, the countdown on
// the panel's clock and the next puzzle on expiry (reopening a shown details screen), the reward icon by
// kind, the reward claimed once after a scene load with the cleared mark after it, and the failure text.
#include "tests/support/ui/LevelStoreFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/ContentType.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/MissionData.h"
#include "data/tables/RewardData.h"
#include "platform/engine/Time.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "ui/AnnouncementUI.h"
#include "ui/levels/CustomLevelInfoUI.h"
#include "ui/levels/LevelSlotData.h"
#include "ui/lobby/DailyPuzzleUI.h"
#include "ui/lobby/IDailyPuzzleLevelInfoUI.h"
#include "ui/lobby/IDailyPuzzleUI.h"
#include "ui/shop/CommonRewardPopupUI.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Engine::Data::ContentType;
using UI::Lobby::DailyPuzzleUI;

constexpr const char* kPuzzleCall = "/frontend.Map/GetDailyPuzzle";
constexpr const char* kPuzzleClaimCall = "/frontend.Reward/ClaimRewards";
// The id that ties the pieces together: the mission table's row, the claimable task in the account
// state and the claim request all have to use it.
constexpr const char* kPuzzleTask = "daily_puzzle";
constexpr const char* kPuzzlePanel = "Bottom/LobbyUI/DailyPuzzle";
constexpr const char* kPuzzleNotice = "Top/AnnouncementUI/Panel/Message";

// The details screen as the panel reaches it: every call recorded.
class RecordingPuzzleDetails final : public UI::Lobby::IDailyPuzzleLevelInfoUI
{
public:
    // Keeps only the level's name, which is enough to tell which puzzle the panel passed. The
    // level must not be null.
    void OpenDailyPuzzle(std::shared_ptr<UI::LevelSlotData> level) override
    {
        opened.push_back(level->MapName);
    }
    void SetDailyUI(bool puzzleClear, ContentType puzzleContent) override
    {
        // Stored in argument order, the cleared flag first and the reward kind second, which is
        // how the tests write the expected pairs.
        dailies.emplace_back(puzzleClear, puzzleContent);
    }
    bool IsShown() const override { return shown; }

    // Set by a test to pretend that the screen is open. The panel reopens the details for a new
    // puzzle when this is true.
    bool shown = false;
    std::vector<std::string> opened;
    std::vector<std::pair<bool, ContentType>> dailies;
};

// Each test scripts the tables and server answers first, then enters the lobby, because the panel
// fetches its puzzle and checks its reward as the hub opens. The recorder then takes the place of
// the real details screen, and the test goes on by moving the clock or pressing the button.
class DailyPuzzlePanel : public LevelStoreFixture
{
protected:
    // The interface keeps a plain pointer to the registered screen, and the recorder dies with
    // this fixture, so its registration has to go first. The comparison leaves the registration
    // alone when a test has put the lobby's own screen back.
    ~DailyPuzzlePanel() override
    {
        if (UI::Lobby::IDailyPuzzleLevelInfoUI::Instance() == &details)
        {
            UI::Lobby::IDailyPuzzleLevelInfoUI::SetInstance(nullptr);
        }
    }

    // The puzzle's task in the daily mission table, rewarded with the content of that kind (the last reward
    // whose rows exist wins).
    static void RewardPuzzleWith(ContentType kind)
    {
        // Works on a freshly loaded copy of the shipped tables, so the other rows stay as they
        // are. It must run before the lobby is entered, since the panel works out its reward while
        // starting.
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        int content = 0;
        // Takes the first content row of the wanted kind. If the tables have none, the id stays 0.
        for (const auto& [id, row] : tables->ContentData)
        {
            if (row != nullptr && row->ContentType == kind)
            {
                content = id;
                break;
            }
        }
        auto reward = std::make_shared<Engine::Data::RewardData>();
        reward->ID = "rw_puzzle_test";
        reward->ContentId = content;
        reward->Amount = 300;
        tables->RewardData.Set(reward->ID, reward);
        auto task = std::make_shared<Engine::Data::MissionData>();
        task->TaskId = kPuzzleTask;
        // The first id has no row on purpose: the panel has to pass over it and still find the
        // second.
        task->RewardIds = {"rw_missing_row", "rw_puzzle_test"};
        tables->DailyMissionData.Set(task->TaskId, task);
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
    }

    // The level is filed under "maker-1", the creator whose folder UploadPicture writes to, so
    // both helpers must be given the same name for the picture to be found.
    static frontend::GetDailyPuzzleResponse Puzzle(const std::string& name,
                                                   std::chrono::system_clock::time_point expiry)
    {
        frontend::GetDailyPuzzleResponse answer;
        *answer.mutable_map() = Entry("maker-1", name, "TimeAttack");
        // The expiry is sent in whole seconds, and any fraction is cut. The fixture's expiry has
        // none, so the panel gets exactly that instant.
        answer.mutable_expiration()->set_seconds(
            std::chrono::duration_cast<std::chrono::seconds>(expiry.time_since_epoch()).count());
        return answer;
    }

    // The value is the task's state: 0 is not cleared, 1 is cleared with the reward still to be
    // claimed, and -1 is already claimed, which shows the cleared mark without a claim.
    static frontend::SyncResponse SyncedWithTask(int value)
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        (*synced.mutable_userstate()->mutable_claimabletasks())[kPuzzleTask] = value;
        return synced;
    }

    void UploadPicture(const std::string& name)
    {
        const std::filesystem::path folder = bucket / "uploads" / "maker-1";
        std::filesystem::create_directories(folder);
        const std::vector<std::uint8_t> png = Platform::Texture2D(455, 256).EncodeToPNG();
        // The temporary stream is destroyed at the end of this statement, which writes out and
        // closes the file, so the picture is complete before the lobby asks for it.
        std::ofstream(folder / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // The lobby with the panel started by the hub and its first fetch and reward check done.
    void EnterPuzzleLobby()
    {
        SyncAccount();
        // Not from the title: its start-up download would load the content set's tables over the case's.
        EnterLobby(false);
        // The lobby's details screen registered itself as it woke; the cases record the panel's calls
        // instead.
        realDetails = UI::Lobby::IDailyPuzzleLevelInfoUI::Instance();
        // Has to come after entering the lobby, because the real screen registers itself while
        // loading and would replace a recorder set earlier.
        UI::Lobby::IDailyPuzzleLevelInfoUI::SetInstance(&details);
        panel = dynamic_cast<DailyPuzzleUI*>(UI::Lobby::IDailyPuzzleUI::Instance());
        ASSERT_NE(panel, nullptr) << "the hub carries the panel";
        // The panel is asked for its task again on each step, and the reward check is waited for
        // only after the fetch has ended. When this helper returns without a failure, a claim due
        // at start-up has been made.
        ASSERT_TRUE(StepUntilTrue([&] { return panel->InitTask().IsCompleted(); }));
        ASSERT_TRUE(StepUntilTrue([&] { return panel->RewardTask().IsCompleted(); }));
        Step();
    }

    // The panel's clock from now on: `now` at this frame, running with the game time.
    void SetClock(std::chrono::system_clock::time_point now)
    {
        // The clock is tied to the game time at this moment. Set to 59 s before expiry and stepped
        // for 1.2 s, it reads 57.8 s before expiry, whatever the real time is.
        const float from = Platform::Time::GetTime();
        // Both values are captured by copy, because the panel keeps calling the function long
        // after this method has returned.
        panel->SetUtcClock(
            [now, from]
            {
                return now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::chrono::duration<float>(Platform::Time::GetTime() - from));
            });
    }

    std::string CountdownText(const std::string& remaining) const
    {
        std::string text = Engine::Data::LocalizationKeyExtension::Get(
            Engine::Data::LocalizationKey::DAILY_PUZZLE_REMAINING_TIME);
        // The localized text must contain the placeholder: if it is not found, the replace throws
        // std::out_of_range.
        text.replace(text.find("{0}"), 3, remaining);
        return text;
    }

    // The order is gold, gem, experience, and the expected lists in the icon cases have to follow
    // it.
    std::vector<bool> Icons() { return {Shown("RewardGold"), Shown("RewardGem"), Shown("RewardExp")}; }
    // Reads the child's own active flag, so the answer does not depend on whether its parents are
    // visible.
    bool Shown(const std::string& child)
    {
        return Screens().Find(std::string(kPuzzlePanel) + "/" + child).ActiveSelf();
    }

    RecordingPuzzleDetails details;
    // The lobby's own details screen, as it registered itself.
    UI::Lobby::IDailyPuzzleLevelInfoUI* realDetails = nullptr;
    // Points at the panel of the lobby loaded last, so it has to be fetched again after each new
    // scene load.
    DailyPuzzleUI* panel = nullptr;
    // A fixed instant that the tests place their clocks around, so no result depends on the day
    // they run.
    const std::chrono::system_clock::time_point expiry =
        std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000));
};

TEST_F(DailyPuzzlePanel, CountsDownOnItsClockAndFetchesTheNextPuzzleOnExpiryReopeningShownDetails)
{
    RewardPuzzleWith(ContentType::Gold);
    UploadPicture("Puzzle One");
    // The queued answer serves the first fetch, and the default below it serves the ones that
    // follow. That is how the second fetch gets a different puzzle.
    server.Enqueue(kPuzzleCall, CallScript().Answer(Puzzle("Puzzle One", expiry)));
    server.SetDefault(kPuzzleCall,
                      CallScript().Answer(Puzzle("Puzzle Two", expiry + std::chrono::hours(24))));
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(0)));
    EnterPuzzleLobby();
    ASSERT_NE(panel->LevelData(), nullptr);
    EXPECT_EQ(panel->LevelData()->MapName, "Puzzle One");
    EXPECT_EQ(Screens().Text(std::string(kPuzzlePanel) + "/Title"), "Daily Puzzle");
    ASSERT_TRUE(StepUntilTrue([&] { return panel->ThumbnailTask().IsCompleted(); }));
    EXPECT_TRUE(Shown("Thumbnail")) << "the picture came through the download cache";
    EXPECT_NE(Screens().Get<Platform::Image>(std::string(kPuzzlePanel) + "/Thumbnail").Sprite(), nullptr);

    // 24 h 5 min 30 s before expiry, and about 24 h 5 min 29 s once the steps have run. The text
    // is "1D 5M": seconds are dropped, and an hour part of zero is left out.
    SetClock(expiry - (std::chrono::hours(24) + std::chrono::minutes(5) + std::chrono::seconds(30)));
    StepSeconds(1.2f);
    EXPECT_EQ(Screens().Text(std::string(kPuzzlePanel) + "/Time"), CountdownText("1D 5M"));
    // Less than a minute remains, so the minutes are cut to 0 and the panel shows "0M" without
    // counting the puzzle as expired.
    SetClock(expiry - std::chrono::seconds(59));
    StepSeconds(1.2f);
    EXPECT_EQ(Screens().Text(std::string(kPuzzlePanel) + "/Time"), CountdownText("0M"));
    // Moving the clock before the expiry must not fetch again.
    EXPECT_EQ(server.Calls(kPuzzleCall).size(), 1u);

    // Set before the clock passes the expiry, because the panel reopens the details only when they
    // are shown at that time.
    details.shown = true;
    SetClock(expiry + std::chrono::seconds(1));
    ASSERT_TRUE(StepUntilTrue([&] { return !details.opened.empty(); }));
    EXPECT_EQ(details.opened, (std::vector<std::string>{"Puzzle Two"}))
        << "the shown details follow the new puzzle";
    ASSERT_EQ(details.dailies.size(), 1u);
    // Not cleared, because the synced task value is 0, with the gold reward the table was given.
    EXPECT_EQ(details.dailies[0], (std::pair<bool, ContentType>{false, ContentType::Gold}));
    EXPECT_EQ(panel->LevelData()->MapName, "Puzzle Two");
    // Exactly one more fetch: the second puzzle expires 24 hours later, so the moved clock is well
    // before its end.
    EXPECT_EQ(server.Calls(kPuzzleCall).size(), 2u);
}

TEST_F(DailyPuzzlePanel, TheButtonOpensThePuzzleInItsDailyVariant)
{
    RewardPuzzleWith(ContentType::Gem);
    server.SetDefault(kPuzzleCall, CallScript().Answer(Puzzle("Puzzle One", expiry)));
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(-1)));
    EnterPuzzleLobby();
    // The panel's root object is the button, so the click goes to the panel path and not to a
    // child.
    Screens().Click(kPuzzlePanel);
    Step();
    EXPECT_EQ(details.opened, (std::vector<std::string>{"Puzzle One"}));
    ASSERT_EQ(details.dailies.size(), 1u);
    EXPECT_EQ(details.dailies[0], (std::pair<bool, ContentType>{true, ContentType::Gem}))
        << "cleared, gem reward";
    EXPECT_TRUE(Shown("Cleared"));
}

TEST_F(DailyPuzzlePanel, TheButtonOpensTheLobbysDetailsScreenOnThePuzzleInItsDailyVariant)
{
    RewardPuzzleWith(ContentType::Gem);
    server.SetDefault(kPuzzleCall, CallScript().Answer(Puzzle("Puzzle One", expiry)));
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(-1)));
    // The real details screen takes part in this test, so the map call gets an empty answer
    // scripted as well.
    server.SetDefault("/frontend.Map/GetMap", CallScript().Answer(frontend::GetMapResponse{}));
    EnterPuzzleLobby();
    auto* screen = dynamic_cast<UI::CustomLevelInfoUI*>(realDetails);
    ASSERT_NE(screen, nullptr) << "the lobby's details screen is the panel's";
    // Undoes the swap made while entering the lobby, and must come before the click, since the
    // panel goes through the registered instance.
    UI::Lobby::IDailyPuzzleLevelInfoUI::SetInstance(realDetails);
    // Closed beforehand, so the wait after the click can only succeed because the click opened it.
    EXPECT_FALSE(screen->IsShown());
    Screens().Click(kPuzzlePanel);
    ASSERT_TRUE(StepUntilTrue([&] { return screen->IsShown(); }));
    ASSERT_NE(screen->ShownLevel(), nullptr);
    EXPECT_EQ(screen->ShownLevel()->MapName, "Puzzle One");
    EXPECT_EQ(screen->LevelGameMode(), commons::DAILY_PUZZLE);
    EXPECT_TRUE(Screens().Find("Center/CustomLevelInfoUI/Panel/DailyDate").ActiveSelf()) << "the date line";
    EXPECT_FALSE(Screens().Find("Center/CustomLevelInfoUI/Panel/CopyButton").ActiveSelf()) << "no changes";
}

struct PuzzleIconCase
{
    // Used as the suffix of the generated test's name, so it must be unique among the cases.
    const char* name;
    ContentType kind;
    std::vector<bool> icons; // gold, gem, exp
};

class DailyPuzzleIcon : public DailyPuzzlePanel, public ::testing::WithParamInterface<PuzzleIconCase>
{
};

TEST_P(DailyPuzzleIcon, ShowsTheIconOfTheRewardKindOnly)
{
    RewardPuzzleWith(GetParam().kind);
    server.SetDefault(kPuzzleCall, CallScript().Answer(Puzzle("Puzzle One", expiry)));
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(0)));
    EnterPuzzleLobby();
    // Checked separately from the icons, because a kind without an icon gives the same three
    // hidden icons as a missing reward would.
    EXPECT_EQ(panel->RewardType(), GetParam().kind);
    EXPECT_EQ(Icons(), GetParam().icons);
    EXPECT_FALSE(Shown("Cleared"));
}

// Three kinds have an icon of their own. A runner card has none, so its row expects all three to
// stay hidden.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DailyPuzzleIcon,
    ::testing::Values(PuzzleIconCase{"Gold", ContentType::Gold, {true, false, false}},
                      PuzzleIconCase{"Gem", ContentType::Gem, {false, true, false}},
                      PuzzleIconCase{"AccountExp", ContentType::AccountExp, {false, false, true}},
                      PuzzleIconCase{"RunnerCard", ContentType::RunnerCard, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyPuzzlePanel, TheShippedTablesKeepThePuzzlesTaskAmongTheOtherTasksAndItsGemRewardShows)
{
    // RewardPuzzleWith is left out on purpose, so the task and its reward come from the tables as
    // shipped.
    server.SetDefault(kPuzzleCall, CallScript().Answer(Puzzle("Puzzle One", expiry)));
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(0)));
    EnterPuzzleLobby();
    EXPECT_EQ(panel->RewardType(), ContentType::Gem);
    EXPECT_EQ(Icons(), (std::vector<bool>{false, true, false}));
}

TEST_F(DailyPuzzlePanel, AClearedPuzzleIsClaimedOnceAfterTheLobbyLoadsThenShowsItsMark)
{
    RewardPuzzleWith(ContentType::Gold);
    server.SetDefault(kPuzzleCall, CallScript().Answer(Puzzle("Puzzle One", expiry)));
    // The value 1 is what triggers the claim. The account state inside the claim's answer then
    // carries -1, and the cleared mark has to come from that state.
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(1)));
    frontend::ClaimRewardsResponse claimed;
    *claimed.mutable_userstate() = SyncedWithTask(-1).userstate();
    frontend::TaskClaimEntry entry;
    entry.set_taskid(kPuzzleTask);
    claimed.add_taskclaims()->CopyFrom(entry);
    // Queued once instead of set as the default, because one claim is all the test allows for.
    server.Enqueue(kPuzzleClaimCall, CallScript().Answer(claimed));
    EnterPuzzleLobby();

    // Can be checked straight away, because entering the lobby already waited for the reward check
    // to end.
    ASSERT_EQ(server.Calls(kPuzzleClaimCall).size(), 1u);
    const auto request = server.Calls(kPuzzleClaimCall).at(0).Request<frontend::ClaimRewardsRequest>();
    ASSERT_EQ(request.taskids_size(), 1);
    EXPECT_EQ(request.taskids(0), kPuzzleTask);
    const auto* popup = ScreenManager().GetUI<UI::CommonRewardPopupUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CommonRewardPopupUI>());
    ASSERT_EQ(popup->Rewards().size(), 1u);
    EXPECT_EQ(popup->Rewards()[0].ContentType, ContentType::Gold);
    // The amount given to the test's reward row, so the popup's content comes from the tables
    // through the task's reward ids.
    EXPECT_EQ(popup->Rewards()[0].Amount, 300);
    EXPECT_TRUE(Shown("Cleared")) << "the mark follows the claim";

    // A later return: the backend holds the task as claimed, nothing is claimed again.
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(-1)));
    ScreenManager().CloseUI<UI::CommonRewardPopupUI>();
    ASSERT_TRUE(SwitchTo(Engine::SceneType::LOBBY));
    // The scene load brought a new panel, so the pointer kept from the first lobby must not be
    // used any more.
    panel = dynamic_cast<DailyPuzzleUI*>(UI::Lobby::IDailyPuzzleUI::Instance());
    ASSERT_NE(panel, nullptr);
    // The new panel may not have started its reward check yet, so the task has to be valid before
    // it is asked whether it is done.
    ASSERT_TRUE(
        StepUntilTrue([&] { return panel->RewardTask().IsValid() && panel->RewardTask().IsCompleted(); }));
    // Still the one claim from the first visit: the value -1 made the second check end without a
    // request.
    EXPECT_EQ(server.Calls(kPuzzleClaimCall).size(), 1u);
}

TEST_F(DailyPuzzlePanel, AFailedFetchShowsTheFailureAndLeavesThePanelEmpty)
{
    RewardPuzzleWith(ContentType::Gold);
    server.SetDefault(kPuzzleCall, CallScript().ReadAll().Fail(grpc::StatusCode::UNAVAILABLE, "maps gone"));
    server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithTask(0)));
    SyncAccount();
    EnterLobby();
    panel = dynamic_cast<DailyPuzzleUI*>(UI::Lobby::IDailyPuzzleUI::Instance());
    ASSERT_NE(panel, nullptr);
    // The task completes even though the call failed: the panel deals with the failure itself and
    // reports it in the notice.
    ASSERT_TRUE(StepUntilTrue([&] { return panel->InitTask().IsCompleted(); }));
    Step(2);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::AnnouncementUI>());
    EXPECT_EQ(Screens().Text(kPuzzleNotice), DailyPuzzleUI::kInitFailedText);
    // No level data is kept from the failed answer, and this null is how others can tell that
    // there is no puzzle.
    EXPECT_EQ(panel->LevelData(), nullptr);
    Screens().Click(kPuzzlePanel);
    EXPECT_TRUE(details.opened.empty()) << "without a puzzle the button does nothing";
}

} // namespace
} // namespace Vantrel::Testing
