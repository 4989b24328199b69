/*
 * Turns the JSON of a skill level into buff applications in two steps: Read filters the array into
 * pairs of id and duration, and For combines the pairs with an effect record, a target and ticks.
 * A caller with several targets can read once and build the entries per agent, as
 * VovoActiveSkillEffect::AttackLightning does. Both steps look the id up in the buff table, since
 * For also accepts pairs that did not come from Read.
 */
#include "skills/heroes/SkillBuffList.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/skills/effect/VTEffectData.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Vantrel::Engine
{
namespace
{

// Takes numbers as well as numeric texts: 1.5 and "1.5" both give 1.5. std::stod stops at the
// first character that does not fit, so "12abc" gives 12, while "abc" throws and falls through to
// 0, as do null, booleans and missing keys.
double NumberOf(const nlohmann::json& element, const char* key)
{
    const auto found = element.find(key);
    if (found == element.end() || found->is_null())
    {
        return 0.0;
    }
    if (found->is_number())
    {
        return found->get<double>();
    }
    if (found->is_string())
    {
        try
        {
            return std::stod(found->get<std::string>());
        }
        catch (const std::exception&)
        {
        }
    }
    return 0.0;
}

} // namespace

std::vector<std::pair<std::int32_t, float>> SkillBuffList::Read(const nlohmann::json* levelData, Keys keys)
{
    std::vector<std::pair<std::int32_t, float>> buffs;
    if (levelData == nullptr || !levelData->is_object())
    {
        return buffs;
    }
    const auto array = levelData->find("buffs");
    if (array == levelData->end() || !array->is_array())
    {
        return buffs;
    }
    const Data::DataStore& store = Data::DataManager::Instance();
    for (const nlohmann::json& element : *array)
    {
        if (!element.is_object())
        {
            continue;
        }
        // The cast drops a fraction, so 7.9 becomes id 7 and 0.5 counts as no id.
        const auto id = static_cast<std::int32_t>(NumberOf(element, keys.Id));
        if (id == 0)
        {
            continue;
        }
        const auto* row = store.Buffs().Find(id);
        if (row == nullptr || !*row)
        {
            Platform::Debug::LogError("Skill buff " + std::to_string(id) +
                                      " is not in the buff table; skipped");
            continue;
        }
        // Elements repeating an id are not merged; each adds its own pair.
        buffs.emplace_back(id, static_cast<float>(NumberOf(element, keys.Duration)));
    }
    return buffs;
}

std::vector<BuffApplication> SkillBuffList::For(const std::vector<std::pair<std::int32_t, float>>& buffs,
                                                const VTEffectData& effect, Platform::Net::NetworkId target,
                                                const Platform::Net::NetworkRunner& runner,
                                                std::optional<float> seconds)
{
    std::vector<BuffApplication> entries;
    entries.reserve(buffs.size());
    const Data::DataStore& store = Data::DataManager::Instance();
    for (const auto& [id, duration] : buffs)
    {
        const auto* row = store.Buffs().Find(id);
        if (row == nullptr || !*row)
        {
            // Unknown ids are dropped, so the result can be shorter than the input.
            continue;
        }
        ObjectActionData data = ObjectActionData::FromEffectData(effect);
        data.TargetId = target;
        data.BuffId = id;
        data.StartTick = runner.Tick();
        // A given `seconds` replaces the duration of every pair, even when it is 0. At 60 ticks a
        // second, a 1.5 second buff applied at tick 200 ends at tick 290.
        data.EndTick =
            Tools::NetworkExtensions::AfterSeconds(runner.Tick(), runner, seconds.value_or(duration));
        entries.emplace_back(row->get(), data);
    }
    return entries;
}

} // namespace Vantrel::Engine
