/*
 * Checks the frame loop of the engine: the order of stages within a Step, stage callbacks and
 * their handles, time, delayed destruction and the application settings. The fixture owns one
 * engine, and the static calls on Time, Application and GameObject act on it without being handed
 * it. Time moves by the delta given to Step, so the expected values are plain sums and no test
 * waits. The final test stands outside the fixture because it needs a process with no current
 * engine.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

class EngineTest : public ::testing::Test
{
protected:
    // Runs after the engine member is constructed, so lines logged during that construction are
    // not in logs.
    void SetUp() override { logs.Install(); }

    Engine engine;
    LogCapture logs;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(EngineTest, StepRunsTheStagesInContractOrder)
{
    GameObject::Create("B").AddComponent<Recorder>(journal, "b");
    // Adding the recorder has already written Awake and OnEnable; they are not part of the frame
    // under test.
    journal->clear();
    std::vector<HookHandle> hooks;
    // Registered in the reverse of the frame order, so the expected result can come from the
    // stages alone and not from the order of registration.
    for (auto [stage, name] :
         {std::pair{FrameStage::EndOfFrame, "EndOfFrame"}, std::pair{FrameStage::Render, "Render"},
          std::pair{FrameStage::FixedNetwork, "FixedNetwork"}, std::pair{FrameStage::Tasks, "Tasks"},
          std::pair{FrameStage::Input, "Input"}})
    {
        hooks.push_back(
            engine.AddStageCallback(stage, [this, name = std::string(name)] { journal->push_back(name); }));
    }
    // A second callback on the same stage: within a stage, registration order decides, so Input2
    // follows Input.
    hooks.push_back(engine.AddStageCallback(FrameStage::Input, [this] { journal->push_back("Input2"); }));
    engine.Step(0.016f);
    // Start and Update fall between Tasks and FixedNetwork, and LateUpdate comes before Render.
    EXPECT_THAT(*journal, ElementsAre("Input", "Input2", "Tasks", "b.Start", "b.Update", "FixedNetwork",
                                      "b.LateUpdate", "Render", "EndOfFrame"));
}

TEST_F(EngineTest, HookHandleRemovesItsCallbackEvenFromInsideTheStage)
{
    int first = 0;
    int second = 0;
    // Declared ahead of the first callback, which captures it by reference, and filled in after
    // that callback is registered.
    HookHandle secondHook;
    HookHandle firstHook =
        engine.AddStageCallback(FrameStage::Tasks,
                                [&]
                                {
                                    ++first;
                                    secondHook.Reset(); // removed while the stage runs: not called this frame
                                });
    secondHook = engine.AddStageCallback(FrameStage::Tasks, [&] { ++second; });
    engine.Step(0.016f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // With both callbacks removed, the second Step must leave the count at 1.
    firstHook.Reset();
    engine.Step(0.016f);
    EXPECT_EQ(first, 1);

    HookHandle outlives;
    {
        Engine inner;
        outlives = inner.AddStageCallback(FrameStage::Input, [] {});
    }
    outlives.Reset(); // the engine is gone: nothing happens
}

// With scale 0.5 a step of 0.1 gives a delta of 0.05, and two steps give 0.1 of scaled and 0.2 of
// unscaled time. The values are read from an Input callback to show that the clock has moved
// before the first stage runs.
TEST_F(EngineTest, TimeAdvancesAtTheStartOfEachStep)
{
    float seenDelta = -1.0f;
    int seenFrame = -1;
    HookHandle hook = engine.AddStageCallback(FrameStage::Input,
                                              [&]
                                              {
                                                  seenDelta = Time::DeltaTime();
                                                  seenFrame = Time::FrameCount();
                                              });
    Time::SetTimeScale(0.5f);
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(seenDelta, 0.05f);
    EXPECT_EQ(seenFrame, 1);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
    // The expected value widens 0.1f to double first. 0.1f is slightly more than 0.1, so the
    // literal 0.2 would fail a double comparison.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 2 * static_cast<double>(0.1f));
    EXPECT_EQ(Time::FrameCount(), 2);

    // A negative scale is refused with a logged error, and the earlier 0.5 stays in force.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Time scale"));
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(EngineTest, StepFromInsideAFrameIsRefused)
{
    bool threw = false;
    HookHandle hook = engine.AddStageCallback(FrameStage::Tasks,
                                              [&]
                                              {
                                                  // Caught inside the callback, so the outer frame
                                                  // runs on to its end. The frame count of 1 below
                                                  // shows that the refused Step did not advance time.
                                                  try
                                                  {
                                                      engine.Step(0.016f);
                                                  }
                                                  catch (const std::logic_error&)
                                                  {
                                                      threw = true;
                                                  }
                                              });
    engine.Step(0.016f);
    EXPECT_TRUE(threw);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(EngineTest, DelayedDestroyWaitsForScaledTime)
{
    GameObject& object = GameObject::Create("Effect");
    Ref<GameObject> ref(object);
    // The scale is not changed here, so scaled time equals the sum of the steps: 0.3 is short of
    // 0.5 and the object lives, 0.6 is past it and the object goes.
    Object::Destroy(object, 0.5f);
    engine.Step(0.3f);
    EXPECT_TRUE(ref);
    engine.Step(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, ApplicationSettings)
{
    EXPECT_TRUE(Application::IsPlaying());
    // -1 is the value read before a rate has been set.
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::IsDevelopmentBuild(), VANTREL_DEVELOPMENT_BUILD != 0);
    // Ties this test to a build that reports Linux as its platform.
    EXPECT_EQ(Application::Platform(), "Linux");
    EXPECT_FALSE(Application::Version().empty());
    EXPECT_NE(Application::PersistentDataPath().find("vantrel"), std::string::npos);
    Application::SetContentPath("/tmp/content");
    EXPECT_EQ(Application::ContentPath(), "/tmp/content");
}

TEST(EngineLogs, WithoutAnEngineTheLogGoesToStderrAndStaticsReadDefaults)
{
    // Stops the test at once if an engine is still current, since the checks below would then read
    // that engine's values.
    ASSERT_EQ(Engine::Current(), nullptr);
    ::testing::internal::CaptureStderr();
    Debug::LogWarning("careful");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Warning] careful\n");
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Application::IsPlaying());
    // Reading falls back to defaults without an engine, but setting has nowhere to store the value
    // and throws.
    EXPECT_THROW(Time::SetTimeScale(2.0f), std::logic_error);
}

} // namespace
