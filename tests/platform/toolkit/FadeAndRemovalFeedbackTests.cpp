// The feedback steps a world text uses: its alpha fading along a curve, and the removal that ends the
// showing by switching the player's object off or destroying it.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/FeedbackPlayer.h"
#include "platform/toolkit/RemovalFeedback.h"
#include "platform/toolkit/TextAlphaFeedback.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

// Builds the arrangement of a pooled world text: the text and its player on one object, the
// feedback steps on a child. Text, fade and removal are wired here, and a test has only to play.
class WorldTextSteps : public ::testing::Test
{
protected:
    // At 0.1 s a frame, five frames cover both the fade and the removal's delay.
    static constexpr float kStep = 0.1f;

    WorldTextSteps()
    {
        shown = &GameObject::CreateWith<RectTransform>("DamageText");
        text = &shown->AddComponent<Text>();
        text->SetColor(Color(1, 1, 1, 0.8f));
        player = &shown->AddComponent<FeedbackPlayer>();
        // Longer than the 0.5 s removal delay, so the object is switched off before the player's
        // own time is up.
        player->SetDuration(1.0f);
        GameObject& steps = GameObject::CreateWith<RectTransform>("Steps", &shown->transform());
        fade = &steps.AddComponent<TextAlphaFeedback>();
        fade->Target = text;
        fade->Duration = 0.5f;
        removal = &steps.AddComponent<RemovalFeedback>();
        removal->Delay = 0.5f;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(kStep);
        }
    }

    Engine engine;
    GameObject* shown = nullptr;
    Text* text = nullptr;
    FeedbackPlayer* player = nullptr;
    TextAlphaFeedback* fade = nullptr;
    RemovalFeedback* removal = nullptr;
};

TEST_F(WorldTextSteps, TheTextFadesAlongItsCurveAndTheShowingEndsWithItsObjectSwitchedOff)
{
    player->Play();
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.8f);
    // After 0.2 of 0.5 s the linear curve stands at 0.6, and it multiplies the starting alpha: 0.8
    // * 0.6 = 0.48.
    Frames(2);
    EXPECT_NEAR(text->GetColor().a, 0.8f * 0.6f, 1e-4f) << "0.2 s into a 0.5 s linear fade";
    EXPECT_TRUE(shown->ActiveSelf());
    Frames(3);
    EXPECT_NEAR(text->GetColor().a, 0.0f, 1e-4f);
    EXPECT_FALSE(shown->ActiveSelf()) << "the removal switched the player's object off, as a pool wants";

    // Played again from its pool, the fade starts from the alpha the text has then.
    text->SetColor(Color(1, 1, 1, 1));
    shown->SetActive(true);
    // A constant curve of 0.5 gives half of the new starting alpha of 1 at once, where the old
    // start of 0.8 would have given 0.4.
    fade->Curve = AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    player->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.5f);
}

TEST_F(WorldTextSteps, StoppingOrSwitchingOffCancelsTheRemovalAndDestroyRemovesTheObject)
{
    player->Play();
    Frames(2);
    player->Stop();
    // Brings the total to 0.7 s, past the delay at which the removal would have fired.
    Frames(5);
    EXPECT_TRUE(shown->ActiveSelf()) << "a stopped removal does not fire";
    EXPECT_FALSE(fade->IsFading());

    player->Play();
    // Off and on again within one frame is enough to cancel; the object being active later does
    // not revive the removal.
    shown->SetActive(false);
    shown->SetActive(true);
    Frames(6);
    EXPECT_TRUE(shown->ActiveSelf()) << "switching off cancels the pending removal";

    removal->Mode = RemovalFeedback::Removal::Destroy;
    // With no delay the removal acts inside Play, so the request is visible without stepping a
    // frame.
    removal->Delay = 0.0f;
    player->Play();
    EXPECT_TRUE(shown->IsDestroyRequested()) << "no delay removes at once";
}

// The fade's Target is a pointer to the template's text. Instantiating has to point it at the
// copy's own text, or playing the copy would fade the template.
TEST_F(WorldTextSteps, ACopyFromAPoolFadesItsOwnTextAndLeavesTheTemplatesAlone)
{
    GameObject& copy = Object::Instantiate(*shown);
    Text* copiedText = copy.GetComponent<Text>();
    ASSERT_NE(copiedText, nullptr);
    copy.GetComponent<FeedbackPlayer>()->Play();
    Frames(2);
    EXPECT_NEAR(copiedText->GetColor().a, 0.8f * 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.8f) << "the template's text is not the copy's";
}

} // namespace
} // namespace Vantrel::Platform
