#pragma once

#include "platform/engine/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

class Sprite;
class SpriteAtlas;

// Late binding of sprite atlases: code that needs an atlas which is not loaded yet asks for it by its tag
// (the atlas's name) and gets it once whoever loads atlases answers the request. The atlas registry (the
// game's atlas manager) listens to AtlasRequested while it is enabled and calls the request's callback with
// the atlas, now or after loading it. Answered atlases are remembered (weakly) so later requests are answered
// at once while the atlas is alive.
//
// Process-wide, main thread only, like the engine's own atlas hook.
class SpriteAtlasManager
{
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    SpriteAtlasManager() = delete;

    // (tag, callback): an atlas with that tag is wanted; call the callback with it.
    static Event<const std::string&, const AtlasCallback&>& AtlasRequested();
    // An atlas was registered (directly or by answering a request).
    static Event<const std::shared_ptr<SpriteAtlas>&>& AtlasRegistered();

    // Calls `callback` at once with the registered atlas of that tag (true), or raises AtlasRequested
    // (false); the callback then runs when the request is answered with an atlas, which is registered first.
    // A request that nobody listens to is dropped with a warning.
    static bool RequestAtlas(const std::string& tag, AtlasCallback callback);
    // The same for one sprite of the atlas; the callback receives null when the atlas has no such sprite.
    static bool RequestSprite(const std::string& tag, const std::string& spriteName,
                              std::function<void(std::shared_ptr<Sprite>)> callback);

    // Remembers the atlas under its name (weakly) and raises AtlasRegistered; a null atlas is ignored.
    static void Register(const std::shared_ptr<SpriteAtlas>& atlas);
    // The registered atlas of that tag while it is alive, else null.
    static std::shared_ptr<SpriteAtlas> Find(std::string_view tag);
    // Forgets every registered atlas (the events keep their subscribers).
    static void Clear();
};

} // namespace Vantrel::Platform
