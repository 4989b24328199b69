/*
 * Loads the shipped editor world prefab the way a program would and checks the editor found inside
 * it. The component classes have to be registered before the library loads the prefab text, and
 * the library has to register its prefabs before one can be instantiated by address. Engine steps
 * then move time on, first to the controller's opening state and later through a zoom blend.
 */
#include "editor/EditorComponentClasses.h"
#include "editor/UserLevelEditorBehaviour.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponentClasses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Camera;
using Vantrel::Platform::ComponentClassRegistry;
using Vantrel::Platform::Engine;
using Vantrel::Platform::GameObject;
using Vantrel::Platform::PrefabLibrary;
using Vantrel::Platform::PrefabLoadOptions;
using Vantrel::Platform::PrefabRegistry;

std::string ShippedPrefabText(const std::string& address)
{
    // The slash in an address becomes a subfolder, so "scenes/LevelEditorWorld" is read from
    // prefabs/scenes/LevelEditorWorld.json. A file that cannot be opened gives an empty string
    // here, not an error.
    std::ifstream in(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" / (address + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EditorScenePrefab, TheEditorWorldCarriesTheControllerWithItsSceneSettingsAndDrivesItsCamera)
{
    Engine engine;
    auto classes = std::make_shared<ComponentClassRegistry>();
    Vantrel::Platform::RenderComponentClasses::Register(*classes);
    EditorComponentClasses::Register(*classes);
    PrefabLoadOptions options;
    options.Classes = classes;
    PrefabLibrary library(options);
    library.Add("scenes/LevelEditorWorld", "scenes/LevelEditorWorld.json",
                ShippedPrefabText("scenes/LevelEditorWorld"));
    library.LoadAndRegister();

    GameObject* world = PrefabRegistry::Instantiate("scenes/LevelEditorWorld");
    ASSERT_NE(world, nullptr);
    engine.Step(1.0f / 60.0f);
    auto* editor = world->GetComponentInChildren<UserLevelEditorBehaviour>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->Controller(), nullptr);
    EXPECT_EQ(editor->Settings().ZoomLevelValues, (std::vector<float>{6, 9, 14, 20}));
    EXPECT_EQ(editor->Settings().FloorEndGrid, Vantrel::Platform::Vector2Int(10, -1));
    auto* camera = world->GetComponentInChildren<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->OrthographicSize(), 9.0f); // zoom level 1

    editor->Controller()->Camera().SetPivot({3, 4, 0});
    // Zoom levels count from zero: 3 picks 20 from {6, 9, 14, 20}.
    editor->Controller()->Camera().StartCameraZoomBlend(3);
    // Forty frames are about 0.67 seconds. The exact comparisons below need the blend to have
    // ended by then.
    for (int i = 0; i < 40; ++i)
    {
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(camera->OrthographicSize(), 20.0f);
    EXPECT_EQ(camera->transform().Position(), Vantrel::Platform::Vector3(3, 4, -20));
}

} // namespace
