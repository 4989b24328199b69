/*
 * Checks the life of objects and their behaviours: waking, starting, updating, being switched off
 * and being destroyed, along with the hierarchy, searches, Ref and application events. Tests act
 * on the world, run whole frames with Step, then compare the journal written by the recorders with
 * the exact expected sequence. Two rules recur: callbacks depend on a behaviour being both enabled
 * and active in its hierarchy, and Destroy makes a request that is carried out at the end of the
 * frame. Until then a Ref to the object stays valid, and afterwards it reads as null.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

class GameObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { logs.Install(); }

    // Recorders added here share the fixture's journal, so their lines interleave in call order.
    // On an active object Awake and OnEnable run during the call, which is why many tests call
    // Take straight after it.
    Recorder& AddRecorder(GameObject& object, const std::string& tag)
    {
        return object.AddComponent<Recorder>(journal, tag);
    }
    // Returns the lines written since the last call and empties the vector in place. The recorders
    // keep pointing at the same vector, so they go on writing to it.
    Journal Take() { return std::exchange(*journal, {}); }

    Engine engine;
    LogCapture logs;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(GameObjectTest, LifecycleRunsInEngineOrderAcrossFrames)
{
    GameObject& object = GameObject::Create("Hero");
    AddRecorder(object, "a");
    // No frame has run yet: these two callbacks come from adding the component, while Start waits
    // for the first Step.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));

    engine.Step(0.016f);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    engine.Step(0.016f);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

// The frame makes one pass over the behaviours per callback instead of finishing one behaviour
// before the next. A behaviour's Update can therefore count on Start having run on the others that
// were waiting for it.
TEST_F(GameObjectTest, AllStartsRunBeforeAnyUpdate)
{
    GameObject& object = GameObject::Create("Pair");
    AddRecorder(object, "a");
    AddRecorder(GameObject::Create("Other"), "b");
    Take();
    engine.Step(0.016f);
    EXPECT_THAT(Take(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(GameObjectTest, InactiveObjectDefersAwakeUntilFirstActivation)
{
    GameObject& object = GameObject::Create("Sleeper");
    object.SetActive(false);
    Recorder& recorder = AddRecorder(object, "a");
    // Adding to an inactive object writes nothing, not even Awake, and a frame does not change
    // that.
    EXPECT_THAT(Take(), IsEmpty());
    engine.Step(0.016f);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable")); // Awake only once
}

// What counts is the combined state, enabled and active. Changing one flag while the other is off
// leaves that state as it was, so no callback runs until both are on.
TEST_F(GameObjectTest, SetActiveAndSetEnabledCallBackOnlyOnChange)
{
    GameObject& object = GameObject::Create("Toggle");
    Recorder& recorder = AddRecorder(object, "a");
    Take();

    object.SetActive(true);
    recorder.SetEnabled(true);
    EXPECT_THAT(Take(), IsEmpty());

    recorder.SetEnabled(false);
    recorder.SetEnabled(false);
    object.SetActive(false); // already disabled: no second OnDisable
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable"));

    recorder.SetEnabled(true); // object inactive: nothing yet
    EXPECT_THAT(Take(), IsEmpty());
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable"));
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsParents)
{
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.Transform());
    GameObject& leaf = GameObject::Create("Leaf", &child.Transform());
    AddRecorder(leaf, "leaf");
    Take();

    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // The child's own flag is untouched by the parent; it is the walk up the hierarchy that makes
    // it inactive.
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_THAT(Take(), ElementsAre("leaf.OnDisable"));

    // The leaf is already off through the root, so switching off a second ancestor writes nothing.
    // From here on both have to be active again before the leaf is.
    child.SetActive(false);
    root.SetActive(true); // child still inactive: leaf stays off
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_THAT(Take(), IsEmpty());

    child.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_THAT(Take(), ElementsAre("leaf.OnEnable"));

    // Reparenting under an inactive object disables too.
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    leaf.Transform().SetParent(&off.Transform());
    EXPECT_THAT(Take(), ElementsAre("leaf.OnDisable"));
}

// Start stays owed while the behaviour is disabled. The first Step passes without it, and the
// frame after re-enabling runs it ahead of Update.
TEST_F(GameObjectTest, DisabledBeforeStartStartsWhenReenabled)
{
    Recorder& recorder = AddRecorder(GameObject::Create("Late"), "a");
    recorder.SetEnabled(false);
    Take();
    engine.Step(0.016f);
    EXPECT_THAT(Take(), IsEmpty());
    recorder.SetEnabled(true);
    engine.Step(0.016f);
    EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(GameObjectTest, DestroyIsDeferredToEndOfFrameAndRefReadsNullAfterwards)
{
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.Transform());
    Recorder& rootRecorder = AddRecorder(root, "root");
    AddRecorder(child, "child");
    Ref<GameObject> rootRef(root);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    engine.Step(0.016f);
    Take();

    // The root asks for its own destruction from inside its Update, so deleting it at once would
    // pull the object out from under the running call.
    rootRecorder.onUpdate = [&] { Object::Destroy(&root); };
    engine.Step(0.016f);
    // The frame finishes for everyone, then OnDisable (whole tree) then OnDestroy (whole tree).
    EXPECT_THAT(Take(),
                ElementsAre("root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate",
                            "root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"));
    // References to the child's component go null as well, since the child dies with the root's
    // tree.
    EXPECT_TRUE(rootRef == nullptr);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(childRecorder.Get(), nullptr);
    EXPECT_TRUE(rootRef.IsDestroyed());
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
}

TEST_F(GameObjectTest, RefStaysValidUntilEndOfFrame)
{
    GameObject& object = GameObject::Create("Doomed");
    Ref<GameObject> ref(object);
    Object::Destroy(object);
    EXPECT_TRUE(ref != nullptr);
    EXPECT_TRUE(object.IsDestroyRequested());
    // This is the sole object in the world, so a null result shows that the request alone hides
    // its Transform from searches, while the Ref above still holds.
    EXPECT_EQ(Object::FindObjectOfType<Transform>(), nullptr); // queries skip it already
    engine.Step(0.016f);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsTheObject)
{
    GameObject& object = GameObject::Create("Holder");
    Recorder& recorder = AddRecorder(object, "a");
    Ref<Recorder> ref(recorder);
    engine.Step(0.016f);
    Take();
    // Destroying a component marks just that component. It still gets the Update and LateUpdate of
    // the coming frame before OnDisable and OnDestroy.
    Object::Destroy(recorder);
    EXPECT_TRUE(recorder.IsDestroyRequested());
    EXPECT_FALSE(object.IsDestroyRequested());
    engine.Step(0.016f);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // The one component left is the Transform.
    EXPECT_EQ(object.ComponentCount(), 1u);

    // An object cannot lose its Transform: the request is refused with a logged error.
    Object::Destroy(object.Transform());
    EXPECT_TRUE(logs.Contains(LogType::Error, "Transform"));
}

TEST_F(GameObjectTest, TheWorldCountsEndedLivesWhenReferencesGoNullAndOnlyThen)
{
    World& world = engine.GetWorld();
    GameObject& object = GameObject::Create("Holder");
    GameObject& asleep = GameObject::Create("Asleep");
    asleep.SetActive(false);
    Recorder& recorder = AddRecorder(object, "a");
    engine.Step(0.016f);
    // Taken after a frame has run, so later differences come from the steps below. Moving an
    // object and running another frame must not change the count.
    const std::uint64_t before = world.EndedLives();
    object.Transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    engine.Step(0.016f);
    EXPECT_EQ(world.EndedLives(), before) << "nothing died";

    Object::Destroy(recorder);
    EXPECT_EQ(world.EndedLives(), before) << "a requested destruction has not ended the life yet";
    engine.Step(0.016f);
    const std::uint64_t afterComponent = world.EndedLives();
    // Asks for growth and not for an exact number, so the test does not fix how much one
    // destruction adds.
    EXPECT_GT(afterComponent, before);

    // An object that never woke ends as well.
    Ref<GameObject> ref(asleep);
    Object::Destroy(asleep);
    engine.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_GT(world.EndedLives(), afterComponent);
}

// Its Awake never ran because the object was inactive when the recorder was added. Destruction
// then skips both OnDisable and OnDestroy.
TEST_F(GameObjectTest, OnDestroyRunsOnlyForAwakeBehaviours)
{
    GameObject& object = GameObject::Create("NeverActive");
    object.SetActive(false);
    AddRecorder(object, "a");
    Object::Destroy(object);
    engine.Step(0.016f);
    EXPECT_THAT(Take(), IsEmpty());
}

// Changes the set of behaviours while the engine is walking over it. Twenty recorders destroy,
// disable and spawn from inside Update, and the test then checks that the spawned ones all live
// and are updated at the right time.
TEST_F(GameObjectTest, AddingAndDestroyingDuringUpdateIsSafe)
{
    std::vector<Ref<Recorder>> spawned;
    std::vector<Recorder*> all;
    for (int i = 0; i < 20; ++i)
    {
        all.push_back(&AddRecorder(GameObject::Create("N" + std::to_string(i)), "n" + std::to_string(i)));
    }
    engine.Step(0.016f);
    Take();
    // Every behaviour destroys its right neighbour's object and disables the next one, and spawns a new one.
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        // The indices wrap round: for i = 19 the neighbours are 0 and 1. They are held as Ref
        // because a raw pointer from the list would dangle once its object is destroyed, and the
        // lambdas run again in the second frame.
        Ref<Recorder> next(all[(i + 1) % all.size()]);
        Ref<Recorder> afterNext(all[(i + 2) % all.size()]);
        all[i]->onUpdate = [this, next, afterNext, &spawned]
        {
            if (next)
            {
                Object::Destroy(next->gameObject());
            }
            if (afterNext)
            {
                afterNext->SetEnabled(false);
            }
            spawned.emplace_back(AddRecorder(GameObject::Create("Spawn"), "spawn"));
        };
    }
    engine.Step(0.016f);
    // Noted before the second Step, because surviving recorders spawn more then and those have not
    // been updated yet.
    const std::size_t firstWave = spawned.size();
    EXPECT_GT(firstWave, 0u);
    engine.Step(0.016f);
    int alive = 0;
    for (std::size_t i = 0; i < firstWave; ++i)
    {
        if (spawned[i])
        {
            ++alive;
            EXPECT_EQ(spawned[i]->updates, 1); // spawned in frame one, updated in frame two
        }
    }
    EXPECT_EQ(alive, static_cast<int>(firstWave));
    // An object has one Transform, so the world's list and a search that includes inactive objects
    // must agree in size. A destroyed object left in one of them would break this.
    EXPECT_EQ(engine.GetWorld().Objects().size(), Object::FindObjectsOfType<Transform>(true).size());
}

TEST_F(GameObjectTest, SpawnedDuringUpdateStartsNextFrame)
{
    Recorder& spawner = AddRecorder(GameObject::Create("Spawner"), "s");
    engine.Step(0.016f);
    Take();
    spawner.onUpdate = [&]
    {
        spawner.onUpdate = nullptr;
        AddRecorder(GameObject::Create("Child"), "c");
    };
    engine.Step(0.016f);
    // The child wakes at once, inside the spawner's Update, but gets no Start, Update or
    // LateUpdate in the frame that created it.
    EXPECT_THAT(Take(), ElementsAre("s.Update", "c.Awake", "c.OnEnable", "s.LateUpdate"));
    engine.Step(0.016f);
    // Start of the child precedes even the older spawner's Update, as starts are run before
    // updates.
    EXPECT_THAT(Take(), ElementsAre("c.Start", "s.Update", "c.Update", "s.LateUpdate", "c.LateUpdate"));
}

TEST_F(GameObjectTest, CreationSequenceGrowsWithEveryObject)
{
    GameObject& a = GameObject::Create("A");
    Recorder& r = AddRecorder(a, "r");
    GameObject& b = GameObject::Create("B");
    // Objects and components draw from one sequence, so the recorder falls between the two
    // objects.
    EXPECT_LT(a.CreationSequence(), r.CreationSequence());
    EXPECT_LT(r.CreationSequence(), b.CreationSequence());
    EXPECT_NE(a.InstanceId(), b.InstanceId());
}

TEST_F(GameObjectTest, FindsByPathAndComponentsInChildren)
{
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.Transform());
    GameObject& leaf = GameObject::Create("Leaf", &child.Transform());
    GameObject& hidden = GameObject::Create("Hidden", &root.Transform());
    AddRecorder(leaf, "leaf");
    AddRecorder(hidden, "hidden");
    hidden.SetActive(false);

    // A path without a leading slash may begin at any depth, so "Child/Leaf" matches below Root. A
    // leading slash ties the first name to a root object, and "/Child/Leaf" finds nothing. Names
    // must follow parent to child without gaps, which rules out "Root/Leaf".
    EXPECT_EQ(GameObject::Find("Root/Child/Leaf"), &leaf);
    EXPECT_EQ(GameObject::Find("Child/Leaf"), &leaf);
    EXPECT_EQ(GameObject::Find("/Root/Child/Leaf"), &leaf);
    EXPECT_EQ(GameObject::Find("/Child/Leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("Leaf"), &leaf);
    EXPECT_EQ(GameObject::Find("Root/Leaf"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Hidden"), nullptr); // inactive
    EXPECT_EQ(root.Transform().Find("Child/Leaf"), &leaf.Transform());
    EXPECT_EQ(root.Transform().Find("Hidden"), &hidden.Transform()); // inactive found by Transform::Find

    // The flag decides whether inactive objects are included: the hidden recorder is left out with
    // false and counted with true.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(false).size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>()->TagName(), "leaf");
    // The search upward starts at the object itself, so the leaf's own Transform is found before
    // its parent's.
    EXPECT_EQ(leaf.GetComponentInParent<Transform>(), &leaf.Transform());
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>()->TagName(), "leaf");
}

TEST_F(GameObjectTest, SetParentKeepsWorldPositionOrLocal)
{
    GameObject& parent = GameObject::Create("Parent");
    parent.Transform().SetLocalPosition({10, 0, 0});
    parent.Transform().SetLocalScale({2, 2, 2});
    GameObject& a = GameObject::Create("A");
    a.Transform().SetLocalPosition({1, 1, 1});
    // Keeping the world position means solving for the local one: x is (1 - 10) / 2 = -4.5, y and
    // z are (1 - 0) / 2 = 0.5.
    a.Transform().SetParent(&parent.Transform(), true);
    EXPECT_EQ(a.Transform().Position(), Vector3(1, 1, 1));
    EXPECT_EQ(a.Transform().LocalPosition(), Vector3(-4.5f, 0.5f, 0.5f));

    GameObject& b = GameObject::Create("B");
    b.Transform().SetLocalPosition({1, 1, 1});
    // Keeping the local position moves the object in the world: x becomes 10 + 1 * 2 = 12, y and z
    // become 0 + 1 * 2 = 2.
    b.Transform().SetParent(&parent.Transform(), false);
    EXPECT_EQ(b.Transform().Position(), Vector3(12, 2, 2));

    EXPECT_EQ(a.Transform().GetSiblingIndex(), 0);
    EXPECT_EQ(b.Transform().GetSiblingIndex(), 1);
    // Children are appended in the order they are attached, so this moves B from index 1 to the
    // front, ahead of A.
    b.Transform().SetAsFirstSibling();
    EXPECT_EQ(parent.Transform().GetChild(0).gameObject().Name(), "B");

    parent.Transform().SetParent(&a.Transform()); // a cycle: refused
    EXPECT_EQ(parent.Transform().Parent(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "ancestor"));
}

TEST_F(GameObjectTest, EngineShutdownRunsDisableAndDestroy)
{
    auto local = std::make_shared<Journal>();
    {
        // Becomes the current engine while it lives, so the object created next belongs to it and
        // not to the fixture's engine. Its end runs OnDisable and OnDestroy without another Step,
        // and the fixture's engine is current again afterwards.
        Engine inner;
        GameObject::Create("X").AddComponent<Recorder>(local, "x");
        inner.Step(0.016f);
    }
    EXPECT_THAT(*local, ElementsAre("x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate",
                                    "x.OnDisable", "x.OnDestroy"));
    EXPECT_EQ(Engine::Current(), &engine);
}

TEST_F(GameObjectTest, QuitAndFocusReachBehaviours)
{
    GameObject& object = GameObject::Create("App");
    Recorder& recorder = AddRecorder(object, "a");
    Recorder& disabled = AddRecorder(object, "d");
    disabled.SetEnabled(false);
    Take();
    Application::SetFocused(false);
    // The state is already unfocused, so the second call writes nothing. Focus changes pass over
    // the disabled recorder.
    Application::SetFocused(false);
    EXPECT_THAT(Take(), ElementsAre("a.OnApplicationFocus(false)"));
    // Unlike focus, quitting also reaches the disabled recorder. The second call neither repeats
    // the callbacks nor replaces exit code 3.
    Application::Quit(3);
    Application::Quit(4);
    EXPECT_THAT(Take(), ElementsAre("a.OnApplicationQuit", "d.OnApplicationQuit"));
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 3);
    (void)recorder;
}

// Pausing reaches the behaviours that are active and enabled once per change; a repeated state, or a resume
// without a pause, reaches none.
TEST_F(GameObjectTest, PauseAndResumeReachEnabledBehavioursOncePerChange)
{
    GameObject& object = GameObject::Create("App");
    AddRecorder(object, "a");
    Recorder& disabled = AddRecorder(object, "d");
    disabled.SetEnabled(false);
    GameObject& inactive = GameObject::Create("Inactive");
    AddRecorder(inactive, "i");
    inactive.SetActive(false);
    Take();

    EXPECT_FALSE(Application::IsPaused());
    // The application is not paused, so this resume is no change.
    Application::SetPaused(false);
    EXPECT_THAT(Take(), ElementsAre());
    Application::SetPaused(true);
    Application::SetPaused(true);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_THAT(Take(), ElementsAre("a.OnApplicationPause(true)"));
    // A behaviour enabled while paused hears the resume.
    disabled.SetEnabled(true);
    // Discards the OnEnable line that enabling "d" has just written.
    Take();
    Application::SetPaused(false);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_THAT(Take(), ElementsAre("a.OnApplicationPause(false)", "d.OnApplicationPause(false)"));
}

// A behaviour that throws on the pause does not keep the others from hearing it, and the state still changes.
TEST_F(GameObjectTest, APauseHandlerThatThrowsIsLoggedAndTheOthersStillHearIt)
{
    GameObject& object = GameObject::Create("App");
    Recorder& first = AddRecorder(object, "a");
    AddRecorder(object, "b");
    // The recorder writes its line before calling this, so "a" appears in the journal although it
    // throws.
    first.onPause = [] { throw std::runtime_error("pause failed"); };
    Take();
    Application::SetPaused(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnApplicationPause(true)", "b.OnApplicationPause(true)"));
    EXPECT_TRUE(logs.Contains(LogType::Exception, "pause failed"));
    EXPECT_TRUE(Application::IsPaused());
}

TEST_F(GameObjectTest, ExceptionInUpdateIsLoggedAndFrameContinues)
{
    Recorder& a = AddRecorder(GameObject::Create("A"), "a");
    AddRecorder(GameObject::Create("B"), "b");
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    engine.Step(0.016f);
    EXPECT_TRUE(logs.Contains(LogType::Exception, "boom"));
    // Index 1 has to be B's recorder, which relies on results coming in creation order. Its count
    // of 1 shows that the throw in A did not end the pass over the updates.
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>()[1]->updates, 1);
}

// Has no tie to the engine's Object type, which makes it the test for a Ref to a plain interface.
struct IDamageable
{
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

class Crate : public Behaviour, public IDamageable
{
public:
    int Health() const override { return 3; }
};

TEST_F(GameObjectTest, RefToAnInterfaceAndConversionToBase)
{
    Crate& crate = GameObject::Create("Crate").AddComponent<Crate>();
    // The cast moves the pointer to the interface part of the crate. Such a Ref must still notice
    // the death of the whole component, which the null check after the Step confirms.
    Ref<IDamageable> damageable(static_cast<IDamageable*>(&crate));
    Ref<Behaviour> behaviour = Ref<Crate>(crate);
    EXPECT_EQ(damageable->Health(), 3);
    EXPECT_TRUE(behaviour == &crate);
    // As goes from the base to an interface that Behaviour does not derive from, so it depends on
    // the real type being Crate.
    EXPECT_EQ(behaviour.As<IDamageable>().Get(), damageable.Get());
    Object::Destroy(crate.gameObject());
    engine.Step(0.016f);
    EXPECT_TRUE(damageable == nullptr);
    EXPECT_TRUE(behaviour == nullptr);
    // Using a Ref whose target is destroyed throws instead of reaching into freed memory. The cast
    // to void marks the result as unused on purpose.
    EXPECT_THROW((void)damageable->Health(), std::logic_error);
}

TEST_F(GameObjectTest, DontDestroyOnLoadOnAChildKeepsItsRoot)
{
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.Transform());
    // Persistence belongs to a whole tree, so asking for it on a child moves the root, and the
    // child with it, to the persistent scene and logs a warning.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(root.GetScene().IsPersistent());
    EXPECT_TRUE(child.GetScene().IsPersistent());
    EXPECT_TRUE(logs.Contains(LogType::Warning, "not a root"));
}

} // namespace
