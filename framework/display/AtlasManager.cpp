/*
 * Keeps two lists of named atlases, scene and common, plus a list of callbacks waiting for an
 * atlas by name. While the manager is enabled, engine requests land in the callback list; adding
 * an atlas or calling a binding method then answers the request of that name. Answered requests
 * are not removed, so a later add or bind under the same name runs the callback again.
 */
#include "framework/display/AtlasManager.h"

namespace Vantrel::Core
{

AtlasManager::~AtlasManager() = default;

// Searches in insertion order. The returned pointer refers into the vector, so it holds only until
// the map is next changed.
const AtlasManager::Atlas* AtlasManager::Find(const AtlasMap& map, const std::string& name)
{
    for (const auto& [key, atlas] : map)
    {
        if (key == name)
        {
            return &atlas;
        }
    }
    return nullptr;
}

const AtlasManager::AtlasCallback* AtlasManager::PendingRequest(const std::string& name) const
{
    for (const auto& [key, callback] : _atlasBindingActions)
    {
        if (key == name)
        {
            return &callback;
        }
    }
    return nullptr;
}

bool AtlasManager::HasPendingRequest(const std::string& spriteAtlasName) const
{
    return PendingRequest(spriteAtlasName) != nullptr;
}

void AtlasManager::Add(AtlasMap& map, const Atlas& atlas)
{
    if (!atlas)
    {
        return;
    }
    const std::string& name = atlas->Name();
    // This runs before the duplicate check below, so a second atlas of a known name still reaches
    // the callback although the map keeps the first one.
    if (const AtlasCallback* pending = PendingRequest(name); pending != nullptr && *pending)
    {
        // Calling a copy matters because the callback may register another request, which can
        // reallocate the vector that pending points into.
        const AtlasCallback callback = *pending; // the request stays stored
        callback(atlas);
    }
    if (Find(map, name) == nullptr)
    {
        map.emplace_back(name, atlas);
    }
}

void AtlasManager::Bind(const AtlasMap& map, const std::string& name)
{
    const Atlas* atlas = Find(map, name);
    const AtlasCallback* pending = PendingRequest(name);
    if (atlas != nullptr && pending != nullptr && *pending)
    {
        const AtlasCallback callback = *pending;
        callback(*atlas);
    }
}

void AtlasManager::AddCommonAtlas(const Atlas& atlas)
{
    Add(_commonAtlas, atlas);
}

void AtlasManager::AddSceneAtlas(const Atlas& atlas)
{
    Add(_sceneAtlas, atlas);
}

void AtlasManager::BindingCommonAtlas(const std::string& spriteAtlasName)
{
    Bind(_commonAtlas, spriteAtlasName);
}

void AtlasManager::BindingSceneAtlas(const std::string& spriteAtlasName)
{
    Bind(_sceneAtlas, spriteAtlasName);
}

bool AtlasManager::Exists(const std::string& atlasName) const
{
    return Find(_sceneAtlas, atlasName) != nullptr || Find(_commonAtlas, atlasName) != nullptr;
}

std::shared_ptr<Platform::Sprite> AtlasManager::GetSprite(const std::string& spriteName) const
{
    // The scene map comes first, so a scene sprite hides a common sprite of the same name.
    for (const AtlasMap* map : {&_sceneAtlas, &_commonAtlas})
    {
        for (const auto& [name, atlas] : *map)
        {
            (void)name;
            if (!atlas)
            {
                continue;
            }
            if (std::shared_ptr<Platform::Sprite> sprite = atlas->GetSprite(spriteName))
            {
                return sprite;
            }
        }
    }
    return nullptr;
}

void AtlasManager::ReleaseSceneAtlas()
{
    _sceneAtlas.clear();
}

void AtlasManager::RequestLateBindingAtlas(const std::string& spriteAtlasName, AtlasCallback callback)
{
    for (auto& [key, stored] : _atlasBindingActions)
    {
        if (key == spriteAtlasName)
        {
            // Replacing in place keeps at most one entry per name, which lets PendingRequest stop
            // at its first match.
            stored = std::move(callback);
            return;
        }
    }
    _atlasBindingActions.emplace_back(spriteAtlasName, std::move(callback));
}

void AtlasManager::OnEnable()
{
    // Zero means not subscribed; the check prevents a second subscription.
    if (_requestSubscription == 0)
    {
        _requestSubscription = Platform::SpriteAtlasManager::AtlasRequested().Subscribe(
            [this](const std::string& tag, const AtlasCallback& callback)
            { RequestLateBindingAtlas(tag, callback); });
    }
}

void AtlasManager::OnDisable()
{
    if (_requestSubscription != 0)
    {
        // The subscribed lambda captures this, so it must not outlive the manager. Resetting the
        // id lets OnEnable subscribe again.
        Platform::SpriteAtlasManager::AtlasRequested().Unsubscribe(_requestSubscription);
        _requestSubscription = 0;
    }
}

void AtlasManager::OnDestroy()
{
    ReleaseSceneAtlas();
    // The atlases are shared assets: dropping the map's references unloads those nobody else holds.
    _commonAtlas.clear();
}

} // namespace Vantrel::Core
