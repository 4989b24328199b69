/*
 * Exercises a keyed pool manager that keeps copies of a template under a holder object, and a
 * component that relays creation, enabling and disabling to callbacks. A pool is made from a key,
 * an optional parent and a template; Get then returns an inactive copy, and the copy counts as
 * taken once the caller activates it. The pool tests reach the manager through its shared
 * instance, inside an engine made for each test. The relay test makes its own engine, because its
 * event log has to outlive it.
 */
#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "session/pools/SceneObjectEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

class PoolManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { _engine = std::make_unique<Platform::Engine>(); }
    void TearDown() override { _engine.reset(); }
    std::unique_ptr<Platform::Engine> _engine;
};

TEST_F(PoolManagerTest, PoolsHandOutFreeCopiesByKey)
{
    GameObject& text = GameObject::Create("FloatingText");
    PoolManager& pools = PoolManager::Instance();
    pools.MakePool("ui/floating", nullptr, text, 2);
    Platform::Transform& holder = *text.Transform().Parent();
    // The holder contains the template besides its copies, hence the minus one: three children
    // mean two copies.
    const auto copies = [&holder] { return holder.ChildCount() - 1; };
    EXPECT_EQ(copies(), 2u) << "the copies are made at once";
    EXPECT_FALSE(text.ActiveSelf()) << "the template is deactivated";
    EXPECT_EQ(holder.gameObject().Name(), "FloatingText");
    EXPECT_EQ(text.Transform().Parent()->Parent(), &pools.gameObject().Transform());
    EXPECT_TRUE(pools.Exist("ui/floating"));

    GameObject& other = GameObject::Create("Other");
    pools.MakePool("ui/floating", nullptr, other, 5);
    EXPECT_EQ(copies(), 2u) << "a key keeps its first pool";

    GameObject* first = pools.Get("ui/floating");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf()) << "the caller activates it";
    // Activation is what marks the copy as taken; left inactive, it would still be free for the
    // next Get.
    first->SetActive(true);
    GameObject* second = pools.Get("ui/floating");
    second->SetActive(true);
    // Both ready copies are active by now, so this call has to make a third. It is left inactive
    // and so is missing from the active list below.
    GameObject* third = pools.Get("ui/floating");
    EXPECT_EQ(copies(), 3u) << "one more copy when none is free";
    ASSERT_NE(pools.GetActiveObjects("ui/floating"), nullptr);
    EXPECT_EQ(*pools.GetActiveObjects("ui/floating"), (std::vector<GameObject*>{first, second}));
    EXPECT_NE(third, nullptr);

    EXPECT_EQ(pools.Get("missing"), nullptr);
    EXPECT_EQ(pools.GetActiveObjects("missing"), nullptr);
    EXPECT_FALSE(pools.Exist("missing"));
}

TEST_F(PoolManagerTest, APoolUnderAScreenElementFillsItsParent)
{
    GameObject& panel = GameObject::CreateWith<RectTransform>("Panel");
    GameObject& icon = GameObject::Create("Icon");
    PoolManager::Instance().MakePool("ui/icon", &panel, icon, 1);
    ASSERT_EQ(panel.Transform().ChildCount(), 1u);
    // With a parent given, the holder is the parent's direct child. Anchors from (0,0) to (1,1)
    // with zero offsets place its edges exactly on the panel's.
    auto* rect = dynamic_cast<RectTransform*>(&panel.Transform().GetChild(0));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->OffsetMin(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->OffsetMax(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->LocalScale(), Platform::Vector3(1.0f, 1.0f, 1.0f));
}

TEST(SceneObjectEvents, RelaysCreationEnablingAndDisablingToCopies)
{
    std::vector<std::string> seen; // outlives the engine, whose end disables the objects
    Platform::Engine engine;
    GameObject& original = GameObject::Create("Fx");
    // Deactivated before the component is added, so the log shows only what happens to the copy.
    original.SetActive(false);
    auto& events = original.AddComponent<SceneObjectEvents>();
    // The callbacks are set on the original alone and reach the copy through Instantiate.
    events.OnCreated = [&seen] { seen.push_back("created"); };
    events.OnEnabled = [&seen] { seen.push_back("enabled"); };
    events.OnDisabled = [&seen] { seen.push_back("disabled"); };
    GameObject& copy = Platform::Object::Instantiate(original);
    copy.SetActive(true);
    copy.SetActive(false);
    copy.SetActive(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"created", "enabled", "disabled", "enabled"}));
    GameObject& silent = GameObject::Create("Silent");
    // No callbacks are set here: disabling such an object must simply do nothing more.
    silent.AddComponent<SceneObjectEvents>();
    silent.SetActive(false);
    // Cleared on both objects so that the engine's end adds nothing to the log.
    events.OnDisabled = nullptr;
    copy.GetComponent<SceneObjectEvents>()->OnDisabled = nullptr;
}

TEST_F(PoolManagerTest, ClearDestroysEveryPool)
{
    GameObject& text = GameObject::Create("Text");
    Platform::Ref<GameObject> templateRef(&text);
    PoolManager& pools = PoolManager::Instance();
    pools.MakePool("a", nullptr, text, 2);
    GameObject* copy = pools.Get("a");
    Platform::Ref<GameObject> copyRef(copy);
    pools.Clear();
    // Destruction is checked after a step. The template goes too: a pool takes over the object it
    // was made from.
    _engine->Step(0.016f);
    EXPECT_FALSE(pools.Exist("a"));
    EXPECT_EQ(templateRef.Get(), nullptr);
    EXPECT_EQ(copyRef.Get(), nullptr);
}

} // namespace
} // namespace Vantrel::Engine
