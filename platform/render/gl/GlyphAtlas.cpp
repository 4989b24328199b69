/*
 * Turns glyphs into rectangles of one shared texture, rasterizing each on its first request and
 * answering later ones from a map. A pen moves along a row, then down to the next; a glyph that no
 * longer fits below empties the whole atlas. Find returns a reference into the map, so it and its
 * coordinates hold only until a later Find causes a reset.
 */
#include "platform/render/gl/GlyphAtlas.h"

#include "platform/render/gl/TtfFont.h"

#include <vector>

namespace Vantrel::Platform
{

GlyphAtlas::GlyphAtlas(const GlFunctions& gl, int size) : _gl(gl), _size(size)
{
    _gl.GenTextures(1, &_texture);
    Reset();
}

GlyphAtlas::~GlyphAtlas()
{
    _gl.DeleteTextures(1, &_texture);
}

void GlyphAtlas::Reset()
{
    _entries.clear();
    _penX = 1;
    _penY = 1;
    _rowHeight = 0;
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(_size) * static_cast<std::size_t>(_size),
                                          0);
    _gl.BindTexture(GL_TEXTURE_2D, _texture);
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, _size, _size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const TtfFont& font, char32_t character, int pixelSize, bool bold,
                                          bool italic)
{
    const Key key{&font, character, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0)};
    if (auto it = _entries.find(key); it != _entries.end())
    {
        return it->second;
    }
    Entry entry;
    TtfFont::Bitmap bitmap;
    // The 2 leaves a texel free on each side, so a 1024 atlas takes glyphs up to 1022. Spaces and
    // failed glyphs are stored as not drawable, which saves rasterizing them again.
    if (character != U' ' && font.Rasterize(character, pixelSize, bold, italic, bitmap) && bitmap.width > 0 &&
        bitmap.height > 0 && bitmap.width + 2 <= _size && bitmap.height + 2 <= _size)
    {
        // With size 1024 and the pen at 1000, a width of 23 still fits and 24 starts a new row.
        if (_penX + bitmap.width + 1 > _size)
        {
            _penX = 1;
            _penY += _rowHeight + 1;
            _rowHeight = 0;
        }
        if (_penY + bitmap.height + 1 > _size)
        {
            // The glyph fits once the pen is back at 1, 1, as its size was checked above. Its own
            // entry is added afterwards, so the clearing does not lose it.
            Reset();
        }
        _gl.BindTexture(GL_TEXTURE_2D, _texture);
        // Bitmap rows have no padding; under GL's default alignment of 4, a row of 5 bytes would
        // be read as 8.
        _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        _gl.TexSubImage2D(GL_TEXTURE_2D, 0, _penX, _penY, bitmap.width, bitmap.height, GL_RED,
                          GL_UNSIGNED_BYTE, bitmap.alpha.data());
        const float size = static_cast<float>(_size);
        entry.u0 = static_cast<float>(_penX) / size;
        entry.v0 = static_cast<float>(_penY) / size;
        entry.u1 = static_cast<float>(_penX + bitmap.width) / size;
        entry.v1 = static_cast<float>(_penY + bitmap.height) / size;
        entry.width = bitmap.width;
        entry.height = bitmap.height;
        entry.ascent = bitmap.ascent;
        entry.drawable = true;
        _penX += bitmap.width + 1;
        _rowHeight = std::max(_rowHeight, bitmap.height);
    }
    return _entries.emplace(key, entry).first->second;
}

} // namespace Vantrel::Platform
