// The shared controls in the lobby, clicked through the event system on the virtual clock: the click-sound
// button and toggle, the sliding switch, and the tier badge against the content set's tier table and the
// common sprite atlas.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/MmrTierData.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFactory.h"
#include "ui/AtlasIconInspector.h"
#include "ui/MmrTierIcon.h"
#include "ui/ToggleSwitch.h"
#include "ui/VTButton.h"
#include "ui/VTToggle.h"
#include "ui/lobby/IMMRTierUI.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

// Builds the controls under a canvas added to the lobby scene, clicks them by path through a
// WidgetDriver, and reads the outcome from the control, the sound manager or the driver.
// SharedControls holds the canvas and the driver; the other fixtures derive from it and add their
// control in SetUp or in the test body. The driver's clicks step the same clock as the test, so a
// slide has already moved a little when Click returns. Paths given to the driver start at the
// names of objects directly under that canvas.
constexpr std::int32_t kClickSound = 20001;

// A canvas of the lobby scene for controls made by the test, with a driver over it.
class SharedControls : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        _canvas = &Platform::UIFactory::CreateCanvas("Controls");
        _canvas->SetSortingOrder(500);
        // The canvas has to exist first, because its transform is the root of the driver's paths.
        // The callback captures this fixture, so the driver advances time through the fixture's
        // own Step.
        driver = std::make_unique<WidgetDriver>(engine, _canvas->transform(), [this] { Step(); });
    }
    void TearDown() override
    {
        // The driver was built over the engine and the canvas and calls back into this fixture, so
        // it goes before the base class takes the lobby down.
        driver.reset();
        LobbyScreenFixture::TearDown();
    }

    Platform::Transform& Canvas() { return _canvas->transform(); }
    // A running total of the sound manager, so a test compares two readings and never relies on
    // the absolute value.
    std::uint64_t Plays() const { return Core::SoundManager::Instance().PlayRequests(); }

    std::unique_ptr<WidgetDriver> driver;

private:
    Platform::Canvas* _canvas = nullptr;
};

struct ClickSoundCase
{
    const char* name;
    enum Kind
    {
        Button,
        Toggle,
        // An image with a VTButton on it but no Button component; the two flags below are not read
        // for this kind.
        BareImage,
    } kind;
    bool interactable;
    bool componentEnabled;
    // Play requests expected from one click; the test clicks twice and so expects double.
    std::uint64_t sounds;
};

class ClickSounds : public SharedControls, public ::testing::WithParamInterface<ClickSoundCase>
{
};

TEST_P(ClickSounds, OnlyAControlThatTakesInputSounds)
{
    const ClickSoundCase& c = GetParam();
    Platform::GameObject* control = nullptr;
    if (c.kind == ClickSoundCase::Button)
    {
        Platform::Button& button = Platform::UIFactory::CreateButton("Control", Canvas(), "Go", {200, 80});
        button.SetInteractable(c.interactable);
        button.SetEnabled(c.componentEnabled);
        control = &button.gameObject();
        control->AddComponent<UI::VTButton>().SetAudioID(kClickSound);
    }
    else if (c.kind == ClickSoundCase::Toggle)
    {
        Platform::Toggle& toggle = Platform::UIFactory::CreateToggle("Control", Canvas(), "Sound", {200, 80});
        toggle.SetInteractable(c.interactable);
        toggle.SetEnabled(c.componentEnabled);
        control = &toggle.gameObject();
        control->AddComponent<UI::VTToggle>().SetAudioID(kClickSound);
    }
    else
    {
        control = &Platform::UIFactory::CreateImage("Control", Canvas(), {200, 80}).gameObject();
        control->AddComponent<UI::VTButton>().SetAudioID(kClickSound);
    }
    // Lets the new components run a frame before the first reading, so that requests made while
    // they start are not counted as clicks.
    Step();
    const std::uint64_t before = Plays();
    driver->Click(c.kind == ClickSoundCase::Toggle ? "Control/Background" : "Control");
    // The second click shows that the sound repeats: an interactable toggle goes over and back and
    // must sound both times, 2 * 1 = 2 requests, while a silent control stays at 2 * 0 = 0.
    driver->Click(c.kind == ClickSoundCase::Toggle ? "Control/Background" : "Control");
    EXPECT_EQ(Plays() - before, 2 * c.sounds);
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, ClickSounds,
    ::testing::Values(ClickSoundCase{"InteractableButton", ClickSoundCase::Button, true, true, 1},
                      ClickSoundCase{"NonInteractableButton", ClickSoundCase::Button, false, true, 0},
                      ClickSoundCase{"DisabledButton", ClickSoundCase::Button, true, false, 0},
                      ClickSoundCase{"NoButtonAtAll", ClickSoundCase::BareImage, true, true, 1},
                      ClickSoundCase{"InteractableToggle", ClickSoundCase::Toggle, true, true, 1},
                      ClickSoundCase{"NonInteractableToggle", ClickSoundCase::Toggle, false, true, 0}),
    [](const ::testing::TestParamInfo<ClickSoundCase>& info) { return std::string(info.param.name); });

class SlidingSwitch : public SharedControls
{
protected:
    void SetUp() override
    {
        SharedControls::SetUp();
        slider = &Platform::UIFactory::CreateSlider("Switch", Canvas(), {200, 80});
        toggleSwitch = &slider->gameObject().AddComponent<UI::ToggleSwitch>();
        // Records the announcements in order, so the tests can check how many came and when,
        // besides the last state.
        toggleSwitch->ToggleOn().AddListener([this](bool on) { heard.push_back(on); });
        Step();
    }

    Platform::Slider* slider = nullptr;
    UI::ToggleSwitch* toggleSwitch = nullptr;
    std::vector<bool> heard;
};

TEST_F(SlidingSwitch, AClickSlidesToTheOtherEndAndAnnouncesOnlyWhenTheSlideEnds)
{
    // The slider itself refuses input; the click is taken by the switch, which then moves the
    // slider's value.
    EXPECT_FALSE(slider->IsInteractable());
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    driver->Click("Switch");
    // The state flips with the click, while the value and the announcement follow later. Code that
    // reads IsToggleOn during a slide therefore sees the target, not the position.
    EXPECT_FALSE(toggleSwitch->IsToggleOn());
    StepSeconds(toggleSwitch->AnimationDuration() / 2.0f);
    EXPECT_GT(slider->Value(), 0.0f);
    EXPECT_LT(slider->Value(), 1.0f);
    EXPECT_TRUE(heard.empty());
    // Half a duration has passed already, so another full one carries the slide safely beyond its
    // end whatever the frame length.
    StepSeconds(toggleSwitch->AnimationDuration());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(SlidingSwitch, ASecondClickReversesTheSlideFromWhereItWasAndOnlyTheFinalStateIsAnnounced)
{
    driver->Click("Switch");
    Step(5);
    const float reached = slider->Value();
    ASSERT_LT(reached, 1.0f);
    // Both bounds are preconditions: at either end there would be no slide left to reverse and the
    // checks below would prove nothing.
    ASSERT_GT(reached, 0.0f);
    driver->Click("Switch");
    EXPECT_TRUE(toggleSwitch->IsToggleOn());
    // The reversed slide starts where the first had come to (within the two frames of the click).
    EXPECT_LT(slider->Value(), 1.0f);
    EXPECT_NEAR(slider->Value(), reached, 0.2f);
    StepSeconds(toggleSwitch->AnimationDuration() + 0.1f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // The switch began in the on state and ends in it, yet true is still announced once. The
    // abandoned slide to off leaves no entry.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(SlidingSwitch, SettingTheStateAnnouncesAtOnceAndDisablingMidSlideEndsSilentlyAtTheStatesEnd)
{
    // Setting the state from code skips the slide: the announcement and the end value are both
    // there without a step in between.
    toggleSwitch->SetIsToggleOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);

    driver->Click("Switch");
    Step(5);
    ASSERT_GT(slider->Value(), 0.0f);
    ASSERT_LT(slider->Value(), 1.0f);
    // The click had turned the switch on, so deactivating it in mid-slide must put the value at 1
    // at once, not leave it where it stood.
    slider->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(toggleSwitch->SliderValue(), 1.0f);
    slider->gameObject().SetActive(true);
    StepSeconds(toggleSwitch->AnimationDuration() + 0.1f);
    // The one entry is from SetIsToggleOn above. The interrupted slide to on is not announced,
    // neither when it is cut off nor after the object is active again.
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    EXPECT_FALSE(toggleSwitch->IsSliding());
}

// The tier overview as the badge opens it.
class CountingTierOverview final : public UI::IMMRTierUI
{
public:
    // Registers itself as the instance the badge reaches through the interface, and the destructor
    // clears it, so no pointer to a test's local object outlives the test.
    CountingTierOverview() { SetInstance(this); }
    ~CountingTierOverview() override { SetInstance(nullptr); }
    void Open() override { ++opened; }
    int opened = 0;
};

class TierBadge : public SharedControls
{
protected:
    void SetUp() override
    {
        SharedControls::SetUp();
        Platform::GameObject* made = Platform::PrefabRegistry::Instantiate("ui/MmrTierIcon", &Canvas());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // badge without checking it again.
        ASSERT_NE(made, nullptr);
        // The driver paths in the tests below begin with this name.
        made->SetName("Badge");
        badge = made->GetComponent<UI::MmrTierIcon>();
        ASSERT_NE(badge, nullptr);
        Step();
    }

    // Shows the rating as the lobby does: icon, name.
    void Show(double rating, bool ranked)
    {
        badge->RefreshTierIcon(rating, ranked);
        badge->RefreshMmrName(rating, ranked);
    }
    static std::string Localized(const std::string& key)
    {
        return Engine::Data::LocalizationManager::Instance().Get(key);
    }
    void ExpectTier(const Engine::Data::MmrTierData& tier, const std::string& what)
    {
        EXPECT_EQ(driver->SpriteName("Badge/TierIcon"), tier.IconPath) << what;
        // A sub-tier path of nothing but spaces or tabs counts as no icon: for " " the search
        // finds no other character, and the sub-icon must then be hidden.
        const bool blank = tier.SubTierIconPath.find_first_not_of(" \t") == std::string::npos;
        EXPECT_EQ(driver->Shown("Badge/TierIcon/SubTierIcon"), !blank) << what;
        if (!blank)
        {
            EXPECT_EQ(driver->SpriteName("Badge/TierIcon/SubTierIcon"), tier.SubTierIconPath) << what;
        }
        EXPECT_EQ(driver->Text("Badge/TierName"), Localized(tier.NameKey)) << what;
    }

    UI::MmrTierIcon* badge = nullptr;
};

TEST_F(TierBadge, EveryTierOfTheTableShowsItsIconSubIconAndNameAndTheEndsTakeTheOuterTiers)
{
    const auto& tiers = Engine::Data::DataManager::Instance().MmrTierData();
    // With fewer than two rows the first and last tier would be the same, and the checks beyond
    // both ends could not tell them apart.
    ASSERT_GE(tiers.size(), 2u);
    for (std::size_t n = 0; n < tiers.size(); ++n)
    {
        const Engine::Data::MmrTierData& tier = *tiers[n];
        Show(tier.OrdinalMin, true);
        ExpectTier(tier, "the lowest rating of row " + std::to_string(n + 1));
    }
    // Ratings outside the table are clamped to its nearest row, which takes the rows to be in
    // ascending order of rating.
    Show(tiers.front()->OrdinalMin - 1000.0, true);
    ExpectTier(*tiers.front(), "below the table");
    Show(tiers.back()->OrdinalMax + 1000.0, true);
    ExpectTier(*tiers.back(), "above the table");
    // The atlas holds every sprite the table names.
    EXPECT_FALSE(driver->SpriteName("Badge/TierIcon").empty());
}

TEST_F(TierBadge, AnUnrankedPlayerShowsTheMedalAndTheUnrankedNameWithoutASubTier)
{
    const auto& tiers = Engine::Data::DataManager::Instance().MmrTierData();
    // From a tier with a sub-tier icon, so that hiding it is seen.
    for (const auto& tier : tiers)
    {
        if (tier->SubTierIconPath.find_first_not_of(" \t") != std::string::npos)
        {
            Show(tier->OrdinalMin, true);
            break;
        }
    }
    ASSERT_TRUE(driver->Shown("Badge/TierIcon/SubTierIcon"));
    // The rating belongs to the last tier, so showing the medal proves that the ranked flag
    // decides before the rating is looked at.
    Show(tiers.back()->OrdinalMin, false);
    EXPECT_EQ(driver->SpriteName("Badge/TierIcon"), UI::MmrTierIcon::UNRANK_ICON_PATH);
    EXPECT_FALSE(driver->Shown("Badge/TierIcon/SubTierIcon"));
    EXPECT_EQ(driver->Text("Badge/TierName"), Localized(UI::MmrTierIcon::UNRANK_NAME_KEY));
    // If a lookup gave back the key itself for want of a text, the comparison above would still
    // pass; this one would not.
    EXPECT_NE(driver->Text("Badge/TierName"), UI::MmrTierIcon::UNRANK_NAME_KEY) << "the key has a text";

    badge->RefreshTrophies(1234);
    EXPECT_EQ(driver->Text("Badge/Trophies"), "1234");
}

TEST_F(TierBadge, AClickOpensTheTierOverview)
{
    // Has to exist before the click, since its constructor is what registers it.
    CountingTierOverview overview;
    driver->Click("Badge");
    EXPECT_EQ(overview.opened, 1);
}

TEST_F(SharedControls, TheAtlasIconShowsItsNamedSpriteWhenItStartsAndAnyOtherOnRequest)
{
    Platform::Image& image = Platform::UIFactory::CreateImage("Icon", Canvas(), {64, 64});
    // Inactive while the component is added and named, so that its start comes after the name is
    // set.
    image.gameObject().SetActive(false);
    auto& inspector = image.gameObject().AddComponent<UI::AtlasIconInspector>();
    inspector.SetIconName("IMG_ui_icon_gold_detail");
    image.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(driver->SpriteName("Icon"), "IMG_ui_icon_gold_detail");
    inspector.SetIcon("IMG_ui_icon_gem_detail");
    EXPECT_EQ(driver->SpriteName("Icon"), "IMG_ui_icon_gem_detail");
    // An unknown name clears the sprite; the gem icon from the call before must not stay on show.
    inspector.SetIcon("no such sprite");
    EXPECT_EQ(driver->SpriteName("Icon"), "");
}

} // namespace
} // namespace Vantrel::Testing
