/*
 * Opens a font twice through SDL_ttf so that layout and drawing don't disturb each other. One
 * handle stays at kMetricSize and yields advances and line height as fractions of an em, which
 * scale to any font size; the other is resized and restyled as glyphs are rasterized. The const
 * methods change the cached advances and the raster handle's remembered size and style, so calls
 * must not overlap between threads.
 */
#include "platform/render/gl/TtfFont.h"

#include "platform/engine/Application.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

namespace Vantrel::Platform
{

TtfFont::TtfFont(std::string name, std::filesystem::path path) : Font(std::move(name)), _path(std::move(path))
{
}

std::shared_ptr<TtfFont> TtfFont::Open(const std::filesystem::path& path, std::string& error)
{
    if (TTF_Init() != 0)
    {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    // From here the destructor balances TTF_Init: on a failed open below it closes whichever
    // handle did open and calls TTF_Quit. A failed TTF_Init returns before this object exists, so
    // nothing is undone.
    std::shared_ptr<TtfFont> font(new TtfFont(path.stem().string(), path));
    font->_metrics = TTF_OpenFont(path.string().c_str(), kMetricSize);
    font->_raster = TTF_OpenFont(path.string().c_str(), kMetricSize);
    if (font->_metrics == nullptr || font->_raster == nullptr)
    {
        error = "cannot open font " + path.string() + ": " + TTF_GetError();
        return nullptr;
    }
    font->_lineSkip = static_cast<float>(TTF_FontLineSkip(font->_metrics)) / kMetricSize;
    return font;
}

std::shared_ptr<TtfFont> TtfFont::OpenDefault(std::string& error)
{
    std::vector<std::filesystem::path> candidates;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(Application::ContentPath()) / "fonts";
    if (std::filesystem::is_directory(folder, ec))
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        {
            const auto ext = entry.path().extension().string();
            if (ext == ".ttf" || ext == ".otf" || ext == ".TTF")
            {
                candidates.push_back(entry.path());
            }
        }
        // Directory iteration has no specified order; sorting makes the choice repeatable.
        std::sort(candidates.begin(), candidates.end());
    }
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    std::string last;
    for (const auto& path : candidates)
    {
        if (auto font = Open(path, last))
        {
            return font;
        }
    }
    error = last.empty() ? std::string("no font found") : last;
    return nullptr;
}

TtfFont::~TtfFont()
{
    if (_metrics != nullptr)
    {
        TTF_CloseFont(_metrics);
    }
    if (_raster != nullptr)
    {
        TTF_CloseFont(_raster);
    }
    // Fonts must be closed before the library shuts down.
    TTF_Quit();
}

// Measures a character once at kMetricSize and keeps the result in em. An advance of 32 pixels
// gives 32 / 64 = 0.5 em, or 10 at font size 20. A character that cannot be measured is cached as
// 0.5 em.
float TtfFont::Advance(char32_t character, float fontSize) const
{
    auto it = _advances.find(character);
    if (it == _advances.end())
    {
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        float em = 0.5f;
        if (TTF_GlyphMetrics32(_metrics, static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY,
                               &advance) == 0)
        {
            em = static_cast<float>(advance) / kMetricSize;
        }
        it = _advances.emplace(character, em).first;
    }
    return it->second * fontSize;
}

float TtfFont::LineHeight(float fontSize) const
{
    return _lineSkip * fontSize;
}

bool TtfFont::Provides(char32_t character) const
{
    return TTF_GlyphIsProvided32(_metrics, static_cast<Uint32>(character)) != 0;
}

int TtfFont::Ascent(int pixelSize) const
{
    pixelSize = std::clamp(pixelSize, 1, 256);
    // Rasterize shares this handle and _rasterSize, so the two must change together.
    if (_rasterSize != pixelSize)
    {
        TTF_SetFontSize(_raster, pixelSize);
        _rasterSize = pixelSize;
    }
    return TTF_FontAscent(_raster);
}

bool TtfFont::Rasterize(char32_t character, int pixelSize, bool bold, bool italic, Bitmap& bitmap) const
{
    pixelSize = std::clamp(pixelSize, 1, 256);
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    if (_rasterSize != pixelSize)
    {
        TTF_SetFontSize(_raster, pixelSize);
        _rasterSize = pixelSize;
    }
    // _rasterStyle starts at -1, which no style equals, so the first call sets the style.
    if (_rasterStyle != style)
    {
        TTF_SetFontStyle(_raster, style);
        _rasterStyle = style;
    }
    // The false returns all come before bitmap is written, so the caller's bitmap is then
    // unchanged.
    if (TTF_GlyphIsProvided32(_raster, static_cast<Uint32>(character)) == 0)
    {
        return false;
    }
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(_raster, static_cast<Uint32>(character), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
    {
        return false;
    }
    // RGBA32 fixes the byte order as R, G, B, A on any machine, so coverage is byte 3 of each
    // pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr)
    {
        return false;
    }
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.ascent = TTF_FontAscent(_raster);
    bitmap.alpha.assign(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h), 0);
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
    {
        // Rows are pitch bytes apart, which may be more than width * 4.
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
        {
            bitmap.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) +
                         static_cast<std::size_t>(x)] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

} // namespace Vantrel::Platform
