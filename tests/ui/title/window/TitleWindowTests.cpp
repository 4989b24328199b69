// The title screen drawn by the GL renderer into a hidden window: its progress bar part filled, then the
// notice opened over it. Saves the two pictures under <build>/screenshots.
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
#include "ui/AnnouncementUI.h"
#include "ui/title/TitleUI.h"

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

std::unique_ptr<Platform::Window> OpenTitleWindow(std::string& error)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
    {
        return nullptr;
    }
    Platform::WindowOptions options;
    options.Title = "Vantrel title test";
    options.Width = 1280;
    options.Height = 720;
    options.Hidden = true;
    options.VSync = false;
    return Platform::Window::Open(options, error);
}

bool Greenish(const Color32& pixel)
{
    return pixel.g > pixel.r + 25 && pixel.g > pixel.b + 25;
}

// The shipped prefabs served by a content system of their own, and a UI root whose screen manager has the
// title's and the notice's layers.
class TitleWindowFixture : public ::testing::Test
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
        for (const auto layer :
             {Core::UILayerType::Bottom, Core::UILayerType::Center, Core::UILayerType::Top})
        {
            Platform::GameObject& layerObject =
                Platform::UIFactory::CreateObject("Layer", &canvas.transform());
            Platform::RectTransform& rect = Platform::UIFactory::RectOf(layerObject);
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
            ui->SetUILayer(layer, layerObject.Transform());
        }
        canvas.gameObject().SetActive(true);
        title = &LoadScreen<TitleUI>("ui/title/TitleUI", Core::UILayerType::Bottom);
        LoadScreen<AnnouncementUI>("ui/AnnouncementUI", Core::UILayerType::Top);
        engine.Step(0.016f);
    }

    template <class T> T& LoadScreen(const char* address, Core::UILayerType layer)
    {
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(address);
        EXPECT_NE(object, nullptr) << address;
        T* screen = object->GetComponent<T>();
        screen->OnLoad(layer, *object);
        ui->AddUI(*object);
        return *screen;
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
    TitleUI* title = nullptr;
};

TEST_F(TitleWindowFixture, TheTitleDrawsItsProgressBarAndANoticeOverIt)
{
    std::string error;
    auto window = OpenTitleWindow(error);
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

    // The bar (1200 x 36, its middle 100 above the bottom of the 1280 x 720 window) filled to 42 %: green up
    // to x = 40 + 504, its dark ground after.
    title->SetProgress("42%", 0.42f);
    auto bare = Draw(*renderer);
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "title_progress.png", error)) << error;
    const Color32 filled = bare->GetPixel32(300, 100);
    const Color32 unfilled = bare->GetPixel32(900, 100);
    EXPECT_TRUE(Greenish(filled)) << int(filled.r) << "," << int(filled.g) << "," << int(filled.b);
    EXPECT_FALSE(Greenish(unfilled)) << int(unfilled.r) << "," << int(unfilled.g) << "," << int(unfilled.b);
    EXPECT_TRUE(Greenish(bare->GetPixel32(530, 100))) << "the fill reaches 42 % of the bar";
    EXPECT_FALSE(Greenish(bare->GetPixel32(560, 100)));

    // The notice: its panel (720 x 400, #2B2B3A) in the middle, the screen behind dimmed.
    AnnouncementUI::Open("The server did not answer").Forget();
    auto noticed = Draw(*renderer);
    ASSERT_TRUE(renderer->SaveScreenshot(folder / "title_notice.png", error)) << error;
    const Color32 panel = noticed->GetPixel32(300, 545);
    EXPECT_NEAR(panel.r, 0x2B, 12);
    EXPECT_NEAR(panel.g, 0x2B, 12);
    EXPECT_NEAR(panel.b, 0x3A, 12);
    const Color32 dimmed = noticed->GetPixel32(300, 100);
    EXPECT_TRUE(Greenish(dimmed)) << "the bar still shows under the dim";
    EXPECT_LT(dimmed.g, filled.g - 60) << "the notice dims the title behind it";
    EXPECT_EQ(title->gameObject().ActiveInHierarchy(), true) << "the notice opens over the title";
}

} // namespace
} // namespace Vantrel::UI
