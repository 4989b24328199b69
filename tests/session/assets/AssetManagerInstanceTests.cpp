/*
 * Drives the asset manager singleton through prefab instantiation, effect pooling and font loading
 * over a small catalog written for each test. SetUp writes the catalog and the font files before
 * content starts, then registers prefab builders that count their calls and installs a pool
 * manager that records its own. Results arrive over engine steps, so a test starts a routine or
 * task, steps until a condition holds, and compares what callbacks delivered with what was built
 * or pooled. A failed instantiation shows in the engine log and not in the instance callbacks.
 */
#include "SessionAssetsTestSupport.h"

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "platform/async/Routines.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/assets/AssetManager.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Content::ContentKey;
using Platform::Content::ContentReference;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Keeps two views of the pool requests: made logs each MakePool call, repeats included, while
// templates holds the first object per key. A second request for one effect therefore shows up in
// made even though templates does not change.
class RecordingEffectPools : public Core::IEffectPoolManager
{
public:
    void MakePool(const std::string& guid, Platform::GameObject* effect, int poolSize) override
    {
        made.push_back({guid, poolSize});
        // The first object for a key becomes the template and is switched off, which lets a test
        // check ActiveSelf to see that it went through here. A later object for the same key is
        // neither stored nor deactivated.
        if (templates.count(guid) == 0)
        {
            templates[guid] = effect;
            effect->SetActive(false);
        }
    }
    // Null means that no pool was made under this key. The lookup uses the same key MakePool
    // received, which is the effect's address in these tests, for example fx/one.
    Platform::GameObject* Get(const std::string& path) override
    {
        auto it = templates.find(path);
        return it == templates.end() ? nullptr : it->second;
    }

    std::vector<std::pair<std::string, int>> made;
    // Borrowed pointers; nothing here destroys the objects.
    std::map<std::string, Platform::GameObject*> templates;
};

class AssetManagerInstanceTest : public SessionAssetsTest
{
protected:
    void SetUp() override
    {
        // The tiles label covers three locations, while tiles/broken sits alone under its own
        // label so that its failures can be counted apart. The fx entries carry no guid and are
        // reached by address. The address fx/missing, used by several tests, is deliberately in no
        // entry.
        WriteBuiltInCatalog(R"({"locations":[
            {"address":"tiles/block","guid":"guid-block","labels":["tiles"],"provider":"prefab"},
            {"address":"tiles/ramp","guid":"guid-ramp","labels":["tiles"],"provider":"prefab"},
            {"address":"tiles/flaky","guid":"guid-flaky","labels":["tiles"],"provider":"prefab"},
            {"address":"tiles/broken","guid":"guid-broken","labels":["broken"],"provider":"prefab"},
            {"address":"fx/one","provider":"prefab"},
            {"address":"fx/five","provider":"prefab"},
            {"address":"fx/seven","provider":"prefab"},
            {"address":"fx/networked","provider":"prefab"},
            {"address":"fonts/a","labels":["font"],"internalId":"fonts/a.json"},
            {"address":"fonts/b","labels":["font"],"internalId":"fonts/b.json"},
            {"address":"fonts/x","labels":["custom_font"],"internalId":"fonts/x.json"},
            {"address":"fonts/y","labels":["custom_font"],"internalId":"fonts/y.json"},
            {"address":"fonts/z","labels":["custom_font"],"internalId":"fonts/z.json"}
        ]})");
        // The files must exist at the internalId paths the catalog gives. Each font is named after
        // its letter, so a test can read the load order from the names.
        for (const char* name : {"a", "b", "x", "y", "z"})
        {
            WriteWholeFile(ContentRoot() / "Android/fonts" / (std::string(name) + ".json"),
                           std::string(R"({"name":")") + name + R"("})");
        }
        StartContent();
        // tiles/broken gets no builder here or below, so every attempt to instantiate it fails.
        // The flaky and the networked prefab get special builders further down.
        for (const char* address : {"tiles/block", "tiles/ramp", "fx/one", "fx/five", "fx/seven"})
        {
            Register(address);
        }
        Platform::PrefabRegistry::Register("tiles/flaky",
                                           [this]() -> Platform::GameObject&
                                           {
                                               // The counter goes up before the check, so the
                                               // failed build counts too: the first call makes it 1
                                               // and throws, the second makes it 2 and succeeds.
                                               // One retry is enough to get the object.
                                               if (++built["tiles/flaky"] == 1)
                                               {
                                                   throw std::runtime_error("not yet");
                                               }
                                               return Platform::GameObject::Create("tiles/flaky");
                                           });
        Platform::PrefabRegistry::Register("fx/networked",
                                           []() -> Platform::GameObject&
                                           {
                                               Platform::GameObject& object =
                                                   Platform::GameObject::Create("net");
                                               // This component is what sets the prefab apart from
                                               // the plain effects.
                                               object.AddComponent<Platform::Net::NetworkObject>();
                                               return object;
                                           });
        // The fixture keeps its own typed pointer so that tests can read the records after the
        // manager interface has been handed over.
        pools = std::make_shared<RecordingEffectPools>();
        Core::VT::SetEffectPoolManager(std::static_pointer_cast<Core::IEffectPoolManager>(pools));
        // In the title scene the asset manager starts no download of its own.
        Platform::SceneManager::RegisterScene(AssetManager::kTitleSceneName, [](Platform::Scene) {});
        Platform::SceneManager::LoadScene(AssetManager::kTitleSceneName);
        Step(1);
    }

    // The address is captured by value because the builder runs long after this call has returned.
    // The count goes into built, so the builder needs the fixture to be alive when it runs.
    void Register(const std::string& address)
    {
        Platform::PrefabRegistry::Register(address,
                                           [this, address]() -> Platform::GameObject&
                                           {
                                               ++built[address];
                                               return Platform::GameObject::Create(address);
                                           });
    }

    AssetManager& Manager() { return AssetManager::Instance(); }

    // Records instance names in the order the callbacks run. It reads the result without a null
    // check, so it relies on being called for successful handles.
    AssetManager::InstanceCallback Collect()
    {
        return [this](const AssetManager::Handle& handle) { received.push_back(handle.Result()->Name()); };
    }

    // Starts the routine on the manager and steps until done holds. The condition looks at visible
    // effects, not at the routine's end, so the routine may still have work left when this
    // returns; a test that needs the rest waits again.
    template <class Done> void Run(Platform::Routine routine, Done done)
    {
        Platform::StartRoutine(Manager(), std::move(routine));
        StepUntil(done);
    }

    std::shared_ptr<RecordingEffectPools> pools;
    std::map<std::string, int> built;
    std::vector<std::string> received;
};

// Covers the retry of a label whose locations succeed unevenly: block and ramp build at once,
// flaky throws on its first build.
TEST_F(AssetManagerInstanceTest, ALabelsLocationsAreStoredAndInstantiatedEachOnce)
{
    AssetManager& manager = Manager();
    manager.PreInstantiateAsync("tiles", Collect());
    EXPECT_TRUE(received.empty()) << "a label that was not loaded does nothing";

    bool loaded = false;
    // The lambda captures nothing and takes its state as parameters. A coroutine keeps its
    // parameters in its own frame, whereas captures would live in the temporary lambda object,
    // which is gone once this statement ends and before the routine is resumed.
    Platform::StartRoutine(manager,
                           [](AssetManager& m, bool& done) -> Platform::Routine
                           {
                               auto load = m.LoadAsset(std::string("tiles"));
                               // The routine is suspended on the load, and done is set only after
                               // it has been resumed.
                               co_yield std::move(load);
                               done = true;
                           }(manager, loaded));
    StepUntil([&] { return loaded; });
    ASSERT_NE(manager.StoredLocations("tiles"), nullptr);
    EXPECT_EQ(manager.StoredLocations("tiles")->size(), 3u);

    manager.PreInstantiateAsync("tiles", Collect());
    // No step lies between the call and this check, so the two good tiles are delivered inside the
    // call, in catalog order. The flaky one follows from a retry in later steps.
    EXPECT_THAT(received, ElementsAre("tiles/block(Clone)", "tiles/ramp(Clone)"));
    StepUntil([&] { return received.size() == 3; });
    EXPECT_EQ(received.back(), "tiles/flaky(Clone)") << "only the failed one is tried again";
    EXPECT_EQ(built["tiles/block"], 1);
    EXPECT_EQ(built["tiles/ramp"], 1);
    EXPECT_EQ(built["tiles/flaky"], 2);
    // The log line carries the key that was asked for, here the label, and not the address of the
    // location that failed.
    EXPECT_EQ(EngineCount(Platform::LogType::Log, "tiles AsyncOperationStatus.Failed"), 1);
}

// With no builder for tiles/broken, each attempt logs one failure under the label until the
// attempt limit is reached, and then a single error names the address.
TEST_F(AssetManagerInstanceTest, ALocationThatKeepsFailingIsGivenUpAndReported)
{
    AssetManager& manager = Manager();
    bool loaded = false;
    Platform::StartRoutine(manager,
                           [](AssetManager& m, bool& done) -> Platform::Routine
                           {
                               auto load = m.LoadAsset(std::string("broken"));
                               co_yield std::move(load);
                               done = true;
                           }(manager, loaded));
    StepUntil([&] { return loaded; });
    manager.PreInstantiateAsync("broken", Collect());
    StepUntil([&] { return EngineLogged(Platform::LogType::Error, "Gave up instantiating tiles/broken"); });
    EXPECT_EQ(EngineCount(Platform::LogType::Log, "broken AsyncOperationStatus.Failed"),
              AssetManager::kMaxAttempts);
    // A retry that was still scheduled would run within these extra steps and push the count above
    // the limit.
    Step(200);
    EXPECT_EQ(EngineCount(Platform::LogType::Log, "broken AsyncOperationStatus.Failed"),
              AssetManager::kMaxAttempts)
        << "no more tries after the last";
    EXPECT_TRUE(received.empty());
}

// The two-key form needs a label whose locations are stored and an address among them. An unknown
// address under tiles and a known address under a label that was never loaded both deliver
// nothing, so three calls give one instance.
TEST_F(AssetManagerInstanceTest, ANamedLocationOfALabelIsInstantiatedByItsAddress)
{
    AssetManager& manager = Manager();
    bool loaded = false;
    Platform::StartRoutine(manager,
                           [](AssetManager& m, bool& done) -> Platform::Routine
                           {
                               auto load = m.LoadAsset(std::string("tiles"));
                               co_yield std::move(load);
                               done = true;
                           }(manager, loaded));
    StepUntil([&] { return loaded; });
    manager.InstantiateAsync(std::string("tiles"), std::string("tiles/ramp"), Collect());
    manager.InstantiateAsync(std::string("tiles"), std::string("tiles/none"), Collect());
    manager.InstantiateAsync(std::string("other"), std::string("tiles/ramp"), Collect());
    EXPECT_THAT(received, ElementsAre("tiles/ramp(Clone)"));
}

// Runs the routine overloads in turn: address, label key, list of references, single reference.
// The received count goes 1, 3, 5, 6, because failed locations add nothing to it.
TEST_F(AssetManagerInstanceTest, TheRoutinesInstantiateOneAfterAnotherAtThePoolPosition)
{
    AssetManager& manager = Manager();
    std::vector<Platform::Vector3> positions;
    auto collect = [&](const AssetManager::Handle& handle)
    {
        received.push_back(handle.Result()->Name());
        positions.push_back(handle.Result()->Transform().Position());
    };
    Run(manager.InstantiateAsync(std::string("fx/one"), collect), [&] { return received.size() == 1; });
    EXPECT_EQ(positions[0], Platform::Vector3(1000, 1000, 0));

    // The callback never runs for this address, so the log line is the only sign that the attempt
    // is over.
    Run(manager.InstantiateAsync(std::string("fx/missing"), collect),
        [&] { return EngineLogged(Platform::LogType::Log, "fx/missing AsyncOperationStatus.Failed"); });

    // Waits for two of the three tiles, 1 + 2 = 3, since flaky throws on its first build. Its
    // failure is awaited separately below, because the routine may not have reached it yet.
    Run(manager.InstantiatesAsync(ContentKey("tiles"), collect), [&] { return received.size() == 3; });
    EXPECT_EQ(received[1], "tiles/block(Clone)");
    EXPECT_EQ(received[2], "tiles/ramp(Clone)");
    StepUntil([&] { return EngineLogged(Platform::LogType::Log, "tiles AsyncOperationStatus.Failed"); });

    // The instances come in the order of this list, ramp before block, and not in catalog order.
    // The broken reference in the middle is skipped without stopping the one after it, and its
    // failure is logged under the joined guids of the whole list.
    std::vector<ContentReference> references{ContentReference("guid-ramp"), ContentReference("guid-broken"),
                                             ContentReference("guid-block")};
    Run(manager.InstantiateAsync(references, collect), [&] { return received.size() == 5; });
    EXPECT_EQ(received[3], "tiles/ramp(Clone)");
    EXPECT_EQ(received[4], "tiles/block(Clone)");
    EXPECT_TRUE(EngineLogged(Platform::LogType::Log,
                             "[guid-ramp, guid-broken, guid-block] AsyncOperationStatus.Failed"));

    Run(manager.InstantiateAsync(ContentReference("guid-block"), collect),
        [&] { return received.size() == 6; });
    EXPECT_EQ(positions[5], Platform::Vector3(1000, 1000, 0));
}

// Separates the cases in which the callback runs from those in which it does not: it runs after a
// real instantiation attempt, good or bad, and stays silent when there is nothing to instantiate.
TEST_F(AssetManagerInstanceTest, AnEffectIsPooledOnceAndItsCallbackRunsAfterEachAttempt)
{
    AssetManager& manager = Manager();
    int callbacks = 0;
    auto first = manager.LoadEffect(std::string("fx/one"), [&] { ++callbacks; });
    StepUntil([&] { return first.IsCompleted(); });
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(pools->made.size(), 1u);
    EXPECT_EQ(pools->made[0], (std::pair<std::string, int>{"fx/one", 2}));
    EXPECT_FALSE(pools->templates["fx/one"]->ActiveSelf());

    // The existing pool is noticed before any work starts, so the task is already complete on
    // return and needs no step.
    auto again = manager.LoadEffect(std::string("fx/one"), [&] { ++callbacks; });
    EXPECT_TRUE(again.IsCompleted()) << "an effect with a pool completes at once";
    EXPECT_EQ(callbacks, 1) << "and does not call back";

    auto missing = manager.LoadEffect(std::string("fx/missing"), [&] { ++callbacks; });
    StepUntil([&] { return missing.IsCompleted(); });
    EXPECT_EQ(callbacks, 2) << "a failed instantiation still calls back";

    // Null effect data is accepted: the task completes at once, a log line is written and the
    // callback count stays at 2.
    auto none = manager.LoadEffectAsync(nullptr, [&] { ++callbacks; });
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(EngineLogged(Platform::LogType::Log, "Effect data does not exists"));
}

// With a runner present, a prefab that has a NetworkObject needs a network pool. When there is
// none, the load still completes, logs an error and does not fall back to the plain effect pools.
TEST_F(AssetManagerInstanceTest, ANetworkedEffectWithoutANetworkPoolStaysOutOfTheEffectPools)
{
    AssetManager& manager = Manager();
    Platform::GameObject& runnerObject = Platform::GameObject::Create("Runner");
    manager.Initialize(&runnerObject.AddComponent<Platform::Net::NetworkRunner>());
    auto load = manager.LoadAnimationEffect("fx/networked");
    StepUntil([&] { return load.IsCompleted(); });
    EXPECT_TRUE(pools->made.empty());
    EXPECT_TRUE(EngineLogged(Platform::LogType::Error,
                             "No network object pool for the networked effect fx/networked"));

    // The manager is not told about this; Initialize is not called again, so it has to treat the
    // destroyed runner as absent by itself. The step lets the destruction take effect first.
    Platform::Object::Destroy(runnerObject);
    Step(1);
    auto plain = manager.LoadAnimationEffect("fx/one");
    StepUntil([&] { return plain.IsCompleted(); });
    EXPECT_THAT(pools->made, ElementsAre(std::pair<std::string, int>{"fx/one", 2}))
        << "without a runner only the effect pools are asked";
    EXPECT_EQ(manager.GetEffectPrefabAndNetworkPool("fx/one").second, nullptr);
}

// Loading effect 5 pools its own prefab and then that of effect 7, which it names as its end
// effect. Its HitEffectId of 0 adds no pool.
TEST_F(AssetManagerInstanceTest, EffectsOfARecordLoadWithTheirEndEffectsOneLevelDeep)
{
    // Starts from the JSON of a default asset and replaces one section, so the other sections keep
    // a form that Parse accepts.
    nlohmann::ordered_json document = Data::AnimationDataAsset().ToJson();
    document["EffectData"] = nlohmann::json::parse(R"([
        {"Key":5,"Value":{"ID":5,"EffectPath":"fx/five","HitEffectId":0,"EndEffectId":7}},
        {"Key":7,"Value":{"ID":7,"EffectPath":"fx/seven"}}])");
    // The parsed asset is not kept; the conversion puts its records where LoadEffects looks them
    // up by key.
    Data::AnimationDataAsset::Parse(document.dump())->ConvertToData();

    auto load = Manager().LoadEffects({5});
    StepUntil([&] { return load.IsCompleted(); });
    // Rethrows an exception held by the task, so a failed load is reported here and not just as
    // missing pools.
    load.GetResult();
    EXPECT_THAT(pools->made, ElementsAre(std::pair<std::string, int>{"fx/five", 2},
                                         std::pair<std::string, int>{"fx/seven", 2}));

    // An id without a record fails the task. The exception stays inside it until GetResult is
    // called, so the call itself returns normally.
    auto unknown = Manager().LoadEffects({99});
    StepUntil([&] { return unknown.IsCompleted(); }, 10);
    EXPECT_THROW(unknown.GetResult(), std::out_of_range);
}

// The font label gives the main fonts a and b, and custom_font gives x, y and z, which are
// attached to each main font in catalog order.
TEST_F(AssetManagerInstanceTest, FontsGetEveryCustomFontAsFallbackAndASecondLoadAppendsThemAgain)
{
    AssetManager& manager = Manager();
    auto first = manager.LoadFont();
    StepUntil([&] { return first.IsCompleted(); });
    ASSERT_EQ(manager.FontAssets().size(), 2u);
    for (const auto& font : manager.FontAssets())
    {
        std::vector<std::string> fallbacks;
        for (const auto& fallback : font->FallbackFontTable)
        {
            fallbacks.push_back(fallback->Name());
        }
        EXPECT_THAT(fallbacks, ElementsAre("x", "y", "z"));
    }
    EXPECT_EQ(manager.FontAssets()[0]->Name(), "a");

    auto second = manager.LoadFont();
    StepUntil([&] { return second.IsCompleted(); });
    // The second load adds its two fonts to the two already listed, 2 + 2 = 4. The first entry
    // still has three fallbacks, not six.
    EXPECT_EQ(manager.FontAssets().size(), 4u);
    EXPECT_EQ(manager.FontAssets()[0]->FallbackFontTable.size(), 3u);
    EXPECT_TRUE(popups.empty());
}

// One unreadable fallback fails the load as a whole: a and b are intact, yet no font is listed.
// The task itself ends without an exception, and the failure reaches the user as one popup.
TEST_F(AssetManagerInstanceTest, AFontLoadThatFailsShowsTheNetworkError)
{
    // The file goes after content has started, so the catalog still lists y and the load fails
    // only when it tries to read it.
    std::filesystem::remove(ContentRoot() / "Android/fonts/y.json");
    auto load = Manager().LoadFont();
    StepUntil([&] { return load.IsCompleted(); });
    EXPECT_NO_THROW(load.GetResult());
    EXPECT_TRUE(Manager().FontAssets().empty());
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_TRUE(EngineLogged(Platform::LogType::Error, "LoadFont"));
}

} // namespace
} // namespace Vantrel::Engine::Testing
