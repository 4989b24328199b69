// The content-catalog screen of the start-up, as shipped: loaded inactive under a real screen manager, its
// catalogs read from the installed content folder or over HTTP from a local server on 127.0.0.1.
#include "ContentTestServer.h"
#include "backend/endpoints/StageTable.h"
#include "backend/endpoints/VTServiceEndpointFactory.h"
#include "framework/tools/AnnouncementPopup.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/ui/UIComponentClasses.h"
#include "session/assets/AssetManager.h"
#include "tests/support/backend/FrameLoop.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "ui/title/PatchUI.h"
#include "ui/title/TitleComponentClasses.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Vantrel::UI
{
namespace
{

// Runs the shipped patch screen against catalogs in a temporary folder and on a local HTTP server,
// and checks which keys become known, what is requested and what the player is told. SetUp
// installs the endpoint factory and the popup opener, which are process-wide, before it loads the
// screen, and TearDown puts them back once the screen's load has ended. A test hands its
// continuation to Set once; each finished load then raises one counter, which the tests wait on.
// Notices are recorded instead of shown, so a failure can be checked without a popup.
std::string ReadShippedPatchPrefab()
{
    std::ifstream in(std::string(VANTREL_CONTENT_DIR) + "/prefabs/ui/title/PatchUI.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each address becomes one location whose internal ID is the address with .json added: "asset/a"
// gives {"address":"asset/a","internalId":"asset/a.json"}. Those asset files are not created, as
// the tests look only at the catalogs' keys.
std::string CatalogOf(std::initializer_list<const char*> addresses)
{
    std::string json = R"({"locations":[)";
    bool first = true;
    for (const char* address : addresses)
    {
        json += std::string(first ? "" : ",") + R"({"address":")" + address + R"(","internalId":")" +
                address + R"(.json"})";
        first = false;
    }
    return json + "]}";
}

class PatchScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int> sequence{0};
        root = std::filesystem::temp_directory_path() /
               ("vantrel_patch_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        std::filesystem::create_directories(root / "content" / "Android");
        std::filesystem::create_directories(root / "persist");
        std::ofstream(root / "content" / "Android" / "catalog_vantrel.json")
            << CatalogOf({"ui/Lobby", "fonts/main"});
        Platform::Application::SetPersistentDataPath((root / "persist").string());
        Platform::PlayerPrefs::DeleteAll();
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (root / "content").string();
        settings.CacheFolder = (root / "cache").string();
        // Without a delay, retries after a failed request do not lengthen the test that makes the
        // server answer 500.
        settings.RetryDelaySeconds = 0.0f;
        content = std::make_unique<Platform::Content::ContentSystem>(settings);

        // The first path segment is the RemoteAssetPath of the stage record below; the two have to
        // agree for the screen's requests to find these catalogs.
        server.Put("/remote/android/asset/catalog_asset.json", CatalogOf({"asset/a", "asset/b"}));
        server.Put("/remote/android/gamedata/catalog_gamedata.json", CatalogOf({"gamedata/tables"}));
        Engine::StageInfo record;
        record.Region = "mal";
        record.RemoteAssetPath = "remote";
        Engine::StageTable stages;
        stages.Add(Engine::Stage::Prod, record);
        endpoints = std::make_unique<Engine::VTServiceEndpointFactory>(std::move(stages), server.Url(""));
        // The factory is registered as a plain pointer while the fixture keeps ownership, so
        // TearDown has to clear the registration before the member is destroyed.
        Engine::IVTServiceEndpointFactory::SetInstance(endpoints.get());

        // The opener captures the fixture, so the previous one is kept and restored in TearDown.
        // It returns a completed task, so code awaiting the popup goes on without a player closing
        // it.
        previousOpener = Tools::AnnouncementPopup::SetOpener(
            [this](const std::string& message, Tools::AnnouncementPopup::OnClose)
            {
                notices.push_back(message);
                return Platform::Task<void>::CompletedTask();
            });
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        Platform::UIComponentClasses::Register(*classes);
        TitleComponentClasses::Register(*classes);
        Platform::PrefabLoadOptions options;
        options.Classes = classes;
        Platform::PrefabLibrary library(options);
        library.Add("ui/title/PatchUI", "PatchUI.json", ReadShippedPatchPrefab());
        // The library has to be registered before the Load below, which asks for the prefab by the
        // same path.
        library.LoadAndRegister();
        screen = &screens.Load<PatchUI>("ui/title/PatchUI", "PatchUI", Core::UILayerType::Top);
        // The asset manager's own start (its text tables, absent here) reports on its own; the screen's
        // notices come after it.
        Engine::AssetManager::Instance();
        // The frames give those reports time to arrive before the list is emptied; a late one
        // would break the tests that expect no notices.
        Vantrel::Testing::StepFramesFor(engine, std::chrono::milliseconds(100));
        notices.clear();
    }

    void TearDown() override
    {
        // A load still running could reach the endpoint factory or the content system after they
        // are gone, so it is left to end first.
        Vantrel::Testing::StepFramesUntil(
            engine, [this] { return !screen->LoadTask().IsValid() || screen->LoadTask().IsCompleted(); });
        Tools::AnnouncementPopup::SetOpener(previousOpener);
        Engine::IVTServiceEndpointFactory::SetInstance(nullptr);
        content.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The count is the total since SetUp, not since the last call, so successive waits in a test
    // ask for 1, 2 and 3.
    bool StepUntilFinished(int count)
    {
        return Vantrel::Testing::StepFramesUntil(engine, [&] { return finished >= count; });
    }
    std::vector<std::string> DownloadKeys() const { return Engine::AssetManager::Instance().GetAssetKeys(); }

    std::filesystem::path root;
    Platform::Engine engine;
    std::unique_ptr<Platform::Content::ContentSystem> content;
    Platform::Content::Testing::ContentTestServer server;
    std::unique_ptr<Engine::VTServiceEndpointFactory> endpoints;
    Tools::AnnouncementPopup::Opener previousOpener;
    std::vector<std::string> notices;
    Vantrel::Testing::ScreenManagerRoot screens;
    PatchUI* screen = nullptr;
    int finished = 0;
};

TEST_F(PatchScreenFixture, TheFirstShowLoadsTheInstalledCatalogAfterTheContinuationIsStored)
{
    EXPECT_EQ(IPatchUI::Instance(), screen) << "loading the screen registers it";
    EXPECT_FALSE(screen->gameObject().ActiveSelf()) << "the screen waits, inactive, for Set";
    EXPECT_FALSE(screen->LoadTask().IsValid()) << "nothing loads before Set";

    IPatchUI::Instance()->Set([this] { ++finished; });
    EXPECT_FALSE(screen->gameObject().ActiveSelf()) << "hidden again when Set returns";
    ASSERT_TRUE(StepUntilFinished(1));
    // SetUp deleted the preferences, so PullBuild is the choice the screen makes and saves when
    // none is stored.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PatchUI::PreferenceKey), PatchUI::PullBuild);
    // Each call of DownloadKeys returns a new vector; keeping one copy makes begin and end belong
    // to the same container.
    const std::vector<std::string> keys = DownloadKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "ui/Lobby"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "fonts/main"), keys.end());
    EXPECT_TRUE(notices.empty());
    // The wait above would also accept more than one call; this checks that the continuation ran
    // exactly once.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(PatchUI::PullBuildCatalogs(),
              std::vector<std::string>{(root / "content").string() + "/Android/catalog_vantrel.json"});
}

TEST_F(PatchScreenFixture, TheRemoteChoiceLoadsTheStageCatalogsInOrderAndAFailureSkipsTheRest)
{
    IPatchUI::Instance()->Set([this] { ++finished; });
    ASSERT_TRUE(StepUntilFinished(1));

    // Set is not called again, so the counter reaching 2 shows that the screen kept its
    // continuation after the first load.
    screen->OnRemoteBuild();
    ASSERT_TRUE(StepUntilFinished(2));
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PatchUI::PreferenceKey), PatchUI::RemoteBuild);
    // Comparing the whole log checks the order and also that the earlier load from the installed
    // folder made no HTTP request.
    EXPECT_EQ(server.RequestLog(),
              (std::vector<std::string>{"/remote/android/asset/catalog_asset.json",
                                        "/remote/android/gamedata/catalog_gamedata.json"}));
    std::vector<std::string> keys = DownloadKeys();
    for (const char* key : {"asset/a", "asset/b", "gamedata/tables"})
    {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
    EXPECT_TRUE(notices.empty());

    server.SetBehaviour("/remote/android/asset/catalog_asset.json",
                        Platform::Content::Testing::ContentTestServer::Behaviour::Status, 500);
    // The successful run above already asked for this catalog, so the check compares against the
    // count so far rather than against zero.
    const int gamedataRequests = server.Requests("/remote/android/gamedata/catalog_gamedata.json");
    screen->OnRemoteBuild();
    ASSERT_TRUE(StepUntilFinished(3)) << "a failed catalog still goes on with the start-up";
    EXPECT_EQ(notices, std::vector<std::string>{PatchUI::NetworkErrorKey});
    EXPECT_EQ(server.Requests("/remote/android/gamedata/catalog_gamedata.json"), gamedataRequests)
        << "the catalogs after the failed one are skipped";
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
}

} // namespace
} // namespace Vantrel::UI
