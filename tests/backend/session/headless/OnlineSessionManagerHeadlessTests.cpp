#include "backend/session/OnlineSessionManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// The dedicated server reports no presence: a connect there opens no stream and arms no retry.
TEST(OnlineSessionManagerHeadless, AConnectOpensNoStream)
{
    Platform::Engine engine;
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    auto& manager = Platform::GameObject::Create("OnlineSessionManager").AddComponent<OnlineSessionManager>();
    Platform::Task<void> connect = manager.ConnectSessionStream();
    engine.Step(0.0f);
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
    EXPECT_FALSE(manager.SessionEnable());
    EXPECT_FALSE(manager.SessionInit());
    EXPECT_FALSE(manager.SessionRunning());
    EXPECT_EQ(manager.SessionConnectCount(), 0);
}

} // namespace
} // namespace Vantrel::Engine::Testing
