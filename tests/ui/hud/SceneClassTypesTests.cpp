// Every screen a scene's handler data names by class must be a class the game registers: the openers that
// find a screen by class (settings, dialogs, the hub's screens) find nothing for a class that is not.

#include "app/startup/StartupPrefabs.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "session/scenes/EngineScenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

using namespace Vantrel;

TEST(SceneClassTypes, EveryClassASceneNamesForItsScreensIsRegistered)
{
    Platform::Engine engine;
    Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
    Platform::Content::ContentSystem content;
    const auto prefabs = Engine::StartupPrefabs::Load(content, Engine::StartupPrefabs::Folder());
    ASSERT_FALSE(prefabs.empty());
    int named = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VANTREL_CONTENT_DIR) / "scenes"))
    {
        const std::string scene = entry.path().stem().string();
        for (const Engine::UIObjectAssetData& record :
             Engine::EngineScenes::LoadContents(VANTREL_CONTENT_DIR, scene).UIObjects)
        {
            if (record.UIClassType.ClassRef().empty())
            {
                continue;
            }
            ++named;
            EXPECT_NE(record.UIClassType.Type(), nullptr)
                << scene << " names " << record.UIClassType.ClassRef() << " for "
                << record.Reference.RuntimeKey();
        }
    }
    EXPECT_GT(named, 0);
}

} // namespace
