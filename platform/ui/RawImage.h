#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace Vantrel::Platform
{

// Shows a texture over its rectangle: a picture, or the pixels of a render texture as they are when drawn
// (a video's or a camera's). Without a texture it shows its colour.
class RawImage : public Cloneable<RawImage, Graphic>
{
public:
    RawImage() = default;
    RawImage(const RawImage& other);

    void SetTexture(std::shared_ptr<Texture2D> texture);
    void SetTexture(std::shared_ptr<RenderTexture> texture);
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _renderTexture; }
    // The pixels drawn: the picture, the render texture's (null while it is released), or null.
    std::shared_ptr<Texture2D> MainTexture() const;

private:
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<RenderTexture> _renderTexture;
};

} // namespace Vantrel::Platform
