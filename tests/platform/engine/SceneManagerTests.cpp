/*
 * Drives scene loading and unloading through whole engine frames. The fixture registers three
 * scenes whose builders create a root with a Recorder and a child, and it collects what was built,
 * loaded and unloaded for the tests to compare. Loads and unloads return an operation that moves
 * on as the engine steps. A test steps by hand to look at each stage, and uses RunUntilDone where
 * only the outcome matters.
 */
#include "EngineTestSupport.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Testing;
using ::testing::ElementsAre;

namespace
{

class SceneManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        logs.Install();
        for (const char* name : {"Title", "Lobby", "Loading"})
        {
            // The builder is stored and runs when the scene is activated, not here. It therefore
            // captures name by value; the pointer stays valid because it points to a string
            // literal.
            SceneManager::RegisterScene(name,
                                        [this, name](Scene scene)
                                        {
                                            built.push_back(scene.Name());
                                            // The root lands in the scene being built even when
                                            // another scene is active, as the additive test shows.
                                            GameObject& root = GameObject::Create(std::string(name) + "Root");
                                            root.AddComponent<Recorder>(journal, name);
                                            GameObject::Create("Child", &root.Transform());
                                        });
        }
        SceneManager::SceneLoaded().Subscribe(
            [this](Scene scene, LoadSceneMode mode)
            { loaded.push_back(scene.Name() + (mode == LoadSceneMode::Single ? ":single" : ":additive")); });
        SceneManager::SceneUnloaded().Subscribe([this](Scene) { ++unloadedCount; });
    }

    // Steps until the operation is done; returns the number of frames it took.
    int RunUntilDone(const std::shared_ptr<AsyncOperation>& op, int limit = 10)
    {
        // The limit keeps a held operation from looping for ever. Reaching it is not reported, so
        // a test has to check the outcome itself. The operation must not be null.
        int frames = 0;
        while (!op->IsDone() && frames < limit)
        {
            engine.Step(0.016f);
            ++frames;
        }
        return frames;
    }

    Engine engine;
    LogCapture logs;
    // Shared with the Recorder of each scene, so one list shows the order across components and
    // scenes.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<std::string> built;
    std::vector<std::string> loaded;
    int unloadedCount = 0;
};

TEST_F(SceneManagerTest, SingleLoadReportsProgressAndReplacesTheOtherScenes)
{
    GameObject& old = GameObject::Create("OldObject");
    // A Ref turns false once its object is destroyed, so it can still be asked after the load,
    // when the plain reference may no longer be used.
    Ref<GameObject> oldRef(old);
    GameObject& kept = GameObject::Create("Manager");
    Object::DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept);

    auto op = SceneManager::LoadSceneAsync("Title");
    ASSERT_NE(op, nullptr);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    EXPECT_FALSE(op->IsDone());

    engine.Step(0.016f);
    // At 0.9 the loading part is over and activation is still to come, so the builder has not run
    // and the old scene is still there.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone()); // loading spreads over frames
    EXPECT_TRUE(built.empty());

    engine.Step(0.016f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_THAT(built, ElementsAre("Title"));
    EXPECT_THAT(loaded, ElementsAre("Title:single"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Title");
    // The persistent scene that now holds Manager is not counted.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(unloadedCount, 1); // the initial scene
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(keptRef->GetScene().IsPersistent());
    EXPECT_NE(GameObject::Find("TitleRoot/Child"), nullptr);
}

TEST_F(SceneManagerTest, SceneObjectsWakeTogetherBeforeSceneLoaded)
{
    // Writes into the journal the Recorder uses, so the event can be placed among the component
    // calls.
    SceneManager::SceneLoaded().Subscribe([this](Scene, LoadSceneMode)
                                          { journal->push_back("sceneLoaded"); });
    RunUntilDone(SceneManager::LoadSceneAsync("Lobby"));
    // Awake and OnEnable belong to the load itself; Start waits for the next frame, as the second
    // check shows.
    EXPECT_THAT(*journal, ElementsAre("Lobby.Awake", "Lobby.OnEnable", "sceneLoaded"));
    journal->clear();
    engine.Step(0.016f);
    EXPECT_THAT(*journal, ElementsAre("Lobby.Start", "Lobby.Update", "Lobby.LateUpdate"));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsScenesAndActiveScene)
{
    RunUntilDone(SceneManager::LoadSceneAsync("Title"));
    auto op = SceneManager::LoadSceneAsync("Loading", LoadSceneMode::Additive);
    RunUntilDone(op);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load does not change the active scene; that takes the explicit SetActiveScene
    // below.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Title");
    EXPECT_NE(GameObject::Find("TitleRoot"), nullptr);
    EXPECT_NE(GameObject::Find("LoadingRoot"), nullptr);
    EXPECT_THAT(loaded, ElementsAre("Title:single", "Loading:additive"));

    Scene loading = SceneManager::GetSceneByName("Loading");
    EXPECT_TRUE(SceneManager::SetActiveScene(loading));
    GameObject& created = GameObject::Create("NewRoot");
    EXPECT_EQ(created.GetScene(), loading);
    // New roots go to the active scene, so NewRoot joins LoadingRoot. The object named Child has a
    // parent and does not count as a root.
    EXPECT_EQ(loading.RootCount(), 2u);
}

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercentAndBlocksLaterOperations)
{
    auto first = SceneManager::LoadSceneAsync("Title");
    // Operations run one after another, so holding the first before its activation also keeps the
    // second waiting at 0.
    first->SetAllowSceneActivation(false);
    auto second = SceneManager::LoadSceneAsync("Loading", LoadSceneMode::Additive);
    // Five frames are more than the two an unheld load takes, so only the hold explains why
    // nothing is built.
    for (int i = 0; i < 5; ++i)
    {
        engine.Step(0.016f);
    }
    EXPECT_FLOAT_EQ(first->Progress(), 0.9f);
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    EXPECT_FLOAT_EQ(second->Progress(), 0.0f);
    EXPECT_TRUE(built.empty());

    bool completed = false;
    // Inside the handler the operation must already report that it is done.
    first->Completed().Subscribe([&](AsyncOperation& op) { completed = op.IsDone(); });
    first->SetAllowSceneActivation(true);
    // One frame is enough, because the loading part was finished while activation was held.
    engine.Step(0.016f);
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(completed);
    RunUntilDone(second);
    EXPECT_THAT(built, ElementsAre("Title", "Loading"));

    bool lateCallback = false;
    first->OnCompleted([&](AsyncOperation&) { lateCallback = true; }); // already done: runs at once
    EXPECT_TRUE(lateCallback);
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsAndMovesTheActiveScene)
{
    RunUntilDone(SceneManager::LoadSceneAsync("Title"));
    RunUntilDone(SceneManager::LoadSceneAsync("Loading", LoadSceneMode::Additive));
    journal->clear();
    Ref<GameObject> titleRoot(GameObject::Find("TitleRoot"));

    auto op = SceneManager::UnloadSceneAsync("Title");
    ASSERT_NE(op, nullptr);
    RunUntilDone(op);
    EXPECT_FALSE(titleRoot);
    // Title was the active scene, so the role passes to the one that remains.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Loading");
    EXPECT_THAT(*journal, ::testing::Contains("Title.OnDestroy"));
    EXPECT_EQ(SceneManager::SceneCount(), 1);

    // The last scene cannot go.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Loading"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "last loaded scene"));
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError)
{
    // An unregistered name gives null as well, and the log names the scene.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Nowhere"));
}

TEST_F(SceneManagerTest, LoadSceneCompletesAtTheEndOfTheFrame)
{
    auto op = SceneManager::LoadScene("Lobby");
    // A single step completes the load, where LoadSceneAsync would still stand at 0.9 after its
    // first frame.
    engine.Step(0.016f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Lobby");
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveRepeatedSingleLoads)
{
    GameObject& manager = GameObject::Create("Manager");
    Recorder& recorder = manager.AddComponent<Recorder>(journal, "m");
    GameObject::Create("Child", &manager.Transform());
    Object::DontDestroyOnLoad(recorder); // through a component
    RunUntilDone(SceneManager::LoadSceneAsync("Title"));
    // The second load shows that the mark lasts beyond one replacement, while TitleRoot, which has
    // no mark, goes. Keeping the component keeps its whole object, child included.
    RunUntilDone(SceneManager::LoadSceneAsync("Lobby"));
    EXPECT_NE(GameObject::Find("Manager/Child"), nullptr);
    EXPECT_EQ(GameObject::Find("TitleRoot"), nullptr);
    EXPECT_THAT(*journal, ::testing::Not(::testing::Contains("m.OnDestroy")));
}

} // namespace
