/*
 * Exercises the effect pools on a bare engine: making a pool from a template, handing out copies,
 * placing them by an effect row, and taking them back after their life time. The fixture builds a
 * new engine for each test and shares one row, `spark`, which the tests change before they call
 * GenerateEffect. A pool has to exist under the row's path before a visual can be shown. The last
 * test leaves it out on purpose and uses RecordingAssets to decide when the load is answered.
 */
#include "skills/effects/EffectPoolManager.h"

#include "data/tables/EffectData.h"
#include "framework/core/VT.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/PoolableObject.h"
#include "platform/toolkit/SimpleObjectPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;

constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// The asset loader as the pools use it: records the load request, which the test answers.
class RecordingAssets final : public Core::IAssetManager
{
public:
    // Loads nothing by itself. It keeps the path and the callback of the latest request, and the
    // callback runs only when the test calls `pending`. Null data is recorded as an empty path.
    void LoadEffect(const Data::EffectData* effectData, std::function<void()> callback) override
    {
        requested = effectData != nullptr ? effectData->EffectPath : std::string();
        pending = std::move(callback);
    }
    std::string requested;
    std::function<void()> pending;
};

class EffectPoolManagerTest : public ::testing::Test
{
protected:
    // The engine comes before the manager, which has a transform and keeps its pools as child
    // objects.
    void SetUp() override
    {
        _engine = std::make_unique<Platform::Engine>();
        pools = &EffectPoolManager::Instance();
        spark.EffectPath = "Effect/Spark";
        spark.Scale = Vector3(2.0f, 2.0f, 2.0f);
    }
    // The asset manager is held statically, so one installed by a test would otherwise stay in
    // place for the next.
    void TearDown() override { Core::VT::SetAssetManager(std::shared_ptr<Core::IAssetManager>()); }
    // Templates are returned active. The first test relies on this to tell the template that a
    // pool took, and switched off, from the one it ignored.
    GameObject& MakeTemplate(const std::string& name)
    {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<Platform::PoolableObject>();
        return object;
    }
    // A root at (10, 0, 5) turned by `yaw`, with a descendant "Root" under a child "Body".
    GameObject& MakeRoot(float yaw)
    {
        GameObject& root = GameObject::Create("Runner");
        root.transform().SetPosition(Vector3(10.0f, 0.0f, 5.0f));
        root.transform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
        GameObject& body = GameObject::Create("Body");
        body.transform().SetParent(&root.transform(), false);
        // Two levels down, so looking only at the direct children would not find it. The top
        // object is called "Runner", which keeps the name "Root" unique here.
        GameObject& named = GameObject::Create("Root");
        named.transform().SetParent(&body.transform(), false);
        return root;
    }

    std::unique_ptr<Platform::Engine> _engine;
    EffectPoolManager* pools = nullptr;
    Data::EffectData spark;
};

TEST_F(EffectPoolManagerTest, APoolIsMadeOnceAndHandsOutDistinctCopiesGrowingWhenAllAreInUse)
{
    GameObject& first = MakeTemplate("Spark");
    pools->MakePool(spark.EffectPath, &first, 2);
    GameObject& other = MakeTemplate("Other");
    pools->MakePool(spark.EffectPath, &other, 5); // ignored
    EXPECT_TRUE(pools->Exist(spark.EffectPath));
    EXPECT_FALSE(first.ActiveSelf()) << "the template is kept inactive";
    EXPECT_TRUE(other.ActiveSelf()) << "the second template is not used";

    std::set<GameObject*> shown;
    // One round more than the pool's size of 2, so the third Get has to add a copy.
    for (int i = 0; i < 3; ++i)
    {
        GameObject* copy = pools->Get(spark.EffectPath);
        ASSERT_NE(copy, nullptr);
        // Activated before the next Get, so that the copy counts as in use and is not handed out
        // again.
        copy->SetActive(true);
        shown.insert(copy);
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(pools->Get("Effect/Unknown"), nullptr);
    EXPECT_FALSE(pools->Exist("Effect/Unknown"));

    // After Clear the path behaves like one that was never known: Exist is false and Get gives
    // null.
    pools->Clear();
    EXPECT_FALSE(pools->Exist(spark.EffectPath));
    EXPECT_EQ(pools->Get(spark.EffectPath), nullptr);
}

struct PlacementCase
{
    const char* name;
    float yaw;
    Vector3 offset;
    Vector3 expectedOffset; // world offset from the root
};

class EffectPlacementTest : public EffectPoolManagerTest, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(EffectPlacementTest, TheOffsetTurnsWithTheRootsFullYawInBothForms)
{
    const PlacementCase& c = GetParam();
    pools->MakePool(spark.EffectPath, &MakeTemplate("Spark"), 2);
    spark.Position = c.offset;
    // The row's own yaw is added to the root's but must not turn the offset, whose expected values
    // depend on the root's yaw alone.
    spark.Rotation = Vector3(0.0f, 30.0f, 0.0f);
    GameObject& root = MakeRoot(c.yaw);

    GameObject* byRoot = pools->GenerateEffect(spark, root.transform(), 3);
    ASSERT_NE(byRoot, nullptr);
    ExpectNear(byRoot->transform().Position(), Vector3(10.0f, 0.0f, 5.0f) + c.expectedOffset, "by root");
    // Adding 360 before the remainder keeps the expected angle in 0 to 360: -90 + 30 + 360 gives
    // 300, and 90 + 30 + 360 = 480 gives 120.
    EXPECT_NEAR(byRoot->transform().EulerAngles().y, std::fmod(c.yaw + 30.0f + 360.0f, 360.0f), 1e-2f);
    ExpectNear(byRoot->transform().LocalScale(), spark.Scale, "scale");

    // The second form takes a point and a rotation instead of a root. With the same position and
    // yaw it has to land on the same spot.
    GameObject* atPoint = pools->GenerateEffect(spark, Vector3(10.0f, 0.0f, 5.0f),
                                                Platform::Quaternion::Euler(0.0f, c.yaw, 0.0f));
    ASSERT_NE(atPoint, nullptr);
    // The first visual is still out, so the pool must give its other copy.
    EXPECT_NE(atPoint, byRoot);
    ExpectNear(atPoint->transform().Position(), Vector3(10.0f, 0.0f, 5.0f) + c.expectedOffset, "at a point");
}

// A yaw of 90 turns +x into -z, so the first case lands at (10, 0, 4). The second turns the other
// way to (10, 0, 6), and the unturned one lands at (11, 2, 5).
INSTANTIATE_TEST_SUITE_P(
    Facings, EffectPlacementTest,
    ::testing::Values(
        PlacementCase{"FacingRight", 90.0f, Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)},
        PlacementCase{"FacingLeft", -90.0f, Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)},
        PlacementCase{"Unturned", 0.0f, Vector3(1.0f, 2.0f, 0.0f), Vector3(1.0f, 2.0f, 0.0f)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(EffectPoolManagerTest, ARootPlacedVisualHangsUnderTheNamedDescendantAndTakesTheLayerUnlessExcepted)
{
    GameObject& templ = MakeTemplate("Spark");
    templ.SetLayer(4);
    pools->MakePool(spark.EffectPath, &templ, 2);
    GameObject& root = MakeRoot(0.0f);

    spark.ParentName = "Root";
    GameObject* attached = pools->GenerateEffect(spark, root.transform(), 7);
    ASSERT_NE(attached, nullptr);
    ASSERT_NE(attached->transform().Parent(), nullptr);
    EXPECT_EQ(attached->transform().Parent()->gameObject().Name(), "Root");
    EXPECT_EQ(attached->Layer(), 7);

    // The mask has one bit per layer, so 1u << 4 covers the template's layer 4. The first copy,
    // already moved to layer 7, is still out, so the next call works on a copy that still has
    // layer 4.
    pools->LayerOverrideExceptions = 1u << 4;
    spark.ParentName.clear();
    GameObject* loose = pools->GenerateEffect(spark, root.transform(), 7);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().Parent(), nullptr) << "no name: no parent";
    EXPECT_EQ(loose->Layer(), 4) << "an excepted layer stays";
}

TEST_F(EffectPoolManagerTest, AVisualReturnsAfterItsLifeTimeAndOneWithoutLifeTimeStays)
{
    pools->MakePool(spark.EffectPath, &MakeTemplate("Spark"), 2);
    GameObject& root = MakeRoot(0.0f);
    spark.LifeTime = 0.5f;
    GameObject* brief = pools->GenerateEffect(spark, root.transform(), 0);
    // The same row is changed between the two calls, so the life time has to be taken when a
    // visual is generated. The first must still return after 0.5 s although the row says 0 by the
    // time the engine steps.
    spark.LifeTime = 0.0f;
    GameObject* lasting = pools->GenerateEffect(spark, root.transform(), 0);
    ASSERT_NE(brief, nullptr);
    ASSERT_NE(lasting, nullptr);
    // Sixty steps of 1/60 s make 1 s, twice the first visual's life time.
    for (int i = 0; i < 60; ++i)
    {
        _engine->Step(1.0f / 60.0f);
    }
    EXPECT_FALSE(brief->ActiveSelf());
    EXPECT_TRUE(lasting->ActiveSelf());
}

TEST_F(EffectPoolManagerTest, APointPlacedVisualWithoutAPoolIsLoadedAndShownLateWhileTheCallGivesNone)
{
    auto loader = std::make_shared<RecordingAssets>();
    RecordingAssets& assets = *loader;
    Core::VT::SetAssetManager(std::static_pointer_cast<Core::IAssetManager>(loader));
    spark.Position = Vector3(0.0f, 1.0f, 0.0f);
    // Without a pool the call can only request the load and return null. The position and rotation
    // must be remembered for the callback.
    EXPECT_EQ(pools->GenerateEffect(spark, Vector3(3.0f, 0.0f, 0.0f), Platform::Quaternion::Identity()),
              nullptr);
    EXPECT_EQ(assets.requested, spark.EffectPath);
    ASSERT_TRUE(assets.pending);

    // The pool has to be there before the callback runs, since the callback shows the visual from
    // it. The end of this test runs a callback with no pool.
    pools->MakePool(spark.EffectPath, &MakeTemplate("Spark"), 2); // what the load does
    assets.pending();
    ASSERT_EQ(pools->transform().ChildCount(), 1u);
    // No call returns the late visual, so the test reaches it through the pool's object under the
    // manager and that pool's active copies.
    const auto* pool = pools->transform().GetChild(0).gameObject().GetComponent<Platform::SimpleObjectPool>();
    ASSERT_NE(pool, nullptr);
    const std::vector<GameObject*> shown = pool->ActiveObjects();
    ASSERT_EQ(shown.size(), 1u);
    ExpectNear(shown[0]->transform().Position(), Vector3(3.0f, 1.0f, 0.0f), "shown late");

    auto secondLoader = std::make_shared<RecordingAssets>();
    RecordingAssets& again = *secondLoader;
    Core::VT::SetAssetManager(std::static_pointer_cast<Core::IAssetManager>(secondLoader));
    // A copy of the row under a path for which no pool is ever made, so running its callback is
    // the case of a failed load.
    Data::EffectData missing = spark;
    missing.EffectPath = "Effect/NeverLoaded";
    EXPECT_EQ(pools->GenerateEffect(missing, Vector3(), Platform::Quaternion::Identity()), nullptr);
    again.pending(); // the load failed: still no pool, nothing shown, nothing crashes
    EXPECT_FALSE(pools->Exist(missing.EffectPath));
}

} // namespace
} // namespace Vantrel::Engine
