#pragma once

#include "framework/ui/TypeUIInfo.h"
#include "framework/ui/UILayer.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vantrel::Core
{

// Carries the cached screens from scene to scene: a persistent single instance (the first one wins) that
// lists (layer, entry) pairs in order of addition.
class UICache : public Platform::PersistentSingleton<UICache>
{
public:
    using CacheEntry = std::pair<UILayerType, std::shared_ptr<TypeUIInfo>>;

    UICache() { _cache.reserve(3); }

    const std::vector<CacheEntry>& Cache() const { return _cache; }
    // True when a cached entry's class is exactly uiType.
    bool IsCachedUI(std::type_index uiType) const;
    // Moves the entry's object under the cache's own object (world position kept), then appends the pair
    // unless the same pair (same layer, same entry) is listed already.
    void Add(const CacheEntry& param);

private:
    std::vector<CacheEntry> _cache;
};

} // namespace Vantrel::Core
