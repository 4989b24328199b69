/*
 * Turns effect rows into network spawns in two steps. OnEvent freezes the place, rotation and
 * skill level at the moment of release, and FixedUpdateNetwork later drains the queue on the state
 * authority, with Init filling in each effect from its request. Initialize has to come first,
 * because OnEvent drops rows while there is no owner.
 */
#include "skills/AnimationEventHandler.h"

#include "data/tables/EffectData.h"
#include "framework/core/VT.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

void AnimationEventHandler::Initialize(VTObject& owner)
{
    _obj = Platform::Ref<VTObject>(&owner);
    _root = Platform::Ref<Platform::Transform>(&owner.transform());
    // Requests queued before this call are discarded, so none is spawned under the new owner.
    _spawnQueue.clear();
}

void AnimationEventHandler::OnEvent(const Data::SkillData& skillData, const Data::EffectData& effectData)
{
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    Platform::GameObject* templ = pools != nullptr ? pools->Get(effectData.EffectPath) : nullptr;
    VTObject* obj = _obj.Get();
    Platform::Transform* root = _root.Get();
    if (templ == nullptr || obj == nullptr || root == nullptr)
    {
        return;
    }
    const auto* runner = dynamic_cast<const VTNetworkObjectController*>(obj->Agent());
    SpawnInfo request;
    Platform::Net::NetworkObject* network = Object();
    request.TargetRoot =
        Platform::Ref<Platform::Transform>(network != nullptr ? &network->transform() : nullptr);
    request.Template = Platform::Ref<Platform::GameObject>(templ);
    request.Position = root->Position();
    request.Rotation = effectData.FollowRootRotation ? root->Rotation() : Platform::Quaternion::Identity();
    request.EffectDataId = effectData.ID;
    // Only the address is kept, so the skill row must stay alive until the request has been
    // spawned.
    request.SkillData = &skillData;
    // An agent of another type or a level of 0 or less counts as level 1; level 3 stays 3.
    request.SkillLevel = runner != nullptr && runner->Level.Get() > 0 ? runner->Level.Get() : 1;
    _spawnQueue.push_back(std::move(request));
}

void AnimationEventHandler::FixedUpdateNetwork()
{
    Platform::Net::NetworkRunner* runner = Runner();
    if (runner == nullptr || !HasStateAuthority())
    {
        // Emptying the queue here keeps a peer that gains state authority later from spawning old
        // requests.
        _spawnQueue.clear();
        return;
    }
    const VTObject* obj = _obj.Get();
    // Without an owner object the spawns go to the input authority of this behaviour's own network
    // object.
    const Platform::Net::PlayerRef owner = obj != nullptr ? obj->PlayerRef() : Object()->InputAuthority();
    while (!_spawnQueue.empty())
    {
        // The request is taken out before Spawn runs, so the loop no longer depends on the queue's
        // front while the spawn is under way.
        const SpawnInfo request = std::move(_spawnQueue.front());
        _spawnQueue.pop_front();
        Platform::GameObject* templ = request.Template.Get();
        if (templ == nullptr)
        {
            // The template may have gone since the row was queued; the remaining requests are
            // still spawned.
            continue;
        }
        runner->Spawn(*templ, request.Position, request.Rotation, owner,
                      [this, request](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                      { Init(spawned.gameObject(), request); });
    }
}

void AnimationEventHandler::Init(Platform::GameObject& effect, const SpawnInfo& spawnInfo) const
{
    // The network object's transform recorded at release comes first; _root stands in when that
    // reference gives null.
    const Platform::Transform* root =
        spawnInfo.TargetRoot.Get() != nullptr ? spawnInfo.TargetRoot.Get() : _root.Get();
    if (auto* networkEffect = effect.GetComponent<VTNetworkEffect>())
    {
        networkEffect->SetData(root, spawnInfo.EffectDataId, 0, spawnInfo.SkillLevel, spawnInfo.SkillData,
                               std::nullopt);
    }
}

} // namespace Vantrel::Engine
