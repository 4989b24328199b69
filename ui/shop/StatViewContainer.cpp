/*
 * Builds display rows for a skill by reading its level documents and comparing the current one
 * with the next. The constructor runs AddSkill for the skill and once more for its follow-up;
 * AddSkill fetches the documents and appends what BuildItems returns. BuildItems takes the stats
 * from the parser and asks GetDiffStatValue for each change, which picks one of two formatters.
 * The static methods work on the documents they are given and touch no stored rows.
 */
#include "ui/shop/StatViewContainer.h"

#include "data/tables/DataManager.h"
#include "data/tables/SkillData.h"
#include "framework/tools/CompositeFormat.h"
#include "platform/engine/Debug.h"

#include <array>

namespace Vantrel::UI
{

StatViewContainer::StatViewContainer(std::int32_t skillId, std::int32_t currentLevel, std::int32_t nextLevel)
{
    const SkillStatParser parser = SkillStatParser::FromGameData();
    AddSkill(parser, skillId, currentLevel, nextLevel);
    // One follow-up is added, not a whole chain: the NextId of the follow-up itself is not read.
    // Both skills use the same pair of levels.
    const auto* skill = Engine::Data::DataManager::Instance().Skills().Find(skillId);
    if (skill != nullptr && *skill != nullptr && (*skill)->NextId > 0)
    {
        Platform::Debug::Log("add combo skill stats");
        AddSkill(parser, (*skill)->NextId, currentLevel, nextLevel);
    }
}

void StatViewContainer::AddSkill(const SkillStatParser& parser, std::int32_t skillId,
                                 std::int32_t currentLevel, std::int32_t nextLevel)
{
    const auto& data = Engine::Data::DataManager::Instance();
    // The skill is looked up first, so a level is requested only for an id the level table knows.
    // A missing or non-object document logs an error and adds no rows for this skill, while rows
    // already added stay.
    const nlohmann::json* current = data.SkillsLevelData().Find(skillId) != nullptr
                                        ? data.GetSkillLevelData(skillId, currentLevel)
                                        : nullptr;
    if (current == nullptr || !current->is_object())
    {
        Platform::Debug::LogError(Tools::CompositeFormat::Format(
            "Can't find Skill Json Data with Id : {0}, Level : {1}", skillId, currentLevel));
        return;
    }
    // Stays null when the next level is not higher or its document is not an object; the rows are
    // then built without differences.
    const nlohmann::json* next = nullptr;
    if (currentLevel < nextLevel)
    {
        next = data.GetSkillLevelData(skillId, nextLevel);
        next = next != nullptr && next->is_object() ? next : nullptr;
    }
    for (SkillViewStatItem& item : BuildItems(parser, skillId, *current, next))
    {
        _items.push_back(std::move(item));
    }
}

std::vector<SkillViewStatItem> StatViewContainer::BuildItems(const SkillStatParser& parser,
                                                             std::int32_t skillId,
                                                             const nlohmann::json& current,
                                                             const nlohmann::json* next)
{
    const std::array<const nlohmann::json*, 2> levels{&current, next};
    std::vector<SkillViewStatItem> items;
    for (const SkillStat& stat : parser.ParseSkillJsonToList(skillId, levels))
    {
        // The difference comes before the value text because its outcome picks the fallback
        // argument: "0" for a numeric change, an empty string otherwise.
        StatDifference diff = GetDiffStatValue(stat, current, next);
        items.push_back({stat.IconPath(), stat.StatName(),
                         stat.GetStatValueString(current, diff.IsComparable ? "0" : ""),
                         std::move(diff.StatValue)});
    }
    return items;
}

StatViewContainer::StatDifference StatViewContainer::GetDiffStatValue(const SkillStat& stat,
                                                                      const nlohmann::json& current,
                                                                      const nlohmann::json* next)
{
    if (next == nullptr)
    {
        return {};
    }
    const std::string a = stat.GetComparableValueString(current);
    const std::string b = stat.GetComparableValueString(*next);
    // Equality is tested on the text, so a stat that reads the same at both levels gets no
    // difference at all, whether or not it is a number.
    if (a == b)
    {
        return {};
    }
    const std::optional<SkillStatDecimal> from = SkillStatDecimal::Parse(a);
    const std::optional<SkillStatDecimal> to = SkillStatDecimal::Parse(b);
    // Only when neither side parses is the change shown as text. If one side parses, the other is
    // replaced by a default decimal and the change still counts as numeric.
    if (!from && !to)
    {
        return {false, GetIncomparableDiffStatValue(b, !stat.NegativeOnIncrease())};
    }
    const SkillStatDecimal d = to.value_or(SkillStatDecimal()) - from.value_or(SkillStatDecimal());
    // Means a gain for the player rather than a larger number. From 10 to 8, d is -2: with
    // NegativeOnIncrease that is a gain in the positive colour, without it a loss.
    const bool isIncreased = stat.NegativeOnIncrease() ? d.Sign() < 0 : d.Sign() > 0;
    return {true, GetComparableDiffStatValue(d, isIncreased)};
}

std::string StatViewContainer::GetComparableDiffStatValue(const SkillStatDecimal& diffValue, bool isIncreased)
{
    std::string inner;
    if (diffValue.Sign() != 0)
    {
        // The plus is added by hand, while a minus comes with the number's own text. Ties go to
        // the even digit: 0.125 becomes 0.12 and 0.135 becomes 0.14.
        inner = (diffValue.Sign() > 0 ? "+" : "") + diffValue.RoundedHalfToEven(2).ToString();
    }
    return "<color=#" + std::string(isIncreased ? POSITIVE_COLOR : NEGATIVE_COLOR) + ">" + inner + "</color>";
}

std::string StatViewContainer::GetIncomparableDiffStatValue(const std::string& value, bool isIncreased)
{
    return Tools::CompositeFormat::Format("<color=#{0}>→ {1}</color>",
                                          isIncreased ? POSITIVE_COLOR : NEGATIVE_COLOR, value);
}

} // namespace Vantrel::UI
