/*
 * Builds a sprite atlas from two content loads that run one after the other, because the texture's
 * address is known only once the JSON description has arrived. Each failure found here carries the
 * atlas's own address in its message.
 */
#include "session/scenes/SpriteAtlasContentLoader.h"

#include "platform/content/ContentSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "session/assets/TextureAssetTraits.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

Platform::Task<std::shared_ptr<Platform::SpriteAtlas>>
SpriteAtlasContentLoader::Load(Platform::Content::ContentSystem& content,
                               Platform::Content::ResourceLocationPtr location)
{
    const std::string address = location->PrimaryKey();
    Platform::Task<std::shared_ptr<nlohmann::json>> descriptionLoad =
        content.LoadAssetAsync<nlohmann::json>(location).GetTask();
    const std::shared_ptr<nlohmann::json> description = co_await descriptionLoad;
    // The order of the checks matters: operator[] on this non-const object would insert a missing
    // "texture" as null into the shared description, so contains() has to come first.
    if (!description || !description->is_object() || !description->contains("texture") ||
        !(*description)["texture"].is_string())
    {
        throw std::runtime_error("the sprite atlas '" + address + "' names no texture");
    }
    const std::string textureAddress = (*description)["texture"].get<std::string>();
    Platform::Task<std::shared_ptr<Platform::Texture2D>> textureLoad =
        content.LoadAssetAsync<Platform::Texture2D>(Platform::Content::ContentKey(textureAddress)).GetTask();
    const std::shared_ptr<Platform::Texture2D> texture = co_await textureLoad;
    // The loaded description is shared, so "texture" is removed from a copy; the atlas builder
    // then sees only the sprite members, and other holders of the description keep theirs.
    nlohmann::json sprites = *description;
    sprites.erase("texture");
    std::string error;
    std::shared_ptr<Platform::SpriteAtlas> atlas =
        Platform::SpriteAtlas::FromDescription(sprites.dump(), texture, error);
    if (!atlas)
    {
        throw std::runtime_error("the sprite atlas '" + address + "' is broken: " + error);
    }
    co_return atlas;
}

} // namespace Vantrel::Engine
