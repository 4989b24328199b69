#pragma once

#include "data/tables/SkillViewStatData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Vantrel::UI
{

// A display row bound to the path of its value in a skill level document; reads the value and shapes it
// through the row's templates. A template is text with tags in brackets: [value] (the value, rounded
// half-to-even to two decimals when it is a number), [value:velocity_to_distance] (the length of a vector's
// x and y), [value:radius_to_diameter] (twice the number), [localize:key] (the localised text of key) and
// [expression] (the row's value template, for the comparison template). Any other tag empties the text.
class SkillStat
{
public:
    SkillStat(Engine::Data::SkillViewStatData row, std::string skillJsonPath);

    std::string StatName() const;
    const std::string& IconPath() const { return _row.IconPath; }
    bool NegativeOnIncrease() const { return _row.NegativeOnIncrease; }
    const std::string& SkillJsonPath() const { return _skillJsonPath; }
    const Engine::Data::SkillViewStatData& Row() const { return _row; }

    // The value through the row's value template; the fallback stands for a value the document lacks.
    std::string GetStatValueString(const nlohmann::json& skillJson, const std::string& fallback) const;
    // The value through the row's comparison template.
    std::string GetComparableValueString(const nlohmann::json& skillJson) const;
    // The expression with its tags replaced for the value; empty when either is empty or it has no tag.
    std::string ParseExpression(const std::string& statValue, const std::string& expression) const;
    // The value through the parser named propName (the empty name is the plain number's); empty with a
    // warning when no parser of that name reads it.
    static std::string GetParsedValue(const std::string& statValue, const std::string& propName);

private:
    std::string GetValueWithPath(const nlohmann::json& skillJson, const std::string& fallback) const;
    std::string ParseExpression(const std::string& statValue, const std::string& expression,
                                bool inValueExpression) const;

    Engine::Data::SkillViewStatData _row;
    std::string _skillJsonPath;
};

} // namespace Vantrel::UI
