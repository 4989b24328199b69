/*
 * Switches from no scene to "Lobby" in headless mode and checks that the steps still run while no
 * screen view is sent. The loading scene holds only the handler, with no panels or audio listener,
 * and the services count two calls, one of which tells the test when to stop stepping.
 */
#include "framework/scene/SceneLoadingHandler.h"
#include "framework/tools/CommandLineUtils.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vantrel::Core;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::Scene;
using Vantrel::Platform::SceneManager;

namespace
{
// Overrides only the two calls this test counts and relies on the interface's defaults for the
// rest.
class CountingServices : public ISceneLoadingServices
{
public:
    void ResetGamePlayData() override { ++resets; }
    Vantrel::Platform::Task<void> PreUnloadLoadingScene() override
    {
        ++preUnloads;
        return Vantrel::Platform::Task<void>::CompletedTask();
    }
    int resets = 0;
    int preUnloads = 0;
};
} // namespace

TEST(HeadlessSceneLoadingTest, TheServerBuildSwitchesScenesWithoutScreenViews)
{
    ASSERT_TRUE(CommandLineUtils::IsHeadlessMode());
    Engine engine;
    auto services = std::make_shared<CountingServices>();
    auto analytics = std::make_shared<Vantrel::Platform::Services::RecordingAnalytics>();
    SceneLoadingHandler::SetServices(services);
    SceneLoadingHandler::SetAnalytics(analytics);
    SceneManager::RegisterScene(SceneLoadingHandler::kEmptyScene, [](Scene) {});
    SceneManager::RegisterScene(SceneLoadingHandler::kLoadingScene, [](Scene)
                                { GameObject::Create("Loading").AddComponent<SceneLoadingHandler>(); });
    SceneManager::RegisterScene("Lobby", [](Scene) {});

    SceneLoadingHandler::LoadScene("Lobby", nullptr);
    // Screen views can't mark the end here because none are expected, so the loop watches for the
    // unload step, for at most 50 frames.
    for (int i = 0; i < 50 && services->preUnloads == 0; ++i)
    {
        engine.Step(0.016f);
    }
    EXPECT_EQ(services->preUnloads, 1);
    EXPECT_EQ(services->resets, 1);
    EXPECT_TRUE(analytics->Entries().empty());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Lobby");
    // Drops the static references to this test's objects so that a later test starts without them.
    SceneLoadingHandler::SetServices(nullptr);
    SceneLoadingHandler::SetAnalytics(nullptr);
}
