#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

using namespace Vantrel::Platform;

namespace
{

const char* const kHangulFace = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// What a text drew in one column range of its rectangle: the lit pixels and the lowest lit row.
struct Ink
{
    int pixels = 0;
    std::optional<int> lowestRow;
};

Ink InkIn(const Texture2D& frame, int x0, int x1, int y0, int y1)
{
    Ink ink;
    for (int y = y0; y < y1; ++y)
    {
        for (int x = x0; x < x1; ++x)
        {
            if (frame.GetPixel32(x, y).r > 128)
            {
                ++ink.pixels;
                // Rows count up from the bottom of the picture.
                ink.lowestRow = ink.lowestRow ? std::min(*ink.lowestRow, y) : y;
            }
        }
    }
    return ink;
}

// A player name in Hangul draws with the fallback font's face instead of nothing, its glyphs standing on
// the Latin letters' baseline; the same text with a font that has no fallbacks draws only the Latin letter.
TEST(TextFallbackWindowTest, AHangulNameDrawsWithTheFallbackFaceOnTheLatinBaseline)
{
    ASSERT_TRUE(std::filesystem::exists(kHangulFace)) << kHangulFace << " is missing (scripts/packages.txt)";
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Engine engine;

    auto fallback = std::make_shared<Font>("fallback");
    fallback->SetFaceFile(kHangulFace);
    auto withFallback = std::make_shared<Font>("main");
    withFallback->SetFallbackSource([fallback](Font::Fallbacks& fonts) { fonts.push_back(fallback); });

    Canvas& canvas = UIFactory::CreateCanvas("Canvas");
    // "H김민수" at 80 units, each character 40 units wide with the font's metrics.
    Text& name = UIFactory::CreateText("Name", canvas.transform(), "H\uae40\ubbfc\uc218", {320.0f, 120.0f});
    name.SetFontSize(80);
    name.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    const int cx = window->Width() / 2;
    const int cy = window->Height() / 2;
    const auto draw = [&](std::shared_ptr<const Font> font)
    {
        name.SetFont(std::move(font));
        engine.Step(1.0f / 60.0f);
        renderer->Render();
        return renderer->CaptureFrame();
    };

    const auto drawn = draw(withFallback);
    const auto path = (std::getenv("VANTREL_BINARY_DIR") != nullptr
                           ? std::filesystem::path(std::getenv("VANTREL_BINARY_DIR")) / "screenshots"
                           : std::filesystem::temp_directory_path() / "vantrel-screenshots") /
                      "text_fallback_hangul.png";
    EXPECT_TRUE(renderer->SaveScreenshot(path, error)) << error;
    const Ink latin = InkIn(*drawn, cx - 160, cx - 120, cy - 60, cy + 60);
    const Ink hangul = InkIn(*drawn, cx - 120, cx + 160, cy - 60, cy + 60);
    EXPECT_GT(latin.pixels, 100);
    EXPECT_GT(hangul.pixels, 600);
    ASSERT_TRUE(latin.lowestRow && hangul.lowestRow);
    EXPECT_NEAR(*hangul.lowestRow, *latin.lowestRow, 14);

    const auto plain = draw(Font::Default());
    EXPECT_GT(InkIn(*plain, cx - 160, cx - 120, cy - 60, cy + 60).pixels, 100);
    EXPECT_EQ(InkIn(*plain, cx - 120, cx + 160, cy - 60, cy + 60).pixels, 0);
}

} // namespace
