// The title screen's steps around the content download: the progress bar, the region settled from the game
// configuration, the control-tutorial split and the agreement gate. The shipped title under a real screen
// manager; the region chooser, the tutorials and the scene switch are the neighbours' seams, recorded.
#include "backend/account/UserDataManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Random.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/ui/TitleSeamsFixture.h"
#include "tests/support/ui/WidgetDriver.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace Vantrel::UI
{
namespace
{

// Calls the title's single steps directly, without a real download, and checks the widgets, the
// saved region, the analytics and the scene switches that follow. The base fixture's seams stand
// in for the region chooser, the tutorials and the scene manager, and their counters and flags
// steer and record each step. Tests that loop over cases or seeds reset the state they compare,
// because one title and one set of seams serve the whole test. FinishDownload is the common entry:
// it settles the region first and then chooses between the tutorial and the lobby.
class TitleStepsFixture : public Vantrel::Testing::TitleSeamsFixture
{
protected:
    void SetUp() override
    {
        title = &LoadTitle();
        engine.Step(0.016f);
    }

    void SetOpenRegions(const std::optional<std::string>& value)
    {
        Engine::Data::GameDataAsset asset;
        // No value leaves the table without an open_regions row, while an empty text adds a row
        // whose value is empty; the region test covers both.
        if (value)
        {
            asset.GameConfigData.push_back(std::make_shared<const Engine::Data::GameConfigData>(
                Engine::Data::GameConfigData{"open_regions", *value}));
        }
        Engine::Data::DataManager::Instance().ConvertToData(asset);
    }
    std::vector<std::string> UserProperties(const std::string& name) const
    {
        std::vector<std::string> values;
        for (const auto& entry : analytics.Entries())
        {
            // The kind is compared too, so an event that happens to have the same name is not
            // counted as a property.
            if (entry.kind == "user_property" && entry.name == name)
            {
                values.push_back(entry.value);
            }
        }
        return values;
    }
    int Lobbies() const { return scenes.Count(Engine::SceneType::LOBBY); }

    Engine::UserDataManager accounts;
    Vantrel::Testing::WidgetDriver driver{engine, screens.Layer(Core::UILayerType::Bottom),
                                          [this] { engine.Step(0.016f); }};
    TitleUI* title = nullptr;
};

TEST_F(TitleStepsFixture, TheProgressTextAndBarFollowTheDownload)
{
    struct Case
    {
        float ratio;
        const char* text;
        bool barShown;
    };
    // The text is rounded to a whole percentage but the bar goes by the ratio itself: 0.996
    // already reads 100% with the bar still shown, and only 1.0 hides it.
    const Case cases[] = {
        {0.0f, "0%", true},     {0.3f, "30%", true},   {0.504f, "50%", true},
        {0.996f, "100%", true}, {1.0f, "100%", false},
    };
    title->SetProgress(TitleUI::CheckingFilesText, 0.0f);
    EXPECT_EQ(driver.Text("TitleUI/LoadingText"), "Checking files");
    EXPECT_TRUE(driver.Shown("TitleUI/LoadingBar"));
    for (const Case& c : cases)
    {
        // The first two arguments stay at 1 and 10 in each case, so the expected texts can come
        // only from the ratio.
        title->UpdateDownloadProgress(1.0f, 10.0f, c.ratio);
        EXPECT_EQ(driver.Text("TitleUI/LoadingText"), c.text) << c.ratio;
        EXPECT_EQ(driver.Shown("TitleUI/LoadingBar"), c.barShown) << c.ratio;
        // The fill takes the unrounded ratio, for example 0.504 where the text says 50%.
        EXPECT_FLOAT_EQ(driver.Fill("TitleUI/LoadingBar/Fill"), c.ratio);
    }
}

TEST_F(TitleStepsFixture, TheRegionComesFromTheSavedChoiceTheOneOpenRegionOrTheChooser)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> openRegions;
        std::optional<std::string> saved;
        bool chooser;
        std::string selected;
    };
    // A single open region is taken without asking and saved in lower case, "EU" as "eu". With
    // several, a saved choice wins, and the chooser opens only when there is none.
    const Case cases[] = {
        {"no entry", std::nullopt, std::nullopt, false, ""},
        {"an empty entry", "", std::nullopt, false, ""},
        {"one region", "EU", std::nullopt, false, "eu"},
        {"three regions", "eu,us,asia", std::nullopt, true, "us"},
        {"three regions and a saved one", "eu,us,asia", "asia", false, "asia"},
    };
    // Otherwise the tutorial draw could keep a case out of the lobby at random.
    tutorials.completed = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Platform::PlayerPrefs::DeleteAll();
        // The options are reloaded after the preferences are cleared, so a region saved by one
        // case does not reach the next. The "eu" of the third case would otherwise keep the
        // chooser closed in the fourth.
        accounts.LoadGameOptionData();
        if (c.saved)
        {
            accounts.GameOptions()->SetSelectedRegion(*c.saved);
        }
        SetOpenRegions(c.openRegions);
        // Assigning a new value resets the open count and the callback while the seam object
        // itself stays where it is.
        regions = Vantrel::Testing::TitleRegionsSeam();
        scenes.switches.clear();
        Vantrel::Testing::LogCapture caseLog;

        title->FinishDownload();
        EXPECT_EQ(regions.opened, c.chooser ? 1 : 0);
        if (c.chooser)
        {
            EXPECT_EQ(Lobbies(), 0) << "the lobby waits for the player's region";
            accounts.GameOptions()->SetSelectedRegion("us"); // the chooser saves the confirmed region
            // Calling the stored callback plays the chooser closing, which is what lets the title
            // go on to the lobby.
            regions.closeCallBack_();
        }
        EXPECT_EQ(Lobbies(), 1);
        EXPECT_EQ(accounts.GameOptions()->SelectedRegion().value_or(""), c.selected);
        EXPECT_EQ(caseLog.Logged("\"open_regions\""), !c.openRegions || c.openRegions->empty())
            << "one warning";
    }
}

TEST_F(TitleStepsFixture, NewPlayersAreSplitBetweenTheControlTutorialAndTheLobby)
{
    // Completed already: no draw, no property, the lobby.
    tutorials.completed = true;
    Platform::Random::Of(engine).InitState(1);
    // A second generator with the same seed gives the number the engine's generator must still
    // return first; a draw inside FinishDownload would have moved it on.
    const std::uint32_t untouched = Platform::Random(1).NextUInt();
    title->FinishDownload();
    EXPECT_EQ(Platform::Random::Of(engine).NextUInt(), untouched) << "nothing was drawn";
    EXPECT_TRUE(UserProperties("tutorial").empty());
    EXPECT_EQ(Lobbies(), 1);

    // New players over many seeds: about half start the tutorial and stay; the rest are marked done.
    tutorials.completed = false;
    int tutorialStarts = 0;
    for (int seed = 1; seed <= 200; ++seed)
    {
        Platform::Random::Of(engine).InitState(seed);
        // The counters are reset for each seed, but the analytics are not, so the property counts
        // below cover all 200 runs.
        tutorials.startAttempts = tutorials.completeRequests = 0;
        scenes.switches.clear();
        title->FinishDownload();
        const bool started = tutorials.startAttempts == 1 && tutorials.completeRequests == 0;
        tutorialStarts += started ? 1 : 0;
        EXPECT_EQ(Lobbies(), started ? 0 : 1) << seed;
        EXPECT_EQ(tutorials.completeRequests, started ? 0 : 1) << seed;
    }
    // An even split of 200 gives about 100 with a standard deviation near 7, so 70 and 130 leave
    // wide room. The seeds are fixed, so the result repeats from run to run.
    EXPECT_GT(tutorialStarts, 70);
    EXPECT_LT(tutorialStarts, 130);
    const auto properties = UserProperties("tutorial");
    EXPECT_EQ(std::count(properties.begin(), properties.end(), "ver_b"), tutorialStarts);
    EXPECT_EQ(std::count(properties.begin(), properties.end(), "skip"), 200 - tutorialStarts);

    // A tutorial that cannot start counts as a skip.
    tutorials.startable = false;
    analytics.Clear();
    for (int seed = 1; seed <= 20; ++seed)
    {
        Platform::Random::Of(engine).InitState(seed);
        title->FinishDownload();
    }
    // The 20 seeds include players drawn for the tutorial as well as for the lobby, and each must
    // send exactly one "skip".
    EXPECT_EQ(UserProperties("tutorial"), std::vector<std::string>(20, "skip"));
}

TEST_F(TitleStepsFixture, TheAgreementGateAsksOnlyWhileTheDeviceRemembersNoAgreement)
{
    int callbacks = 0;
    title->GetAgreement([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(driver.Shown("TitleUI/Agreement"));
    EXPECT_TRUE(title->Agreement()->HasOnCloseCallback());
    ASSERT_EQ(analytics.Entries().size(), 1u);
    EXPECT_EQ(analytics.Entries()[0].name, "open_agreement");

    // Hidden by hand, so that finding it hidden after the second call shows that call did not open
    // it again.
    title->Agreement()->gameObject().SetActive(false);
    Platform::PlayerPrefs::SetString(AgreementUI::PreferenceKey, "True");
    analytics.Clear();
    title->GetAgreement([&] { ++callbacks; });
    // The one callback is the second call's, run before GetAgreement returned; the first call's is
    // still waiting for the player.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(driver.Shown("TitleUI/Agreement"));
    EXPECT_TRUE(analytics.Entries().empty());
}

} // namespace
} // namespace Vantrel::UI
