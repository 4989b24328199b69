/*
 * Checks that an Engine owns one instance of each service type, creates it at the first Get, and
 * destroys it after the engine's objects, newest service first. The probe services write to a
 * journal through static pointers that the fixture fills before a test and clears after it, so an
 * engine in a test body has to end before TearDown. Most tests put an engine in an inner scope and
 * read the journal once the scope has closed. The last test covers the BehaviourDisabled event and
 * uses no services.
 */
#include "EngineTestSupport.h"

#include "platform/engine/EngineServices.h"
#include "platform/engine/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

// A service that notes when it is made and destroyed.
template <int N> class NotedService
{
public:
    // Dereferences the static journal pointer without a check, so a service may be made or
    // destroyed only between SetUp and TearDown.
    explicit NotedService(Engine& engine) : engine(engine) { Journal()->push_back(Name() + " made"); }
    ~NotedService() { Journal()->push_back(Name() + " gone"); }

    // The static lives inside a template, so service 1 and service 2 hold separate pointers and
    // the fixture must set both. Returning a reference is what lets the fixture assign and reset
    // them.
    static std::shared_ptr<Testing::Journal>& Journal()
    {
        static std::shared_ptr<Testing::Journal> journal;
        return journal;
    }
    static std::string Name() { return "service" + std::to_string(N); }

    Engine& engine;
};
using First = NotedService<1>;
using Second = NotedService<2>;

class EngineServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        First::Journal() = journal;
        Second::Journal() = journal;
    }
    void TearDown() override
    {
        First::Journal().reset();
        Second::Journal().reset();
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(EngineServicesTest, OneInstancePerTypeAndEngineMadeOnFirstUse)
{
    Engine outer;
    EXPECT_EQ(outer.Services().Find<First>(), nullptr);
    First& first = outer.Services().Get<First>();
    EXPECT_EQ(&outer.Services().Get<First>(), &first);
    EXPECT_EQ(outer.Services().Find<First>(), &first);
    EXPECT_EQ(&first.engine, &outer);
    EXPECT_EQ(outer.Services().Find<Second>(), nullptr) << "each type has its own slot";
    {
        Engine inner;
        First& own = inner.Services().Get<First>();
        EXPECT_NE(&own, &first);
        EXPECT_EQ(&own.engine, &inner);
    }
    // The name comes from N, so both engines' instances write "service1". There is one "gone" line
    // because the outer engine is still alive here.
    EXPECT_THAT(*journal, ElementsAre("service1 made", "service1 made", "service1 gone"));
    EXPECT_EQ(outer.Services().Find<First>(), &first) << "the other engine's end leaves this one's";
}

TEST_F(EngineServicesTest, DestroyedWithTheEngineAfterItsObjectsNewestFirst)
{
    // Declared outside the scope so it can be checked after the engine has gone; being weak, it
    // does not keep the service alive.
    std::weak_ptr<Second> weak;
    {
        Engine engine;
        engine.Services().Get<First>();
        engine.Services().Get<Second>();
        weak = engine.Services().WeakOf<Second>();
        Recorder& recorder = GameObject::Create("Holder").AddComponent<Recorder>(journal, "holder");
        recorder.onDestroy = [&journal = journal]
        {
            // Objects still find the services while they are destroyed.
            const bool found = Engine::Require().Services().Find<Second>() != nullptr;
            journal->push_back(found ? "service found" : "service missing");
        };
        engine.EngineDestroyed().Subscribe(
            [&journal = journal](Engine& gone)
            {
                journal->push_back(gone.Services().Find<First>() != nullptr
                                       ? "engine destroyed, services up"
                                       : "engine destroyed, no services");
            });
        EXPECT_FALSE(weak.expired());
        // Drops the lines from making the services and from Awake and OnEnable, which leaves just
        // the teardown order to compare.
        journal->clear();
    }
    EXPECT_THAT(*journal, ElementsAre("holder.OnDisable", "holder.OnDestroy", "service found",
                                      "engine destroyed, services up", "service2 gone", "service1 gone"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(EngineServicesTest, AServiceMadeWhileTheServicesGoIsDestroyedToo)
{
    // Asks for another service from its own destructor, at a moment when the engine is already
    // taking its services down. The service made that late must still be destroyed, or "service2
    // gone" would be missing.
    class Reviver
    {
    public:
        explicit Reviver(Engine& engine) : _engine(engine) {}
        ~Reviver() { _engine.Services().Get<Second>(); }

    private:
        Engine& _engine;
    };
    {
        Engine engine;
        engine.Services().Get<Reviver>();
    }
    EXPECT_THAT(*journal, ElementsAre("service2 made", "service2 gone"));
}

TEST_F(EngineServicesTest, BehaviourDisabledIsRaisedAfterOnDisableForEachWayOut)
{
    Engine engine;
    GameObject& parent = GameObject::Create("Parent");
    Recorder& child =
        GameObject::Create("Child", &parent.transform()).AddComponent<Recorder>(journal, "child");
    Recorder& other = GameObject::Create("Other").AddComponent<Recorder>(journal, "other");
    engine.BehaviourDisabled().Subscribe(
        [&journal = journal](Behaviour& behaviour)
        {
            // The cast holds because this test adds no behaviour of another type than Recorder.
            const auto& recorder = static_cast<Recorder&>(behaviour);
            journal->push_back(recorder.TagName() + " disabled, active " +
                               (behaviour.gameObject().ActiveInHierarchy() ? "yes" : "no") + ", dying " +
                               (behaviour.IsBeingDestroyed() ? "yes" : "no"));
        });
    journal->clear();

    // The repeated call changes nothing and writes no lines, so the journal shows one disable
    // followed by one enable.
    child.SetEnabled(false);
    child.SetEnabled(false);
    child.SetEnabled(true);
    // Reaches the child through its parent: the child's own enabled flag stays on, but the handler
    // already reads it as inactive in the hierarchy.
    parent.SetActive(false);
    parent.SetActive(true);
    // This just requests the destruction. OnDisable runs inside the Step below, while the object
    // is still active, hence "active yes, dying yes".
    Object::Destroy(other);
    engine.Step(0.1f);
    // The Step also writes frame callbacks. Searching for "Update" removes LateUpdate lines as
    // well, and what remains is enabling, disabling and destroying.
    std::erase_if(
        *journal, [](const std::string& line)
        { return line.find("Update") != std::string::npos || line.find("Start") != std::string::npos; });
    EXPECT_THAT(*journal,
                ElementsAre("child.OnDisable", "child disabled, active yes, dying no", "child.OnEnable",
                            "child.OnDisable", "child disabled, active no, dying no", "child.OnEnable",
                            "other.OnDisable", "other disabled, active yes, dying yes", "other.OnDestroy"));
}

} // namespace
