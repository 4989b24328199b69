/*
 * Runs routines that write lines into a trace, then compares the whole trace with the expected
 * one. Lines built with At carry the frame number, so a resume one frame early or late fails just
 * as a wrong order does. A routine runs inside StartRoutine up to its first yield and then moves
 * on as the engine is stepped, which is why the tests alternate between starting, stepping and
 * checking. A mark held in some routines' coroutine frames adds a last line when that frame is
 * destroyed, which shows when a stopped routine was released, not just that it fell silent.
 */
#include "AsyncTestSupport.h"

#include "platform/async/Routines.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/WaitForEndOfFrame.h"
#include "platform/async/Waits.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

using Trace = std::vector<std::string>;

// Tags a line with the current frame: "tick" in frame 2 becomes "tick@2".
std::string At(const std::string& what)
{
    return what + "@" + std::to_string(Time::FrameCount());
}

// Marks its own end when its frame is destroyed (finished or stopped).
struct EndMark
{
    // Not owned: the trace must outlive the coroutine frame holding the mark, because the
    // destructor writes to it. Copying a mark would write the line twice.
    Trace* trace;
    std::string name;
    ~EndMark() { trace->push_back(name + " gone"); }
};

class Runner : public Behaviour
{
public:
    // Writes one tick per frame and finishes one frame after the last tick: with 3 ticks started
    // in frame 0 it ticks in 0, 1 and 2 and writes "ticker done" in 3. A routine stopped earlier
    // leaves "ticker gone" without "ticker done".
    Routine Ticker(Trace& trace, int ticks)
    {
        EndMark mark{&trace, "ticker"};
        for (int i = 0; i < ticks; ++i)
        {
            trace.push_back(At("tick"));
            co_yield nullptr;
        }
        trace.push_back(At("ticker done"));
    }

    // Marks every end of frame it sees.
    Routine FrameEnds(Trace& trace)
    {
        EndMark mark{&trace, "frame ends"};
        // Has no end of its own, so it leaves its mark only when it is stopped or its engine goes
        // away.
        for (;;)
        {
            co_yield WaitForEndOfFrame{};
            trace.push_back(At("end"));
        }
    }
};

// Runs an action from its Update in one chosen frame.
class FrameAction : public Behaviour
{
public:
    // Matches no frame, as frames count up from 0, so the component does nothing until a test sets
    // both fields.
    int frame = -1;
    std::function<void()> action;

protected:
    void Update() override
    {
        // The second check matters because calling an empty std::function throws.
        if (Time::FrameCount() == frame && action)
            action();
    }
};

class RoutineTest : public AsyncTest
{
protected:
    Runner& MakeRunner(const std::string& name = "Runner")
    {
        return GameObject::Create(name).AddComponent<Runner>();
    }
    Trace trace;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstYieldThenOnceAFrame)
{
    Runner& runner = MakeRunner();
    RoutineHandle handle = StartRoutine(runner, runner.Ticker(trace, 3));
    // No frame has been stepped yet, so this line was written inside StartRoutine.
    EXPECT_THAT(trace, ElementsAre("tick@0"));
    EXPECT_TRUE(IsRoutineRunning(handle));
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("tick@0", "tick@1", "tick@2", "ticker done@3", "ticker gone"));
    EXPECT_FALSE(IsRoutineRunning(handle));
}

Routine Child(Trace& trace)
{
    trace.push_back(At("child start"));
    co_yield nullptr;
    trace.push_back(At("child end"));
}

// Throws only after a yield, so the failure arises in a later frame and has to travel back to a
// parent that is already waiting.
Routine FailingChild()
{
    co_yield nullptr;
    throw std::runtime_error("child failed");
}

Task<int> Loaded()
{
    // Frames here are 0.1 s long, so 0.25 s rounds up to three frames.
    co_await Delay(0.25f);
    co_return 5;
}

Routine Parent(Trace& trace)
{
    trace.push_back(At("parent"));
    // The child starts in the same frame as the parent, and the parent goes on in the frame in
    // which the child ends, so nesting costs no extra frame.
    co_yield Child(trace);
    trace.push_back(At("after child"));
    // Begun in frame 1, half a second at 0.1 s a frame ends in frame 6.
    co_yield Delay(0.5f);
    trace.push_back(At("after delay"));
    const int count = co_await Loaded();
    trace.push_back(At("loaded " + std::to_string(count)));
    // Resumes later in the same frame 9 in which the task finished.
    co_yield WaitForEndOfFrame{};
    trace.push_back(At("end of frame"));
    try
    {
        // The child starts at the end of frame 9 and throws in frame 10; the await rethrows its
        // exception here, where the parent can catch it.
        co_await FailingChild();
    }
    catch (const std::runtime_error& e)
    {
        trace.push_back(At(e.what()));
    }
}

TEST_F(RoutineTest, WaitsForChildrenDelaysAndTasks)
{
    Runner& runner = MakeRunner();
    StartRoutine(runner, Parent(trace));
    Frames(12);
    EXPECT_THAT(trace, ElementsAre("parent@0", "child start@0", "child end@1", "after child@1",
                                   "after delay@6", "loaded 5@9", "end of frame@9", "child failed@10"));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed)
{
    Runner& hidden = MakeRunner("Hidden");
    Runner& destroyed = MakeRunner("Destroyed");
    Runner& disabledOnly = MakeRunner("DisabledOnly");
    Trace hiddenTrace, destroyedTrace, disabledTrace;
    RoutineHandle a = StartRoutine(hidden, hidden.Ticker(hiddenTrace, 100));
    RoutineHandle b = StartRoutine(destroyed, destroyed.Ticker(destroyedTrace, 100));
    RoutineHandle c = StartRoutine(disabledOnly, disabledOnly.Ticker(disabledTrace, 3));
    Frames(1);

    // Called between frames 1 and 2, this stops the routine at once: no tick@2 appears, unlike in
    // the destroyed object's trace.
    hidden.gameObject().SetActive(false);
    // Destruction is deferred to the end of the frame: the routine still ticks in that frame.
    Object::Destroy(destroyed.gameObject());
    // Disabling only the behaviour leaves its routines running, as the engine's coroutines do.
    disabledOnly.SetEnabled(false);
    Frames(3);
    EXPECT_THAT(hiddenTrace, ElementsAre("tick@0", "tick@1", "ticker gone"));
    EXPECT_THAT(destroyedTrace, ElementsAre("tick@0", "tick@1", "tick@2", "ticker gone"));
    EXPECT_THAT(disabledTrace, ElementsAre("tick@0", "tick@1", "tick@2", "ticker done@3", "ticker gone"));
    EXPECT_FALSE(IsRoutineRunning(a));
    EXPECT_FALSE(IsRoutineRunning(b));
    EXPECT_FALSE(IsRoutineRunning(c));

    // Reactivating the object does not bring a stopped routine back.
    hidden.gameObject().SetActive(true);
    Frames(2);
    EXPECT_THAT(hiddenTrace, ElementsAre("tick@0", "tick@1", "ticker gone"));
}

TEST_F(RoutineTest, StopsAtTheMomentItsObjectLeavesTheActiveHierarchy)
{
    // The routine's object is deactivated from another object's Update: the routine must not reach the end
    // of that frame, whether its own object or its parent is switched off.
    for (const bool viaParent : {false, true})
    {
        SCOPED_TRACE(viaParent ? "parent deactivated" : "object deactivated");
        Trace ends;
        GameObject& parent = GameObject::Create("Parent");
        Runner& runner = GameObject::Create("Watcher", &parent.transform()).AddComponent<Runner>();
        RoutineHandle handle = StartRoutine(runner, runner.FrameEnds(ends));
        FrameAction& switcher = GameObject::Create("Switcher").AddComponent<FrameAction>();
        // Two frames ahead, so the routine sees exactly one end of frame before the switch.
        // Started in frame 0, it writes end@1 and is stopped in the Update of frame 2.
        switcher.frame = Time::FrameCount() + 2;
        GameObject& target = viaParent ? parent : runner.gameObject();
        switcher.action = [&]
        {
            // The routine must be gone by the time SetActive returns. The trace proves it: "frame
            // ends gone" comes before "switched off", which is written right after the call.
            target.SetActive(false);
            EXPECT_FALSE(IsRoutineRunning(handle));
            ends.push_back(At("switched off"));
        };
        const int first = Time::FrameCount() + 1;
        Frames(4);
        EXPECT_THAT(ends, ElementsAre("end@" + std::to_string(first), "frame ends gone",
                                      "switched off@" + std::to_string(first + 1)));
        // Clears both objects before the next round. Destruction is deferred, so it takes the
        // extra frame below to happen.
        Object::Destroy(parent);
        Object::Destroy(switcher.gameObject());
        Frames(1);
    }
}

TEST_F(RoutineTest, AnObjectSwitchedOffAndOnBetweenTwoFramesLosesItsRoutines)
{
    Runner& runner = MakeRunner("Blinker");
    RoutineHandle handle = StartRoutine(runner, runner.Ticker(trace, 100));
    Frames(1);
    // No frame passes between the two calls, so a check made once per frame would find the object
    // active and miss the change. The stop has to happen inside SetActive(false).
    runner.gameObject().SetActive(false);
    runner.gameObject().SetActive(true);
    EXPECT_FALSE(IsRoutineRunning(handle));
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("tick@0", "tick@1", "ticker gone"));
    RoutineHandle again = StartRoutine(runner, runner.Ticker(trace, 1));
    EXPECT_TRUE(IsRoutineRunning(again)) << "it may start new ones";
    Frames(1);
    EXPECT_FALSE(IsRoutineRunning(again));
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveObject)
{
    Runner& runner = MakeRunner("Sleeping");
    runner.gameObject().SetActive(false);
    RoutineHandle handle = StartRoutine(runner, runner.Ticker(trace, 2));
    EXPECT_FALSE(handle.IsValid());
    // The routine's body never ran.
    EXPECT_TRUE(trace.empty());
    ASSERT_EQ(1u, errors.size());
    // The logged error names the object, so a refused start can be traced to its owner.
    EXPECT_NE(std::string::npos, errors[0].find("Sleeping"));
}

TEST_F(RoutineTest, StopsExplicitlyAndFromInside)
{
    Runner& runner = MakeRunner();
    Trace first, second;
    RoutineHandle a = StartRoutine(runner, runner.Ticker(first, 100));
    RoutineHandle b = StartRoutine(runner, runner.Ticker(second, 100));
    Frames(1);
    StopRoutine(a);
    EXPECT_THAT(first, ElementsAre("tick@0", "tick@1", "ticker gone"));
    Frames(1);
    StopAllRoutines(runner);
    EXPECT_THAT(second, ElementsAre("tick@0", "tick@1", "tick@2", "ticker gone"));
    EXPECT_FALSE(IsRoutineRunning(b));

    // A routine that stops itself ends at its yield.
    auto selfStopping = [](Trace& out, RoutineHandle& self) -> Routine
    {
        EndMark mark{&out, "self"};
        co_yield nullptr;
        // The coroutine is still executing here, so its frame cannot be destroyed yet. It runs on
        // to the next yield and is released there: "after stop" is written, "never" is not.
        StopRoutine(self);
        out.push_back("after stop");
        co_yield nullptr;
        out.push_back("never");
    };
    Trace own;
    RoutineHandle self;
    self = StartRoutine(runner, selfStopping(own, self));
    Frames(3);
    EXPECT_THAT(own, ElementsAre("after stop", "self gone"));
}

TEST_F(RoutineTest, FailuresEndTheRoutineAndAreReported)
{
    auto failing = [](Trace& out) -> Routine
    {
        out.push_back("start");
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    };
    (void)StartRoutine(failing(trace)).id;
    // No object owns this routine and its handle was dropped at once, yet it still runs on to its
    // failure.
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("start"));
    ASSERT_EQ(1u, unobserved.size());
    EXPECT_EQ("routine failed", Message(unobserved[0]));
}

TEST_F(RoutineTest, DestroyingTheEngineDestroysRunningRoutines)
{
    {
        // Becomes the current engine while it lives, so the objects and routines below belong to
        // it and end with it at the closing brace.
        Engine scoped;
        Runner& runner = GameObject::Create("Scoped").AddComponent<Runner>();
        StartRoutine(runner, runner.Ticker(trace, 100));
        StartRoutine(Child(trace));
    }
    // Child holds no mark, so its destruction leaves no line; the missing "child end" shows that
    // it was not resumed on the way out.
    EXPECT_THAT(trace, ElementsAre("tick@0", "child start@0", "ticker gone"));
}

} // namespace
