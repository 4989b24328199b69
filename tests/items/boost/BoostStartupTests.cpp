/*
 * Follows the three boost interfaces through the life of one start-up component: unset at first,
 * set once the component is added, and null again after its object is destroyed.
 */
#include "hero/movement/IMovementBoostService.h"
#include "items/boost/BoostStartup.h"
#include "match/core/items/IBoostTrigger.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// The launcher's persistent object carries the start-up: the seams reach the boost service while it lives.
TEST(BoostStartupTest, InstallsTheBoostSeamsForAsLongAsItLives)
{
    Platform::Engine engine;
    // Starting from null shows that the component, and not an earlier test, fills the interfaces.
    ASSERT_EQ(Item::IBoostStarter::Instance(), nullptr);
    Platform::GameObject& launcher = Platform::GameObject::Create("Launcher");
    launcher.AddComponent<Item::BoostStartup>();
    EXPECT_NE(Item::IBoostStarter::Instance(), nullptr);
    EXPECT_NE(Item::IBoostTrigger::Instance(), nullptr);
    EXPECT_NE(IMovementBoostService::Instance(), nullptr);

    Platform::Object::Destroy(launcher);
    // The interfaces are checked only after a step, which gives the engine the chance to carry out
    // the destruction.
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(Item::IBoostStarter::Instance(), nullptr);
    EXPECT_EQ(Item::IBoostTrigger::Instance(), nullptr);
    EXPECT_EQ(IMovementBoostService::Instance(), nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
