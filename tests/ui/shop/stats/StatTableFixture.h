/*
 * Sets up what the stat tests share: an engine, a log capture, and the shipped tables and texts,
 * loaded before each test into process-wide managers. Tests then take shipped levels through Level
 * or make a row of their own with Row, which leaves the tables untouched.
 */
#pragma once

#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/GameDataAsset.h"
#include "data/tables/SkillViewStatData.h"
#include "platform/engine/Engine.h"
#include "tests/support/backend/LogCapture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI::Testing
{

// The shipped game data and texts loaded, and what the stat code logs.
class StatTableFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Data::DataManager::Instance().ConvertToData(
            *Engine::Data::GameDataAsset::Load(VANTREL_GAME_DATA_ASSET));
        Engine::Data::LocalizationManager::Instance().ConvertToData(
            *Engine::Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET));
    }

    static const Engine::Data::DataManager& Data() { return Engine::Data::DataManager::Instance(); }
    static std::string Text(const std::string& key)
    {
        return Engine::Data::LocalizationManager::Instance().Get(key);
    }

    static const nlohmann::json& Level(std::int32_t skillId, std::int32_t level)
    {
        const nlohmann::json* json = Data().GetSkillLevelData(skillId, level);
        EXPECT_NE(json, nullptr) << skillId << " level " << level;
        // Level returns a reference, so a missing level needs an object that outlives the call.
        // The test runs on after the failed EXPECT; ASSERT would not compile in a function that
        // returns a value.
        static const nlohmann::json kEmpty = nlohmann::json::object();
        return json != nullptr ? *json : kEmpty;
    }

    static Engine::Data::SkillViewStatData Row(std::string key, std::string valueExpression,
                                               std::string compareExpression, bool negativeOnIncrease,
                                               std::vector<std::int32_t> targets = {},
                                               std::string nameKey = "")
    {
        Engine::Data::SkillViewStatData row;
        row.Key = std::move(key);
        row.ValueExpression = std::move(valueExpression);
        row.LevelCompareExpression = std::move(compareExpression);
        row.NegativeOnIncrease = negativeOnIncrease;
        row.TargetSkillIds = std::move(targets);
        row.NameKey = std::move(nameKey);
        // key was moved from above, so the name is built from row.Key: cooldown gives
        // IMG_cooldown.
        row.IconPath = "IMG_" + row.Key;
        return row;
    }

    // The engine before the capture, which hooks the engine's log.
    std::unique_ptr<Platform::Engine> _engine = std::make_unique<Platform::Engine>();
    // Members are destroyed in reverse order, so the capture goes while the engine still exists;
    // keep it declared second.
    Vantrel::Testing::LogCapture _log;
};

} // namespace Vantrel::UI::Testing
