#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "session/assets/FontAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::Data
{
struct EffectData;
}

namespace Vantrel::Engine
{

class ContentInstantiator;
class INetworkEffectPool;

// Prepares effect templates for their pools (networked effects pool into the object pool of the session's
// runner, the others into the effect pool manager) and loads the fonts with their fallback fonts. Templates
// are instantiated through the owner's ContentInstantiator; work stops once the owning component is gone.
class EffectAndFontLoader
{
public:
    static constexpr const char* kFontLabel = "font";
    static constexpr const char* kCustomFontLabel = "custom_font";

    EffectAndFontLoader(Platform::Behaviour& owner, ContentInstantiator& instantiator);
    EffectAndFontLoader(const EffectAndFontLoader&) = delete;
    EffectAndFontLoader& operator=(const EffectAndFontLoader&) = delete;

    // The runner of the networked session being launched (effects pool into its object pool).
    void Initialize(Platform::Net::NetworkRunner* runner);

    Platform::Task<void> LoadEffects(std::vector<int> effectIds);
    Platform::Task<void> LoadAnimationEffect(std::string effectAssetPath);
    Platform::Task<void> LoadEffectAsync(const Data::EffectData* effectData, std::function<void()> callback);
    Platform::Task<void> LoadEffect(std::string effectPath, std::function<void()> callback);
    std::pair<Platform::GameObject*, INetworkEffectPool*>
    GetEffectPrefabAndNetworkPool(const std::string& path);

    Platform::Task<void> LoadFont();
    const std::vector<std::shared_ptr<FontAsset>>& FontAssets() const { return _fontAssets; }
    // Drops the fallback tables of the loaded fonts.
    void ClearFallbackFonts();

private:
    void MakePoolFor(Platform::GameObject& object, const std::string& path);

    Platform::Behaviour& _owner;
    ContentInstantiator& _instantiator;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    std::vector<std::shared_ptr<FontAsset>> _fontAssets;
};

} // namespace Vantrel::Engine
