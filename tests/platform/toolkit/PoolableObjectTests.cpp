/*
 * Takes copies of a one-object pool through being shown and timed out, driven by fixed engine
 * frames. The fixture fills the pool from a template that carries the lifetime component. Each
 * showing takes the pool's free copy, gives it a lifetime and activates it. From then on only
 * frames move its clock.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/PoolableObject.h"
#include "platform/toolkit/SimpleObjectPool.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vantrel::Platform
{
namespace
{

class PoolableObjectTest : public ::testing::Test
{
protected:
    static constexpr float kFrame = 0.1f;
    void SetUp() override
    {
        _engine = std::make_unique<Engine>();
        GameObject& holder = GameObject::Create("Pool");
        _pool = &holder.AddComponent<SimpleObjectPool>();
        GameObject& spark = GameObject::Create("Spark");
        spark.AddComponent<PoolableObject>();
        _pool->Initialize(spark, 1);
        _pool->Fill();
    }
    GameObject& Show(float lifeTime)
    {
        // The pool hands out an inactive copy, so the lifetime is already in place when SetActive
        // starts the showing.
        GameObject& copy = *_pool->GetFreeObject();
        copy.GetComponent<PoolableObject>()->LifeTime = lifeTime;
        copy.SetActive(true);
        return copy;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            _engine->Step(kFrame);
        }
    }
    std::unique_ptr<Engine> _engine;
    SimpleObjectPool* _pool = nullptr;
};

TEST_F(PoolableObjectTest, ACopyGoesBackToItsPoolItsLifeTimeAfterEachShowing)
{
    // 0.35 s lies between three frames (0.3 s) and four (0.4 s), so float rounding in the summed
    // steps can't change the outcome.
    GameObject& copy = Show(0.35f);
    Frames(3);
    EXPECT_TRUE(copy.ActiveSelf()) << "0.3 s shown";
    Frames(1);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(_pool->GetFreeObject(), &copy) << "free again";

    Show(0.35f);
    Frames(3);
    EXPECT_TRUE(copy.ActiveSelf()) << "the clock starts again at each showing";
    Frames(1);
    EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(PoolableObjectTest, WithoutALifeTimeACopyStaysUntilItsUserDeactivatesIt)
{
    GameObject& copy = Show(0.0f);
    Frames(50);
    EXPECT_TRUE(copy.ActiveSelf());
    // The only filled copy is still active, so the pool has to answer with another object.
    EXPECT_NE(_pool->GetFreeObject(), &copy);
}

} // namespace
} // namespace Vantrel::Platform
