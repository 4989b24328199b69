/*
 * Tests a cache that instantiates prefabs by content id and keeps one instance for each id. The
 * fixture serves a bundle from a local test server, describes it in a built-in catalog and
 * registers counting prefab factories, so a test can see how often an object was really built.
 * Loads that need the bundle stay pending until the test steps the engine, which lets the tests
 * place a second load or a Clear in between. The content system's count of tracked instances then
 * shows whether any was leaked.
 */
#include "SessionAssetsTestSupport.h"

#include "match/core/session/assets/AssetAddressCacheManager.h"
#include "platform/engine/PrefabRegistry.h"

#include <gmock/gmock.h>

#include <map>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Content::ContentReference;
using Tools::AssetAddressCacheManager;

// Templates with a remote dependency, so that their instantiation takes a while.
class AssetAddressCacheManagerTest : public SessionAssetsTest
{
protected:
    void SetUp() override
    {
        // The size and hash in the catalog are taken from this same content, so change the length
        // here and the size below together.
        const std::string bundle(5000, 't');
        server.Put("/tiles.bundle", bundle);
        WriteBuiltInCatalog(R"({"locations":[
            {"id":"tiles.bundle","internalId":")" +
                            server.Url("/tiles.bundle") + R"(","size":5000,"hash":")" + Sha256Of(bundle) +
                            R"("},
            {"address":"tiles/block","guid":"guid-block","provider":"prefab","dependencies":["tiles.bundle"]},
            {"address":"tiles/ramp","guid":"guid-ramp","provider":"prefab"},
            {"address":"tiles/broken","guid":"guid-broken","provider":"prefab"}
        ]})");
        // The catalog is written before the content system starts, so that its entries are there
        // when it does.
        StartContent();
        // tiles/broken is left out on purpose: it has a catalog entry but no factory, so its
        // instantiation fails.
        for (const char* address : {"tiles/block", "tiles/ramp"})
        {
            const std::string name = address;
            Platform::PrefabRegistry::Register(name,
                                               [this, name]() -> Platform::GameObject&
                                               {
                                                   ++built[name];
                                                   return Platform::GameObject::Create(name);
                                               });
        }
    }

    // Counts factory runs by address, while the cache is asked by guid.
    std::map<std::string, int> built;
};

TEST_F(AssetAddressCacheManagerTest, StoresOneInstancePerIdAndClearReleasesThem)
{
    AssetAddressCacheManager cache;
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_THROW(cache.Get("guid-ramp"), std::out_of_range);

    auto ramp = cache.Load(ContentReference("guid-ramp"));
    // The ramp has no dependency, so its load finishes without a single step.
    ASSERT_TRUE(ramp.IsCompleted());
    ramp.GetResult();
    ASSERT_TRUE(cache.Contains("guid-ramp"));
    Platform::Ref<Platform::GameObject> instance(cache.Get("guid-ramp"));
    EXPECT_EQ(instance->Name(), "tiles/ramp(Clone)");
    EXPECT_EQ(instance->ParentObject(), nullptr);

    auto again = cache.Load(ContentReference("guid-ramp"));
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(built["tiles/ramp"], 1) << "a stored id is not made again";

    cache.Clear();
    EXPECT_FALSE(cache.Contains("guid-ramp"));
    // Release takes effect during a step, so the reference is checked only afterwards. It then
    // compares equal to null although the variable was never reassigned.
    Step(1);
    EXPECT_EQ(instance, nullptr) << "the instance was released through the content system";
    EXPECT_EQ(content->TrackedInstanceCount(), 0u);
}

TEST_F(AssetAddressCacheManagerTest, OverlappingLoadsOfOneIdShareOneInstance)
{
    AssetAddressCacheManager cache;
    auto first = cache.Load(ContentReference("guid-block"));
    auto second = cache.Load(ContentReference("guid-block"));
    // The block waits for its remote bundle, so the second load arrives while the first is under
    // way and must join it: one pending entry, one build, one tracked instance.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(cache.PendingCount(), 1u);
    StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
    first.GetResult();
    second.GetResult();
    EXPECT_EQ(built["tiles/block"], 1);
    EXPECT_EQ(content->TrackedInstanceCount(), 1u) << "no instance was displaced and lost";
    cache.Clear();
    Step(1);
    EXPECT_EQ(content->TrackedInstanceCount(), 0u);
}

TEST_F(AssetAddressCacheManagerTest, AFailedInstantiationFailsTheLoadAndStoresNothing)
{
    AssetAddressCacheManager cache;
    auto broken = cache.Load(ContentReference("guid-broken"));
    ASSERT_TRUE(broken.IsCompleted());
    EXPECT_THROW(broken.GetResult(), Platform::Content::ContentException);
    EXPECT_FALSE(cache.Contains("guid-broken"));
    // The failed id must not stay pending, or later loads of it would wait on an attempt that is
    // already over.
    EXPECT_EQ(cache.PendingCount(), 0u);
}

TEST_F(AssetAddressCacheManagerTest, AnInstanceThatArrivesAfterClearIsReleasedAtOnce)
{
    AssetAddressCacheManager cache;
    auto load = cache.Load(ContentReference("guid-block"));
    // Clears while the load is still pending. The load completes all the same, but its instance
    // must be released instead of being stored in a cache that was already emptied.
    cache.Clear();
    StepUntil([&] { return load.IsCompleted(); });
    EXPECT_FALSE(cache.Contains("guid-block"));
    Step(1);
    EXPECT_EQ(content->TrackedInstanceCount(), 0u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
