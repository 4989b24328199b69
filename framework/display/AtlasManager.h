#pragma once

#include "platform/engine/Event.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteAtlasManager.h"
#include "platform/toolkit/PersistentNewestSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Core
{

// The registry of sprite atlases: sprites by name from the current scene's atlases first, then the common
// ones; it also answers the engine's requests for atlases that are not loaded yet (late binding). A
// persistent single instance whose newest instance wins. Main thread only.
class AtlasManager : public Platform::PersistentNewestSingleton<AtlasManager>
{
public:
    using Atlas = std::shared_ptr<Platform::SpriteAtlas>;
    using AtlasCallback = Platform::SpriteAtlasManager::AtlasCallback;

    ~AtlasManager() override;

    // Does nothing; called at start-up so that the instance exists.
    void Init() {}

    // A pending request under the atlas's name is answered with it (and stays pending); then the atlas is
    // added unless its name is there already (the first atlas of a name is kept).
    void AddCommonAtlas(const Atlas& atlas);
    void AddSceneAtlas(const Atlas& atlas);
    // Answers a pending request under the name with the atlas the map holds under it; otherwise nothing.
    void BindingCommonAtlas(const std::string& spriteAtlasName);
    void BindingSceneAtlas(const std::string& spriteAtlasName);

    bool Exists(const std::string& atlasName) const;
    // The first sprite of that name in the scene atlases, then in the common ones (insertion order); null.
    std::shared_ptr<Platform::Sprite> GetSprite(const std::string& spriteName) const;
    // Forgets the scene atlases.
    void ReleaseSceneAtlas();
    // Stores the callback under the name, replacing a pending one. Subscribed to the engine's atlas requests
    // while the manager is enabled.
    void RequestLateBindingAtlas(const std::string& spriteAtlasName, AtlasCallback callback);

    bool HasPendingRequest(const std::string& spriteAtlasName) const;
    std::size_t CommonAtlasCount() const { return _commonAtlas.size(); }
    std::size_t SceneAtlasCount() const { return _sceneAtlas.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using AtlasMap = std::vector<std::pair<std::string, Atlas>>;
    static const Atlas* Find(const AtlasMap& map, const std::string& name);
    void Add(AtlasMap& map, const Atlas& atlas);
    void Bind(const AtlasMap& map, const std::string& name);
    const AtlasCallback* PendingRequest(const std::string& name) const;

    AtlasMap _commonAtlas;
    AtlasMap _sceneAtlas;
    std::vector<std::pair<std::string, AtlasCallback>> _atlasBindingActions;
    Platform::Event<const std::string&, const AtlasCallback&>::SubscriptionId _requestSubscription = 0;
};

} // namespace Vantrel::Core
