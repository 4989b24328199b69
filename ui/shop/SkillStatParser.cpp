/*
 * Collects the stats named in a skill's level documents and pairs them with display rows.
 * ParseSkillJsonToList runs FindStats on each document, which sends the top-level members through
 * Collect, and buffs objects on through CollectBuffs; the merged finds are then looked up with
 * FindRow. Two finds are the same only when key and path both match, so a stat present at one path
 * in several levels yields one entry. These steps only read the rows and the buff lookup given at
 * construction.
 */
#include "ui/shop/SkillStatParser.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EnumTraits.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/tools/JsonValueExtension.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Vantrel::UI
{
namespace
{

constexpr const char* kBuffsKey = "buffs";

// Searches linearly to keep the order of first finding, which becomes the order of the resulting
// stats.
void AddOnce(std::vector<SkillStatFindData>& found, SkillStatFindData data)
{
    if (std::find(found.begin(), found.end(), data) == found.end())
    {
        found.push_back(std::move(data));
    }
}

std::int32_t ReadId(const nlohmann::json& object, const std::string& key)
{
    const std::string text = Tools::JsonValueExtension::Get(object, key);
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be the number: "12a", an empty text or a value beyond 32 bits gives 0,
    // which CollectBuffs treats as no buff.
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

std::string MemberPath(const std::string& path, const std::string& name)
{
    return path.empty() ? name : path + "." + name;
}

} // namespace

SkillStatParser::SkillStatParser(std::vector<Engine::Data::SkillViewStatData> rows, BuffLookup buffs)
    : _rows(std::move(rows)), _buffs(std::move(buffs))
{
}

// Copies the rows now but asks the buff table at each lookup, so the game data must be loaded
// before this call.
SkillStatParser SkillStatParser::FromGameData()
{
    const auto& data = Engine::Data::DataManager::Instance();
    std::vector<Engine::Data::SkillViewStatData> rows;
    for (const auto& row : data.SkillViewStat())
    {
        if (row != nullptr)
        {
            rows.push_back(*row);
        }
    }
    return SkillStatParser(std::move(rows),
                           [](std::int32_t id) -> std::optional<Engine::Data::BuffType>
                           {
                               const auto* buff = Engine::Data::DataManager::Instance().Buffs().Find(id);
                               if (buff == nullptr || *buff == nullptr)
                               {
                                   return std::nullopt;
                               }
                               return (*buff)->Type;
                           });
}

void SkillStatParser::CollectBuffs(const nlohmann::json& object, const std::string& path,
                                   std::vector<SkillStatFindData>& found) const
{
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {"buff_id", "buff_duration"}, {"owner_buff_id", "owner_buff_duration"}};
    for (const auto& pair : kPairs)
    {
        const std::int32_t id = ReadId(object, pair.first);
        if (id <= 0)
        {
            continue;
        }
        // Calling an empty std::function would throw, so a parser without a lookup finds no buff
        // stats.
        const std::optional<Engine::Data::BuffType> type = _buffs ? _buffs(id) : std::nullopt;
        if (!type)
        {
            continue;
        }
        // An object at "buffs[0]" whose buff_id is known records the path
        // "buffs[0].buff_duration"; whether that member exists is not checked here.
        AddOnce(found, SkillStatFindData(Tools::CompositeFormat::Format("{0}_{1}", kBuffsKey,
                                                                        Engine::Data::EnumToString(*type)),
                                         MemberPath(path, pair.second)));
    }
}

void SkillStatParser::Collect(const std::string& name, const nlohmann::json& value, const std::string& path,
                              std::vector<SkillStatFindData>& found) const
{
    if (value.is_array())
    {
        // Elements keep the member's name and differ by path: damage [10, 20] gives "damage[0]"
        // and "damage[1]", both under the key damage.
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            Collect(name, value[i], path + "[" + std::to_string(i) + "]", found);
        }
        return;
    }
    if (value.is_object())
    {
        if (name == kBuffsKey)
        {
            CollectBuffs(value, path, found);
        }
        // Members of objects under other names are not searched.
        return;
    }
    AddOnce(found, SkillStatFindData(name, path));
}

std::vector<SkillStatFindData> SkillStatParser::FindStats(const nlohmann::json& skillJson) const
{
    std::vector<SkillStatFindData> found;
    if (skillJson.is_object())
    {
        for (const auto& member : skillJson.items())
        {
            Collect(member.key(), member.value(), member.key(), found);
        }
    }
    return found;
}

const Engine::Data::SkillViewStatData* SkillStatParser::FindRow(std::int32_t skillId,
                                                                const std::string& key) const
{
    const Engine::Data::SkillViewStatData* general = nullptr;
    for (const auto& row : _rows)
    {
        if (row.StatDataKey() != key)
        {
            continue;
        }
        if (std::find(row.TargetSkillIds.begin(), row.TargetSkillIds.end(), skillId) !=
            row.TargetSkillIds.end())
        {
            return &row;
        }
        // The first row without targets is only remembered, since a row naming the skill may still
        // follow; a row that targets only other skills never matches. The returned pointer refers
        // into _rows.
        if (general == nullptr && row.TargetSkillIds.empty())
        {
            general = &row;
        }
    }
    return general;
}

std::vector<SkillStat>
SkillStatParser::ParseSkillJsonToList(std::int32_t skillId,
                                      std::span<const nlohmann::json* const> skillJsons) const
{
    std::vector<SkillStatFindData> found;
    for (const nlohmann::json* json : skillJsons)
    {
        if (json == nullptr)
        {
            continue;
        }
        for (SkillStatFindData& data : FindStats(*json))
        {
            AddOnce(found, std::move(data));
        }
    }
    std::vector<SkillStat> stats;
    for (const SkillStatFindData& data : found)
    {
        if (const auto* row = FindRow(skillId, data.StatDataKey()))
        {
            // SkillStat holds its own copy of the row, so the list may outlive the parser.
            stats.emplace_back(*row, data.ComparableValuePath());
        }
    }
    return stats;
}

} // namespace Vantrel::UI
