/*
 * Checks how a pool makes, lends and forgets copies of a template. Initialize sets the template
 * and the size, Fill makes the copies, and GetFreeObject returns an inactive one without marking
 * it as taken. A copy's active state alone decides whether it is free, so callers activate it to
 * take it and deactivate it to give it back.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/toolkit/SimpleObjectPool.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Platform
{
namespace
{

class SimpleObjectPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _engine = std::make_unique<Engine>();
        GameObject& holder = GameObject::Create("Pool");
        _pool = &holder.AddComponent<SimpleObjectPool>();
        _template = &GameObject::Create("Spark");
    }

    std::unique_ptr<Engine> _engine;
    SimpleObjectPool* _pool = nullptr;
    GameObject* _template = nullptr;
};

TEST_F(SimpleObjectPoolTest, FillMakesInactiveCopiesUnderThePool)
{
    _pool->Initialize(*_template, 3);
    _pool->Fill();
    _pool->Fill();
    const auto copies = _pool->Objects();
    ASSERT_EQ(copies.size(), 3u) << "a second fill adds nothing";
    for (GameObject* copy : copies)
    {
        EXPECT_FALSE(copy->ActiveSelf());
        // Copies hang under the pool's own transform, not beside the template.
        EXPECT_EQ(copy->Transform().Parent(), &_pool->gameObject().Transform());
    }
    EXPECT_TRUE(_pool->ActiveObjects().empty());
}

TEST_F(SimpleObjectPoolTest, AFreeCopyIsTheFirstInactiveOneAndMoreAreMadeWhenNoneIsFree)
{
    _pool->Initialize(*_template, 2);
    _pool->Fill();
    GameObject* first = _pool->GetFreeObject();
    EXPECT_EQ(first, _pool->GetFreeObject()) << "still free until the caller activates it";
    first->SetActive(true);
    GameObject* second = _pool->GetFreeObject();
    ASSERT_NE(second, first);
    second->SetActive(true);
    // Both filled copies are active now, so the pool has to make a third, which it also returns
    // inactive.
    GameObject* third = _pool->GetFreeObject();
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->ActiveSelf());
    EXPECT_EQ(_pool->Objects().size(), 3u) << "grown by one";
    EXPECT_EQ(_pool->ActiveObjects(), (std::vector<GameObject*>{first, second}));
    // First and third are now both free, and the earlier one in the pool's order wins.
    first->SetActive(false);
    EXPECT_EQ(_pool->GetFreeObject(), first) << "a copy given back is reused first";
}

TEST_F(SimpleObjectPoolTest, DestroyedCopiesAreForgottenAndAPoolWithoutTemplateGivesNothing)
{
    // Never initialized, so there is no template to copy and the answer is null.
    SimpleObjectPool& empty = GameObject::Create("Empty").AddComponent<SimpleObjectPool>();
    EXPECT_EQ(empty.GetFreeObject(), nullptr);
    _pool->Initialize(*_template, 2);
    _pool->Fill();
    Object::Destroy(_pool->Objects()[0]);
    // Destruction is completed by a frame, so the pool is asked for its objects only after the
    // step.
    _engine->Step(0.016f);
    EXPECT_EQ(_pool->Objects().size(), 1u);
    _pool->DestroyObjects();
    _engine->Step(0.016f);
    EXPECT_TRUE(_pool->Objects().empty());
}

} // namespace
} // namespace Vantrel::Platform
