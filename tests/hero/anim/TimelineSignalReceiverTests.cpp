// The timeline signals of the assets restart a timeline at a given time through the receiver.

#include "hero/anim/TimelineSignalReceiver.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/TimelineSignal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine
{
namespace
{

TEST(TimelineSignalReceiverTest, ASignalBindsTheDirectorAndAnotherRestartsItAtItsTime)
{
    Platform::Engine engine;
    Platform::GameObject& stage = Platform::GameObject::Create("Stage");
    Platform::PlayableDirector& director = stage.AddComponent<Platform::PlayableDirector>();
    TimelineSignalReceiver& receiver = stage.AddComponent<TimelineSignalReceiver>();
    // Time moves only through Advance, which makes the positions below exact.
    director.SetTimeUpdateMode(Platform::DirectorUpdateMode::Manual);
    // The first cue hands the receiver its director at 0 s; the second, at 2.5 s, carries the
    // restart time of 1 s as its value.
    director.SetPlayableAsset(Platform::TimelineAsset::Parse(R"({"name": "Loop", "duration": 3,
        "tracks": [{"name": "Cues", "type": "Signal", "clips": [
            {"start": 0, "signal": "SetPlayableDirector"},
            {"start": 2.5, "signal": "RestartTimeline", "value": 1}]}]})"));
    // Sharing an object with the director is not enough; the target stays null until the first cue
    // fires.
    EXPECT_EQ(receiver.Target(), nullptr);

    director.Play();
    director.Advance(0.5);
    EXPECT_EQ(receiver.Target(), &director);
    // 0.5 + 2.25 = 2.75 s, which is past the cue at 2.5 s but short of the end at 3 s, so only the
    // cue can send the time back.
    director.Advance(2.25);
    EXPECT_EQ(director.State(), Platform::PlayState::Playing);
    EXPECT_DOUBLE_EQ(director.InitialTime(), 1.0);
    EXPECT_LT(director.Time(), 2.5) << "it went back to 1 s";
    EXPECT_GE(director.Time(), 1.0);
}

TEST(TimelineSignalReceiverTest, WithoutATargetARestartDoesNothingAndOtherSignalsAreNotItsOwn)
{
    Platform::Engine engine;
    TimelineSignalReceiver& receiver =
        Platform::GameObject::Create("Stage").AddComponent<TimelineSignalReceiver>();
    receiver.RestartTimeline(2.0f);
    // The return value tells whether the signal is the receiver's own, not whether it had an
    // effect: the restart is claimed even with no target to restart.
    EXPECT_TRUE(receiver.OnTimelineSignal({"RestartTimeline", 1.0f, 0.0, nullptr}));
    EXPECT_FALSE(receiver.OnTimelineSignal({"Fade", 0.0f, 0.0, nullptr}));
}

} // namespace
} // namespace Vantrel::Engine
