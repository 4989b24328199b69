#pragma once

#include "platform/async/Task.h"
#include "platform/content/ContentReference.h"

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// The pooling loads of a level scene, each started all at once and awaited together: the scene's effect
// references (two copies each in the effect pool), the deck items' effects (through the asset manager: four
// copies of a networked effect, two of any other; an address already pooled is not loaded again) with their
// screen effects (two copies under the Center layer, or under the pool manager in a scene without that
// layer), and every buff's effects. A failing instantiation
// fails the load; what was pooled before stays.
class LevelSceneEffectLoads
{
public:
    static constexpr int kEffectPoolSize = 2;

    LevelSceneEffectLoads() = delete;

    static Platform::Task<void> PoolSceneEffects(std::vector<Platform::Content::ContentReference> effects);
    static Platform::Task<void> PoolItemEffects(std::vector<std::string> effectPaths,
                                                std::vector<std::string> uiEffectPaths);
    static Platform::Task<void> PoolBuffEffects(std::vector<std::string> paths);

private:
    static Platform::Task<void> PoolSceneEffect(Platform::Content::ContentReference reference);
    static Platform::Task<void> PoolUIEffect(std::string path);
    static Platform::Task<void> PoolBuffEffect(std::string path);
};

} // namespace Vantrel::Engine
