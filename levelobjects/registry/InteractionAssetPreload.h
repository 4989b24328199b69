#pragma once

#include "platform/async/Task.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine::LevelObjects
{

// The effects and sounds a kind plays, loaded before the kind's first object is placed: each effect of the
// effect table (id 1 or more) gets a local pool of two instances through the locator's effect-pool manager,
// each sound the sound manager says its user loads is loaded. One preload serves every pass of one build:
// an effect another pass is loading already is awaited, not loaded again. Main thread.
class InteractionAssetPreload
{
public:
    // Throws std::runtime_error naming `record` when an effect or sound fails to load.
    Platform::Task<void> Preload(std::vector<std::int32_t> effectIds, std::vector<std::int32_t> soundIds,
                                 std::string record);

    std::size_t EffectLoadCount() const { return _effects.size(); }

private:
    Platform::Task<void> LoadInteractionEffect(std::string effectPath);

    std::map<std::int32_t, Platform::Task<void>> _effects;
};

} // namespace Vantrel::Engine::LevelObjects
