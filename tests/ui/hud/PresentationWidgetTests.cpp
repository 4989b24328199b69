// The scenes' small widgets: a held control's hold reports on real time, the scenery quality switch, the
// side menu's ratio for the screen's aspect, and the helpers that tie sliders and scroll views together.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"
#include "ui/hud/ClickHandler.h"
#include "ui/hud/EnvQuallitySetter.h"
#include "ui/hud/RightSideMenuRatioSetter.h"
#include "ui/hud/SliderScrollbar.h"
#include "ui/hud/UpdateSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace Vantrel;

// Drives five small widgets directly and checks their effect on the objects around them. Each case
// builds its objects in code on its own engine, sets the widget up, then steps frames or calls the
// widget's method and reads the result. Holds, the scenery's first state and the menu ratio are
// checked after a step, while the slider and scroll helpers must have acted when their call
// returns. Time scale and quality level are set through static calls, so the tests that change
// them put fixed values back for later cases.
struct ClickHoldCadence
{
    const char* name;
    float interval;
    float frame;
    float timeScale;
    int frames;
    // The frames (1-based, after the press) whose updates report a hold.
    std::vector<int> holdFrames;
};

class ClickHandlerHold : public ::testing::TestWithParam<ClickHoldCadence>
{
protected:
    Platform::Engine _engine;
};

TEST_P(ClickHandlerHold, ReportsAfterThePressFrameThenEveryIntervalOfRealTime)
{
    const ClickHoldCadence& c = GetParam();
    Platform::GameObject& control = Platform::GameObject::Create("Control");
    auto& handler = control.AddComponent<UI::Widgets::ClickHandler>();
    handler.SetIntervalTime(c.interval);
    std::vector<int> holds;
    // Lives outside the loop because the hold listener captures it by reference. It is still 0
    // during the press, so a hold reported by the press itself would be recorded as frame 0 and
    // fail the comparison.
    int frame = 0;
    int downs = 0;
    handler.PointerDown.AddListener([&] { ++downs; });
    handler.PointerHold.AddListener([&] { holds.push_back(frame); });
    _engine.Step(0.02f);
    Platform::Time::SetTimeScale(c.timeScale);

    Platform::PointerEventData pointer(nullptr);
    handler.OnPointerDown(pointer);
    EXPECT_EQ(downs, 1);
    for (frame = 1; frame <= c.frames; ++frame)
    {
        _engine.Step(c.frame);
    }
    // Only non-fatal checks stand between setting the scale and this line, so a failed check
    // cannot skip the reset.
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(holds, c.holdFrames);
}

// With a 0.1 interval and 0.03 frames, three frames after a report make 0.09 and the fourth makes
// 0.12, hence 1, 5, 9. The wait restarts at each report; carrying the spare 0.02 over would bring
// the third report forward to frame 8. A 0.25 frame spans two intervals but still reports once. If
// scaled time were used, slow motion would add only 0.003 a frame and fast motion 0.12, giving
// other frames than these.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickHandlerHold,
    ::testing::Values(ClickHoldCadence{"ShortFrames", 0.1f, 0.03f, 1.0f, 10, {1, 5, 9}},
                      ClickHoldCadence{"ShorterInterval", 0.05f, 0.03f, 1.0f, 10, {1, 3, 5, 7, 9}},
                      ClickHoldCadence{"LongFramesReportOncePerFrame", 0.1f, 0.25f, 1.0f, 4, {1, 2, 3, 4}},
                      ClickHoldCadence{"SlowMotionKeepsTheRealCadence", 0.1f, 0.03f, 0.1f, 10, {1, 5, 9}},
                      ClickHoldCadence{"FastMotionKeepsTheRealCadence", 0.1f, 0.03f, 4.0f, 10, {1, 5, 9}}),
    [](const ::testing::TestParamInfo<ClickHoldCadence>& info) { return std::string(info.param.name); });

TEST(ClickHandlerRelease, UpStopsHoldsAndDisablingWhilePressedReportsUpThenEnablesUnpressed)
{
    // The counts outlive the engine, whose teardown disables the handler and so reports one more up.
    int ups = 0;
    int holds = 0;
    int clicks = 0;
    Platform::Engine engine;
    Platform::GameObject& control = Platform::GameObject::Create("Control");
    auto& handler = control.AddComponent<UI::Widgets::ClickHandler>();
    handler.PointerUp.AddListener([&] { ++ups; });
    handler.PointerHold.AddListener([&] { ++holds; });
    handler.PointerClick.AddListener([&] { ++clicks; });
    engine.Step(0.02f);
    Platform::PointerEventData pointer(nullptr);

    handler.OnPointerDown(pointer);
    engine.Step(0.02f);
    handler.OnPointerUp(pointer);
    handler.OnPointerClick(pointer);
    // Much longer than the frame that reported the one expected hold, so a press that survived the
    // release would show up here.
    engine.Step(0.5f);
    EXPECT_EQ(holds, 1) << "no hold after the pointer went up";
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);

    // No frame runs between this press and the disabling, so it adds no hold and the count must
    // still be 1 at the end.
    handler.OnPointerDown(pointer);
    control.SetActive(false);
    EXPECT_EQ(ups, 2) << "disabling while held reports up";
    control.SetActive(true);
    // Enabling must not bring the old press back: the pointer never went up through OnPointerUp,
    // so the disabling has to have cleared it.
    EXPECT_FALSE(handler.IsPressed());
    engine.Step(0.5f);
    EXPECT_EQ(holds, 1) << "enabled again it is not held";
}

struct SceneryQualityCase
{
    int level;
    bool shown;
};

class EnvQualitySwitch : public ::testing::TestWithParam<SceneryQualityCase>
{
protected:
    // Runs after a failed case too, so the level a case chose does not leak into the next one.
    void TearDown() override { Platform::QualitySettings::SetQualityLevel(0); }
    Platform::Engine _engine;
};

TEST_P(EnvQualitySwitch, LowLevelTurnsTheSceneryOffAndEveryOtherOn)
{
    Platform::GameObject& tree = Platform::GameObject::Create("Tree");
    Platform::GameObject& cloud = Platform::GameObject::Create("Cloud");
    auto& setter = Platform::GameObject::Create("Scenery").AddComponent<UI::Widgets::EnvQuallitySetter>();
    // Set before the first step, since that step is expected to switch these objects.
    setter.SetLowOffObjects(
        {Platform::Ref<Platform::GameObject>(&tree), Platform::Ref<Platform::GameObject>(&cloud)});

    // At start, from the level in force.
    Platform::QualitySettings::SetQualityLevel(GetParam().level);
    _engine.Step(0.02f);
    EXPECT_EQ(tree.ActiveSelf(), GetParam().shown);
    EXPECT_EQ(cloud.ActiveSelf(), GetParam().shown);

    // When the options apply another level, from that one.
    const int other = GetParam().level == UI::Widgets::EnvQuallitySetter::kLowQualityLevel ? 3 : 2;
    // The other level always lies on the opposite side of the switch: the low level changes to 3
    // and any other level to 2, so both objects must flip. The level has to be set before the call
    // below, which works from the level then in force.
    Platform::QualitySettings::SetQualityLevel(other);
    setter.SetActiveLowOffObjects();
    EXPECT_EQ(tree.ActiveSelf(), !GetParam().shown);
    EXPECT_EQ(cloud.ActiveSelf(), !GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, EnvQualitySwitch,
                         ::testing::Values(SceneryQualityCase{0, true}, SceneryQualityCase{1, true},
                                           SceneryQualityCase{2, false}, SceneryQualityCase{3, true}));

struct MenuAspectCase
{
    const char* name;
    float aspect;
    float multiply;
    float ratio;
};

class SideMenuRatio : public ::testing::TestWithParam<MenuAspectCase>
{
protected:
    Platform::Engine _engine;
};

TEST_P(SideMenuRatio, FitterTakesTheDefaultPlusTheAspectBeyondSixteenByNine)
{
    Platform::GameObject& eye = Platform::GameObject::Create("Eye");
    // The tagged camera with a fixed aspect supplies the screen shape, so the result does not hang
    // on the size of a real window.
    eye.SetTag(Platform::Camera::kMainCameraTag);
    eye.AddComponent<Platform::Camera>().SetAspect(GetParam().aspect);
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas();
    Platform::GameObject& menu = Platform::UIFactory::CreateObject("Menu", &canvas.transform());
    auto& fitter = menu.AddComponent<Platform::AspectRatioFitter>();
    auto& setter = menu.AddComponent<UI::Widgets::RightSideMenuRatioSetter>();
    // The fitter and the multiplier must be in place before the step, after which the ratio is
    // read.
    setter.SetRatioFitter(&fitter);
    setter.ratioMultiply = GetParam().multiply;
    _engine.Step(0.02f);
    EXPECT_NEAR(fitter.AspectRatio(), GetParam().ratio, 1e-4f);
}

// The excess is relative to 16:9, not a plain difference: 2 / (16/9) - 1 = 0.125 and (4/3) /
// (16/9) - 1 = -0.25. The multiplier scales that excess only, so half of it adds 0.0625 to the
// default of 1.075269.
INSTANTIATE_TEST_SUITE_P(
    Screens, SideMenuRatio,
    ::testing::Values(MenuAspectCase{"SixteenByNine", 16.0f / 9.0f, 1.0f, 1.075269f},
                      MenuAspectCase{"TwoByOne", 2.0f, 1.0f, 1.075269f + 0.125f},
                      MenuAspectCase{"FourByThree", 4.0f / 3.0f, 1.0f, 1.075269f - 0.25f},
                      MenuAspectCase{"TwoByOneHalfMultiplier", 2.0f, 0.5f, 1.075269f + 0.0625f}),
    [](const ::testing::TestParamInfo<MenuAspectCase>& info) { return std::string(info.param.name); });

struct ScrollSliderCase
{
    const char* name;
    bool vertical;
    Platform::Vector2 position;
    float slider;
    float kept; // NaN: not a number kept
};

class ScrollDrivenSlider : public ::testing::TestWithParam<ScrollSliderCase>
{
protected:
    Platform::Engine _engine;
};

TEST_P(ScrollDrivenSlider, SliderShowsThePositionWithinRangeAndKeepsItAsItCame)
{
    const ScrollSliderCase& c = GetParam();
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas();
    Platform::Slider& slider = Platform::UIFactory::CreateSlider("Slider", canvas.transform());
    // No row expects 0.5, so a helper that leaves the slider alone fails every case.
    slider.SetValue(0.5f);
    auto& helper = slider.gameObject().AddComponent<UI::Widgets::UpdateSlider>();
    helper.SetSlider(&slider);
    helper.VerticalMove = c.vertical;
    helper.SliderValue(c.position);
    EXPECT_FLOAT_EQ(slider.Value(), c.slider);
    // NaN compares unequal even to itself, so the float comparison below could never pass for it.
    if (std::isnan(c.kept))
    {
        EXPECT_TRUE(std::isnan(helper.updateValue));
    }
    else
    {
        EXPECT_FLOAT_EQ(helper.updateValue, c.kept);
    }
}

constexpr float kScrollNotANumber = std::numeric_limits<float>::quiet_NaN();

// The slider and the kept value part ways outside 0 to 1: a position of 1.3 shows as 1 but is kept
// as 1.3, and -0.2 shows as 0. NaN needs a row of its own because clamping by plain comparisons
// can let it through.
INSTANTIATE_TEST_SUITE_P(
    Positions, ScrollDrivenSlider,
    ::testing::Values(ScrollSliderCase{"HorizontalInRange", false, {0.3f, 0.9f}, 0.3f, 0.3f},
                      ScrollSliderCase{"VerticalTakesY", true, {0.3f, 0.9f}, 0.9f, 0.9f},
                      ScrollSliderCase{"OverscrollClampsToOne", true, {0.0f, 1.3f}, 1.0f, 1.3f},
                      ScrollSliderCase{"UnderscrollClampsToZero", false, {-0.2f, 0.5f}, 0.0f, -0.2f},
                      ScrollSliderCase{
                          "NotANumberShowsZero", false, {kScrollNotANumber, 0.5f}, 0.0f, kScrollNotANumber}),
    [](const ::testing::TestParamInfo<ScrollSliderCase>& info) { return std::string(info.param.name); });

TEST(SliderDrivenScroll, SliderValueMovesTheViewAlongItsAxis)
{
    Platform::Engine engine;
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas();
    Platform::ScrollRect& view = Platform::UIFactory::CreateScrollView("List", canvas.transform());
    // Large in both directions to give each axis room to scroll; content that fits its view has no
    // travel for a normalized position to describe.
    view.Content()->SetSizeDelta({1000, 1000});
    engine.Step(0.02f);
    auto& vertical = view.gameObject().AddComponent<UI::Widgets::SliderScrollbar>();
    vertical.SetScrollRect(&view);
    vertical.VerticalMovement = true;
    // Both helpers sit on the same object and drive the same view. This one keeps the default
    // axis, so the test also relies on that default being horizontal.
    auto& horizontal = view.gameObject().AddComponent<UI::Widgets::SliderScrollbar>();
    horizontal.SetScrollRect(&view);

    vertical.PassThrough(0.25f);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.25f, 1e-4f);
    horizontal.PassThrough(0.75f);
    EXPECT_NEAR(view.HorizontalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.25f, 1e-4f) << "the other axis stays";
}

} // namespace
