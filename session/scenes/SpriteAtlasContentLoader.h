#pragma once

#include "platform/async/Task.h"
#include "platform/content/ResourceLocation.h"

#include <memory>

namespace Vantrel::Platform
{
class SpriteAtlas;
}
namespace Vantrel::Platform::Content
{
class ContentSystem;
}

namespace Vantrel::Engine
{

// Loads a sprite atlas of the content system. An atlas is a JSON description (the sprite atlas description
// of the render layer plus "texture": the content address of its PNG or JPEG texture); the description is
// loaded, then its texture, and the atlas is built from the two. Fails with std::runtime_error naming the
// atlas when either cannot be loaded or they do not fit together.
class SpriteAtlasContentLoader
{
public:
    SpriteAtlasContentLoader() = delete;

    static Platform::Task<std::shared_ptr<Platform::SpriteAtlas>>
    Load(Platform::Content::ContentSystem& content, Platform::Content::ResourceLocationPtr location);
};

} // namespace Vantrel::Engine
