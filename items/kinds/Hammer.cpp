/*
 * Turns physics contacts into one blow per player. OnTriggerStay hands each contact to the base's
 * local overlap check, and OnHit then does two separate things: the visual, guarded by _isHitAgent
 * on each peer, and the buffs and damage, guarded by _hitPlayerRefs on the state authority.
 * Despawned reports whether anything was hit and puts the pose back to neutral.
 */
#include "items/kinds/Hammer.h"

#include "data/tables/EffectData.h"
#include "hero/movement/HeroMovementController.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine::Item
{
namespace
{

// Where the target is drawn: its movement's interpolated body, else its own object.
Platform::Vector3 RenderedPosition(Platform::GameObject& obj, IAgent* target)
{
    HeroMovementController* movement = target != nullptr ? target->NetworkCC() : nullptr;
    if (movement == nullptr)
    {
        return obj.transform().Position();
    }
    const Platform::Transform* drawn = movement->transform().Find("InterpolationRoot");
    return drawn != nullptr ? drawn->Position() : movement->transform().Position();
}

} // namespace

// The copied _model still refers to the source's transform until OnCloned maps it to the clone's
// own.
Hammer::Hammer(const Hammer& other) : Cloneable(other), _model(other._model) {}

void Hammer::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void Hammer::Spawned()
{
    ItemEffect::Spawned();
    const IAgent* owner = EffectOwner::Agent(*this);
    if (owner != nullptr && owner->AgentTransform().Forward().x < 0.0f)
    {
        // Half a turn about y makes the blow area point to -x, the way its user faces.
        transform().SetEulerAngles(Platform::Vector3(0.0f, 180.0f, 0.0f));
    }
}

void Hammer::OnTriggerStay(Platform::Collider& other)
{
    OnOverlapStayLocal(other);
}

bool Hammer::OnHit(Platform::GameObject& obj, IAgent* target)
{
    if (EffectState.Get() == VTEffectState::Hit)
    {
        return false;
    }
    // This comes before the authority check, so that peers without authority show the visual too.
    if (!_isHitAgent)
    {
        if (const Data::EffectData* row = EffectRow())
        {
            ItemKindShow::Visual(row->HitEffectId, RenderedPosition(obj, target));
        }
        _isHitAgent = true;
    }
    Platform::Net::NetworkRunner* runner = Runner();
    if (!HasStateAuthority() || runner == nullptr)
    {
        return false;
    }
    // The insert fails for a player already in the set, so a contact that lasts many ticks gives
    // buffs and damage on the first one only. True is returned just for that first one.
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr || !_hitPlayerRefs.insert(controller->PlayerRef()).second)
    {
        return false;
    }
    _buffData = SkillBuffList::For(SkillLevelData(), SkillBuffList::Target, NetworkData.Get(),
                                   controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    return true;
}

void Hammer::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // The record is written only while the network state still exists, and only by the peer that
    // owns it; the local transform below is reset regardless.
    if (hasState && HasStateAuthority())
    {
        VTEffectData data = NetworkData.Get();
        data.Position = Platform::Vector3();
        NetworkData = data;
    }
    transform().SetPosition(Platform::Vector3());
    if (Platform::Transform* model = _model.Get())
    {
        model->SetLocalRotation(Platform::Quaternion::Identity());
    }
    if (hasState)
    {
        WriteItemHit(_isHitAgent);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine::Item
