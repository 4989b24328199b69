// A device raises a hit action at most once every half second of real time, whatever the time scale and
// whichever player hit; Off lets the next hit through at once.

#include "match/core/ui/hud/HitActionEvent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Vantrel;
using Platform::Net::PlayerRef;

// Registers itself while it lives and notes, in order, the player ids of the hit actions that
// reach the bus. Copying is deleted because the registration belongs to this one object, and a
// copy's destructor would unregister something that was not registered.
class RaisedHitActions final : public Platform::EventListener<UI::HitActionEvent>
{
public:
    RaisedHitActions() { Platform::EventBus::Register<UI::HitActionEvent>(*this); }
    ~RaisedHitActions() override { Platform::EventBus::Unregister<UI::HitActionEvent>(*this); }
    RaisedHitActions(const RaisedHitActions&) = delete;
    RaisedHitActions& operator=(const RaisedHitActions&) = delete;
    void OnEvent(const UI::HitActionEvent& e) override { players.push_back(e.Player.PlayerId()); }
    std::vector<int> players;
};

struct HitStep
{
    // Real seconds stepped before the trigger.
    float after;
    UI::HitActionEvent::E type;
    int player;
};

// One run of timed triggers and the player ids expected on the bus, in order. A dropped hit leaves
// no entry.
struct ThrottleCase
{
    const char* name;
    float timeScale;
    std::vector<HitStep> steps;
    std::vector<int> raised;
};

class HitActionThrottle : public ::testing::TestWithParam<ThrottleCase>
{
protected:
    // The wait outlives a single test, so a hit at the end of one case could otherwise swallow the
    // first hit of the next.
    void SetUp() override
    {
        // Starts clear of any earlier case's last hit.
        UI::HitActionEvent::Trigger(UI::HitActionEvent::E::Off, PlayerRef::None());
    }
    void StepReal(float seconds)
    {
        // The real clock follows the unscaled frame time.
        for (float left = seconds; left > 1e-6f; left -= 0.05f)
        {
            // The time is cut into frames of at most 0.05 s, so 0.3 s takes about six. The loop's
            // small tolerance keeps a float remainder from adding another frame.
            _engine.Step(left < 0.05f ? left : 0.05f);
        }
    }
    Platform::Engine _engine;
};

TEST_P(HitActionThrottle, RaisesOnlyHitsHalfASecondApartOnOneDevice)
{
    // The scale is set before any stepping, so the whole case runs under it. It is global and is
    // put back to 1 before the check, so that a failure does not carry it into later tests.
    Platform::Time::SetTimeScale(GetParam().timeScale);
    RaisedHitActions raised;
    // A full second puts the first hit well beyond half a second from anything earlier.
    StepReal(1.0f);
    for (const HitStep& step : GetParam().steps)
    {
        StepReal(step.after);
        UI::HitActionEvent::Trigger(step.type, PlayerRef::FromPlayerId(step.player));
    }
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(raised.players, GetParam().raised);
}

using HitKind = UI::HitActionEvent::E;

// In HitAfterTheWaitIsRaised the hits come at 0, 0.3 and 0.6 s. The third passes because a dropped
// hit does not restart the wait; counted from 0.3 s it would be too early. In slow motion 0.6 real
// seconds are only 0.06 scaled ones and the hit still passes, while at scale 4 the 0.3 real
// seconds are 1.2 scaled ones and the hit is still dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitActionThrottle,
    ::testing::Values(
        ThrottleCase{
            "SecondHitWithinTheWaitIsDropped", 1.0f, {{0, HitKind::On, 1}, {0.3f, HitKind::On, 1}}, {1}},
        ThrottleCase{"HitAfterTheWaitIsRaised",
                     1.0f,
                     {{0, HitKind::On, 1}, {0.3f, HitKind::On, 1}, {0.3f, HitKind::On, 1}},
                     {1, 1}},
        ThrottleCase{
            "OtherPlayersShareTheDevicesWait", 1.0f, {{0, HitKind::On, 1}, {0.2f, HitKind::On, 2}}, {1}},
        ThrottleCase{"OffLetsTheNextHitThrough",
                     1.0f,
                     {{0, HitKind::On, 1}, {0.1f, HitKind::Off, 1}, {0.1f, HitKind::On, 2}},
                     {1, 2}},
        ThrottleCase{"OffIsNeverRaised", 1.0f, {{0, HitKind::Off, 1}}, {}},
        ThrottleCase{
            "SlowMotionDoesNotStretchTheWait", 0.1f, {{0, HitKind::On, 1}, {0.6f, HitKind::On, 3}}, {1, 3}},
        ThrottleCase{"FastMotionDoesNotShortenIt", 4.0f, {{0, HitKind::On, 1}, {0.3f, HitKind::On, 3}}, {1}}),
    [](const ::testing::TestParamInfo<ThrottleCase>& info) { return std::string(info.param.name); });

} // namespace
