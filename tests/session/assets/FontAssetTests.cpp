// A font asset's bytes name its metrics and, optionally, the TrueType file it is drawn with; the platform
// font it gives lists the asset's fallback table as it stands when asked, so fallbacks merged after start-up
// reach the renderer.

#include "session/assets/FontAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{
namespace
{

TEST(FontAssetBytes, NameTheFaceFileAndListTheFallbackTableAsItStands)
{
    auto main = FontAsset::Parse(R"({"name": "main", "advanceEm": 0.5, "lineHeightEm": 1.2})");
    const auto fallback = FontAsset::Parse(
        R"({"name": "fallback", "advanceEm": 0.5, "file": "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"})");
    ASSERT_TRUE(main && fallback);
    EXPECT_EQ(main->Font()->FaceFile(), "");
    EXPECT_EQ(fallback->Font()->FaceFile(), "/usr/share/fonts/truetype/nanum/NanumGothic.ttf");
    EXPECT_FLOAT_EQ(main->Font()->Advance(U'A', 10.0f), 5.0f);

    Platform::Font::Fallbacks listed;
    main->Font()->CollectFallbacks(listed);
    EXPECT_TRUE(listed.empty());
    main->FallbackFontTable.push_back(fallback);
    main->FallbackFontTable.push_back(nullptr);
    main->Font()->CollectFallbacks(listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], fallback->Font());

    // The font outlives its asset without reaching it.
    const std::shared_ptr<const Platform::Font> font = main->Font();
    listed.clear();
    const std::weak_ptr<FontAsset> gone = main;
    main.reset();
    EXPECT_TRUE(gone.expired());
    font->CollectFallbacks(listed);
    EXPECT_TRUE(listed.empty());
}

TEST(FontAssetBytes, AFileThatIsNoPathIsRefused)
{
    EXPECT_THROW(FontAsset::Parse(R"({"name": "main", "file": 3})"), std::runtime_error);
    EXPECT_THROW(FontAsset::Parse(R"({"advanceEm": 0.5})"), std::runtime_error);
}

} // namespace
} // namespace Vantrel::Engine
