#pragma once

#include "data/tables/BuffType.h"
#include "data/tables/SkillViewStatData.h"
#include "ui/shop/SkillStat.h"
#include "ui/shop/SkillStatFindData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Vantrel::UI
{

// Finds the stats of a skill's level documents and matches each to its display row: every plain member (and
// every element of an array member) is a stat under its name; a "buffs" object gives its buff and owner buff
// durations under "buffs_" and the buff's type name.
class SkillStatParser
{
public:
    // The type of a buff id, nothing for an id the buff table lacks.
    using BuffLookup = std::function<std::optional<Engine::Data::BuffType>(std::int32_t)>;

    SkillStatParser(std::vector<Engine::Data::SkillViewStatData> rows, BuffLookup buffs);
    // Over the display rows and buffs of the loaded game data.
    static SkillStatParser FromGameData();

    // The stats of the level documents (null ones skipped), each found once, in the order first found; a
    // row that targets the skill wins over a general one; a stat without a row is left out.
    std::vector<SkillStat> ParseSkillJsonToList(std::int32_t skillId,
                                                std::span<const nlohmann::json* const> skillJsons) const;
    // The stats of one level document before matching.
    std::vector<SkillStatFindData> FindStats(const nlohmann::json& skillJson) const;

private:
    void Collect(const std::string& name, const nlohmann::json& value, const std::string& path,
                 std::vector<SkillStatFindData>& found) const;
    void CollectBuffs(const nlohmann::json& object, const std::string& path,
                      std::vector<SkillStatFindData>& found) const;
    const Engine::Data::SkillViewStatData* FindRow(std::int32_t skillId, const std::string& key) const;

    std::vector<Engine::Data::SkillViewStatData> _rows;
    BuffLookup _buffs;
};

} // namespace Vantrel::UI
