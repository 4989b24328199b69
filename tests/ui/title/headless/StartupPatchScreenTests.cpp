// The start-up's content-catalog screen in the dedicated server's build: the scene manager's start-up (no
// network check there) shows the shipped screen it was handed, which registers the installed build's catalog
// for the start-up download before the first scene initialises.
#include "app/startup/StartupPatchScreen.h"
#include "platform/content/ContentSettings.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "session/assets/AssetManager.h"
#include "session/scenes/GameSceneManager.h"
#include "tests/support/backend/FrameLoop.h"
#include "tests/support/ui/TitleSeamsFixture.h"
#include "ui/title/PatchUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Vantrel::UI
{
namespace
{

// Lays out an installed build under the fixture's root, with one catalog listing one address, and
// opens a content system over it. The test can then tell whether that catalog was loaded by
// looking for its address among the asset keys.
class StartupPatchScreenFixture : public Vantrel::Testing::TitleSeamsFixture
{
protected:
    StartupPatchScreenFixture()
    {
        std::filesystem::create_directories(root / "content" / "Android");
        // The temporary stream closes at the end of this statement, so the catalog is complete on
        // disk before the content system is made.
        std::ofstream(root / "content" / "Android" / "catalog_vantrel.json")
            << R"({"locations":[{"address":"installed/extra","internalId":"extra.json"}]})";
        Platform::Content::ContentSettings settings;
        settings.RuntimePath = (root / "content").string();
        settings.CacheFolder = (root / "cache").string();
        content = std::make_unique<Platform::Content::ContentSystem>(settings);
        Vantrel::Testing::RegisterTitleScreenPrefabs(VANTREL_CONTENT_DIR, {"PatchUI"});
    }
    ~StartupPatchScreenFixture() override { content.reset(); }

    std::unique_ptr<Platform::Content::ContentSystem> content;
};

TEST_F(StartupPatchScreenFixture, TheStartUpShowsTheHandedScreenAndInitialisesTheFirstSceneAfterItsCatalog)
{
    // The test runs a real GameSceneManager, so the registered instance is cleared first. The
    // local `scenes` below hides the fixture's recording member of the same name.
    Engine::IGameSceneManager::SetInstance(nullptr);
    Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
    // Inactive before the component is added, which holds back the manager's start-up until the
    // delay is set and the patch screen has been handed over.
    object.SetActive(false);
    auto& scenes = object.AddComponent<Engine::GameSceneManager>();
    scenes.SetLoadCompleteDelay(0.0f);
    const Engine::StartupPatchScreen patch(scenes);
    EXPECT_FALSE(patch.Screen().gameObject().ActiveSelf());
    EXPECT_FALSE(patch.Screen().LoadTask().IsValid()) << "nothing loads before the start-up shows it";

    object.SetActive(true);
    // Activation lets the start-up run over the stepped frames. The checks below only mean
    // something once it has finished, hence the assert.
    ASSERT_TRUE(Vantrel::Testing::StepFramesUntil(engine, [&] { return scenes.IsInitialized(); }));
    // "installed/extra" is the address in the catalog the fixture wrote, so finding it shows that
    // file was read.
    const std::vector<std::string> keys = Engine::AssetManager::Instance().GetAssetKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "installed/extra"), keys.end())
        << "the catalog is in before the first scene";
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PatchUI::PreferenceKey), PatchUI::PullBuild);
    EXPECT_FALSE(patch.Screen().gameObject().ActiveSelf());
}

} // namespace
} // namespace Vantrel::UI
