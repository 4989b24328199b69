// The level browser in the lobby: what each tab shows and in which order, the name filter and the backend
// search with its cancellation, the refresh, every opening fetching the own levels again, and the create
// button's tutorial and closed-content rules.
#include "tests/support/ui/LevelStoreFixture.h"

#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/tutorial/ITutorialInvoker.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "tests/support/backend/LogCapture.h"
#include "ui/levels/CreateLevelPopupUI.h"
#include "ui/levels/CustomLevelListUI.h"
#include "ui/levels/CustomLevelUI.h"
#include "ui/levels/LevelSlotData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::CustomLevelUI;

// Ends in a slash so that a control's name can be appended. As a plain character pointer it needs
// a std::string on the other side of the plus.
constexpr const char* kBrowserPanel = "Center/CustomLevelUI/Panel/";

// The level-creation tutorial as scripted by the test.
class BrowserTutorialSeam final : public Engine::ITutorialInvoker
{
public:
    // The flag speaks for the CreateMap step alone; asked about another step, the answer is false
    // whatever the flag says.
    bool IsCompleted(Engine::TutorialStep step) const override
    {
        return completed && step == Engine::TutorialStep::CreateMap;
    }
    bool TryStartTutorial(Engine::TutorialStep) override { return false; }
    void RequestTutorialComplete(Engine::TutorialStep) override {}
    // Needs both the flag and CreateMap among the steps asked about, so an empty list of steps
    // gives false.
    bool IsPlayingAnyOf(std::span<const Engine::TutorialStep> steps) const override
    {
        return playingCreateMap &&
               std::find(steps.begin(), steps.end(), Engine::TutorialStep::CreateMap) != steps.end();
    }

    bool completed = false;
    bool playingCreateMap = false;
};

// The top bar: whether it is shown.
class BrowserTopFrameSeam final : public UI::ITopFrameUI
{
public:
    void Refresh() override {}
    // Keeps the last value passed in, which is how a case sees the browser hide the bar on opening
    // and show it again on closing.
    void SetShown(bool value) override { shown = value; }
    // Starts as shown, so finding it false after the opening proves that the browser called
    // SetShown.
    bool shown = true;
};

class CustomLevelBrowserFixture : public LevelStoreFixture
{
protected:
    void SetUp() override
    {
        EnterLobby(false);
        // Read after the lobby is entered, so the instance in place at that point is the one
        // TearDown puts back.
        previousTopFrame = UI::ITopFrameUI::Instance();
        UI::ITopFrameUI::SetInstance(&topFrame);
        // Past the level-creation tutorial unless a case says otherwise.
        tutorial.completed = true;
        Engine::ITutorialInvoker::SetInstance(&tutorial);
    }
    void TearDown() override
    {
        Engine::ITutorialInvoker::SetInstance(nullptr);
        UI::ITopFrameUI::SetInstance(previousTopFrame);
    }

    // An entry with its publication (and featuring) in Unix seconds; 0 leaves the step untaken.
    static commons::MapEntry Dated(const std::string& creator, const std::string& name,
                                   std::int64_t published, std::int64_t featured = 0,
                                   std::int64_t created = 1'600'000'000)
    {
        commons::MapEntry entry = Entry(creator, name, "TimeAttack", featured);
        // Calling the mutable accessor creates the date even for 0, so an untaken step is a date
        // that is present with zero seconds.
        entry.mutable_publishdata()->mutable_publisheddate()->set_seconds(published);
        entry.mutable_publishdata()->mutable_createddate()->set_seconds(created);
        return entry;
    }

    // The served lists are, in order, the featured, the community and the player's own levels.
    // None arrives in the order its tab shows, so a browser that merely kept the server's order
    // would fail. Fa is in both the featured and the community list.
    void ServeBrowserLevels()
    {
        ServeLists({Dated("u1", "Fa", 1'600'000'050, 1'600'000'100), Dated("u2", "Fb", 0, 1'600'000'300)},
                   {Dated("u3", "Ca", 1'600'000'100), Dated("u4", "Cb", 1'600'000'500),
                    Dated("u5", "Cunpublished", 0), Dated("u1", "Fa", 1'600'000'050, 1'600'000'100)},
                   {Dated("me", "Mold", 0, 0, 1'600'000'100), Dated("me", "Mnew", 0, 0, 1'600'000'900)});
        WriteOfficialMeta("wone", "Wone");
    }

    // Returns nothing because the ASSERT macros need a void function; cases reach the screen
    // through Browser() afterwards. The build must have ended before the list is read.
    void OpenBrowser()
    {
        ASSERT_NE(ScreenManager().OpenUI<CustomLevelUI>(), nullptr);
        Step();
        ASSERT_TRUE(StepUntilTrue([&] { return Browser().BuildTask().IsCompleted(); }));
        Step(2);
    }

    // Dereferences the screen without a check, so call it only while the browser is open.
    CustomLevelUI& Browser() { return *ScreenManager().GetUI<CustomLevelUI>(); }

    // The names the list shows, in order.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> names;
        for (const auto& record : Browser().List()->SlotData())
        {
            names.push_back(std::static_pointer_cast<UI::LevelSlotData>(record)->MapName);
        }
        return names;
    }

    // Takes the name of the toggle object under Tabs, such as "MyLevels", not a value of the Tab
    // enum.
    void ChooseTab(const std::string& tab)
    {
        Screens().Click(kBrowserPanel + std::string("Tabs/") + tab);
        Step();
    }

    // Replaces the whole text instead of adding to it: typing "b" and then "ba" stands for one
    // more letter. It does not wait for the search, so a case that needs the results waits for
    // SearchTask itself.
    void Type(const std::string& text)
    {
        Screens().Get<Platform::InputField>(kBrowserPanel + std::string("Search")).SetText(text);
        Step();
    }

    std::string SearchText()
    {
        return Screens().Get<Platform::InputField>(kBrowserPanel + std::string("Search")).GetText();
    }

    // Being shown and being usable are separate states: with the editor closed the button is
    // hidden and yet still interactable.
    bool CreateShown() { return Screens().Find(kBrowserPanel + std::string("CreateButton")).ActiveSelf(); }
    bool CreateUsable()
    {
        return Screens().Get<Platform::Button>(kBrowserPanel + std::string("CreateButton")).Interactable();
    }

    static CallScript Found(const std::vector<commons::MapEntry>& maps)
    {
        return Answer<frontend::SearchMapResponse>(maps);
    }

    // Call it before the browser opens, as the create rule cases do, so that the opening already
    // sees the new value.
    void CloseContents(const std::string& closed)
    {
        auto tables = Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
        // The old rows of this key go first, which leaves a single row to answer for it.
        std::erase_if(tables->GameConfigData,
                      [](const auto& entry) { return entry->Key == CustomLevelUI::kClosedContentsKey; });
        tables->GameConfigData.push_back(std::make_shared<const Engine::Data::GameConfigData>(
            Engine::Data::GameConfigData{CustomLevelUI::kClosedContentsKey, closed}));
        Engine::Data::DataManager::Instance().ConvertToData(*tables);
    }

    BrowserTopFrameSeam topFrame;
    UI::ITopFrameUI* previousTopFrame = nullptr;
    BrowserTutorialSeam tutorial;
};

// ---- tabs -----------------------------------------------------------------------------------------------

TEST_F(CustomLevelBrowserFixture, EachTabShowsItsLevelsNewestFirst)
{
    ServeBrowserLevels();
    OpenBrowser();
    EXPECT_FALSE(topFrame.shown) << "the browser takes the whole view";
    EXPECT_FALSE(Browser().List()->IsLoadingPanelShown());
    // The screen asset starts on the featured tab.
    EXPECT_EQ(Browser().CurrentTab(), CustomLevelUI::Tab::Featured);
    // Featuring dates decide here: Fb at 1'600'000'300 comes before Fa at 1'600'000'100. Fb shows
    // although its publication is 0.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fb", "Fa"}));

    // Community levels that are also featured count as new; unpublished ones do not show.
    ChooseTab("New");
    // Publication dates decide: Cb ends in 500, Ca in 100 and Fa in 050. Sorted by its featuring
    // date, Fa would tie with Ca instead of coming last.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cb", "Ca", "Fa"}));
    ChooseTab("Official");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wone"}));
    ChooseTab("MyLevels");
    // Own levels go by creation, 900 before 100, and show without being published.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Mnew", "Mold"}));

    // Without a tab every record shows, by name from A to Z.
    Browser().SetTab(CustomLevelUI::Tab::None);
    Step();
    // Two featured, four community, two own and one official level make nine records. Fa appears
    // twice because two lists carry it and the records are not merged.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ca", "Cb", "Cunpublished", "Fa", "Fa", "Fb", "Mnew", "Mold",
                                                 "Wone"}));

    ASSERT_TRUE(ScreenManager().CloseUI<CustomLevelUI>());
    Step();
    EXPECT_TRUE(topFrame.shown);
}

// Calls the comparisons directly, with no lobby or server, to pin down the ties that the tab cases
// do not reach.
TEST(CustomLevelListOrder, NamesIgnoreCaseFirstAndDatesCompareByTheirInstant)
{
    using List = UI::CustomLevelListUI;
    // Compared by character code, "Beta" would come first, since capitals precede small letters.
    EXPECT_TRUE(List::IsBefore(std::string("alpha"), std::string("Beta")));
    // The two names are equal once case is ignored, so the tie falls to the exact characters and
    // the capital wins. Without that second step the order of such names would be undecided.
    EXPECT_TRUE(List::IsBefore(std::string("Beta"), std::string("beta")));
    EXPECT_FALSE(List::IsBefore(std::string("beta"), std::string("Beta")));
    EXPECT_TRUE(List::IsBefore(std::string("Ab"), std::string("abc")));
    const Engine::DateTime early = Engine::DateTime{} + std::chrono::seconds(10);
    const Engine::DateTime late = Engine::DateTime{} + std::chrono::seconds(20);
    EXPECT_TRUE(List::IsBefore(early, late));
    EXPECT_FALSE(List::IsBefore(late, early));
    // Equal dates must give false both ways, because a sort needs a strict ordering.
    EXPECT_FALSE(List::IsBefore(late, late));
}

// ---- search ---------------------------------------------------------------------------------------------

TEST_F(CustomLevelBrowserFixture, SearchResultsShowByNameAndTheTextFiltersTheTabsAfterABuild)
{
    ServeBrowserLevels();
    OpenBrowser();
    ChooseTab("MyLevels");
    // Set before the typing, which is what starts the search. The answer comes in reverse order of
    // name to show that the list sorts it.
    server.SetDefault(kSearchMap, Found({Dated("u9", "Zeta Old", 1), Dated("u8", "alpha old", 1)}));
    Type("old");
    ASSERT_TRUE(StepUntilTrue([&] { return Browser().SearchTask().IsCompleted(); }));
    Step();
    // The backend's answer and the own level whose name starts with the text, unfiltered by the tab.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"alpha old", "Zeta Old"}));
    ASSERT_EQ(server.Calls(kSearchMap).size(), 1u);
    EXPECT_EQ(server.Calls(kSearchMap)[0].Request<frontend::SearchMapRequest>().value(), "old");

    // A build replaces the results with the tab, filtered by the text anywhere in the name.
    Type("ol");
    // Lets this search end before the refresh, so its results cannot arrive on top of the rebuilt
    // tab.
    ASSERT_TRUE(StepUntilTrue([&] { return Browser().SearchTask().IsCompleted(); }));
    Screens().Click(kBrowserPanel + std::string("RefreshButton"));
    ASSERT_TRUE(StepUntilTrue([&] { return Browser().BuildTask().IsCompleted(); }));
    Step();
    // MyLevels is still the chosen tab: Mold contains "ol" and Mnew does not, while the two found
    // levels are gone with the search results.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Mold"}));

    // An emptied field shows the whole tab again, with no search.
    const std::size_t searches = server.Calls(kSearchMap).size();
    Type("");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Mnew", "Mold"}));
    EXPECT_EQ(server.Calls(kSearchMap).size(), searches);

    // Switching the tab empties the field and shows the new tab unfiltered.
    Type("Mn");
    // The search for "Mn" must be over before the tab changes, so the result below is due to the
    // tab alone.
    ASSERT_TRUE(StepUntilTrue([&] { return Browser().SearchTask().IsCompleted(); }));
    ChooseTab("New");
    EXPECT_EQ(SearchText(), "");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cb", "Ca", "Fa"}));
}

TEST_F(CustomLevelBrowserFixture, ASecondLetterCancelsTheFirstSearchWithoutALoggedError)
{
    ServeBrowserLevels();
    OpenBrowser();
    // Logging has to work for the check that nothing was logged to mean anything; the failure at
    // the end of the case proves that it does.
    Core::DebugPrint::Instance().Init(true, true);
    Core::DebugPrint::Instance().IsSaveFile = false;
    LogCapture log;
    // Scripts are taken in the order they were queued. This one holds its call until the client
    // cancels it and then ends with CANCELLED.
    server.Enqueue(kSearchMap, CallScript().WaitForCancel().Fail(grpc::StatusCode::CANCELLED));
    server.Enqueue(kSearchMap, Found({Dated("u9", "Bz", 1), Dated("u9", "ba", 1)}));
    Type("b");
    // A copy of the first task, because SearchTask() returns the second search's task after the
    // next typing.
    const Platform::Task<void> first = Browser().SearchTask();
    // The first call is held at the server, so the second takes the second script.
    ASSERT_TRUE(StepUntilTrue([&] { return server.Calls(kSearchMap).size() == 1; }));
    Type("ba");
    ASSERT_TRUE(StepUntilTrue([&] { return first.IsCompleted() && Browser().SearchTask().IsCompleted(); }));
    Step();
    // Being overtaken ends the first task normally, so code waiting on it meets no exception.
    EXPECT_FALSE(first.IsFaulted());
    // Ignoring case puts "ba" before "Bz"; by character code it would be the other way round.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"ba", "Bz"}));
    EXPECT_FALSE(log.Logged("SearchMapAsync")) << "an overtaken search is not an error";

    // Any other failure is logged and keeps what the list shows.
    server.Enqueue(kSearchMap, CallScript().Fail(grpc::StatusCode::INTERNAL, "down"));
    Type("bad");
    ASSERT_TRUE(StepUntilTrue([&] { return Browser().SearchTask().IsCompleted(); }));
    EXPECT_TRUE(log.Logged("SearchMapAsync: "));
    Core::DebugPrint::Destroy();
}

// ---- refresh and opening --------------------------------------------------------------------------------

TEST_F(CustomLevelBrowserFixture, RefreshReloadsEverythingOnceAndEveryOpeningRefetchesTheOwnLevels)
{
    ServeBrowserLevels();
    OpenBrowser();
    // The opening has fetched each of these lists once; the counts further down build on that.
    ASSERT_EQ(server.Calls(kListFeatured).size(), 1u);
    ASSERT_EQ(server.Calls(kListMine).size(), 1u);

    // Two presses in a row start one build; the list waits under its loading panel meanwhile.
    Screens().Click(kBrowserPanel + std::string("RefreshButton"));
    // Checked without a step in between, so the panel must come up with the press itself.
    EXPECT_TRUE(Browser().List()->IsLoadingPanelShown());
    EXPECT_FALSE(CreateShown());
    // Raises the click event directly, so holding back a second build is up to the code behind the
    // button.
    Screens().Get<Platform::Button>(kBrowserPanel + std::string("RefreshButton")).OnClick().Invoke();
    ASSERT_TRUE(StepUntilTrue([&] { return Browser().BuildTask().IsCompleted(); }));
    // Extra steps give a wrongly started second build time to reach the server and show in the
    // counts.
    Step(3);
    // One fetch from the opening and one from the refresh; a second build would make it three.
    EXPECT_EQ(server.Calls(kListFeatured).size(), 2u);
    EXPECT_EQ(server.Calls(kListCommunity).size(), 2u);
    EXPECT_FALSE(Browser().List()->IsLoadingPanelShown());
    EXPECT_TRUE(CreateShown());

    // Closing and opening again fetches only the own levels.
    ASSERT_TRUE(ScreenManager().CloseUI<CustomLevelUI>());
    Step();
    OpenBrowser();
    EXPECT_EQ(server.Calls(kListFeatured).size(), 2u);
    // Opening, refresh and reopening make three, while the featured list stays at two and is shown
    // from what the store already holds.
    EXPECT_EQ(server.Calls(kListMine).size(), 3u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fb", "Fa"}));
}

// ---- the create button ----------------------------------------------------------------------------------

struct CreateRuleCase
{
    std::string name;
    bool tutorialPlaying;
    bool tutorialCompleted;
    // The closed contents as one comma-separated text, in the form the game configuration holds
    // it.
    std::string closed;
    bool shown;
    // Also the expected state of the MyLevels toggle, and the opposite of whether the
    // CreateMapInfo hint shows.
    bool usable;
};

// GoogleTest finds this by the argument's namespace, so it must stay next to the struct; failures
// then print the case's name instead of raw bytes.
void PrintTo(const CreateRuleCase& rule, std::ostream* out)
{
    *out << rule.name;
}

// The fixture already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class CustomLevelCreateRuleTest : public CustomLevelBrowserFixture,
                                  public ::testing::WithParamInterface<CreateRuleCase>
{
};

TEST_P(CustomLevelCreateRuleTest, TheCreateButtonFollowsTheTutorialAndTheClosedContents)
{
    const CreateRuleCase& rule = GetParam();
    // Both flags are written in each case because SetUp has already marked the tutorial as
    // completed.
    tutorial.playingCreateMap = rule.tutorialPlaying;
    tutorial.completed = rule.tutorialCompleted;
    CloseContents(rule.closed);
    ServeBrowserLevels();
    OpenBrowser();
    EXPECT_EQ(CreateShown(), rule.shown);
    EXPECT_EQ(CreateUsable(), rule.usable);
    EXPECT_EQ(Screens().Get<Platform::Toggle>(kBrowserPanel + std::string("Tabs/MyLevels")).Interactable(),
              rule.usable);
    EXPECT_EQ(Screens().Find(kBrowserPanel + std::string("CreateMapInfo")).ActiveSelf(), !rule.usable);

    // The rule holds again after every refresh.
    Screens().Click(kBrowserPanel + std::string("RefreshButton"));
    ASSERT_TRUE(StepUntilTrue([&] { return Browser().BuildTask().IsCompleted(); }));
    Step();
    // A refresh hides the button while it builds, so this catches one that brings it back without
    // asking the rule.
    EXPECT_EQ(CreateShown(), rule.shown);
}

// While the tutorial plays, the button is usable although the step is not yet completed. The last
// two cases differ by one blank: "Shop,MapEditor" hides the button, but "Shop, MapEditor" does
// not, since the entry is compared with its blank. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, CustomLevelCreateRuleTest,
    ::testing::Values(CreateRuleCase{"BeforeTheTutorial", false, false, "", true, false},
                      CreateRuleCase{"DuringTheTutorial", true, false, "", true, true},
                      CreateRuleCase{"AfterTheTutorial", false, true, "", true, true},
                      CreateRuleCase{"EditorClosed", false, true, "Shop,MapEditor", false, true},
                      CreateRuleCase{"BlankBeforeTheEntry", false, true, "Shop, MapEditor", true, true}),
    [](const ::testing::TestParamInfo<CreateRuleCase>& info) { return info.param.name; });

// Relies on SetUp's completed tutorial, which makes the button usable.
TEST_F(CustomLevelBrowserFixture, TheCreateButtonOpensTheNewLevelPopup)
{
    ServeBrowserLevels();
    OpenBrowser();
    Screens().Click(kBrowserPanel + std::string("CreateButton"));
    Step(2);
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::CreateLevelPopupUI>());
}

} // namespace
} // namespace Vantrel::Testing
