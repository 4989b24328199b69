#pragma once

#include "platform/content/ContentSettings.h"
#include "platform/content/detail/AssetDecoder.h"
#include "platform/engine/AssetKind.h"

#include <optional>

namespace Vantrel::Platform::Content
{

// What the file at a sprite, clip or animator-controller address of a prefab is loaded as, so that the
// content system loads an instance's assets and the components find them again:
//   sprite               a PNG or JPEG picture, shown whole (Sprite, pivot at the centre)
//   clip                 a RIFF WAVE or Ogg Vorbis sound (AudioClip)
//   animator controller  an animator controller's JSON form (AnimatorController), with the settings'
//                        state behaviours
class ContentAssetKinds
{
public:
    ContentAssetKinds() = delete;

    // None for the kinds that are not loaded (prefabs, data rows).
    static std::optional<Detail::AssetDecoder> DecoderOf(AssetKind kind, const ContentSettings& settings);
};

} // namespace Vantrel::Platform::Content
