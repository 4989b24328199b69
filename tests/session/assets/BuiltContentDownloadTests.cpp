// The start-up download over the content the build ships: the build's own catalog, official level list,
// levels, thumbnails and data assets, and the shipped "shaderglobaltexture" prefab. It finishes without a
// failure or an error logged, and leaves each official level in the official folder as the build wrote it.

#include "SessionAssetsTestSupport.h"

#include "platform/content/ContentPrefabs.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Texture2D.h"
#include "session/assets/AssetManager.h"
#include "session/assets/ShaderGlobalTexture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vantrel::Engine::Testing
{
namespace
{

namespace fs = std::filesystem;

// Uses the catalog from the build in place of one written by the test. The order in SetUp matters:
// the template file is copied before its folder is loaded, content is initialised before prefabs
// are added to it, and the scene comes last, when everything the download needs is in place.
class BuiltContentDownloadTest : public SessionAssetsTest
{
protected:
    void SetUp() override
    {
        // The shipped template, on its own: the download instantiates it by address.
        fs::create_directories(ContentRoot() / "prefabs");
        // Throws if the build did not ship the template, so the test stops here and not later with
        // an instantiation failure.
        fs::copy_file(fs::path(VANTREL_CONTENT_DIR) / "prefabs" / "shaderglobaltexture.json",
                      ContentRoot() / "prefabs" / "shaderglobaltexture.json");
        Platform::Content::ContentSettings settings;
        settings.BuiltInCatalog = (fs::path(VANTREL_BUILT_CONTENT_DIR) / "catalog_vantrel.json").string();
        content = std::make_unique<Platform::Content::ContentSystem>(settings);
        auto classes = std::make_shared<Platform::ComponentClassRegistry>();
        // Ties the class name to the C++ type; it has to be in the options before LoadFolder
        // builds prefabs from their files.
        classes->Register<ShaderGlobalTexture>("ShaderGlobalTexture");
        Platform::Content::ContentPrefabs::Options options;
        options.Classes = classes;
        content->InitializeAsync().WaitForCompletion();
        Platform::Content::ContentPrefabs::LoadFolder(*content, ContentRoot() / "prefabs", options);
        Platform::SceneManager::RegisterScene("RaceStart", [](Platform::Scene) {});
        Platform::SceneManager::LoadScene("RaceStart");
        Step(1);
    }

    // Lists the stems of the .km files, so a file Loop.km gives Loop, and passes over files of
    // other kinds. Directory iteration has no fixed order, so the names are sorted to keep the
    // checks in the same order on each run.
    static std::vector<std::string> BuiltLevels()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(VANTREL_BUILT_CONTENT_DIR) / "levels"))
        {
            if (entry.path().extension() == ".km")
            {
                names.push_back(entry.path().stem().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(BuiltContentDownloadTest, FinishesWithoutAFailureAndInstallsEveryOfficialLevelWithItsThumbnail)
{
    AssetManager& manager = AssetManager::Instance();
    // Both events are watched so that a failed download ends the wait as well and can be reported
    // with its reason.
    int finished = 0;
    std::vector<DownloadOutcome> failed;
    manager.onDownloadFinished.Subscribe([&] { ++finished; });
    manager.onDownloadFailed.Subscribe([&](const DownloadOutcome& outcome) { failed.push_back(outcome); });
    // Outside the title scene the manager starts the download itself.
    StepUntil([&] { return finished + static_cast<int>(failed.size()) > 0; });

    // Stops the test before the file checks. The message is evaluated only when the assertion
    // fails, so front() is never called on an empty list.
    ASSERT_TRUE(failed.empty()) << failed.front().Reason();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(EngineLogged(Platform::LogType::Error, "")) << "no error logged";
    EXPECT_EQ(CountLogged(Core::eLogType::Error, ""), 0);
    ASSERT_NE(manager.OfficialLevels(), nullptr);

    const std::vector<std::string> levels = BuiltLevels();
    // Without this an empty folder would pass: the counts would agree at 0 and the loop below
    // would check nothing.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(manager.OfficialLevels()->PreloadLevelData.size(), levels.size()) << "every level is listed";
    for (const std::string& name : levels)
    {
        SCOPED_TRACE(name);
        const fs::path official = MapsRoot() / "Vantrel";
        EXPECT_EQ(ReadWholeFile(official / (name + ".km")),
                  ReadWholeFile(fs::path(VANTREL_BUILT_CONTENT_DIR) / "levels" / (name + ".km")));
        EXPECT_TRUE(fs::is_regular_file(official / (name + ".kmmeta")));
        const std::string png = ReadWholeFile(official / (name + ".png"));
        // Starts at one pixel, so a width above 1 afterwards shows that the PNG was really decoded
        // into it.
        Platform::Texture2D thumbnail(1, 1);
        EXPECT_TRUE(thumbnail.LoadImage(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
        EXPECT_GT(thumbnail.Width(), 1);
    }
    EXPECT_NE(Platform::FindObjectOfType<ShaderGlobalTexture>(), nullptr) << "the template was instantiated";
}

} // namespace
} // namespace Vantrel::Engine::Testing
