/*
 * Keeps one process-wide table of atlases by name and the two events around it. RequestAtlas tries
 * Find first; on a miss it raises the request event with a wrapped callback, and an answer passes
 * through Register before it reaches the requester. The table holds weak references, so something
 * else must own an atlas for it to stay findable.
 */
#include "platform/render/SpriteAtlasManager.h"

#include "platform/engine/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"

#include <map>

namespace Vantrel::Platform
{

namespace
{
struct Registry
{
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, std::weak_ptr<SpriteAtlas>, std::less<>> atlases;
    Event<const std::string&, const SpriteAtlasManager::AtlasCallback&> requested;
    Event<const std::shared_ptr<SpriteAtlas>&> registered;
};

Registry& State()
{
    static Registry registry;
    return registry;
}
} // namespace

Event<const std::string&, const SpriteAtlasManager::AtlasCallback&>& SpriteAtlasManager::AtlasRequested()
{
    return State().requested;
}

Event<const std::shared_ptr<SpriteAtlas>&>& SpriteAtlasManager::AtlasRegistered()
{
    return State().registered;
}

bool SpriteAtlasManager::RequestAtlas(const std::string& tag, AtlasCallback callback)
{
    if (std::shared_ptr<SpriteAtlas> atlas = Find(tag))
    {
        if (callback)
        {
            callback(atlas);
        }
        return true;
    }
    if (State().requested.Empty())
    {
        Debug::LogWarning("SpriteAtlasManager: atlas '" + tag +
                          "' was requested but nobody answers atlas requests");
        return false;
    }
    // Registering comes first so that the requester's callback can already find the atlas by its
    // name. A null answer does nothing, and the requester is not told. A listener that answers
    // after the event must keep its own copy, as `bind` is a local of this call.
    AtlasCallback bind = [callback = std::move(callback)](std::shared_ptr<SpriteAtlas> atlas)
    {
        if (!atlas)
        {
            return;
        }
        Register(atlas);
        if (callback)
        {
            callback(atlas);
        }
    };
    State().requested.Invoke(tag, bind);
    // False even when a listener answered during Invoke and the callback has already run.
    return false;
}

bool SpriteAtlasManager::RequestSprite(const std::string& tag, const std::string& spriteName,
                                       std::function<void(std::shared_ptr<Sprite>)> callback)
{
    // RequestAtlas never calls back with a null atlas, so a null sprite tells the caller that the
    // atlas came but lacks that name.
    return RequestAtlas(tag,
                        [spriteName, callback = std::move(callback)](std::shared_ptr<SpriteAtlas> atlas)
                        {
                            if (callback)
                            {
                                callback(atlas ? atlas->GetSprite(spriteName) : nullptr);
                            }
                        });
}

void SpriteAtlasManager::Register(const std::shared_ptr<SpriteAtlas>& atlas)
{
    if (!atlas)
    {
        return;
    }
    // An atlas of the same name replaces the earlier entry. The entry is written before the event
    // so that listeners can already find it.
    State().atlases[atlas->Name()] = atlas;
    State().registered.Invoke(atlas);
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::Find(std::string_view tag)
{
    auto& atlases = State().atlases;
    auto it = atlases.find(tag);
    if (it == atlases.end())
    {
        return nullptr;
    }
    // An expired entry is erased only when its own tag is looked up; others stay until then, or
    // until replaced or cleared.
    std::shared_ptr<SpriteAtlas> atlas = it->second.lock();
    if (!atlas)
    {
        atlases.erase(it);
    }
    return atlas;
}

void SpriteAtlasManager::Clear()
{
    State().atlases.clear();
}

} // namespace Vantrel::Platform
