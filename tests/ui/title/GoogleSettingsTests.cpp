// The Google sign-in settings of the shipped title: the handler in the title's layout loads the deployment's
// two settings assets by their content addresses from a content system on a temporary folder.
#include "framework/debug/DebugPrint.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/backend/FrameLoop.h"
#include "tests/support/backend/LogCapture.h"
#include "tests/support/ui/ScreenManagerRoot.h"
#include "tests/support/ui/TitleScreenPrefabs.h"
#include "ui/title/GoogleSigninHandler.h"
#include "ui/title/TitleUI.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <unistd.h>

namespace Vantrel::UI
{
namespace
{

// Writes a small catalog and settings files into a temporary folder, loads the title over them and
// compares the client ID its Google handler ends up with. ServeSettings has to come before
// ShowGoogleGroup, because the handler's load reads whatever content system is then in place.
// ShowGoogleGroup waits for that load, so the checks after it see a settled handler. The cases
// share one engine and one fixture, so each case removes its title before the next one serves
// other settings.
constexpr const char* kDevSettingsAddress = "Assets/Deployment/Google/GoogleConfig_Dev.json";
constexpr const char* kProdSettingsAddress = "Assets/Deployment/Google/GoogleConfig_Prod.json";

class GoogleSettingsFixture : public ::testing::Test
{
protected:
    GoogleSettingsFixture()
    {
        // The process ID and the counter keep the folders apart, both between test processes
        // running side by side and between tests of one process.
        static std::atomic<int> sequence{0};
        root = std::filesystem::temp_directory_path() /
               ("vantrel_google_settings_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        std::filesystem::create_directories(root / "content" / "google");
        Platform::Application::SetPersistentDataPath(root.string());
        Platform::PlayerPrefs::DeleteAll();
        Core::DebugPrint::Instance().Init(true);
        Core::DebugPrint::Instance().IsSaveFile = false;
        Vantrel::Testing::RegisterTitleScreenPrefabs(VANTREL_CONTENT_DIR, {"TitleUI"});
    }
    ~GoogleSettingsFixture() override
    {
        // Members are destroyed only after this body has run, so without the reset the content
        // system would still exist while its folder is being deleted.
        content.reset();
        Core::DebugPrint::Destroy();
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // The content system with a catalog naming the two settings; a text left out is not in the catalog.
    void ServeSettings(const std::optional<std::string>& dev, const std::optional<std::string>& prod)
    {
        std::string catalog = R"({"locations":[)";
        // Tracks whether an entry has been written, not whether this is the first loop pass. With
        // the development text left out, the production entry becomes the first one and gets no
        // leading comma, so the JSON stays valid.
        bool first = true;
        for (const auto& [address, file, text] : {std::tuple{kDevSettingsAddress, "google/dev.json", dev},
                                                  std::tuple{kProdSettingsAddress, "google/prod.json", prod}})
        {
            if (!text)
            {
                continue;
            }
            // The unnamed stream is closed at the end of the statement, so the text is on disk
            // before the content system is made.
            std::ofstream(root / "content" / file) << *text;
            catalog += std::string(first ? "" : ",") + R"({"address":")" + address + R"(","internalId":")" +
                       file + R"("})";
            first = false;
        }
        std::ofstream(root / "content" / "settings_catalog.json") << catalog << "]}";
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (root / "content").string();
        settings.CacheFolder = (root / "cache").string();
        // Assigning the new system directly would construct it while the old one still exists; the
        // reset keeps it to one at a time.
        content.reset();
        content = std::make_unique<Platform::Content::ContentSystem>(settings);
        auto loaded = content->LoadContentCatalogAsync((root / "content" / "settings_catalog.json").string());
        loaded.WaitForCompletion();
        // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not
        // the test body that called it.
        ASSERT_TRUE(loaded.Succeeded()) << loaded.Error();
    }

    // The shipped title with its Google group shown, once its handler's settings have loaded.
    GoogleSigninHandler& ShowGoogleGroup()
    {
        title = &screens.Load<TitleUI>("ui/title/TitleUI", "TitleUI", Core::UILayerType::Bottom);
        title->SetButtonStates(true);
        auto* handler = title->gameObject().GetComponentInChildren<GoogleSigninHandler>(true);
        EXPECT_NE(handler, nullptr);
        // A handler without a valid load task counts as finished, so the wait does not run to its
        // timeout for a load that was not started.
        EXPECT_TRUE(Vantrel::Testing::StepFramesUntil(
            engine, [&] { return !handler->LoadTask().IsValid() || handler->LoadTask().IsCompleted(); }));
        return *handler;
    }

    std::filesystem::path root;
    // Members are destroyed in reverse order, so the engine outlives the content system, the log
    // capture and the screens declared below it.
    Platform::Engine engine;
    std::unique_ptr<Platform::Content::ContentSystem> content;
    Vantrel::Testing::LogCapture log;
    Vantrel::Testing::ScreenManagerRoot screens;
    TitleUI* title = nullptr;
};

TEST_F(GoogleSettingsFixture, TheTitlesHandlerUsesTheLoadedDevelopmentSettingsAndLogsOnesThatDoNotLoad)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> dev;
        std::optional<std::string> prod;
        const char* clientId;
        bool failureLogged;
    };
    const Case cases[] = {
        {"both settings", R"({"AndroidClientId":"dev-android","IOSClientId":"dev-ios"})",
         R"({"AndroidClientId":"prod-android"})", "dev-android", false},
        {"a development setting that is not JSON", "{", R"({"AndroidClientId":"prod-android"})", "", true},
        {"a member that is not a text", R"({"AndroidClientId":7})", "{}", "", true},
        {"no development setting in the catalogs", std::nullopt, "{}", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ServeSettings(c.dev, c.prod);
        // A capture for each case keeps a message logged by an earlier case from satisfying this
        // one.
        Vantrel::Testing::LogCapture caseLog;
        GoogleSigninHandler& handler = ShowGoogleGroup();
        EXPECT_EQ(handler.GetClientId(), c.clientId);
        EXPECT_EQ(handler.GetConfig().AndroidClientId, c.clientId);
        EXPECT_EQ(caseLog.Logged(kDevSettingsAddress), c.failureLogged);
        // The production address stays out of the log in each case, also when the development
        // settings fail to load.
        EXPECT_FALSE(caseLog.Logged(kProdSettingsAddress));
        screens.Manager().ClearUI();
        // The title goes, and a frame runs, before the next ServeSettings replaces the content
        // system its handler loaded from.
        Platform::Object::Destroy(title->gameObject());
        engine.Step(0.016f);
    }
}

} // namespace
} // namespace Vantrel::UI
