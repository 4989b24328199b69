#pragma once

#include "platform/render/gl/GlFunctions.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Vantrel::Platform
{

class Texture2D;

// GL copies of the game's textures, uploaded on first use and again after Texture2D::Apply; copies of
// textures nobody holds any more are freed by Collect.
class GlTextureCache
{
public:
    explicit GlTextureCache(const GlFunctions& gl);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture of `texture`; the white texture for null.
    GLuint Get(const std::shared_ptr<Texture2D>& texture);
    GLuint White() const { return _white; }
    void Collect();
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry
    {
        std::weak_ptr<Texture2D> owner;
        GLuint id = 0;
        std::uint64_t version = 0;
    };

    void Upload(GLuint id, const Texture2D& texture);

    const GlFunctions& _gl;
    GLuint _white = 0;
    std::unordered_map<const Texture2D*, Entry> _entries;
};

} // namespace Vantrel::Platform
