#pragma once

// Stand-in looks for the scene's visual effect pools: a pool per watched effect path whose copies count how
// often they are shown. In-process peers share the scene's pools, so a visual every peer shows is counted
// once per peer.

#include "platform/engine/GameObject.h"
#include "platform/toolkit/PoolableObject.h"
#include "skills/effects/EffectPoolManager.h"
#include "tests/support/match/ShownVisualRecorder.h"

#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{

class RecordingEffectPools
{
public:
    RecordingEffectPools() : _shown(std::make_unique<ShownVisualRecorder::Log>()) {}

    // A recording pool for the path; false when the scene already pools it with a look of its own.
    bool Watch(const std::string& path, int poolSize = 4)
    {
        EffectPoolManager& pools = EffectPoolManager::Instance();
        if (pools.Exist(path))
        {
            return false;
        }
        Platform::GameObject& look = Platform::GameObject::Create(path);
        look.AddComponent<Platform::PoolableObject>();
        look.AddComponent<ShownVisualRecorder>().Record(path, *_shown);
        pools.MakePool(path, &look, poolSize);
        return true;
    }

    // How often a copy of the path was shown since it was watched.
    int Shown(const std::string& path) const
    {
        const auto found = _shown->find(path);
        return found != _shown->end() ? found->second : 0;
    }

private:
    // Kept at a fixed address: the copies point at it.
    std::unique_ptr<ShownVisualRecorder::Log> _shown;
};

} // namespace Vantrel::Engine::Testing
