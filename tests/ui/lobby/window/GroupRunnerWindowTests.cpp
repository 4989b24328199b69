// The friends screen drawn by the GL renderer into a hidden window over the lobby's centre layer: its panel,
// the friends tab's toggle on and the search input. Saves the picture under <build>/screenshots.
#include "app/startup/StartupPrefabs.h"
#include "framework/ui/UIManager.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/math/Color32.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "tests/support/content/ShippedContent.h"
#include "ui/lobby/GroupRunnerUI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Vantrel::UI
{
namespace
{

using Platform::Color32;

std::unique_ptr<Platform::Window> OpenFriendsWindow(std::string& error)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        return nullptr;
    }
    Platform::WindowOptions options;
    options.Title = "Vantrel friends test";
    options.Width = 1280;
    options.Height = 720;
    options.Hidden = true;
    options.VSync = false;
    return Platform::Window::Open(options, error);
}

::testing::AssertionResult NearColour(const Color32& pixel, int r, int g, int b, int tolerance = 14)
{
    if (std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
        std::abs(pixel.b - b) <= tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b)
                                         << " is not near " << r << "," << g << "," << b;
}

TEST(GroupRunnerWindow, TheFriendsScreenDrawsItsPanelTheFriendsTabOnAndTheSearchInput)
{
    std::string error;
    auto window = OpenFriendsWindow(error);
    if (!window && error.empty())
    {
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    }
    ASSERT_NE(window, nullptr) << error;
    auto renderer = Platform::GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;

    Platform::Engine engine;
    auto content = std::make_unique<Engine::Testing::ShippedContent>(VANTREL_CONTENT_DIR);
    Platform::Content::ContentPrefabs::Options options;
    options.Classes = Engine::StartupPrefabs::ComponentClasses();
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    Platform::Content::ContentPrefabs::LoadFolder(
        content->System(), std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs", options);
    Platform::Canvas& canvas = Platform::UIFactory::CreateCanvas("UIRoot");
    canvas.gameObject().SetActive(false);
    auto& ui = canvas.gameObject().AddComponent<Core::UIManager>();
    Platform::GameObject& layerObject = Platform::UIFactory::CreateObject("Center", &canvas.transform());
    Platform::RectTransform& rect = Platform::UIFactory::RectOf(layerObject);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    ui.SetUILayer(Core::UILayerType::Center, layerObject.Transform());
    canvas.gameObject().SetActive(true);
    Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("ui/lobby/GroupRunnerUI");
    ASSERT_NE(object, nullptr);
    auto* friends = object->GetComponent<Lobby::GroupRunnerUI>();
    ASSERT_NE(friends, nullptr);
    friends->OnLoad(Core::UILayerType::Center, *object);
    ui.AddUI(*object);
    engine.Step(0.016f);
    // Shown without its open, which would ask the backend for the lists.
    ASSERT_NE(ui.ActiveUI<Lobby::GroupRunnerUI>(true), nullptr);
    engine.Step(0.016f);
    engine.Step(0.016f);
    renderer->Render();
    auto picture = renderer->CaptureFrame();
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "lobby_friends.png", error)) << error;

    // The panel (960 x 680, #22222E) in the middle; the friends tab (280 x 64) 300 left of and 220 above
    // the middle shows its on mark (#4A90E2), the others their ground (#44445A); the search input (white)
    // 110 left of and 155 above the middle.
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 + 460, 360 - 300), 0x22, 0x22, 0x2E)) << "the panel";
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 - 300 - 120, 360 + 220), 0x4A, 0x90, 0xE2))
        << "friends tab";
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 + 300 - 120, 360 + 220), 0x44, 0x44, 0x5A))
        << "requests tab";
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 - 110 - 300, 360 + 155), 0xFF, 0xFF, 0xFF))
        << "the search";
    EXPECT_TRUE(NearColour(picture->GetPixel32(20, 20), 0, 0, 0, 40)) << "nothing outside the panel";
}

} // namespace
} // namespace Vantrel::UI
