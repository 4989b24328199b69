#pragma once

#include "ui/shop/SkillStatDecimal.h"
#include "ui/shop/SkillStatParser.h"
#include "ui/shop/SkillViewStatItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The stat table of a skill (and of its combo follow-up) at a level, with the change to a next level.
class StatViewContainer
{
public:
    static constexpr const char* POSITIVE_COLOR = "85F51A";
    static constexpr const char* NEGATIVE_COLOR = "FF0000";

    // How a stat changes to the next level: comparable when the values read as numbers.
    struct StatDifference
    {
        bool IsComparable = false;
        std::optional<std::string> StatValue;
    };

    // From the loaded game data; a next level not above the current one shows no differences.
    StatViewContainer(std::int32_t skillId, std::int32_t currentLevel, std::int32_t nextLevel);

    const std::vector<SkillViewStatItem>& UIDataList() const { return _items; }

    // The rows of one skill's level documents; next may be null.
    static std::vector<SkillViewStatItem> BuildItems(const SkillStatParser& parser, std::int32_t skillId,
                                                     const nlohmann::json& current,
                                                     const nlohmann::json* next);
    static StatDifference GetDiffStatValue(const SkillStat& stat, const nlohmann::json& current,
                                           const nlohmann::json* next);
    // The signed, rounded change in the colour of a gain or a loss; nothing inside when it is zero.
    static std::string GetComparableDiffStatValue(const SkillStatDecimal& diffValue, bool isIncreased);
    // An arrow and the next level's value in the colour of a gain or a loss.
    static std::string GetIncomparableDiffStatValue(const std::string& value, bool isIncreased);

private:
    void AddSkill(const SkillStatParser& parser, std::int32_t skillId, std::int32_t currentLevel,
                  std::int32_t nextLevel);

    std::vector<SkillViewStatItem> _items;
};

} // namespace Vantrel::UI
