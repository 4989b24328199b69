/*
 * Keeps a stationary area effect alive and handles each runner that touches it. Spawned shows the
 * model and resets the boost count, Render holds the object at the networked position, and OnHit
 * sorts contacts into friendly ones, which go to BoostOwner, and opposing ones, which get buffs
 * and damage. The inherited _hitPlayerRefs remembers opponents already dealt with.
 */
#include "items/kinds/FireBallCollisionEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/SkillData.h"
#include "framework/core/VT.h"
#include "items/boost/BoostTrigger.h"
#include "items/kinds/ItemKindShow.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IStatusEffectHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillBuffList.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

FireBallCollisionEffect::FireBallCollisionEffect(const FireBallCollisionEffect& other)
    : Cloneable(other), _model(other._model)
{
}

void FireBallCollisionEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

// More than a visual switch: OnHit refuses contacts while the model is inactive, so hiding it also
// turns the effect off.
void FireBallCollisionEffect::ShowModel(bool shown)
{
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(shown);
    }
}

void FireBallCollisionEffect::Awake()
{
    VTNetworkEffect::Awake();
    ShowModel(false);
}

void FireBallCollisionEffect::Spawned()
{
    ItemEffect::Spawned();
    ShowModel(true);
    _friendlyBoosts = 0;
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
}

void FireBallCollisionEffect::Render()
{
    // Networked values may be read only while the object has state, hence the test before the
    // record is used.
    if (EffectRow() != nullptr && HasState())
    {
        // The volume sits on the effect's own object.
        transform().SetPosition(NetworkData.Get().Position);
    }
}

// The boost goes to the effect's owner, not to the friendly runner that made the contact. Without
// an owner nothing is counted and the contact is reported as not accepted.
bool FireBallCollisionEffect::BoostOwner()
{
    IAgent* owner = EffectOwner::Agent(*this);
    if (owner == nullptr)
    {
        return false;
    }
    Item::BoostTrigger::StartBoost(Item::BoostController::Param(Item::BoostController::KindType::Timing,
                                                                owner, Platform::Vector3(), 0.0f));
    ++_friendlyBoosts;
    return true;
}

bool FireBallCollisionEffect::OnHit(Platform::GameObject& obj, IAgent* target)
{
    const Platform::Transform* model = _model.Get();
    Platform::Net::NetworkRunner* runner = Runner();
    // An effect with no model assigned still takes contacts; only a model that exists and is
    // inactive blocks them.
    if ((model != nullptr && !model->gameObject().ActiveInHierarchy()) ||
        EffectState.Get() == VTEffectState::Hit || runner == nullptr || Object() == nullptr)
    {
        return false;
    }
    auto* controller = obj.GetComponentInParent<IAgent>();
    if (controller == nullptr || SkillRow() == nullptr)
    {
        return false;
    }
    Core::ITeamManager* teams = Core::VT::TeamManager();
    // Tested before the hit list is touched, so a friendly runner is never recorded there and can
    // trigger another boost with a later contact.
    if (target != nullptr && teams != nullptr &&
        teams->IsFriendly(Object()->InputAuthority(), Object()->Id(), target->PlayerRef()))
    {
        return BoostOwner();
    }
    // The runner is recorded before the buff test below, which is why a runner turned away there
    // is not tried again.
    if (!_hitPlayerRefs.insert(controller->PlayerRef()).second)
    {
        return false;
    }
    const std::vector<std::pair<std::int32_t, float>> buffs =
        SkillBuffList::Read(SkillLevelData(), SkillBuffList::Target);
    _buffData.clear();
    const IStatusEffectHost* effects = controller->StatusEffects();
    // One match is enough to refuse everything: with buffs 3 and 8 in the level and 8 already on
    // the runner, it gets neither buff 3 nor the damage.
    for (const auto& [buffId, seconds] : buffs)
    {
        // A runner already under one of the blast's buffs takes nothing of it, now or later.
        if (effects != nullptr && effects->HasStatusEffect(buffId))
        {
            return false;
        }
    }
    _buffData = SkillBuffList::For(buffs, NetworkData.Get(), controller->NetworkId(), *runner);
    controller->ApplyEffects(_buffData, OwnerPlayer(),
                             SkillLevelValues::Float(SkillLevelData(), "target_damage"));
    // Stores where the object stands now, the same field that Render places it from. EffectState
    // is not changed here, so the effect goes on to meet other runners.
    VTEffectData data = NetworkData.Get();
    data.Position = transform().Position();
    NetworkData = data;
    return true;
}

void FireBallCollisionEffect::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (hasState && Owner() != nullptr)
    {
        WriteItemHit(EffectState.Get() == VTEffectState::Hit);
    }
    // Hidden again so that the object waits for its next spawn in the same condition as after
    // Awake.
    ShowModel(false);
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
