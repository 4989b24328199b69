#pragma once

#include "platform/engine/AssetKind.h"

#include <string>

namespace Vantrel::Platform
{

// The content address of an asset of one kind, as a component field holds it: a prefab ("fx/Spark"), a
// sprite, an audio clip, an animator controller or a data row ("Heroes/2"). Empty is no asset. The prefab
// loader checks that it exists; sprites, clips and controllers are loaded before an instance is built and
// taken by the components that name them (AssetResolution), the rest is followed by the owner.
template <AssetKind Kind> struct AssetAddress
{
    static constexpr AssetKind kKind = Kind;

    std::string Address;

    bool IsEmpty() const { return Address.empty(); }
    bool operator==(const AssetAddress&) const = default;
};

using PrefabAddress = AssetAddress<AssetKind::Prefab>;
using SpriteAddress = AssetAddress<AssetKind::Sprite>;
using ClipAddress = AssetAddress<AssetKind::Clip>;
using DataRowAddress = AssetAddress<AssetKind::DataRow>;
using AnimatorControllerAddress = AssetAddress<AssetKind::AnimatorController>;

} // namespace Vantrel::Platform
