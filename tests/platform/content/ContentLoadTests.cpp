/*
 * Checks how a content system turns keys into loaded assets, prefab instances and lists of
 * locations, and how handles keep those alive. The fixture writes small JSON files and a catalog,
 * and registers builders for two prefabs, before a test starts the system. File loads finish
 * later, through StepUntil or WaitForCompletion, while prefabs without remote dependencies are
 * ready when the call returns. The counts of loaded assets and tracked instances show whether
 * releases and failures leave anything held.
 */
#include "ContentTestSupport.h"

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"

#include <gmock/gmock.h>

namespace Vantrel::Platform::Content::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An asset type read from JSON text, as the data assets are.
struct Sample
{
    std::string Name;
    int Value = 0;

    // Throws on malformed text and, through at(), on a missing field, so bad data never yields a
    // half-filled sample. The tests reach it by loading with Sample as the asset type.
    static std::shared_ptr<Sample> Parse(std::string_view text)
    {
        const auto json = nlohmann::json::parse(text);
        auto sample = std::make_shared<Sample>();
        sample->Name = json.at("name").get<std::string>();
        sample->Value = json.at("value").get<int>();
        return sample;
    }
};

class ContentLoadTest : public ContentTest
{
protected:
    // The catalog's ids are relative: "data/one.json" is found under Android in the content root,
    // where these files are written. The bundle has a full URL instead, so no transform is needed.
    void SetUp() override
    {
        WriteWholeFile(ContentRoot() / "Android/data/one.json", R"({"name":"one","value":1})");
        WriteWholeFile(ContentRoot() / "Android/data/two.json", R"({"name":"two","value":2})");
        // Stops after the colon, so the file can be read but not parsed.
        WriteWholeFile(ContentRoot() / "Android/data/broken.json", R"({"name":)");
        server.Put("/skins.bundle", skins);
        // Some entries lead nowhere: SetUp writes no data/absent.json and registers no builder for
        // ui/Unregistered. The label "broken" covers one file that cannot be parsed and one that
        // does not exist.
        WriteBuiltInCatalog(R"({"locations":[
            {"address":"data/one","guid":"guid-one","labels":["samples"],"internalId":"data/one.json"},
            {"address":"data/two","labels":["samples"],"internalId":"data/two.json"},
            {"address":"data/broken","labels":["broken"],"internalId":"data/broken.json"},
            {"address":"data/absent","labels":["broken"],"internalId":"data/absent.json"},
            {"id":"skins.bundle","internalId":")" +
                            server.Url("/skins.bundle") + R"(","size":)" + std::to_string(skins.size()) +
                            R"(,"hash":")" + Sha256Of(skins) + R"("},
            {"address":"ui/Panel","provider":"prefab","labels":["ui"]},
            {"address":"ui/Unregistered","provider":"prefab"},
            {"address":"runner/Skinned","provider":"prefab","dependencies":["skins.bundle"]}
        ]})");
        // The builder captures the fixture to count its calls, so it must not run once the fixture
        // is gone.
        PrefabRegistry::Register("ui/Panel",
                                 [this]() -> GameObject&
                                 {
                                     ++panelsBuilt;
                                     GameObject& root = GameObject::Create("Panel");
                                     GameObject::Create("Child", &root.Transform());
                                     return root;
                                 });
        PrefabRegistry::Register("runner/Skinned",
                                 []() -> GameObject& { return GameObject::Create("Skinned"); });
    }

    // Initialised with the fixture, before SetUp serves it and takes its size and hash.
    std::string skins = std::string(3000, 's');
    int panelsBuilt = 0;
};

// Initialising needs no wait, and a second call gives an equal handle. Without a catalog file it
// still succeeds, with no keys and a warning in the log.
TEST_F(ContentLoadTest, TheBuiltInCatalogIsReadOnceAndAMissingOneIsEmpty)
{
    ContentSystem& content = Start();
    auto init = content.InitializeAsync();
    ASSERT_TRUE(init.Succeeded()) << init.Error();
    EXPECT_EQ(init.Result()->Keys().front(), "data/one");
    EXPECT_EQ(content.InitializeAsync(), init);

    // Removed before the second start, since the first system has already read its catalog.
    std::filesystem::remove(ContentRoot() / "Android/catalog_vantrel.json");
    ContentSystem& bare = Start();
    auto empty = bare.InitializeAsync();
    ASSERT_TRUE(empty.Succeeded());
    EXPECT_TRUE(empty.Result()->Keys().empty());
    EXPECT_TRUE(Logged(LogType::Warning, "No built-in content catalog"));
}

TEST_F(ContentLoadTest, AnAssetLoadsByAddressOrReferenceOnAFrameOrWithAWait)
{
    ContentSystem& content = Start();
    auto byAddress = content.LoadAssetAsync<Sample>(ContentKey("data/one"));
    EXPECT_FALSE(byAddress.IsDone()) << "the file is read on a worker";
    StepUntil([&] { return byAddress.IsDone(); });
    ASSERT_TRUE(byAddress.Succeeded()) << byAddress.Error();
    EXPECT_EQ(byAddress.Result()->Name, "one");

    // The GUID leads to the same entry as the address. As byAddress still holds the asset, this
    // handle is done at once and shares the object.
    auto byReference = content.LoadAssetAsync<Sample>(ContentReference("guid-one"));
    EXPECT_TRUE(byReference.IsDone()) << "a loaded asset is handed out at once";
    EXPECT_EQ(byReference.Result(), byAddress.Result());

    auto waited = content.LoadAssetAsync<Sample>(ContentKey("data/two"));
    EXPECT_EQ(waited.WaitForCompletion()->Value, 2);
}

// Traces the count of loaded assets: two loads as Sample make 1, the same file as text makes 2.
// Releasing the first handle twice leaves 2, because the second still holds the sample; releasing
// that and the text gives 0.
TEST_F(ContentLoadTest, OverlappingLoadsShareOneAssetUntilEveryHandleIsReleased)
{
    ContentSystem& content = Start();
    auto first = content.LoadAssetAsync<Sample>(ContentKey("data/one"));
    auto second = content.LoadAssetAsync<Sample>(ContentKey("data/one"));
    second.WaitForCompletion();
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(content.LoadedAssetCount(), 1u);

    auto text = content.LoadAssetAsync<std::string>(ContentKey("data/one"));
    text.WaitForCompletion();
    EXPECT_EQ(content.LoadedAssetCount(), 2u) << "another type is another asset";

    content.Release(first);
    // Must have no effect. If it counted, the asset would be dropped while the second handle still
    // uses it.
    content.Release(first);
    EXPECT_EQ(content.LoadedAssetCount(), 2u) << "a handle releases once";
    content.Release(second);
    text.Release();
    EXPECT_EQ(content.LoadedAssetCount(), 0u);

    auto again = content.LoadAssetAsync<Sample>(ContentKey("data/one"));
    EXPECT_FALSE(again.IsDone()) << "a released asset is read again";
    again.WaitForCompletion();
    EXPECT_NE(again.Result(), first.Result());
}

// Results and callbacks both follow the order of the catalog entries, whichever file is read
// first. The one handle holds both assets, so a single release brings the count to 0.
TEST_F(ContentLoadTest, ALabelLoadsEveryAssetInCatalogOrder)
{
    ContentSystem& content = Start();
    std::vector<std::string> called;
    auto all = content.LoadAssetsAsync<Sample>(ContentKey("samples"), [&](const std::shared_ptr<Sample>& s)
                                               { called.push_back(s->Name); });
    all.WaitForCompletion();
    ASSERT_TRUE(all.Succeeded()) << all.Error();
    ASSERT_EQ(all.Result().size(), 2u);
    EXPECT_EQ(all.Result()[0]->Name, "one");
    EXPECT_EQ(all.Result()[1]->Name, "two");
    EXPECT_THAT(called, ElementsAre("one", "two"));
    all.Release();
    EXPECT_EQ(content.LoadedAssetCount(), 0u);
}

// Goes through the ways a load can fail: text that does not parse, a file that is absent, a label
// whose entries fail, a prefab asked for as an asset, and an unknown key. The last two have failed
// without a wait.
TEST_F(ContentLoadTest, FailedLoadsSayWhyAndHoldNothing)
{
    ContentSystem& content = Start();
    auto broken = content.LoadAssetAsync<Sample>(ContentKey("data/broken"));
    broken.WaitForCompletion();
    EXPECT_TRUE(broken.Failed());
    EXPECT_THAT(broken.Error(), HasSubstr("data/broken"));
    EXPECT_EQ(broken.Result(), nullptr);

    auto absent = content.LoadAssetAsync<Sample>(ContentKey("data/absent"));
    absent.WaitForCompletion();
    EXPECT_THAT(absent.Error(), HasSubstr("cannot open"));

    auto label = content.LoadAssetsAsync<Sample>(ContentKey("broken"));
    label.WaitForCompletion();
    EXPECT_TRUE(label.Failed());
    // The failed handles are still in scope here, so a failed load must not count as a loaded
    // asset.
    EXPECT_EQ(content.LoadedAssetCount(), 0u);

    auto prefab = content.LoadAssetAsync<Sample>(ContentKey("ui/Panel"));
    EXPECT_TRUE(prefab.Failed());
    EXPECT_THAT(prefab.Error(), HasSubstr("instantiate it"));

    auto unknown = content.LoadAssetAsync<Sample>(ContentKey("nope"));
    EXPECT_TRUE(unknown.Failed());
    EXPECT_THROW(unknown.GetTask().GetResult(), InvalidKeyException);
}

// Takes the handle by value so that the coroutine frame owns it. The caller passes a temporary,
// and a reference to it would dangle once the coroutine suspends.
Task<std::string> NameOf(ContentHandle<std::shared_ptr<Sample>> handle)
{
    std::shared_ptr<Sample> sample = co_await handle.GetTask();
    co_return sample->Name;
}

TEST_F(ContentLoadTest, AHandleCanBeAwaitedAsATask)
{
    ContentSystem& content = Start();
    Task<std::string> name = NameOf(content.LoadAssetAsync<Sample>(ContentKey("data/two")));
    // Steps frames until the coroutine has been resumed and has finished; only then is its result
    // read.
    StepUntil([&] { return name.IsCompleted(); });
    EXPECT_EQ(name.GetResult(), "two");
}

// Follows two instances from creation to release, one placed under a parent by address and one
// made through a label. Each has its own object, and the builder runs once for each.
TEST_F(ContentLoadTest, APrefabIsInstantiatedByAddressAtOnceAndTracked)
{
    ContentSystem& content = Start();
    GameObject& parent = GameObject::Create("Parent");
    auto handle = content.InstantiateAsync(
        ContentKey("ui/Panel"),
        InstantiationParameters::At(Vector3(1000, 1000, 0), Quaternion::Identity(), &parent.Transform()));
    ASSERT_TRUE(handle.IsDone());
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    GameObject* panel = handle.Result().Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "Panel(Clone)");
    EXPECT_EQ(panel->ParentObject(), &parent);
    EXPECT_EQ(panel->Transform().Position(), Vector3(1000, 1000, 0));
    EXPECT_EQ(content.TrackedInstanceCount(), 1u);

    // "ui" is a label that only ui/Panel carries, so it leads to one prefab.
    auto second = content.InstantiateAsync(ContentKey("ui"), nullptr);
    ASSERT_TRUE(second.Succeeded());
    EXPECT_NE(second.Result().Get(), panel) << "every instantiation makes a new instance";
    EXPECT_EQ(panelsBuilt, 2);

    // The first call ends the tracking, so the second finds nothing to release and returns false.
    EXPECT_TRUE(content.ReleaseInstance(panel));
    EXPECT_FALSE(content.ReleaseInstance(panel)) << "released once";
    second.Release();
    // The released objects are checked after a frame has passed. Both handles then give null,
    // including the first, which was never released itself.
    engine.Step(0.016f);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(second.Result(), nullptr);
    EXPECT_EQ(content.TrackedInstanceCount(), 0u);

    GameObject& stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(content.ReleaseInstance(&stranger));
    // A frame is stepped here as well, so a destruction requested by mistake would have had its
    // chance to show.
    engine.Step(0.016f);
    EXPECT_FALSE(stranger.IsDestroyRequested()) << "objects the system did not make are left alone";
}

// Each case fails for a different reason, and without a wait: no such key, a prefab entry without
// a builder, and a file that is no prefab.
TEST_F(ContentLoadTest, InstantiationFailuresHaveAFailedStatus)
{
    ContentSystem& content = Start();
    auto unknown = content.InstantiateAsync(ContentKey("ui/Nothing"));
    EXPECT_TRUE(unknown.Failed());
    EXPECT_THROW(unknown.GetTask().GetResult(), InvalidKeyException);

    auto unregistered = content.InstantiateAsync(ContentKey("ui/Unregistered"));
    EXPECT_TRUE(unregistered.Failed());
    EXPECT_THAT(unregistered.Error(), HasSubstr("no prefab is registered"));

    auto notPrefab = content.InstantiateAsync(ContentKey("data/one"));
    EXPECT_TRUE(notPrefab.Failed());
    EXPECT_THAT(notPrefab.Error(), HasSubstr("not a prefab"));
    EXPECT_EQ(content.TrackedInstanceCount(), 0u);
}

// Both instances wait for one bundle and it is requested once. The third is made at once, as the
// bundle is cached by then.
TEST_F(ContentLoadTest, APrefabWithARemoteDependencyWaitsForItsDownload)
{
    ContentSystem& content = Start();
    auto first = content.InstantiateAsync(ContentKey("runner/Skinned"));
    auto second = content.InstantiateAsync(ContentKey("runner/Skinned"));
    EXPECT_FALSE(first.IsDone());
    StepUntil([&] { return first.IsDone() && second.IsDone(); });
    ASSERT_TRUE(first.Succeeded()) << first.Error();
    ASSERT_TRUE(second.Succeeded()) << second.Error();
    EXPECT_NE(first.Result().Get(), second.Result().Get());
    EXPECT_EQ(server.Requests("/skins.bundle"), 1);

    auto third = content.InstantiateAsync(ContentKey("runner/Skinned"));
    EXPECT_TRUE(third.Succeeded()) << "its dependency is cached and checked";
}

// The release comes while the bundle is still on its way. The operation still runs to an end, but
// as a failure and without building the object.
TEST_F(ContentLoadTest, AHandleReleasedBeforeItsInstanceExistsMakesNone)
{
    ContentSystem& content = Start();
    auto handle = content.InstantiateAsync(ContentKey("runner/Skinned"));
    handle.Release();
    StepUntil([&] { return handle.IsDone(); });
    EXPECT_TRUE(handle.Failed());
    EXPECT_EQ(content.TrackedInstanceCount(), 0u);
    // The test creates no object itself, so a Transform found here would belong to an instance
    // made after the release.
    EXPECT_EQ(Platform::FindObjectOfType<Transform>(), nullptr) << "no instance was left behind";
}

// The parent is there when the call is made and gone when the bundle arrives. The operation must
// then fail, not place the instance elsewhere.
TEST_F(ContentLoadTest, AnInstanceWhoseParentWentAwayMeanwhileFails)
{
    ContentSystem& content = Start();
    GameObject& parent = GameObject::Create("Parent");
    auto handle = content.InstantiateAsync(ContentKey("runner/Skinned"), &parent.Transform());
    Object::Destroy(parent);
    StepUntil([&] { return handle.IsDone(); });
    EXPECT_TRUE(handle.Failed());
    EXPECT_THAT(handle.Error(), HasSubstr("parent"));
}

// "samples" gives data/one and data/two, "guid-one" gives data/one. Union lists the shared entry
// once and Intersection keeps only that one.
TEST_F(ContentLoadTest, LocationsOfSeveralKeysMerge)
{
    ContentSystem& content = Start();
    auto ids = [](const ResourceLocationList& list)
    {
        std::vector<std::string> result;
        for (const auto& l : list)
        {
            result.push_back(l->PrimaryKey());
        }
        return result;
    };
    const std::vector<ContentKey> keys = {ContentKey("samples"), ContentKey("guid-one")};
    EXPECT_THAT(ids(content.LoadResourceLocationsAsync(keys, MergeMode::Union).Result()),
                ElementsAre("data/one", "data/two"));
    EXPECT_THAT(ids(content.LoadResourceLocationsAsync(keys, MergeMode::Intersection).Result()),
                ElementsAre("data/one"));
    // "none" matches nothing, so UseFirst goes on to "ui", the first key with locations.
    EXPECT_THAT(
        ids(content.LoadResourceLocationsAsync({ContentKey("none"), ContentKey("ui")}, MergeMode::UseFirst)
                .Result()),
        ElementsAre("ui/Panel"));
    // Looking up an unknown key succeeds with an empty list, whereas loading or instantiating one
    // fails with InvalidKeyException.
    auto none = content.LoadResourceLocationsAsync(ContentKey("none"));
    EXPECT_TRUE(none.Succeeded());
    EXPECT_TRUE(none.Result().empty());
}

} // namespace
} // namespace Vantrel::Platform::Content::Testing
