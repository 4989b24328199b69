#pragma once

#include "platform/render/gl/GlFunctions.h"

#include <cstdint>
#include <unordered_map>

namespace Vantrel::Platform
{

class TtfFont;

// Glyph bitmaps packed in rows into one single-channel GL texture. When the texture is full it is emptied
// and refilled with the glyphs asked for from then on.
class GlyphAtlas
{
public:
    struct Entry
    {
        // Texture coordinates: (u0, v0) the bitmap's top-left, (u1, v1) its bottom-right.
        float u0 = 0;
        float v0 = 0;
        float u1 = 0;
        float v1 = 0;
        int width = 0;
        int height = 0;
        int ascent = 0;
        bool drawable = false;
    };

    GlyphAtlas(const GlFunctions& gl, int size = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Entry& Find(const TtfFont& font, char32_t character, int pixelSize, bool bold, bool italic);
    GLuint Texture() const { return _texture; }
    std::size_t GlyphCount() const { return _entries.size(); }

private:
    struct Key
    {
        const TtfFont* font;
        char32_t character;
        int pixelSize;
        int style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const noexcept
        {
            std::size_t h = std::hash<const void*>()(key.font);
            h ^= std::hash<std::uint64_t>()((static_cast<std::uint64_t>(key.character) << 20) ^
                                            (static_cast<std::uint64_t>(key.pixelSize) << 2) ^
                                            static_cast<std::uint64_t>(key.style)) +
                 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            return h;
        }
    };

    void Reset();

    const GlFunctions& _gl;
    int _size;
    GLuint _texture = 0;
    int _penX = 1;
    int _penY = 1;
    int _rowHeight = 0;
    std::unordered_map<Key, Entry, KeyHash> _entries;
};

} // namespace Vantrel::Platform
