/*
 * Drives a scene manager whose start type is the lobby through loading content catalogs, once with
 * a good catalog and once with a missing one. The constructor writes a small catalog and wires a
 * recording lobby handler, and the tests read the shared call log and the logged messages.
 * Initialisation and the handler's turns must follow a successful load only.
 */
#include "ScenesTestSupport.h"

#include "session/scenes/GameSceneManager.h"

#include <gmock/gmock.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using ::testing::ElementsAre;

// The scene manager of a title start that loads content catalogs itself instead of showing the download
// screen.
class ContentCatalogStartTest : public ScenesTest
{
protected:
    ContentCatalogStartTest()
    {
        StartContent(R"({"locations":[{"address":"ui/Title","provider":"prefab"},
                                      {"address":"fonts/main","labels":["font"],"internalId":"fonts/main.json"}]})");
        Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
        // Kept inactive until the start type, delay and handler are set, so that the manager finds
        // them in place when it wakes.
        object.SetActive(false);
        manager = &object.AddComponent<GameSceneManager>();
        manager->SetStartSceneType(SceneType::LOBBY);
        // With no delay the handler becomes spawn ready without a second of game time being
        // stepped through.
        manager->SetLoadCompleteDelay(0.0f);
        manager->RegisterSceneHandler(SceneType::LOBBY, lobby);
        object.SetActive(true);
    }

    GameSceneManager* manager = nullptr;
    std::shared_ptr<RecordingSceneHandler> lobby = std::make_shared<RecordingSceneHandler>("lobby", log);
};

TEST_F(ContentCatalogStartTest, PullingTheBuildLoadsTheLocalCatalogListsItsKeysAndInitialises)
{
    manager->OnPullBuild();
    // Spawn ready is the last of the three expected turns, so once it is logged the whole list can
    // be compared.
    StepUntil([&] { return log.Count("lobby.NetworkSpawnReady") == 1; });
    const std::string path = ContentRoot().string() + "/Android/catalog_vantrel.json";
    EXPECT_TRUE(
        Logged(Core::eLogType::Log, "Load Catalog Url: " + path + ", Status: Succeeded, LocatorId: "));
    EXPECT_TRUE(Logged(Core::eLogType::Log, "Catalog Keys:\n"));
    EXPECT_TRUE(Logged(Core::eLogType::Log, "\nui/Title\n"));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_THAT(log.lines, ElementsAre("lobby.Load", "lobby.Loaded", "lobby.NetworkSpawnReady"));
}

TEST_F(ContentCatalogStartTest, ACatalogThatFailsEndsTheDownloadWithoutInitialising)
{
    Platform::Task<void> download =
        manager->StartDownload({ContentRoot().string() + "/Android/catalog_vantrel.json",
                                ContentRoot().string() + "/Android/missing.json"});
    // A task that faults also counts as completed, so this wait ends on failure too and the next
    // check tells the two apart.
    StepUntil([&] { return download.IsCompleted(); });
    EXPECT_TRUE(download.IsFaulted());
    (void)download.Exception();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(GameSceneManager::GetBuildTarget(), "Android");
}

} // namespace
} // namespace Vantrel::Engine::Testing
