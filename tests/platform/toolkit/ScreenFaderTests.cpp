// The screen fader: a full-screen image that the fade events of its id cover and uncover the screen with,
// over their duration and along their curve, in scaled or unscaled time.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/ScreenFadeEvent.h"
#include "platform/toolkit/ScreenFader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantrel::Platform
{
namespace
{

// Builds a fader with id 3 and an active opacity of 0.9 on a root object, with its image on a
// child. The fader can switch the child off while it stays active itself and goes on hearing
// events.
class ScreenFaderTest : public ::testing::Test
{
protected:
    static constexpr float kStep = 0.1f;

    ScreenFaderTest()
    {
        root = &GameObject::CreateWith<RectTransform>("ScreenFader");
        root->AddComponent<Canvas>();
        GameObject& cover = GameObject::CreateWith<RectTransform>("Cover", &root->transform());
        image = &cover.AddComponent<Image>();
        // Opaque at first, so the zero opacity that the first test reads must have come from the
        // fader.
        image->SetColor(Color(0, 0, 0, 1));
        fader = &root->AddComponent<ScreenFader>();
        fader->SetTarget(image);
        fader->SetFaderId(3);
        fader->SetActiveAlpha(0.9f);
        engine.Step(kStep);
    }
    // The time scale is static and outlives the engine of one test, so it is put back even when a
    // test ends early.
    ~ScreenFaderTest() override { Time::SetTimeScale(1.0f); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(kStep);
        }
    }

    Engine engine;
    GameObject* root = nullptr;
    Image* image = nullptr;
    ScreenFader* fader = nullptr;
};

TEST_F(ScreenFaderTest, AnUncoveredScreenDrawsAndBlocksNothing)
{
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f) << "it starts at its inactive opacity";
    EXPECT_FALSE(image->gameObject().ActiveSelf());
    EXPECT_FALSE(image->RaycastTarget());
}

struct FadeCase
{
    const char* name;
    TweenCurve curve;
    bool ignoreTimeScale;
    float timeScale;
    int frames;          // of 0.1 s of unscaled time, into a 1 s fade in
    float expectedAlpha; // of an active opacity of 0.9
};

// Expected opacity is 0.9 times the curve at the elapsed share of the 1 s fade. At half speed, 4
// frames give 4 * 0.1 * 0.5 = 0.2 s, so 0.9 * 0.2 = 0.18. The cubic ease at 0.5 gives 0.5 * 0.5 *
// 0.5 = 0.125. Twelve frames run past the end and must stay at 0.9.
TEST_F(ScreenFaderTest, AFadeInFollowsItsCurveInTheTimeItAsksFor)
{
    const std::vector<FadeCase> cases{
        {"linear, a quarter in", TweenCurve::Linear, false, 1.0f, 3, 0.9f * 0.3f},
        {"linear, done", TweenCurve::Linear, false, 1.0f, 12, 0.9f},
        {"ease in, half way", TweenCurve::EaseInCubic, false, 1.0f, 5, 0.9f * 0.125f},
        {"scaled time at half speed", TweenCurve::Linear, false, 0.5f, 4, 0.9f * 0.2f},
        {"unscaled time ignores the scale", TweenCurve::Linear, true, 0.5f, 4, 0.9f * 0.4f},
        {"unscaled time goes on while the game stands", TweenCurve::Linear, true, 0.0f, 10, 0.9f},
    };
    for (const FadeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fade out without duration uncovers the screen at once, so each case starts from zero
        // opacity whatever the one before it left.
        fader->FadeOut(0.0f, TweenCurve::Linear, true);
        Time::SetTimeScale(c.timeScale);
        ScreenFadeEvent::Trigger(ScreenFadeEvent::E::FadeIn, 1.0f, c.curve, 3, c.ignoreTimeScale);
        // No frame has run since the trigger, so the event itself must switch the cover on.
        EXPECT_TRUE(image->gameObject().ActiveSelf()) << "the cover shows as soon as it fades in";
        Frames(c.frames);
        EXPECT_NEAR(image->GetColor().a, c.expectedAlpha, 1e-3f);
        EXPECT_TRUE(image->RaycastTarget()) << "a covering fader blocks taps";
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(ScreenFaderTest, OnlyItsOwnIdMovesItAndAFadeOutTakesOverFromWhereTheFadeHasGot)
{
    // The fader has id 3. Six frames would be more than enough to finish this 0.5 s fade if it
    // reacted to id 4.
    ScreenFadeEvent::Trigger(ScreenFadeEvent::E::FadeIn, 0.5f, TweenCurve::Linear, 4, true);
    Frames(6);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f) << "another fader's event";

    ScreenFadeEvent::Trigger(ScreenFadeEvent::E::FadeIn, 1.0f, TweenCurve::Linear, 3, true);
    Frames(5);
    ASSERT_NEAR(image->GetColor().a, 0.45f, 1e-3f);
    ScreenFadeEvent::Trigger(ScreenFadeEvent::E::FadeOut, 0.5f, TweenCurve::Linear, 3, true);
    // Half of the fade in has given 0.9 * 0.5 = 0.45, and the fade out must start there, not at
    // 0.9.
    EXPECT_NEAR(image->GetColor().a, 0.45f, 1e-3f) << "no jump back to the top";
    Frames(2);
    // 0.2 s of the 0.5 s fade out have passed, so 60 % of the starting 0.45 is left: 0.27.
    EXPECT_NEAR(image->GetColor().a, 0.45f * 0.6f, 1e-3f);
    // Brings the fade out to 0.6 s, past its end, so the final state doesn't hang on rounding.
    Frames(4);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FALSE(image->gameObject().ActiveSelf()) << "switched off once uncovered";

    fader->gameObject().SetActive(false);
    // A zero duration would take effect within the trigger, so the check needs no frame in
    // between.
    ScreenFadeEvent::Trigger(ScreenFadeEvent::E::FadeIn, 0.0f, TweenCurve::Linear, 3, true);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f) << "a switched-off fader does not listen";
    fader->gameObject().SetActive(true);
    ScreenFadeEvent::Trigger(ScreenFadeEvent::E::FadeIn, 0.0f, TweenCurve::Linear, 3, true);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.9f) << "no duration covers at once";
    ScreenFadeEvent::Trigger(ScreenFadeEvent::E::FadeIn, -1.0f, TweenCurve::Linear, 3, true);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.9f) << "a negative duration is none";
}

} // namespace
} // namespace Vantrel::Platform
