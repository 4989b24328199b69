#pragma once

#include "data/tables/DeckItemType.h"
#include "data/tables/RarityType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One item (power-up) of the deck. Store table Items, keyed by ID.
struct ItemData
{
    int32_t ID = 0;
    std::string IconPath;
    int32_t ItemCount = 0;
    int32_t SkillID = 0;
    std::vector<int32_t> EffectIds;
    Data::RarityType RarityType = static_cast<Data::RarityType>(0);
    Data::DeckItemType ItemType = Data::DeckItemType::Offense;
    int32_t UnlockAccountLevel = 0;
    float CountCoolDown = 0.0f;
    float SkillRecoveryOnItemUse = 0.0f;
    std::string VideoPath;

    // FullName and Desc of the skill named by SkillID; a missing skill throws std::out_of_range.
    std::string Name() const;
    std::string Description() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("IconPath", self.IconPath);
        visit("ItemCount", self.ItemCount);
        visit("SkillID", self.SkillID);
        visit("EffectIds", self.EffectIds);
        visit("RarityType", self.RarityType);
        visit("ItemType", self.ItemType);
        visit("UnlockAccountLevel", self.UnlockAccountLevel);
        visit("CountCoolDown", self.CountCoolDown);
        visit("SkillRecoveryOnItemUse", self.SkillRecoveryOnItemUse);
        visit("VideoPath", self.VideoPath);
    }
};

} // namespace Vantrel::Engine::Data
