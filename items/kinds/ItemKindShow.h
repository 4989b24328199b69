#pragma once

#include "framework/sound/SoundManager.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The looks and sounds item effects play on every peer: a pooled visual of an effect row at a place, and a
// 3D sound. Nothing happens for row or sound ids the content set lacks, nor on a peer without effect pools or
// a sound manager.
class ItemKindShow
{
public:
    ItemKindShow() = delete;

    // The visual of effect row `effectId` at the position with identity rotation; true when one was shown.
    static bool Visual(int effectId, const Platform::Vector3& position);
    // The visual of effect row `effectId` attached to the transform (layer 0).
    static bool Attached(int effectId, Platform::Transform& root);
    static void Sound(int soundId, Platform::Transform& at, Core::SoundManager::SameClipPlayType policy);
    static void Sound(int soundId, const Platform::Vector3& at, Core::SoundManager::SameClipPlayType policy);
};

} // namespace Vantrel::Engine
