/*
 * Checks the animator on one object: playing states, firing clip events, running behaviours,
 * following transitions and switching objects. Controllers are built in code or read from JSON and
 * then handed to an Animator, which enters the default state at once. After that, Play acts
 * immediately, while time, events and parameter transitions move only when the engine steps. The
 * fixture collects handler calls, behaviour entries and error messages for the tests to compare.
 * The last test checks which JSON descriptions the controller refuses.
 */
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// Receives the overlay's two events, as a screen component would.
class TransitionHandler : public Cloneable<TransitionHandler>, public IAnimationEventHandler
{
public:
    bool OnAnimationEvent(const AnimationEvent& e) override
    {
        // Returning false tells the animator that the event was not taken here. When no handler
        // takes it, an error is logged.
        if (e.functionName != "OnSceneTransition" && e.functionName != "OnSceneTransitionEnded")
        {
            return false;
        }
        // The frame number is kept with the name, so a test can tell in which step an event fired.
        calls.push_back(e.functionName + "@" + std::to_string(Time::FrameCount()));
        // Runs after the call is noted, so a reaction that leaves the state still shows up in the
        // list.
        if (onEvent)
        {
            onEvent(e);
        }
        return true;
    }
    std::vector<std::string> calls;
    std::function<void(const AnimationEvent&)> onEvent;
};

// Writes each enter, update and exit of its state to a log owned by the caller. The tag tells the
// states apart, and the shared log shows their order. The log must outlive the behaviour, which
// keeps a bare pointer.
class Journal : public StateMachineBehaviour
{
public:
    explicit Journal(std::vector<std::string>* log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override
    {
        _log->push_back(_tag + ".enter@" + Format(info.normalizedTime) + " L" + std::to_string(layer));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override
    {
        _log->push_back(_tag + ".update@" + Format(info.normalizedTime));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { _log->push_back(_tag + ".exit"); }

private:
    // Gives the time in whole hundredths, so 0.5 becomes "50". Rounding keeps a value such as
    // 0.7499999 at "75", where a cast alone would give "74".
    static std::string Format(float t) { return std::to_string(static_cast<int>(std::lround(t * 100))); }
    std::vector<std::string>* _log;
    std::string _tag;
};

class AnimatorTest : public ::testing::Test
{
protected:
    // Members are built in this order, so the engine exists before the object and its handler are
    // created.
    Engine engine;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    GameObject& object = GameObject::Create("Overlay");
    TransitionHandler& handler = object.AddComponent<TransitionHandler>();

    void SetUp() override
    {
        // Only errors are kept. Warnings, such as one for a parameter of the wrong type, don't
        // count in a test's error list.
        Debug::SetSink(
            [this](LogType type, std::string_view text)
            {
                if (type == LogType::Error)
                {
                    errors.emplace_back(text);
                }
            });
    }

    // "Idle" (no clip) and "Transition" (a 1 s clip with events at 0.25 and 0.75).
    std::shared_ptr<AnimatorController> OverlayController()
    {
        auto controller = std::make_shared<AnimatorController>("Overlay");
        // The layer has to exist before states can be added to it by index. The state added first
        // becomes the default, which is why "Idle" comes before "Transition".
        controller->AddLayer("Base Layer");
        auto clip = controller->AddClip("transition", 1.0f);
        clip->events = {{0.25f, "OnSceneTransition"}, {0.75f, "OnSceneTransitionEnded"}};
        controller->AddState(0, "Idle");
        controller->AddState(0, "Transition", clip);
        return controller;
    }
    // One call is one engine frame of dt seconds, so a large dt passes several events within a
    // single frame.
    void Step(float dt = 0.1f) { engine.Step(dt); }
};

TEST_F(AnimatorTest, PlayByNameAdvancesNormalisedTimeAndFiresEventsAsItPassesThem)
{
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(OverlayController());
    // The default state is entered by SetController itself, without a step.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator.Play("Transition", 0, 0.0f);
    // Play has switched the state already. The info answers to the short name and to the name with
    // its layer in front.
    AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Transition"));
    EXPECT_TRUE(info.IsName("Base Layer.Transition"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    Step(0.2f); // frame 1: 0 -> 0.2
    EXPECT_TRUE(handler.calls.empty());
    Step(0.2f); // frame 2: 0.2 -> 0.4 passes 0.25
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"OnSceneTransition@2"}));
    Step(0.6f); // frame 3: 0.4 -> 1.0 passes 0.75
    EXPECT_EQ(handler.calls.back(), "OnSceneTransitionEnded@3");
    Step(1.0f);
    EXPECT_EQ(handler.calls.size(), 2u) << "a clip that does not loop fires once";
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-5f)
        << "the normalised time goes on past the end";
}

TEST_F(AnimatorTest, RestartDropsEventsNotYetReachedAndReplaysThem)
{
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(OverlayController());
    animator.Play("Transition", 0, 0.0f);
    // Goes from 0 to 0.5 and passes only the event at 0.25.
    Step(0.5f);
    EXPECT_EQ(handler.calls.size(), 1u);
    animator.Play("Transition", 0, 0.0f); // restarted before 0.75
    // The restarted state passes 0.25 a second time. The event at 0.75 fires once, in the step
    // after this one, since the first run never got there.
    Step(0.5f);
    Step(0.5f);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"OnSceneTransition@1", "OnSceneTransition@2",
                                                       "OnSceneTransitionEnded@3"}));
    // Without a time, playing the state that already plays changes nothing.
    animator.Play("Transition");
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-5f);
    // With a time given, the same state is moved to that point even though it is already playing.
    animator.Play("Transition", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, EventAtTheStartTimeFiresOnTheFirstUpdate)
{
    auto controller = OverlayController();
    // An event exactly at the start time must not be lost, so the first update includes its
    // starting point. Later updates must not fire it again.
    controller->FindClip("transition")->events = {{0.0f, "OnSceneTransition"}};
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.Play("Transition", 0, 0.0f);
    // Play only sets the state. Events wait for the next step.
    EXPECT_TRUE(handler.calls.empty());
    Step();
    EXPECT_EQ(handler.calls.size(), 1u);
}

TEST_F(AnimatorTest, LoopingClipFiresEveryLoopAndClipLengthComesFromData)
{
    auto controller = std::make_shared<AnimatorController>("Blink");
    controller->AddLayer("Base Layer");
    auto clip = controller->AddClip("blink", 1.0f, true);
    clip->events = {{0.5f, "OnSceneTransition"}};
    controller->AddState(0, "Blink", clip);
    // The clip is halved after the state took it, and the state follows because both share the
    // clip.
    ASSERT_TRUE(controller->SetClipLength("blink", 0.5f));
    // A length of zero is refused, since the normalised time is the elapsed time divided by the
    // length. An unknown clip name is refused as well.
    EXPECT_FALSE(controller->SetClipLength("blink", 0.0f));
    EXPECT_FALSE(controller->SetClipLength("missing", 1.0f));
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    Step(0.5f); // one loop
    // 1.0 s over a length of 0.5 s is two loops, and each fires the event: one before plus two now
    // makes three.
    Step(1.0f); // two more loops in one frame
    EXPECT_EQ(handler.calls.size(), 3u);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f, 1e-5f);
    animator.SetSpeed(0.5f);
    // At half speed, 0.5 s counts as 0.25 s, which is half of the 0.5 s clip. The time goes from
    // 3.0 to 3.5.
    Step(0.5f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).speed, 0.5f);
}

TEST_F(AnimatorTest, EventNobodyHandlesIsAnError)
{
    auto controller = OverlayController();
    // The handler knows only the two transition events and returns false for this one.
    controller->FindClip("transition")->events = {{0.1f, "OnNothing"}};
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.Play("Transition", 0, 0.0f);
    Step(0.2f);
    ASSERT_EQ(errors.size(), 1u);
    // The message names the function, so the missing handler can be found.
    EXPECT_NE(errors[0].find("OnNothing"), std::string::npos);
}

TEST_F(AnimatorTest, HandlerThatSwitchesStateEndsTheOldStatesEvents)
{
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(OverlayController());
    // The switch happens in the middle of the event loop. The animator must notice it and drop the
    // events left over from the old state.
    handler.onEvent = [&](const AnimationEvent&) { animator.Play("Idle", 0, 0.0f); };
    animator.Play("Transition", 0, 0.0f);
    Step(1.0f); // passes both events, but the first one leaves the state
    EXPECT_EQ(handler.calls.size(), 1u);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// A runner's trail object follows the state its clip is played in, as a clip's activity curve would set it.
TEST_F(AnimatorTest, EnteringAStateSwitchesTheObjectsItsClipNames)
{
    std::string error;
    // Object paths start at the animator's own object, so "Model/Trail" is the grandchild created
    // below. "Missing" matches no object and must not stop the other entries from being applied.
    auto controller = AnimatorController::FromJson(R"({"name": "Runner",
        "parameters": [{"name": "TrailEffect", "type": "Bool"}],
        "clips": [{"name": "off", "loop": true, "activeObjects": {"Model/Trail": false}},
                  {"name": "on", "loop": true, "activeObjects": {"Model/Trail": true, "Missing": true}}],
        "layers": [{"name": "Trail", "defaultState": "TrailOff", "states": [
            {"name": "TrailOff", "clip": "off", "transitions": [{"to": "TrailOn",
                "conditions": [{"parameter": "TrailEffect", "mode": "If"}]}]},
            {"name": "TrailOn", "clip": "on", "transitions": [{"to": "TrailOff",
                "conditions": [{"parameter": "TrailEffect", "mode": "IfNot"}]}]}]}]})",
                                                   error);
    ASSERT_NE(controller, nullptr) << error;
    // The children are in place before the animator gets its controller, so the default state's
    // clip finds them.
    GameObject& model = GameObject::Create("Model", &object.transform());
    GameObject& trail = GameObject::Create("Trail", &model.transform());
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    Step();
    EXPECT_FALSE(trail.ActiveSelf()) << "the default state's clip switches it off";
    animator.SetBool("TrailEffect", true);
    // One step lets the transition be taken, and the second leaves room for the new state's clip
    // to apply.
    Step();
    Step();
    EXPECT_TRUE(trail.ActiveSelf());
    // The way back runs through the IfNot condition and the "off" clip.
    animator.SetBool("TrailEffect", false);
    Step();
    Step();
    EXPECT_FALSE(trail.ActiveSelf());
}

TEST_F(AnimatorTest, StateBehavioursEnterUpdateExit)
{
    auto controller = OverlayController();
    auto& layer = controller->Layers()[0];
    // States are indexed in the order they were added: 0 is "Idle", 1 is "Transition". The entries
    // are factories, so an animator makes its own behaviour objects. They are added before
    // SetController because the default state is entered there.
    layer.states[1].behaviours.push_back([this] { return std::make_unique<Journal>(&log, "T"); });
    layer.states[0].behaviours.push_back([this] { return std::make_unique<Journal>(&log, "I"); });
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.Play("Transition", 0, 0.5f);
    // A quarter of the 1 s clip moves the time from 0.5 to 0.75, logged as 75.
    Step(0.25f);
    animator.Play("Idle");
    // The journal starts with "Idle", entered by SetController. Play runs the old state's exit and
    // then the new state's enter without a step, so "Idle" never gets an update. A state that is
    // entered without a given time starts at 0.
    EXPECT_EQ(log, (std::vector<std::string>{"I.enter@0 L0", "I.exit", "T.enter@50 L0", "T.update@75",
                                             "T.exit", "I.enter@0 L0"}));
    EXPECT_NE(animator.GetBehaviour<Journal>(), nullptr);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndConsumeTriggers)
{
    std::string error;
    // "Win" is listed first but "Idle" is named as the default, which shows that the name decides
    // over the order. "Jump" leaves only by its exit time, and "Win" is reached only from the
    // any-state list.
    auto controller = AnimatorController::FromJson(R"({
        "name": "Pad",
        "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Speed", "type": "Float"},
                       {"name": "IsOn", "type": "Bool", "default": true}, {"name": "Rank", "type": "Int"}],
        "clips": [{"name": "jump", "length": 0.5}, {"name": "idle", "length": 1, "loop": true}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
            "states": [
                {"name": "Win"},
                {"name": "Idle", "clip": "idle", "transitions": [
                    {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
                    {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
                {"name": "Jump", "clip": "jump", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                {"name": "Run"}],
            "anyStateTransitions": [{"to": "Win", "conditions": [{"parameter": "Rank", "mode": "Equals", "threshold": 1}]}]}]
    })",
                                                   error);
    ASSERT_NE(controller, nullptr) << error;
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0); };
    EXPECT_TRUE(state().IsName("Idle")) << "the default state, not the first";
    EXPECT_TRUE(animator.GetBool("IsOn"));

    animator.SetTrigger("Jump");
    // A set trigger reads as true until a transition consumes it.
    EXPECT_TRUE(animator.GetBool("Jump"));
    // The condition holds and the state changes within this one step.
    Step(0.1f);
    EXPECT_TRUE(state().IsName("Jump"));
    EXPECT_FALSE(animator.GetBool("Jump")) << "the transition used the trigger";
    Step(0.2f); // 0.2 / 0.5 = 0.4
    EXPECT_TRUE(state().IsName("Jump"));
    // 0.4 s over the 0.5 s clip adds 0.8 to the 0.4 reached before. That passes the exit time of
    // 1, so the state returns to "Idle".
    Step(0.4f); // reaches the exit time 1
    EXPECT_TRUE(state().IsName("Idle"));

    // 0.05 is not greater than the threshold of 0.1, so "Idle" stays. The 0.5 set next is above
    // it.
    animator.SetFloat("Speed", 0.05f);
    Step();
    EXPECT_TRUE(state().IsName("Idle"));
    animator.SetFloat("Speed", 0.5f);
    Step();
    EXPECT_TRUE(state().IsName("Run"));

    // "Run" has no transitions of its own, so only the any-state list can lead out of it.
    animator.SetInteger("Rank", 1);
    Step();
    EXPECT_TRUE(state().IsName("Win"));
    // The rank is still 1, so the condition holds again in this step while "Win" is playing.
    Step();
    EXPECT_TRUE(state().IsName("Win")) << "an any-state transition does not restart its own state";
    EXPECT_TRUE(animator.HasParameter(Animator::StringToHash("Rank"), AnimatorControllerParameterType::Int));
    EXPECT_FALSE(
        animator.HasParameter(Animator::StringToHash("Rank"), AnimatorControllerParameterType::Float));
    animator.SetFloat("Rank", 3.0f); // wrong type: ignored with a warning
    // The refused float write left the integer as it was, with no conversion to 3.
    EXPECT_EQ(animator.GetInteger("Rank"), 1);
}

TEST_F(AnimatorTest, ParameterWritesCountOnlyWritesThatFoundTheirParameter)
{
    std::string error;
    auto controller = AnimatorController::FromJson(R"({
        "name": "Pad",
        "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Speed", "type": "Float"},
                       {"name": "IsOn", "type": "Bool"}, {"name": "Rank", "type": "Int"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]
    })",
                                                   error);
    ASSERT_NE(controller, nullptr) << error;
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    const std::uint64_t before = animator.ParameterWrites();
    // One write of each kind, all to parameters of the right name and type. Resetting a trigger
    // counts like setting it, which gives five.
    animator.SetTrigger("Jump");
    animator.ResetTrigger("Jump");
    animator.SetFloat("Speed", 1.0f);
    animator.SetBool("IsOn", true);
    animator.SetInteger("Rank", 2);
    EXPECT_EQ(animator.ParameterWrites() - before, 5u);
    animator.SetTrigger("Speed"); // a float, not a trigger
    // A name that doesn't exist is refused like a wrong type. The next line writes a float to an
    // integer, which is refused too.
    animator.SetBool("Missing", true);
    animator.SetFloat("Rank", 1.0f);
    Step();
    EXPECT_EQ(animator.ParameterWrites() - before, 5u) << "refused writes and updates are not counted";
}

TEST_F(AnimatorTest, EnablingRestartsFromTheDefaultsUnlessKept)
{
    auto controller = OverlayController();
    // The default is set on the controller before the animator takes it over, so the animator
    // starts with a count of 4.
    controller->AddParameter("Count", AnimatorControllerParameterType::Int).defaultInt = 4;
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.Play("Transition", 0, 0.5f);
    animator.SetInteger("Count", 9);
    // Switching the component off and on discards the playing state and the written parameter,
    // even with no step in between.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator.GetInteger("Count"), 4);

    // With this set, the state survives being switched off. This part switches the whole object,
    // where the part above switched only the component.
    animator.SetKeepAnimatorStateOnDisable(true);
    animator.Play("Transition", 0, 0.5f);
    object.SetActive(false);
    Step(); // no updates while inactive
    object.SetActive(true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Transition"));
    // The step taken while the object was inactive did not move the time.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeStands)
{
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(OverlayController());
    animator.Play("Transition", 0, 0.0f);
    // With a time scale of 0, scaled time stands still, so the step below leaves the state at 0 in
    // the normal mode.
    Time::SetTimeScale(0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The mode can be changed while a state plays. The next step then advances by the full 0.5 s
    // despite the scale.
    animator.SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    Step(0.5f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, UnknownStateIsIgnored)
{
    Animator& animator = object.AddComponent<Animator>();
    // Without a controller the call does nothing and isn't remembered: the controller set next
    // starts in "Idle".
    animator.Play("Transition"); // no controller yet
    animator.SetController(OverlayController());
    // An unknown name leaves the current state alone. HasState tells beforehand whether a name
    // would be found.
    animator.Play("Nowhere", 0, 0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.HasState(0, Animator::StringToHash("Nowhere")));
    EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Transition")));
    EXPECT_EQ(animator.GetLayerIndex("Base Layer"), 0);
    // An unknown layer gives -1, which must be checked before it is used as an index.
    EXPECT_EQ(animator.GetLayerIndex("Other"), -1);
}

TEST_F(AnimatorTest, ClonedAnimatorSharesTheControllerNotTheState)
{
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(OverlayController());
    animator.Play("Transition", 0, 0.5f);
    GameObject& copy = Object::Instantiate(object);
    Animator& copied = *copy.GetComponent<Animator>();
    // Both animators point to the same controller object, so a change to it reaches both.
    EXPECT_EQ(copied.Controller(), animator.Controller());
    // The original stands in "Transition" at 0.5, but the copy begins in the default state.
    EXPECT_TRUE(copied.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(AnimatorControllerJson, RefusesBrokenDescriptions)
{
    // Each text breaks one rule: a root that is not an object, no name, a negative clip length, an
    // unknown clip, transition target, default state, parameter type, condition parameter or
    // behaviour, two states of the same name, and active objects with a number or in an array.
    const char* cases[] = {
        "[]",
        R"({"layers": []})",
        R"({"name": "x", "clips": [{"name": "a", "length": -1}]})",
        R"({"name": "x", "layers": [{"name": "L", "states": [{"name": "S", "clip": "missing"}]}]})",
        R"({"name": "x", "layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "T"}]}]}]})",
        R"({"name": "x", "layers": [{"name": "L", "defaultState": "T", "states": [{"name": "S"}]}]})",
        R"({"name": "x", "parameters": [{"name": "p", "type": "Vector"}]})",
        R"({"name": "x", "layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "S",
            "conditions": [{"parameter": "nope", "mode": "If"}]}]}]}]})",
        R"({"name": "x", "layers": [{"name": "L", "states": [{"name": "S", "behaviours": ["Unknown"]}]}]})",
        R"({"name": "x", "layers": [{"name": "L", "states": [{"name": "S"}, {"name": "S"}]}]})",
        R"({"name": "x", "clips": [{"name": "c", "activeObjects": {"Trail": 1}}]})",
        R"({"name": "x", "clips": [{"name": "c", "activeObjects": ["Trail"]}]})",
    };
    for (const char* text : cases)
    {
        std::string error;
        // A refusal gives no controller and always a message, so a loader can report the reason.
        EXPECT_EQ(AnimatorController::FromJson(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // The events are written in the wrong order on purpose. The reader sorts them by time, so the
    // one at 0.1 comes first.
    auto controller = AnimatorController::FromJson(
        R"({"name": "x", "clips": [{"name": "c", "length": 2, "events": [{"time": 0.9, "function": "B"},
            {"time": 0.1, "function": "A", "string": "s", "float": 1.5, "int": 3}]}],
            "layers": [{"name": "L", "states": [{"name": "S", "clip": "c", "behaviours": ["Known"]}]}]})",
        error,
        [](const std::string& name) -> AnimatorState::BehaviourFactory
        {
            // The callback maps a behaviour name to a factory. An empty factory means the name is
            // unknown, and the cases above pass no callback at all.
            if (name == "Known")
            {
                return [] { return std::make_unique<StateMachineBehaviour>(); };
            }
            return nullptr;
        });
    ASSERT_NE(controller, nullptr) << error;
    const auto clip = controller->FindClip("c");
    // Stops the test here if an event is missing, since the lines below index into the list.
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].functionName, "A") << "events in time order";
    EXPECT_EQ(clip->events[0].stringParameter, "s");
    EXPECT_FLOAT_EQ(clip->events[0].floatParameter, 1.5f);
    EXPECT_EQ(clip->events[0].intParameter, 3);
    EXPECT_EQ(controller->Layers()[0].states[0].behaviours.size(), 1u);
}

} // namespace
} // namespace Vantrel::Platform
