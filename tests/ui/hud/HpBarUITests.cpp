// The runner's HP bar as its prefab shows it: the bar at current / max (full above the maximum), both
// gradient colours at the runner's ramp there, the number rounded halves-to-even, and a stealthed runner's
// bar updated but not shown. The name palette wraps any index around its colours.

#include "app/startup/StartupPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGradient.h"
#include "ui/hud/CharacterNameColorPalette.h"
#include "ui/hud/HpBarUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;

// Loads the shipped prefab and picks out the parts that the bar component drives: the progress
// value, the fill's gradient and the number. The tests call the component and read these parts, so
// they check what a player would see.
class HpBarPrefab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The content path comes first, then the prefabs, because Instantiate finds the bar by its
        // name among those loaded.
        Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
        _prefabs = Engine::StartupPrefabs::Load(*_content, Engine::StartupPrefabs::Folder());
        _root = Platform::PrefabRegistry::Instantiate("ui/hud/HpBarUI");
        ASSERT_NE(_root, nullptr);
        _bar = _root->GetComponent<UI::HpBarUI>();
        ASSERT_NE(_bar, nullptr);
        // The child paths are part of the prefab's layout. Renaming Bar, Fill or Number there
        // breaks the lookups here.
        _progress = _root->transform().Find("Bar")->gameObject().GetComponent<Platform::ProgressBar>();
        _gradient = _root->transform().Find("Bar/Fill")->gameObject().GetComponent<Platform::UIGradient>();
        _number = _root->transform().Find("Number")->gameObject().GetComponent<Platform::Text>();
        ASSERT_NE(_progress, nullptr);
        ASSERT_NE(_gradient, nullptr);
        ASSERT_NE(_number, nullptr);
    }

    Platform::Engine _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content =
        std::make_unique<Platform::Content::ContentSystem>();
    std::vector<std::shared_ptr<const Platform::DataPrefab>> _prefabs;
    Platform::GameObject* _root = nullptr;
    UI::HpBarUI* _bar = nullptr;
    Platform::ProgressBar* _progress = nullptr;
    Platform::UIGradient* _gradient = nullptr;
    Platform::Text* _number = nullptr;
};

// One refresh and its result: bar is the expected share from 0 to 1, and number is the expected
// text.
struct HpBarShown
{
    const char* name;
    float current;
    float max;
    float bar;
    const char* number;
};

class HpBarRefresh : public HpBarPrefab, public ::testing::WithParamInterface<HpBarShown>
{
};

TEST_P(HpBarRefresh, ShowsTheShareAndTheRoundedNumber)
{
    const HpBarShown& c = GetParam();
    _bar->Init(true);
    // The last argument says whether the bar may be shown. With true, the number must be active as
    // well.
    _bar->RefreshUI(c.current, c.max, true);
    EXPECT_FLOAT_EQ(_progress->Value(), c.bar);
    EXPECT_EQ(_number->GetText(), c.number);
    EXPECT_TRUE(_number->gameObject().ActiveSelf());
}

// 12.5, 3.5 and 2.5 are exact in binary, so they are true ties and go to the even neighbour: 12, 4
// and 2. Above the maximum only the bar is limited: 130 of 100 would be 1.3 and shows as 1, while
// the number stays 130. With a maximum of zero the bar must read 0 and not the result of 0 / 0.
INSTANTIATE_TEST_SUITE_P(Cases, HpBarRefresh,
                         ::testing::Values(HpBarShown{"Half", 50.0f, 100.0f, 0.5f, "50"},
                                           HpBarShown{"HalfDownToEven", 12.5f, 100.0f, 0.125f, "12"},
                                           HpBarShown{"HalfUpToEven", 3.5f, 10.0f, 0.35f, "4"},
                                           HpBarShown{"TwoAndAHalf", 2.5f, 10.0f, 0.25f, "2"},
                                           HpBarShown{"NearestBelowHalf", 7.4f, 10.0f, 0.74f, "7"},
                                           HpBarShown{"NearestAboveHalf", 7.6f, 10.0f, 0.76f, "8"},
                                           HpBarShown{"AboveTheMaximumIsFull", 130.0f, 100.0f, 1.0f, "130"},
                                           HpBarShown{"Empty", 0.0f, 100.0f, 0.0f, "0"},
                                           HpBarShown{"NoMaximumShowsEmpty", 0.0f, 0.0f, 0.0f, "0"}),
                         [](const ::testing::TestParamInfo<HpBarShown>& info)
                         { return std::string(info.param.name); });

TEST_F(HpBarPrefab, ColoursFollowTheOwnOrOtherRampAtTheShare)
{
    // Instantiating from the live object gives a second, separate bar, so the own and the other
    // ramp can be compared side by side.
    UI::HpBarUI& other = *Platform::Object::Instantiate(*_root).GetComponent<UI::HpBarUI>();
    auto* otherGradient =
        other.transform().Find("Bar/Fill")->gameObject().GetComponent<Platform::UIGradient>();

    _bar->Init(true);
    other.Init(false);
    // The colours are read after Init and before any refresh, so Init alone must already give the
    // full colour. The later refresh to 100 of 100 has to return to it.
    const Platform::Color ownFull = _gradient->Color1;
    const Platform::Color otherFull = otherGradient->Color1;
    EXPECT_EQ(_gradient->Color2, ownFull) << "both colours of the bar are one ramp colour";
    EXPECT_NE(ownFull, otherFull) << "the own runner's bar is coloured apart from the others";

    // Both bars get the same share, so a difference in colour can come only from the ramp that
    // Init chose.
    _bar->RefreshUI(50.0f, 100.0f, true);
    other.RefreshUI(50.0f, 100.0f, true);
    EXPECT_NE(_gradient->Color1, ownFull) << "half hit points take the ramp's middle colour";
    EXPECT_EQ(_gradient->Color1, _gradient->Color2);
    EXPECT_NE(_gradient->Color1, otherGradient->Color1);

    _bar->RefreshUI(100.0f, 100.0f, true);
    EXPECT_EQ(_gradient->Color1, ownFull);
    // 250 of 100 is a share of 2.5, which must take the same colour as 1.
    _bar->RefreshUI(250.0f, 100.0f, true);
    EXPECT_EQ(_gradient->Color1, ownFull) << "above the maximum the colour stays the full one";
}

TEST_F(HpBarPrefab, StealthedRunnersBarIsUpdatedButNotShown)
{
    _bar->Init(false);
    // The bar is switched off by hand first. This shows that a refresh for a hidden runner leaves
    // it off, while the value still moves to 30 / 120 = 0.25.
    _progress->gameObject().SetActive(false);
    _bar->RefreshUI(30.0f, 120.0f, false);
    EXPECT_FALSE(_progress->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(_progress->Value(), 0.25f);
    EXPECT_EQ(_number->GetText(), "30");

    // The same call with true is enough to bring the bar back, with no separate step to show it.
    _bar->RefreshUI(60.0f, 120.0f, true);
    EXPECT_TRUE(_progress->gameObject().ActiveSelf()) << "back out of stealth the bar shows again";
    EXPECT_FLOAT_EQ(_progress->Value(), 0.5f);
}

TEST_F(HpBarPrefab, ShareRefreshShowsTheBarWithoutTheNumber)
{
    _bar->Init(true);
    // The full refresh turns the number on, so that finding it off at the end is the work of the
    // overload below.
    _bar->RefreshUI(40.0f, 100.0f, true);
    _progress->gameObject().SetActive(false);
    // This overload takes the share itself. It has no hit points to print, so it hides the number,
    // and it shows the bar that was switched off above.
    _bar->RefreshUI(0.75f);
    EXPECT_FLOAT_EQ(_progress->Value(), 0.75f);
    EXPECT_TRUE(_progress->gameObject().ActiveSelf());
    EXPECT_FALSE(_number->gameObject().ActiveSelf());
}

// An index, which may be negative or past the end, and the position in the four-colour list it
// should pick.
struct NamePaletteIndex
{
    int index;
    int expected;
};

class NamePaletteWrap : public ::testing::TestWithParam<NamePaletteIndex>
{
protected:
    // The palette is a component on a game object, so an engine must be alive while the test runs.
    Platform::Engine _engine;
};

TEST_P(NamePaletteWrap, AnyIndexPicksAColourAroundTheList)
{
    // The four colours all differ, so a wrong position cannot pass by chance.
    const std::vector<Platform::Color> colours{Platform::Color(1, 0, 0, 1), Platform::Color(0, 1, 0, 1),
                                               Platform::Color(0, 0, 1, 1), Platform::Color(1, 1, 0, 1)};
    Platform::GameObject& object = Platform::GameObject::Create("Palette");
    auto& palette = object.AddComponent<UI::CharacterNameColorPalette>();
    palette.SetColors(colours);
    EXPECT_EQ(palette[GetParam().index], colours[static_cast<std::size_t>(GetParam().expected)]);
}

// Negative indexes count back from the end. In C++ -5 % 4 is -1, so the remainder alone is no
// valid position; adding 4 gives 3. -4 leaves no remainder and gives 0, and -9 gives 3 again, two
// rounds further back.
INSTANTIATE_TEST_SUITE_P(FourColours, NamePaletteWrap,
                         ::testing::Values(NamePaletteIndex{0, 0}, NamePaletteIndex{3, 3},
                                           NamePaletteIndex{4, 0}, NamePaletteIndex{5, 1},
                                           NamePaletteIndex{-1, 3}, NamePaletteIndex{-4, 0},
                                           NamePaletteIndex{-5, 3}, NamePaletteIndex{-9, 3}));

// With no colours there is no size to wrap around, since a remainder by zero is undefined. The
// palette must answer white for positive and negative indexes alike.
TEST(NamePaletteEmpty, GivesWhiteRatherThanFailing)
{
    // This test has no fixture, so it makes its own engine, which must come before the game object
    // and outlive the palette.
    Platform::Engine engine;
    auto& palette = Platform::GameObject::Create("Palette").AddComponent<UI::CharacterNameColorPalette>();
    EXPECT_EQ(palette[2], Platform::Color::White());
    EXPECT_EQ(palette[-1], Platform::Color::White());
}

} // namespace
