#pragma once

// Screens drawn by the GL renderer into a hidden 1280 x 720 window: the shipped prefabs served by a content
// system of their own, a screen manager with its three layers, and the window with its renderer. Without a
// display a case skips; its pictures are saved under <build>/screenshots.

#include "app/startup/StartupPrefabs.h"
#include "framework/ui/UIManager.h"
#include "platform/content/ContentPrefabs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Color32.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "tests/support/content/ShippedContent.h"
#include "tests/support/ui/ScreenManagerRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Testing
{

// Whether each channel of the pixel lies within `tolerance` of (r, g, b).
inline ::testing::AssertionResult NearColour(const Platform::Color32& pixel, int r, int g, int b,
                                             int tolerance = 14)
{
    if (std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
        std::abs(pixel.b - b) <= tolerance)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b)
                                         << " is not near " << r << "," << g << "," << b;
}

// The pixels of a 1280 x 720 picture that show some shade of a colour (its channels in the colour's
// proportions, within 3 levels, green at least 40), counted inside an area and outside it.
struct ShadeCount
{
    int inside = 0;
    int outside = 0;
};
inline ShadeCount CountShades(const Platform::Texture2D& picture, float r, float g, float b,
                              const std::function<bool(int x, int y)>& inArea)
{
    ShadeCount count;
    for (int y = 0; y < 720; ++y)
    {
        for (int x = 0; x < 1280; ++x)
        {
            const Platform::Color32 pixel = picture.GetPixel32(x, y);
            if (pixel.g < 40 || std::abs(pixel.r * g - pixel.g * r) > 3.0f ||
                std::abs(pixel.b * g - pixel.g * b) > 3.0f)
            {
                continue;
            }
            ++(inArea(x, y) ? count.inside : count.outside);
        }
    }
    return count;
}

class ScreenWindowFixture : public ::testing::Test
{
protected:
    // Opens the window and its renderer; skips the case without a display. Callers return when the case
    // was skipped or failed: `if (!OpenWindow("...")) return;`.
    bool OpenWindow(const char* title)
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
        {
            // The skip marks the running case; the macro itself only returns from the lambda.
            [] { GTEST_SKIP() << "no DISPLAY (run under xvfb-run)"; }();
            return false;
        }
        Platform::WindowOptions options;
        options.Title = title;
        options.Width = 1280;
        options.Height = 720;
        options.Hidden = true;
        options.VSync = false;
        std::string error;
        window = Platform::Window::Open(options, error);
        EXPECT_NE(window, nullptr) << error;
        if (window == nullptr)
        {
            return false;
        }
        renderer = Platform::GlRenderer::Create(*window, error);
        EXPECT_NE(renderer, nullptr) << error;
        return renderer != nullptr;
    }

    // Registers every shipped prefab and makes the screen manager.
    void LoadShippedPrefabs()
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
        screens = std::make_unique<ScreenManagerRoot>();
    }

    Core::UIManager& Manager() { return screens->Manager(); }

    // Two frames stepped, then the picture drawn and read back.
    std::shared_ptr<Platform::Texture2D> Draw()
    {
        engine.Step(0.016f);
        engine.Step(0.016f);
        renderer->Render();
        return renderer->CaptureFrame();
    }

    // Saves the last drawn picture as <screenshots>/<name>.
    void Save(const std::string& name)
    {
        const char* binary = std::getenv("VANTREL_BINARY_DIR");
        const auto folder = binary != nullptr
                                ? std::filesystem::path(binary) / "screenshots"
                                : std::filesystem::temp_directory_path() / "vantrel-screenshots";
        std::string error;
        EXPECT_TRUE(renderer->SaveScreenshot(folder / name, error)) << error;
    }

    Platform::Engine engine;
    std::unique_ptr<Engine::Testing::ShippedContent> content =
        std::make_unique<Engine::Testing::ShippedContent>(VANTREL_CONTENT_DIR);
    std::unique_ptr<ScreenManagerRoot> screens;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::GlRenderer> renderer;
};

} // namespace Vantrel::Testing
