#pragma once

// The content set's tables with some game configuration values replaced (or removed), for screen tests that
// read the configuration; the other tables stay as the content set has them.
//
//   GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{"open_regions", "asia,eu"}});
//   GameConfigOverride::Set(VANTREL_GAME_DATA_ASSET, {{"open_regions", std::nullopt}});   // no such key

#include "data/tables/DataManager.h"
#include "data/tables/GameConfigData.h"
#include "data/tables/GameDataAsset.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Testing
{

class GameConfigOverride
{
public:
    GameConfigOverride() = delete;

    static void Set(const std::filesystem::path& gameDataAsset,
                    const std::map<std::string, std::optional<std::string>>& values)
    {
        std::shared_ptr<Engine::Data::GameDataAsset> asset = Engine::Data::GameDataAsset::Load(gameDataAsset);
        auto& rows = asset->GameConfigData;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const auto& row) { return row && values.contains(row->Key); }),
                   rows.end());
        for (const auto& [key, value] : values)
        {
            if (value)
            {
                rows.push_back(std::make_shared<const Engine::Data::GameConfigData>(
                    Engine::Data::GameConfigData{key, *value}));
            }
        }
        Engine::Data::DataManager::Instance().ConvertToData(*asset);
    }
};

} // namespace Vantrel::Testing
