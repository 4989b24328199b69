#include "items/kinds/Stealth.h"

#include "data/tables/EffectData.h"
#include "items/kinds/ItemKindShow.h"
#include "items/kinds/OwnerBuffs.h"
#include "skills/heroes/EffectOwner.h"

namespace Vantrel::Engine
{

void Stealth::Spawned()
{
    VTNetworkEffect::Spawned();
    // A peer without the row (or without the owner's runner) keeps the effect and does no work of its own.
    const Data::EffectData* row = EffectRow();
    if (row == nullptr || EffectOwner::Controller(*this) == nullptr)
    {
        return;
    }
    ItemKindShow::Sound(row->StartSoundId, transform(), Core::SoundManager::SameClipPlayType::Skip);
    _buffData = OwnerBuffs::Apply(*this);
}

} // namespace Vantrel::Engine
