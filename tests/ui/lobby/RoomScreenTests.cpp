// The my-room screen as the lobby scene loads it from its screen list and the hub's my-room button opens it:
// the performance, bonus, percentage and remaining-time figures in 32-bit floats, the line-up editor's moves,
// replacements and locked places with its sets' marginal bonus, the set popup's detail, a sponsorship through
// line-up changes to its collection on a set clock, the upgrade up to the last level, and the close through
// the screen's animation; the lobby room is a recorder standing for the scene's.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/tables/GameDataAsset.h"
#include "data/tables/RoomSetOptionData.h"
#include "data/tables/SponsorshipData.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/lobby/ISocialPlatformsHolder.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/lobby/RoomActiveSetOptionSlotUI.h"
#include "ui/lobby/RoomCeiling.h"
#include "ui/lobby/RoomPopUpSelectRunners.h"
#include "ui/lobby/RoomRunnerSlotUI.h"
#include "ui/lobby/RoomSetOptionSlotData.h"
#include "ui/lobby/RoomSponsorshipButton.h"
#include "ui/lobby/RoomSponsorshipSlotUI.h"
#include "ui/lobby/RoomUI.h"
#include "ui/shop/IRoomController.h"
#include "ui/shop/SocialPlatformsHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::RoomLineup;
using UI::RoomUI;
using namespace std::chrono_literals;

// A set of runners 1, 2 and 3 (shipped name "Old Friends") with the rates 0.1 for two of them and 0.25 for
// all three.
std::shared_ptr<Engine::Data::RoomSetOptionData> TrioSet()
{
    // The rates are indexed from the second member on: the first counts with two placed, the
    // second with three. One placed member has no rate, so a lone runner earns an empty bonus
    // text. OpenRoom puts this same row into the table, which keeps the figure cases and the
    // screen cases on the same numbers.
    auto row = std::make_shared<Engine::Data::RoomSetOptionData>();
    row->ID = 1;
    row->SetOptionNameKey = "room_set_1_name";
    row->HeroIds = {1, 2, 3};
    row->PerformanceRates = {0.1f, 0.25f};
    return row;
}

// The slot gets a name of its own, so the figure cases expect "Trio" and do not depend on the
// localised text. The screen cases leave the name to the key and read "Old Friends".
UI::RoomSetOptionSlotData TrioSlot()
{
    UI::RoomSetOptionSlotData set(TrioSet());
    set.SetOptionName = "Trio";
    return set;
}

// ---- figures ----------------------------------------------------------------------------------------------

struct RoomTimeCase
{
    // The inputs are the progress so far, the progress to reach and the line-up's performance; the
    // two texts are what the button should show for them.
    const char* name;
    float current;
    float target;
    float total;
    const char* remaining;
    const char* percentage;
};

class RoomSponsorshipFigures : public ::testing::TestWithParam<RoomTimeCase>
{
};

// Progress grows each second by a tenth of the performance, so the time left is (target - current)
// / (total x 0.1). With 3725 to go at a performance of 10 the speed is 1 a second: 3725 s, which
// is 1 h, 2 min and 5 s.
TEST_P(RoomSponsorshipFigures, RemainingTimeAndPercentageFollowTheProgressAtATenthOfThePerformance)
{
    const RoomTimeCase& c = GetParam();
    EXPECT_EQ(UI::RoomSponsorshipButton::RemainingTimeText(c.current, c.target, c.total), c.remaining);
    EXPECT_EQ(UI::RoomSponsorshipButton::PercentageText(c.current, c.target), c.percentage);
}

// Both texts drop fractions. At 28.6 of 60 with a performance of 28.6, 31.4 remain at 2.86 a
// second, or 10.98 s, shown as 10, while 47.67% shows as 47. With 99.9 of 100 the last 0.1 s reads
// as zero time but the percentage stays at 99. A performance of 0 would divide by zero, so the
// time becomes dashes; the percentage does not need the performance and is still shown.
INSTANTIATE_TEST_SUITE_P(
    Sponsorships, RoomSponsorshipFigures,
    ::testing::Values(RoomTimeCase{"HoursMinutesSeconds", 0.0f, 3725.0f, 10.0f, "01:02:05", "0%"},
                      RoomTimeCase{"HoursTakeMoreDigits", 0.0f, 360000.0f, 10.0f, "100:00:00", "0%"},
                      RoomTimeCase{"PercentTruncates", 99.9f, 100.0f, 10.0f, "00:00:00", "99%"},
                      RoomTimeCase{"SecondsTruncate", 28.6f, 60.0f, 28.6f, "00:00:10", "47%"},
                      RoomTimeCase{"NoPerformanceNoDivision", 10.0f, 60.0f, 0.0f, "--:--:--", "16%"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here placed is how many of the set's members stand in the line-up, and base is the line-up's
// performance before any set bonus.
struct RoomSetCase
{
    const char* name;
    int placed;
    float base;
    const char* bonus;
};

class RoomSetFigures : public ::testing::TestWithParam<RoomSetCase>
{
protected:
    // The texts are read through the engine's localisation.
    Platform::Engine _engine;
};

// The bonus is base x rate rounded up, followed by the rate as a percentage: 115 x 0.1 is 11.5 and
// shows as +12. Rounding up makes the float width matter: 200 x 0.1f is exactly 20 in 32 bits,
// while the same 0.1f widened to a double gives 20.0000003, which would round up to 21.
TEST_P(RoomSetFigures, ASetRowShowsItsRateForThePlacedMembersOverTheLineUpsBase)
{
    const RoomSetCase& c = GetParam();
    const UI::RoomSetOptionSlotData set = TrioSlot();
    EXPECT_EQ(RoomUI::SetOptionNameText(set, c.placed), "Trio (" + std::to_string(c.placed) + "/3)");
    EXPECT_EQ(RoomUI::SetOptionBonusText(set, c.placed, c.base), c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Sets, RoomSetFigures,
                         ::testing::Values(RoomSetCase{"OneMemberAddsNothing", 1, 200.0f, ""},
                                           RoomSetCase{"TwoMembersFirstRate", 2, 200.0f, "+20(10%)"},
                                           RoomSetCase{"BonusRoundsUp", 2, 115.0f, "+12(10%)"},
                                           RoomSetCase{"ThreeMembersSecondRate", 3, 200.0f, "+50(25%)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line-up holds five places with 0 for an empty one. The target is the chosen runner's id, which
// may or may not be in the line-up already.
struct RoomMarginalCase
{
    const char* name;
    RoomLineup selected;
    std::int32_t target;
    const char* bonus;
};

class RoomMarginalFigures : public ::testing::TestWithParam<RoomMarginalCase>
{
protected:
    // The texts are read through the engine's localisation.
    Platform::Engine _engine;
};

// The text is the set's rate with the target placed minus its rate without it, applied to the
// base. The base of 100 makes points and percentage read alike: with 1 and 2 placed, adding 3
// lifts the rate from 0.1 to 0.25 and shows +15(15%). A target that already stands in the line-up
// changes no rate, so its text is empty.
TEST_P(RoomMarginalFigures, TheChosenRunnersSetRowShowsWhatPlacingItAdds)
{
    const RoomMarginalCase& c = GetParam();
    EXPECT_EQ(UI::RoomPopUpSelectRunners::MarginalBonusText(TrioSlot(), c.selected, c.target, 100.0f),
              c.bonus);
}

INSTANTIATE_TEST_SUITE_P(
    Marginal, RoomMarginalFigures,
    ::testing::Values(RoomMarginalCase{"AloneAddsNothing", {0, 0, 0, 0, 0}, 1, ""},
                      RoomMarginalCase{"SecondMemberFirstRate", {1, 0, 0, 0, 0}, 2, "+10(10%)"},
                      // 0.25f - 0.1f is 0.15000001 in floats: the percentage still reads 15.
                      RoomMarginalCase{"ThirdMemberTheDifference", {1, 2, 0, 0, 0}, 3, "+15(15%)"},
                      RoomMarginalCase{"AlreadyPlacedAddsNothing", {1, 2, 0, 0, 0}, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A segment is a start time with the performance in force from then on; it has no end of its own.
// The first runs 10 s at 1 a second and gives 10, the second runs the 5 s up to now at 2 a second
// and gives another 10, so the sum is 20.
TEST(RoomFigures, ProgressSumsEverySegmentUntilTheNextAndTheLastUntilNow)
{
    const auto start = std::chrono::system_clock::time_point(1'000'000s);
    const std::vector<UI::SponsorshipProgressData> segments{{start, 10.0f}, {start + 10s, 20.0f}};
    EXPECT_FLOAT_EQ(RoomUI::SponsorshipProgress(segments, start + 15s),
                    10.0f * 0.1f * 10.0f + 20.0f * 0.1f * 5.0f);
    // Without segments there is no last one to extend until now, and the progress is simply 0.
    EXPECT_FLOAT_EQ(RoomUI::SponsorshipProgress({}, start), 0.0f);
    // A whole number must stay as it is and a fraction must go up. 28.6 is also the performance of
    // runners 1 and 2 with their set bonus, which the screen cases below read as 29.
    EXPECT_EQ(UI::RoomCeiling::Of(220.0f), 220);
    EXPECT_EQ(UI::RoomCeiling::Of(28.6f), 29);
    EXPECT_EQ(UI::RoomCeiling::Of(0.0f), 0);
}

TEST(RoomSocialPlatforms, TheFirstHolderServesThePlacesClampedAndASecondOneRemovesItself)
{
    Platform::Engine engine;
    std::vector<Platform::Ref<Platform::Transform>> places;
    for (int i = 0; i < 3; ++i)
    {
        // The references keep the order of creation, and the index checks below rely on it.
        places.emplace_back(&Platform::GameObject::Create("Place" + std::to_string(i)).transform());
    }
    Platform::GameObject& first = Platform::GameObject::Create("Holder");
    auto& holder = first.AddComponent<UI::SocialPlatformsHolder>();
    holder.SetSocialPlatforms(places);
    ASSERT_EQ(UI::Lobby::ISocialPlatformsHolder::Instance(), &holder);
    // An index below the range gives the first place and one above it the last: with three places,
    // -1 reads place 0 and 7 reads place 2.
    EXPECT_EQ(holder.GetSocialPlatform(-1), places[0].Get());
    EXPECT_EQ(holder.GetSocialPlatform(1), places[1].Get());
    EXPECT_EQ(holder.GetSocialPlatform(7), places[2].Get());

    // The second object is held through a Ref because it is expected to disappear: the Ref then
    // reads null, where a plain reference would be left pointing at a destroyed object.
    const Platform::Ref<Platform::GameObject> second(&Platform::GameObject::Create("Holder"));
    second.Get()->AddComponent<UI::SocialPlatformsHolder>();
    // The frame has to run before the check, since the surplus object's removal is looked for
    // after a step and not right after the component is added.
    engine.Step(0.016f);
    EXPECT_EQ(UI::Lobby::ISocialPlatformsHolder::Instance(), &holder);
    EXPECT_EQ(second.Get(), nullptr) << "a second holder removes its object";

    // Destroying the serving holder has to clear the instance as well, or later callers would be
    // handed a component that no longer exists.
    Platform::Object::Destroy(first);
    engine.Step(0.016f);
    EXPECT_EQ(UI::Lobby::ISocialPlatformsHolder::Instance(), nullptr);
}

// ---- the screen -------------------------------------------------------------------------------------------

// The lobby room as the screen drives it.
class RoomRecorder final : public UI::IRoomController
{
public:
    // Calls are appended, not overwritten, so a case can check the whole sequence as well as the
    // last value. A repeated or surplus call shows up as an extra entry.
    void SetCameraVisibility(bool visible) override { camera.push_back(visible); }
    void SetRoomVisibility(bool visible) override { room.push_back(visible); }
    void SetRoomLevel(int level) override { levels.push_back(level); }
    void SetHeroIDs(std::span<const std::int32_t> heroIDs) override
    {
        // The span only views the caller's memory, so the ids are copied to stay valid after the
        // call returns.
        lineups.emplace_back(heroIDs.begin(), heroIDs.end());
    }
    std::vector<bool> camera;
    std::vector<bool> room;
    std::vector<int> levels;
    std::vector<std::vector<std::int32_t>> lineups;
};

// Paths of the objects that several cases press or read. The popup itself tells whether it is
// shown; its buttons, lists and texts sit under its Panel child.
constexpr const char* kRoom = "Center/RoomUI";
constexpr const char* kRoomTotal = "Center/RoomUI/TotalPerformance";
constexpr const char* kSelect = "Center/RoomUI/PopUpSelectRunners";
constexpr const char* kSelectPanel = "Center/RoomUI/PopUpSelectRunners/Panel";
constexpr const char* kSponsorship = "Center/RoomUI/Sponsorship";
constexpr const char* kUpgradePanel = "Center/RoomUI/PopUpUpgrade/Panel";

// OpenRoom has to run before anything that uses the screen pointer. The helpers after it work
// through the screen's own buttons and lists, so the cases follow a player's path and read the
// screen object mainly to check its state.
class RoomScreen : public LobbyScreenFixture
{
protected:
    // The recorder is a member of this fixture, so the global pointer to it is taken back before
    // the members are destroyed. Doing it in the destructor covers a case that stopped at a failed
    // assertion too.
    ~RoomScreen() override { UI::IRoomController::SetInstance(nullptr); }

    // The lobby with the trio set (and a set of runners 4 and 5 at 0.05), a sponsorship unlocked at the third
    // stadium beside the shipped ones, and an account of five runners whose room performances are 12, 14,
    // 16, 18 and 10; then the room opened through the hub's button.
    void OpenRoom()
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        // The shipped sets are dropped so that the two added here are the whole table; the set
        // popup's row count and the single active set depend on that.
        tables->RoomSetOptionData.Clear();
        tables->RoomSetOptionData.Set(1, TrioSet());
        auto pair = std::make_shared<Engine::Data::RoomSetOptionData>();
        pair->ID = 2;
        pair->HeroIds = {4, 5};
        // One rate for two members: with both placed this set is already at its highest bonus.
        pair->PerformanceRates = {0.05f};
        tables->RoomSetOptionData.Set(2, pair);
        auto far = std::make_shared<Engine::Data::SponsorshipData>();
        far->ID = 9;
        // The account has not reached the third stadium, which gives the sponsorship list a row
        // that must be drawn as locked.
        far->UnlockStadium = 3;
        far->TargetPerformance = 500.0f;
        far->SponsorshipRewardIds = {4};
        tables->SponsorshipData.Set(9, far);
        // The changed tables go in before the account is synced and the lobby entered, so the room
        // is opened on these sets and sponsorships.
        Engine::Data::DataManager::Instance().ConvertToData(*tables);

        UserStateSamples::Shape shape;
        shape.runners = 5;
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted(shape);
        // The answer is the default for the call and not a single reply, because the hub's daily
        // puzzle panel syncs the account again when the lobby loads and must get the same five
        // runners back.
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        SyncAccount();
        EnterLobby(false);
        auto* hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        ASSERT_NE(hub, nullptr);
        // The hub opens over several frames. The task is checked for validity first, since there
        // may be none yet to ask for completion.
        ASSERT_TRUE(
            StepUntilTrue([&] { return hub->OpenTask().IsValid() && hub->OpenTask().IsCompleted(); }));
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        // The recorder is installed once the lobby is up and before the room's button is pressed,
        // so the camera and visibility calls of the opening land in it.
        UI::IRoomController::SetInstance(&recorder);

        Screens().Click("Bottom/LobbyUI/LeftTabs/MyRoom");
        ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<RoomUI>(); }))
            << "the hub opens the room";
        screen = ScreenManager().GetUI<RoomUI>();
        ASSERT_NE(screen, nullptr);
        // The screen asks this lambda for the time, and the lambda reads the member: adding to it
        // moves the sponsorship on by seconds without any waiting.
        screen->SetUtcClock([this] { return now; });
        // Thirty frames let the opening clip run, since the room becomes visible through it.
        Step(30);
    }

    std::string Text(const std::string& path) { return Screens().Text(path); }

    // The list's rows once it shows every record it holds.
    std::vector<Platform::Behaviour*> ShownRows(const std::string& list)
    {
        // This works for lists short enough to show all their records at once: the wait ends when
        // the active rows equal the fetched count. If that does not happen, the failure is
        // recorded and the rows found last are still returned.
        auto& view = Screens().Get<Core::UI::VTScrollListUIBase>(list);
        std::vector<Platform::Behaviour*> rows;
        const bool shown = StepUntilTrue(
            [&]
            {
                // The condition is tried again frame after frame, so the rows of the previous try
                // are dropped first; otherwise the same row would be counted twice.
                rows.clear();
                for (Core::UI::ISlotUI* slot : view.SlotComponents())
                {
                    auto* row = dynamic_cast<Platform::Behaviour*>(slot);
                    // The list recycles its slots, and one that is not in use at the moment is
                    // inactive. Only active ones stand for a record on the screen.
                    if (row != nullptr && row->gameObject().ActiveInHierarchy())
                    {
                        rows.push_back(row);
                    }
                }
                return view.IsScrollListReady() && static_cast<int>(rows.size()) == view.FetchedDataCount();
            });
        EXPECT_TRUE(shown) << list << " shows " << rows.size() << " of its " << view.FetchedDataCount()
                           << " rows";
        return rows;
    }

    // Presses the row of a list whose component satisfies the predicate, as a player's tap on it.
    template <class Row, class Pick> void TapRow(const std::string& list, Pick pick)
    {
        for (Platform::Behaviour* shown : ShownRows(list))
        {
            // The data is checked before the predicate runs, because the predicates read it
            // without a check of their own.
            auto* row = dynamic_cast<Row*>(shown);
            if (row != nullptr && row->SlotData() != nullptr && pick(*row))
            {
                // Pending layout is applied first, so that the corners are those of the row where
                // it is drawn now.
                Platform::Canvas::ForceUpdateCanvases();
                std::array<Platform::Vector3, 4> corners{};
                row->RectTransform()->GetWorldCorners(corners);
                // Corners 0 and 2 lie diagonally opposite, so their average is the row's centre.
                // The press goes through the pointer at that point and not straight to the
                // component, so something lying over the row would be noticed.
                Screens().PressAt(
                    {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
                // The tap needs the release as well as the press. The helper returns at the first
                // match, so later rows that would also match are left alone.
                Screens().ReleasePointer();
                return;
            }
        }
        // This failure does not stop the case; what follows then runs without the tap having
        // happened.
        ADD_FAILURE() << "no such row in " << list;
    }
    void ChooseRunner(std::int32_t heroID)
    {
        TapRow<UI::RoomRunnerSlotUI>(std::string(kSelectPanel) + "/RunnerList",
                                     [heroID](const UI::RoomRunnerSlotUI& row)
                                     { return row.SlotData()->HeroID == heroID; });
    }
    // What a press does depends on the popup: with a runner chosen it places that runner, with
    // none chosen it empties the place, and on a locked place it changes nothing.
    void PressPlace(int index)
    {
        Screens().Click(std::string(kSelectPanel) + "/Places/Place" + std::to_string(index));
    }
    // This is the popup's working copy. The room's own line-up is read with GetCurrentHeroIDs and
    // follows only on confirm.
    RoomLineup Edited() const { return screen->GetSelectedHeroIDs(); }
    // The texts of a list's shown rows (their "Name" and "Bonus" children), in the list's order.
    std::vector<std::string> RowTexts(const std::string& list)
    {
        // The order of recycled slots need not be the order on the screen, so the rows are sorted
        // by position. World y grows upwards, hence the minus sign: rows at 100 and 60 become -100
        // and -60, and the upper one sorts first.
        std::vector<std::pair<float, std::string>> rows;
        for (Platform::Behaviour* row : ShownRows(list))
        {
            Platform::Transform& transform = row->gameObject().transform();
            rows.emplace_back(
                -transform.Position().y,
                transform.Find("Name")->gameObject().GetComponent<Platform::Text>()->GetText() + " | " +
                    transform.Find("Bonus")->gameObject().GetComponent<Platform::Text>()->GetText());
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> texts;
        for (auto& row : rows)
        {
            // The texts are moved out because the sorted pairs are not used again.
            texts.push_back(std::move(row.second));
        }
        return texts;
    }
    // Sets the room's line-up through the popup, whatever it held before. The line-up given must
    // fit the unlocked places, since a press on a locked one is ignored and the runner would be
    // missing without a message.
    void Confirm(const RoomLineup& lineup)
    {
        Screens().Click(std::string(kRoom) + "/RunnersButton");
        // An opening chooses no runner: pressing the unlocked places empties them.
        for (int i = 0; i < RoomUI::RunnerSlotCount(screen->RoomLevel()); ++i)
        {
            PressPlace(i);
        }
        // Zeros are skipped because the loop above has already emptied those places. An all-zero
        // line-up therefore chooses nobody and confirms an empty room.
        for (std::size_t i = 0; i < lineup.size(); ++i)
        {
            if (lineup[i] != 0)
            {
                ChooseRunner(lineup[i]);
                PressPlace(static_cast<int>(i));
            }
        }
        // Confirming leaves the popup open, so it is closed separately; the next call can then
        // open it afresh, with no runner chosen.
        Screens().Click(std::string(kSelectPanel) + "/ConfirmButton");
        Screens().Click(std::string(kSelectPanel) + "/Close");
    }

    RoomRecorder recorder;
    // Null until OpenRoom has succeeded.
    RoomUI* screen = nullptr;
    // A fixed starting time makes the sponsorship figures the same on each run.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(2'000'000'000s);
};

TEST_F(RoomScreen, FirstOpeningShowsAnEmptyRoomOfThreePlacesAndShowsTheRoomThroughItsAnimation)
{
    // An assertion that fails inside OpenRoom only leaves OpenRoom. The wrapper ends the case as
    // well, before it could use a screen pointer that is still null.
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    // A room whose line-up was never confirmed reads 1, unlike a confirmed empty line-up, which
    // reads 0 in the editor case below.
    EXPECT_EQ(Text(kRoomTotal), "+ 1");
    for (int i = 0; i < 5; ++i)
    {
        const std::string place = std::string(kRoom) + "/ActivePanel/Places/Place" + std::to_string(i);
        EXPECT_FALSE(Screens().Shown(place + "/Icon")) << i;
        // At the first level places 0 to 2 are open and places 3 and 4 are locked.
        EXPECT_EQ(Screens().Shown(place + "/Locked"), i >= 3) << i;
    }
    // Comparing the whole vectors also rules out a second call or a brief switch to hidden during
    // the opening.
    EXPECT_EQ(recorder.camera, std::vector<bool>{true});
    EXPECT_EQ(recorder.room, std::vector<bool>{true}) << "the opening clip shows the room";
    EXPECT_FALSE(Screens().Shown(kSelect));

    Screens().Click(std::string(kRoom) + "/PanelToggle");
    Step(20);
    EXPECT_FALSE(Screens().Shown(std::string(kRoom) + "/ActivePanel")) << "the toggle's clip folds the panel";
    Screens().Click(std::string(kRoom) + "/PanelToggle");
    Step(20);
    EXPECT_TRUE(Screens().Shown(std::string(kRoom) + "/ActivePanel"));

    Screens().Click(std::string(kRoom) + "/BackButton");
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<RoomUI>(); }))
        << "the closing clip closes the screen";
    // The last entries are read here, because the calls from the opening are still in front of
    // them.
    EXPECT_EQ(recorder.camera.back(), false);
    EXPECT_EQ(recorder.room.back(), false);
}

TEST_F(RoomScreen, TheLineUpEditorMovesReplacesAndEmptiesPlacesAndLeavesLockedOnesAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    Screens().Click(std::string(kRoom) + "/RunnersButton");
    ASSERT_TRUE(Screens().Shown(kSelect));
    // One row for each of the account's five runners.
    EXPECT_EQ(Screens()
                  .Get<Core::UI::VTScrollListUIBase>(std::string(kSelectPanel) + "/RunnerList")
                  .FetchedDataCount(),
              5);

    ChooseRunner(1);
    EXPECT_EQ(Text(std::string(kSelectPanel) + "/Chosen/Performance"), "+12");
    EXPECT_FALSE(Text(std::string(kSelectPanel) + "/Chosen/HeroName").empty());
    EXPECT_TRUE(Screens().Shown(std::string(kSelectPanel) + "/Chosen/Portrait"));
    // The set row counts the chosen runner as if already placed: nobody stands in the line-up yet
    // and it reads 1/3. One member has no rate, so nothing follows the bar.
    EXPECT_EQ(RowTexts(std::string(kSelectPanel) + "/Chosen/Sets"),
              std::vector<std::string>{"Old Friends (1/3) | "});
    PressPlace(0);
    EXPECT_EQ(Edited(), (RoomLineup{1, 0, 0, 0, 0}));

    // Runner 1 drops out of the line-up altogether, so the next choice places it as a new one.
    ChooseRunner(2);
    PressPlace(0);
    EXPECT_EQ(Edited(), (RoomLineup{2, 0, 0, 0, 0})) << "a placed runner is replaced, not swapped";
    ChooseRunner(1);
    PressPlace(1);
    // Runner 2 stands in place 0 when place 2 is pressed: {2, 1, 0} becomes {0, 1, 2}. Its old
    // place is emptied, or the same runner would count twice.
    ChooseRunner(2);
    PressPlace(2);
    EXPECT_EQ(Edited(), (RoomLineup{0, 1, 2, 0, 0})) << "a runner stands in one place only";
    PressPlace(3);
    EXPECT_EQ(Edited(), (RoomLineup{0, 1, 2, 0, 0})) << "a locked place cannot be pressed";

    // The base is the sum with runner 3 included, 42, and 0.15 of it is 6.3, which rounds up to 7.
    ChooseRunner(3);
    // Placing runner 3 beside 1 and 2 moves the trio from 0.1 to 0.25: 0.15 of 12 + 14 + 16.
    EXPECT_EQ(RowTexts(std::string(kSelectPanel) + "/Chosen/Sets"),
              std::vector<std::string>{"Old Friends (3/3) | +7(15%)"});
    // Runner 3 is chosen but not placed, so the popup's total still covers 1 and 2 alone: 26 x 1.1
    // = 28.6, shown as 29.
    EXPECT_EQ(Text(std::string(kSelectPanel) + "/Total"), "+ 29") << "(12 + 14) x 1.1";
    EXPECT_EQ(Text(kRoomTotal), "+ 1") << "the room changes only on confirm";

    Screens().Click(std::string(kSelectPanel) + "/ConfirmButton");
    EXPECT_TRUE(Screens().Shown(kSelect)) << "confirming leaves the popup open";
    EXPECT_EQ(Text(kRoomTotal), "+ 29");
    ASSERT_FALSE(recorder.lineups.empty());
    // The room gets all five places with the zeros kept, so a runner's position in the list is its
    // place in the room.
    EXPECT_EQ(recorder.lineups.back(), (std::vector<std::int32_t>{0, 1, 2, 0, 0}));
    EXPECT_TRUE(Screens().Shown(std::string(kRoom) + "/ActivePanel/Places/Place1/Icon"));
    EXPECT_FALSE(Screens().Shown(std::string(kRoom) + "/ActivePanel/Places/Place0/Icon"));
    // The active sets are a list of their own and get two frames to take up the new line-up. Their
    // row then shows 26 x 0.1 = 2.6 as +3; the set of runners 4 and 5 has no member placed and no
    // row.
    Step(2);
    EXPECT_EQ(RowTexts(std::string(kRoom) + "/ActivePanel/ActiveSets"),
              std::vector<std::string>{"Old Friends (2/3) | +3(10%)"});

    // A new opening starts without a chosen runner: pressing a place empties it, in the popup's copy only.
    Screens().Click(std::string(kSelectPanel) + "/Close");
    Screens().Click(std::string(kRoom) + "/RunnersButton");
    EXPECT_EQ(screen->GetTargetHeroID(), 0);
    PressPlace(1);
    EXPECT_EQ(Edited(), (RoomLineup{0, 0, 2, 0, 0}));
    EXPECT_EQ(screen->GetCurrentHeroIDs(), (RoomLineup{0, 1, 2, 0, 0}));

    // Confirming an empty line-up leaves nothing to perform.
    PressPlace(2);
    Screens().Click(std::string(kSelectPanel) + "/ConfirmButton");
    EXPECT_EQ(Text(kRoomTotal), "+ 0");
}

TEST_F(RoomScreen, TheSetPopupDetailsATappedActiveSetAgainstTheRoomsLineUp)
{
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    ASSERT_NO_FATAL_FAILURE(Confirm({1, 2, 0, 0, 0}));
    Step(2);
    // Two of the trio are placed and nobody of the other set, so a single row is there and any row
    // will do.
    TapRow<UI::RoomActiveSetOptionSlotUI>(std::string(kRoom) + "/ActivePanel/ActiveSets",
                                          [](const auto&) { return true; });
    const std::string detail = std::string(kRoom) + "/PopUpSetOptions/Panel/Detail";
    ASSERT_TRUE(Screens().Shown(std::string(kRoom) + "/PopUpSetOptions"));
    for (int i = 0; i < 3; ++i)
    {
        const std::string member = detail + "/Members/Member" + std::to_string(i);
        EXPECT_TRUE(Screens().Shown(member)) << i;
        // Members are drawn in the set's order 1, 2, 3, and the third is the one missing from the
        // room, so it alone is dimmed.
        EXPECT_EQ(Screens().Shown(member + "/Deactive"), i == 2) << "runner " << i + 1;
    }
    // The popup has more member slots than this set needs; the unused ones have to be hidden. The
    // same goes for the third bonus line below.
    EXPECT_FALSE(Screens().Shown(detail + "/Members/Member3"));
    EXPECT_EQ(Text(detail + "/Bonuses/Bonus0/Count") + Text(detail + "/Bonuses/Bonus0/Bonus"), "(2/3)+10%");
    EXPECT_EQ(Text(detail + "/Bonuses/Bonus1/Count") + Text(detail + "/Bonuses/Bonus1/Bonus"), "(3/3)+25%");
    // With two members placed the first rate is in force and the second is still out of reach.
    EXPECT_FALSE(Screens().Shown(detail + "/Bonuses/Bonus0/Deactive"));
    EXPECT_TRUE(Screens().Shown(detail + "/Bonuses/Bonus1/Deactive"));
    EXPECT_FALSE(Screens().Shown(detail + "/Bonuses/Bonus2"));
    Step(2);
    const std::vector<std::string> sets = RowTexts(std::string(kRoom) + "/PopUpSetOptions/Panel/SetList");
    ASSERT_EQ(sets.size(), 2u) << "every set of the table";
    EXPECT_EQ(sets[0], "Old Friends (2/3) | +3(10%)") << "drawn as the room's active sets";
}

TEST_F(RoomScreen, ASponsorshipGrowsWithThePerformanceAcrossLineUpChangesAndIsCollectedOnceFinished)
{
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    ASSERT_NO_FATAL_FAILURE(Confirm({1, 2, 0, 0, 0}));
    const std::string panel = std::string(kRoom) + "/PopUpSponsorship/Panel";
    Screens().Click(kSponsorship);
    ASSERT_TRUE(Screens().Shown(std::string(kRoom) + "/PopUpSponsorship"));
    // Nothing is selected when the list opens, so there is nothing to accept yet.
    EXPECT_FALSE(Screens().Shown(panel + "/Detail/AcceptButton"));
    Step(2);
    bool sawLocked = false;
    for (Platform::Behaviour* shown : ShownRows(panel + "/List"))
    {
        auto* row = dynamic_cast<UI::RoomSponsorshipSlotUI*>(shown);
        ASSERT_TRUE(row != nullptr && row->SlotData() != nullptr);
        const bool dimmed = row->gameObject().transform().Find("Deactive")->gameObject().ActiveSelf();
        EXPECT_EQ(dimmed, row->SlotData()->Stadium >= 3) << row->SlotData()->ID;
        // The flag makes sure that a locked row was really met. Without it the loop would also
        // pass on a list in which no row is dimmed.
        sawLocked = sawLocked || dimmed;
    }
    EXPECT_TRUE(sawLocked);

    // The first shipped sponsorship: a target of 60 and tiers at 20, 40 and 60, against 28.6.
    TapRow<UI::RoomSponsorshipSlotUI>(panel + "/List",
                                      [](const auto& row) { return row.SlotData()->ID == 1; });
    // The tiers are measured against the performance: 28.6 passes 20 but not 40, so tier 0 is lit
    // and tier 1 is dimmed. The button's "Tier 1" below is the number of tiers reached.
    EXPECT_TRUE(Screens().Shown(panel + "/Detail/AcceptButton"));
    EXPECT_EQ(Text(panel + "/Detail/Tiers/Tier0/Unlock"), "20");
    EXPECT_FALSE(Screens().Shown(panel + "/Detail/Tiers/Tier0/Deactive"));
    EXPECT_TRUE(Screens().Shown(panel + "/Detail/Tiers/Tier1/Deactive"));
    EXPECT_TRUE(Screens().Shown(panel + "/Detail/Tiers/Tier1/Reward1")) << "a tier of two rewards";
    EXPECT_FALSE(Screens().Shown(panel + "/Detail/Tiers/Tier0/Reward1"));
    Screens().Click(panel + "/Detail/AcceptButton");
    EXPECT_FALSE(Screens().Shown(std::string(kRoom) + "/PopUpSponsorship"));
    EXPECT_EQ(screen->SponsorshipID(), 1);
    EXPECT_EQ(Text(std::string(kSponsorship) + "/Progress/Tier"), "Tier 1");

    // Ten seconds at 2.86 add 28.6 of the 60: 47.67% shows as 47. The 31.4 left take another 10.98
    // s, shown as 10.
    now += 10s;
    Step();
    EXPECT_EQ(Text(std::string(kSponsorship) + "/Progress/Gauge/Percentage"), "47%");
    EXPECT_EQ(Text(std::string(kSponsorship) + "/Progress/RemainingTime"), "00:00:10");

    // An empty line-up stops the progress where it stands: nothing accrues, the time left is unknown.
    ASSERT_NO_FATAL_FAILURE(Confirm({0, 0, 0, 0, 0}));
    now += 100s;
    Step();
    EXPECT_EQ(Text(std::string(kSponsorship) + "/Progress/Gauge/Percentage"), "47%");
    EXPECT_EQ(Text(std::string(kSponsorship) + "/Progress/RemainingTime"), "--:--:--");
    EXPECT_EQ(Text(std::string(kSponsorship) + "/Progress/Tier"), "Tier 0");

    // Not finished: the button opens the list, where accepting another changes nothing.
    Screens().Click(kSponsorship);
    TapRow<UI::RoomSponsorshipSlotUI>(panel + "/List",
                                      [](const auto& row) { return row.SlotData()->ID == 2; });
    Screens().Click(panel + "/Detail/AcceptButton");
    EXPECT_FALSE(Screens().Shown(std::string(kRoom) + "/PopUpSponsorship"));
    EXPECT_EQ(screen->SponsorshipID(), 1);

    // The progress resumes from 28.6, and 11 s at 2.86 add 31.46, giving 60.06. Ten seconds would
    // reach only 57.2 and leave the sponsorship unfinished.
    ASSERT_NO_FATAL_FAILURE(Confirm({1, 2, 0, 0, 0}));
    now += 11s;
    Step();
    EXPECT_TRUE(Screens().Shown(std::string(kSponsorship) + "/Complete"));
    // The same button opened the list before; now that the sponsorship is finished, pressing it
    // collects instead.
    Screens().Click(kSponsorship);
    EXPECT_EQ(screen->SponsorshipID(), 0) << "a finished sponsorship is collected, not listed";
    EXPECT_FALSE(Screens().Shown(std::string(kRoom) + "/PopUpSponsorship"));
    EXPECT_FALSE(Screens().Shown(std::string(kSponsorship) + "/Progress"));
    EXPECT_FALSE(Screens().Shown(std::string(kSponsorship) + "/Complete"));
    // The segments have to go with the collected sponsorship, or the next one would start with
    // their progress.
    EXPECT_TRUE(screen->ProgressDataList().empty());
}

TEST_F(RoomScreen, TheUpgradeRaisesTheRoomLevelByLevelAndStopsAtTheLast)
{
    ASSERT_NO_FATAL_FAILURE(OpenRoom());
    Screens().Click(std::string(kRoom) + "/UpgradeButton");
    // The popup compares the current level's places with the next level's: three now, four after
    // the upgrade.
    EXPECT_EQ(Text(std::string(kUpgradePanel) + "/SlotsBefore"), "3");
    EXPECT_EQ(Text(std::string(kUpgradePanel) + "/SlotsAfter"), "4");
    EXPECT_EQ(Text(std::string(kUpgradePanel) + "/Cost"), "2000");
    Screens().Click(std::string(kUpgradePanel) + "/UpgradeButton");
    EXPECT_EQ(screen->RoomLevel(), 2);
    // Level 2 opens place 3, the fourth one, while place 4 stays locked.
    EXPECT_FALSE(Screens().Shown(std::string(kRoom) + "/ActivePanel/Places/Place3/Locked"));
    EXPECT_TRUE(Screens().Shown(std::string(kRoom) + "/ActivePanel/Places/Place4/Locked"));
    EXPECT_EQ(Text(std::string(kUpgradePanel) + "/SlotsBefore"), "4");
    // Five presses are more than the table allows: three raise the level from 2 to 5 and the other
    // two must do nothing.
    for (int i = 0; i < 5; ++i)
    {
        Screens().Click(std::string(kUpgradePanel) + "/UpgradeButton");
    }
    EXPECT_EQ(screen->RoomLevel(), 5) << "the table's last level";
    // The room hears of each new level once, in order. Neither the opening nor the presses beyond
    // the last level add a call.
    EXPECT_EQ(recorder.levels, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(Text(std::string(kUpgradePanel) + "/SlotsAfter"), "MAX");
    EXPECT_EQ(Text(std::string(kUpgradePanel) + "/Cost"), "MAX");
    EXPECT_FALSE(Screens().Shown(std::string(kUpgradePanel) + "/ThumbnailAfter"));
    EXPECT_FALSE(
        Screens().Get<Platform::Button>(std::string(kUpgradePanel) + "/UpgradeButton").Interactable());
}

} // namespace
} // namespace Vantrel::Testing
