/*
 * Tells the content system how to turn the bytes of a file into a Texture2D named after its
 * primary key; bytes that cannot be read as a picture raise an exception.
 */
#pragma once

#include "platform/content/ContentAssetTraits.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <stdexcept>

namespace Vantrel::Platform::Content
{

// Textures of the content system are PNG or JPEG files.
template <> struct ContentAssetTraits<Platform::Texture2D>
{
    static std::shared_ptr<Platform::Texture2D> Decode(std::span<const std::uint8_t> bytes,
                                                       const ResourceLocation& location)
    {
        // The 1 by 1 size is only a start, giving LoadImage an object to fill.
        auto texture = std::make_shared<Platform::Texture2D>(1, 1);
        if (!texture->LoadImage(bytes))
        {
            throw std::runtime_error("'" + location.PrimaryKey() + "' is not a PNG or JPEG picture");
        }
        texture->SetName(location.PrimaryKey());
        return texture;
    }
};

} // namespace Vantrel::Platform::Content
