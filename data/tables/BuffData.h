#pragma once

#include "data/tables/BuffType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One buff (status effect). Store table Buffs, keyed by ID.
struct BuffData
{
    int32_t ID = 0;
    Data::BuffType Type = Data::BuffType::Stumble;
    int32_t Priority = 0;
    bool IsBlockInput = false;
    bool IsBlockDamage = false;
    std::vector<int32_t> BuffStatIDs;
    std::vector<Data::BuffType> BlockTypes;
    std::vector<Data::BuffType> EraseTypes;
    std::string BuffEffectPath;
    std::string OtherBuffEffectPath;
    int32_t BuffSoundId = 0;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("ID", self.ID);
        visit("Type", self.Type);
        visit("Priority", self.Priority);
        visit("IsBlockInput", self.IsBlockInput);
        visit("IsBlockDamage", self.IsBlockDamage);
        visit("BuffStatIDs", self.BuffStatIDs);
        visit("BlockTypes", self.BlockTypes);
        visit("EraseTypes", self.EraseTypes);
        visit("BuffEffectPath", self.BuffEffectPath);
        visit("OtherBuffEffectPath", self.OtherBuffEffectPath);
        visit("BuffSoundId", self.BuffSoundId);
    }
};

} // namespace Vantrel::Engine::Data
