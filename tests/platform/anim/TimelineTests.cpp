#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ITimelineSignalReceiver.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/anim/TimelineSignal.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

class SignalLog : public Cloneable<SignalLog>, public ITimelineSignalReceiver
{
public:
    bool OnTimelineSignal(const TimelineSignal& signal) override
    {
        calls.push_back(signal.name + "(" + std::to_string(static_cast<int>(signal.value)) + ")@" +
                        std::to_string(static_cast<int>(signal.director->Time() * 10 + 0.5)));
        if (onSignal)
        {
            onSignal(signal);
        }
        return signal.name != "Unknown";
    }
    std::vector<std::string> calls;
    std::function<void(const TimelineSignal&)> onSignal;
};

constexpr const char* kIntro = R"({
    "name": "Intro",
    "tracks": [
        {"name": "Door", "type": "Activation", "binding": "Door", "clips": [{"start": 0.5, "duration": 1}]},
        {"name": "Hero", "type": "Animation", "binding": "Hero",
         "clips": [{"start": 0, "duration": 1, "state": "Wave"}, {"start": 1, "duration": 1, "state": "Run"}]},
        {"name": "Cues", "type": "Signal", "clips": [{"start": 0, "signal": "Begin"},
                                                     {"start": 1.5, "signal": "Restart", "value": 3}]}
    ]})";

class TimelineTest : public ::testing::Test
{
protected:
    Engine engine;
    std::vector<std::string> errors;
    GameObject& root = GameObject::Create("Stage");
    GameObject& door = GameObject::Create("Door");
    GameObject& hero = GameObject::Create("Hero");
    SignalLog& signals = root.AddComponent<SignalLog>();
    PlayableDirector& director = root.AddComponent<PlayableDirector>();
    Animator* animator = nullptr;
    int stops = 0;

    void SetUp() override
    {
        Debug::SetSink(
            [this](LogType type, std::string_view text)
            {
                if (type == LogType::Error || type == LogType::Warning)
                {
                    errors.emplace_back(text);
                }
            });
        door.transform().SetParent(&root.transform(), false);
        hero.transform().SetParent(&root.transform(), false);
        auto controller = std::make_shared<AnimatorController>("Hero");
        controller->AddLayer("Base Layer");
        controller->AddState(0, "Idle");
        controller->AddState(0, "Wave");
        controller->AddState(0, "Run");
        animator = &hero.AddComponent<Animator>();
        animator->SetController(controller);
        std::string error;
        auto timeline = TimelineAsset::FromJson(kIntro, error);
        ASSERT_NE(timeline, nullptr) << error;
        director.SetPlayableAsset(timeline);
        director.SetTimeUpdateMode(DirectorUpdateMode::Manual);
        director.stopped.Subscribe([this](PlayableDirector&) { ++stops; });
        engine.Step(0.1f);
    }
    bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

TEST_F(TimelineTest, PlaybackDrivesTracksAndHoldsAtTheEnd)
{
    EXPECT_DOUBLE_EQ(director.Duration(), 2.0) << "the end of the last clip";
    director.Play();
    EXPECT_EQ(director.State(), PlayState::Playing);
    EXPECT_FALSE(door.ActiveSelf());
    EXPECT_TRUE(Playing("Wave"));
    EXPECT_TRUE(signals.calls.empty()) << "signals go out as the playback advances";

    engine.Step(0.5f);
    EXPECT_DOUBLE_EQ(director.Time(), 0.0) << "a manual director ignores the frame clock";

    director.Advance(0.5);
    EXPECT_EQ(signals.calls, (std::vector<std::string>{"Begin(0)@5"}))
        << "the signal at the start is sent once";
    EXPECT_TRUE(door.ActiveSelf());
    director.Advance(0.5);
    EXPECT_TRUE(Playing("Run"));
    director.Advance(0.5);
    EXPECT_FALSE(door.ActiveSelf());
    EXPECT_EQ(signals.calls.back(), "Restart(3)@15");
    director.Advance(5.0);
    EXPECT_DOUBLE_EQ(director.Time(), 2.0);
    EXPECT_EQ(director.State(), PlayState::Playing) << "Hold keeps playing on its last moment";
    EXPECT_EQ(signals.calls.size(), 2u);
    EXPECT_EQ(stops, 0);

    director.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(director.Time(), 0.0);
    director.Stop();
    EXPECT_EQ(stops, 1) << "stopping a stopped director raises nothing";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TimelineTest, WrapNoneStopsAtTheEndAndGameTimeFollowsTheEngine)
{
    director.SetExtrapolationMode(DirectorWrapMode::None);
    director.SetTimeUpdateMode(DirectorUpdateMode::GameTime);
    director.SetInitialTime(1.0);
    director.Play();
    EXPECT_DOUBLE_EQ(director.Time(), 1.0) << "a stopped director starts at its initial time";
    engine.Step(0.25f);
    EXPECT_DOUBLE_EQ(director.Time(), 1.25);
    director.Pause();
    engine.Step(0.25f);
    EXPECT_DOUBLE_EQ(director.Time(), 1.25) << "paused";
    director.Play();
    engine.Step(0.5f);
    engine.Step(0.5f);
    EXPECT_EQ(director.State(), PlayState::Paused);
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(director.Time(), 1.0) << "back to the initial time";
    EXPECT_EQ(signals.calls, (std::vector<std::string>{"Restart(3)@18"}));
}

TEST_F(TimelineTest, AReceiverMayRestartThePlaybackFromASignal)
{
    int restarts = 0;
    signals.onSignal = [&](const TimelineSignal& signal)
    {
        if (signal.name == "Restart" && restarts++ == 0)
        {
            signal.director->SetInitialTime(1.0);
            signal.director->SetTime(1.0);
            signal.director->Play();
        }
    };
    director.Play();
    director.Advance(1.75);
    EXPECT_DOUBLE_EQ(director.Time(), 1.0);
    director.Advance(0.5);
    EXPECT_EQ(signals.calls, (std::vector<std::string>{"Begin(0)@18", "Restart(3)@18", "Restart(3)@15"}));

    // A binding given by name replaces the path; a missing object is a warning, not a crash.
    GameObject& other = GameObject::Create("OtherDoor");
    director.Stop();
    director.SetGenericBinding("Door", &other);
    director.SetGenericBinding("Hero", nullptr);
    director.SetInitialTime(0.0);
    director.Play();
    director.Advance(0.75);
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_FALSE(door.ActiveSelf());
    EXPECT_EQ(errors.size(), 1u);
}

TEST(TimelineAssetTest, RefusesBrokenDescriptions)
{
    const char* broken[] = {
        "[1]",
        R"({"tracks": []})",
        R"({"name": "T", "tracks": [{"name": "A", "type": "Audio"}]})",
        R"({"name": "T", "tracks": [{"type": "Activation"}]})",
        R"({"name": "T", "tracks": [{"name": "A", "type": "Activation", "clips": [{"start": -1}]}]})",
        R"({"name": "T", "tracks": [{"name": "A", "type": "Animation", "clips": [{"start": 0, "duration": 1}]}]})",
        R"({"name": "T", "tracks": [{"name": "A", "type": "Signal", "clips": [{"start": 1}]}]})",
        R"({"name": "T", "tracks": [{"name": "A", "type": "Signal", "clips": [{"signal": "S", "duration": 1}]}]})",
        R"({"name": "T", "duration": 0.5, "tracks": [{"name": "A", "type": "Activation", "clips": [{"start": 0, "duration": 1}]}]})",
        R"({"name": "T", "loop": true})",
        R"({"name": "T", "tracks": [{"name": "A", "type": "Activation", "clips": [{"start": "soon"}]}]})",
    };
    for (const char* text : broken)
    {
        std::string error;
        EXPECT_EQ(TimelineAsset::FromJson(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_THROW(TimelineAsset::Parse(text), std::invalid_argument) << text;
    }
    auto held = TimelineAsset::Parse(R"({"name": "T", "duration": 4,
        "tracks": [{"name": "A", "type": "Activation", "clips": [{"start": 2, "duration": 1}, {"start": 0, "duration": 1}]}]})");
    EXPECT_DOUBLE_EQ(held->Duration(), 4.0);
    EXPECT_DOUBLE_EQ(held->Tracks()[0].clips[0].start, 0.0) << "clips are kept in start order";
}

} // namespace
} // namespace Vantrel::Platform
