#pragma once

#include "platform/engine/AssetKind.h"

#include <memory>
#include <string_view>
#include <typeindex>

namespace Vantrel::Platform
{

// Hands out assets that are already loaded, by kind and content address, without loading anything. One
// implementation sits in the engine's service slot (EngineServices), registered by the content layer; the
// components that take a sprite, a clip or an animator controller by address ask it (through
// AssetResolution) as an instance is built. Main thread only.
class IAssetResolver
{
public:
    struct Found
    {
        std::shared_ptr<void> Asset; // null: not loaded
        std::type_index Type = typeid(void);
    };

    virtual ~IAssetResolver() = default;

    // The loaded asset at the address and the type it was loaded as; an empty result when it is not loaded
    // (or nothing of the kind is there).
    virtual Found Find(AssetKind kind, std::string_view address) const = 0;
};

} // namespace Vantrel::Platform
