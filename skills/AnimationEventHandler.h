#pragma once

#include "match/core/levelobjects/model/IObjectAnimEventHandler.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkBehaviour.h"

#include <deque>
#include <functional>

namespace Vantrel::Engine::Data
{
struct EffectData;
struct SkillData;
} // namespace Vantrel::Engine::Data
namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class SkillAbility;
class VTObject;

// The runner's queue of effect spawns: each released effect row becomes a request, and the state authority
// spawns every request queued since its last tick, oldest first, from the network-object pool with the
// runner's player as input authority and SetData before the spawn completes. Requests queued on a peer
// without state authority are dropped at its next tick.
class AnimationEventHandler final
    : public Platform::Cloneable<AnimationEventHandler, Platform::Net::NetworkBehaviour>,
      public IObjectAnimEventHandler
{
public:
    struct SpawnInfo
    {
        Platform::Ref<Platform::Transform> TargetRoot;
        Platform::Ref<Platform::GameObject> Template;
        Platform::Vector3 Position;
        Platform::Quaternion Rotation = Platform::Quaternion::Identity();
        int EffectDataId = 0;
        const Data::SkillData* SkillData = nullptr;
        int SkillLevel = 1;
    };

    AnimationEventHandler() = default;
    AnimationEventHandler(const AnimationEventHandler& other)
        : Cloneable(other), IObjectAnimEventHandler(other)
    {
    }

    void Initialize(VTObject& owner) override;
    bool OnAnimationEvent(const Platform::AnimationEvent&) override { return false; }
    void SetRoot(Platform::Transform* root) { _root = Platform::Ref<Platform::Transform>(root); }
    // Queues the spawn of the row (a row whose template no pool holds is dropped).
    void OnEvent(const Data::SkillData& skillData, const Data::EffectData& effectData);
    std::size_t QueuedCount() const { return _spawnQueue.size(); }

    void FixedUpdateNetwork() override;

private:
    void Init(Platform::GameObject& effect, const SpawnInfo& spawnInfo) const;

    Platform::Ref<Platform::Transform> _root;
    Platform::Ref<VTObject> _obj;
    std::deque<SpawnInfo> _spawnQueue;
};

} // namespace Vantrel::Engine
