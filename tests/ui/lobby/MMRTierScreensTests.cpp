// The rank tiers in the lobby: the tier overview's pages, ranges, bar, paging and swipe over the content
// set's tier table, and the tier-up popup raised by the account states of real Sync answers and dismissed
// through its animator's events.

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/MmrTierData.h"
#include "definition/sync.pb.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/ui/IMmrTierIncreasePopup.h"
#include "platform/engine/math/Vector2.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "tests/support/ui/LobbyScreenFixture.h"
#include "ui/lobby/IMMRTierUI.h"
#include "ui/lobby/MMRSubTierSlotUI.h"
#include "ui/lobby/MMRTierInfoPageUI.h"
#include "ui/lobby/MMRTierUI.h"
#include "ui/lobby/MmrTierIncreasePopupUI.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::MMRSubTierSlotUI;
using UI::Lobby::MmrTierIncreasePopupUI;
using UI::Lobby::MMRTierInfoPageUI;
using UI::Lobby::MMRTierUI;

// Drives the tier overview and the tier-up popup with chosen MMR values and compares what they
// show with the tier table. A lobby test scripts the server's Sync answer, syncs the account,
// enters the lobby and then works the screens by clicks, drags or a later Sync. The scripted
// answer and the held account are shared between these steps, so an MMR must be scripted before
// the sync that is to bring it. Two plain tests need no lobby and check the bar and range
// arithmetic directly. The trophy figures follow 3000 plus 14 times the MMR, so 200 MMR reads
// 5800.
constexpr const char* kTierPage = "Center/MMRTierUI/Page";
constexpr const char* kTierTrophies = "Center/MMRTierUI/Trophies";
constexpr const char* kTierName = "Center/MMRTierUI/Page/TierName";
constexpr const char* kTierBar = "Center/MMRTierUI/Page/Progress/Fill";
constexpr const char* kTierPrev = "Center/MMRTierUI/PrevButton";
constexpr const char* kTierNext = "Center/MMRTierUI/NextButton";
constexpr const char* kTierClose = "Center/MMRTierUI/CloseButton";
constexpr const char* kTierUpRoot = "Top/MmrTierIncreasePopupUI";
constexpr const char* kTierUpName = "Top/MmrTierIncreasePopupUI/Panel/Name";
constexpr const char* kTierUpFrame = "Top/MmrTierIncreasePopupUI/Panel/Frame";
constexpr const char* kTierUpSubIcon = "Top/MmrTierIncreasePopupUI/Panel/SubTierIcon";

// An empty leaf gives the slot's own object without a trailing slash, ".../SubTiers/Slot0", while
// "Name" gives ".../SubTiers/Slot0/Name". The first character is read to tell the two apart, so
// leaf must not be null.
std::string TierSlot(int slot, const char* leaf)
{
    return std::string(kTierPage) + "/SubTiers/Slot" + std::to_string(slot) + (leaf[0] ? "/" : "") + leaf;
}

// Expected names are looked up by key in the loaded localization, so the checks do not depend on
// the wording of a language.
std::string TierText(const std::string& key)
{
    return Engine::Data::LocalizationManager::Instance().Get(key);
}

class RankTierScreens : public LobbyScreenFixture
{
protected:
    // Builds a full account state from the accepted sample and changes its MMR alone, so two
    // answers of this helper differ in nothing else that could open a popup.
    static frontend::SyncResponse SyncedWithMmr(float mmr)
    {
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted();
        // Set after the sample is assigned, since the assignment replaces the whole user state and
        // would wipe an MMR written earlier.
        synced.mutable_userstate()->mutable_userdata()->set_mmr(mmr);
        return synced;
    }

    // The lobby with the account synced at this MMR (the title's syncs answer it too).
    void EnterWithMmr(float mmr)
    {
        // A default answer serves any number of calls. That matters here because entering the
        // lobby passes the title, which syncs again and must get the same MMR.
        server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithMmr(mmr)));
        SyncAccount();
        EnterLobby();
    }

    // A later Sync of the running lobby, answered with this MMR.
    void SyncAgainWithMmr(float mmr)
    {
        // Replaces the default of EnterWithMmr, so this Sync and later ones carry the new MMR.
        server.SetDefault(kSyncCall, CallScript().Answer(SyncedWithMmr(mmr)));
        Platform::Task<std::shared_ptr<Engine::UserData>> sync = client->Sync();
        // The answer comes over a real call, so frames are stepped until the task completes. A
        // failed ASSERT in a helper like this one leaves the helper, not the test that called it.
        ASSERT_TRUE(StepUntilTrue([&] { return sync.IsCompleted(); }));
        ASSERT_FALSE(sync.IsFaulted());
        // One more frame, so that screens reacting to the new account state are up to date when
        // the caller checks them.
        Step();
    }

    // Opens the overview through the interface, then checks with the screen manager that the
    // concrete screen is the one that opened. The lobby must have been entered first.
    void OpenTiers()
    {
        ASSERT_NE(UI::IMMRTierUI::Instance(), nullptr) << "the lobby's screen list holds the tier overview";
        UI::IMMRTierUI::Instance()->Open();
        Step();
        ASSERT_TRUE(ScreenManager().IsOpenedUI<MMRTierUI>());
    }

    // Dereferences the manager's screen without a check, so it is for use after the lobby is
    // entered.
    MMRTierUI& Tiers() { return *ScreenManager().GetUI<MMRTierUI>(); }
    bool TierUpOpen() { return ScreenManager().IsOpenedUI<MmrTierIncreasePopupUI>(); }
};

// ---- the overview's pages
// --------------------------------------------------------------------------------------

struct TierPageCase
{
    const char* name;
    float mmr;
    // Localization key of the main tier that heads the page.
    std::string mainKey;
    // The page's rows from the lowest up, one per slot. Slots beyond this list are expected to be
    // hidden, and the page has four slots in all.
    std::vector<std::string> rowKeys;
    // Runs parallel to rowKeys and is indexed by the same slot, so it needs an entry for each row
    // key.
    std::vector<std::string> ranges;
    // Expected fill from 0 to 1 over the whole page, not over the current row.
    float bar;
    // False on the lowest main tier, as there is no page to go back to; nextShown is false on the
    // highest in the same way.
    bool prevShown;
    bool nextShown;
};

class RankTierPages : public RankTierScreens, public ::testing::WithParamInterface<TierPageCase>
{
};

TEST_P(RankTierPages, TheOverviewOpensOnThePlayersMainTierWithItsRowsRangesAndBar)
{
    const TierPageCase& c = GetParam();
    EnterWithMmr(c.mmr);
    OpenTiers();

    // Uses the account's own conversion, while the ranges below are written out as literals. For
    // 300 MMR the text is 7200.
    EXPECT_EQ(Screens().Text(kTierTrophies), std::to_string(Engine::UserData::MmrToTrophies(c.mmr)));
    EXPECT_EQ(Screens().Text(kTierName), TierText(c.mainKey));
    // Goes through all four slots, not just the filled ones, so a slot left visible on a three-row
    // page is noticed. Only diamond, with champion as its extra row, fills the fourth.
    for (int slot = 0; slot < 4; ++slot)
    {
        const std::size_t at = static_cast<std::size_t>(slot);
        if (at < c.rowKeys.size())
        {
            ASSERT_TRUE(Screens().Shown(TierSlot(slot, ""))) << "slot " << slot;
            EXPECT_EQ(Screens().Text(TierSlot(slot, "Name")), TierText(c.rowKeys[at])) << "slot " << slot;
            EXPECT_EQ(Screens().Text(TierSlot(slot, "Range")), c.ranges[at]) << "slot " << slot;
        }
        else
        {
            EXPECT_FALSE(Screens().Shown(TierSlot(slot, ""))) << "slot " << slot;
        }
    }
    // The fill is (whole rows passed + fraction of the current row) / rows. At 300 MMR one bronze
    // row is passed and 7200 lies 1400 into the 2800 of the second, so (1 + 0.5) / 3 = 0.5.
    EXPECT_NEAR(Screens().Fill(kTierBar), c.bar, 1e-5f);
    EXPECT_EQ(Screens().Shown(kTierPrev), c.prevShown);
    EXPECT_EQ(Screens().Shown(kTierNext), c.nextShown);
    // The page's object for a tier without rows must stay hidden, because each case here has at
    // least three.
    EXPECT_FALSE(Screens().Shown(std::string(kTierPage) + "/NoSubTier"));

    Screens().Click(kTierClose);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<MMRTierUI>());
}

// A row spans 200 MMR, or 2800 trophies. 807.8 MMR is 14309 trophies, 109 above the 14200 where
// the second silver row starts. At 3100 MMR three of four rows are passed and the open top row
// adds no visible fraction, which leaves the bar at 0.75.
INSTANTIATE_TEST_SUITE_P(
    ByMmr, RankTierPages,
    ::testing::Values(TierPageCase{"LowestRowStart",
                                   0.0f,
                                   "mmr_tier_bronze",
                                   {"mmr_tier_bronze_3", "mmr_tier_bronze_2", "mmr_tier_bronze_1"},
                                   {"< 5799", "5800~8599", "8600~11399"},
                                   0.0f,
                                   false,
                                   true},
                      TierPageCase{"HalfThroughTheSecondRow",
                                   300.0f,
                                   "mmr_tier_bronze",
                                   {"mmr_tier_bronze_3", "mmr_tier_bronze_2", "mmr_tier_bronze_1"},
                                   {"< 5799", "5800~8599", "8600~11399"},
                                   0.5f,
                                   false,
                                   true},
                      TierPageCase{"JustIntoTheSecondRowOfSilver",
                                   807.8f,
                                   "mmr_tier_silver",
                                   {"mmr_tier_silver_3", "mmr_tier_silver_2", "mmr_tier_silver_1"},
                                   {"11400~14199", "14200~16999", "17000~19799"},
                                   (1.0f + 109.0f / 2800.0f) / 3.0f,
                                   true,
                                   true},
                      TierPageCase{"TheOpenTopRow",
                                   3100.0f,
                                   "mmr_tier_diamond",
                                   {"mmr_tier_diamond_3", "mmr_tier_diamond_2", "mmr_tier_diamond_1",
                                    "mmr_tier_champion"},
                                   {"36600~39399", "39400~42199", "42200~44999", "45000~2147483646"},
                                   0.75f,
                                   true,
                                   false}),
    [](const ::testing::TestParamInfo<TierPageCase>& info) { return std::string(info.param.name); });

// Checks the page's progress calculation on small made-up rows, where the bounds are 3000, 3140,
// 3280 and 3420 trophies.
TEST(RankTierProgress, TheBarCountsWholeRowsAndTheCurrentRowsFraction)
{
    // Three rows of 140 trophies each from 3000 (10 MMR is 140 trophies).
    const std::vector<Engine::Data::MmrTierData> rows = {{0.0, 10.0, "a", "", "", 1, "m"},
                                                         {10.0, 20.0, "b", "", "", 1, "m"},
                                                         {20.0, 30.0, "c", "", "", 1, "m"}};
    // The bounds belong to the sequence without a jump: 3140 is both the end of the first row and
    // the start of the second, and gives 1/3 either way. 3249 is 109 of 140 into the second row,
    // so about 0.593. Values outside the page are held at 0 and 1.
    const std::vector<std::pair<std::int32_t, float>> cases = {
        {2000, 0.0f},                            // below the page
        {3000, 0.0f},                            // at its lower bound
        {3070, 0.5f / 3.0f},                     // half through the first row
        {3140, 1.0f / 3.0f},                     // at the first row's upper bound
        {3249, (1.0f + 109.0f / 140.0f) / 3.0f}, // 109 above the second row's lower bound
        {3420, 1.0f},                            // at the top bound
        {9000, 1.0f},                            // above the page
    };
    for (const auto& [trophies, bar] : cases)
    {
        EXPECT_NEAR(MMRTierInfoPageUI::ProgressOf(rows, trophies), bar, 1e-6f) << trophies << " trophies";
    }
    // A page without rows has nothing to divide by and reads as empty.
    EXPECT_EQ(MMRTierInfoPageUI::ProgressOf({}, 3000), 0.0f);
}

// The upper figure is one less than the bound, since the bound itself belongs to the next row: 200
// MMR is 5800 trophies, so the row below it ends at 5799.
TEST(RankTierRanges, TheLowestRowReadsBelowItsBoundAndTheOthersTheirSpan)
{
    using Row = Engine::Data::MmrTierData;
    // Fills in the two bounds alone, which is all that these range texts are derived from.
    const auto row = [](double min, double max)
    {
        Row made;
        made.OrdinalMin = min;
        made.OrdinalMax = max;
        return std::make_shared<const Row>(made);
    };
    // Not in rising order: the lowest row is the one of the smallest upper bound wherever it stands.
    const std::vector<std::shared_ptr<const Row>> table = {row(100.0, 200.0), row(-50.0, 100.0),
                                                           row(200.0, std::numeric_limits<double>::max())};
    // The lowest row shows no lower figure. Its own minimum of -50 MMR does not appear, and its
    // upper bound of 100 MMR is 4400 trophies, less one.
    EXPECT_EQ(MMRSubTierSlotUI::GetTrophyPointsRangeText(table, *table[1]), "< 4399");
    EXPECT_EQ(MMRSubTierSlotUI::GetTrophyPointsRangeText(table, *table[0]), "4400~5799");
    // An unbounded top row ends at the largest 32-bit integer less one, so the huge maximum must
    // be capped before the subtraction and not overflow.
    EXPECT_EQ(MMRSubTierSlotUI::GetTrophyPointsRangeText(table, *table[2]), "5800~2147483646");
}

// ---- paging
// ----------------------------------------------------------------------------------------------------

TEST_F(RankTierScreens, TheHubsTierBadgeOpensTheOverviewWhoseButtonsStepOneMainTierAndHideAtTheEnds)
{
    EnterWithMmr(0.0f);
    Step(5);
    Screens().Click("Bottom/LobbyUI/MmrTierIcon");
    ASSERT_TRUE(ScreenManager().IsOpenedUI<MMRTierUI>()) << "the badge opens the overview";
    // Grades count from 1, and 0 MMR lies in the lowest.
    EXPECT_EQ(Tiers().FocusGrade(), 1);
    const std::vector<std::string> mainKeys = {"mmr_tier_bronze", "mmr_tier_silver", "mmr_tier_gold",
                                               "mmr_tier_platinum", "mmr_tier_diamond"};
    // Starts at 2 because the first click leaves grade 1. The name list counts from 0, hence grade
    // - 1: the first click shows silver at index 1.
    for (std::size_t grade = 2; grade <= 5; ++grade)
    {
        Screens().Click(kTierNext);
        EXPECT_EQ(Tiers().FocusGrade(), static_cast<std::int16_t>(grade));
        EXPECT_EQ(Screens().Text(kTierName), TierText(mainKeys[grade - 1]));
        EXPECT_TRUE(Screens().Shown(kTierPrev));
        EXPECT_EQ(Screens().Shown(kTierNext), grade < 5) << "grade " << grade;
    }
    // The next button is hidden at grade 5, so the handler is called directly to show that the
    // limit holds without the button's help.
    Tiers().OnMoveNext();
    EXPECT_EQ(Tiers().FocusGrade(), 5) << "no grade above the highest";
    for (int grade = 4; grade >= 1; --grade)
    {
        Screens().Click(kTierPrev);
        EXPECT_EQ(Tiers().FocusGrade(), grade);
        EXPECT_EQ(Screens().Shown(kTierPrev), grade > 1) << "grade " << grade;
    }
    // The same at the other end, where the previous button is hidden.
    Tiers().OnMovePrevious();
    EXPECT_EQ(Tiers().FocusGrade(), 1) << "no grade below the lowest";
}

TEST_F(RankTierScreens, OneFastDragEventTurnsOnePageAndASlowDragNone)
{
    // 1300 MMR lies in gold, the middle of five grades, which leaves room to page both ways.
    EnterWithMmr(1300.0f);
    OpenTiers();
    ASSERT_EQ(Tiers().FocusGrade(), 3);
    const Platform::Vector2 start{700.0f, 120.0f};

    // The drags run in sequence on one open overview, so gradeAfter depends on the drags before
    // it: 3 to 4, still 4, back to 3, then 2.
    struct Drag
    {
        const char* name;
        std::vector<float> moves; // the pointer's horizontal steps, one per frame
        int gradeAfter;
    };
    // The speed of a single step decides, not the distance. Eight steps of 50 cover 400 units and
    // turn nothing, while one step of 160 turns a page. Three fast steps in one drag still turn
    // just one.
    const std::vector<Drag> drags = {
        {"fast left, then more", {-150.0f, -150.0f, -150.0f}, 4},
        {"slow left, far", {-50.0f, -50.0f, -50.0f, -50.0f, -50.0f, -50.0f, -50.0f, -50.0f}, 4},
        {"fast right", {160.0f}, 3},
        {"fast right again after the end of the last drag", {120.0f, 40.0f}, 2},
    };
    for (const Drag& drag : drags)
    {
        // Each drag starts from the same point, so the steps alone make the difference between
        // cases.
        Platform::Vector2 at = start;
        Screens().PressAt(at);
        for (float move : drag.moves)
        {
            at.x += move;
            Screens().MovePointerTo(at);
        }
        // The release ends the drag. Without it the next press would still belong to a drag that
        // has already turned its page.
        Screens().ReleasePointer();
        EXPECT_EQ(Tiers().FocusGrade(), drag.gradeAfter) << drag.name;
    }
}

// ---- the tier-up popup
// -----------------------------------------------------------------------------------------

struct TierUpCase
{
    const char* name;
    float from;
    // MMR of the later Sync; from is the MMR the lobby was entered with.
    float to;
    bool opens;
};

class RankTierUp : public RankTierScreens, public ::testing::WithParamInterface<TierUpCase>
{
};

TEST_P(RankTierUp, ASyncedAccountOpensThePopupOnlyOnARiseIntoAnotherRow)
{
    const TierUpCase& c = GetParam();
    EnterWithMmr(c.from);
    // The session code reaches the popup through the interface, so the registered instance must be
    // the screen the manager opens and closes.
    ASSERT_EQ(UI::IMmrTierIncreasePopup::Instance(), ScreenManager().GetUI<MmrTierIncreasePopupUI>());
    // Entering the lobby syncs the account too, but with an unchanged MMR, which must not count as
    // a rise.
    ASSERT_FALSE(TierUpOpen());
    SyncAgainWithMmr(c.to);
    ASSERT_EQ(TierUpOpen(), c.opens);
    if (!c.opens)
    {
        return;
    }
    // The expected row comes from the tier table by the new MMR. A rise over several rows, 200 to
    // 650, is thus checked against the row reached and not the one after the old.
    const Engine::Data::MmrTierData& row = Engine::Data::MmrTierData::GetTierData(c.to);
    EXPECT_EQ(Screens().Text(kTierUpName), TierText(row.NameKey));
    EXPECT_TRUE(Screens().Shown(kTierUpSubIcon));
    EXPECT_EQ(Screens().SpriteName(kTierUpSubIcon), row.SubTierIconPath);
    // The frame takes the grade's colour, alpha included.
    const Platform::Color frame = Screens().ColorOf(kTierUpFrame);
    // One colour per main tier in grade order, from bronze to diamond. A sixth grade would need an
    // entry here, as at() throws beyond the list.
    const std::vector<Platform::Color> gradeColours = {{0.72f, 0.45f, 0.2f, 1.0f},
                                                       {0.75f, 0.75f, 0.8f, 1.0f},
                                                       {1.0f, 0.8f, 0.2f, 1.0f},
                                                       {0.4f, 0.9f, 0.85f, 1.0f},
                                                       {0.6f, 0.4f, 1.0f, 1.0f}};
    // Grades start at 1 and the list at 0: 650 MMR is silver, grade 2, so index 1.
    const Platform::Color& expected = gradeColours.at(static_cast<std::size_t>(row.MainTierGrade - 1));
    EXPECT_NEAR(frame.r, expected.r, 1e-4f);
    EXPECT_NEAR(frame.g, expected.g, 1e-4f);
    EXPECT_NEAR(frame.b, expected.b, 1e-4f);
    EXPECT_NEAR(frame.a, expected.a, 1e-4f);
}

// 199.9 to 200 shows that the size of the rise does not matter, only the row boundary. 3000 to
// 3500 is a large rise inside the open top row and opens nothing.
INSTANTIATE_TEST_SUITE_P(ByChange, RankTierUp,
                         ::testing::Values(TierUpCase{"AcrossARowBoundary", 199.9f, 200.0f, true},
                                           TierUpCase{"WithinOneRow", 150.0f, 190.0f, false},
                                           TierUpCase{"AFall", 400.0f, 300.0f, false},
                                           TierUpCase{"TwoRowsAndAMainTier", 200.0f, 650.0f, true},
                                           TierUpCase{"WithinTheTopRow", 3000.0f, 3500.0f, false}),
                         [](const ::testing::TestParamInfo<TierUpCase>& info)
                         { return std::string(info.param.name); });

TEST_F(RankTierScreens, ThePopupIgnoresTapsUntilItHasAppearedAndClosesAtTheEndOfDisappear)
{
    EnterWithMmr(199.9f);
    SyncAgainWithMmr(200.0f);
    ASSERT_TRUE(TierUpOpen());
    auto* popup = ScreenManager().GetUI<MmrTierIncreasePopupUI>();

    // This tap falls into the appear animation, when touch is still off.
    Screens().Click(kTierUpRoot);
    EXPECT_FALSE(popup->isTouchEnabled);
    // Long enough for the appear clip to reach the event at its end, which turns touch on.
    StepSeconds(0.8f);
    EXPECT_TRUE(TierUpOpen()) << "an early tap does nothing";
    EXPECT_TRUE(popup->isTouchEnabled) << "the appear clip allows the tap at its end";

    // The same tap now starts the disappear clip. The popup counts as open until that clip's
    // closing event, so the close is awaited and not expected at once.
    Screens().Click(kTierUpRoot);
    EXPECT_TRUE(TierUpOpen()) << "the popup plays its disappearing first";
    ASSERT_TRUE(StepUntilTrue([&] { return !TierUpOpen(); }));
    // Touch is off again after the close, so the next opening also ignores taps until it has
    // appeared.
    EXPECT_FALSE(popup->isTouchEnabled);
}

TEST_F(RankTierScreens, ARiseWhileThePopupIsOpenRefillsItAndAStateWithoutAHeldAccountShowsNothing)
{
    EnterWithMmr(199.9f);
    SyncAgainWithMmr(200.0f);
    ASSERT_TRUE(TierUpOpen());
    EXPECT_EQ(Screens().Text(kTierUpName), TierText("mmr_tier_bronze_2"));
    // 650 MMR is the first silver row, 600 to 800. The popup is still open from the first rise and
    // must take the new row's name instead of keeping the old one.
    SyncAgainWithMmr(650.0f);
    EXPECT_TRUE(TierUpOpen());
    EXPECT_EQ(Screens().Text(kTierUpName), TierText("mmr_tier_silver_3"));
    // Closed by hand so that the last check starts from a closed popup.
    ScreenManager().CloseUI<MmrTierIncreasePopupUI>();
    Step();

    // An account state that arrives while the account manager holds none.
    Engine::IUserDataManager::Instance()->SetUserData(nullptr);
    // 3000 MMR is the champion row, far above the last synced 650. The missing held account is
    // therefore what keeps the popup shut, not a lack of rise.
    Engine::UserData risen;
    risen.SetMmr(3000.0f);
    UI::IMmrTierIncreasePopup::Instance()->CheckMmrDiff(risen);
    Step();
    EXPECT_FALSE(TierUpOpen());
}

} // namespace
} // namespace Vantrel::Testing
