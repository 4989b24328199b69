// The lobby hub drawn by the GL renderer into a hidden window: its ground, the play button, the entry
// columns; then in a host's room with the room panel shown. Saves the pictures under <build>/screenshots.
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
#include "platform/ui/UIFactory.h"
#include "tests/support/content/ShippedContent.h"
#include "ui/lobby/LobbyRoomCodeUI.h"
#include "ui/lobby/LobbyUI.h"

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

std::unique_ptr<Platform::Window> OpenHubWindow(std::string& error)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        return nullptr;
    }
    Platform::WindowOptions options;
    options.Title = "Vantrel lobby test";
    options.Width = 1280;
    options.Height = 720;
    options.Hidden = true;
    options.VSync = false;
    return Platform::Window::Open(options, error);
}

::testing::AssertionResult Near(const Color32& pixel, int r, int g, int b, int tolerance = 14)
{
    if (std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
        std::abs(pixel.b - b) <= tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b)
                                         << " is not near " << r << "," << g << "," << b;
}

class LobbyHubWindow : public ::testing::Test
{
protected:
    void Load()
    {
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
        ui = &canvas.gameObject().AddComponent<Core::UIManager>();
        Platform::GameObject& layerObject = Platform::UIFactory::CreateObject("Bottom", &canvas.transform());
        Platform::RectTransform& rect = Platform::UIFactory::RectOf(layerObject);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        ui->SetUILayer(Core::UILayerType::Bottom, layerObject.Transform());
        canvas.gameObject().SetActive(true);
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate("ui/lobby/LobbyUI");
        ASSERT_NE(object, nullptr);
        hub = object->GetComponent<LobbyUI>();
        ASSERT_NE(hub, nullptr);
        hub->OnLoad(Core::UILayerType::Bottom, *object);
        ui->AddUI(*object);
        engine.Step(0.016f);
        ASSERT_NE(ui->OpenUI<LobbyUI>(), nullptr);
    }

    std::shared_ptr<Platform::Texture2D> Draw(Platform::GlRenderer& renderer)
    {
        engine.Step(0.016f);
        engine.Step(0.016f);
        renderer.Render();
        return renderer.CaptureFrame();
    }

    Platform::Engine engine;
    std::unique_ptr<Engine::Testing::ShippedContent> content =
        std::make_unique<Engine::Testing::ShippedContent>(VANTREL_CONTENT_DIR);
    Core::UIManager* ui = nullptr;
    LobbyUI* hub = nullptr;
};

TEST_F(LobbyHubWindow, TheHubDrawsItsGroundPlayButtonAndEntriesAndTheRoomPanelInARoom)
{
    std::string error;
    auto window = OpenHubWindow(error);
    if (!window && error.empty())
    {
        GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
    }
    ASSERT_NE(window, nullptr) << error;
    auto renderer = Platform::GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Load();
    const char* binary = std::getenv("VANTREL_BINARY_DIR");
    const auto folder = binary != nullptr ? std::filesystem::path(binary) / "screenshots"
                                          : std::filesystem::temp_directory_path() / "vantrel-screenshots";

    // The play button (400 x 120, #FFB300) in the middle 80 above the bottom; the daily puzzle panel
    // (#2B2B3A, 420 x 120) 20 above the middle; the hub's ground (#141826) above it.
    auto hubPicture = Draw(*renderer);
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "lobby_hub.png", error)) << error;
    EXPECT_TRUE(Near(hubPicture->GetPixel32(640, 80), 0xFF, 0xB3, 0x00)) << "the play button";
    EXPECT_TRUE(Near(hubPicture->GetPixel32(640, 560), 0x14, 0x18, 0x26)) << "the hub's ground";
    EXPECT_TRUE(Near(hubPicture->GetPixel32(640 - 150, 380), 0x2B, 0x2B, 0x3A, 6)) << "the daily puzzle";

    // A host's room: the room panel (720 x 220, #1E2233) 20 above the middle, over where the hidden puzzle
    // was.
    Platform::Transform* panelObject = hub->gameObject().Transform().Find("RoomCode");
    ASSERT_NE(panelObject, nullptr);
    auto* panel = panelObject->gameObject().GetComponent<Lobby::LobbyRoomCodeUI>();
    ASSERT_NE(panel, nullptr);
    panel->UpdateUI(true);
    panel->SetMapMode(Engine::Data::ModeType::Goal);
    hub->OnEvent(
        []
        {
            LobbySessionEvent e;
            e.EventType = LobbySessionEvent::E::MakeLobby;
            return e;
        }());
    auto roomPicture = Draw(*renderer);
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "lobby_hub_room.png", error)) << error;
    EXPECT_TRUE(Near(roomPicture->GetPixel32(640 - 300, 360 + 20 - 50), 0x1E, 0x22, 0x33, 20))
        << "the room panel";
    EXPECT_TRUE(Near(roomPicture->GetPixel32(640 - 150, 380), 0x1E, 0x22, 0x33, 6)) << "the puzzle is hidden";
}

} // namespace
} // namespace Vantrel::UI
