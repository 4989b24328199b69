/*
 * Maps an asset kind to the C++ type it is loaded as and to the function that builds the asset
 * from a file's bytes. DecoderOf asks TypeOf first and then picks the decode function in a switch
 * of its own, so a new loadable kind has to be added to both. A picture or controller that cannot
 * be decoded ends in an exception that names the asset's primary key.
 */
#include "platform/content/ContentAssetKinds.h"

#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel::Platform::Content
{

namespace
{

// The asset leaves as shared_ptr<void>, so the object behind it must be of the type that TypeOf
// names for the kind.
std::shared_ptr<void> DecodeSprite(std::span<const std::uint8_t> bytes, const ResourceLocation& location)
{
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes))
    {
        throw std::runtime_error("'" + location.PrimaryKey() + "' is not a PNG or JPEG picture");
    }
    texture->SetName(location.PrimaryKey());
    // Must be computed before the texture is moved into the sprite. A picture of 64 by 32 gives
    // the rectangle (0, 0, 64, 32).
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    auto sprite = Sprite::Create(std::move(texture), whole, Vector2(0.5f, 0.5f));
    if (!sprite)
    {
        throw std::runtime_error("'" + location.PrimaryKey() + "' makes no sprite");
    }
    sprite->SetName(location.PrimaryKey());
    return sprite;
}

// Adds no check and no address of its own: what FromContentBytes returns or throws goes straight
// to the caller.
std::shared_ptr<void> DecodeClip(std::span<const std::uint8_t> bytes, const ResourceLocation&)
{
    return AudioClip::FromContentBytes(bytes);
}

} // namespace

std::optional<std::type_index> ContentAssetKinds::TypeOf(AssetKind kind)
{
    // There is no default label, so a compiler can warn when a kind is added and not handled here.
    switch (kind)
    {
    case AssetKind::Sprite:
        return typeid(Sprite);
    case AssetKind::Clip:
        return typeid(AudioClip);
    case AssetKind::AnimatorController:
        return typeid(AnimatorController);
    case AssetKind::Prefab:
    case AssetKind::DataRow:
        break;
    }
    return std::nullopt;
}

std::optional<Detail::AssetDecoder> ContentAssetKinds::DecoderOf(AssetKind kind,
                                                                 const ContentSettings& settings)
{
    const auto type = TypeOf(kind);
    if (!type)
    {
        return std::nullopt;
    }
    Detail::AssetDecoder decoder;
    decoder.Type = *type;
    switch (kind)
    {
    case AssetKind::Sprite:
        decoder.Decode = DecodeSprite;
        return decoder;
    case AssetKind::Clip:
        decoder.Decode = DecodeClip;
        return decoder;
    case AssetKind::AnimatorController:
        // The behaviours are captured by value because the settings are only a reference, which
        // need not live as long as the decoder.
        decoder.Decode = [behaviours = settings.ControllerBehaviours](std::span<const std::uint8_t> bytes,
                                                                      const ResourceLocation& location)
        {
            std::string error;
            // The text is a view over the file's bytes, not a copy, so it holds only while this
            // call runs.
            auto controller = AnimatorController::FromJson(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error,
                behaviours);
            if (!controller)
            {
                throw std::runtime_error("'" + location.PrimaryKey() +
                                         "' is not an animator controller: " + error);
            }
            return std::shared_ptr<void>(std::move(controller));
        };
        return decoder;
    case AssetKind::Prefab:
    case AssetKind::DataRow:
        break;
    }
    return std::nullopt;
}

} // namespace Vantrel::Platform::Content
