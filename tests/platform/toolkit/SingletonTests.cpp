/*
 * Checks three singleton policies that differ in which instance wins and how long it lives. With
 * PersistentSingleton the first one stays, with PersistentNewestSingleton the one created last,
 * and both survive scene loads. SceneSingleton points to the latest one, leaves the others alone
 * and ends with its scene. Instance finds an existing component or creates one. Losing objects
 * disappear only after an engine step, so the tests step before they look.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/toolkit/PersistentNewestSingleton.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "platform/toolkit/SceneSingleton.h"

#include <gtest/gtest.h>

using namespace Vantrel::Platform;

namespace Sample
{
class AudioHub : public PersistentSingleton<AudioHub>
{
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; } // no call to the base needed
};

class ScreenStack : public PersistentNewestSingleton<ScreenStack>
{
};

class CameraRig : public SceneSingleton<CameraRig>
{
};

class Named : public PersistentSingleton<Named>
{
public:
    // Replaces the name used for the auto-created object, so the class name doesn't appear in it.
    static const char* TypeName() { return "CustomName"; }
};
} // namespace Sample

using Sample::AudioHub;
using Sample::CameraRig;
using Sample::Named;
using Sample::ScreenStack;

namespace
{

class SingletonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneManager::RegisterScene("Next", [](Scene) { GameObject::Create("SceneContent"); });
    }
    void LoadNext()
    {
        // Loading advances with the engine's frames, so the loop has to step until the operation
        // reports that it is done.
        auto op = SceneManager::LoadSceneAsync("Next");
        while (!op->IsDone())
        {
            engine.Step(0.016f);
        }
    }

    Engine engine;
};

TEST_F(SingletonTest, InstanceCreatesAnAutoCreatedObjectNamedAfterTheType)
{
    // HasInstance and Current only look and create nothing, so they must be asked before the first
    // call of Instance.
    EXPECT_FALSE(AudioHub::HasInstance());
    EXPECT_EQ(AudioHub::Current(), nullptr);
    AudioHub& hub = AudioHub::Instance();
    EXPECT_TRUE(AudioHub::HasInstance());
    EXPECT_EQ(hub.gameObject().Name(), "AudioHub_AutoCreated");
    EXPECT_EQ(&AudioHub::Instance(), &hub);
    // Awake ran once although it doesn't call the base, and the instance was still registered.
    EXPECT_EQ(hub.awakes, 1);
    EXPECT_TRUE(hub.gameObject().GetScene().IsPersistent());

    EXPECT_EQ(Named::Instance().gameObject().Name(), "CustomName_AutoCreated");
    EXPECT_EQ(CameraRig::Instance().gameObject().Name(), "CameraRig_AutoCreated");
}

TEST_F(SingletonTest, InstanceFindsAnExistingComponentFirst)
{
    GameObject& object = GameObject::Create("Audio");
    AudioHub& placed = object.AddComponent<AudioHub>();
    EXPECT_EQ(&AudioHub::Instance(), &placed);
    // The placed component was found, so no second object was made for the singleton.
    EXPECT_EQ(GameObject::Find("AudioHub_AutoCreated"), nullptr);
}

TEST_F(SingletonTest, FirstWinsDestroysLaterDuplicatesAndSurvivesLoads)
{
    AudioHub& first = GameObject::Create("First").AddComponent<AudioHub>();
    GameObject& secondObject = GameObject::Create("Second");
    secondObject.AddComponent<AudioHub>();
    // A Ref reads as false once its object is destroyed, so it can still be asked after the step,
    // when a plain reference would dangle.
    Ref<GameObject> second(secondObject);
    EXPECT_EQ(&AudioHub::Instance(), &first);
    engine.Step(0.016f);
    EXPECT_FALSE(second); // the duplicate destroyed its own object
    LoadNext();
    ASSERT_TRUE(AudioHub::HasInstance());
    EXPECT_EQ(&AudioHub::Instance(), &first);
    EXPECT_NE(GameObject::Find("First"), nullptr);
}

TEST_F(SingletonTest, NewestWinsDestroysEarlierInstances)
{
    GameObject& olderObject = GameObject::Create("Older");
    olderObject.AddComponent<ScreenStack>();
    Ref<GameObject> older(olderObject);
    // Moves the clock off zero, so that the newer instance gets an initialization time above 0.
    engine.Step(0.5f);
    ScreenStack& newer = GameObject::Create("Newer").AddComponent<ScreenStack>();
    EXPECT_EQ(&ScreenStack::Instance(), &newer);
    EXPECT_GT(newer.InitializationTime(), 0.0f);
    engine.Step(0.016f);
    EXPECT_FALSE(older);
    LoadNext();
    EXPECT_EQ(&ScreenStack::Instance(), &newer);
    EXPECT_TRUE(newer.gameObject().GetScene().IsPersistent());
}

TEST_F(SingletonTest, NewestWinsWithinOneFrameAndAgainstALateWakingOlderOne)
{
    // Both created in the same frame: creation order still decides.
    GameObject& dormant = GameObject::Create("Dormant");
    // Switched off before the component is added, so its Awake waits until the object is activated
    // below.
    dormant.SetActive(false);
    dormant.AddComponent<ScreenStack>(); // created first, wakes last
    Ref<GameObject> dormantRef(dormant);
    ScreenStack& a = GameObject::Create("A").AddComponent<ScreenStack>();
    // Wakes after the other one but was created before it. Going by wake order it would win; going
    // by creation order it must be the one destroyed.
    dormant.SetActive(true);
    engine.Step(0.016f);
    EXPECT_FALSE(dormantRef);
    EXPECT_EQ(&ScreenStack::Instance(), &a);
}

TEST_F(SingletonTest, SceneSingletonIsTheLastCreatedAndDiesWithItsScene)
{
    CameraRig& first = GameObject::Create("Rig1").AddComponent<CameraRig>();
    EXPECT_EQ(&CameraRig::Instance(), &first);
    CameraRig& second = GameObject::Create("Rig2").AddComponent<CameraRig>();
    EXPECT_EQ(&CameraRig::Instance(), &second);
    engine.Step(0.016f);
    EXPECT_NE(GameObject::Find("Rig1"), nullptr); // the earlier one is not destroyed
    LoadNext();
    EXPECT_FALSE(CameraRig::HasInstance());
    // The old rigs went with their scene, so this creates a new one, and it belongs to the scene
    // that is now loaded instead of the persistent one.
    CameraRig& fresh = CameraRig::Instance();
    EXPECT_EQ(fresh.gameObject().GetScene().Name(), "Next");
}

} // namespace

// Uses no fixture, because the fixture would hold an engine of its own. The inner scope ends the
// first engine before the second starts, so an instance kept in static state must not carry over.
TEST(SingletonLifetime, FreshEngineStartsWithoutInstance)
{
    {
        Engine engine;
        AudioHub::Instance();
    }
    Engine engine;
    EXPECT_FALSE(AudioHub::HasInstance());
}
