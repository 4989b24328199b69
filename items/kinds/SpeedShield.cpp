/*
 * Gives the user the level's owner buffs at spawn, pushes him forward when the shield blocks a bad
 * status, and plays the end visual and sound at despawn. Visuals need only the effect row, while
 * the push is started by the state authority alone.
 */
#include "items/kinds/SpeedShield.h"

#include "data/tables/EffectData.h"
#include "hero/movement/HeroMovementController.h"
#include "items/boost/BoostTrigger.h"
#include "items/kinds/ItemKindShow.h"
#include "items/kinds/OwnerBuffs.h"
#include "match/core/hero/IAgent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/EffectOwner.h"
#include "skills/heroes/SkillLevelValues.h"

namespace Vantrel::Engine
{

void SpeedShield::Spawned()
{
    ShellItemEffect::Spawned();
    if (SkillRow() != nullptr)
    {
        SetBuff();
    }
}

void SpeedShield::SetBuff()
{
    _buffData = OwnerBuffs::Apply(*this);
}

// May be null on this peer, so callers must test the result.
IAgent* SpeedShield::OwnerController() const
{
    return EffectOwner::Agent(*this);
}

void SpeedShield::StartBoostOnBadStatusBlock()
{
    IAgent* owner = OwnerController();
    if (owner == nullptr)
    {
        return;
    }
    // Shown before the authority test below, so a peer that does not start the boost still sees
    // the block.
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Attached(row->HitEffectId, owner->AgentTransform());
    }
    HeroMovementController* movement = owner->NetworkCC();
    if (!HasStateAuthority() || movement == nullptr)
    {
        return;
    }
    // Facing times speed: facing (0, 0, 1) with a "boost_speed" of 12 gives (0, 0, 12).
    const Platform::Vector3 velocity =
        movement->transform().Forward() * SkillLevelValues::Float(SkillLevelData(), "boost_speed");
    Item::BoostTrigger::StartBoost(
        Item::BoostController::Param(Item::BoostController::KindType::SmallBoost, owner, velocity, 0.0f));
}

void SpeedShield::PlaySoundWithID(int soundID)
{
    if (soundID >= 0)
    {
        ItemKindShow::Sound(soundID, transform(), Core::SoundManager::SameClipPlayType::Skip);
    }
}

void SpeedShield::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // The end is shown while the effect still stands in its place, before the base's despawn runs.
    if (const Data::EffectData* row = EffectRow())
    {
        ItemKindShow::Visual(row->EndEffectId, transform().Position());
        ItemKindShow::Sound(row->EndSoundId, transform(), Core::SoundManager::SameClipPlayType::MultiPlay);
    }
    if (Platform::Transform* model = Model())
    {
        model->gameObject().SetActive(false);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

} // namespace Vantrel::Engine
