/*
 * Gives the owner the shield's buffs at spawn, on top of the shell's own show and delay, and plays
 * the break visual and sound at despawn.
 */
#include "items/kinds/Shield.h"

#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "items/kinds/OwnerBuffs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

Shield::Shield(const Shield& other) : Cloneable(other), _activationDelay(other._activationDelay) {}

void Shield::Awake()
{
    ShellItemEffect::Awake();
    ResetModel(false);
}

void Shield::Spawned()
{
    ShellItemEffect::Spawned();
    _buffData = OwnerBuffs::Apply(*this);
}

void Shield::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (const Data::EffectData* row = EffectRow())
    {
        // The row and position are read before the base Despawned call, while the effect's state
        // is still untouched by it.
        const Platform::Vector3 at = transform().Position();
        ItemKindShow::Visual(row->HitEffectId, at);
        ItemKindShow::Sound(row->HitSoundId, at, Core::SoundManager::SameClipPlayType::Skip);
    }
    VTNetworkEffect::Despawned(runner, hasState);
}

// Awake uses this with false to clear any local offset or rotation of the model; without a model
// it does nothing.
void Shield::ResetModel(bool isActivated)
{
    if (Platform::Transform* model = Model())
    {
        model->SetLocalPosition(Platform::Vector3::Zero());
        model->SetLocalRotation(Platform::Quaternion::Identity());
        model->gameObject().SetActive(isActivated);
    }
}

} // namespace Vantrel::Engine
