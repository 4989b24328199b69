#pragma once

#include "platform/engine/AssetKind.h"

#include <compare>
#include <string>

namespace Vantrel::Platform
{

// An asset an instance of a prefab takes as it is built: its kind and content address.
struct AssetDependency
{
    AssetKind Kind = AssetKind::Sprite;
    std::string Address;

    auto operator<=>(const AssetDependency&) const = default;
    bool operator==(const AssetDependency&) const = default;
};

} // namespace Vantrel::Platform
