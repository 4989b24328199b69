#pragma once

#include "platform/content/ResourceLocation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>

namespace Vantrel::Platform::Content::Detail
{

// The type an asset is loaded as, and how its bytes become one (on a worker thread).
struct AssetDecoder
{
    std::type_index Type = typeid(void);
    std::function<std::shared_ptr<void>(std::span<const std::uint8_t>, const ResourceLocation&)> Decode;
};

} // namespace Vantrel::Platform::Content::Detail
