/*
 * Keeps one GL texture per live Texture2D, keyed by its address, with a weak pointer to detect
 * when that address has changed hands and a version to detect changed pixels. Get creates or
 * refreshes the copy on demand, and Collect drops those whose owner is gone. The cache never keeps
 * a Texture2D alive.
 */
#include "platform/render/gl/GlTextureCache.h"

#include "platform/render/Texture2D.h"

namespace Vantrel::Platform
{

GlTextureCache::GlTextureCache(const GlFunctions& gl) : _gl(gl)
{
    _gl.GenTextures(1, &_white);
    _gl.BindTexture(GL_TEXTURE_2D, _white);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; with only level 0 present the texture would
    // be incomplete and not sample as white.
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache()
{
    for (auto& [key, entry] : _entries)
    {
        _gl.DeleteTextures(1, &entry.id);
    }
    _gl.DeleteTextures(1, &_white);
}

void GlTextureCache::Upload(GLuint id, const Texture2D& texture)
{
    _gl.BindTexture(GL_TEXTURE_2D, id);
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row 0 of a texture is its bottom, as GL's first row is.
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, texture.GetPixels32().data());
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = texture.WrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Binds the texture only when it uploads, so callers must bind the returned name themselves. The
// name holds until the entry is collected or replaced.
GLuint GlTextureCache::Get(const std::shared_ptr<Texture2D>& texture)
{
    if (!texture)
    {
        return _white;
    }
    auto it = _entries.find(texture.get());
    // The address alone proves nothing: an expired owner locks to null and so differs from the
    // texture asked for.
    if (it != _entries.end() && it->second.owner.lock() != texture)
    {
        // A new texture at the address of a freed one.
        _gl.DeleteTextures(1, &it->second.id);
        _entries.erase(it);
        it = _entries.end();
    }
    if (it == _entries.end())
    {
        Entry entry;
        entry.owner = texture;
        _gl.GenTextures(1, &entry.id);
        Upload(entry.id, *texture);
        entry.version = texture->Version();
        it = _entries.emplace(texture.get(), entry).first;
    }
    else if (it->second.version != texture->Version())
    {
        Upload(it->second.id, *texture);
        it->second.version = texture->Version();
    }
    return it->second.id;
}

void GlTextureCache::Collect()
{
    for (auto it = _entries.begin(); it != _entries.end();)
    {
        if (it->second.owner.expired())
        {
            _gl.DeleteTextures(1, &it->second.id);
            // erase returns the next entry, so the loop advances only when nothing was erased.
            it = _entries.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

} // namespace Vantrel::Platform
