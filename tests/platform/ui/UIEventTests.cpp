/*
 * Checks the event type behind UI callbacks and how a button's callbacks behave when the button is
 * cloned. Persistent listeners run before the ones added in code, survive RemoveAllListeners and
 * go along with a copy; code listeners stay with the event they were added to. The button tests
 * bind a persistent listener to a component and then clone or destroy the object that holds it, to
 * see which component a press reaches.
 */
#include "UiTestSupport.h"

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

using Testing::UiTest;

TEST(UIEventTest, PersistentListenersStayWhenCodeListenersAreRemoved)
{
    UIEvent<int> event;
    std::vector<std::string> calls;
    event.AddPersistentListener([&](int v) { calls.push_back("built " + std::to_string(v)); });
    const auto first = event.AddListener([&](int v) { calls.push_back("code1 " + std::to_string(v)); });
    event.AddListener([&](int v) { calls.push_back("code2 " + std::to_string(v)); });
    EXPECT_EQ(event.GetPersistentEventCount(), 1);
    // The persistent listener is not counted here, so three registered callbacks give 2.
    EXPECT_EQ(event.ListenerCount(), 2);

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"built 1", "code1 1", "code2 1"}));

    EXPECT_TRUE(event.RemoveListener(first));
    // An id works once; removing it again reports false and leaves the other listener in place.
    EXPECT_FALSE(event.RemoveListener(first));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"built 2", "code2 2"}));

    event.RemoveAllListeners();
    calls.clear();
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"built 3"}));
    EXPECT_EQ(event.ListenerCount(), 0);
    // An empty callback is not registered and gives id 0.
    EXPECT_EQ(event.AddListener(nullptr), 0u);
}

TEST(UIEventTest, ChangesDuringInvokeApplyFromTheNextCall)
{
    UIEvent<> event;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference; its real value arrives
    // with the second AddListener, before Invoke reads it.
    UIEvent<>::ListenerId second = 0;
    event.AddListener(
        [&]
        {
            calls.push_back("a");
            event.RemoveListener(second);
            event.AddListener([&] { calls.push_back("late"); });
        });
    second = event.AddListener([&] { calls.push_back("b"); });
    event.Invoke();
    // Both changes made by the first listener show here: "b" was removed before its turn, and
    // "late", added during the call, has to wait for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a"})) << "a removed listener is not called any more";
    calls.clear();
    event.RemoveAllListeners();
    event.AddListener(
        [&]
        {
            event.RemoveAllListeners();
            // The listener has just removed itself but still uses its captured reference, so the
            // event must keep a running callback alive until it returns.
            calls.push_back("x");
        });
    event.AddListener([&] { calls.push_back("y"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"x"}));
}

TEST(UIEventTest, CopyTakesPersistentListenersOnly)
{
    UIEvent<> event;
    int built = 0;
    int code = 0;
    event.AddPersistentListener([&] { ++built; });
    event.AddListener([&] { ++code; });
    UIEvent<> copy(event);
    copy.Invoke();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(code, 0);
}

// A screen component that a button's build-time listener calls.
class Counter : public Cloneable<Counter>
{
public:
    void Hit() { ++hits; }
    int hits = 0;
};

class ButtonCloneTest : public UiTest
{
};

TEST_F(ButtonCloneTest, ClonedButtonCallsTheClonedTarget)
{
    GameObject& row = UIFactory::CreateObject("Row", &Root());
    Counter& counter = row.AddComponent<Counter>();
    Button& button = UIFactory::CreateButton("Button", row.Transform(), "Go");
    // Bound as a component and a member function rather than a lambda, so that cloning can point
    // the call at the copied Counter. Row holds both the target and the button, so one Instantiate
    // copies the pair.
    button.OnClick().AddPersistentListener(counter, &Counter::Hit);
    int codeCalls = 0;
    button.OnClick().AddListener([&] { ++codeCalls; });

    GameObject& copy = Object::Instantiate(row, &Root());
    Button* copyButton = copy.Transform().Find("Button")->GetComponent<Button>();
    ASSERT_NE(copyButton, nullptr);
    copyButton->Press();
    EXPECT_EQ(copy.GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(counter.hits, 0);
    EXPECT_EQ(codeCalls, 0) << "listeners added in code stay with the original";
    button.Press();
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(codeCalls, 1);
}

TEST_F(ButtonCloneTest, PersistentListenerOnADestroyedTargetDoesNothing)
{
    GameObject& holder = UIFactory::CreateObject("Holder", &Root());
    Counter& counter = holder.AddComponent<Counter>();
    Button& button = UIFactory::CreateButton("Button", Root(), "Go");
    button.OnClick().AddPersistentListener(counter, &Counter::Hit);
    Object::Destroy(holder);
    // Lets the destruction take effect, so the press below finds the target gone.
    Step();
    button.Press(); // must not touch the destroyed counter
    // The binding stays registered although its target is gone; the press simply skips it.
    EXPECT_EQ(button.OnClick().GetPersistentEventCount(), 1);
}

} // namespace
} // namespace Vantrel::Platform
