// The region choice in the lobby: rows from "open_regions", the confirmation saving the region lower-cased
// and running the opener's action once, the back key locked while it is shown, a fresh state at every
// opening, and a configuration without regions closing the choice instead of locking the back key for good.
#include "tests/support/ui/GameConfigOverride.h"
#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/GameOptionSaveData.h"
#include "backend/account/UserDataManager.h"
#include "data/localization/LocalizationManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/lobby/IRegionsUI.h"
#include "ui/lobby/RegionSlotUI.h"
#include "ui/lobby/RegionsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::RegionSlotUI;
using UI::Lobby::RegionsUI;

// Object paths from the lobby's screen root, as the screen driver resolves them.
constexpr const char* kRegionChoiceSelect = "Top/RegionsUI/Panel/SelectButton";
constexpr const char* kRegionChoiceList = "Top/RegionsUI/Panel/List";

// Opens the region choice in a running lobby under a configuration the test sets, then reads its
// rows and taps them as a player would. The opener's action only raises a counter, so running it
// twice and not running it at all can both be told from once.
class RegionChoice : public LobbyScreenFixture
{
protected:
    void SetUp() override { EnterLobby(); }

    // An empty optional takes the key out of the configuration, while "" leaves it there with no
    // value. The override has to come before Open, as the rows are built from the configuration
    // when the choice opens.
    void OpenChoice(const std::optional<std::string>& openRegions)
    {
        GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{RegionsUI::kOpenRegionsKey, openRegions}});
        ASSERT_NE(UI::Lobby::IRegionsUI::Instance(), nullptr) << "the lobby holds the region choice";
        UI::Lobby::IRegionsUI::Instance()->Open([this] { ++actions; });
        Step(2);
    }

    // The shown rows, in their order on the screen (top first).
    std::vector<RegionSlotUI*> Rows()
    {
        // Collects only active rows that hold a record, leaving out idle ones of the pool, and
        // sorts them by record index because the pool's order need not be the screen's. After
        // scrolling or reopening, a row may hold another record, so callers fetch the rows again.
        std::vector<RegionSlotUI*> rows;
        for (Core::UI::ISlotUI* slot :
             Screens().Get<Core::UI::VTScrollListUIBase>(kRegionChoiceList).SlotComponents())
        {
            auto* row = dynamic_cast<RegionSlotUI*>(slot);
            if (row != nullptr && row->gameObject().ActiveInHierarchy() && row->SlotData() != nullptr)
            {
                rows.push_back(row);
            }
        }
        std::sort(rows.begin(), rows.end(),
                  [](RegionSlotUI* a, RegionSlotUI* b) { return a->SlotData()->Idx < b->SlotData()->Idx; });
        return rows;
    }
    static std::string RowText(RegionSlotUI& row)
    {
        return row.gameObject()
            .transform()
            .Find("Name")
            ->gameObject()
            .GetComponent<Platform::Text>()
            ->GetText();
    }
    static bool RowOn(RegionSlotUI& row) { return row.gameObject().GetComponent<Platform::Toggle>()->IsOn(); }
    // The chosen look the row's animator shows (its "IsToggle" states switch the mark on and off).
    static bool RowMarked(RegionSlotUI& row)
    {
        return row.gameObject().transform().Find("Selected")->gameObject().ActiveSelf();
    }
    // Which rows show the chosen look, once the animators have had a frame.
    std::vector<bool> Marks()
    {
        // The mark is switched by the animator, which follows the toggle only on a frame; read at
        // once, it would still show the state before the tap.
        Step();
        std::vector<bool> marks;
        for (RegionSlotUI* row : Rows())
        {
            marks.push_back(RowMarked(*row));
        }
        return marks;
    }
    // A tap on the middle of the row.
    void Tap(RegionSlotUI& row)
    {
        // Brings the layout up to date first, as corners read from a stale one could send the tap
        // beside the row.
        Platform::Canvas::ForceUpdateCanvases();
        std::array<Platform::Vector3, 4> corners{};
        row.RectTransform()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        Screens().PressAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        Screens().ReleasePointer();
    }
    bool SelectAwake() { return Screens().Get<Platform::Button>(kRegionChoiceSelect).Interactable(); }
    static std::string SavedRegion()
    {
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        const Engine::GameOptionSaveData* options = accounts != nullptr ? accounts->GameOptions() : nullptr;
        return options != nullptr && options->SelectedRegion() ? *options->SelectedRegion() : "<none>";
    }
    static std::string Localised(const std::string& key)
    {
        return Engine::Data::LocalizationManager::Instance().Get(key);
    }

    // How often the opener's action has run in this test; the lambda handed to Open counts it up.
    int actions = 0;
};

// One configuration and what it must lead to: textKeys holds one localisation key per expected row
// in screen order, and tapped is an index into those rows from 0. The name becomes part of the
// test's name, so it may hold only letters and digits.
struct RegionChoiceCase
{
    const char* name;
    std::string openRegions;
    std::vector<std::string> textKeys;
    std::size_t tapped;
    std::string saved;
};

// The list is built at the choice's first opening and kept, so every configuration gets a lobby of its own.
class RegionChoiceRows : public RegionChoice, public ::testing::WithParamInterface<RegionChoiceCase>
{
};

// Takes each configuration through the whole path: rows shown, none on, back key locked, a tap
// waking the confirm button, and the confirmation saving, running the action and closing.
TEST_P(RegionChoiceRows, FollowTheConfigurationAndConfirmingSavesTheTappedKeyLowerCasedAndRunsTheActionOnce)
{
    const RegionChoiceCase& c = GetParam();
    // The row texts below are compared with the same look-up that the test uses, so a content set
    // without translations could make both sides agree on nothing useful. This one literal rules
    // that out.
    ASSERT_EQ(Localised("region_europe"), "Europe") << "the content set names the regions";
    OpenChoice(c.openRegions);
    std::vector<RegionSlotUI*> rows = Rows();
    // Fatal, because the loop and the tap index both lists by the same positions.
    ASSERT_EQ(rows.size(), c.textKeys.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(RowText(*rows[i]), Localised(c.textKeys[i])) << i;
        EXPECT_FALSE(RowOn(*rows[i])) << i;
    }
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    EXPECT_FALSE(SelectAwake());

    Tap(*rows[c.tapped]);
    EXPECT_TRUE(SelectAwake());
    // The selected index is kept for the row type as a whole and counts records, so it equals the
    // position in the configured list.
    EXPECT_EQ(RegionSlotUI::SelectedRegionIdx(), static_cast<int>(c.tapped));
    Screens().Click(kRegionChoiceSelect);
    EXPECT_EQ(SavedRegion(), c.saved);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<RegionsUI>());
    EXPECT_FALSE(ScreenManager().IsEscapeLocked());
    EXPECT_FALSE(static_cast<bool>(ScreenManager().GetUI<RegionsUI>()->CloseCallBack()))
        << "the action is gone with the confirmation";
}

// In "asia,EU" the second row's text is looked up as "region_EU" with its capitals, yet "eu" is
// saved. In "asia,,usa" the empty piece keeps its place as a row with the key "region_", so "usa"
// is row 2 and not row 1.
INSTANTIATE_TEST_SUITE_P(
    Configurations, RegionChoiceRows,
    ::testing::Values(
        RegionChoiceCase{"ThreeKeysInOrder",
                         "asia,europe,usa",
                         {"region_asia", "region_europe", "region_usa"},
                         1,
                         "europe"},
        RegionChoiceCase{
            "CapitalsLookedUpAsWrittenSavedLowerCased", "asia,EU", {"region_asia", "region_EU"}, 1, "eu"},
        RegionChoiceCase{
            "EmptyPiecesAreRowsToo", "asia,,usa", {"region_asia", "region_", "region_usa"}, 2, "usa"}),
    [](const ::testing::TestParamInfo<RegionChoiceCase>& info) { return std::string(info.param.name); });

// Checks toggles and animator marks separately, since a row may be off and still look chosen. The
// first opening ends with a confirmation, and the second has to start as if nothing had been
// picked.
TEST_F(RegionChoice, ReopeningShowsNoRowOnAndTheConfirmButtonAsleepAndClearsTheOldAction)
{
    OpenChoice("asia,europe,usa");
    std::vector<RegionSlotUI*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    Tap(*rows[2]);
    ASSERT_TRUE(RowOn(*rows[2]));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    // Tapping another row without confirming moves the choice: row 2 goes off as row 0 comes on,
    // and it is row 0 that gets saved.
    Tap(*rows[0]);
    EXPECT_TRUE(RowOn(*rows[0]));
    EXPECT_FALSE(RowOn(*rows[2])) << "one row at a time";
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    Screens().Click(kRegionChoiceSelect);
    ASSERT_EQ(actions, 1);
    EXPECT_EQ(SavedRegion(), "asia");

    // Opened again without an action: the earlier one is not run a second time.
    ScreenManager().OpenUI<RegionsUI>();
    Step(2);
    // Fetched anew, since reopening may have bound the pooled rows again.
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (RegionSlotUI* row : rows)
    {
        EXPECT_FALSE(RowOn(*row));
    }
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false})) << "no row looks chosen at reopening";
    EXPECT_FALSE(SelectAwake());
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    Tap(*rows[0]);
    Screens().Click(kRegionChoiceSelect);
    // Still 1: the confirmation had dropped the first action, and this opening brought none.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(SavedRegion(), "asia") << "the same region is saved again";
}

// A recycled row object passes from record to record, so its toggle has to be set from the record
// it now holds. If it kept its own state, the tapped object would stay on while showing some other
// region.
TEST_F(RegionChoice, ARecycledRowShowsItselfOnOnlyWhenItIsTheRowChosenLast)
{
    std::string many;
    // Gives "r0,r1,...,r29", enough records that the list cannot give each its own row.
    for (int i = 0; i < 30; ++i)
    {
        many += (i == 0 ? "" : ",") + std::string("r") + std::to_string(i);
    }
    OpenChoice(many);
    auto& list = Screens().Get<Core::UI::VTScrollListUIBase>(kRegionChoiceList);
    // Fatal, since with one row per record nothing would be recycled and the test would prove
    // nothing.
    ASSERT_LT(list.SlotComponents().size(), 30u) << "the rows are recycled";
    std::vector<RegionSlotUI*> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    Tap(*rows[1]);
    ASSERT_EQ(RegionSlotUI::SelectedRegionIdx(), 1);

    // Scrolled to the end and back: the rows are filled again from their records.
    Platform::RectTransform& content = *list.ScrollRect()->Content();
    // First far down the list, then back to the top. Wherever record 1 is not among the shown
    // rows, none may be on; once it is back in view, it alone must be.
    for (const float y : {20.0f * list.ContentActualSize().y, 0.0f})
    {
        content.SetAnchoredPosition(Platform::Vector2(0.0f, y));
        list.ScrollRect()->OnValueChanged().Invoke(Platform::Vector2::Zero());
        Step();
        for (RegionSlotUI* row : Rows())
        {
            EXPECT_EQ(RowOn(*row), row->SlotData()->Idx == 1)
                << "row " << row->SlotData()->Idx << " at " << y;
        }
    }
    // The choice belongs to the record, so it survives the scrolling and is saved as "r1".
    Screens().Click(kRegionChoiceSelect);
    EXPECT_EQ(SavedRegion(), "r1");
}

// An opened choice locks the back key, and without rows there is nothing to confirm, so closing by
// itself is the player's only way out.
TEST_F(RegionChoice, WithNoRegionListedTheChoiceLogsAndClosesWithoutTheActionAndReleasesTheBackKey)
{
    const struct
    {
        const char* name;
        std::optional<std::string> openRegions;
    } cases[] = {{"Missing", std::nullopt}, {"Empty", ""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture and one lobby, so the counter starts again for each.
        actions = 0;
        OpenChoice(c.openRegions);
        // The closing may take some frames after the opening, so it is waited for before the lock
        // is read.
        ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsOpenedUI<RegionsUI>(); }));
        Step();
        EXPECT_FALSE(ScreenManager().IsEscapeLocked());
        EXPECT_EQ(actions, 0);
        EXPECT_TRUE(LoggedAt(Platform::LogType::Error, "No region is listed"));
    }
}

} // namespace
} // namespace Vantrel::Testing
