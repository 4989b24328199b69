/*
 * Starts a scene manager in the headless build with the network unreachable and the cloud services
 * uninitialised, and takes the title scene reaching its spawn-ready step, recorded in one log with
 * the patch screen, as proof that neither held it back.
 */
#include "ScenesTestSupport.h"

#include "framework/tools/CommandLineUtils.h"
#include "session/scenes/GameSceneManager.h"

#include <gmock/gmock.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using ::testing::ElementsAre;

// This program tests the dedicated server's build: it links the headless flavour.
TEST(HeadlessStartupFlavour, IsTheDedicatedServers)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
}

// The dedicated server starts its first scene without a network check or a server-status read, and sends no
// analytics.
TEST_F(ScenesTest, AHeadlessStartSkipsTheServerStatusCheck)
{
    FakeCloudServices cloud;
    cloud.initialized = false;
    FakeEndpoints endpoints;
    // A status address is set, so when the log shows no line about it at the end, the read was
    // skipped and not merely left without an address.
    endpoints.statusUrl = "http://127.0.0.1:9/status.json";
    ICloudServicesManager::SetInstance(&cloud);
    IVTServiceEndpointFactory::SetInstance(&endpoints);
    Platform::Application::SetInternetReachabilityOverride(Platform::NetworkReachability::NotReachable);
    Platform::Application::SetVersion("2.0.0");
    FakePatchUI patch(log);
    auto title = std::make_shared<RecordingSceneHandler>("title", log);

    Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
    // Inactive while it is set up: activation comes after the analytics, the patch screen and the
    // title handler are in place, so the start finds them.
    object.SetActive(false);
    auto& manager = object.AddComponent<GameSceneManager>();
    manager.SetAnalytics(analytics);
    manager.SetPatchUI(&patch);
    manager.RegisterSceneHandler(SceneType::TITLE, title);
    manager.SetLoadCompleteDelay(0.0f);
    object.SetActive(true);
    StepUntil([&] { return log.Count("title.NetworkSpawnReady") == 1; });

    EXPECT_THAT(log.lines, ElementsAre("patch.Set", "title.Load", "title.Loaded", "title.NetworkSpawnReady"));
    EXPECT_TRUE(analytics->Entries().empty());
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Launching app. Current version: 2.0.0"));
    EXPECT_FALSE(Logged(Core::eLogType::Log, "Server status file url"));
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    // Both fakes are locals of this test, so the global pointers to them must go before it
    // returns.
    ICloudServicesManager::SetInstance(nullptr);
    IVTServiceEndpointFactory::SetInstance(nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
