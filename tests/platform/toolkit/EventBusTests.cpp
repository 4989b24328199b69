/*
 * Pins down the delivery rules of the EventBus: newest listener first, nested triggers delivered
 * at once, and changes to the listener list during a delivery. Probes write what they receive into
 * the fixture's log, and a test compares that log with the exact expected order. The listener
 * lists are shared by the whole process, so a test has to leave them empty for the next one. Later
 * tests cover a component that listens while enabled and the engine's plain Event, which calls its
 * subscribers oldest first.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/BusEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/EventSubscription.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vantrel::Platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

// An event struct written the way the game writes them.
struct SkillEvent : BusEvent<SkillEvent>
{
    enum class E : std::int32_t
    {
        Deactivate = 0,
        FindTarget = 1,
        ReceiveTarget = 2,
    };

    E Event = E::Deactivate;
    int Owner = 0;
    int Target = 0;

    static void Trigger(E event, int owner, int target)
    {
        // Instance returns one shared object that the next trigger overwrites, so a value needed
        // after that has to be copied out.
        SkillEvent& e = Instance();
        e.Event = event;
        e.Owner = owner;
        e.Target = target;
        Raise();
    }
    // Fewer arguments: the other fields stay as the previous event left them.
    static void Trigger(E event)
    {
        Instance().Event = event;
        Raise();
    }
};

// A plain struct without the BusEvent base; it is raised by passing a value to EventBus::Trigger.
struct OtherEvent
{
    int value = 0;
};

using Log = std::vector<std::string>;

// A listener that logs what it receives and can run an action from its handler.
class Probe : public EventListener<SkillEvent>
{
public:
    Probe(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnEvent(const SkillEvent& e) override
    {
        // Written as name:event/owner/target, so "third:1/1/2" is FindTarget with owner 1 and
        // target 2. Logging comes before the action, so entries made by a nested trigger follow
        // this one.
        _log.push_back(_name + ":" + std::to_string(static_cast<int>(e.Event)) + "/" +
                       std::to_string(e.Owner) + "/" + std::to_string(e.Target));
        if (action)
            action(e);
    }
    // May be left empty. Tests set it after construction, so that it can capture the other probes.
    std::function<void(const SkillEvent&)> action;

private:
    // A reference to the fixture's log, which outlives the probes because they are locals of the
    // test body.
    Log& _log;
    std::string _name;
};

class EventBusTest : public ::testing::Test
{
protected:
    // Runs after the test body's locals are gone, and so catches a subscription that would leak
    // into the next test.
    ~EventBusTest() override { EXPECT_EQ(0u, EventBus::ListenerCount<SkillEvent>()); }
    Log log;
};

TEST_F(EventBusTest, DeliversFromTheNewestSubscriberToTheOldest)
{
    Probe first(log, "first"), second(log, "second"), third(log, "third");
    EventBus::Register<SkillEvent>(first);
    EventBus::Register<SkillEvent>(second);
    EventBus::Register<SkillEvent>(third);
    EventBus::Register<SkillEvent>(second); // already subscribed: no second entry
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 1, 2);
    EXPECT_THAT(log, ElementsAre("third:1/1/2", "second:1/1/2", "first:1/1/2"));

    // Re-subscribing moves a listener to the front of the order.
    log.clear();
    EventBus::Unregister<SkillEvent>(first);
    EventBus::Register<SkillEvent>(first);
    // The short form sets the event alone, so owner 1 and target 2 from the previous trigger
    // appear again in the log.
    SkillEvent::Trigger(SkillEvent::E::Deactivate);
    EXPECT_THAT(log, ElementsAre("first:0/1/2", "third:0/1/2", "second:0/1/2"));

    EventBus::Unregister<SkillEvent>(first);
    EventBus::Unregister<SkillEvent>(second);
    EventBus::Unregister<SkillEvent>(third);
    EventBus::Unregister<SkillEvent>(third); // not subscribed: nothing
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 0, 0);
    // Still the three entries from before: the last trigger reached nobody.
    EXPECT_EQ(3u, log.size());
}

TEST_F(EventBusTest, UnsubscribingDuringADeliverySkipsListenersNotYetReached)
{
    Probe oldest(log, "oldest"), middle(log, "middle"), newest(log, "newest");
    Probe late(log, "late");
    EventBus::Register<SkillEvent>(oldest);
    EventBus::Register<SkillEvent>(middle);
    EventBus::Register<SkillEvent>(newest);
    // The newest listener runs first, so its changes to the list happen while middle and oldest
    // are still waiting for their turn.
    newest.action = [&](const SkillEvent&)
    {
        EventBus::Unregister<SkillEvent>(oldest); // not reached yet: not called
        EventBus::Unregister<SkillEvent>(newest); // itself, while running
        EventBus::Register<SkillEvent>(late);     // joins after this delivery
    };
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 3, 4);
    EXPECT_THAT(log, ElementsAre("newest:1/3/4", "middle:1/3/4"));
    // Middle and late remain: three were registered, two left and one joined. Late is now the
    // newest and comes first in the next delivery.
    EXPECT_EQ(2u, EventBus::ListenerCount<SkillEvent>());

    log.clear();
    SkillEvent::Trigger(SkillEvent::E::Deactivate, 5, 6);
    EXPECT_THAT(log, ElementsAre("late:0/5/6", "middle:0/5/6"));
    EventBus::Unregister<SkillEvent>(middle);
    EventBus::Unregister<SkillEvent>(late);
}

TEST_F(EventBusTest, ATriggerInsideADeliveryIsDeliveredAtOnce)
{
    // The pattern of a seeker asking markers for targets: each marker answers from its handler.
    Probe seeker(log, "seeker"), markerA(log, "markerA"), markerB(log, "markerB");
    EventBus::Register<SkillEvent>(seeker);
    EventBus::Register<SkillEvent>(markerA);
    EventBus::Register<SkillEvent>(markerB);
    // Goes from 0 to 20 with markerB's answer, then to 10 with markerA's.
    int chosen = 0;
    seeker.action = [&](const SkillEvent& e)
    {
        if (e.Event == SkillEvent::E::ReceiveTarget)
            chosen = e.Target; // the last answer wins
    };
    markerA.action = [](const SkillEvent& e)
    {
        // The check on the event also stops recursion: a marker receives its own ReceiveTarget and
        // must not answer that.
        if (e.Event == SkillEvent::E::FindTarget)
            SkillEvent::Trigger(SkillEvent::E::ReceiveTarget, e.Owner, 10);
    };
    markerB.action = [](const SkillEvent& e)
    {
        if (e.Event == SkillEvent::E::FindTarget)
            SkillEvent::Trigger(SkillEvent::E::ReceiveTarget, e.Owner, 20);
    };
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 7, 0);
    // Newest first: markerB answers first, markerA (the older mark) answers last and is chosen. Each
    // listener of the outer delivery still sees FindTarget, although the shared instance was rewritten.
    EXPECT_THAT(log, ElementsAre("markerB:1/7/0", "markerB:2/7/20", "markerA:2/7/20", "seeker:2/7/20",
                                 "markerA:1/7/0", "markerB:2/7/10", "markerA:2/7/10", "seeker:2/7/10",
                                 "seeker:1/7/0"));
    EXPECT_EQ(10, chosen);
    // The outer delivery does not put the shared instance back, so after it the instance holds the
    // last nested event.
    EXPECT_EQ(SkillEvent::E::ReceiveTarget, SkillEvent::Instance().Event);
    EventBus::Unregister<SkillEvent>(seeker);
    EventBus::Unregister<SkillEvent>(markerA);
    EventBus::Unregister<SkillEvent>(markerB);
}

TEST_F(EventBusTest, UnsubscribingDuringANestedDeliveryIsSafe)
{
    Probe a(log, "a"), b(log, "b"), c(log, "c");
    EventBus::Register<SkillEvent>(a);
    EventBus::Register<SkillEvent>(b);
    EventBus::Register<SkillEvent>(c);
    c.action = [&](const SkillEvent& e)
    {
        // Without this check, c would trigger again from its own ReceiveTarget, without end.
        if (e.Event == SkillEvent::E::FindTarget)
            SkillEvent::Trigger(SkillEvent::E::ReceiveTarget, 0, 0);
    };
    b.action = [&](const SkillEvent& e)
    {
        if (e.Event == SkillEvent::E::ReceiveTarget)
            EventBus::Unregister<SkillEvent>(a); // inside the inner delivery
    };
    // The outer delivery calls c, whose nested trigger calls c and b; b removes a there. The outer
    // one then goes on to b and must skip a as well, although the removal happened a level deeper.
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 0, 0);
    // a is removed during the inner delivery, before either delivery reached it.
    EXPECT_THAT(log, ElementsAre("c:1/0/0", "c:2/0/0", "b:2/0/0", "b:1/0/0"));
    EventBus::Unregister<SkillEvent>(b);
    EventBus::Unregister<SkillEvent>(c);
}

TEST_F(EventBusTest, DestroyedListenersUnsubscribeThemselvesAndTypesAreSeparate)
{
    auto temporary = std::make_unique<Probe>(log, "temporary");
    EventBus::Register<SkillEvent>(*temporary);
    int others = 0;
    // The lambda captures a local by reference, so the subscription must not outlive this test
    // body.
    auto other = EventSubscription<OtherEvent>::To([&](const OtherEvent& e) { others += e.value; });
    // Destroys a listener that is still registered. The count of 0 shows that destruction alone
    // removed it, so the trigger below does not call a dead object.
    temporary.reset();
    EXPECT_EQ(0u, EventBus::ListenerCount<SkillEvent>());
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 1, 1);
    EventBus::Trigger(OtherEvent{5});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(5, others);
    // Ends the subscription by hand; the second event of 5 must not raise the sum to 10.
    other.Reset();
    EventBus::Trigger(OtherEvent{5});
    EXPECT_EQ(5, others);
}

TEST_F(EventBusTest, AThrowingListenerEndsTheDeliveryAndLeavesTheBusConsistent)
{
    Probe older(log, "older"), thrower(log, "thrower");
    EventBus::Register<SkillEvent>(older);
    EventBus::Register<SkillEvent>(thrower);
    thrower.action = [&](const SkillEvent&)
    {
        // Leaves the list first and throws second, so the bus has to cope with a changed list
        // while the exception passes through.
        EventBus::Unregister<SkillEvent>(thrower);
        throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(SkillEvent::Trigger(SkillEvent::E::FindTarget, 0, 0), std::runtime_error);
    // Only older is left. It missed the failed delivery, as the exception ended that before its
    // turn, but it receives the next event normally.
    EXPECT_EQ(1u, EventBus::ListenerCount<SkillEvent>());
    SkillEvent::Trigger(SkillEvent::E::Deactivate, 0, 0);
    EXPECT_THAT(log, ElementsAre("thrower:1/0/0", "older:0/0/0"));
    EventBus::Unregister<SkillEvent>(older);
}

// A component that listens while it is enabled, the way game components do.
class Marker : public Behaviour, public EventListener<SkillEvent>, public EventListener<OtherEvent>
{
public:
    explicit Marker(Log& log) : _log(log) {}
    void OnEvent(const SkillEvent& e) override { _log.push_back("skill " + std::to_string(e.Target)); }
    void OnEvent(const OtherEvent& e) override { _log.push_back("other " + std::to_string(e.value)); }

protected:
    void OnEnable() override
    {
        // Marker has two listener bases, and the cast picks the one for SkillEvent. This
        // subscription is held in a member, while the OtherEvent one is registered directly;
        // OnDisable has to end both.
        _skill = EventSubscription<SkillEvent>(static_cast<EventListener<SkillEvent>&>(*this));
        EventBus::Register<OtherEvent>(*this);
    }
    void OnDisable() override
    {
        _skill.Reset();
        EventBus::Unregister<OtherEvent>(*this);
    }

private:
    Log& _log;
    EventSubscription<SkillEvent> _skill;
};

TEST_F(EventBusTest, ComponentsListenWhileEnabled)
{
    Engine engine;
    // The component listens as soon as it is added: the events below arrive before a single frame
    // has been stepped.
    Marker& marker = GameObject::Create("Marker").AddComponent<Marker>(log);
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 0, 1);
    EventBus::Trigger(OtherEvent{2});
    // Switching the object off and disabling the component both end the listening: values 3 and 4
    // are lost, while 1, 2 and 5 are logged.
    marker.gameObject().SetActive(false);
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 0, 3);
    marker.gameObject().SetActive(true);
    marker.SetEnabled(false);
    EventBus::Trigger(OtherEvent{4});
    marker.SetEnabled(true);
    SkillEvent::Trigger(SkillEvent::E::FindTarget, 0, 5);
    EXPECT_THAT(log, ElementsAre("skill 1", "other 2", "skill 5"));
    Object::Destroy(marker.gameObject());
    // The destruction is carried out by the time this frame ends, and OnDisable has then removed
    // the registration.
    engine.Step(0.016f);
    EXPECT_EQ(0u, EventBus::ListenerCount<OtherEvent>());
}

// Plain static events (the engine's Event<Args...>) call their subscribers in subscription order.
struct Loader
{
    static Event<>& OnEverySceneLoaded()
    {
        // A function-local static lives until the program ends, so handlers that capture a test's
        // locals must be removed before that test returns.
        static Event<> event;
        return event;
    }
};

TEST_F(EventBusTest, PlainStaticEventsRunInSubscriptionOrderAndUnsubscribeByToken)
{
    Event<>& loaded = Loader::OnEverySceneLoaded();
    // Declared ahead of the first handler, which captures it by reference. It gets its real value
    // below, before Invoke runs the handler.
    Event<>::SubscriptionId second = 0;
    const auto first = loaded.Subscribe(
        [&]
        {
            log.push_back("first");
            loaded.Unsubscribe(second); // not reached yet: not called
        });
    second = loaded.Subscribe([&] { log.push_back("second"); });
    const auto third = loaded.Subscribe([&] { log.push_back("third"); });
    loaded.Invoke();
    EXPECT_THAT(log, ElementsAre("first", "third"));
    EXPECT_TRUE(loaded.Unsubscribe(first));
    EXPECT_TRUE(loaded.Unsubscribe(third));
    // A token works once; using it again reports false and changes nothing.
    EXPECT_FALSE(loaded.Unsubscribe(third));
    EXPECT_TRUE(loaded.Empty());
}

} // namespace
