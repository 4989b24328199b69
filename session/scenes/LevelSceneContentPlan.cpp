/*
 * Turns deck items and buffs into the content addresses to pool and the number of load steps they
 * stand for. DeckItemIds yields the item ids, ItemEffects follows their effects through the
 * tables, and ItemLoadCount makes a matching walk that only counts. The two recursions,
 * AddEffectPaths and CountEffect, need the same stopping and branching rules, or the count drifts
 * from the listed addresses. The buff count is instead taken from the very list that
 * BuffEffectPaths returns.
 */
#include "session/scenes/LevelSceneContentPlan.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataStore.h"
#include "data/tables/EffectData.h"
#include "data/tables/EffectUIData.h"
#include "data/tables/ItemData.h"

#include <algorithm>

namespace Vantrel::Engine
{
namespace
{
// A missing id and an empty holder both come back as null; the return type follows the table's own
// record pointer.
template <class Table> auto FindRecord(const Table& table, std::int32_t id) -> decltype(table.Find(id)->get())
{
    const auto* record = table.Find(id);
    return record != nullptr ? record->get() : nullptr;
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

std::vector<std::int32_t>
LevelSceneContentPlan::DeckItemIds(const std::vector<PlayerInfoNetworkStruct>& players)
{
    std::vector<std::int32_t> ids;
    for (const PlayerInfoNetworkStruct& player : players)
    {
        for (const DeckItemNetworkStruct& slot : player.DeckItems)
        {
            // Decks 5, 0, 7 and 7, 9 give 5, 0, 7, 9. The 0 falls out later if the item table has
            // no record for it.
            if (!Contains(ids, slot.ItemId))
            {
                ids.push_back(slot.ItemId);
            }
        }
    }
    return ids;
}

const Data::EffectData* LevelSceneContentPlan::Effect(std::int32_t id) const
{
    return FindRecord(_data.EffectData(), id);
}

LevelSceneContentPlan::ItemEffectPaths
LevelSceneContentPlan::ItemEffects(const std::vector<std::int32_t>& itemIds) const
{
    ItemEffectPaths paths;
    for (const std::int32_t itemId : itemIds)
    {
        const Data::ItemData* item = FindRecord(_data.Items(), itemId);
        if (item == nullptr)
        {
            continue;
        }
        for (const std::int32_t effectId : item->EffectIds)
        {
            // Each effect of an item starts a new walk, so an address reached from two of them is
            // listed for both.
            std::vector<std::int32_t> walking;
            AddEffectPaths(effectId, paths, walking);
        }
    }
    return paths;
}

// Effect 10 with hit effect 11, whose own hit effect is 10 again, lists the paths of 10 and 11 and
// stops at the second 10. Screen effects are added after the recursion, so those of 11 come before
// those of 10.
void LevelSceneContentPlan::AddEffectPaths(std::int32_t effectId, ItemEffectPaths& paths,
                                           std::vector<std::int32_t>& walking) const
{
    const Data::EffectData* effect = effectId > 0 ? Effect(effectId) : nullptr;
    if (effect == nullptr || Contains(walking, effectId))
    {
        return;
    }
    walking.push_back(effectId);
    paths.EffectPaths.push_back(effect->EffectPath);
    AddEffectPaths(effect->HitEffectId, paths, walking);
    AddEffectPaths(effect->EndEffectId, paths, walking);
    for (const std::int32_t uiId : {effect->StartUIEffectId, effect->HitUIEffectId, effect->EndUIEffectId})
    {
        if (const Data::EffectUIData* ui = uiId > 0 ? FindRecord(_data.EffectUIData(), uiId) : nullptr)
        {
            paths.UIEffectPaths.push_back(ui->Path);
        }
    }
    // walking holds just the effects the recursion is currently inside. Without this removal, an
    // effect used as both hit and end effect would be listed once instead of twice.
    walking.pop_back();
}

std::int32_t LevelSceneContentPlan::ItemLoadCount(const std::vector<std::int32_t>& itemIds) const
{
    std::int32_t count = 0;
    for (const std::int32_t itemId : itemIds)
    {
        const Data::ItemData* item = FindRecord(_data.Items(), itemId);
        if (item == nullptr)
        {
            continue;
        }
        for (const std::int32_t effectId : item->EffectIds)
        {
            std::vector<std::int32_t> walking;
            count += CountEffect(effectId, walking);
        }
    }
    return count;
}

std::int32_t LevelSceneContentPlan::CountEffect(std::int32_t effectId,
                                                std::vector<std::int32_t>& walking) const
{
    const Data::EffectData* effect = Effect(effectId);
    if (effect == nullptr || Contains(walking, effectId))
    {
        return 0;
    }
    walking.push_back(effectId);
    // An effect with a known hit effect that leads no further, no end effect and one known screen
    // effect gives 1 + 1 + 0, then 1 more below: 3.
    std::int32_t count =
        1 + CountEffect(effect->HitEffectId, walking) + CountEffect(effect->EndEffectId, walking);
    for (const std::int32_t uiId : {effect->StartUIEffectId, effect->HitUIEffectId, effect->EndUIEffectId})
    {
        count += FindRecord(_data.EffectUIData(), uiId) != nullptr ? 1 : 0;
    }
    walking.pop_back();
    return count;
}

std::vector<std::string> LevelSceneContentPlan::BuffEffectPaths() const
{
    std::vector<std::string> paths;
    for (const auto& [id, buff] : _data.Buffs())
    {
        (void)id;
        if (buff)
        {
            paths.push_back(buff->BuffEffectPath);
            paths.push_back(buff->OtherBuffEffectPath);
        }
    }
    return paths;
}

std::int32_t LevelSceneContentPlan::BuffLoadCount() const
{
    std::int32_t count = 0;
    for (const std::string& path : BuffEffectPaths())
    {
        // Two buffs with three filled addresses and one empty give 3 * 2 = 6 steps.
        count += path.empty() ? 0 : 2;
    }
    return count;
}

} // namespace Vantrel::Engine
