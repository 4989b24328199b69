#pragma once

#include "platform/content/ContentSettings.h"
#include "platform/content/detail/AssetDecoder.h"
#include "platform/engine/AssetKind.h"

#include <optional>
#include <type_traits>
#include <typeindex>

namespace Vantrel::Platform
{
class AnimatorController;
class AudioClip;
class Sprite;
} // namespace Vantrel::Platform

namespace Vantrel::Platform::Content
{

// What the file at a sprite, clip or animator-controller address of a prefab is loaded as, so that the
// content system loads an instance's assets and the components find them again:
//   sprite               a PNG or JPEG picture, shown whole (Sprite, pivot at the centre)
//   clip                 a RIFF WAVE or Ogg Vorbis sound (AudioClip)
//   animator controller  an animator controller's JSON form (AnimatorController), with the settings'
//                        state behaviours
// LoadAssetAsync<Sprite>, <AudioClip> and <AnimatorController> load them the same way, so an asset loaded by
// a handle serves the instances that take it and the other way round.
class ContentAssetKinds
{
public:
    ContentAssetKinds() = delete;

    // None for the kinds that are not loaded (prefabs, data rows).
    static std::optional<Detail::AssetDecoder> DecoderOf(AssetKind kind, const ContentSettings& settings);

    // The type the kind's assets are loaded as; none for the kinds that are not loaded.
    static std::optional<std::type_index> TypeOf(AssetKind kind);

    // The kind whose assets are loaded as T, if any.
    template <class T> static constexpr std::optional<AssetKind> KindOf()
    {
        if constexpr (std::is_same_v<T, Sprite>)
        {
            return AssetKind::Sprite;
        }
        else if constexpr (std::is_same_v<T, AudioClip>)
        {
            return AssetKind::Clip;
        }
        else if constexpr (std::is_same_v<T, AnimatorController>)
        {
            return AssetKind::AnimatorController;
        }
        else
        {
            return std::nullopt;
        }
    }
};

} // namespace Vantrel::Platform::Content
