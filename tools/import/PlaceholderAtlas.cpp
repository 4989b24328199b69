/*
 * Draws one square cell for each distinct sprite name into a single texture and records where each
 * sprite lies. Draw lays out the grid and has DrawCell paint every cell, with the background from
 * PanelColour and the character from Letter. Both depend on the name alone, so adding names may
 * move a picture but does not change it. Write then stores a finished Picture as an image and a
 * JSON description.
 */
#include "tools/import/PlaceholderAtlas.h"

#include "tools/import/PlaceholderGlyphs.h"

#include "platform/engine/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <set>

namespace Vantrel::Tools::Import
{

namespace
{

constexpr int kLetterScale = 6;

// Computed by hand because std::hash may differ between standard libraries, which would change the
// colours. Unsigned arithmetic wraps by definition, and the cast to unsigned char gives bytes
// above 127 the same value whether or not char is signed.
std::uint32_t Fnv1a(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The prefix must be given in lower case, since only the characters of the name are lowered. The
// name is shortened only after the whole prefix has matched, so a failed try leaves it intact for
// the next one.
bool StripPrefix(std::string_view& name, std::string_view prefix)
{
    if (name.size() < prefix.size())
    {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i)
    {
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i])
        {
            return false;
        }
    }
    name.remove_prefix(prefix.size());
    return true;
}

// Takes the lower left corner of the cell and leaves the gutter around the panel unpainted. With
// cells of 64 and a gutter of 2 the panel is 60 wide; the glyph covers 30 by 42, leaving 15 pixels
// at each side and 9 above and below.
void DrawCell(Platform::Texture2D& texture, int left, int bottom, std::string_view name)
{
    const int inner = PlaceholderAtlas::kCellPixels - 2 * PlaceholderAtlas::kGutterPixels;
    const int x0 = left + PlaceholderAtlas::kGutterPixels;
    const int y0 = bottom + PlaceholderAtlas::kGutterPixels;
    const Platform::Color panel = PlaceholderAtlas::PanelColour(name);
    const Platform::Color rim{panel.r * 0.6f, panel.g * 0.6f, panel.b * 0.6f, 1.0f};
    for (int y = 0; y < inner; ++y)
    {
        for (int x = 0; x < inner; ++x)
        {
            const bool edge = x < 3 || y < 3 || x >= inner - 3 || y >= inner - 3;
            texture.SetPixel(x0 + x, y0 + y, edge ? rim : panel);
        }
    }
    const PlaceholderGlyphs::Glyph& glyph = PlaceholderGlyphs::Of(PlaceholderAtlas::Letter(name));
    const int glyphWidth = PlaceholderGlyphs::kWidth * kLetterScale;
    const int glyphHeight = PlaceholderGlyphs::kHeight * kLetterScale;
    const int gx = x0 + (inner - glyphWidth) / 2;
    const int top = y0 + (inner + glyphHeight) / 2 - 1; // texture rows count from the bottom
    const Platform::Color ink{1.0f, 1.0f, 1.0f, 1.0f};
    for (int row = 0; row < PlaceholderGlyphs::kHeight; ++row)
    {
        for (int column = 0; column < PlaceholderGlyphs::kWidth; ++column)
        {
            if (!PlaceholderGlyphs::Lit(glyph, column, row))
            {
                continue;
            }
            for (int dy = 0; dy < kLetterScale; ++dy)
            {
                for (int dx = 0; dx < kLetterScale; ++dx)
                {
                    texture.SetPixel(gx + column * kLetterScale + dx, top - (row * kLetterScale + dy), ink);
                }
            }
        }
    }
}

} // namespace

char PlaceholderAtlas::Letter(std::string_view name)
{
    // Repeats until no prefix matches, so stacked prefixes go in any order: "UI_Icon_sword"
    // becomes "sword" and gives 'S'. Each match shortens the name, so the loop ends.
    while (StripPrefix(name, "img_") || StripPrefix(name, "ui_") || StripPrefix(name, "icon_"))
    {
    }
    for (const char c : name)
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
        {
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return '?';
}

Platform::Color PlaceholderAtlas::PanelColour(std::string_view name)
{
    // A hue from the name's hash, at a saturation and value that keep the white letter readable.
    const float hue = static_cast<float>(Fnv1a(name) % 360u) / 60.0f;
    const float saturation = 0.6f;
    const float value = 0.7f;
    const float chroma = value * saturation;
    const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = value - chroma;
    float r = 0, g = 0, b = 0;
    // The hue lies from 0 to just under 6, so default is the sector 5. A hash remainder of 90
    // gives hue 1.5 and x 0.21, hence red 0.21 and green 0.42; adding m, 0.28, yields 0.49, 0.70
    // and 0.28.
    switch (static_cast<int>(hue))
    {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

PlaceholderAtlas::Picture PlaceholderAtlas::Draw(const std::vector<std::string>& names)
{
    std::vector<std::string> unique;
    std::set<std::string> seen;
    for (const std::string& name : names)
    {
        if (seen.insert(name).second)
        {
            unique.push_back(name);
        }
    }
    const int count = static_cast<int>(unique.size());
    // The grid is kept nearly square: 5 names give 3 columns and 2 rows. No names at all still
    // give one blank cell, so the texture never has a size of zero.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = std::max(1, (count + columns - 1) / columns);
    Picture picture;
    picture.Texture = Platform::Texture2D(columns * kCellPixels, rows * kCellPixels);
    picture.Texture.SetName(kTextureAddress);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    const int inner = kCellPixels - 2 * kGutterPixels;
    for (int i = 0; i < count; ++i)
    {
        const int left = (i % columns) * kCellPixels;
        // Names fill the grid from the top left, while texture rows count upwards. With 2 rows,
        // the first name gets bottom 64 and the second row gets 0.
        const int bottom = (rows - 1 - i / columns) * kCellPixels;
        DrawCell(picture.Texture, left, bottom, unique[static_cast<size_t>(i)]);
        sprites.push_back({{"name", unique[static_cast<size_t>(i)]},
                           {"rect", {left + kGutterPixels, bottom + kGutterPixels, inner, inner}}});
    }
    picture.Texture.Apply();
    picture.Description = {{"name", kName}, {"texture", kTextureAddress}, {"sprites", std::move(sprites)}};
    return picture;
}

void PlaceholderAtlas::Write(const Picture& picture, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    Platform::AtomicFile::Write(folder / kTextureFile, picture.Texture.EncodeToPNG());
    // The ordered JSON type keeps keys as inserted, so the same names give the same text. The
    // temporary string outlives the view, as it lasts until the call is done.
    Platform::AtomicFile::Write(folder / kDescriptionFile,
                                std::string_view(picture.Description.dump(1) + "\n"));
}

} // namespace Vantrel::Tools::Import
