/*
 * Covers the way from image bytes to sprites: textures that encode and load pictures, sprites cut
 * from a texture by a rectangle, and atlases that find sprites by name. Texture rows run bottom-up
 * while image files store them top-down, so several checks use pixels whose place would reveal a
 * missing flip. Bad input is expected to be refused through a false or null result, with the
 * texture left as it was.
 */
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// Encodes three-channel pixels, top row first, as a JPEG in memory. The encoder hands over its
// output in pieces, so the callback appends each one to the vector passed as context; it captures
// nothing because the library takes a plain function pointer. The rgb vector must hold width *
// height * 3 bytes.
std::vector<std::uint8_t> WriteJpeg(int width, int height, const std::vector<std::uint8_t>& rgb)
{
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size)
        {
            auto* bytes = static_cast<std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(context)->insert(
                static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
        },
        &out, width, height, 3, rgb.data(), 95);
    return out;
}

TEST(Texture2DTest, PngRoundTripKeepsPixelsAndBottomUpRows)
{
    Texture2D texture(3, 2);
    texture.SetPixel(0, 0, Color::Red());  // bottom-left
    texture.SetPixel(2, 1, Color::Blue()); // top-right
    texture.SetPixel(1, 1, Color(0, 1, 0, 0.5f));
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // The second byte of the PNG signature is the letter P.
    EXPECT_EQ(png[1], 'P');

    // Starts at another size on purpose: loading has to resize the texture to the picture's 3 x 2.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    ASSERT_EQ(loaded.Width(), 3);
    ASSERT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(loaded.GetPixel32(2, 1), Color32(0, 0, 255, 255));
    // An alpha of 0.5 is stored as 128, since 0.5 * 255 = 127.5 is rounded up.
    EXPECT_EQ(loaded.GetPixel32(1, 1), Color32(0, 255, 0, 128));
    // Pixels that were never set are transparent black, and the file keeps that too.
    EXPECT_EQ(loaded.GetPixel32(1, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());
}

TEST(Texture2DTest, JpegDecodesToOpaquePixels)
{
    // Top half white, bottom half black, as a file stores rows top-down.
    const int w = 16;
    const int h = 16;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w * h * 3));
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            // File rows 0 to 7 are white and 8 to 15 black.
            const std::uint8_t v = y < h / 2 ? 255 : 0;
            for (int c = 0; c < 3; ++c)
            {
                rgb[static_cast<std::size_t>((y * w + x) * 3 + c)] = v;
            }
        }
    }
    const auto jpeg = WriteJpeg(w, h, rgb);
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(jpeg));
    EXPECT_EQ(texture.Width(), 16);
    EXPECT_EQ(texture.Format(), TextureFormat::RGBA32);
    // Texture row 14 is file row 1, in the white half, and row 1 is file row 14, in the black
    // half. JPEG loses some precision, so the values are compared with limits and not for
    // equality.
    const Color32 top = texture.GetPixel32(4, 14);
    const Color32 bottom = texture.GetPixel32(4, 1);
    EXPECT_GT(top.r, 240);
    EXPECT_LT(bottom.r, 15);
    EXPECT_EQ(top.a, 255);
}

TEST(Texture2DTest, BytesThatAreNoPictureLeaveTheTextureAlone)
{
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Color::White());
    const std::vector<std::vector<std::uint8_t>> inputs = {
        {},
        {1, 2, 3, 4, 5},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0}, // a PNG signature with nothing behind it
        {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         // another format
    };
    // The one texture is used for all inputs, so a failed load that changed it would also show in
    // the rounds after it.
    for (const auto& bytes : inputs)
    {
        EXPECT_FALSE(texture.LoadImage(bytes));
        EXPECT_EQ(texture.Width(), 2);
        EXPECT_EQ(texture.GetPixel32(0, 0), Color32(255, 255, 255, 255));
    }
}

TEST(Texture2DTest, OversizedPictureIsRefusedFromItsHeader)
{
    // A valid PNG header claiming 100000 x 1 pixels: refused before any pixel is decoded.
    Texture2D wide(1, 1);
    std::vector<std::uint8_t> png = wide.EncodeToPNG();
    // The header bytes written below must exist: 8 of signature, then 4 of chunk length and 4 of
    // chunk type put the width at offset 16.
    ASSERT_GE(png.size(), 24u);
    const std::uint32_t width = 100000;
    // PNG numbers are stored with the highest byte first: 100000 is 0x000186A0, so the bytes are
    // 00, 01, 86 and A0.
    png[16] = static_cast<std::uint8_t>(width >> 24);
    png[17] = static_cast<std::uint8_t>(width >> 16);
    png[18] = static_cast<std::uint8_t>(width >> 8);
    png[19] = static_cast<std::uint8_t>(width);
    Texture2D texture(1, 1);
    EXPECT_FALSE(texture.LoadImage(png));
    EXPECT_EQ(texture.Width(), 1);
}

TEST(Texture2DTest, PixelAccessClampsReadsAndIgnoresOutOfRangeWrites)
{
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, Color::Red());
    texture.SetPixel(5, 5, Color::Blue());
    // Reading at (9, 9) is clamped to the corner (1, 1), which is red. It also shows that the
    // write at (5, 5) was dropped: had it been clamped in the same way, the corner would be blue.
    EXPECT_EQ(texture.GetPixel32(9, 9), Color32(255, 0, 0, 255));
    // A 2 x 2 texture needs exactly four colours, so three are refused.
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(texture.SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4))));
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(1, 2, 3, 4));
}

class SpriteTest : public ::testing::Test
{
protected:
    Engine engine; // for the error log
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(64, 32);
};

TEST_F(SpriteTest, CreateChecksItsRectangle)
{
    auto whole = Sprite::Create(texture, Rect(0, 0, 64, 32), Vector2(0, 0));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Pivot(), Vector2(0, 0));
    // 100 pixels per unit is the default, so 64 x 32 pixels measure 0.64 x 0.32 units.
    EXPECT_FLOAT_EQ(whole->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(whole->WorldSize(), Vector2(0.64f, 0.32f));

    auto centred = Sprite::Create(texture, Rect(16, 0, 32, 16), Vector2(0.5f, 0.5f), 16.0f);
    ASSERT_NE(centred, nullptr);
    // The pivot is given as a fraction but reported in pixels of the sprite's own rectangle: half
    // of 32 x 16 is (16, 8), whatever the rectangle's offset in the texture.
    EXPECT_EQ(centred->Pivot(), Vector2(16, 8));

    // Refused in turn: no texture, a rectangle one pixel wider than the texture, an empty
    // rectangle, and zero pixels per unit, which would make the world size a division by zero.
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 65, 32), Vector2()), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 0, 32), Vector2()), nullptr);
    EXPECT_EQ(Sprite::Create(texture, Rect(0, 0, 8, 8), Vector2(), 0.0f), nullptr);
}

TEST_F(SpriteTest, AtlasFindsSpritesByExactNameFirstOneWins)
{
    SpriteAtlas atlas("Icons");
    auto a = Sprite::Create(texture, Rect(0, 0, 8, 8), Vector2());
    a->SetName("coin");
    auto b = Sprite::Create(texture, Rect(8, 0, 8, 8), Vector2());
    b->SetName("coin");
    EXPECT_TRUE(atlas.Add(a));
    // The second sprite of the same name is turned away and does not replace the first, and a null
    // sprite is not stored either, so the count stays at 1.
    EXPECT_FALSE(atlas.Add(b));
    EXPECT_FALSE(atlas.Add(nullptr));
    EXPECT_EQ(atlas.GetSprite("coin"), a);
    EXPECT_EQ(atlas.GetSprite("Coin"), nullptr);
    EXPECT_EQ(atlas.SpriteCount(), 1);
}

TEST_F(SpriteTest, AtlasFromDescription)
{
    std::string error;
    // The first sprite gives only what is required and the second every optional value, so one
    // description checks both the defaults and the parsing.
    auto atlas = SpriteAtlas::FromDescription(
        R"({"name": "Tiers", "sprites": [
              {"name": "gold", "rect": [0, 0, 32, 32]},
              {"name": "silver", "rect": [32, 0, 32, 32], "pivot": [0, 1], "pixelsPerUnit": 32,
               "border": [1, 2, 3, 4]}]})",
        texture, error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->Name(), "Tiers");
    ASSERT_EQ(atlas->SpriteCount(), 2);
    auto silver = atlas->GetSprite("silver");
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->Rect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(silver->NormalizedPivot(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(silver->PixelsPerUnit(), 32.0f);
    EXPECT_EQ(silver->Border(), Vector4(1, 2, 3, 4));
    // A sprite without a pivot gets the centre.
    EXPECT_EQ(atlas->GetSprite("gold")->NormalizedPivot(), Vector2(0.5f, 0.5f));

    // Each text breaks one thing or another: the syntax, the atlas name, a rectangle wider than
    // the 64 pixel texture, a string in place of a number, a sprite without a name.
    const char* bad[] = {
        "not json",
        R"({"sprites": []})",
        R"({"name": "x", "sprites": [{"name": "a", "rect": [0, 0, 65, 1]}]})",
        R"({"name": "x", "sprites": [{"name": "a", "rect": [0, 0, "1", 1]}]})",
        R"({"name": "x", "sprites": [{"rect": [0, 0, 1, 1]}]})",
    };
    for (const char* text : bad)
    {
        // Cleared in each round, otherwise the message of an earlier text would satisfy the check.
        error.clear();
        EXPECT_EQ(SpriteAtlas::FromDescription(text, texture, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
} // namespace Vantrel::Platform
