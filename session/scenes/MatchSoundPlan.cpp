/*
 * Turns deck items, hero skills and projectile shooters into effect sound ids by following table
 * records from id to id. FetchOrder returns the ids unfiltered, while Count makes its own walk and
 * passes each id through the needs-loading test. Both use lookups that answer null for an unknown
 * id, so a dangling reference drops only what hangs on it and the walk goes on. Nothing is cached
 * between calls.
 */
#include "session/scenes/MatchSoundPlan.h"

#include "data/tables/DataStore.h"
#include "data/tables/EffectData.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/ProjectileShooterData.h"
#include "data/tables/SkillData.h"

#include <algorithm>

namespace Vantrel::Engine
{
namespace
{
// Gives null for an id the table does not hold, otherwise a borrowed pointer that the caller must
// not delete.
template <class Table> auto FindRecord(const Table& table, std::int32_t id) -> decltype(table.Find(id)->get())
{
    const auto* record = table.Find(id);
    return record != nullptr ? record->get() : nullptr;
}

template <class T> bool Contains(const std::vector<T>& values, const T& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// An effect with start 5, hit 6, end 7 and idle 8 appends 5, 6, 7, and then 8 only when withIdle
// is set. Repeats are kept.
void AppendSounds(const Data::EffectData& effect, bool withIdle, std::vector<int>& order)
{
    order.push_back(effect.StartSoundId);
    order.push_back(effect.HitSoundId);
    order.push_back(effect.EndSoundId);
    if (withIdle)
    {
        order.push_back(effect.IdleSoundId);
    }
}
} // namespace

const Data::EffectData* MatchSoundPlan::Effect(std::int32_t id) const
{
    return FindRecord(_data.EffectData(), id);
}

// Null covers both an unknown shooter and a shooter whose effect has no record, so callers need a
// single test.
const Data::EffectData* MatchSoundPlan::ShooterEffect(std::int32_t projectileId) const
{
    const Data::ProjectileShooterData* shooter = FindRecord(_data.ProjectileShooterData(), projectileId);
    return shooter != nullptr ? Effect(shooter->EffectID) : nullptr;
}

std::int32_t MatchSoundPlan::CountOf(const Data::EffectData& effect, bool withIdle) const
{
    std::vector<int> sounds;
    AppendSounds(effect, withIdle, sounds);
    // An id used twice within one effect counts twice: start 5 and hit 5 give 2 while sound 5
    // still needs loading. Without a needs-loading function the result is 0.
    return static_cast<std::int32_t>(std::count_if(
        sounds.begin(), sounds.end(), [&](int id) { return _needsLoading && _needsLoading(id); }));
}

std::vector<int> MatchSoundPlan::FetchOrder(const std::vector<PlayerInfoNetworkStruct>& players,
                                            const std::vector<std::int32_t>& shooterProjectileIds) const
{
    std::vector<int> order;
    std::vector<std::int32_t> itemIds;
    for (const PlayerInfoNetworkStruct& player : players)
    {
        for (const DeckItemNetworkStruct& slot : player.DeckItems)
        {
            // The list spans all players, so decks {3, 4} and {4, 9} add the effects of items 3, 4
            // and 9 once each, with item 4 taken at the first player's turn.
            if (Contains(itemIds, slot.ItemId))
            {
                continue;
            }
            itemIds.push_back(slot.ItemId);
            if (const Data::ItemData* item = FindRecord(_data.Items(), slot.ItemId))
            {
                for (const std::int32_t effectId : item->EffectIds)
                {
                    if (const Data::EffectData* effect = Effect(effectId))
                    {
                        AppendSounds(*effect, false, order);
                    }
                }
            }
        }
        const Data::HeroData* hero = FindRecord(_data.Heroes(), player.HeroId);
        const Data::SkillData* skill = hero != nullptr ? FindRecord(_data.Skills(), hero->SkillId) : nullptr;
        std::vector<const Data::SkillData*> walked;
        // Skills are compared by record address. A chain 1, 2, 1 stops after two skills, and a
        // NextId without a record ends it too; without the walked list a looping chain would never
        // finish.
        while (skill != nullptr && !Contains(walked, skill))
        {
            walked.push_back(skill);
            for (const std::int32_t effectId : skill->EffectIds)
            {
                if (const Data::EffectData* effect = Effect(effectId))
                {
                    AppendSounds(*effect, true, order);
                }
            }
            skill = FindRecord(_data.Skills(), skill->NextId);
        }
    }
    for (const std::int32_t projectileId : shooterProjectileIds)
    {
        if (const Data::EffectData* effect = ShooterEffect(projectileId))
        {
            AppendSounds(*effect, false, order);
        }
    }
    return order;
}

std::int32_t MatchSoundPlan::Count(const std::vector<PlayerInfoNetworkStruct>& players,
                                   const std::vector<std::int32_t>& shooterProjectileIds) const
{
    std::int32_t count = 0;
    // Shooters come first here but last in FetchOrder, which makes no difference to a sum.
    for (const std::int32_t projectileId : shooterProjectileIds)
    {
        if (const Data::EffectData* effect = ShooterEffect(projectileId))
        {
            count += CountOf(*effect, false);
        }
    }
    std::vector<std::int32_t> itemIds;
    for (const PlayerInfoNetworkStruct& player : players)
    {
        for (const DeckItemNetworkStruct& slot : player.DeckItems)
        {
            if (Contains(itemIds, slot.ItemId))
            {
                continue;
            }
            itemIds.push_back(slot.ItemId);
            if (const Data::ItemData* item = FindRecord(_data.Items(), slot.ItemId))
            {
                for (const std::int32_t effectId : item->EffectIds)
                {
                    if (const Data::EffectData* effect = Effect(effectId))
                    {
                        count += CountOf(*effect, true);
                    }
                }
            }
        }
        // Heroes are not deduplicated as items are: two players with the same hero, whose first
        // skill has 3 sounds to load, add 6.
        const Data::HeroData* hero = FindRecord(_data.Heroes(), player.HeroId);
        if (const Data::SkillData* skill =
                hero != nullptr ? FindRecord(_data.Skills(), hero->SkillId) : nullptr)
        {
            for (const std::int32_t effectId : skill->EffectIds)
            {
                if (const Data::EffectData* effect = Effect(effectId))
                {
                    count += CountOf(*effect, true);
                }
            }
        }
    }
    return count;
}

} // namespace Vantrel::Engine
