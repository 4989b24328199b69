/*
 * Keeps at most one of two texture sources: each setter stores its own, resets the other and marks
 * the vertices dirty, and MainTexture turns whichever is set into a plain texture.
 */
#include "platform/ui/RawImage.h"

namespace Vantrel::Platform
{

// Copies share their textures with the original.
RawImage::RawImage(const RawImage& other)
    : Cloneable(other), _texture(other._texture), _renderTexture(other._renderTexture)
{
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture)
{
    _texture = std::move(texture);
    _renderTexture.reset();
    SetVerticesDirty();
}

void RawImage::SetTexture(std::shared_ptr<RenderTexture> texture)
{
    _renderTexture = std::move(texture);
    _texture.reset();
    SetVerticesDirty();
}

std::shared_ptr<Texture2D> RawImage::MainTexture() const
{
    if (_renderTexture != nullptr)
    {
        return _renderTexture->ColorBuffer();
    }
    return _texture;
}

} // namespace Vantrel::Platform
