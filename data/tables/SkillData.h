#pragma once

#include "data/tables/SkillStateType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One skill (a runner's active skill or the skill behind an item). Store table Skills, keyed by ID.
struct SkillData
{
    int32_t ID = 0;
    int32_t NextId = 0;
    Data::SkillStateType StateType = Data::SkillStateType::Normal;
    bool CooldownDoneAutoUse = false;
    std::string FullNameKey;
    std::string DescKey;
    float Length = 0.0f;
    std::vector<int32_t> EffectIds;
    std::string AnimationName;
    std::string IconPath;
    std::string IconColorPath;
    std::string IconFramePath;
    std::string IconGlowPath;
    std::string VideoPath;
    float SkillRecoveryOnHit = 0.0f;

    // Texts of the key fields in the current language.
    std::string FullName() const;
    std::string Desc() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("NextId", self.NextId);
        visit("StateType", self.StateType);
        visit("CooldownDoneAutoUse", self.CooldownDoneAutoUse);
        visit("FullNameKey", self.FullNameKey);
        visit("DescKey", self.DescKey);
        visit("Length", self.Length);
        visit("EffectIds", self.EffectIds);
        visit("AnimationName", self.AnimationName);
        visit("IconPath", self.IconPath);
        visit("IconColorPath", self.IconColorPath);
        visit("IconFramePath", self.IconFramePath);
        visit("IconGlowPath", self.IconGlowPath);
        visit("VideoPath", self.VideoPath);
        visit("SkillRecoveryOnHit", self.SkillRecoveryOnHit);
    }
};

} // namespace Vantrel::Engine::Data
