#pragma once

// Level records of an item's skill written by a test on top of the content set's (each names its "level"),
// for values the shipped levels do not take. Call before the runners spawn: the game data is read afresh,
// with the content set's effect rows, so effect rows a test adds
// come after.

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Vantrel::Engine::Testing
{

inline void AddItemLevels(int skillId, const std::vector<nlohmann::json>& levels)
{
    auto asset = Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET);
    nlohmann::json document = nlohmann::json::parse(asset->SkillsLevelData[skillId]);
    for (const nlohmann::json& level : levels)
    {
        document.push_back(level);
    }
    asset->SkillsLevelData.Set(skillId, document.dump());
    Data::DataManager::Instance().ConvertToData(*asset);
    Data::DataManager::Instance().ConvertToData(
        *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
}

} // namespace Vantrel::Engine::Testing
