#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/toolkit/SceneSingleton.h"
#include "skills/effects/IEffectPoolManager.h"

#include <cstdint>
#include <map>
#include <string>

namespace Vantrel::Engine::Data
{
struct EffectData;
}
namespace Vantrel::Platform
{
class SimpleObjectPool;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The scene's pools of local visual effects (sparks, auras, trails), keyed by effect path. A pooled copy is
// inactive while free; whoever takes one places and activates it, and deactivating it (by hand or after its
// life time) gives it back.
class EffectPoolManager final : public Platform::SceneSingleton<EffectPoolManager>, public IEffectPoolManager
{
public:
    // Layers whose visuals keep their own layer when placed by a root.
    std::uint32_t LayerOverrideExceptions = 0;

    EffectPoolManager() = default;

    // Once per key: a pool object under the manager holding the (deactivated) template and poolSize free
    // copies. A key that has a pool keeps it, whatever the template or size.
    void MakePool(const std::string& key, Platform::GameObject* effectTemplate, int poolSize) override;
    bool Exist(const std::string& key) const;
    // A free copy of the key's pool (the pool grows when all are in use), or null without a pool.
    Platform::GameObject* Get(const std::string& key) override;
    // A copy of the row's effect placed by a root: the offset turned by the root's yaw, the root's angles
    // plus the row's, under the root's descendant named by the row (no parent without a name), and moved to
    // effectLayer unless its layer is an exception. Null without a pool.
    Platform::GameObject* GenerateEffect(const Data::EffectData& data,
                                         const Platform::Transform& rootTransform, int effectLayer);
    // A copy of the row's effect placed at a point: the offset turned by the rotation's yaw, the rotation's
    // angles plus the row's. Without a pool the effect is loaded and shown once it is (when a pool exists
    // then); the call itself gives null, so callers skip what follows.
    Platform::GameObject* GenerateEffect(const Data::EffectData& data, const Platform::Vector3& position,
                                         const Platform::Quaternion& rotation);
    // Destroys every pool with its copies.
    void Clear() override;

private:
    static void Place(Platform::GameObject& instance, const Data::EffectData& data,
                      const Platform::Vector3& position, const Platform::Quaternion& rotation);

    std::map<std::string, Platform::Ref<Platform::SimpleObjectPool>> _effectPool;
};

} // namespace Vantrel::Engine
