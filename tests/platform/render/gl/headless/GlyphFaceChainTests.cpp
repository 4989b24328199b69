#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/FontFaceCache.h"
#include "platform/render/gl/GlyphFaceChain.h"
#include "platform/render/gl/TtfFont.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Vantrel::Platform;

namespace
{

// The system faces the shipped fonts name (packages fonts-dejavu-core and fonts-nanum).
const char* const kLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kHangulFace = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

class GlyphFaceChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* file : {kLatinFace, kHangulFace})
        {
            ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing (scripts/packages.txt)";
        }
        std::string error;
        latin = TtfFont::Open(kLatinFace, error);
        ASSERT_NE(latin, nullptr) << error;
    }

    // A metrics font drawn with `file` whose fallbacks are `fallbacks`, as a font asset gives it.
    static std::shared_ptr<Font> MetricsFont(std::string file, Font::Fallbacks fallbacks = {})
    {
        auto font = std::make_shared<Font>("main");
        font->SetFaceFile(std::move(file));
        font->SetFallbackSource([fallbacks](Font::Fallbacks& out)
                                { out.insert(out.end(), fallbacks.begin(), fallbacks.end()); });
        return font;
    }

    Engine engine;
    std::shared_ptr<TtfFont> latin;
    FontFaceCache faces;
    GlyphFaceChain chain;
};

// Each character is drawn with the first face of the chain that has it; one no face has stays with the
// primary face (which draws nothing for it).
TEST_F(GlyphFaceChoice, EachCharacterTakesTheFirstFaceThatHasIt)
{
    const auto fallback = MetricsFont(kHangulFace);
    const auto font = MetricsFont("", {fallback});
    chain.Assign(*font, latin.get(), faces);
    ASSERT_EQ(chain.Size(), 2u);
    const TtfFont* hangul = faces.Open(kHangulFace);
    ASSERT_NE(hangul, nullptr);

    struct Case
    {
        char32_t character;
        const TtfFont* face;
    };
    const std::vector<Case> cases = {
        {U'A', latin.get()},          // both faces have it: the primary's
        {U'\u00e9', latin.get()},     // é
        {U'\ud55c', hangul},          // 한
        {U'\uae40', hangul},          // 김
        {U'\u30a2', hangul},          // ア
        {U'\U000e0000', latin.get()}, // in no face
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        EXPECT_EQ(chain.FaceFor(c.character), c.face);
    }
    EXPECT_FALSE(latin->Provides(U'\ud55c'));
    EXPECT_FALSE(chain.PrimaryIsOwn());
}

// The fallbacks are read when the chain is made, so a fallback added to the font's owner later is used;
// a fallback whose file is missing is warned about once and skipped, and the text still draws.
TEST_F(GlyphFaceChoice, FallbacksAreReadWhenDrawnAndAMissingFileOnlyWarns)
{
    auto listed = std::make_shared<Font::Fallbacks>();
    auto font = std::make_shared<Font>("main");
    font->SetFallbackSource([listed](Font::Fallbacks& out)
                            { out.insert(out.end(), listed->begin(), listed->end()); });

    chain.Assign(*font, latin.get(), faces);
    EXPECT_EQ(chain.FaceFor(U'\ud55c'), latin.get());

    std::vector<std::string> warnings;
    const auto previous = Debug::SetSink(
        [&warnings](LogType type, std::string_view message)
        {
            if (type == LogType::Warning)
            {
                warnings.emplace_back(message);
            }
        });
    listed->push_back(MetricsFont("/nonexistent/fonts/Missing.ttf"));
    listed->push_back(MetricsFont(kHangulFace));
    chain.Assign(*font, latin.get(), faces);
    chain.Assign(*font, latin.get(), faces);
    Debug::SetSink(previous);

    EXPECT_EQ(chain.Size(), 2u);
    EXPECT_EQ(chain.FaceFor(U'\ud55c'), faces.Open(kHangulFace));
    EXPECT_EQ(chain.FaceFor(U'A'), latin.get());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Missing.ttf"), std::string::npos);
}

// A font that is a face of its own draws with it; its fallback glyphs are placed on its baseline, so the
// faces' ascents at one size are what the renderer lines them up by.
TEST_F(GlyphFaceChoice, AFaceFontIsItsOwnPrimaryAndAscentsScaleWithSize)
{
    const auto fallback = MetricsFont(kHangulFace);
    latin->SetFallbackSource([fallback](Font::Fallbacks& out) { out.push_back(fallback); });
    chain.Assign(*latin, nullptr, faces);
    latin->SetFallbackSource({});
    ASSERT_EQ(chain.Primary(), latin.get());
    EXPECT_TRUE(chain.PrimaryIsOwn());
    EXPECT_EQ(chain.FaceFor(U'\ud55c'), faces.Open(kHangulFace));
    EXPECT_GT(latin->Ascent(40), latin->Ascent(20));
    EXPECT_NEAR(latin->Ascent(40), 2 * latin->Ascent(20), 2);
}

} // namespace
