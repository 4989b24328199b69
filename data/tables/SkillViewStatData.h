#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One stat line of the runner and power-up screens: how a member of a skill level document is shown.
struct SkillViewStatData
{
    std::string Key;
    std::string Value;
    std::vector<int32_t> TargetSkillIds;
    std::string IconPath;
    std::string NameKey;
    std::string ValueExpression;
    std::string LevelCompareExpression;
    bool NegativeOnIncrease = false;

    // Key, or Key + "_" + Value when Value is not empty.
    std::string StatDataKey() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Key", self.Key);
        visit("Value", self.Value);
        visit("TargetSkillIds", self.TargetSkillIds);
        visit("IconPath", self.IconPath);
        visit("NameKey", self.NameKey);
        visit("ValueExpression", self.ValueExpression);
        visit("LevelCompareExpression", self.LevelCompareExpression);
        visit("NegativeOnIncrease", self.NegativeOnIncrease);
    }
};

} // namespace Vantrel::Engine::Data
