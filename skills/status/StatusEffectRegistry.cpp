/*
 * Maps buff types to behaviour and to presentation. Create builds the effect object that acts on
 * the runner, while ShowBuff and HideBuff handle only what is seen and heard, finding the buff row
 * and the network objects from the ids in the action data. ShowBuff returns the visual it made, or
 * null, and HideBuff takes that object back. Visuals come from two pools: Attach uses the effect
 * pool, and the markers and the blind cover use the plain-object pool.
 */
#include "skills/status/StatusEffectRegistry.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/HeroParryData.h"
#include "data/tables/SkillData.h"
#include "framework/core/VT.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTHeroController.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/items/boost/IJumpPad.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/pools/PoolManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/skills/effects/NetworkActionData.h"
#include "match/core/ui/hud/HitActionEvent.h"
#include "match/core/ui/hud/IBlindEffectUI.h"
#include "match/core/ui/hud/IBuffEffectUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/status/AirborneEffect.h"
#include "skills/status/BlindEffect.h"
#include "skills/status/CountShieldEffect.h"
#include "skills/status/ElectricityEffect.h"
#include "skills/status/FascinateEffect.h"
#include "skills/status/GlideEffect.h"
#include "skills/status/GroggyEffect.h"
#include "skills/status/JumpStationStatusEffect.h"
#include "skills/status/KnockBackEffect.h"
#include "skills/status/ParryEffect.h"
#include "skills/status/PullingEffect.h"
#include "skills/status/ShackleEffect.h"
#include "skills/status/ShieldEffect.h"
#include "skills/status/SilenceEffect.h"
#include "skills/status/SlimeShieldEffect.h"
#include "skills/status/SlowEffect.h"
#include "skills/status/SpeedShieldEffect.h"
#include "skills/status/StealthEffects.h"
#include "skills/status/StumbleEffect.h"
#include "skills/status/StunnedEffect.h"
#include "skills/status/SuperArmorEffect.h"
#include "skills/status/WindBoostEffect.h"

namespace Vantrel::Engine::StatusEffect
{
namespace
{

using Data::BuffType;

// Null covers both an unknown id and a row that holds nothing, so callers need a single check.
const Data::BuffData* FindBuff(int id)
{
    const auto* row = Data::DataManager::Instance().Buffs().Find(id);
    return row != nullptr && *row ? row->get() : nullptr;
}

// An invalid id is never looked up, and an object that is not found gives null.
Platform::Net::NetworkObject* FindObject(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkId id)
{
    Platform::Net::NetworkObject* object = nullptr;
    return id.IsValid() && runner.TryFindObject(id, object) ? object : nullptr;
}

VTHeroController* HeroOf(Platform::Net::NetworkObject* object)
{
    return object != nullptr ? object->GetComponent<VTHeroController>() : nullptr;
}

void PlaySound(int soundId, Platform::Transform* at)
{
    // A negative id means no sound; 0 is an ordinary id and is played.
    if (soundId < 0 || at == nullptr || !Core::SoundManager::HasInstance())
    {
        return;
    }
    Core::SoundManager::Instance().Play(soundId, at, true, Core::SoundManager::SameClipPlayType::Skip);
}

// The hero's parry visual: EffectId for a parry, AdditionalEffectId for invincibility.
Platform::GameObject* AttachParryVisual(const IAgent& target, BuffType type)
{
    // The parry table is keyed by the hero's data id, which only a network object controller
    // carries, so other agents get no visual.
    const auto* runner = dynamic_cast<const VTNetworkObjectController*>(&target);
    if (runner == nullptr)
    {
        return nullptr;
    }
    const Data::DataStore& store = Data::DataManager::Instance();
    const auto* parry = store.HeroesParryData().Find(runner->DataID.Get());
    if (parry == nullptr || !*parry)
    {
        return nullptr;
    }
    const int effectId = type == BuffType::Parry ? (*parry)->EffectId : (*parry)->AdditionalEffectId;
    const auto* effect = store.EffectData().Find(effectId);
    if (effect == nullptr || !*effect)
    {
        return nullptr;
    }
    Platform::GameObject* visual =
        StatusEffectRegistry::Attach((*effect)->EffectPath, target.EffectTransform(), (*effect)->Position);
    if (visual != nullptr)
    {
        // This has to follow Attach, which resets the scale to one.
        visual->transform().SetLocalScale((*effect)->Scale);
    }
    return visual;
}

// A marker from the plain-object pool following the target (the HUD's marker on the pooled object, when it
// carries one); its object, or null without a pool.
Platform::GameObject* FollowingMarker(const std::string& path, IAgent& target)
{
    if (path.empty() || !PoolManager::HasInstance())
    {
        return nullptr;
    }
    Platform::GameObject* marker = PoolManager::Instance().Get(path);
    if (marker == nullptr)
    {
        return nullptr;
    }
    // With a HUD component the marker is handed its target and is not switched on here; a plain
    // object is just activated.
    if (UI::IBuffEffectUI* follow = marker->GetComponent<UI::IBuffEffectUI>())
    {
        follow->SetTarget(&target);
    }
    else
    {
        marker->SetActive(true);
    }
    return marker;
}

// The blinded runner's own cover on its own peer; elsewhere a marker over it.
Platform::GameObject* BlindVisual(const Data::BuffData& buff, IAgent& target)
{
    // The peer decides the view: the blinded player gets the cover from BuffEffectPath, and
    // everyone else sees a marker from OtherBuffEffectPath over that runner.
    if (!target.IsLocal())
    {
        return FollowingMarker(buff.OtherBuffEffectPath, target);
    }
    if (buff.BuffEffectPath.empty() || !PoolManager::HasInstance())
    {
        return nullptr;
    }
    Platform::GameObject* cover = PoolManager::Instance().Get(buff.BuffEffectPath);
    if (cover == nullptr)
    {
        return nullptr;
    }
    if (UI::IBlindEffectUI* blind = cover->GetComponent<UI::IBlindEffectUI>())
    {
        blind->SetBlind(&target, 0.0f);
    }
    else
    {
        cover->SetActive(true);
    }
    return cover;
}

} // namespace

// Each call gives a new effect owned by the caller. It is not initialised yet: Init must bind it
// to a runner and its data before Activate.
std::unique_ptr<IStatusEffect> StatusEffectRegistry::Create(Data::BuffType type)
{
    switch (type)
    {
    case Data::BuffType::Stumble:
        return std::make_unique<StumbleEffect>();
    case Data::BuffType::Stun:
        return std::make_unique<StunnedEffect>();
    case Data::BuffType::Shield:
        return std::make_unique<ShieldEffect>();
    case Data::BuffType::Pulling:
        return std::make_unique<PullingEffect>();
    case Data::BuffType::KnockBack:
        return std::make_unique<KnockBackEffect>();
    case Data::BuffType::SuperArmor:
        return std::make_unique<SuperArmorEffect>();
    case Data::BuffType::Electricity:
        return std::make_unique<ElectricityEffect>();
    case Data::BuffType::Slow:
        return std::make_unique<SlowEffect>();
    case Data::BuffType::Airborne:
        return std::make_unique<AirborneEffect>();
    case Data::BuffType::WindBoost:
        return std::make_unique<WindBoostEffect>();
    case Data::BuffType::SpeedShield:
        return std::make_unique<SpeedShieldEffect>();
    case Data::BuffType::CountShield:
        return std::make_unique<CountShieldEffect>();
    case Data::BuffType::JumpStation:
        return std::make_unique<JumpStationStatusEffect>();
    case Data::BuffType::Fascinate:
        return std::make_unique<FascinateEffect>();
    case Data::BuffType::Stealth:
        return std::make_unique<StealthEffects>();
    case Data::BuffType::SlimeShield:
        return std::make_unique<SlimeShieldEffect>();
    case Data::BuffType::Groggy:
        return std::make_unique<GroggyEffect>();
    case Data::BuffType::Parry:
        return std::make_unique<ParryEffect>();
    // Invincibility behaves exactly as super armour does; the two differ only in how ShowBuff
    // presents them.
    case Data::BuffType::Invincible:
        return std::make_unique<SuperArmorEffect>();
    case Data::BuffType::Glide:
        return std::make_unique<GlideEffect>();
    case Data::BuffType::Silence:
        return std::make_unique<SilenceEffect>();
    case Data::BuffType::Shackle:
        return std::make_unique<ShackleEffect>();
    case Data::BuffType::Blind:
        return std::make_unique<BlindEffect>();
    }
    // A value without a case, such as a number from a table that matches no type, becomes a
    // stumble, so the result is never null.
    return std::make_unique<StumbleEffect>();
}

// Takes a visual from the effect pool and places it under the parent. Without a pool or a path, or
// when the pool has nothing, the result is null and nothing is changed.
Platform::GameObject* StatusEffectRegistry::Attach(const std::string& path, Platform::Transform* parent,
                                                   const Platform::Vector3& localPosition)
{
    Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
    Platform::GameObject* visual = pools != nullptr && !path.empty() ? pools->Get(path) : nullptr;
    if (visual == nullptr)
    {
        return nullptr;
    }
    visual->SetName(path);
    // False keeps the visual's local values instead of its world position, and the next lines then
    // set position and scale relative to the parent.
    visual->transform().SetParent(parent, false);
    visual->transform().SetLocalPosition(localPosition);
    // A pooled visual may still carry the scale of its last use, as the parry visuals do, so it is
    // reset each time.
    visual->transform().SetLocalScale(Platform::Vector3::One());
    // Activated last, so it does not appear for a moment at its old place or size.
    visual->SetActive(true);
    return visual;
}

// Adds the hitting skill's SkillRecoveryOnHit to the gauge of the given player. Everything it
// needs is checked first, including that the player has stats, and if one thing is missing nothing
// is added.
void StatusEffectRegistry::SkillRecoveryOnHit(const Platform::Net::PlayerRef& player, int skillId)
{
    const auto* skill = Data::DataManager::Instance().Skills().Find(skillId);
    const IAgent* agent = AgentManager::Get(player);
    const auto* runner = dynamic_cast<const VTNetworkObjectController*>(agent);
    ISkillManager* skills = ISkillManager::Instance();
    if (skill == nullptr || !*skill || runner == nullptr || !runner->IsValid() || skills == nullptr ||
        StatsManager::Instance().Get(player) == nullptr)
    {
        return;
    }
    skills->RecoveryGauge(player, runner->DataID.Get(), (*skill)->SkillRecoveryOnHit);
}

// Needs both a buff row and a target that is an agent; without them there is neither visual nor
// sound. The owner is optional, and the branches that use it check for it.
Platform::GameObject* StatusEffectRegistry::ShowBuff(const NetworkActionData& data,
                                                     Platform::Net::NetworkRunner& runner)
{
    const Data::BuffData* buff = FindBuff(data.BuffId);
    Platform::Net::NetworkObject* targetObject = FindObject(runner, data.TargetId);
    IAgent* target = targetObject != nullptr ? targetObject->GetComponent<IAgent>() : nullptr;
    if (buff == nullptr || target == nullptr)
    {
        return nullptr;
    }
    Platform::Net::NetworkObject* ownerObject = FindObject(runner, data.OwnerId);
    // An owner that differs from the target but cannot be found counts as no other, so ownerObject
    // can be used freely wherever this is true.
    const bool byAnother = data.OwnerId != data.TargetId && ownerObject != nullptr;
    // The hit event goes to the owner's player and only for a hit by another, but the gauge
    // recovery goes to the target's player even when the buff is self-applied.
    const auto hitAndRefund = [&]
    {
        if (byAnother)
        {
            UI::HitActionEvent::Trigger(UI::HitActionEvent::E::On, ownerObject->InputAuthority());
        }
        SkillRecoveryOnHit(targetObject->InputAuthority(), data.SkillId);
    };
    Platform::Transform* effectTransform = target->EffectTransform();
    Platform::GameObject* visual = nullptr;
    switch (buff->Type)
    {
    case BuffType::Stun:
    case BuffType::Slow:
        // Stun and slow are raised by 1.54 along the local y axis; the other buffs attached in
        // this switch sit at their parent's origin.
        visual = Attach(buff->BuffEffectPath, effectTransform, Platform::Vector3(0.0f, 1.54f, 0.0f));
        hitAndRefund();
        break;
    case BuffType::Pulling:
    case BuffType::KnockBack:
    case BuffType::Airborne:
        hitAndRefund();
        break;
    case BuffType::Electricity:
    {
        const auto* runnerTarget = dynamic_cast<const VTNetworkObjectController*>(target);
        const VTObject* model = runnerTarget != nullptr ? runnerTarget->Object3D() : nullptr;
        // The visual hangs on the runner's model when there is one, so it moves with the model;
        // otherwise it uses the common effect transform.
        visual = Attach(buff->BuffEffectPath, model != nullptr ? &model->transform() : effectTransform, {});
        hitAndRefund();
        break;
    }
    case BuffType::Fascinate:
    case BuffType::Shackle:
        visual = Attach(buff->BuffEffectPath, effectTransform, {});
        hitAndRefund();
        break;
    case BuffType::Groggy:
    case BuffType::Glide:
        visual = Attach(buff->BuffEffectPath, effectTransform, {});
        break;
    case BuffType::Parry:
    case BuffType::Invincible:
        visual = AttachParryVisual(*target, buff->Type);
        break;
    case BuffType::SuperArmor:
        // The look changes on the owner's hero, not the target's, and no object is created, so the
        // result stays null and HideBuff has to find the hero again.
        if (VTHeroController* hero = HeroOf(ownerObject))
        {
            hero->SetBuffMaterial(BuffType::SuperArmor, true);
        }
        break;
    case BuffType::Stealth:
        if (VTHeroController* hero = HeroOf(ownerObject))
        {
            // The player who controls the hero must still see it and gets the stealth material; on
            // the other peers the hero is hidden.
            if (ownerObject->HasInputAuthority())
            {
                hero->SetBuffMaterial(BuffType::Stealth, true);
            }
            else
            {
                hero->Hide(true);
            }
        }
        break;
    case BuffType::JumpStation:
        if (ownerObject != nullptr)
        {
            // The pad is the owner here, and true extends the search to inactive children.
            if (auto* pad = ownerObject->GetComponentInChildren<Item::IJumpPad>(true))
            {
                pad->ShowHitEffect();
            }
        }
        break;
    case BuffType::Silence:
        // A silence has a marker only when another agent caused it, and unlike the cases above it
        // gives no gauge recovery.
        if (byAnother)
        {
            UI::HitActionEvent::Trigger(UI::HitActionEvent::E::On, ownerObject->InputAuthority());
            visual = FollowingMarker(buff->BuffEffectPath, *target);
        }
        break;
    case BuffType::Blind:
        visual = BlindVisual(*buff, *target);
        break;
    // Stumble, wind boost and the four shield types end up here: they get no visual from this
    // method, only the sound below.
    default:
        break;
    }
    PlaySound(buff->BuffSoundId, effectTransform);
    return visual;
}

void StatusEffectRegistry::HideBuff(const NetworkActionData& data, Platform::GameObject* shown,
                                    Platform::Net::NetworkRunner& runner)
{
    // Done before any lookup, so the visual goes even if the buff row or the owner can no longer
    // be found.
    if (shown != nullptr)
    {
        shown->SetActive(false);
    }
    const Data::BuffData* buff = FindBuff(data.BuffId);
    Platform::Net::NetworkObject* ownerObject = FindObject(runner, data.OwnerId);
    VTHeroController* hero = HeroOf(ownerObject);
    // The rest undoes changes made to the owner's hero; an owner without a hero controller, such
    // as a jump pad, has none.
    if (buff == nullptr || hero == nullptr)
    {
        return;
    }
    if (buff->Type == BuffType::SuperArmor)
    {
        hero->SetBuffMaterial(BuffType::SuperArmor, false);
    }
    else if (buff->Type == BuffType::Stealth)
    {
        // The same test as in ShowBuff, so each peer undoes the change it made: the material for
        // the controlling player, the hiding for the others.
        if (ownerObject->HasInputAuthority())
        {
            hero->SetBuffMaterial(BuffType::Stealth, false);
        }
        else
        {
            hero->Hide(false);
        }
        // Stealth shows its buff visual when it ends, because ShowBuff attaches none at the start;
        // its sound is played both times.
        Attach(buff->BuffEffectPath, hero->EffectTransform(), {});
        PlaySound(buff->BuffSoundId, &hero->transform());
    }
}

} // namespace Vantrel::Engine::StatusEffect
