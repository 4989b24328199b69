/*
 * Exercises copying of object trees through Object::Instantiate and PrefabRegistry::Instantiate:
 * what is carried over, which references are redirected and when the copy wakes. The tests set up
 * an original or a builder in the fixture's engine, instantiate it and inspect the result. Timing
 * is observed from inside, by components that write to a shared journal or store their position in
 * Awake, since a check made after the call could not tell early placement from late. Reported
 * errors are read back from the captured log.
 */
#include "EngineTestSupport.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

// Points at another object of its prefab; a copy must point into the copy.
class Link : public Cloneable<Link, Component>
{
public:
    Ref<Transform> target;
    int value = 0;

protected:
    // Runs on the copy while target still holds the original's reference. Map turns a reference
    // into the copied tree's counterpart, or hands it back as it was when it points outside the
    // tree.
    void OnCloned(const CloneMap& map) override { target = map.Map(target); }
};

// Records where its object stood when it woke.
class PositionProbe : public Cloneable<PositionProbe>
{
public:
    // Starts at a position that no test uses, so an Awake that never ran cannot pass for a correct
    // one.
    Vector3 seenInAwake{-1, -1, -1};

protected:
    void Awake() override { seenInAwake = transform().Position(); }
};

// Derives from Component directly and not through Cloneable, so Instantiate has no way to copy it.
class NotCloneable : public Component
{
};

class InstantiateTest : public ::testing::Test
{
protected:
    void SetUp() override { logs.Install(); }

    Engine engine;
    LogCapture logs;
    // Shared ownership: originals and their copies write to this one journal, which puts their
    // entries in a single order.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(InstantiateTest, CopiesTheTreeWithComponentsAndRemapsInnerReferences)
{
    GameObject& original = GameObject::Create("Box");
    original.SetLayer(5);
    original.SetTag("Obstacle");
    original.Transform().SetLocalPosition({1, 2, 3});
    GameObject& lid = GameObject::Create("Lid", &original.Transform());
    GameObject& off = GameObject::Create("Off", &original.Transform());
    off.SetActive(false);
    GameObject& outside = GameObject::Create("Outside");
    Link& inner = original.AddComponent<Link>();
    inner.target = &lid.Transform();
    inner.value = 7;
    Link& outer = lid.AddComponent<Link>();
    outer.target = &outside.Transform();
    Recorder& recorder = original.AddComponent<Recorder>(journal, "box");
    recorder.SetEnabled(false);
    // Drops the entries made while the original was set up, so the later check sees those of the
    // copy alone.
    journal->clear();

    GameObject& parent = GameObject::Create("Pool");
    // The offset tells local from world position: the local (1, 2, 3) is kept, so the world
    // position becomes (101, 2, 3).
    parent.Transform().SetLocalPosition({100, 0, 0});
    GameObject& copy = Object::Instantiate(original, &parent.Transform());

    EXPECT_EQ(copy.Name(), "Box(Clone)");
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.Tag(), "Obstacle");
    EXPECT_EQ(copy.Transform().Parent(), &parent.Transform());
    EXPECT_EQ(copy.Transform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy.Transform().Position(), Vector3(101, 2, 3));
    Transform* copiedLid = copy.Transform().Find("Lid");
    ASSERT_NE(copiedLid, nullptr);
    EXPECT_NE(copiedLid, &lid.Transform());
    Transform* copiedOff = copy.Transform().Find("Off");
    ASSERT_NE(copiedOff, nullptr);
    EXPECT_FALSE(copiedOff->gameObject().ActiveSelf());

    Link* copiedInner = copy.GetComponent<Link>();
    ASSERT_NE(copiedInner, nullptr);
    EXPECT_EQ(copiedInner->value, 7);
    EXPECT_EQ(copiedInner->target.Get(), copiedLid);                                // inside: remapped
    EXPECT_EQ(copiedLid->GetComponent<Link>()->target.Get(), &outside.Transform()); // outside: kept
    Recorder* copiedRecorder = copy.GetComponent<Recorder>();
    ASSERT_NE(copiedRecorder, nullptr);
    EXPECT_FALSE(copiedRecorder->Enabled());
    EXPECT_THAT(*journal, ElementsAre("box.Awake")); // disabled copy: Awake only

    // The suffix is added to the name as it stands, so a copy of a copy carries it twice.
    GameObject& second = Object::Instantiate(copy);
    EXPECT_EQ(second.Name(), "Box(Clone)(Clone)");
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheCopiedComponent)
{
    GameObject& original = GameObject::Create("Marker");
    Link& link = original.AddComponent<Link>();
    link.value = 3;
    // Passing a component copies its whole object and returns the matching component of the copy.
    Link& copy = Object::Instantiate(link);
    EXPECT_NE(&copy, &link);
    EXPECT_EQ(copy.value, 3);
    EXPECT_EQ(copy.gameObject().Name(), "Marker(Clone)");
}

TEST_F(InstantiateTest, NonCloneableComponentIsLeftOutWithAnError)
{
    GameObject& original = GameObject::Create("Odd");
    original.AddComponent<NotCloneable>();
    GameObject& copy = Object::Instantiate(original);
    // The object itself is still copied; the component is skipped and the log names its type.
    EXPECT_EQ(copy.GetComponent<NotCloneable>(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "NotCloneable"));
}

TEST_F(InstantiateTest, PrefabBuilderRunsUnderAParentAndWakesAfterWiring)
{
    PrefabRegistry::Register("fx/trail",
                             [this]() -> GameObject&
                             {
                                 GameObject& root = GameObject::Create("Trail");
                                 // The tag is replaced further down. If Awake ran inside
                                 // AddComponent, the journal would read unwired.Awake.
                                 Recorder& recorder = root.AddComponent<Recorder>(journal, "unwired");
                                 GameObject::Create("Tip", &root.Transform());
                                 recorder.SetTagName("wired"); // still before Awake
                                 return root;
                             });
    GameObject& parent = GameObject::Create("Runner");
    GameObject* instance = PrefabRegistry::Instantiate("fx/trail", &parent.Transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "Trail(Clone)");
    EXPECT_EQ(instance->Transform().Parent(), &parent.Transform());
    // The full path shows that the child made by the builder hangs below the renamed and parented
    // root.
    EXPECT_EQ(GameObject::Find("Runner/Trail(Clone)/Tip"), &instance->Transform().Find("Tip")->gameObject());
    EXPECT_THAT(*journal, ElementsAre("wired.Awake", "wired.OnEnable"));

    // An unknown key gives null and an error that names the key.
    EXPECT_EQ(Object::Instantiate("fx/missing"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "fx/missing"));
}

TEST_F(InstantiateTest, InstantiateAtPositionPlacesBeforeAwake)
{
    GameObject& original = GameObject::Create("Orb");
    original.AddComponent<PositionProbe>();
    GameObject& copy = Object::Instantiate(original, Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
    // Recorded during the call, so a copy that was placed only after waking would fail here.
    EXPECT_EQ(copy.GetComponent<PositionProbe>()->seenInAwake, Vector3(5, 0, 0));
    EXPECT_EQ(copy.Transform().Rotation(), Quaternion::Euler(0, 90, 0));
}

// Under a moved and turned parent: the copy wakes at the world position asked for, with the original's
// own rotation, and the original stays where it is.
TEST_F(InstantiateTest, InstantiateUnderAParentAtAWorldPositionWakesThere)
{
    GameObject& original = GameObject::Create("Tile");
    original.Transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    original.Transform().SetLocalPosition({9, 9, 9});
    original.AddComponent<PositionProbe>();
    GameObject& pool = GameObject::Create("Pool");
    pool.Transform().SetPosition({2, 0, 0});
    // With the pool at x = 2 and turned by 45 degrees, world (4, 1, 0) is the offset (2, 1, 0)
    // turned back, about (2.12, -0.71, 0) in local terms. Storing the argument as the local
    // position would therefore fail.
    pool.Transform().SetRotation(Quaternion::Euler(0, 0, 45));
    GameObject& copy = Object::Instantiate(original, Vector3(4, 1, 0), &pool.Transform());
    EXPECT_EQ(copy.Transform().Parent(), &pool.Transform());
    EXPECT_EQ(copy.Name(), "Tile(Clone)");
    const Vector3 seen = copy.GetComponent<PositionProbe>()->seenInAwake;
    EXPECT_NEAR(seen.x, 4.0f, 1e-5f);
    EXPECT_NEAR(seen.y, 1.0f, 1e-5f);
    EXPECT_NEAR(seen.z, 0.0f, 1e-5f);
    // The local rotation is what is kept, so in the world the copy is turned by 45 + 90 = 135
    // degrees about z.
    EXPECT_TRUE(copy.Transform().LocalRotation() == original.Transform().LocalRotation());
    // Fails if the original is moved to the wanted place for copying and not put back.
    EXPECT_EQ(original.Transform().LocalPosition(), Vector3(9, 9, 9));
}

} // namespace
