/*
 * Steps a highlight band across a button face in frames of 1/100 s and checks where the band is
 * and whether it shows. Play starts a sweep, Stop hides the band, and between sweeps the band is
 * hidden until the pause is over. The fixture builds the face first and then attaches the effect,
 * handing it the band through SetBand, and the tests read the band back through the effect.
 */
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShineEffect.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Vantrel::Platform::Testing
{
namespace
{

// A 300 x 70 button face with a 60-unit band on its left edge, 0.8 s sweeps 1.6 s apart.
class ShineEffectTest : public UiTest
{
protected:
    GameObject& face = UIFactory::CreateImage("Face", Root(), {300.0f, 70.0f}).gameObject();
    ShineEffect& shine = AddShine(face);

    static ShineEffect& AddShine(GameObject& face)
    {
        Image& band = UIFactory::CreateImage("Band", face.transform(), {60.0f, 0.0f});
        RectTransform& rect = UIFactory::RectOf(band.gameObject());
        // Anchored to the face's left edge and stretched to its height, with the pivot on its own
        // left side, the band's anchored x is directly the distance between the two left edges.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetPivot({0.0f, 0.5f});
        auto& effect = face.AddComponent<ShineEffect>();
        effect.SetBand(&rect);
        return effect;
    }

    bool BandShown() const { return shine.Band()->gameObject().ActiveSelf(); }
    float BandLeft() const { return shine.Band()->AnchoredPosition().x; }

    // Steps `seconds` of frames of 1/100 s.
    void Run(float seconds)
    {
        // Rounded because a float difference such as 0.7 - 0.4 can come out just below 0.3, and
        // truncation would then lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100.0f)); ++i)
        {
            Step(0.01f);
        }
    }
};

TEST_F(ShineEffectTest, SweepsAcrossThenRestsAndSweepsAgain)
{
    Step();
    EXPECT_FALSE(BandShown()) << "a stopped effect shows no band";

    shine.Play();
    EXPECT_TRUE(BandShown());
    EXPECT_NEAR(BandLeft(), -60.0f, 1e-3f) << "a sweep starts just outside the left edge";

    struct Moment
    {
        float after;
        bool shown;
        float left;
    };
    // Times since Play: the band's left edge runs from -60 to 300 over 0.8 s, then rests until 2.4 s.
    const Moment moments[] = {
        {0.4f, true, 120.0f}, {0.7f, true, 255.0f}, {0.9f, false, 0.0f},
        {2.3f, false, 0.0f},  {2.6f, true, 30.0f},
    };
    float played = 0.0f;
    for (const Moment& moment : moments)
    {
        // The moments count from Play, so just the time since the previous one is run; the table
        // must stay in ascending order.
        Run(moment.after - played);
        played = moment.after;
        EXPECT_EQ(BandShown(), moment.shown) << moment.after;
        if (moment.shown)
        {
            // The band covers 360 units in 0.8 s, 450 per second: after 0.4 s it is at -60 + 180 =
            // 120, and 2.6 s is 0.2 s into the second sweep, at 30. One frame moves it 4.5 units,
            // so the tolerance of 1 catches a sweep that is a frame off.
            EXPECT_NEAR(BandLeft(), moment.left, 1.0f) << moment.after;
        }
    }
}

TEST_F(ShineEffectTest, StopHidesTheBandAndPlayStartsOverWhilePlayAgainGoesOn)
{
    shine.Play();
    Run(0.4f);
    shine.Play();
    EXPECT_NEAR(BandLeft(), 120.0f, 1.0f) << "playing again does not restart the sweep";

    shine.Stop();
    EXPECT_FALSE(BandShown());
    Run(0.5f);
    EXPECT_FALSE(BandShown());

    shine.Play();
    EXPECT_NEAR(BandLeft(), -60.0f, 1e-3f);
}

TEST_F(ShineEffectTest, RunsWhileTheGameIsPausedAndAnEmptyDurationShowsNothing)
{
    Time::SetTimeScale(0.0f);
    shine.Play();
    Run(0.4f);
    // The time scale is global, so it is put back before the checks and cannot slow later tests.
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(BandLeft(), 120.0f, 1.0f);

    shine.Stop();
    shine.Duration = 0.0f;
    shine.Play();
    Run(0.2f);
    EXPECT_FALSE(BandShown());
}

TEST_F(ShineEffectTest, ACopyDrivesItsOwnBand)
{
    GameObject& copy = Object::Instantiate(face, &Root());
    auto* copied = copy.GetComponent<ShineEffect>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->Band(), nullptr);
    // The copy's band must be the copy's own child; a pointer still leading to the original's band
    // would move the wrong object.
    EXPECT_EQ(&copied->Band()->gameObject(), &copy.transform().GetChild(0).gameObject());
    copied->Play();
    Run(0.4f);
    EXPECT_FALSE(BandShown()) << "the original stays stopped";
}

} // namespace
} // namespace Vantrel::Platform::Testing
