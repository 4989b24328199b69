/*
 * Answers whether a class already has a cached screen and takes new screens in, hanging the object
 * under the cache's persistent object.
 */
#include "framework/ui/UICache.h"

#include <algorithm>

namespace Vantrel::Core
{

bool UICache::IsCachedUI(std::type_index uiType) const
{
    return std::any_of(_cache.begin(), _cache.end(),
                       [uiType](const CacheEntry& entry)
                       { return entry.second && entry.second->ClassIndex() == uiType; });
}

void UICache::Add(const CacheEntry& param)
{
    if (param.second)
    {
        if (Platform::GameObject* object = param.second->UIObject.Get())
        {
            // This happens even when the pair is already listed, because UIManager::PopCache may
            // have hung the object under a layer root since.
            object->Transform().SetParent(&transform(), true);
        }
    }
    const bool listed = std::any_of(_cache.begin(), _cache.end(),
                                    [&param](const CacheEntry& entry)
                                    { return entry.first == param.first && entry.second == param.second; });
    if (!listed)
    {
        _cache.push_back(param);
    }
}

} // namespace Vantrel::Core
