#pragma once

#include "platform/engine/AssetKind.h"

#include <string>

namespace Vantrel::Platform
{

// The content address of an asset of one kind, as a component field holds it: a prefab ("fx/Spark"), a
// sprite, an animation clip or a data row ("Heroes/2"). Empty is no asset. Loading what the address names
// is the owner's job (through the content system); the prefab loader only checks that it exists.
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

} // namespace Vantrel::Platform
