/*
 * Turns the "buffs" array of a skill level into buff records for one target. ForTarget walks the
 * elements, reads their numbers through NumberOf and looks each buff up in the table. A bad
 * element costs that element alone, not the rest of the array, and DataErrorOnce keeps repeated
 * casts from flooding the log.
 */
#include "skills/effect/EffectBuffEntries.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/skills/effect/VTEffectData.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkRunner.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>

namespace Vantrel::Engine
{
namespace
{

// Logs a data error once per skill, level and text.
void DataErrorOnce(const VTEffectData& effect, const std::string& text)
{
    static std::set<std::string> logged;
    const std::string key =
        std::to_string(effect.SkillId) + "/" + std::to_string(effect.SkillLevel) + ": " + text;
    // insert reports false in second when the key is already there, so a repeated error ends here.
    if (logged.insert(key).second)
    {
        Platform::Debug::LogError("Skill " + key);
    }
}

// A number member, or 0 with a data error when it is present but not a number.
double NumberOf(const nlohmann::json& element, const char* key, const VTEffectData& effect)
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
    // Numbers written as text are accepted: "2.5" reads 2.5. std::stod stops at the first
    // character that doesn't fit, so "3s" reads 3. Text with no leading number, or one out of
    // range, throws and falls through to the data error below.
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
    DataErrorOnce(effect, std::string("\"") + key + "\" of a \"buffs\" entry is not a number; it reads 0");
    return 0.0;
}

} // namespace

std::vector<BuffApplication> EffectBuffEntries::ForTarget(const nlohmann::json* levelData,
                                                          const VTEffectData& effect, const IAgent& target,
                                                          const Platform::Net::NetworkRunner& runner)
{
    std::vector<BuffApplication> entries;
    if (levelData == nullptr || !levelData->is_object())
    {
        return entries;
    }
    const auto buffs = levelData->find("buffs");
    if (buffs == levelData->end())
    {
        return entries;
    }
    if (!buffs->is_array())
    {
        DataErrorOnce(effect, "\"buffs\" is not an array; it reads empty");
        return entries;
    }
    const Data::DataStore& store = Data::DataManager::Instance();
    for (const nlohmann::json& element : *buffs)
    {
        if (!element.is_object())
        {
            DataErrorOnce(effect, "a \"buffs\" entry is not an object; it is skipped");
            continue;
        }
        // The cast drops any fraction, so 7.9 looks up buff 7. A missing, null or unreadable id
        // arrives here as 0.
        const int buffId = static_cast<int>(NumberOf(element, "buff_id", effect));
        if (buffId == 0)
        {
            continue;
        }
        const auto* row = store.Buffs().Find(buffId);
        // Find may give no row or an empty one; both must be ruled out before row->get() below.
        if (row == nullptr || !*row)
        {
            DataErrorOnce(effect,
                          "buff " + std::to_string(buffId) + " is not in the buff table; it is skipped");
            continue;
        }
        // A missing duration reads 0 without a log entry, and the buff is still handed out, with
        // no time added to its end tick.
        const float duration = static_cast<float>(NumberOf(element, "buff_duration", effect));
        ObjectActionData data = ObjectActionData::FromEffectData(effect);
        data.TargetId = target.NetworkId();
        data.BuffId = buffId;
        data.StartTick = runner.Tick();
        data.EndTick = Tools::NetworkExtensions::AfterSeconds(runner.Tick(), runner, duration);
        entries.emplace_back(row->get(), data);
    }
    return entries;
}

} // namespace Vantrel::Engine
