// The deck items' screen effects are pooled on the Center layer of the scene's screens, and, in a scene
// without that layer (a race or a dedicated server, which have no screens yet), under the pool manager
// instead of failing the load.

#include "ScenesTestSupport.h"

#include "framework/ui/UIManager.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "session/scenes/LevelSceneEffectLoads.h"

namespace Vantrel::Engine::Testing
{
namespace
{

class ScreenEffectPoolTest : public ScenesTest
{
protected:
    ScreenEffectPoolTest()
    {
        StartContent(R"({"locations":[{"address":"ui/Flash","provider":"prefab"}]})");
        Platform::PrefabRegistry::Register(
            "ui/Flash", []() -> Platform::GameObject& { return Platform::GameObject::Create("Flash"); });
    }
    ~ScreenEffectPoolTest() override { Platform::PrefabRegistry::Unregister("ui/Flash"); }

    // The Flash pool's holder: the object its copies stand under.
    const Platform::Transform* PoolLoad()
    {
        Platform::Task<void> load = LevelSceneEffectLoads::PoolItemEffects({}, {"ui/Flash"});
        StepUntil([&] { return load.IsCompleted(); });
        load.GetResult();
        EXPECT_TRUE(PoolManager::Instance().Exist("ui/Flash"));
        Platform::GameObject* copy = PoolManager::Instance().Get("ui/Flash");
        return copy != nullptr && copy->Transform().Parent() != nullptr ? copy->Transform().Parent()->Parent()
                                                                        : nullptr;
    }
};

TEST_F(ScreenEffectPoolTest, AScreenEffectStandsOnTheCenterLayer)
{
    Platform::GameObject& root = Platform::GameObject::Create("UIRoot");
    Core::UIManager& ui = root.AddComponent<Core::UIManager>();
    Platform::GameObject& center = Platform::GameObject::Create("Center", &root.Transform());
    ui.SetUILayer(Core::UILayerType::Center, center.Transform());
    EXPECT_EQ(PoolLoad(), &center.Transform());
}

TEST_F(ScreenEffectPoolTest, ASceneWithoutScreensKeepsItUnderThePoolManager)
{
    ASSERT_FALSE(Core::UIManager::Instance().HasUILayer(Core::UILayerType::Center));
    EXPECT_EQ(PoolLoad(), &PoolManager::Instance().transform());
}

} // namespace
} // namespace Vantrel::Engine::Testing
