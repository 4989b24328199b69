#pragma once

#include "platform/ui/Font.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Vantrel::Platform
{

// A TrueType font read with SDL2_ttf: its own advances and line height for layout, and glyph bitmaps at any
// pixel size for the renderer. Main thread only.
class TtfFont final : public Font
{
public:
    struct Bitmap
    {
        int width = 0;
        int height = 0;
        // Pixels above the baseline at the top of the bitmap.
        int ascent = 0;
        std::vector<std::uint8_t> alpha;
    };

    static std::shared_ptr<TtfFont> Open(const std::filesystem::path& path, std::string& error);
    // The first font under "<content>/fonts" (sorted by name), else the system's DejaVu Sans.
    static std::shared_ptr<TtfFont> OpenDefault(std::string& error);
    ~TtfFont() override;
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    float Advance(char32_t character, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    const std::filesystem::path& Path() const { return _path; }

    // Whether the face has a glyph of its own for the character.
    bool Provides(char32_t character) const;
    // Pixels from the top of a glyph bitmap of Rasterize to its baseline at a pixel size.
    int Ascent(int pixelSize) const;

    // The glyph at a pixel size (1..256) in white with its coverage as alpha; false for a character the font
    // cannot draw.
    bool Rasterize(char32_t character, int pixelSize, bool bold, bool italic, Bitmap& bitmap) const;

private:
    TtfFont(std::string name, std::filesystem::path path);

    static constexpr int kMetricSize = 64;

    std::filesystem::path _path;
    _TTF_Font* _metrics = nullptr;
    _TTF_Font* _raster = nullptr;
    float _lineSkip = 1.2f;                                // em
    mutable std::unordered_map<char32_t, float> _advances; // em
    mutable int _rasterSize = 0;
    mutable int _rasterStyle = -1;
};

} // namespace Vantrel::Platform
