/*
 * Checks which enter, stay and exit callbacks a physics step delivers, to which object and in
 * which order. In the main fixture a controller walks along x into a box-shaped trigger, and a log
 * on each of the two objects adds lines such as "zone.Enter:Runner" to one shared journal. Moving
 * or switching something adds no line by itself; a physics step does, or a destruction at the end
 * of the frame. A test therefore makes a change, steps, and compares the journal with the expected
 * lines.
 */
#include "PhysicsTestSupport.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <functional>

namespace Vantrel::Platform::Testing
{
namespace
{

using Journal = std::vector<std::string>;

class TriggerLevel : public PhysicsLevel
{
protected:
    void SetUp() override
    {
        PhysicsLevel::SetUp();
        // Both logs write to the same journal, so it also records the order between the two
        // objects.
        journal = std::make_shared<Journal>();
        // Creation order matters: Zone is older than the runner, so its line comes first in the
        // expected pairs. It spans x = 2.5 to 3.5, and the runner starts at 0.
        zone = &AddBox("Zone", {3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 6.0f}, "Default");
        zone->SetIsTrigger(true);
        zone->gameObject().AddComponent<TriggerLog>(journal, "zone");
        runner = &AddController("Runner", {0.0f, 0.0f, 0.0f});
        runner->gameObject().AddComponent<TriggerLog>(journal, "runner");
        Physics::SyncTransforms();
    }

    // Moves the runner and runs one physics step; returns what that step delivered.
    Journal StepMoving(float dx)
    {
        runner->Move({dx, 0.0f, 0.0f});
        return Step();
    }

    // Clears the journal first, so the returned copy holds the lines of this step alone. Lines
    // logged since the last step are dropped, so a test that wants them reads the journal before
    // calling this.
    Journal Step()
    {
        journal->clear();
        Physics::Simulate(kTick);
        return *journal;
    }

    // Walks the runner into the zone until it has entered.
    void WalkIn()
    {
        // The capsule reaches 0.58 ahead of its centre, so contact comes on the eighth step, at x
        // = 2, where 2.58 passes Zone's face at 2.5. Twenty steps cover 5 units, more than enough.
        for (int i = 0; i < 20; ++i)
        {
            if (!StepMoving(0.25f).empty())
            {
                return;
            }
        }
        // FAIL returns from the function, so this helper has to be void.
        FAIL() << "the runner never entered the zone";
    }

public:
    // Public because the lambdas in the EndCase table are not members and reach into the level.
    std::shared_ptr<Journal> journal;
    BoxCollider* zone = nullptr;
    CharacterController* runner = nullptr;
};

TEST_F(TriggerLevel, EnterStayAndExitArriveOnceEachOnBothObjects)
{
    std::vector<Journal> steps;
    // Forty steps carry the runner 10 units, well past the far face of Zone at x = 3.5.
    for (int i = 0; i < 40; ++i)
    {
        steps.push_back(StepMoving(0.25f));
    }
    std::vector<std::string> all;
    for (const Journal& step : steps)
    {
        all.insert(all.end(), step.begin(), step.end());
        // One callback per side and step at most.
        EXPECT_LE(step.size(), 2u);
    }
    auto count = [&all](const std::string& line) { return std::count(all.begin(), all.end(), line); };
    EXPECT_EQ(count("zone.Enter:Runner"), 1);
    EXPECT_EQ(count("runner.Enter:Zone"), 1);
    EXPECT_EQ(count("zone.Exit:Runner"), 1);
    EXPECT_EQ(count("runner.Exit:Zone"), 1);
    // The grown capsule (1.16 wide) overlaps the 1-wide zone over 2.16 units: 9 steps of 0.25.
    EXPECT_EQ(count("zone.Stay:Runner"), 8);
    // Contact holds from x = 2 to x = 4, nine positions 0.25 apart. The first of them is the
    // enter, which leaves eight stays.
    EXPECT_EQ(count("runner.Stay:Zone"), 8);

    // Order: enter before stays before exit; the zone (the older collider) hears first.
    const auto first = std::find(all.begin(), all.end(), "zone.Enter:Runner");
    // Has to be an ASSERT, since the lines below dereference this iterator and its successors.
    ASSERT_NE(first, all.end());
    EXPECT_EQ(*(first + 1), "runner.Enter:Zone");
    EXPECT_EQ(*(first + 2), "zone.Stay:Runner");
    EXPECT_EQ(all.back(), "runner.Exit:Zone");
}

TEST_F(TriggerLevel, NothingWithoutAStep)
{
    // A single move puts the runner in the middle of Zone, but contacts are worked out only in a
    // step.
    runner->Move({3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(Step(), (Journal{"zone.Enter:Runner", "runner.Enter:Zone"}));
    EXPECT_EQ(Step(), (Journal{"zone.Stay:Runner", "runner.Stay:Zone"}));
}

struct EndCase
{
    const char* name;
    // Gets the level as an argument, because the cases are built before the fixture of a test
    // exists.
    std::function<void(TriggerLevel&)> end;
    // Destruction ends the contact at once (at the end of the frame); switching off at the next step.
    bool destroys;
    Journal expected;
};

class EndTest : public TriggerLevel, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(EndTest, DisabledOrDestroyedCollidersSendExit)
{
    const EndCase& c = GetParam();
    WalkIn();
    // One step without movement takes the contact past its enter, so that an established contact
    // is what gets ended.
    StepMoving(0.0f);
    journal->clear();
    c.end(*this);
    if (c.destroys)
    {
        // The exits are in the journal once the engine's frame is over. Step must not be used
        // here, since it would clear them before running.
        _engine.Step(kTick);
        EXPECT_EQ(*journal, c.expected) << c.name;
    }
    else
    {
        EXPECT_TRUE(journal->empty()) << c.name << ": not before the step";
        EXPECT_EQ(Step(), c.expected) << c.name;
    }
    // An ended contact must not be reported a second time.
    EXPECT_TRUE(Step().empty()) << c.name << ": nothing more";
}

// The expected lines depend on which log survives. With collider_destroyed only the box goes, so
// Zone's log still hears the exit. With object_destroyed the runner's log goes along with its
// object, and only Zone reports; with disabled_then_destroyed it is the other way round.
INSTANTIATE_TEST_SUITE_P(
    Ends, EndTest,
    ::testing::Values(EndCase{"trigger_disabled",
                              [](TriggerLevel& l) { l.zone->SetEnabled(false); },
                              false,
                              {"zone.Exit:Runner", "runner.Exit:Zone"}},
                      EndCase{"controller_disabled",
                              [](TriggerLevel& l) { l.runner->SetEnabled(false); },
                              false,
                              {"zone.Exit:Runner", "runner.Exit:Zone"}},
                      EndCase{"object_deactivated",
                              [](TriggerLevel& l) { l.zone->gameObject().SetActive(false); },
                              false,
                              {"zone.Exit:Runner", "runner.Exit:Zone"}},
                      EndCase{"collider_destroyed",
                              [](TriggerLevel& l) { Object::Destroy(*l.zone); },
                              true,
                              {"zone.Exit:Runner", "runner.Exit:Zone"}},
                      EndCase{"object_destroyed",
                              [](TriggerLevel& l) { Object::Destroy(l.runner->gameObject()); },
                              true,
                              {"zone.Exit:Runner"}},
                      EndCase{"disabled_then_destroyed",
                              [](TriggerLevel& l)
                              {
                                  l.zone->SetEnabled(false);
                                  Object::Destroy(l.zone->gameObject());
                              },
                              true,
                              {"runner.Exit:Zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerLevel, SwitchingOffAndOnBetweenStepsKeepsTheContact)
{
    // The network transform switches the controller off around each position write.
    WalkIn();
    // Three shifts of 0.05 from x = 2 leave the runner inside Zone. Only the state at the step
    // counts, so off and on in between gives a stay, not an exit and a new enter.
    for (int i = 0; i < 3; ++i)
    {
        runner->SetEnabled(false);
        runner->transform().SetPosition(runner->transform().Position() + Vector3(0.05f, 0.0f, 0.0f));
        runner->SetEnabled(true);
        EXPECT_EQ(Step(), (Journal{"zone.Stay:Runner", "runner.Stay:Zone"}));
    }
    runner->SetEnabled(false);
    // The same switching around a jump out of Zone gives a single exit.
    runner->transform().SetPosition({-5.0f, 0.0f, 0.0f});
    runner->SetEnabled(true);
    EXPECT_EQ(Step(), (Journal{"zone.Exit:Runner", "runner.Exit:Zone"}));
}

TEST_F(TriggerLevel, MadeSolidEndsTheContactAtTheNextStep)
{
    WalkIn();
    // The two still overlap; the contact ends because neither of them is a trigger any more.
    zone->SetIsTrigger(false);
    EXPECT_EQ(Step(), (Journal{"zone.Exit:Runner", "runner.Exit:Zone"}));
}

TEST_F(TriggerLevel, ACallbackThatSwitchesTheTriggerOffEndsTheContact)
{
    // The way an item box takes itself out when a runner touches it.
    struct Pickup : public Behaviour, public ITriggerHandler
    {
        void OnTriggerEnter(Collider& other) override
        {
            (void)other;
            // This happens while the enter is being delivered. The runner must still get its own
            // enter, so the expected journal holds both lines.
            GetComponent<BoxCollider>()->SetEnabled(false);
        }
    };
    // Zone now carries two handlers, Pickup and the log, and the enter reaches both.
    zone->gameObject().AddComponent<Pickup>();
    std::vector<std::string> all;
    // No stay may turn up in these steps, since the collider is already off at the step after the
    // enter.
    for (int i = 0; i < 20; ++i)
    {
        const Journal step = StepMoving(0.25f);
        all.insert(all.end(), step.begin(), step.end());
    }
    // The contact ends at the next step.
    EXPECT_EQ(all,
              (Journal{"zone.Enter:Runner", "runner.Enter:Zone", "zone.Exit:Runner", "runner.Exit:Zone"}));
}

TEST_F(TriggerLevel, IgnoredPairsAndLayersMakeNoContacts)
{
    Physics::IgnoreCollision(*zone, *runner);
    // Twenty steps take the runner right through Zone to x = 5 without a callback.
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_TRUE(StepMoving(0.25f).empty());
    }
    Physics::IgnoreCollision(*zone, *runner, false);
    runner->transform().SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(Step(), (Journal{"zone.Enter:Runner", "runner.Enter:Zone"}));

    // Ignoring the two layers also ends a contact that is already running, not just future ones.
    Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Default"), LayerMask::NameToLayer("Player"));
    EXPECT_EQ(Step(), (Journal{"zone.Exit:Runner", "runner.Exit:Zone"}));
    EXPECT_TRUE(Step().empty());
}

TEST_F(PhysicsLevel, StaticCollidersMakeContactsOnlyWithABody)
{
    auto journal = std::make_shared<Journal>();
    BoxCollider& zone = AddBox("Zone", Vector3::Zero(), {2.0f, 2.0f, 2.0f}, "Default");
    zone.SetIsTrigger(true);
    zone.gameObject().AddComponent<TriggerLog>(journal, "zone");
    BoxCollider& crate = AddBox("Crate", {0.5f, 0.0f, 0.0f}, Vector3::One(), "Ground");
    // Crate spans x = 0 to 1 and lies within Zone's -1 to 1. They overlap, but neither has a body,
    // so no contact is made.
    Physics::Simulate(kTick);
    EXPECT_TRUE(journal->empty()) << "two static colliders";

    // A body below the crate's parent carries it: contacts now count and reach the body's object too.
    crate.gameObject().SetActive(false);
    GameObject& cart = GameObject::Create("Cart");
    cart.AddComponent<TriggerLog>(journal, "cart");
    crate.transform().SetParent(&cart.Transform());
    crate.gameObject().SetActive(true);
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    Physics::Simulate(kTick);
    // Zone is told the object of the collider, Crate, and not that of the body. Cart has no
    // collider of its own and hears of the contact through its body.
    EXPECT_EQ(*journal, (Journal{"zone.Enter:Crate", "cart.Enter:Zone"}));
    EXPECT_TRUE(zone.AttachedRigidbody() == nullptr);
    EXPECT_TRUE(crate.AttachedRigidbody() == &body);

    journal->clear();
    body.SetEnabled(false);
    Physics::Simulate(kTick);
    // Cart got the enter but gets no exit: with its body switched off, only Zone's side reports.
    EXPECT_EQ(*journal, (Journal{"zone.Exit:Crate"})) << "static again: the contact ends";
}

TEST_F(PhysicsLevel, TwoTriggersTouchWhenOneMoves)
{
    auto journal = std::make_shared<Journal>();
    GameObject& orb = GameObject::Create("Orb");
    // The moving side needs a body, since two static colliders make no contact. A kinematic one is
    // enough.
    orb.AddComponent<Rigidbody>().SetIsKinematic(true);
    SphereCollider& sphere = orb.AddComponent<SphereCollider>();
    sphere.SetIsTrigger(true);
    orb.AddComponent<TriggerLog>(journal, "orb");
    BoxCollider& zone = AddBox("Zone", {5.0f, 0.0f, 0.0f}, Vector3::One(), "Default");
    zone.SetIsTrigger(true);
    Physics::Simulate(kTick);
    EXPECT_TRUE(journal->empty());
    // With a radius of 0.5 the orb now reaches x = 4.9, past Zone's face at 4.5. Zone has no log
    // here, so only the orb's line appears.
    orb.Transform().SetPosition({4.4f, 0.0f, 0.0f});
    Physics::Simulate(kTick);
    EXPECT_EQ(*journal, (Journal{"orb.Enter:Zone"}));
}

TEST_F(TriggerLevel, ContactsOfCollidersThatDidNotMoveStayWhileOthersChange)
{
    WalkIn();
    const Journal stay{"zone.Stay:Runner", "runner.Stay:Zone"};
    // Nothing changes: the contact is not looked at again, yet it stays.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Step(), stay);
    }
    // An unrelated collider moves: the pair of the two that stood still keeps its answer.
    BoxCollider& crate = AddBox("Crate", {-10.0f, 0.5f, 0.0f}, Vector3::One());
    // The crate goes from x = -10 to -8.5 and stays far from both.
    for (int i = 0; i < 3; ++i)
    {
        crate.transform().Translate({0.5f, 0.0f, 0.0f});
        EXPECT_EQ(Step(), stay);
    }
    // The zone itself moves away from the runner: the pair is looked at again and ends.
    zone->transform().Translate({10.0f, 0.0f, 0.0f});
    // Zone now spans x = 12.5 to 13.5 while the runner still stands at x = 2.
    EXPECT_EQ(Step(), (Journal{"zone.Exit:Runner", "runner.Exit:Zone"}));
    EXPECT_TRUE(Step().empty());
}

// Zone is the level's only trigger, so once it is solid there is none left, and the running
// contact must still be closed with one exit on each side.
TEST_F(TriggerLevel, TheLastTriggerTurnedSolidEndsItsContacts)
{
    WalkIn();
    zone->SetIsTrigger(false);
    EXPECT_EQ(Step(), (Journal{"zone.Exit:Runner", "runner.Exit:Zone"}));
    EXPECT_TRUE(Step().empty());
}

} // namespace
} // namespace Vantrel::Platform::Testing
