/*
 * Tests loading a prefab by its address into the network object pool, against an engine and a
 * content system that run over a small catalog on disk. The fixture registers prefabs that differ
 * in one respect each, and the helpers run a load frame by frame until it ends. The tests then
 * compare the template, its spares, the callback count and the log. Content is loaded on worker
 * threads, so a result is read after the load has ended and the log is guarded by a lock.
 */
#include "platform/async/Routines.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetComponentClasses.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/assets/AssetManager.h"
#include "session/pools/NetworkObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::GameObject;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkPrefabId;

// The content shipped with the program, as the catalog lists it.
constexpr const char* kCatalog = R"({"locations":[
    {"address":"fx/spark","provider":"prefab"},
    {"address":"fx/stray","provider":"prefab"},
    {"address":"fx/glow","provider":"prefab"},
    {"address":"fx/broken","provider":"prefab"},
    {"address":"fx/drone","provider":"prefab"}
]})";

// A networked prefab described as data. Its instances made through the content system carry the template
// name their description gives.
constexpr const char* kDrone = R"({"networked": true, "root": {
  "name": "Drone",
  "components": [{"class": "NetworkObject", "fields": {"templateName": "fx/drone"}}],
  "children": [{"name": "Tip", "position": [0, 1, 0]}]
}})";

// An engine with a content system over a catalog in a fresh temporary folder, the builders of the listed
// prefabs ("fx/spark" networked and in the pool's template table, "fx/stray" networked but not in it,
// "fx/glow" plain, "fx/broken" failing), the title scene current so that the asset manager downloads
// nothing, and a network object pool on its own object.
class NetworkObjectPoolByAddressTest : public ::testing::Test
{
protected:
    // The catalog is written before the content system is created over its folder, and the
    // prefabs, templates and scene are registered before the pool exists.
    void SetUp() override
    {
        std::random_device random;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        _root = std::filesystem::temp_directory_path() /
                ("vantrel-pool-by-address-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(_root / "content/Android");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(_root / "content/Android/catalog_vantrel.json") << kCatalog;
        _engine = std::make_unique<Platform::Engine>();
        Platform::Debug::SetSink(
            [this](Platform::LogType type, std::string_view message)
            {
                std::lock_guard lock(_logMutex);
                _logs.emplace_back(type, std::string(message));
            });
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (_root / "content").string();
        settings.CacheFolder = (_root / "cache").string();
        // A load that fails is retried without a pause, which keeps the failing cases within the
        // frame limit of RunToEnd.
        settings.RetryDelaySeconds = 0.0f;
        _content = std::make_unique<Platform::Content::ContentSystem>(settings);

        RegisterBuilder("fx/spark", true);
        RegisterBuilder("fx/stray", true);
        RegisterBuilder("fx/glow", false);
        // The address is in the catalog, so the load gets as far as building the object and fails
        // there; the missing address fails for lack of an entry.
        Platform::PrefabRegistry::Register(
            "fx/broken", []() -> GameObject& { throw std::runtime_error("the prefab cannot be built"); });
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::Net::NetComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        Platform::PrefabLibrary library(options);
        // This prefab is built from its description and not by RegisterBuilder, so it never
        // appears in _built.
        library.Add("fx/drone", "fx/drone.json", kDrone);
        library.LoadAndRegister();
        // Kept because the pool counts spares by template id and not by address.
        _sparkId = _templates.RegisterAddress("fx/spark");
        ASSERT_TRUE(_sparkId.IsValid());
        ASSERT_TRUE(_templates.RegisterAddress("fx/drone").IsValid());

        // The scene is registered before it is loaded, and a frame passes before the pool's object
        // is created.
        Platform::SceneManager::RegisterScene(AssetManager::kTitleSceneName, [](Platform::Scene) {});
        Platform::SceneManager::LoadScene(AssetManager::kTitleSceneName);
        Step();
        GameObject& launcher = GameObject::Create("SessionLauncher");
        _pool = &launcher.AddComponent<NetworkObjectPool>();
        // The pool gets a pointer to the fixture's table; TearDown drops the engine while that
        // table still exists.
        _pool->SetTemplates(&_templates);
    }

    void TearDown() override
    {
        // Taken down in the reverse order of creation, and before the folder they work in is
        // deleted.
        _content.reset();
        _engine.reset();
        std::error_code ignored;
        // The form with an error code does not throw, so a folder that cannot be removed does not
        // fail the test.
        std::filesystem::remove_all(_root, ignored);
    }

    // A builder of a root named like the address, with a NetworkObject of that template name when networked;
    // the last object it built is kept in _built.
    void RegisterBuilder(const std::string& address, bool networked)
    {
        // The builder runs later, during a load, so address and flag are captured by value.
        Platform::PrefabRegistry::Register(address,
                                           [this, address, networked]() -> GameObject&
                                           {
                                               GameObject& object = GameObject::Create(address);
                                               if (networked)
                                               {
                                                   object.AddComponent<NetworkObject>(address);
                                               }
                                               // A Ref and not a plain pointer: it reads as null
                                               // once the object has been destroyed, which the last
                                               // test relies on. A second build for the same
                                               // address replaces the entry.
                                               _built[address] = &object;
                                               return object;
                                           });
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            _engine->Step(1.0f / 60.0f);
        }
    }

    // Runs the pool's load of the address to its end, counting the callback's calls; a call after the end
    // would count 100.
    void RunMakePool(NetworkObjectPool& pool, const std::string& address, int poolCount)
    {
        // Shared between the callback and RunToEnd, which sets it when the load has ended. One
        // call in time and one after the end would make 101, so a late call cannot pass for a
        // normal one. The total keeps growing over several loads in a test.
        auto ended = std::make_shared<bool>(false);
        RunToEnd(pool.MakePool(
                     address, [this, ended] { _callbacks += *ended ? 100 : 1; }, poolCount),
                 ended);
    }

    void RunToEnd(Platform::Routine load, const std::shared_ptr<bool>& ended)
    {
        // The lambda captures nothing and receives its values as parameters. A coroutine keeps its
        // parameters in its own frame, while captures would live in the temporary lambda object
        // and be gone when the routine resumes.
        Platform::StartRoutine(
            [](Platform::Routine inner, std::shared_ptr<bool> done) -> Platform::Routine
            {
                // Waits for the whole inner load, so the flag set next means that it has run to
                // its end.
                co_yield std::move(inner);
                *done = true;
            }(std::move(load), ended));
        // The content system loads on its worker threads: frames go on until the load has ended.
        for (int frame = 0; frame < 2000 && !*ended; ++frame)
        {
            Step();
            if (!*ended)
            {
                // Frames alone would pass faster than the workers can load; the pause gives them
                // time.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_TRUE(*ended) << "the load did not end";
    }

    // Type and whole text must match, unlike a search for part of a line. The lock is needed
    // because workers may still be adding lines.
    bool Logged(Platform::LogType type, const std::string& text)
    {
        std::lock_guard lock(_logMutex);
        return std::any_of(_logs.begin(), _logs.end(),
                           [&](const auto& entry) { return entry.first == type && entry.second == text; });
    }

    std::filesystem::path _root;
    std::mutex _logMutex; // the content system's worker threads log too
    std::vector<std::pair<Platform::LogType, std::string>> _logs;
    std::unique_ptr<Platform::Engine> _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content;
    Platform::Net::NetworkPrefabTable _templates;
    NetworkPrefabId _sparkId;
    // Entries come from the registered builders, by address. Reading an unknown address through []
    // adds an empty reference, which gives null.
    std::map<std::string, Platform::Ref<GameObject>> _built;
    NetworkObjectPool* _pool = nullptr;
    int _callbacks = 0;
};

struct LoadCase
{
    const char* address;
    bool loads;         // the asset manager hands over an object
    bool registered;    // the pool keeps it as the address's template
    int callbacks;      // calls of the callback
    const char* logged; // a line the load leaves in the log, when any
    // Compared just when a line is expected.
    Platform::LogType logType;
};

class NetworkObjectPoolLoadTest : public NetworkObjectPoolByAddressTest,
                                  public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(NetworkObjectPoolLoadTest, TheLoadedObjectIsPooledWhenNetworkedAndTheCallbackFollowsEveryLoad)
{
    const LoadCase& c = GetParam();
    // Three spares make the whole pool four objects, so a count that mixes up spares and total is
    // noticed.
    constexpr int kSpares = 3;
    RunMakePool(*_pool, c.address, kSpares);

    EXPECT_EQ(_callbacks, c.callbacks) << "the callback runs once, before the load ends, and only on success";
    // Null for the missing and the broken address, as no builder ran to its end for them.
    GameObject* loaded = _built[c.address].Get();
    ASSERT_EQ(loaded != nullptr, c.loads);
    if (loaded != nullptr)
    {
        // Holds for objects that are not pooled as well: they are handed over and switched off,
        // but the pool keeps no hold on them.
        EXPECT_FALSE(loaded->ActiveSelf()) << "the loaded object is deactivated";
    }
    std::vector<GameObject*> made;
    EXPECT_EQ(_pool->TryGetPool(c.address, made), c.registered);
    if (c.registered)
    {
        EXPECT_EQ(_pool->Get(c.address), loaded) << "the loaded object is the address's template";
        // Parked under the pool's root, where the spares are too.
        EXPECT_EQ(loaded->Transform().Parent(), &_pool->PoolRoot()->Transform());
        ASSERT_EQ(made.size(), 1u + kSpares) << "the template and its spares";
        EXPECT_EQ(_pool->SpareCount(_sparkId), static_cast<std::size_t>(kSpares));
        // Starts at 1 because the template is at the front and has been checked above.
        for (std::size_t i = 1; i < made.size(); ++i)
        {
            EXPECT_FALSE(made[i]->ActiveSelf());
            EXPECT_EQ(made[i]->Transform().Parent(), &_pool->PoolRoot()->Transform());
            EXPECT_NE(made[i]->GetComponent<NetworkObject>(), nullptr);
        }
    }
    else
    {
        EXPECT_EQ(_pool->Get(c.address), nullptr);
        EXPECT_EQ(_pool->PoolRoot()->Transform().ChildCount(), 0u) << "nothing is held for the address";
        // No row without a pool loads fx/spark, so this shows that a load of another address
        // leaves its spares alone.
        EXPECT_EQ(_pool->SpareCount(_sparkId), 0u);
    }
    if (c.logged != nullptr)
    {
        EXPECT_TRUE(Logged(c.logType, c.logged)) << c.logged;
    }
}

// One row per outcome: pooled; loaded but not networked; networked but unknown to the template
// table; not in the catalog; failing while it is built. The middle two still run the callback,
// since the load itself succeeded, and just the unknown template is logged as an error.
INSTANTIATE_TEST_SUITE_P(
    Loads, NetworkObjectPoolLoadTest,
    ::testing::Values(LoadCase{"fx/spark", true, true, 1, nullptr, Platform::LogType::Log},
                      LoadCase{"fx/glow", true, false, 1, nullptr, Platform::LogType::Log},
                      LoadCase{"fx/stray", true, false, 1, "fx/stray assetGUID is not found.",
                               Platform::LogType::Error},
                      LoadCase{"fx/missing", false, false, 0, "fx/missing AsyncOperationStatus.Failed",
                               Platform::LogType::Log},
                      LoadCase{"fx/broken", false, false, 0, "fx/broken AsyncOperationStatus.Failed",
                               Platform::LogType::Log}),
    [](const ::testing::TestParamInfo<LoadCase>& info)
    {
        // Test names may not contain a slash, so the leading "fx/" is cut and "fx/spark" becomes
        // "Spark".
        std::string name = std::string(info.param.address).substr(3);
        // The cast to unsigned char is needed because toupper is undefined for negative character
        // values.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    });

// A repeated load succeeds and runs its callback again, but the pool stays as the first load left
// it: one template and two spares, three objects and not six.
TEST_F(NetworkObjectPoolByAddressTest, ASecondLoadOfAPooledAddressMakesNoMoreSpares)
{
    RunMakePool(*_pool, "fx/spark", 2);
    GameObject* first = _pool->Get("fx/spark");
    RunMakePool(*_pool, "fx/spark", 2);
    EXPECT_EQ(_callbacks, 2);
    EXPECT_EQ(_pool->Get("fx/spark"), first) << "the first template stays the address's template";
    EXPECT_EQ(_pool->SpareCount(_sparkId), 2u);
    std::vector<GameObject*> made;
    ASSERT_TRUE(_pool->TryGetPool("fx/spark", made));
    EXPECT_EQ(made.size(), 3u);
}

TEST_F(NetworkObjectPoolByAddressTest, ADescribedNetworkedPrefabIsPooledWithItsSpares)
{
    RunMakePool(*_pool, "fx/drone", 2);
    EXPECT_EQ(_callbacks, 1);
    GameObject* drone = _pool->Get("fx/drone");
    ASSERT_NE(drone, nullptr);
    EXPECT_FALSE(drone->ActiveSelf());
    std::vector<GameObject*> made;
    ASSERT_TRUE(_pool->TryGetPool("fx/drone", made));
    ASSERT_EQ(made.size(), 3u);
    // The child belongs to the description, so finding it on the template and both spares shows
    // that whole hierarchies are made and not bare roots.
    for (GameObject* object : made)
    {
        EXPECT_NE(object->Transform().Find("Tip"), nullptr);
    }
}

TEST_F(NetworkObjectPoolByAddressTest, ALoadThatOutlivesItsPoolDestroysTheLoadedObject)
{
    // MakePool is called directly, so that the routine can be held here unstarted while its pool
    // is destroyed.
    Platform::Routine load = _pool->MakePool(
        "fx/spark", [this] { ++_callbacks; }, 2);
    Platform::Object::Destroy(&_pool->gameObject());
    // The frame lets the destruction take effect before the load runs.
    Step();
    // The load must still reach its end without its pool; RunToEnd fails the test if it does not.
    RunToEnd(std::move(load), std::make_shared<bool>(false));
    // One more frame, so that a destruction requested at the end of the load has been carried out
    // when the reference is read.
    Step();
    EXPECT_EQ(_callbacks, 0) << "nothing was pooled";
    EXPECT_EQ(_built["fx/spark"].Get(), nullptr) << "the loaded object is not left behind in the scene";
}

} // namespace
} // namespace Vantrel::Engine::Testing
