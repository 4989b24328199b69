/*
 * Turns effect row ids and sound ids into something seen or heard, for item effects that do not
 * want to check what this peer has. Visuals go from id to row to pooled instance, and report false
 * when a link is missing; sounds go straight to the sound manager and report nothing.
 */
#include "items/kinds/ItemKindShow.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "platform/engine/Transform.h"
#include "skills/effects/EffectPoolManager.h"

namespace Vantrel::Engine
{
namespace
{

// Id 0 means no effect and is answered without a table lookup. The table hands out a pointer to an
// owning pointer, so both are tested before the row is taken; the row stays owned by the table.
const Data::EffectData* Row(int effectId)
{
    if (effectId == 0)
    {
        return nullptr;
    }
    const auto* row = Data::DataManager::Instance().EffectData().Find(effectId);
    return row != nullptr && *row ? row->get() : nullptr;
}

} // namespace

bool ItemKindShow::Visual(int effectId, const Platform::Vector3& position)
{
    const Data::EffectData* row = Row(effectId);
    if (row == nullptr || !EffectPoolManager::HasInstance())
    {
        return false;
    }
    return EffectPoolManager::Instance().GenerateEffect(*row, position, Platform::Quaternion::Identity()) !=
           nullptr;
}

bool ItemKindShow::Attached(int effectId, Platform::Transform& root)
{
    const Data::EffectData* row = Row(effectId);
    if (row == nullptr || !EffectPoolManager::HasInstance())
    {
        return false;
    }
    return EffectPoolManager::Instance().GenerateEffect(*row, root, 0) != nullptr;
}

void ItemKindShow::Sound(int soundId, Platform::Transform& at, Core::SoundManager::SameClipPlayType policy)
{
    if (Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(soundId, &at, true, policy);
    }
}

void ItemKindShow::Sound(int soundId, const Platform::Vector3& at,
                         Core::SoundManager::SameClipPlayType policy)
{
    if (Core::SoundManager::HasInstance())
    {
        Core::SoundManager::Instance().Play(soundId, at, true, policy);
    }
}

} // namespace Vantrel::Engine
