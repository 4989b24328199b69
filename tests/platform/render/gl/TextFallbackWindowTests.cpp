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
// A face whose ascent is well below the main face's (72 against 84 pixels at 90).
const char* const kLowAscentFace = "/usr/share/fonts/truetype/nanum/NanumGothicCoding.ttf";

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
    // "H김민수" at 80 units: "H" 40 units wide with the font's metrics, each Hangul syllable 80.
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

// A fallback face with another ascent is moved onto the main face's baseline: a Latin H and a full-width H
// (which only the fallback face has) end on about the same pixel row.
TEST(TextFallbackWindowTest, AFallbackFaceWithAnotherAscentStandsOnTheMainBaseline)
{
    ASSERT_TRUE(std::filesystem::exists(kLowAscentFace))
        << kLowAscentFace << " is missing (scripts/packages.txt)";
    REQUIRE_WINDOW(window);
    std::string error;
    auto renderer = GlRenderer::Create(*window, error);
    ASSERT_NE(renderer, nullptr) << error;
    Engine engine;

    auto fallback = std::make_shared<Font>("fallback");
    fallback->SetFaceFile(kLowAscentFace);
    auto font = std::make_shared<Font>("main");
    font->SetFallbackSource([fallback](Font::Fallbacks& fonts) { fonts.push_back(fallback); });
    Canvas& canvas = UIFactory::CreateCanvas("Canvas");
    Text& text = UIFactory::CreateText("Letters", canvas.transform(), "H\uff28", {160.0f, 120.0f});
    text.SetFontSize(80);
    text.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    text.SetFont(font);
    engine.Step(1.0f / 60.0f);
    renderer->Render();
    const auto frame = renderer->CaptureFrame();
    const int cx = window->Width() / 2;
    const int cy = window->Height() / 2;
    const Ink latin = InkIn(*frame, cx - 80, cx - 40, cy - 60, cy + 60);
    const Ink wide = InkIn(*frame, cx - 40, cx + 80, cy - 60, cy + 60);
    ASSERT_GT(latin.pixels, 100);
    ASSERT_GT(wide.pixels, 100);
    ASSERT_TRUE(latin.lowestRow && wide.lowestRow);
    // The full-width letter's own design ends 3 pixels below the baseline; without the move it would end 8
    // pixels above the Latin one.
    EXPECT_NEAR(*wide.lowestRow, *latin.lowestRow, 4);
}

} // namespace
